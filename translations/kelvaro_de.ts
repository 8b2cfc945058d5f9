<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>Musik: keine</translation>
    </message>
    <message>
        <source>game paused, press &quot;P&quot; to play</source>
        <translation>Spiel pausiert, weiter mit &quot;P&quot;</translation>
    </message>
    <message>
        <source>Very Good!</source>
        <translation>Sehr gut!</translation>
    </message>
    <message>
        <source>Press Space or click for the next level</source>
        <translation>Leertaste oder Klick: nächstes Level</translation>
    </message>
    <message>
        <source>Moves: </source>
        <translation>Züge: </translation>
    </message>
    <message>
        <source>   Time: </source>
        <translation>   Zeit: </translation>
    </message>
    <message>
        <source>New record! (with hints)</source>
        <translation>Neuer Rekord! (mit Tipps)</translation>
    </message>
    <message>
        <source>New record!</source>
        <translation>Neuer Rekord!</translation>
    </message>
    <message>
        <source>Gamepack complete!</source>
        <translation>Spielpaket geschafft!</translation>
    </message>
    <message>
        <source>Space or a click plays it again</source>
        <translation>Leertaste oder Klick: noch einmal</translation>
    </message>
    <message>
        <source>Press Space or click to try this level again</source>
        <translation>Leertaste oder Klick: Level noch einmal</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laden...</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Open p&amp;icture...</source>
        <translation>&amp;Bild öffnen...</translation>
    </message>
    <message>
        <source>Open &amp;gamepack...</source>
        <translation>Spiel&amp;paket öffnen...</translation>
    </message>
    <message>
        <source>Ne&amp;w gamepack...</source>
        <translation>Neues Spielpaket &amp;erstellen...</translation>
    </message>
    <message>
        <source>Recen&amp;t</source>
        <translation>&amp;Zuletzt gespielt</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>Neues &amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Restart level</source>
        <translation>Level neu s&amp;tarten</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>Pa&amp;use</translation>
    </message>
    <message>
        <source>&amp;Undo move</source>
        <translation>Zug &amp;rückgängig</translation>
    </message>
    <message>
        <source>R&amp;edo move</source>
        <translation>Zug &amp;wiederholen</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>T&amp;ipp</translation>
    </message>
    <message>
        <source>Pee&amp;k at the picture (hold Q)</source>
        <translation>Bild &amp;ansehen (Q halten)</translation>
    </message>
    <message>
        <source>&amp;Levels...</source>
        <translation>&amp;Level...</translation>
    </message>
    <message>
        <source>Rec&amp;ords...</source>
        <translation>Re&amp;korde...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Beende&amp;n</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;%1 %</source>
        <translation>&amp;%1 %</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Stay On To&amp;p</source>
        <translation>Immer im &amp;Vordergrund</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Musik</translation>
    </message>
    <message>
        <source>Sound &amp;FX</source>
        <translation>&amp;Geräusche</translation>
    </message>
    <message>
        <source>Show mo&amp;ves and time</source>
        <translation>&amp;Züge und Zeit zeigen</translation>
    </message>
    <message>
        <source>Show tile &amp;numbers</source>
        <translation>Teil&amp;nummern zeigen</translation>
    </message>
    <message>
        <source>High-contrast te&amp;xts</source>
        <translation>&amp;Kontrastreiche Texte</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation>&amp;Spielanleitung</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
</context>
</TS>
