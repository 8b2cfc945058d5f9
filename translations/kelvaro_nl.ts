<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Board</name>
    <message>
        <source>Screen: </source>
        <translation>Afbeelding: </translation>
    </message>
    <message>
        <source>Music: </source>
        <translation>Muziek: </translation>
    </message>
    <message>
        <source>Music: none</source>
        <translation>Muziek: geen</translation>
    </message>
    <message>
        <source>game paused, press &quot;P&quot; to play</source>
        <translation>spel gepauzeerd, &quot;P&quot; om verder te gaan</translation>
    </message>
    <message>
        <source>Very Good!</source>
        <translation>Heel goed!</translation>
    </message>
    <message>
        <source>Press Space or click for the next level</source>
        <translation>Spatie of klik: volgend level</translation>
    </message>
    <message>
        <source>Moves: </source>
        <translation>Zetten: </translation>
    </message>
    <message>
        <source>   Time: </source>
        <translation>   Tijd: </translation>
    </message>
    <message>
        <source>New record! (with hints)</source>
        <translation>Nieuw record! (met tips)</translation>
    </message>
    <message>
        <source>New record!</source>
        <translation>Nieuw record!</translation>
    </message>
    <message>
        <source>Gamepack complete!</source>
        <translation>Spelpakket voltooid!</translation>
    </message>
    <message>
        <source>Space or a click plays it again</source>
        <translation>Spatie of klik: nog een keer</translation>
    </message>
    <message>
        <source>Press Space or click to try this level again</source>
        <translation>Spatie of klik: dit level opnieuw</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Spel voorbij</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>in place</source>
        <translation>op zijn plaats</translation>
    </message>
    <message>
        <source>not in place</source>
        <translation>niet op zijn plaats</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>Open p&amp;icture...</source>
        <translation>&amp;Afbeelding openen...</translation>
    </message>
    <message>
        <source>Open &amp;gamepack...</source>
        <translation>Spel&amp;pakket openen...</translation>
    </message>
    <message>
        <source>Ne&amp;w gamepack...</source>
        <translation>Spelpakket &amp;maken...</translation>
    </message>
    <message>
        <source>Recen&amp;t</source>
        <translation>&amp;Recent gespeeld</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>&amp;Restart level</source>
        <translation>Level &amp;opnieuw</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>Pa&amp;uze</translation>
    </message>
    <message>
        <source>&amp;Undo move</source>
        <translation>Zet onge&amp;daan maken</translation>
    </message>
    <message>
        <source>R&amp;edo move</source>
        <translation>Zet o&amp;verdoen</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tip</translation>
    </message>
    <message>
        <source>Pee&amp;k at the picture (hold Q)</source>
        <translation>Afbeelding &amp;bekijken (Q ingedrukt)</translation>
    </message>
    <message>
        <source>&amp;Levels...</source>
        <translation>&amp;Levels...</translation>
    </message>
    <message>
        <source>Rec&amp;ords...</source>
        <translation>Re&amp;cords...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Af&amp;sluiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Inzoomen</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Uitzoomen</translation>
    </message>
    <message>
        <source>&amp;%1 %</source>
        <translation>&amp;%1 %</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Volledig scherm</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Instellingen</translation>
    </message>
    <message>
        <source>Stay On To&amp;p</source>
        <translation>Altijd &amp;bovenop</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Muziek</translation>
    </message>
    <message>
        <source>Sound &amp;FX</source>
        <translation>&amp;Geluidseffecten</translation>
    </message>
    <message>
        <source>Show mo&amp;ves and time</source>
        <translation>&amp;Zetten en tijd tonen</translation>
    </message>
    <message>
        <source>Show tile &amp;numbers</source>
        <translation>Tegel&amp;nummers tonen</translation>
    </message>
    <message>
        <source>High-contrast te&amp;xts</source>
        <translation>Teksten met &amp;hoog contrast</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation>&amp;Hoe speel je</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Gat</translation>
    </message>
    <message>
        <source>Tile %1</source>
        <translation>Stukje %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>%1. Level %2 of %3. Music: %4. Moves %5, time %6.</source>
        <translation>%1. Level %2 van %3. Muziek: %4. Zetten %5, tijd %6.</translation>
    </message>
    <message>
        <source>Countdown %1.</source>
        <translation>Aftellen %1.</translation>
    </message>
    <message>
        <source>Paused: press P to play on.</source>
        <translation>Gepauzeerd: druk op P om verder te spelen.</translation>
    </message>
    <message>
        <source>The level can&apos;t be played.</source>
        <translation>Het level kan niet gespeeld worden.</translation>
    </message>
    <message>
        <source>Game Over: press Space to try this level again.</source>
        <translation>Spel voorbij: druk op spatie om dit level opnieuw te spelen.</translation>
    </message>
    <message>
        <source>The picture is complete, a new record: press Space to go on.</source>
        <translation>De afbeelding is af, een nieuw record: druk op spatie om verder te gaan.</translation>
    </message>
    <message>
        <source>The picture is complete: press Space to go on.</source>
        <translation>De afbeelding is af: druk op spatie om verder te gaan.</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t ask again</source>
        <translation>&amp;Niet meer vragen</translation>
    </message>
    <message>
        <source>Start a new game from the first level? The moves on this board are lost.</source>
        <translation>Een nieuw spel beginnen bij het eerste level? De zetten op dit bord gaan verloren.</translation>
    </message>
    <message>
        <source>Start this level again? Its moves and time are lost.</source>
        <translation>Dit level opnieuw beginnen? De zetten en de tijd gaan verloren.</translation>
    </message>
    <message>
        <source>Open a picture</source>
        <translation>Een afbeelding openen</translation>
    </message>
    <message>
        <source>Open a gamepack</source>
        <translation>Een spelpakket openen</translation>
    </message>
    <message>
        <source>The tiles of this picture look alike at every size, so it cannot be played.</source>
        <translation>De stukjes van deze afbeelding lijken op elke grootte op elkaar, dus kan ze niet gespeeld worden.</translation>
    </message>
    <message>
        <source>On a %1 board, %2 The largest board on which its tiles all differ is %3. Play it at %3?</source>
        <translation>Op een bord van %1: %2 Het grootste bord waarop alle stukjes verschillen is %3. Spelen op %3?</translation>
    </message>
    <message>
        <source>Nothing played yet</source>
        <translation>Nog niets gespeeld</translation>
    </message>
</context>
<context>
    <name>TLevelsDialog</name>
    <message>
        <source>Levels</source>
        <translation>Levels</translation>
    </message>
    <message>
        <source>(not reached yet)</source>
        <translation>(nog niet bereikt)</translation>
    </message>
    <message>
        <source>&amp;Play this level</source>
        <translation>Dit level &amp;spelen</translation>
    </message>
</context>
<context>
    <name>TPictureChoiceDialog</name>
    <message>
        <source>Play a picture</source>
        <translation>Een afbeelding spelen</translation>
    </message>
    <message>
        <source>How should %1 be played?</source>
        <translation>Hoe moet %1 gespeeld worden?</translation>
    </message>
    <message>
        <source>&amp;Board:</source>
        <translation>&amp;Bord:</translation>
    </message>
    <message>
        <source>&amp;Crop to the centred square</source>
        <translation>Bijsnijden tot het middelste &amp;vierkant</translation>
    </message>
    <message>
        <source>&amp;Stretch the whole picture</source>
        <translation>De hele afbeelding &amp;uitrekken</translation>
    </message>
    <message>
        <source>Fit:</source>
        <translation>Passend maken:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>C&amp;ountdown:</source>
        <translation>A&amp;ftellen:</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Spelen</translation>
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
        <translation>Minste zetten</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Beste tijd</translation>
    </message>
    <message>
        <source>Fewest moves with hints</source>
        <translation>Minste zetten met tips</translation>
    </message>
    <message>
        <source>Best time with hints</source>
        <translation>Beste tijd met tips</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Gamepacks with records</source>
        <translation>Spelpakketten met records</translation>
    </message>
    <message>
        <source>Records of the chosen gamepack</source>
        <translation>Records van het gekozen spelpakket</translation>
    </message>
    <message>
        <source>No records yet: finish a level to set one.</source>
        <translation>Nog geen records: maak een level af om er een te zetten.</translation>
    </message>
    <message>
        <source>&amp;Forget this gamepack&apos;s records</source>
        <translation>Records van dit spelpakket &amp;vergeten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Forget every record of the gamepack %1?</source>
        <translation>Alle records van het spelpakket %1 vergeten?</translation>
    </message>
    <message>
        <source>The records could not be saved: %1</source>
        <translation>De records konden niet worden opgeslagen: %1</translation>
    </message>
</context>
</TS>
