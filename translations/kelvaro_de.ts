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
    <message>
        <source>in place</source>
        <translation>an seinem Platz</translation>
    </message>
    <message>
        <source>not in place</source>
        <translation>nicht an seinem Platz</translation>
    </message>
</context>
<context>
    <name>Difficulty</name>
    <message>
        <source>Very Easy</source>
        <translation>Sehr leicht</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Impossible</source>
        <translation>Unmöglich</translation>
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
        <translation>Setze das Bild wieder zusammen: Seine Teile liegen gemischt auf dem Brett, mit einer weißen Lücke. Schiebe die Teile nacheinander in die Lücke, bis jedes an seinem Platz ist.

Maus: Klicke auf ein Teil neben der Lücke, um es hineinzuschieben.
Tasten: Eine Pfeiltaste schiebt das Teil auf dieser Seite der Lücke zu ihr hin (Links schiebt das Teil rechts der Lücke nach links). Halte einen Pfeil gedrückt, um weiterzuschieben; ein Tippen oder Klicken, während sich ein Teil noch bewegt, setzt dieses Teil sofort an seinen Platz und schiebt das nächste, so zählt jedes.
Leertaste oder ein Klick: weiter, wenn ein Bild fertig ist, oder das Level nach &quot;Game Over&quot; noch einmal spielen.
P: Pause und weiter (Datei &gt; Pause).
Strg+Z: den letzten Zug zurücknehmen, bis zurück zum Anfang; Strg+Umschalt+Z oder Strg+Y: ihn wiederholen. Strg+R: das Level mit derselben Mischung neu beginnen.
H: das Teil einrahmen, das als Nächstes dran ist. Halte Q gedrückt, um das ganze Bild zu sehen.
Strg und ein Pfeil: einen Rahmen über die Teile des Bretts bewegen; Eingabe schiebt das eingerahmte Teil in die Lücke (Bildschirmleser lesen die Teile des Bretts als Tabelle).
Strg+L: ein erreichtes Level wählen (Datei &gt; Level). Das Spiel merkt sich in jedem Spielpaket, wo du warst: Beim nächsten Start geht es dort weiter.
Strg+O: ein eigenes Bild spielen (oder eines auf das Fenster ziehen); Datei &gt; Neues Spielpaket erstellen macht aus deinen Bildern ein Spielpaket.

Züge und Zeit stehen unter dem Musiktitel (Optionen &gt; Züge und Zeit zeigen), und jedes Spielpaket merkt sich je Level deine wenigsten Züge und beste Zeit (Datei &gt; Rekorde); Level, die nach einem Tipp gelöst wurden, zählen getrennt.

Countdown: Manche Spielpakete geben jedem Level eine Zeit, oben rechts angezeigt. Erreicht sie 0:00, ist das Spiel vorbei. Während der Pause steht sie still; bei diesen Spielpaketen pausiert das Spiel von selbst, wenn du es verlässt, und das Brett ist in der Pause verdeckt.</translation>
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
    <message>
        <source>Gap</source>
        <translation>Lücke</translation>
    </message>
    <message>
        <source>Tile %1</source>
        <translation>Teil %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1. Level %2 of %3. Music: %4. Moves %5, time %6.</source>
        <translation>%1. Level %2 von %3. Musik: %4. Züge %5, Zeit %6.</translation>
    </message>
    <message>
        <source>Countdown %1.</source>
        <translation>Countdown %1.</translation>
    </message>
    <message>
        <source>Paused: press P to play on.</source>
        <translation>Pause: P drücken, um weiterzuspielen.</translation>
    </message>
    <message>
        <source>The level can&apos;t be played.</source>
        <translation>Das Level kann nicht gespielt werden.</translation>
    </message>
    <message>
        <source>Game Over: press Space to try this level again.</source>
        <translation>Spiel vorbei: Leertaste drücken, um das Level noch einmal zu spielen.</translation>
    </message>
    <message>
        <source>The picture is complete, a new record: press Space to go on.</source>
        <translation>Das Bild ist fertig, ein neuer Rekord: Leertaste drücken, um weiterzuspielen.</translation>
    </message>
    <message>
        <source>The picture is complete: press Space to go on.</source>
        <translation>Das Bild ist fertig: Leertaste drücken, um weiterzuspielen.</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t ask again</source>
        <translation>&amp;Nicht mehr fragen</translation>
    </message>
    <message>
        <source>Start a new game from the first level? The moves on this board are lost.</source>
        <translation>Ein neues Spiel ab dem ersten Level beginnen? Die Züge auf diesem Brett gehen verloren.</translation>
    </message>
    <message>
        <source>Start this level again? Its moves and time are lost.</source>
        <translation>Dieses Level neu beginnen? Seine Züge und seine Zeit gehen verloren.</translation>
    </message>
    <message>
        <source>Open a picture</source>
        <translation>Ein Bild öffnen</translation>
    </message>
    <message>
        <source>Open a gamepack</source>
        <translation>Ein Spielpaket öffnen</translation>
    </message>
    <message>
        <source>The tiles of this picture look alike at every size, so it cannot be played.</source>
        <translation>Die Teile dieses Bildes sehen in jeder Größe gleich aus, darum kann es nicht gespielt werden.</translation>
    </message>
    <message>
        <source>Nothing played yet</source>
        <translation>Noch nichts gespielt</translation>
    </message>
    <message numerus="yes">
        <source>Best: %n moves, %1</source>
        <translation>
            <numerusform>Bestwert: %n Zug, %1</numerusform>
            <numerusform>Bestwert: %n Züge, %1</numerusform>
        </translation>
    </message>
    <message>
        <source> (with hints)</source>
        <translation> (mit Tipps)</translation>
    </message>
    <message>
        <source> (damaged)</source>
        <translation> (beschädigt)</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>So wird gespielt</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Can&apos;t load gamepack!</source>
        <translation>Spielpaket kann nicht geladen werden!</translation>
    </message>
    <message numerus="yes">
        <source>The gamepack %1 is damaged: levels %2 can&apos;t be played. Play can skip them when it gets there.</source>
        <translation>
            <numerusform>Das Spielpaket %1 ist beschädigt: Level %2 kann nicht gespielt werden. Das Spiel kann es überspringen, wenn es so weit ist.</numerusform>
            <numerusform>Das Spielpaket %1 ist beschädigt: die Level %2 können nicht gespielt werden. Das Spiel kann sie überspringen, wenn es so weit ist.</numerusform>
        </translation>
    </message>
    <message>
        <source>The gamepack %1 can&apos;t be played: %2. The game goes on with %3.</source>
        <translation>Das Spielpaket %1 kann nicht gespielt werden: %2. Weiter geht es mit %3.</translation>
    </message>
    <message>
        <source>The gamepack %1 can&apos;t be played: none of its levels can be loaded. The game goes on with %2.</source>
        <translation>Das Spielpaket %1 kann nicht gespielt werden: keines seiner Level lässt sich laden. Weiter geht es mit %2.</translation>
    </message>
    <message>
        <source>Level %1 of the gamepack %2 can&apos;t be played: %3.</source>
        <translation>Level %1 des Spielpakets %2 kann nicht gespielt werden: %3.</translation>
    </message>
    <message>
        <source>&amp;Skip this level</source>
        <translation>Level &amp;überspringen</translation>
    </message>
    <message>
        <source>The gamepack %1 can&apos;t be played any more: %2.</source>
        <translation>Das Spielpaket %1 kann nicht mehr gespielt werden: %2.</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Go on with %1</source>
        <translation>&amp;Weiter mit %1</translation>
    </message>
    <message>
        <source>&amp;Try again</source>
        <translation>&amp;Nochmal versuchen</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG);;All files (*)</source>
        <translation>Bilder (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Gamepacks (*.kvx);;All files (*)</source>
        <translation>Spielpakete (*.kvx);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The gamepack can&apos;t be made:</source>
        <translation>Das Spielpaket kann nicht erstellt werden:</translation>
    </message>
    <message>
        <source>
level %1: %2</source>
        <translation>
Level %1: %2</translation>
    </message>
    <message>
        <source>A gamepack %1 is there already. Replace it?</source>
        <translation>Ein Spielpaket %1 gibt es schon. Ersetzen?</translation>
    </message>
    <message>
        <source>The gamepack can&apos;t be saved: %1.</source>
        <translation>Das Spielpaket kann nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>The gamepack %1 can&apos;t be played: %2.</source>
        <translation>Das Spielpaket %1 kann nicht gespielt werden: %2.</translation>
    </message>
    <message>
        <source>The picture %1 can&apos;t be played: %2.</source>
        <translation>Das Bild %1 kann nicht gespielt werden: %2.</translation>
    </message>
    <message>
        <source>On a %1 board, %2. The largest board on which its tiles all differ is %3. Play it at %3?</source>
        <translation>Auf einem Brett von %1: %2. Das größte Brett, auf dem sich alle Teile unterscheiden, ist %3. Mit %3 spielen?</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Game settings</source>
        <translation>Spieleinstellungen</translation>
    </message>
    <message>
        <source> Available gamepacks </source>
        <translation> Verfügbare Spielpakete </translation>
    </message>
    <message>
        <source>Available gamepacks</source>
        <translation>Verfügbare Spielpakete</translation>
    </message>
    <message>
        <source>Levels count: </source>
        <translation>Anzahl der Level: </translation>
    </message>
    <message>
        <source>Dimensions: </source>
        <translation>Abmessungen: </translation>
    </message>
    <message>
        <source>Difficulty: </source>
        <translation>Schwierigkeit: </translation>
    </message>
    <message>
        <source>Timer: </source>
        <translation>Countdown: </translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source> Other </source>
        <translation> Sonstiges </translation>
    </message>
    <message>
        <source>Music volume:</source>
        <translation>Musiklautstärke:</translation>
    </message>
    <message>
        <source>Animation speed:</source>
        <translation>Animationstempo:</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>Musiklautstärke</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>Animationstempo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Timer: Yes</source>
        <translation>Countdown: Ja</translation>
    </message>
    <message>
        <source>Timer: No</source>
        <translation>Countdown: Nein</translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Größe: </translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>About</source>
        <translation>Über Kelvaro!</translation>
    </message>
    <message>
        <source>Download additional gamepacks</source>
        <translation>Weitere Spielpakete herunterladen</translation>
    </message>
    <message>
        <source>Send comments</source>
        <translation>Rückmeldungen senden</translation>
    </message>
    <message>
        <source>by Dornhall</source>
        <translation>von Dornhall</translation>
    </message>
    <message>
        <source>Licence: </source>
        <translation>Lizenz: </translation>
    </message>
    <message>
        <source>Kelvaro! is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License, version 3 or (at your option) any later version.</source>
        <translation>Kelvaro! ist freie Software: Sie dürfen es unter den Bedingungen der GNU General Public License, Version 3 oder (nach Ihrer Wahl) jeder späteren Version, weitergeben und/oder verändern.</translation>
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
        <translation>Level</translation>
    </message>
    <message>
        <source>(not reached yet)</source>
        <translation>(noch nicht erreicht)</translation>
    </message>
    <message>
        <source>&amp;Play this level</source>
        <translation>Dieses Level &amp;spielen</translation>
    </message>
</context>
<context>
    <name>TNewPackDialog</name>
    <message>
        <source>New gamepack</source>
        <translation>Neues Spielpaket</translation>
    </message>
    <message>
        <source>Sa&amp;ve and play</source>
        <translation>&amp;Speichern und spielen</translation>
    </message>
    <message>
        <source>Add pictures</source>
        <translation>Bilder hinzufügen</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG)</source>
        <translation>Bilder (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG)</translation>
    </message>
    <message>
        <source>Levels, in play order</source>
        <translation>Level, in Spielreihenfolge</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>&amp;Add pictures...</source>
        <translation>Bilder &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>The level chosen</source>
        <translation>Das gewählte Level</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>A YM file of my own...</source>
        <translation>Eine eigene YM-Datei...</translation>
    </message>
    <message>
        <source>&amp;Song:</source>
        <translation>&amp;Musik:</translation>
    </message>
    <message>
        <source>Board:</source>
        <translation>Brett:</translation>
    </message>
    <message>
        <source>Tiles:</source>
        <translation>Teile:</translation>
    </message>
    <message>
        <source>The gamepack</source>
        <translation>Das Spielpaket</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Datei&amp;name:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Beschreibung:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>&amp;Board:</source>
        <translation>B&amp;rett:</translation>
    </message>
    <message>
        <source>Di&amp;fficulty:</source>
        <translation>Sch&amp;wierigkeit:</translation>
    </message>
    <message>
        <source>&amp;Countdown:</source>
        <translation>&amp;Countdown:</translation>
    </message>
    <message>
        <source>Crop to the centred square</source>
        <translation>Auf das mittige Quadrat zuschneiden</translation>
    </message>
    <message>
        <source>Stretch the whole picture</source>
        <translation>Das ganze Bild strecken</translation>
    </message>
    <message>
        <source>F&amp;it:</source>
        <translation>&amp;Zuschnitt:</translation>
    </message>
    <message>
        <source>Every tile can be told apart on a %1 board.</source>
        <translation>Auf einem Brett von %1 lassen sich alle Teile unterscheiden.</translation>
    </message>
    <message>
        <source>%1: a player can&apos;t tell them apart.</source>
        <translation>%1: niemand kann sie auseinanderhalten.</translation>
    </message>
    <message>
        <source>A song of your own</source>
        <translation>Eine eigene Musik</translation>
    </message>
    <message>
        <source>YM songs (*.ym *.lzh *.lha *.YM);;All files (*)</source>
        <translation>YM-Musik (*.ym *.lzh *.lha *.YM);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The song can&apos;t be used.</source>
        <translation>Diese Musik kann nicht verwendet werden.</translation>
    </message>
</context>
<context>
    <name>TPictureChoiceDialog</name>
    <message>
        <source>Play a picture</source>
        <translation>Ein Bild spielen</translation>
    </message>
    <message>
        <source>How should %1 be played?</source>
        <translation>Wie soll %1 gespielt werden?</translation>
    </message>
    <message>
        <source>&amp;Board:</source>
        <translation>&amp;Brett:</translation>
    </message>
    <message>
        <source>&amp;Crop to the centred square</source>
        <translation>Auf das mittlere Quadrat &amp;zuschneiden</translation>
    </message>
    <message>
        <source>&amp;Stretch the whole picture</source>
        <translation>Das ganze Bild &amp;strecken</translation>
    </message>
    <message>
        <source>Fit:</source>
        <translation>Einpassen:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>C&amp;ountdown:</source>
        <translation>&amp;Countdown:</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>S&amp;pielen</translation>
    </message>
</context>
<context>
    <name>TRecordsDialog</name>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translation>Wenigste Züge</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Beste Zeit</translation>
    </message>
    <message>
        <source>Fewest moves with hints</source>
        <translation>Wenigste Züge mit Tipps</translation>
    </message>
    <message>
        <source>Best time with hints</source>
        <translation>Beste Zeit mit Tipps</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Rekorde</translation>
    </message>
    <message>
        <source>Gamepacks with records</source>
        <translation>Spielpakete mit Rekorden</translation>
    </message>
    <message>
        <source>Records of the chosen gamepack</source>
        <translation>Rekorde des gewählten Spielpakets</translation>
    </message>
    <message>
        <source>No records yet: finish a level to set one.</source>
        <translation>Noch keine Rekorde: Schaffe ein Level, um einen aufzustellen.</translation>
    </message>
    <message>
        <source>&amp;Forget this gamepack&apos;s records</source>
        <translation>Rekorde dieses Spielpakets &amp;vergessen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Forget every record of the gamepack %1?</source>
        <translation>Alle Rekorde des Spielpakets %1 vergessen?</translation>
    </message>
    <message>
        <source>The records could not be saved: %1</source>
        <translation>Die Rekorde konnten nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>Tiles</name>
    <message>
        <source>tile %1 (row %2, column %3) and tile %4 (row %5, column %6) look alike</source>
        <translation>Teil %1 (Reihe %2, Spalte %3) und Teil %4 (Reihe %5, Spalte %6) sehen gleich aus</translation>
    </message>
</context>
</TS>
