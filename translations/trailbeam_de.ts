<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AlarmRadius</name>
    <message>
        <source>The alarm radius &quot;%1&quot; is not a whole number of metres from %2 to %3.</source>
        <translation>Der Alarmradius „%1“ ist keine ganze Zahl von %2 bis %3 Metern.</translation>
    </message>
</context>
<context>
    <name>ArchiveLinks</name>
    <message>
        <source>outside the archive</source>
        <translation>außerhalb des Archivs</translation>
    </message>
    <message>
        <source>no such entry in the archive</source>
        <translation>kein solcher Eintrag im Archiv</translation>
    </message>
    <message>
        <source>read already</source>
        <translation>bereits gelesen</translation>
    </message>
    <message>
        <source>more than %1 links deep</source>
        <translation>mehr als %1 Verknüpfungen tief</translation>
    </message>
    <message>
        <source>more than %1 linked entries</source>
        <translation>mehr als %1 verknüpfte Einträge</translation>
    </message>
    <message>
        <source>linked entries past %1 bytes</source>
        <translation>verknüpfte Einträge über %1 Bytes</translation>
    </message>
    <message>
        <source>not a valid XML file</source>
        <translation>keine gültige XML-Datei</translation>
    </message>
    <message>
        <source>not a valid XML file (%1)</source>
        <translation>keine gültige XML-Datei (%1)</translation>
    </message>
    <message>
        <source>A network link of the archive was not followed.</source>
        <translation>Eine Netzwerkverknüpfung des Archivs wurde nicht verfolgt.</translation>
    </message>
    <message>
        <source>%1 network links of the archive were not followed.</source>
        <translation>%1 Netzwerkverknüpfungen des Archivs wurden nicht verfolgt.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>No program could open %1.</source>
        <translation>Kein Programm konnte %1 öffnen.</translation>
    </message>
    <message>
        <source>version %1 (build %2)</source>
        <translation>Version %1 (Build %2)</translation>
    </message>
    <message>
        <source>KML/KMZ/GPX to Suunto SDF converter</source>
        <translation>Konverter von KML/KMZ/GPX nach Suunto SDF</translation>
    </message>
    <message>
        <source>Help: README.md</source>
        <translation>Hilfe: README.md</translation>
    </message>
    <message>
        <source>Error, Google Earth seems to be not installed.</source>
        <translation>Fehler: Google Earth scheint nicht installiert zu sein.</translation>
    </message>
    <message>
        <source>Error, Google Earth wasn&apos;t found.</source>
        <translation>Fehler: Google Earth wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Error, Cannot open My Places.</source>
        <translation>Fehler: Die Datei „Meine Orte“ kann nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>Is a folder, not a regular file</source>
        <translation>Ist ein Ordner, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Is a named pipe, not a regular file</source>
        <translation>Ist eine benannte Pipe, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Is a device, not a regular file</source>
        <translation>Ist ein Gerät, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Is a socket, not a regular file</source>
        <translation>Ist ein Socket, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>Gpx</name>
    <message>
        <source>Selected file is not a valid GPX file.</source>
        <translation>Die ausgewählte Datei ist keine gültige GPX-Datei.</translation>
    </message>
</context>
<context>
    <name>Kml</name>
    <message>
        <source>Selected file is not a valid XML file.</source>
        <translation>Die ausgewählte Datei ist keine gültige XML-Datei.</translation>
    </message>
    <message>
        <source>Selected file is not a valid KMZ/KML file.</source>
        <translation>Die ausgewählte Datei ist keine gültige KMZ/KML-Datei.</translation>
    </message>
    <message>
        <source>No items found.</source>
        <translation>Keine Elemente gefunden.</translation>
    </message>
    <message>
        <source>Cannot open file</source>
        <translation>Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Text encoding not supported</source>
        <translation>Textkodierung wird nicht unterstützt</translation>
    </message>
    <message>
        <source>The file is too large for the memory available</source>
        <translation>Die Datei ist zu groß für den verfügbaren Speicher</translation>
    </message>
</context>
<context>
    <name>Kmz</name>
    <message>
        <source>KMZ file not found</source>
        <translation>KMZ-Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Cannot open KMZ file</source>
        <translation>KMZ-Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>KMZ structure error</source>
        <translation>Fehler im Aufbau der KMZ-Datei</translation>
    </message>
    <message>
        <source>Information about the file to extract not found</source>
        <translation>Angaben zur zu entpackenden Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Unknown KMZ header</source>
        <translation>Unbekannter KMZ-Dateikopf</translation>
    </message>
    <message>
        <source>Not a valid file</source>
        <translation>Keine gültige Datei</translation>
    </message>
    <message>
        <source>Compression method not supported</source>
        <translation>Komprimierungsverfahren wird nicht unterstützt</translation>
    </message>
    <message>
        <source>Cannot create output file</source>
        <translation>Ausgabedatei kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Cannot decompress file</source>
        <translation>Datei kann nicht entpackt werden</translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation>CRC-Fehler</translation>
    </message>
</context>
<context>
    <name>ListSteps</name>
    <message>
        <source>add of &quot;%1&quot;</source>
        <translation>Hinzufügen von „%1“</translation>
    </message>
    <message>
        <source>delete of &quot;%1&quot;</source>
        <translation>Löschen von „%1“</translation>
    </message>
    <message>
        <source>move up of &quot;%1&quot;</source>
        <translation>Verschieben von „%1“ nach oben</translation>
    </message>
    <message>
        <source>move down of &quot;%1&quot;</source>
        <translation>Verschieben von „%1“ nach unten</translation>
    </message>
    <message>
        <source>move of &quot;%1&quot;</source>
        <translation>Verschieben von „%1“</translation>
    </message>
    <message>
        <source>reversal of the list</source>
        <translation>Umkehren der Liste</translation>
    </message>
    <message>
        <source>delete of the waypoint after &quot;%1&quot;</source>
        <translation>Löschen des Wegpunkts nach „%1“</translation>
    </message>
    <message>
        <source>delete of the waypoint before &quot;%1&quot;</source>
        <translation>Löschen des Wegpunkts vor „%1“</translation>
    </message>
    <message>
        <source>changes to &quot;%1&quot;</source>
        <translation>Änderungen an „%1“</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
    <message numerus="yes">
        <source>add of %Ln waypoints</source>
        <translation>
            <numerusform>Hinzufügen von %Ln Wegpunkt</numerusform>
            <numerusform>Hinzufügen von %Ln Wegpunkten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>delete of %Ln waypoints</source>
        <translation>
            <numerusform>Löschen von %Ln Wegpunkt</numerusform>
            <numerusform>Löschen von %Ln Wegpunkten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>delete of all %Ln waypoints</source>
        <translation>
            <numerusform>Löschen von %Ln Wegpunkt</numerusform>
            <numerusform>Löschen aller %Ln Wegpunkte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>move up of %Ln waypoints</source>
        <translation>
            <numerusform>Verschieben von %Ln Wegpunkt nach oben</numerusform>
            <numerusform>Verschieben von %Ln Wegpunkten nach oben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>move down of %Ln waypoints</source>
        <translation>
            <numerusform>Verschieben von %Ln Wegpunkt nach unten</numerusform>
            <numerusform>Verschieben von %Ln Wegpunkten nach unten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>move of %Ln waypoints</source>
        <translation>
            <numerusform>Verschieben von %Ln Wegpunkt</numerusform>
            <numerusform>Verschieben von %Ln Wegpunkten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>reversal of %Ln waypoints</source>
        <translation>
            <numerusform>Umkehren von %Ln Wegpunkt</numerusform>
            <numerusform>Umkehren von %Ln Wegpunkten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>delete of the %Ln waypoints after &quot;%1&quot;</source>
        <translation>
            <numerusform>Löschen von %Ln Wegpunkt nach „%1“</numerusform>
            <numerusform>Löschen der %Ln Wegpunkte nach „%1“</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>delete of the %Ln waypoints before &quot;%1&quot;</source>
        <translation>
            <numerusform>Löschen von %Ln Wegpunkt vor „%1“</numerusform>
            <numerusform>Löschen der %Ln Wegpunkte vor „%1“</numerusform>
        </translation>
    </message>
    <message>
        <source>thinning of &quot;%1&quot;</source>
        <translation>Ausdünnen von „%1“</translation>
    </message>
    <message numerus="yes">
        <source>thinning of %Ln waypoints</source>
        <translation>
            <numerusform>Ausdünnen von %Ln Wegpunkt</numerusform>
            <numerusform>Ausdünnen von %Ln Wegpunkten</numerusform>
        </translation>
    </message>
    <message>
        <source>elevation of &quot;%1&quot;</source>
        <translation>Höhe von „%1“</translation>
    </message>
    <message numerus="yes">
        <source>elevations of %Ln waypoints</source>
        <translation>
            <numerusform>Höhen von %Ln Wegpunkt</numerusform>
            <numerusform>Höhen von %Ln Wegpunkten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Open</name>
    <message>
        <source>KML file not found.</source>
        <translation>KML-Datei nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message>
        <source>Distance: %1</source>
        <translation>Distanz: %1</translation>
    </message>
    <message>
        <source>Ascent: %1</source>
        <translation>Aufstieg: %1</translation>
    </message>
    <message>
        <source>Descent: %1</source>
        <translation>Abstieg: %1</translation>
    </message>
    <message>
        <source>Lowest: %1</source>
        <translation>Tiefster Punkt: %1</translation>
    </message>
    <message>
        <source>Highest: %1</source>
        <translation>Höchster Punkt: %1</translation>
    </message>
    <message>
        <source>Duration: %1</source>
        <translation>Dauer: %1</translation>
    </message>
    <message>
        <source>No waypoints in the list.</source>
        <translation>Keine Wegpunkte in der Liste.</translation>
    </message>
    <message>
        <source>A point lies beyond the globe: no plan or profile drawn.</source>
        <translation>Ein Punkt liegt außerhalb der Erdkugel: Karte und Profil werden nicht gezeichnet.</translation>
    </message>
    <message>
        <source>A latitude, longitude or elevation in the list is not a number.</source>
        <translation>Eine Breite, Länge oder Höhe in der Liste ist keine Zahl.</translation>
    </message>
</context>
<context>
    <name>Route</name>
    <message>
        <source>1 waypoint remains, largest distance from the original line: %1</source>
        <translation>1 Wegpunkt bleibt, größter Abstand von der ursprünglichen Linie: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n waypoints remain, largest distance from the original line: %1</source>
        <translation>
            <numerusform>%n Wegpunkt bleibt, größter Abstand von der ursprünglichen Linie: %1</numerusform>
            <numerusform>%n Wegpunkte bleiben, größter Abstand von der ursprünglichen Linie: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %n waypoints that must stay (the first and the last, alarm points, renamed waypoints and those of point placemarks) are more than %1: all of them stay, and nothing else.</source>
        <translation>
            <numerusform>Der %n Wegpunkt, der bleiben muss (der erste und der letzte, Alarmpunkte, umbenannte Wegpunkte und die von Punkt-Ortsmarken), ist mehr als %1: Er bleibt, sonst nichts.</numerusform>
            <numerusform>Die %n Wegpunkte, die bleiben müssen (der erste und der letzte, Alarmpunkte, umbenannte Wegpunkte und die von Punkt-Ortsmarken), sind mehr als %1: Sie bleiben alle, sonst nichts.</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” → “%2”</source>
        <translation>„%1“ → „%2“</translation>
    </message>
    <message>
        <source>1 name was changed for the watch: %1</source>
        <translation>1 Name wurde für die Uhr geändert: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n names were changed for the watch: %1</source>
        <translation>
            <numerusform>%n Name wurde für die Uhr geändert: %1</numerusform>
            <numerusform>%n Namen wurden für die Uhr geändert: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 cannot be read.</source>
        <translation>Der Ordner %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>1 waypoint got an elevation from the terrain model; %1 lay outside the tiles.</source>
        <translation>1 Wegpunkt erhielt eine Höhe aus dem Geländemodell; außerhalb der Kacheln: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n waypoints got an elevation from the terrain model; %1 lay outside the tiles.</source>
        <translation>
            <numerusform>%n Wegpunkt erhielt eine Höhe aus dem Geländemodell; außerhalb der Kacheln: %1.</numerusform>
            <numerusform>%n Wegpunkte erhielten eine Höhe aus dem Geländemodell; außerhalb der Kacheln: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>On a void of their tile, keeping their elevation: %1.</source>
        <translation>Auf einer Datenlücke ihrer Kachel, mit ihrer bisherigen Höhe: %1.</translation>
    </message>
    <message>
        <source>Without a place on the globe: %1.</source>
        <translation>Ohne Ort auf der Erdkugel: %1.</translation>
    </message>
    <message>
        <source>The folder %1 holds no height tiles (such as N46E013.hgt or N46E013.hgt.zip).</source>
        <translation>Der Ordner %1 enthält keine Höhenkacheln (wie N46E013.hgt oder N46E013.hgt.zip).</translation>
    </message>
    <message>
        <source>Tiles that could not be used: %1</source>
        <translation>Kacheln, die nicht verwendet werden konnten: %1</translation>
    </message>
    <message>
        <source>wrong size (%1 bytes)</source>
        <translation>falsche Größe (%1 Bytes)</translation>
    </message>
    <message>
        <source>not a readable ZIP archive</source>
        <translation>kein lesbares ZIP-Archiv</translation>
    </message>
    <message>
        <source>holds no height tile</source>
        <translation>enthält keine Höhenkachel</translation>
    </message>
    <message>
        <source>cannot be extracted (%1)</source>
        <translation>kann nicht entpackt werden (%1)</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>Sdf</name>
    <message>
        <source>Selected file is not a valid SUUNTO file.</source>
        <translation>Die ausgewählte Datei ist keine gültige SUUNTO-Datei.</translation>
    </message>
    <message>
        <source>1 line of the file could not be read and was skipped.</source>
        <translation>1 Zeile der Datei konnte nicht gelesen werden und wurde übersprungen.</translation>
    </message>
    <message>
        <source>%1 lines of the file could not be read and were skipped.</source>
        <translation>%1 Zeilen der Datei konnten nicht gelesen werden und wurden übersprungen.</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>GPS converters and utilities</source>
        <translation>GPS-Konverter und -Werkzeuge</translation>
    </message>
    <message>
        <source>Visit our home page</source>
        <translation>Besuchen Sie unsere Startseite</translation>
    </message>
    <message>
        <source>Send us your comments or suggestions</source>
        <translation>Schicken Sie uns Ihre Anmerkungen und Vorschläge</translation>
    </message>
</context>
<context>
    <name>TCmtMemo</name>
    <message>
        <source>Additional information...</source>
        <translation>Weitere Informationen...</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Zeit: %1</translation>
    </message>
    <message>
        <source>Time begin: %1</source>
        <translation>Beginn: %1</translation>
    </message>
    <message>
        <source>Time end: %1</source>
        <translation>Ende: %1</translation>
    </message>
</context>
<context>
    <name>TDesktopArea</name>
    <message>
        <source>more options...</source>
        <translation>weitere Optionen...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Open Google Earth</source>
        <translation>Google Earth starten</translation>
    </message>
    <message>
        <source>Load My Places</source>
        <translation>„Meine Orte“ laden</translation>
    </message>
</context>
<context>
    <name>THelpPanel</name>
    <message>
        <source>Open your KMZ or KML file, drag-and-drop or right-click to open menu and add route waypoints to the right list, then edit and save your new SUUNTO file.</source>
        <translation>KMZ- oder KML-Datei öffnen, Wegpunkte in die rechte Liste ziehen oder per Rechtsklick-Menü hinzufügen, dann bearbeiten und als neue SUUNTO-Datei speichern.</translation>
    </message>
    <message>
        <source>Press &lt;F1&gt; key to open this help again...</source>
        <translation>Mit der Taste &lt;F1&gt; öffnen Sie diese Hilfe wieder...</translation>
    </message>
</context>
<context>
    <name>TKmlTreeCommands</name>
    <message>
        <source>No items to count</source>
        <translation>Keine Elemente zum Zählen</translation>
    </message>
    <message>
        <source>Please select an item from this list and them click here to display the option menu...</source>
        <translation>Bitte wählen Sie ein Element in dieser Liste aus und klicken Sie dann hier, um das Optionsmenü anzuzeigen...</translation>
    </message>
    <message numerus="yes">
        <source>%Ln waypoints</source>
        <translation>
            <numerusform>%Ln Wegpunkt</numerusform>
            <numerusform>%Ln Wegpunkte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TKmlTreeModel</name>
    <message>
        <source>Lat: %1</source>
        <translation>Breite: %1</translation>
    </message>
    <message>
        <source>Lon: %1</source>
        <translation>Länge: %1</translation>
    </message>
    <message>
        <source>Alt: %1</source>
        <translation>Höhe: %1</translation>
    </message>
</context>
<context>
    <name>TKmlTreePopup</name>
    <message>
        <source>Expand items</source>
        <translation>Elemente aufklappen</translation>
    </message>
    <message>
        <source>Contract items</source>
        <translation>Elemente zuklappen</translation>
    </message>
    <message>
        <source>Count waypoints</source>
        <translation>Wegpunkte zählen</translation>
    </message>
    <message>
        <source>Add this Waypoint</source>
        <translation>Diesen Wegpunkt hinzufügen</translation>
    </message>
    <message>
        <source>Add all Waypoints</source>
        <translation>Alle Wegpunkte hinzufügen</translation>
    </message>
    <message>
        <source>Add all Waypoints on this Folder</source>
        <translation>Alle Wegpunkte dieses Ordners hinzufügen</translation>
    </message>
    <message>
        <source>Add all Waypoints on this Track</source>
        <translation>Alle Wegpunkte dieses Tracks hinzufügen</translation>
    </message>
    <message>
        <source>Add all Waypoints on this Segment</source>
        <translation>Alle Wegpunkte dieses Segments hinzufügen</translation>
    </message>
    <message>
        <source>Add all Waypoints below this node</source>
        <translation>Alle Wegpunkte unterhalb dieses Elements hinzufügen</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Select and open KMZ or KML files...</source>
        <translation>KMZ- oder KML-Dateien auswählen und öffnen...</translation>
    </message>
    <message>
        <source>Select your Google Earth item and click here to display the option menu...</source>
        <translation>Wählen Sie Ihr Google-Earth-Element aus und klicken Sie hier, um das Optionsmenü anzuzeigen...</translation>
    </message>
    <message>
        <source>&amp;Open KMZ/KML</source>
        <translation>KMZ/KML ö&amp;ffnen</translation>
    </message>
    <message>
        <source>%1 — Trailbeam</source>
        <translation>%1 — Trailbeam</translation>
    </message>
</context>
<context>
    <name>TPreviewArea</name>
    <message>
        <source>Show preview</source>
        <translation>Vorschau anzeigen</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>Show the preview beside the list (%1)</source>
        <extracomment>%1 is the key that does the same (&quot;Ctrl+P&quot;).</extracomment>
        <translation>Vorschau neben der Liste anzeigen (%1)</translation>
    </message>
</context>
<context>
    <name>TPreviewPanel</name>
    <message>
        <source>Reading the list: %1%</source>
        <translation>Liste wird gelesen: %1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>TQtPrompts</name>
    <message>
        <source>KMZ files (Keyhole Markup Language) (%1)</source>
        <translation>KMZ-Dateien (Keyhole Markup Language) (%1)</translation>
    </message>
    <message>
        <source>KML files (Keyhole Markup Language) (%1)</source>
        <translation>KML-Dateien (Keyhole Markup Language) (%1)</translation>
    </message>
    <message>
        <source>GPX files (GPS Exchange Format) (%1)</source>
        <translation>GPX-Dateien (GPS Exchange Format) (%1)</translation>
    </message>
    <message>
        <source>All files (*.*) (*)</source>
        <translation>Alle Dateien (*.*) (*)</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 existiert bereits.</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>KMZ/KML/GPX/SDF files (Keyhole Markup Language, GPS Exchange Format, SUUNTO) (%1 %2 %3 %4)</source>
        <translation>KMZ/KML/GPX/SDF-Dateien (Keyhole Markup Language, GPS Exchange Format, SUUNTO) (%1 %2 %3 %4)</translation>
    </message>
    <message>
        <source>SUUNTO files (%1) (%1)</source>
        <translation>SUUNTO-Dateien (%1) (%1)</translation>
    </message>
    <message>
        <source>SUUNTO files (*.sdf) (*.sdf)</source>
        <translation>SUUNTO-Dateien (*.sdf) (*.sdf)</translation>
    </message>
    <message>
        <source>GPX files (*.gpx) (*.gpx)</source>
        <translation>GPX-Dateien (*.gpx) (*.gpx)</translation>
    </message>
    <message>
        <source>KML files (*.kml) (*.kml)</source>
        <translation>KML-Dateien (*.kml) (*.kml)</translation>
    </message>
</context>
<context>
    <name>TSaveArea</name>
    <message>
        <source>Error saving SUUNTO file.</source>
        <translation>Fehler beim Speichern der SUUNTO-Datei.</translation>
    </message>
    <message>
        <source>Error saving GPX file.</source>
        <translation>Fehler beim Speichern der GPX-Datei.</translation>
    </message>
    <message>
        <source>Error saving KML file.</source>
        <translation>Fehler beim Speichern der KML-Datei.</translation>
    </message>
    <message>
        <source>&amp;Save SUUNTO</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>A latitude, longitude or elevation in the list is not a number the file can hold</source>
        <translation>Eine Breite, Länge oder Höhe in der Liste ist keine Zahl, die die Datei aufnehmen kann</translation>
    </message>
</context>
<context>
    <name>TSuuntoTreeView</name>
    <message>
        <source>Delete this item</source>
        <translation>Diesen Eintrag löschen</translation>
    </message>
    <message>
        <source>Delete all items</source>
        <translation>Alle Einträge löschen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Umkehren</translation>
    </message>
    <message>
        <source>Keep up to here</source>
        <translation>Bis hier behalten</translation>
    </message>
    <message>
        <source>Keep from here</source>
        <translation>Ab hier behalten</translation>
    </message>
</context>
<context>
    <name>TTerrainCommand</name>
    <message>
        <source>Folder of height tiles (N46E013.hgt, N46E013.hgt.zip)</source>
        <translation>Ordner mit Höhenkacheln (N46E013.hgt, N46E013.hgt.zip)</translation>
    </message>
</context>
<context>
    <name>TThinDialog</name>
    <message>
        <source>Thin waypoints</source>
        <translation>Wegpunkte ausdünnen</translation>
    </message>
    <message numerus="yes">
        <source>Thinning the %n selected waypoints.</source>
        <translation>
            <numerusform>Der %n ausgewählte Wegpunkt wird ausgedünnt.</numerusform>
            <numerusform>Die %n ausgewählten Wegpunkte werden ausgedünnt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Thinning the %n waypoints of the list.</source>
        <translation>
            <numerusform>Der %n Wegpunkt der Liste wird ausgedünnt.</numerusform>
            <numerusform>Die %n Wegpunkte der Liste werden ausgedünnt.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;At most</source>
        <translation>&amp;Höchstens</translation>
    </message>
    <message>
        <source>&amp;Tolerance</source>
        <translation>&amp;Toleranz</translation>
    </message>
    <message>
        <source>waypoints</source>
        <translation>Wegpunkte</translation>
    </message>
    <message>
        <source>m from the thinned line</source>
        <translation>m von der ausgedünnten Linie</translation>
    </message>
    <message>
        <source>The first and the last waypoint, alarm points, renamed waypoints and those of point placemarks always stay.</source>
        <translation>Der erste und der letzte Wegpunkt, Alarmpunkte, umbenannte Wegpunkte und die von Punkt-Ortsmarken bleiben immer.</translation>
    </message>
    <message>
        <source>Type the number of waypoints to keep.</source>
        <translation>Geben Sie die Zahl der Wegpunkte ein, die bleiben sollen.</translation>
    </message>
    <message>
        <source>Type the distance in metres.</source>
        <translation>Geben Sie den Abstand in Metern ein.</translation>
    </message>
    <message>
        <source>Not a number.</source>
        <translation>Keine Zahl.</translation>
    </message>
    <message>
        <source>The number must not be negative.</source>
        <translation>Die Zahl darf nicht negativ sein.</translation>
    </message>
    <message>
        <source>Not a whole number.</source>
        <translation>Keine ganze Zahl.</translation>
    </message>
</context>
<context>
    <name>TWaitPanel</name>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
</context>
<context>
    <name>TWaypointListArea</name>
    <message>
        <source>Waypoints</source>
        <translation>Wegpunkte</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item from the list?</source>
        <translation>Möchten Sie diesen Eintrag wirklich aus der Liste löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all items from this list?</source>
        <translation>Möchten Sie wirklich alle Einträge aus dieser Liste löschen?</translation>
    </message>
    <message>
        <source>Save as &amp;Route</source>
        <translation>Als &amp;Route</translation>
    </message>
    <message>
        <source>Save as &amp;Track</source>
        <translation>Als &amp;Track</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>&amp;Waypoint</source>
        <translation>&amp;Wegpunkt</translation>
    </message>
    <message>
        <source>Alarm &amp;point</source>
        <translation>Alarm&amp;punkt</translation>
    </message>
    <message>
        <source>&amp;Apply changes</source>
        <translation>Ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>&amp;Delete this item</source>
        <translation>&amp;Eintrag löschen</translation>
    </message>
    <message>
        <source>Delete a&amp;ll items</source>
        <translation>Alle &amp;löschen</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln waypoints?</source>
        <translation>
            <numerusform>%Ln Wegpunkt löschen?</numerusform>
            <numerusform>%Ln Wegpunkte löschen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Thin...</source>
        <translation>Ausdünnen...</translation>
    </message>
    <message>
        <source>Elevations from terrain...</source>
        <translation>Höhen aus dem Geländemodell...</translation>
    </message>
</context>
<context>
    <name>TWaypointListModel</name>
    <message>
        <source>Lat: %1</source>
        <translation>Breite: %1</translation>
    </message>
    <message>
        <source>Lon: %1</source>
        <translation>Länge: %1</translation>
    </message>
    <message>
        <source>Ele: %1</source>
        <translation>Höhe: %1</translation>
    </message>
    <message>
        <source>Type: Alarm point</source>
        <translation>Typ: Alarmpunkt</translation>
    </message>
    <message>
        <source>Type: Waypoint</source>
        <translation>Typ: Wegpunkt</translation>
    </message>
</context>
<context>
    <name>Waypoints</name>
    <message>
        <source>The folder &quot;%1&quot; does not have waypoints, cannot continue.</source>
        <translation>Der Ordner „%1“ enthält keine Wegpunkte, der Vorgang wird abgebrochen.</translation>
    </message>
    <message>
        <source>The track &quot;%1&quot; does not have waypoints, cannot continue.</source>
        <translation>Der Track „%1“ enthält keine Wegpunkte, der Vorgang wird abgebrochen.</translation>
    </message>
    <message>
        <source>Please verify and try it again...</source>
        <translation>Bitte prüfen Sie dies und versuchen Sie es erneut...</translation>
    </message>
    <message>
        <source>Folder &quot;%1&quot; does not have waypoints.</source>
        <translation>Der Ordner „%1“ enthält keine Wegpunkte.</translation>
    </message>
    <message>
        <source>Track &quot;%1&quot; does not have waypoints.</source>
        <translation>Der Track „%1“ enthält keine Wegpunkte.</translation>
    </message>
    <message>
        <source>The document &quot;%1&quot; does not have waypoints, cannot continue.</source>
        <translation>Das Dokument „%1“ enthält keine Wegpunkte, der Vorgang wird abgebrochen.</translation>
    </message>
    <message>
        <source>1 waypoint added from &quot;%1&quot;.</source>
        <translation>1 Wegpunkt aus „%1“ hinzugefügt.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln waypoints added from &quot;%1&quot;.</source>
        <translation>
            <numerusform>%Ln Wegpunkt aus „%1“ hinzugefügt.</numerusform>
            <numerusform>%Ln Wegpunkte aus „%1“ hinzugefügt.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 point lies off the globe and was left out: %1</source>
        <translation>1 Punkt liegt außerhalb der Erdkugel und wurde ausgelassen: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n points lie off the globe and were left out: %1</source>
        <translation>
            <numerusform>%n Punkt liegt außerhalb der Erdkugel und wurde ausgelassen: %1</numerusform>
            <numerusform>%n Punkte liegen außerhalb der Erdkugel und wurden ausgelassen: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>die Datei ist abgeschnitten</translation>
    </message>
    <message>
        <source>not a recovery file</source>
        <translation>keine Wiederherstellungsdatei</translation>
    </message>
    <message>
        <source>its header is altered</source>
        <translation>ihr Kopf ist verändert</translation>
    </message>
    <message>
        <source>bytes after its end</source>
        <translation>Bytes nach ihrem Ende</translation>
    </message>
    <message>
        <source>its contents are altered</source>
        <translation>ihr Inhalt ist verändert</translation>
    </message>
    <message>
        <source>its header does not fit its contents</source>
        <translation>ihr Kopf passt nicht zu ihrem Inhalt</translation>
    </message>
    <message>
        <source>a waypoint in it does not read</source>
        <translation>ein Wegpunkt darin ist nicht lesbar</translation>
    </message>
    <message>
        <source>Restore the waypoint list of the last session (1 waypoint)?</source>
        <translation>Die Wegpunktliste der letzten Sitzung wiederherstellen (1 Wegpunkt)?</translation>
    </message>
    <message>
        <source>Restore the waypoint list of the last session (%1 waypoints)?</source>
        <translation>Die Wegpunktliste der letzten Sitzung wiederherstellen (%1 Wegpunkte)?</translation>
    </message>
    <message>
        <source>The recovery file %1 is damaged (%2) and cannot be set aside.</source>
        <translation>Die Wiederherstellungsdatei %1 ist beschädigt (%2) und kann nicht beiseitegelegt werden.</translation>
    </message>
    <message>
        <source>The recovery file %1 is damaged (%2); it was set aside as %3.</source>
        <translation>Die Wiederherstellungsdatei %1 ist beschädigt (%2); sie wurde als %3 beiseitegelegt.</translation>
    </message>
    <message>
        <source>The recovery file %1 was written by a newer version of Trailbeam; it is left as it is.</source>
        <translation>Die Wiederherstellungsdatei %1 stammt von einer neueren Version von Trailbeam; sie bleibt unverändert.</translation>
    </message>
    <message>
        <source>The recovery file %1 cannot be read (%2).</source>
        <translation>Die Wiederherstellungsdatei %1 kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>der Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>no lock file can be made there</source>
        <translation>dort kann keine Sperrdatei angelegt werden</translation>
    </message>
    <message>
        <source>Unsaved changes of the waypoint list cannot be kept for recovery in %1 (%2).</source>
        <translation>Nicht gespeicherte Änderungen der Wegpunktliste können nicht zur Wiederherstellung in %1 aufbewahrt werden (%2).</translation>
    </message>
</context>
</TS>
