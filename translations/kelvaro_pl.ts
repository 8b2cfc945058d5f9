<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Board</name>
    <message>
        <source>Screen: </source>
        <translation>Obraz: </translation>
    </message>
    <message>
        <source>Music: </source>
        <translation>Muzyka: </translation>
    </message>
    <message>
        <source>Music: none</source>
        <translation>Muzyka: brak</translation>
    </message>
    <message>
        <source>game paused, press &quot;P&quot; to play</source>
        <translation>gra wstrzymana, &quot;P&quot; aby grać dalej</translation>
    </message>
    <message>
        <source>Very Good!</source>
        <translation>Bardzo dobrze!</translation>
    </message>
    <message>
        <source>Press Space or click for the next level</source>
        <translation>Spacja lub klik: następny poziom</translation>
    </message>
    <message>
        <source>Moves: </source>
        <translation>Ruchy: </translation>
    </message>
    <message>
        <source>   Time: </source>
        <translation>   Czas: </translation>
    </message>
    <message>
        <source>New record! (with hints)</source>
        <translation>Nowy rekord! (z podpowiedziami)</translation>
    </message>
    <message>
        <source>New record!</source>
        <translation>Nowy rekord!</translation>
    </message>
    <message>
        <source>Gamepack complete!</source>
        <translation>Paczka ukończona!</translation>
    </message>
    <message>
        <source>Space or a click plays it again</source>
        <translation>Spacja lub klik: jeszcze raz</translation>
    </message>
    <message>
        <source>Press Space or click to try this level again</source>
        <translation>Spacja lub klik: ten poziom od nowa</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Koniec gry</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wczytywanie...</translation>
    </message>
    <message>
        <source>in place</source>
        <translation>na swoim miejscu</translation>
    </message>
    <message>
        <source>not in place</source>
        <translation>nie na swoim miejscu</translation>
    </message>
</context>
<context>
    <name>Difficulty</name>
    <message>
        <source>Very Easy</source>
        <translation>Bardzo łatwy</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Łatwy</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średni</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Trudny</translation>
    </message>
    <message>
        <source>Impossible</source>
        <translation>Niemożliwy</translation>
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
        <translation>Złóż obraz z powrotem: jego kafelki są wymieszane na planszy, z jedną białą luką. Przesuwaj kafelki do luki po jednym, aż każdy znajdzie się na swoim miejscu.

Mysz: kliknij kafelek obok luki, aby go do niej przesunąć.
Klawisze: strzałka przesuwa do luki kafelek leżący po tej stronie (Lewo przesuwa w lewo kafelek na prawo od luki). Przytrzymaj strzałkę, aby przesuwać dalej; naciśnięcie lub kliknięcie, gdy kafelek jeszcze się przesuwa, od razu stawia go na miejscu i przesuwa następny, więc liczy się każde.
Spacja lub kliknięcie: dalej, gdy obraz jest cały, albo jeszcze raz ten poziom po &quot;Game Over&quot;.
P: pauza i wznowienie (Plik &gt; Pauza).
Ctrl+Z: cofnij ostatni ruch, aż do początku; Ctrl+Shift+Z lub Ctrl+Y: powtórz go. Ctrl+R: zacznij poziom od nowa z tym samym pomieszaniem.
H: zaznacz ramką kafelek do przesunięcia. Przytrzymaj Q, aby zobaczyć cały obraz.
Ctrl i strzałka: przesuwaj ramkę po kafelkach planszy; Enter przesuwa kafelek w ramce do luki (czytniki ekranu czytają kafelki planszy jako tabelę).
Ctrl+L: wybierz osiągnięty poziom (Plik &gt; Poziomy). Gra pamięta, gdzie jesteś w każdej paczce: przy następnym uruchomieniu grasz dalej od tego miejsca.
Ctrl+O: zagraj własny obraz (albo upuść go na okno); Plik &gt; Utwórz paczkę robi paczkę z twoich obrazów.

Ruchy i czas są liczone pod tytułem muzyki (Opcje &gt; Pokaż ruchy i czas), a każda paczka pamięta dla każdego poziomu twoją najmniejszą liczbę ruchów i najlepszy czas (Plik &gt; Rekordy); poziomy ukończone po podpowiedzi liczą się osobno.

Odliczanie: niektóre paczki dają każdemu poziomowi czas, widoczny w prawym górnym rogu. Gdy dojdzie do 0:00, gra się kończy. Stoi w czasie pauzy; w tych paczkach gra sama się zatrzymuje, gdy ją opuszczasz, a plansza jest w czasie pauzy zakryta.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>Open p&amp;icture...</source>
        <translation>Otwórz &amp;obraz...</translation>
    </message>
    <message>
        <source>Open &amp;gamepack...</source>
        <translation>Otwórz &amp;paczkę...</translation>
    </message>
    <message>
        <source>Ne&amp;w gamepack...</source>
        <translation>&amp;Utwórz paczkę...</translation>
    </message>
    <message>
        <source>Recen&amp;t</source>
        <translation>Os&amp;tatnio grane</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>&amp;Restart level</source>
        <translation>Zacznij po&amp;ziom od nowa</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>P&amp;auza</translation>
    </message>
    <message>
        <source>&amp;Undo move</source>
        <translation>&amp;Cofnij ruch</translation>
    </message>
    <message>
        <source>R&amp;edo move</source>
        <translation>Powtó&amp;rz ruch</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>Po&amp;dpowiedź</translation>
    </message>
    <message>
        <source>Pee&amp;k at the picture (hold Q)</source>
        <translation>Pokaż o&amp;braz (trzymaj Q)</translation>
    </message>
    <message>
        <source>&amp;Levels...</source>
        <translation>Pozio&amp;my...</translation>
    </message>
    <message>
        <source>Rec&amp;ords...</source>
        <translation>R&amp;ekordy...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Wyjdź</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Po&amp;większ</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Po&amp;mniejsz</translation>
    </message>
    <message>
        <source>&amp;%1 %</source>
        <translation>&amp;%1 %</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Pełny ekran</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>Stay On To&amp;p</source>
        <translation>Zawsze na &amp;wierzchu</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Muzyka</translation>
    </message>
    <message>
        <source>Sound &amp;FX</source>
        <translation>&amp;Efekty dźwiękowe</translation>
    </message>
    <message>
        <source>Show mo&amp;ves and time</source>
        <translation>Pokaż &amp;ruchy i czas</translation>
    </message>
    <message>
        <source>Show tile &amp;numbers</source>
        <translation>Pokaż &amp;numery</translation>
    </message>
    <message>
        <source>High-contrast te&amp;xts</source>
        <translation>Teksty o wysokim &amp;kontraście</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation>&amp;Jak grać</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O grze</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Luka</translation>
    </message>
    <message>
        <source>Tile %1</source>
        <translation>Kafelek %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>%1. Level %2 of %3. Music: %4. Moves %5, time %6.</source>
        <translation>%1. Poziom %2 z %3. Muzyka: %4. Ruchy %5, czas %6.</translation>
    </message>
    <message>
        <source>Countdown %1.</source>
        <translation>Odliczanie %1.</translation>
    </message>
    <message>
        <source>Paused: press P to play on.</source>
        <translation>Pauza: naciśnij P, aby grać dalej.</translation>
    </message>
    <message>
        <source>The level can&apos;t be played.</source>
        <translation>Tego poziomu nie da się zagrać.</translation>
    </message>
    <message>
        <source>Game Over: press Space to try this level again.</source>
        <translation>Koniec gry: naciśnij spację, aby spróbować ten poziom od nowa.</translation>
    </message>
    <message>
        <source>The picture is complete, a new record: press Space to go on.</source>
        <translation>Obraz jest cały, nowy rekord: naciśnij spację, aby grać dalej.</translation>
    </message>
    <message>
        <source>The picture is complete: press Space to go on.</source>
        <translation>Obraz jest cały: naciśnij spację, aby grać dalej.</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t ask again</source>
        <translation>&amp;Nie pytaj więcej</translation>
    </message>
    <message>
        <source>Start a new game from the first level? The moves on this board are lost.</source>
        <translation>Zacząć nową grę od pierwszego poziomu? Ruchy na tej planszy przepadną.</translation>
    </message>
    <message>
        <source>Start this level again? Its moves and time are lost.</source>
        <translation>Zacząć ten poziom od nowa? Jego ruchy i czas przepadną.</translation>
    </message>
    <message>
        <source>Open a picture</source>
        <translation>Otwórz obraz</translation>
    </message>
    <message>
        <source>Open a gamepack</source>
        <translation>Otwórz paczkę</translation>
    </message>
    <message>
        <source>The tiles of this picture look alike at every size, so it cannot be played.</source>
        <translation>Kafelki tego obrazu wyglądają podobnie w każdym rozmiarze, więc nie da się go zagrać.</translation>
    </message>
    <message>
        <source>Nothing played yet</source>
        <translation>Jeszcze nic nie grano</translation>
    </message>
    <message numerus="yes">
        <source>Best: %n moves, %1</source>
        <translation>
            <numerusform>Najlepiej: %n ruch, %1</numerusform>
            <numerusform>Najlepiej: %n ruchy, %1</numerusform>
            <numerusform>Najlepiej: %n ruchów, %1</numerusform>
        </translation>
    </message>
    <message>
        <source> (with hints)</source>
        <translation> (z podpowiedziami)</translation>
    </message>
    <message>
        <source> (damaged)</source>
        <translation> (uszkodzony)</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Jak grać</translation>
    </message>
    <message>
        <source> and </source>
        <translation> i </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Can&apos;t load gamepack!</source>
        <translation>Nie można wczytać paczki!</translation>
    </message>
    <message numerus="yes">
        <source>The gamepack %1 is damaged: levels %2 can&apos;t be played. Play can skip them when it gets there.</source>
        <translation>
            <numerusform>Paczka %1 jest uszkodzona: poziomu %2 nie da się zagrać. Gra może go pominąć, gdy do niego dojdzie.</numerusform>
            <numerusform>Paczka %1 jest uszkodzona: poziomów %2 nie da się zagrać. Gra może je pominąć, gdy do nich dojdzie.</numerusform>
            <numerusform>Paczka %1 jest uszkodzona: poziomów %2 nie da się zagrać. Gra może je pominąć, gdy do nich dojdzie.</numerusform>
        </translation>
    </message>
    <message>
        <source>The gamepack %1 can&apos;t be played: %2. The game goes on with %3.</source>
        <translation>Paczki %1 nie da się zagrać: %2. Gra toczy się dalej z %3.</translation>
    </message>
    <message>
        <source>The gamepack %1 can&apos;t be played: none of its levels can be loaded. The game goes on with %2.</source>
        <translation>Paczki %1 nie da się zagrać: nie wczytuje się żaden jej poziom. Gra toczy się dalej z %2.</translation>
    </message>
    <message>
        <source>Level %1 of the gamepack %2 can&apos;t be played: %3.</source>
        <translation>Poziomu %1 paczki %2 nie da się zagrać: %3.</translation>
    </message>
    <message>
        <source>&amp;Skip this level</source>
        <translation>&amp;Pomiń ten poziom</translation>
    </message>
    <message>
        <source>The gamepack %1 can&apos;t be played any more: %2.</source>
        <translation>Paczki %1 nie da się już zagrać: %2.</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Go on with %1</source>
        <translation>&amp;Przejdź do %1</translation>
    </message>
    <message>
        <source>&amp;Try again</source>
        <translation>&amp;Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG);;All files (*)</source>
        <translation>Obrazy (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Gamepacks (*.kvx);;All files (*)</source>
        <translation>Paczki (*.kvx);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>The gamepack can&apos;t be made:</source>
        <translation>Nie można utworzyć paczki:</translation>
    </message>
    <message>
        <source>
level %1: %2</source>
        <translation>
poziom %1: %2</translation>
    </message>
    <message>
        <source>A gamepack %1 is there already. Replace it?</source>
        <translation>Paczka %1 już istnieje. Zastąpić ją?</translation>
    </message>
    <message>
        <source>The gamepack can&apos;t be saved: %1.</source>
        <translation>Nie można zapisać paczki: %1.</translation>
    </message>
    <message>
        <source>The gamepack %1 can&apos;t be played: %2.</source>
        <translation>Paczki %1 nie da się zagrać: %2.</translation>
    </message>
    <message>
        <source>The picture %1 can&apos;t be played: %2.</source>
        <translation>Obrazu %1 nie da się zagrać: %2.</translation>
    </message>
    <message>
        <source>On a %1 board, %2. The largest board on which its tiles all differ is %3. Play it at %3?</source>
        <translation>Na planszy %1: %2. Największa plansza, na której wszystkie kafelki się różnią, to %3. Zagrać na %3?</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Game settings</source>
        <translation>Ustawienia gry</translation>
    </message>
    <message>
        <source> Available gamepacks </source>
        <translation> Dostępne paczki </translation>
    </message>
    <message>
        <source>Available gamepacks</source>
        <translation>Dostępne paczki</translation>
    </message>
    <message>
        <source>Levels count: </source>
        <translation>Liczba poziomów: </translation>
    </message>
    <message>
        <source>Dimensions: </source>
        <translation>Wymiary: </translation>
    </message>
    <message>
        <source>Difficulty: </source>
        <translation>Trudność: </translation>
    </message>
    <message>
        <source>Timer: </source>
        <translation>Odliczanie: </translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Opis:</translation>
    </message>
    <message>
        <source> Other </source>
        <translation> Inne </translation>
    </message>
    <message>
        <source>Music volume:</source>
        <translation>Głośność muzyki:</translation>
    </message>
    <message>
        <source>Animation speed:</source>
        <translation>Szybkość animacji:</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>Głośność muzyki</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>Szybkość animacji</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Timer: Yes</source>
        <translation>Odliczanie: tak</translation>
    </message>
    <message>
        <source>Timer: No</source>
        <translation>Odliczanie: nie</translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Rozmiar: </translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>About</source>
        <translation>O grze</translation>
    </message>
    <message>
        <source>Download additional gamepacks</source>
        <translation>Pobierz więcej paczek</translation>
    </message>
    <message>
        <source>Send comments</source>
        <translation>Wyślij uwagi</translation>
    </message>
    <message>
        <source>by Dornhall</source>
        <translation>autor: Dornhall</translation>
    </message>
    <message>
        <source>Licence: </source>
        <translation>Licencja: </translation>
    </message>
    <message>
        <source>Kelvaro! is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License, version 3 or (at your option) any later version.</source>
        <translation>Kelvaro! jest wolnym oprogramowaniem: możesz je rozpowszechniać i/lub zmieniać na warunkach GNU General Public License w wersji 3 lub (według twojego wyboru) dowolnej późniejszej.</translation>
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
        <translation>Poziomy</translation>
    </message>
    <message>
        <source>(not reached yet)</source>
        <translation>(jeszcze nieosiągnięty)</translation>
    </message>
    <message>
        <source>&amp;Play this level</source>
        <translation>&amp;Graj ten poziom</translation>
    </message>
</context>
<context>
    <name>TNewPackDialog</name>
    <message>
        <source>New gamepack</source>
        <translation>Nowa paczka</translation>
    </message>
    <message>
        <source>Sa&amp;ve and play</source>
        <translation>&amp;Zapisz i graj</translation>
    </message>
    <message>
        <source>Add pictures</source>
        <translation>Dodaj obrazy</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG)</source>
        <translation>Obrazy (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG)</translation>
    </message>
    <message>
        <source>Levels, in play order</source>
        <translation>Poziomy, w kolejności gry</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Poziomy</translation>
    </message>
    <message>
        <source>&amp;Add pictures...</source>
        <translation>&amp;Dodaj obrazy...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>W gó&amp;rę</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>&amp;W dół</translation>
    </message>
    <message>
        <source>The level chosen</source>
        <translation>Wybrany poziom</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Tytuł:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>A YM file of my own...</source>
        <translation>Własny plik YM...</translation>
    </message>
    <message>
        <source>&amp;Song:</source>
        <translation>&amp;Muzyka:</translation>
    </message>
    <message>
        <source>Board:</source>
        <translation>Plansza:</translation>
    </message>
    <message>
        <source>Tiles:</source>
        <translation>Kafelki:</translation>
    </message>
    <message>
        <source>The gamepack</source>
        <translation>Paczka</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nazwa pliku:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Opis:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>&amp;Board:</source>
        <translation>&amp;Plansza:</translation>
    </message>
    <message>
        <source>Di&amp;fficulty:</source>
        <translation>Poziom trudnośc&amp;i:</translation>
    </message>
    <message>
        <source>&amp;Countdown:</source>
        <translation>Odli&amp;czanie:</translation>
    </message>
    <message>
        <source>Crop to the centred square</source>
        <translation>Przytnij do środkowego kwadratu</translation>
    </message>
    <message>
        <source>Stretch the whole picture</source>
        <translation>Rozciągnij cały obraz</translation>
    </message>
    <message>
        <source>F&amp;it:</source>
        <translation>&amp;Kadrowanie:</translation>
    </message>
    <message>
        <source>Every tile can be told apart on a %1 board.</source>
        <translation>Na planszy %1 wszystkie kafelki da się odróżnić.</translation>
    </message>
    <message>
        <source>%1: a player can&apos;t tell them apart.</source>
        <translation>%1: nie da się ich odróżnić.</translation>
    </message>
    <message>
        <source>A song of your own</source>
        <translation>Własna muzyka</translation>
    </message>
    <message>
        <source>YM songs (*.ym *.lzh *.lha *.YM);;All files (*)</source>
        <translation>Muzyka YM (*.ym *.lzh *.lha *.YM);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>The song can&apos;t be used.</source>
        <translation>Tej muzyki nie można użyć.</translation>
    </message>
</context>
<context>
    <name>TPictureChoiceDialog</name>
    <message>
        <source>Play a picture</source>
        <translation>Zagraj obraz</translation>
    </message>
    <message>
        <source>How should %1 be played?</source>
        <translation>Jak zagrać %1?</translation>
    </message>
    <message>
        <source>&amp;Board:</source>
        <translation>&amp;Plansza:</translation>
    </message>
    <message>
        <source>&amp;Crop to the centred square</source>
        <translation>Przytnij do środkowego &amp;kwadratu</translation>
    </message>
    <message>
        <source>&amp;Stretch the whole picture</source>
        <translation>&amp;Rozciągnij cały obraz</translation>
    </message>
    <message>
        <source>Fit:</source>
        <translation>Dopasowanie:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>C&amp;ountdown:</source>
        <translation>&amp;Odliczanie:</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Graj</translation>
    </message>
</context>
<context>
    <name>TRecordsDialog</name>
    <message>
        <source>Level</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translation>Najmniej ruchów</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Najlepszy czas</translation>
    </message>
    <message>
        <source>Fewest moves with hints</source>
        <translation>Najmniej ruchów z podpowiedziami</translation>
    </message>
    <message>
        <source>Best time with hints</source>
        <translation>Najlepszy czas z podpowiedziami</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Rekordy</translation>
    </message>
    <message>
        <source>Gamepacks with records</source>
        <translation>Paczki z rekordami</translation>
    </message>
    <message>
        <source>Records of the chosen gamepack</source>
        <translation>Rekordy wybranej paczki</translation>
    </message>
    <message>
        <source>No records yet: finish a level to set one.</source>
        <translation>Jeszcze brak rekordów: ukończ poziom, aby ustanowić rekord.</translation>
    </message>
    <message>
        <source>&amp;Forget this gamepack&apos;s records</source>
        <translation>&amp;Zapomnij rekordy tej paczki</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Forget every record of the gamepack %1?</source>
        <translation>Zapomnieć wszystkie rekordy paczki %1?</translation>
    </message>
    <message>
        <source>The records could not be saved: %1</source>
        <translation>Nie udało się zapisać rekordów: %1</translation>
    </message>
</context>
<context>
    <name>Tiles</name>
    <message>
        <source>tile %1 (row %2, column %3) and tile %4 (row %5, column %6) look alike</source>
        <translation>kafelek %1 (wiersz %2, kolumna %3) i kafelek %4 (wiersz %5, kolumna %6) wyglądają podobnie</translation>
    </message>
</context>
</TS>
