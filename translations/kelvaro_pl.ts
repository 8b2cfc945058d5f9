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
</context>
</TS>
