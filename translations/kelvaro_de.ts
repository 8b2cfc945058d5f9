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
        <source>On a %1 board, %2 The largest board on which its tiles all differ is %3. Play it at %3?</source>
        <translation>Auf einem Brett von %1: %2 Das größte Brett, auf dem sich alle Teile unterscheiden, ist %3. Mit %3 spielen?</translation>
    </message>
    <message>
        <source>Nothing played yet</source>
        <translation>Noch nichts gespielt</translation>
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
</TS>
