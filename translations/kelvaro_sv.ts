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
</context>
</TS>
