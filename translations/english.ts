<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>Widget</name>
    <message>
        <source>Velmora - Dämpfungsrechner</source>
        <translation>Velmora - Attenuation Calculator</translation>
    </message>
    <message>
        <source>Dämpfung</source>
        <translation>Attenuation</translation>
    </message>
    <message>
        <source>Länge / m</source>
        <translation>Length / m</translation>
    </message>
    <message>
        <source>f / MHz</source>
        <translation>f / MHz</translation>
    </message>
    <message>
        <source>Kabeltyp:</source>
        <translation>Cable type:</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Ändern / Ansehen</source>
        <translation>Change / View</translation>
    </message>
    <message>
        <source>wählen...</source>
        <translation>choose...</translation>
    </message>
    <message>
        <source>deutsch/german</source>
        <translation>deutsch/german</translation>
    </message>
    <message>
        <source>english</source>
        <translation>english</translation>
    </message>
    <message>
        <source>Sprache:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Updates und Anleitung:
</source>
        <translation>Updates and manual:
</translation>
    </message>
    <message>
        <source>Webseite öffnen</source>
        <translation>Open website</translation>
    </message>
    <message>
        <source>Beispielrechnung zur Leistungsübertragung</source>
        <translation>Example: power transfer</translation>
    </message>
    <message>
        <source>Leistung (z.B. in W):</source>
        <translation>Power (e.g. in W):</translation>
    </message>
    <message>
        <source>Transceiver (out):</source>
        <translation>Transceiver (out):</translation>
    </message>
    <message>
        <source>an der Antenne</source>
        <translation>at the antenna</translation>
    </message>
</context>
</TS>
