<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="nl_NL">
<context>
    <name>Opdrachtregel</name>
    <message>
        <source>Toont deze hulp en stopt.</source>
        <translation>Shows this help and stops.</translation>
    </message>
    <message>
        <source>Toont de versie en stopt.</source>
        <translation>Shows the version and stops.</translation>
    </message>
    <message>
        <source>Speelt deze keer in de taal &lt;taal&gt;: nl of en.</source>
        <translation>Plays this time in the language &lt;language&gt;: nl or en.</translation>
    </message>
    <message>
        <source>taal</source>
        <translation>language</translation>
    </message>
    <message>
        <source>Wippel, een kaartspel met slagen en voorspellen tegen drie computerspelers.</source>
        <translation>Wippel, a card game of tricks and bids against three computer players.</translation>
    </message>
    <message>
        <source>Typ &apos;%1 --help&apos; voor de mogelijkheden.</source>
        <translation>Type '%1 --help' to see what it can do.</translation>
    </message>
    <message>
        <source>Onbekende taal &apos;%1&apos;: kies nl of en.</source>
        <translation>Unknown language '%1': choose nl or en.</translation>
    </message>
    <message>
        <source>Onbekend argument &apos;%1&apos;.</source>
        <translation>Unknown argument '%1'.</translation>
    </message>
</context>
<context>
    <name>Taal</name>
    <message>
        <source>&amp;Taal</source>
        <translation>&amp;Language</translation>
    </message>
</context>
</TS>
