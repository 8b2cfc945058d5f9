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
        <source>On a %1 board, %2 The largest board on which its tiles all differ is %3. Play it at %3?</source>
        <translation>Na planszy %1: %2 Największa plansza, na której wszystkie kafelki się różnią, to %3. Grać na %3?</translation>
    </message>
    <message>
        <source>Nothing played yet</source>
        <translation>Jeszcze nic nie grano</translation>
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
</TS>
