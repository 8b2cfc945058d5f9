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
    <name>Difficulty</name>
    <message>
        <source>Very Easy</source>
        <translation>Molto facile</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Impossible</source>
        <translation>Impossibile</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>Put the picture back together: its parts are shuffled on the board, with one white gap. Slide the parts into the gap one at a time until each is in its place.

Mouse: click a part next to the gap to slide it there.
Keys: an arrow key slides the part on that side of the gap towards it (Left moves the part right of the gap to the left). Hold an arrow to keep sliding; a tap or a click made while a part is still moving puts that part in its place at once and slides the next, so every one counts.
Space, or a click: go on once a picture is complete, or play the level again after &quot;Game Over&quot;.
P: pause and resume (File &gt; Pause).
Ctrl+Z: take back the last move, as far back as the start; Ctrl+Shift+Z or Ctrl+Y: make it again. Ctrl+R: start the level over from the same shuffle.
H: frame the part to move next. Hold Q to see the whole picture.
Ctrl and an arrow: move a frame over the board&apos;s parts; Enter slides the framed part into the gap (screen readers read the board&apos;s parts as a table).
Ctrl+L: choose a level you have reached (File &gt; Levels). The game keeps your place in every gamepack: the next start goes on where you stopped.
Ctrl+O: play a picture of your own (or drop one on the window); File &gt; New gamepack makes a gamepack of your pictures.

Moves and time are counted under the music title (Options &gt; Show moves and time), and each gamepack keeps your fewest moves and best time per level (File &gt; Records); levels finished after a hint keep theirs apart.

Countdown: some gamepacks give each level a time, shown at the top right. When it reaches 0:00 the game is over. It stands still while the game is paused; on these gamepacks the game pauses by itself when you leave it, and the board is hidden while paused.</source>
        <translation>Ricomponi l&apos;immagine: le sue tessere sono mescolate sulla tavola, con uno spazio bianco. Fai scorrere le tessere nello spazio una alla volta, finché ognuna è al suo posto.

Mouse: fai clic su una tessera accanto allo spazio per farla scorrere lì.
Tasti: una freccia fa scorrere verso lo spazio la tessera che sta da quel lato (Sinistra sposta a sinistra la tessera a destra dello spazio). Tieni premuta una freccia per continuare; un tocco o un clic mentre una tessera si muove ancora la mette subito al suo posto e fa scorrere la successiva, così ogni mossa conta.
Spazio, o un clic: vai avanti quando un&apos;immagine è completa, o rigioca il livello dopo &quot;Game Over&quot;.
P: pausa e ripresa (File &gt; Pausa).
Ctrl+Z: annulla l&apos;ultima mossa, fino all&apos;inizio; Ctrl+Maiusc+Z o Ctrl+Y: rifalla. Ctrl+R: ricomincia il livello dallo stesso mescolamento.
H: incornicia la prossima tessera da muovere. Tieni premuto Q per vedere l&apos;immagine intera.
Ctrl e una freccia: sposta una cornice sulle tessere della tavola; Invio fa scorrere nello spazio la tessera incorniciata (i lettori di schermo leggono le tessere della tavola come una tabella).
Ctrl+L: scegli un livello che hai raggiunto (File &gt; Livelli). Il gioco ricorda a che punto sei in ogni pacchetto: alla prossima partenza riprendi da dove avevi lasciato.
Ctrl+O: gioca un&apos;immagine tua (o trascinala sulla finestra); File &gt; Crea pacchetto fa un pacchetto con le tue immagini.

Mosse e tempo sono contati sotto il titolo della musica (Opzioni &gt; Mostra mosse e tempo), e ogni pacchetto ricorda per ogni livello le tue mosse minime e il tuo tempo migliore (File &gt; Record); i livelli finiti dopo un suggerimento restano a parte.

Conto alla rovescia: alcuni pacchetti danno a ogni livello un tempo, mostrato in alto a destra. Quando arriva a 0:00 la partita è persa. Si ferma durante la pausa; con questi pacchetti il gioco va in pausa da solo quando lo lasci, e la tavola è nascosta durante la pausa.</translation>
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
        <source>Nothing played yet</source>
        <translation>Ancora niente giocato</translation>
    </message>
    <message numerus="yes">
        <source>Best: %n moves, %1</source>
        <translation>
            <numerusform>Migliore: %n mossa, %1</numerusform>
            <numerusform>Migliore: %n mosse, %1</numerusform>
        </translation>
    </message>
    <message>
        <source> (with hints)</source>
        <translation> (con suggerimenti)</translation>
    </message>
    <message>
        <source> (damaged)</source>
        <translation> (danneggiato)</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Come si gioca</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Can&apos;t load gamepack!</source>
        <translation>Impossibile caricare il pacchetto!</translation>
    </message>
    <message numerus="yes">
        <source>The gamepack %1 is damaged: levels %2 can&apos;t be played. Play can skip them when it gets there.</source>
        <translation>
            <numerusform>Il pacchetto %1 è danneggiato: il livello %2 non si può giocare. Il gioco potrà saltarlo quando ci arriva.</numerusform>
            <numerusform>Il pacchetto %1 è danneggiato: i livelli %2 non si possono giocare. Il gioco potrà saltarli quando ci arriva.</numerusform>
        </translation>
    </message>
    <message>
        <source>The gamepack %1 can&apos;t be played: %2. The game goes on with %3.</source>
        <translation>Il pacchetto %1 non si può giocare: %2. Il gioco continua con %3.</translation>
    </message>
    <message>
        <source>The gamepack %1 can&apos;t be played: none of its levels can be loaded. The game goes on with %2.</source>
        <translation>Il pacchetto %1 non si può giocare: nessuno dei suoi livelli si carica. Il gioco continua con %2.</translation>
    </message>
    <message>
        <source>Level %1 of the gamepack %2 can&apos;t be played: %3.</source>
        <translation>Il livello %1 del pacchetto %2 non si può giocare: %3.</translation>
    </message>
    <message>
        <source>&amp;Skip this level</source>
        <translation>&amp;Salta questo livello</translation>
    </message>
    <message>
        <source>The gamepack %1 can&apos;t be played any more: %2.</source>
        <translation>Il pacchetto %1 non si può più giocare: %2.</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Go on with %1</source>
        <translation>&amp;Continua con %1</translation>
    </message>
    <message>
        <source>&amp;Try again</source>
        <translation>&amp;Riprova</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG);;All files (*)</source>
        <translation>Immagini (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Gamepacks (*.kvx);;All files (*)</source>
        <translation>Pacchetti (*.kvx);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>The gamepack can&apos;t be made:</source>
        <translation>Il pacchetto non si può creare:</translation>
    </message>
    <message>
        <source>
level %1: %2</source>
        <translation>
livello %1: %2</translation>
    </message>
    <message>
        <source>A gamepack %1 is there already. Replace it?</source>
        <translation>Esiste già un pacchetto %1. Sostituirlo?</translation>
    </message>
    <message>
        <source>The gamepack can&apos;t be saved: %1.</source>
        <translation>Il pacchetto non si può salvare: %1.</translation>
    </message>
    <message>
        <source>The gamepack %1 can&apos;t be played: %2.</source>
        <translation>Il pacchetto %1 non si può giocare: %2.</translation>
    </message>
    <message>
        <source>The picture %1 can&apos;t be played: %2.</source>
        <translation>L&apos;immagine %1 non si può giocare: %2.</translation>
    </message>
    <message>
        <source>On a %1 board, %2. The largest board on which its tiles all differ is %3. Play it at %3?</source>
        <translation>Su una tavola %1, %2. La tavola più grande su cui tutte le tessere si distinguono è %3. Giocarla a %3?</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Game settings</source>
        <translation>Impostazioni di gioco</translation>
    </message>
    <message>
        <source> Available gamepacks </source>
        <translation> Pacchetti disponibili </translation>
    </message>
    <message>
        <source>Available gamepacks</source>
        <translation>Pacchetti disponibili</translation>
    </message>
    <message>
        <source>Levels count: </source>
        <translation>Livelli: </translation>
    </message>
    <message>
        <source>Dimensions: </source>
        <translation>Dimensioni: </translation>
    </message>
    <message>
        <source>Difficulty: </source>
        <translation>Difficoltà: </translation>
    </message>
    <message>
        <source>Timer: </source>
        <translation>Tempo: </translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source> Other </source>
        <translation> Altro </translation>
    </message>
    <message>
        <source>Music volume:</source>
        <translation>Volume della musica:</translation>
    </message>
    <message>
        <source>Animation speed:</source>
        <translation>Velocità animazione:</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>Volume della musica</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>Velocità animazione</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Timer: Yes</source>
        <translation>Tempo: sì</translation>
    </message>
    <message>
        <source>Timer: No</source>
        <translation>Tempo: no</translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Dimensione: </translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Download additional gamepacks</source>
        <translation>Scarica altri pacchetti</translation>
    </message>
    <message>
        <source>Send comments</source>
        <translation>Invia commenti</translation>
    </message>
    <message>
        <source>by Dornhall</source>
        <translation>di Dornhall</translation>
    </message>
    <message>
        <source>Licence: </source>
        <translation>Licenza: </translation>
    </message>
    <message>
        <source>Kelvaro! is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License, version 3 or (at your option) any later version.</source>
        <translation>Kelvaro! è software libero: puoi ridistribuirlo e/o modificarlo secondo i termini della GNU General Public License, versione 3 o (a tua scelta) qualsiasi versione successiva.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
    <name>TNewPackDialog</name>
    <message>
        <source>New gamepack</source>
        <translation>Nuovo pacchetto</translation>
    </message>
    <message>
        <source>Sa&amp;ve and play</source>
        <translation>&amp;Salva e gioca</translation>
    </message>
    <message>
        <source>Add pictures</source>
        <translation>Aggiungi immagini</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG)</source>
        <translation>Immagini (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG)</translation>
    </message>
    <message>
        <source>Levels, in play order</source>
        <translation>Livelli, in ordine di gioco</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Livelli</translation>
    </message>
    <message>
        <source>&amp;Add pictures...</source>
        <translation>&amp;Aggiungi immagini...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Sposta s&amp;u</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>Sposta &amp;giù</translation>
    </message>
    <message>
        <source>The level chosen</source>
        <translation>Il livello scelto</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titolo:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>A YM file of my own...</source>
        <translation>Un mio file YM...</translation>
    </message>
    <message>
        <source>&amp;Song:</source>
        <translation>&amp;Brano:</translation>
    </message>
    <message>
        <source>Board:</source>
        <translation>Tavola:</translation>
    </message>
    <message>
        <source>Tiles:</source>
        <translation>Tessere:</translation>
    </message>
    <message>
        <source>The gamepack</source>
        <translation>Il pacchetto</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nome del file:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Descrizione:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message>
        <source>&amp;Board:</source>
        <translation>Ta&amp;vola:</translation>
    </message>
    <message>
        <source>Di&amp;fficulty:</source>
        <translation>Di&amp;fficoltà:</translation>
    </message>
    <message>
        <source>&amp;Countdown:</source>
        <translation>&amp;Conto alla rovescia:</translation>
    </message>
    <message>
        <source>Crop to the centred square</source>
        <translation>Ritaglia il quadrato centrale</translation>
    </message>
    <message>
        <source>Stretch the whole picture</source>
        <translation>Allunga tutta l&apos;immagine</translation>
    </message>
    <message>
        <source>F&amp;it:</source>
        <translation>Adatta&amp;mento:</translation>
    </message>
    <message>
        <source>Every tile can be told apart on a %1 board.</source>
        <translation>Su una tavola %1 tutte le tessere si distinguono.</translation>
    </message>
    <message>
        <source>%1: a player can&apos;t tell them apart.</source>
        <translation>%1: non si possono distinguere.</translation>
    </message>
    <message>
        <source>A song of your own</source>
        <translation>Un brano tuo</translation>
    </message>
    <message>
        <source>YM songs (*.ym *.lzh *.lha *.YM);;All files (*)</source>
        <translation>Brani YM (*.ym *.lzh *.lha *.YM);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>The song can&apos;t be used.</source>
        <translation>Questo brano non si può usare.</translation>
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
<context>
    <name>Tiles</name>
    <message>
        <source>tile %1 (row %2, column %3) and tile %4 (row %5, column %6) look alike</source>
        <translation>la tessera %1 (riga %2, colonna %3) e la tessera %4 (riga %5, colonna %6) si somigliano</translation>
    </message>
</context>
</TS>
