<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A few of the game's texts in made-up German, for the tests of loading: they
     do not hang on what the translators write in translations/. -->
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>pairlet::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: pairlet [--help | --version]</source>
        <translation>Aufruf: pairlet [--help | --version]</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>zeigt diese Hilfe und endet</translation>
    </message>
</context>
<context>
    <name>Narrator</name>
    <message numerus="yes">
        <source>%n clicks.</source>
        <translation>
            <numerusform>%n Klick.</numerusform>
            <numerusform>%n Klicks.</numerusform>
        </translation>
    </message>
</context>
</TS>
