<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Board</name>
    <message>
        <source>Screen: </source>
        <translation>Immagine: </translation>
    </message>
    <message>
        <source>Music: </source>
        <translation>Musica: </translation>
    </message>
    <message>
        <source>Music: none</source>
        <translation>Musica: nessuna</translation>
    </message>
    <message>
        <source>game paused, press &quot;P&quot; to play</source>
        <translation>gioco in pausa, &quot;P&quot; per riprendere</translation>
    </message>
    <message>
        <source>Very Good!</source>
        <translation>Molto bene!</translation>
    </message>
    <message>
        <source>Press Space or click for the next level</source>
        <translation>Spazio o clic: livello successivo</translation>
    </message>
    <message>
        <source>Moves: </source>
        <translation>Mosse: </translation>
    </message>
    <message>
        <source>   Time: </source>
        <translation>   Tempo: </translation>
    </message>
    <message>
        <source>New record! (with hints)</source>
        <translation>Nuovo record! (con suggerimenti)</translation>
    </message>
    <message>
        <source>New record!</source>
        <translation>Nuovo record!</translation>
    </message>
    <message>
        <source>Gamepack complete!</source>
        <translation>Pacchetto completato!</translation>
    </message>
    <message>
        <source>Space or a click plays it again</source>
        <translation>Spazio o clic: di nuovo</translation>
    </message>
    <message>
        <source>Press Space or click to try this level again</source>
        <translation>Spazio o clic: riprova questo livello</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Fine partita</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>in place</source>
        <translation>al suo posto</translation>
    </message>
    <message>
        <source>not in place</source>
        <translation>non al suo posto</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Open p&amp;icture...</source>
        <translation>Apri &amp;immagine...</translation>
    </message>
    <message>
        <source>Open &amp;gamepack...</source>
        <translation>Apri &amp;pacchetto...</translation>
    </message>
    <message>
        <source>Ne&amp;w gamepack...</source>
        <translation>&amp;Crea pacchetto...</translation>
    </message>
    <message>
        <source>Recen&amp;t</source>
        <translation>&amp;Recenti</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;Restart level</source>
        <translation>Ricomincia &amp;livello</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>P&amp;ausa</translation>
    </message>
    <message>
        <source>&amp;Undo move</source>
        <translation>Annulla &amp;mossa</translation>
    </message>
    <message>
        <source>R&amp;edo move</source>
        <translation>Ri&amp;fai mossa</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Suggerimento</translation>
    </message>
    <message>
        <source>Pee&amp;k at the picture (hold Q)</source>
        <translation>&amp;Guarda l&apos;immagine (tieni Q)</translation>
    </message>
    <message>
        <source>&amp;Levels...</source>
        <translation>Li&amp;velli...</translation>
    </message>
    <message>
        <source>Rec&amp;ords...</source>
        <translation>Recor&amp;d...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Riduci</translation>
    </message>
    <message>
        <source>&amp;%1 %</source>
        <translation>&amp;%1 %</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Schermo intero</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>Stay On To&amp;p</source>
        <translation>Sempre in &amp;primo piano</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Musica</translation>
    </message>
    <message>
        <source>Sound &amp;FX</source>
        <translation>&amp;Effetti sonori</translation>
    </message>
    <message>
        <source>Show mo&amp;ves and time</source>
        <translation>Mostra mosse e &amp;tempo</translation>
    </message>
    <message>
        <source>Show tile &amp;numbers</source>
        <translation>Mostra &amp;numeri</translation>
    </message>
    <message>
        <source>High-contrast te&amp;xts</source>
        <translation>Testi ad alto &amp;contrasto</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation>&amp;Come si gioca</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Spazio vuoto</translation>
    </message>
    <message>
        <source>Tile %1</source>
        <translation>Tessera %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>%1. Level %2 of %3. Music: %4. Moves %5, time %6.</source>
        <translation>%1. Livello %2 di %3. Musica: %4. Mosse %5, tempo %6.</translation>
    </message>
    <message>
        <source>Countdown %1.</source>
        <translation>Conto alla rovescia %1.</translation>
    </message>
    <message>
        <source>Paused: press P to play on.</source>
        <translation>In pausa: premi P per riprendere.</translation>
    </message>
    <message>
        <source>The level can&apos;t be played.</source>
        <translation>Il livello non si può giocare.</translation>
    </message>
    <message>
        <source>Game Over: press Space to try this level again.</source>
        <translation>Fine partita: premi Spazio per riprovare questo livello.</translation>
    </message>
    <message>
        <source>The picture is complete, a new record: press Space to go on.</source>
        <translation>L&apos;immagine è completa, nuovo record: premi Spazio per continuare.</translation>
    </message>
    <message>
        <source>The picture is complete: press Space to go on.</source>
        <translation>L&apos;immagine è completa: premi Spazio per continuare.</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t ask again</source>
        <translation>&amp;Non chiedere più</translation>
    </message>
    <message>
        <source>Start a new game from the first level? The moves on this board are lost.</source>
        <translation>Iniziare una nuova partita dal primo livello? Le mosse di questa tavola andranno perse.</translation>
    </message>
    <message>
        <source>Start this level again? Its moves and time are lost.</source>
        <translation>Ricominciare questo livello? Le sue mosse e il suo tempo andranno persi.</translation>
    </message>
    <message>
        <source>Open a picture</source>
        <translation>Apri un&apos;immagine</translation>
    </message>
    <message>
        <source>Open a gamepack</source>
        <translation>Apri un pacchetto</translation>
    </message>
    <message>
        <source>The tiles of this picture look alike at every size, so it cannot be played.</source>
        <translation>Le tessere di questa immagine si somigliano a ogni dimensione, quindi non si può giocare.</translation>
    </message>
    <message>
        <source>On a %1 board, %2 The largest board on which its tiles all differ is %3. Play it at %3?</source>
        <translation>Su una tavola di %1, %2 La tavola più grande su cui tutte le tessere sono diverse è %3. Giocare a %3?</translation>
    </message>
    <message>
        <source>Nothing played yet</source>
        <translation>Ancora niente giocato</translation>
    </message>
</context>
<context>
    <name>TLevelsDialog</name>
    <message>
        <source>Levels</source>
        <translation>Livelli</translation>
    </message>
    <message>
        <source>(not reached yet)</source>
        <translation>(non ancora raggiunto)</translation>
    </message>
    <message>
        <source>&amp;Play this level</source>
        <translation>&amp;Gioca questo livello</translation>
    </message>
</context>
<context>
    <name>TPictureChoiceDialog</name>
    <message>
        <source>Play a picture</source>
        <translation>Gioca un&apos;immagine</translation>
    </message>
    <message>
        <source>How should %1 be played?</source>
        <translation>Come giocare %1?</translation>
    </message>
    <message>
        <source>&amp;Board:</source>
        <translation>&amp;Tavola:</translation>
    </message>
    <message>
        <source>&amp;Crop to the centred square</source>
        <translation>&amp;Ritaglia al quadrato centrale</translation>
    </message>
    <message>
        <source>&amp;Stretch the whole picture</source>
        <translation>A&amp;llunga tutta l&apos;immagine</translation>
    </message>
    <message>
        <source>Fit:</source>
        <translation>Adattamento:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message>
        <source>C&amp;ountdown:</source>
        <translation>&amp;Conto alla rovescia:</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Gioca</translation>
    </message>
</context>
<context>
    <name>TRecordsDialog</name>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translation>Meno mosse</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Tempo migliore</translation>
    </message>
    <message>
        <source>Fewest moves with hints</source>
        <translation>Meno mosse con suggerimenti</translation>
    </message>
    <message>
        <source>Best time with hints</source>
        <translation>Tempo migliore con suggerimenti</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Gamepacks with records</source>
        <translation>Pacchetti con record</translation>
    </message>
    <message>
        <source>Records of the chosen gamepack</source>
        <translation>Record del pacchetto scelto</translation>
    </message>
    <message>
        <source>No records yet: finish a level to set one.</source>
        <translation>Ancora nessun record: completa un livello per stabilirne uno.</translation>
    </message>
    <message>
        <source>&amp;Forget this gamepack&apos;s records</source>
        <translation>&amp;Dimentica i record di questo pacchetto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Forget every record of the gamepack %1?</source>
        <translation>Dimenticare tutti i record del pacchetto %1?</translation>
    </message>
    <message>
        <source>The records could not be saved: %1</source>
        <translation>Non è stato possibile salvare i record: %1</translation>
    </message>
</context>
</TS>
