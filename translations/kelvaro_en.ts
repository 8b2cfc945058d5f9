<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>TForm1</name>
    <message numerus="yes">
        <source>Best: %n moves, %1</source>
        <translation>
            <numerusform>Best: %n move, %1</numerusform>
            <numerusform>Best: %n moves, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The gamepack %1 is damaged: levels %2 can&apos;t be played. Play can skip them when it gets there.</source>
        <translation>
            <numerusform>The gamepack %1 is damaged: level %2 can&apos;t be played. Play can skip it when it gets there.</numerusform>
            <numerusform>The gamepack %1 is damaged: levels %2 can&apos;t be played. Play can skip them when it gets there.</numerusform>
        </translation>
    </message>
</context>
</TS>
