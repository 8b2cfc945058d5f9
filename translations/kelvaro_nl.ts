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
    <name>Difficulty</name>
    <message>
        <source>Very Easy</source>
        <translation>Heel makkelijk</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Makkelijk</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Moeilijk</translation>
    </message>
    <message>
        <source>Impossible</source>
        <translation>Onmogelijk</translation>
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
        <translation>Zet de afbeelding weer in elkaar: de stukjes liggen door elkaar op het bord, met één wit gat. Schuif de stukjes een voor een in het gat tot elk op zijn plaats ligt.

Muis: klik op een stukje naast het gat om het erin te schuiven.
Toetsen: een pijltoets schuift het stukje aan die kant van het gat ernaartoe (Links schuift het stukje rechts van het gat naar links). Houd een pijl ingedrukt om door te schuiven; een tik of klik terwijl een stukje nog beweegt, zet dat stukje meteen op zijn plaats en schuift het volgende, dus elke telt.
Spatie, of een klik: verder als een afbeelding af is, of het level opnieuw spelen na &quot;Game Over&quot;.
P: pauzeren en verder spelen (Bestand &gt; Pauze).
Ctrl+Z: de laatste zet terugnemen, tot aan het begin; Ctrl+Shift+Z of Ctrl+Y: opnieuw doen. Ctrl+R: het level opnieuw beginnen met dezelfde schudding.
H: het stukje omlijsten dat als volgende moet. Houd Q ingedrukt om de hele afbeelding te zien.
Ctrl en een pijl: een kader over de stukjes van het bord bewegen; Enter schuift het omlijste stukje in het gat (schermlezers lezen de stukjes van het bord als een tabel).
Ctrl+L: een bereikt level kiezen (Bestand &gt; Levels). Het spel onthoudt in elk spelpakket waar je was: de volgende keer ga je verder waar je stopte.
Ctrl+O: een eigen afbeelding spelen (of er een op het venster slepen); Bestand &gt; Spelpakket maken maakt een spelpakket van je afbeeldingen.

Zetten en tijd worden geteld onder de muziektitel (Opties &gt; Zetten en tijd tonen), en elk spelpakket onthoudt per level je minste zetten en beste tijd (Bestand &gt; Records); levels die na een hint af zijn, tellen apart.

Aftellen: sommige spelpakketten geven elk level een tijd, rechtsboven getoond. Bij 0:00 is het spel voorbij. Tijdens de pauze staat de tijd stil; bij deze spelpakketten pauzeert het spel vanzelf als je het verlaat, en tijdens de pauze is het bord verborgen.</translation>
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
        <source>Nothing played yet</source>
        <translation>Nog niets gespeeld</translation>
    </message>
    <message numerus="yes">
        <source>Best: %n moves, %1</source>
        <translation>
            <numerusform>Beste: %n zet, %1</numerusform>
            <numerusform>Beste: %n zetten, %1</numerusform>
        </translation>
    </message>
    <message>
        <source> (with hints)</source>
        <translation> (met hints)</translation>
    </message>
    <message>
        <source> (damaged)</source>
        <translation> (beschadigd)</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Zo speel je</translation>
    </message>
    <message>
        <source> and </source>
        <translation> en </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Can&apos;t load gamepack!</source>
        <translation>Spelpakket kan niet worden geladen!</translation>
    </message>
    <message numerus="yes">
        <source>The gamepack %1 is damaged: levels %2 can&apos;t be played. Play can skip them when it gets there.</source>
        <translation>
            <numerusform>Het spelpakket %1 is beschadigd: level %2 kan niet gespeeld worden. Het spel kan het overslaan als het zover is.</numerusform>
            <numerusform>Het spelpakket %1 is beschadigd: de levels %2 kunnen niet gespeeld worden. Het spel kan ze overslaan als het zover is.</numerusform>
        </translation>
    </message>
    <message>
        <source>The gamepack %1 can&apos;t be played: %2. The game goes on with %3.</source>
        <translation>Het spelpakket %1 kan niet gespeeld worden: %2. Het spel gaat verder met %3.</translation>
    </message>
    <message>
        <source>The gamepack %1 can&apos;t be played: none of its levels can be loaded. The game goes on with %2.</source>
        <translation>Het spelpakket %1 kan niet gespeeld worden: geen van zijn levels laadt. Het spel gaat verder met %2.</translation>
    </message>
    <message>
        <source>Level %1 of the gamepack %2 can&apos;t be played: %3.</source>
        <translation>Level %1 van het spelpakket %2 kan niet gespeeld worden: %3.</translation>
    </message>
    <message>
        <source>&amp;Skip this level</source>
        <translation>Dit level over&amp;slaan</translation>
    </message>
    <message>
        <source>The gamepack %1 can&apos;t be played any more: %2.</source>
        <translation>Het spelpakket %1 kan niet meer gespeeld worden: %2.</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Go on with %1</source>
        <translation>&amp;Verder met %1</translation>
    </message>
    <message>
        <source>&amp;Try again</source>
        <translation>&amp;Opnieuw proberen</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG);;All files (*)</source>
        <translation>Afbeeldingen (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Gamepacks (*.kvx);;All files (*)</source>
        <translation>Spelpakketten (*.kvx);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>The gamepack can&apos;t be made:</source>
        <translation>Het spelpakket kan niet gemaakt worden:</translation>
    </message>
    <message>
        <source>
level %1: %2</source>
        <translation>
level %1: %2</translation>
    </message>
    <message>
        <source>A gamepack %1 is there already. Replace it?</source>
        <translation>Er is al een spelpakket %1. Vervangen?</translation>
    </message>
    <message>
        <source>The gamepack can&apos;t be saved: %1.</source>
        <translation>Het spelpakket kan niet opgeslagen worden: %1.</translation>
    </message>
    <message>
        <source>The gamepack %1 can&apos;t be played: %2.</source>
        <translation>Het spelpakket %1 kan niet gespeeld worden: %2.</translation>
    </message>
    <message>
        <source>The picture %1 can&apos;t be played: %2.</source>
        <translation>De afbeelding %1 kan niet gespeeld worden: %2.</translation>
    </message>
    <message>
        <source>On a %1 board, %2. The largest board on which its tiles all differ is %3. Play it at %3?</source>
        <translation>Op een bord van %1: %2. Het grootste bord waarop alle stukjes verschillen is %3. Op %3 spelen?</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Game settings</source>
        <translation>Spelinstellingen</translation>
    </message>
    <message>
        <source> Available gamepacks </source>
        <translation> Beschikbare spelpakketten </translation>
    </message>
    <message>
        <source>Available gamepacks</source>
        <translation>Beschikbare spelpakketten</translation>
    </message>
    <message>
        <source>Levels count: </source>
        <translation>Aantal levels: </translation>
    </message>
    <message>
        <source>Dimensions: </source>
        <translation>Afmetingen: </translation>
    </message>
    <message>
        <source>Difficulty: </source>
        <translation>Moeilijkheid: </translation>
    </message>
    <message>
        <source>Timer: </source>
        <translation>Aftellen: </translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschrijving:</translation>
    </message>
    <message>
        <source> Other </source>
        <translation> Overig </translation>
    </message>
    <message>
        <source>Music volume:</source>
        <translation>Muziekvolume:</translation>
    </message>
    <message>
        <source>Animation speed:</source>
        <translation>Animatiesnelheid:</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>Muziekvolume</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>Animatiesnelheid</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Timer: Yes</source>
        <translation>Aftellen: ja</translation>
    </message>
    <message>
        <source>Timer: No</source>
        <translation>Aftellen: nee</translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Grootte: </translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Download additional gamepacks</source>
        <translation>Meer spelpakketten downloaden</translation>
    </message>
    <message>
        <source>Send comments</source>
        <translation>Opmerkingen sturen</translation>
    </message>
    <message>
        <source>by Dornhall</source>
        <translation>door Dornhall</translation>
    </message>
    <message>
        <source>Licence: </source>
        <translation>Licentie: </translation>
    </message>
    <message>
        <source>Kelvaro! is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License, version 3 or (at your option) any later version.</source>
        <translation>Kelvaro! is vrije software: je mag het verspreiden en/of wijzigen onder de voorwaarden van de GNU General Public License, versie 3 of (naar keuze) elke latere versie.</translation>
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
    <name>TNewPackDialog</name>
    <message>
        <source>New gamepack</source>
        <translation>Nieuw spelpakket</translation>
    </message>
    <message>
        <source>Sa&amp;ve and play</source>
        <translation>Op&amp;slaan en spelen</translation>
    </message>
    <message>
        <source>Add pictures</source>
        <translation>Afbeeldingen toevoegen</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG)</source>
        <translation>Afbeeldingen (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG)</translation>
    </message>
    <message>
        <source>Levels, in play order</source>
        <translation>Levels, in speelvolgorde</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Levels</translation>
    </message>
    <message>
        <source>&amp;Add pictures...</source>
        <translation>Afbeeldingen &amp;toevoegen...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Om&amp;hoog</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>Om&amp;laag</translation>
    </message>
    <message>
        <source>The level chosen</source>
        <translation>Het gekozen level</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>T&amp;itel:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>A YM file of my own...</source>
        <translation>Een eigen YM-bestand...</translation>
    </message>
    <message>
        <source>&amp;Song:</source>
        <translation>&amp;Muziek:</translation>
    </message>
    <message>
        <source>Board:</source>
        <translation>Bord:</translation>
    </message>
    <message>
        <source>Tiles:</source>
        <translation>Stukjes:</translation>
    </message>
    <message>
        <source>The gamepack</source>
        <translation>Het spelpakket</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Bestands&amp;naam:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Beschrijving:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>&amp;Board:</source>
        <translation>B&amp;ord:</translation>
    </message>
    <message>
        <source>Di&amp;fficulty:</source>
        <translation>Moeilijkh&amp;eid:</translation>
    </message>
    <message>
        <source>&amp;Countdown:</source>
        <translation>&amp;Aftellen:</translation>
    </message>
    <message>
        <source>Crop to the centred square</source>
        <translation>Bijsnijden tot het middelste vierkant</translation>
    </message>
    <message>
        <source>Stretch the whole picture</source>
        <translation>De hele afbeelding uitrekken</translation>
    </message>
    <message>
        <source>F&amp;it:</source>
        <translation>&amp;Uitsnede:</translation>
    </message>
    <message>
        <source>Every tile can be told apart on a %1 board.</source>
        <translation>Op een bord van %1 zijn alle stukjes te onderscheiden.</translation>
    </message>
    <message>
        <source>%1: a player can&apos;t tell them apart.</source>
        <translation>%1: niemand kan ze uit elkaar houden.</translation>
    </message>
    <message>
        <source>A song of your own</source>
        <translation>Een eigen muziekstuk</translation>
    </message>
    <message>
        <source>YM songs (*.ym *.lzh *.lha *.YM);;All files (*)</source>
        <translation>YM-muziek (*.ym *.lzh *.lha *.YM);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>The song can&apos;t be used.</source>
        <translation>Dit muziekstuk kan niet gebruikt worden.</translation>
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
<context>
    <name>Tiles</name>
    <message>
        <source>tile %1 (row %2, column %3) and tile %4 (row %5, column %6) look alike</source>
        <translation>stukje %1 (rij %2, kolom %3) en stukje %4 (rij %5, kolom %6) lijken op elkaar</translation>
    </message>
</context>
</TS>
