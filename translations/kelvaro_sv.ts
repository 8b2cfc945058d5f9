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
        <source>On a %1 board, %2 The largest board on which its tiles all differ is %3. Play it at %3?</source>
        <translation>På en bräda på %1: %2 Den största brädan där alla bitar skiljer sig är %3. Spela på %3?</translation>
    </message>
    <message>
        <source>Nothing played yet</source>
        <translation>Inget spelat ännu</translation>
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
</TS>
