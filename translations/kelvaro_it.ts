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
        <translation>&amp;Guarda l'immagine (tieni Q)</translation>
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
</context>
</TS>
