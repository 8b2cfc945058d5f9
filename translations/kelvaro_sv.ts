<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>Board</name>
    <message>
        <source>Screen: </source>
        <translation>Bild: </translation>
    </message>
    <message>
        <source>Music: </source>
        <translation>Musik: </translation>
    </message>
    <message>
        <source>Music: none</source>
        <translation>Musik: ingen</translation>
    </message>
    <message>
        <source>game paused, press &quot;P&quot; to play</source>
        <translation>spelet pausat, &quot;P&quot; för att fortsätta</translation>
    </message>
    <message>
        <source>Very Good!</source>
        <translation>Mycket bra!</translation>
    </message>
    <message>
        <source>Press Space or click for the next level</source>
        <translation>Mellanslag eller klick: nästa nivå</translation>
    </message>
    <message>
        <source>Moves: </source>
        <translation>Drag: </translation>
    </message>
    <message>
        <source>   Time: </source>
        <translation>   Tid: </translation>
    </message>
    <message>
        <source>New record! (with hints)</source>
        <translation>Nytt rekord! (med ledtrådar)</translation>
    </message>
    <message>
        <source>New record!</source>
        <translation>Nytt rekord!</translation>
    </message>
    <message>
        <source>Gamepack complete!</source>
        <translation>Spelpaketet klart!</translation>
    </message>
    <message>
        <source>Space or a click plays it again</source>
        <translation>Mellanslag eller klick: spela igen</translation>
    </message>
    <message>
        <source>Press Space or click to try this level again</source>
        <translation>Mellanslag eller klick: försök igen</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Spelet slut</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laddar...</translation>
    </message>
    <message>
        <source>in place</source>
        <translation>på sin plats</translation>
    </message>
    <message>
        <source>not in place</source>
        <translation>inte på sin plats</translation>
    </message>
</context>
<context>
    <name>Difficulty</name>
    <message>
        <source>Very Easy</source>
        <translation>Mycket lätt</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Lätt</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medel</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Svår</translation>
    </message>
    <message>
        <source>Impossible</source>
        <translation>Omöjlig</translation>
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
        <translation>Lägg bilden hel igen: dess bitar ligger blandade på brädan, med en vit lucka. Skjut in bitarna i luckan en i taget tills var och en ligger på sin plats.

Mus: klicka på en bit bredvid luckan för att skjuta in den.
Tangenter: en piltangent skjuter biten på den sidan av luckan mot den (Vänster flyttar biten till höger om luckan åt vänster). Håll in en pil för att fortsätta skjuta; ett tryck eller klick medan en bit fortfarande rör sig lägger den biten på plats direkt och skjuter nästa, så varje tryck räknas.
Mellanslag, eller ett klick: fortsätt när en bild är hel, eller spela nivån igen efter &quot;Game Over&quot;.
P: paus och fortsätt (Arkiv &gt; Paus).
Ctrl+Z: ta tillbaka det senaste draget, ända tillbaka till början; Ctrl+Skift+Z eller Ctrl+Y: gör om det. Ctrl+R: börja om nivån med samma blandning.
H: rama in biten som ska flyttas härnäst. Håll in Q för att se hela bilden.
Ctrl och en pil: flytta en ram över brädans bitar; Enter skjuter in den inramade biten i luckan (skärmläsare läser brädans bitar som en tabell).
Ctrl+L: välj en nivå du har nått (Arkiv &gt; Nivåer). Spelet kommer ihåg var du är i varje spelpaket: nästa gång fortsätter du där du slutade.
Ctrl+O: spela en egen bild (eller släpp en på fönstret); Arkiv &gt; Skapa spelpaket gör ett spelpaket av dina bilder.

Drag och tid räknas under musiktiteln (Alternativ &gt; Visa drag och tid), och varje spelpaket sparar dina färsta drag och bästa tid per nivå (Arkiv &gt; Rekord); nivåer klarade efter en ledtråd räknas för sig.

Nedräkning: vissa spelpaket ger varje nivå en tid, som visas uppe till höger. När den når 0:00 är spelet slut. Den står still under pausen; i de här spelpaketen pausar spelet av sig självt när du lämnar det, och brädan är dold under pausen.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>Open p&amp;icture...</source>
        <translation>Öppna &amp;bild...</translation>
    </message>
    <message>
        <source>Open &amp;gamepack...</source>
        <translation>Öppna spel&amp;paket...</translation>
    </message>
    <message>
        <source>Ne&amp;w gamepack...</source>
        <translation>&amp;Skapa spelpaket...</translation>
    </message>
    <message>
        <source>Recen&amp;t</source>
        <translation>&amp;Tidigare spelade</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nytt spel</translation>
    </message>
    <message>
        <source>&amp;Restart level</source>
        <translation>Börja &amp;om nivån</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>P&amp;aus</translation>
    </message>
    <message>
        <source>&amp;Undo move</source>
        <translation>&amp;Ångra drag</translation>
    </message>
    <message>
        <source>R&amp;edo move</source>
        <translation>&amp;Gör om drag</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Ledtråd</translation>
    </message>
    <message>
        <source>Pee&amp;k at the picture (hold Q)</source>
        <translation>&amp;Visa bilden (håll Q)</translation>
    </message>
    <message>
        <source>&amp;Levels...</source>
        <translation>N&amp;ivåer...</translation>
    </message>
    <message>
        <source>Rec&amp;ords...</source>
        <translation>&amp;Rekord...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Avsl&amp;uta</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visa</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zooma &amp;in</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zooma &amp;ut</translation>
    </message>
    <message>
        <source>&amp;%1 %</source>
        <translation>&amp;%1 %</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Helskärm</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>Al&amp;ternativ</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Inställningar</translation>
    </message>
    <message>
        <source>Stay On To&amp;p</source>
        <translation>Alltid &amp;överst</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Musik</translation>
    </message>
    <message>
        <source>Sound &amp;FX</source>
        <translation>&amp;Ljudeffekter</translation>
    </message>
    <message>
        <source>Show mo&amp;ves and time</source>
        <translation>Visa &amp;drag och tid</translation>
    </message>
    <message>
        <source>Show tile &amp;numbers</source>
        <translation>Visa bit&amp;nummer</translation>
    </message>
    <message>
        <source>High-contrast te&amp;xts</source>
        <translation>Texter med hög &amp;kontrast</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation>&amp;Så spelar du</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Lucka</translation>
    </message>
    <message>
        <source>Tile %1</source>
        <translation>Bit %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ingen</translation>
    </message>
    <message>
        <source>%1. Level %2 of %3. Music: %4. Moves %5, time %6.</source>
        <translation>%1. Nivå %2 av %3. Musik: %4. Drag %5, tid %6.</translation>
    </message>
    <message>
        <source>Countdown %1.</source>
        <translation>Nedräkning %1.</translation>
    </message>
    <message>
        <source>Paused: press P to play on.</source>
        <translation>Pausat: tryck P för att fortsätta.</translation>
    </message>
    <message>
        <source>The level can&apos;t be played.</source>
        <translation>Nivån kan inte spelas.</translation>
    </message>
    <message>
        <source>Game Over: press Space to try this level again.</source>
        <translation>Spelet slut: tryck mellanslag för att försöka nivån igen.</translation>
    </message>
    <message>
        <source>The picture is complete, a new record: press Space to go on.</source>
        <translation>Bilden är hel, nytt rekord: tryck mellanslag för att fortsätta.</translation>
    </message>
    <message>
        <source>The picture is complete: press Space to go on.</source>
        <translation>Bilden är hel: tryck mellanslag för att fortsätta.</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t ask again</source>
        <translation>&amp;Fråga inte igen</translation>
    </message>
    <message>
        <source>Start a new game from the first level? The moves on this board are lost.</source>
        <translation>Börja ett nytt spel från första nivån? Dragen på den här brädan går förlorade.</translation>
    </message>
    <message>
        <source>Start this level again? Its moves and time are lost.</source>
        <translation>Börja om den här nivån? Dess drag och tid går förlorade.</translation>
    </message>
    <message>
        <source>Open a picture</source>
        <translation>Öppna en bild</translation>
    </message>
    <message>
        <source>Open a gamepack</source>
        <translation>Öppna ett spelpaket</translation>
    </message>
    <message>
        <source>The tiles of this picture look alike at every size, so it cannot be played.</source>
        <translation>Bitarna i den här bilden liknar varandra i alla storlekar, så den kan inte spelas.</translation>
    </message>
    <message>
        <source>Nothing played yet</source>
        <translation>Inget spelat ännu</translation>
    </message>
    <message numerus="yes">
        <source>Best: %n moves, %1</source>
        <translation>
            <numerusform>Bäst: %n drag, %1</numerusform>
            <numerusform>Bäst: %n drag, %1</numerusform>
        </translation>
    </message>
    <message>
        <source> (with hints)</source>
        <translation> (med ledtrådar)</translation>
    </message>
    <message>
        <source> (damaged)</source>
        <translation> (skadad)</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Så spelar du</translation>
    </message>
    <message>
        <source> and </source>
        <translation> och </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Can&apos;t load gamepack!</source>
        <translation>Spelpaketet kan inte läsas in!</translation>
    </message>
    <message numerus="yes">
        <source>The gamepack %1 is damaged: levels %2 can&apos;t be played. Play can skip them when it gets there.</source>
        <translation>
            <numerusform>Spelpaketet %1 är skadat: nivå %2 kan inte spelas. Spelet kan hoppa över den när det kommer dit.</numerusform>
            <numerusform>Spelpaketet %1 är skadat: nivåerna %2 kan inte spelas. Spelet kan hoppa över dem när det kommer dit.</numerusform>
        </translation>
    </message>
    <message>
        <source>The gamepack %1 can&apos;t be played: %2. The game goes on with %3.</source>
        <translation>Spelpaketet %1 kan inte spelas: %2. Spelet fortsätter med %3.</translation>
    </message>
    <message>
        <source>The gamepack %1 can&apos;t be played: none of its levels can be loaded. The game goes on with %2.</source>
        <translation>Spelpaketet %1 kan inte spelas: ingen av dess nivåer går att läsa in. Spelet fortsätter med %2.</translation>
    </message>
    <message>
        <source>Level %1 of the gamepack %2 can&apos;t be played: %3.</source>
        <translation>Nivå %1 i spelpaketet %2 kan inte spelas: %3.</translation>
    </message>
    <message>
        <source>&amp;Skip this level</source>
        <translation>&amp;Hoppa över nivån</translation>
    </message>
    <message>
        <source>The gamepack %1 can&apos;t be played any more: %2.</source>
        <translation>Spelpaketet %1 kan inte spelas längre: %2.</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>&amp;Go on with %1</source>
        <translation>&amp;Fortsätt med %1</translation>
    </message>
    <message>
        <source>&amp;Try again</source>
        <translation>Försök &amp;igen</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG);;All files (*)</source>
        <translation>Bilder (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG);;Alla filer (*)</translation>
    </message>
    <message>
        <source>Gamepacks (*.kvx);;All files (*)</source>
        <translation>Spelpaket (*.kvx);;Alla filer (*)</translation>
    </message>
    <message>
        <source>The gamepack can&apos;t be made:</source>
        <translation>Spelpaketet kan inte skapas:</translation>
    </message>
    <message>
        <source>
level %1: %2</source>
        <translation>
nivå %1: %2</translation>
    </message>
    <message>
        <source>A gamepack %1 is there already. Replace it?</source>
        <translation>Det finns redan ett spelpaket %1. Ersätta det?</translation>
    </message>
    <message>
        <source>The gamepack can&apos;t be saved: %1.</source>
        <translation>Spelpaketet kan inte sparas: %1.</translation>
    </message>
    <message>
        <source>The gamepack %1 can&apos;t be played: %2.</source>
        <translation>Spelpaketet %1 kan inte spelas: %2.</translation>
    </message>
    <message>
        <source>The picture %1 can&apos;t be played: %2.</source>
        <translation>Bilden %1 kan inte spelas: %2.</translation>
    </message>
    <message>
        <source>On a %1 board, %2. The largest board on which its tiles all differ is %3. Play it at %3?</source>
        <translation>På en bräda med %1: %2. Den största brädan där alla bitar skiljer sig åt är %3. Spela den med %3?</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Game settings</source>
        <translation>Spelinställningar</translation>
    </message>
    <message>
        <source> Available gamepacks </source>
        <translation> Tillgängliga spelpaket </translation>
    </message>
    <message>
        <source>Available gamepacks</source>
        <translation>Tillgängliga spelpaket</translation>
    </message>
    <message>
        <source>Levels count: </source>
        <translation>Antal nivåer: </translation>
    </message>
    <message>
        <source>Dimensions: </source>
        <translation>Mått: </translation>
    </message>
    <message>
        <source>Difficulty: </source>
        <translation>Svårighetsgrad: </translation>
    </message>
    <message>
        <source>Timer: </source>
        <translation>Nedräkning: </translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beskrivning:</translation>
    </message>
    <message>
        <source> Other </source>
        <translation> Övrigt </translation>
    </message>
    <message>
        <source>Music volume:</source>
        <translation>Musikvolym:</translation>
    </message>
    <message>
        <source>Animation speed:</source>
        <translation>Animationshastighet:</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>Musikvolym</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>Animationshastighet</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Timer: Yes</source>
        <translation>Nedräkning: ja</translation>
    </message>
    <message>
        <source>Timer: No</source>
        <translation>Nedräkning: nej</translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Storlek: </translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Download additional gamepacks</source>
        <translation>Ladda ner fler spelpaket</translation>
    </message>
    <message>
        <source>Send comments</source>
        <translation>Skicka synpunkter</translation>
    </message>
    <message>
        <source>by Dornhall</source>
        <translation>av Dornhall</translation>
    </message>
    <message>
        <source>Licence: </source>
        <translation>Licens: </translation>
    </message>
    <message>
        <source>Kelvaro! is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License, version 3 or (at your option) any later version.</source>
        <translation>Kelvaro! är fri programvara: du får sprida och/eller ändra den enligt villkoren i GNU General Public License, version 3 eller (om du vill) någon senare version.</translation>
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
        <translation>Nivåer</translation>
    </message>
    <message>
        <source>(not reached yet)</source>
        <translation>(inte nådd än)</translation>
    </message>
    <message>
        <source>&amp;Play this level</source>
        <translation>&amp;Spela den här nivån</translation>
    </message>
</context>
<context>
    <name>TNewPackDialog</name>
    <message>
        <source>New gamepack</source>
        <translation>Nytt spelpaket</translation>
    </message>
    <message>
        <source>Sa&amp;ve and play</source>
        <translation>&amp;Spara och spela</translation>
    </message>
    <message>
        <source>Add pictures</source>
        <translation>Lägg till bilder</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG)</source>
        <translation>Bilder (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG)</translation>
    </message>
    <message>
        <source>Levels, in play order</source>
        <translation>Nivåer, i spelordning</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Nivåer</translation>
    </message>
    <message>
        <source>&amp;Add pictures...</source>
        <translation>&amp;Lägg till bilder...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Ta bort</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Flytta &amp;upp</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>Flytta &amp;ned</translation>
    </message>
    <message>
        <source>The level chosen</source>
        <translation>Den valda nivån</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>T&amp;itel:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>A YM file of my own...</source>
        <translation>En egen YM-fil...</translation>
    </message>
    <message>
        <source>&amp;Song:</source>
        <translation>&amp;Musik:</translation>
    </message>
    <message>
        <source>Board:</source>
        <translation>Bräda:</translation>
    </message>
    <message>
        <source>Tiles:</source>
        <translation>Bitar:</translation>
    </message>
    <message>
        <source>The gamepack</source>
        <translation>Spelpaketet</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Filnamn:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Beskrivning:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>&amp;Board:</source>
        <translation>B&amp;räda:</translation>
    </message>
    <message>
        <source>Di&amp;fficulty:</source>
        <translation>S&amp;vårighetsgrad:</translation>
    </message>
    <message>
        <source>&amp;Countdown:</source>
        <translation>N&amp;edräkning:</translation>
    </message>
    <message>
        <source>Crop to the centred square</source>
        <translation>Beskär till den mittersta kvadraten</translation>
    </message>
    <message>
        <source>Stretch the whole picture</source>
        <translation>Sträck ut hela bilden</translation>
    </message>
    <message>
        <source>F&amp;it:</source>
        <translation>&amp;Anpassning:</translation>
    </message>
    <message>
        <source>Every tile can be told apart on a %1 board.</source>
        <translation>På en bräda med %1 går alla bitar att skilja åt.</translation>
    </message>
    <message>
        <source>%1: a player can&apos;t tell them apart.</source>
        <translation>%1: ingen kan skilja dem åt.</translation>
    </message>
    <message>
        <source>A song of your own</source>
        <translation>Egen musik</translation>
    </message>
    <message>
        <source>YM songs (*.ym *.lzh *.lha *.YM);;All files (*)</source>
        <translation>YM-musik (*.ym *.lzh *.lha *.YM);;Alla filer (*)</translation>
    </message>
    <message>
        <source>The song can&apos;t be used.</source>
        <translation>Den här musiken kan inte användas.</translation>
    </message>
</context>
<context>
    <name>TPictureChoiceDialog</name>
    <message>
        <source>Play a picture</source>
        <translation>Spela en bild</translation>
    </message>
    <message>
        <source>How should %1 be played?</source>
        <translation>Hur ska %1 spelas?</translation>
    </message>
    <message>
        <source>&amp;Board:</source>
        <translation>&amp;Bräda:</translation>
    </message>
    <message>
        <source>&amp;Crop to the centred square</source>
        <translation>Beskär till &amp;mittkvadraten</translation>
    </message>
    <message>
        <source>&amp;Stretch the whole picture</source>
        <translation>&amp;Sträck ut hela bilden</translation>
    </message>
    <message>
        <source>Fit:</source>
        <translation>Anpassning:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>C&amp;ountdown:</source>
        <translation>&amp;Nedräkning:</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>S&amp;pela</translation>
    </message>
</context>
<context>
    <name>TRecordsDialog</name>
    <message>
        <source>Level</source>
        <translation>Nivå</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translation>Minst drag</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Bästa tid</translation>
    </message>
    <message>
        <source>Fewest moves with hints</source>
        <translation>Minst drag med ledtrådar</translation>
    </message>
    <message>
        <source>Best time with hints</source>
        <translation>Bästa tid med ledtrådar</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>Gamepacks with records</source>
        <translation>Spelpaket med rekord</translation>
    </message>
    <message>
        <source>Records of the chosen gamepack</source>
        <translation>Rekord för det valda spelpaketet</translation>
    </message>
    <message>
        <source>No records yet: finish a level to set one.</source>
        <translation>Inga rekord än: klara en nivå för att sätta ett.</translation>
    </message>
    <message>
        <source>&amp;Forget this gamepack&apos;s records</source>
        <translation>&amp;Glöm det här spelpaketets rekord</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Forget every record of the gamepack %1?</source>
        <translation>Glömma alla rekord för spelpaketet %1?</translation>
    </message>
    <message>
        <source>The records could not be saved: %1</source>
        <translation>Rekorden kunde inte sparas: %1</translation>
    </message>
</context>
<context>
    <name>Tiles</name>
    <message>
        <source>tile %1 (row %2, column %3) and tile %4 (row %5, column %6) look alike</source>
        <translation>bit %1 (rad %2, kolumn %3) och bit %4 (rad %5, kolumn %6) liknar varandra</translation>
    </message>
</context>
</TS>
