<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>BrandModel</name>
    <message>
        <source>Not installed</source>
        <translation>Nicht installiert (Test)</translation>
    </message>
</context>
<context>
    <name>tarven::qt::StoreBridge</name>
    <message>
        <source>Top Models</source>
        <translation>Spitzenmodelle (Test)</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Holen (Test)</translation>
    </message>
    <message>
        <source>No file was chosen.</source>
        <translation>Keine Datei (Test)</translation>
    </message>
</context>
</TS>
