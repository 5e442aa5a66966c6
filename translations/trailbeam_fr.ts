<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AlarmRadius</name>
    <message>
        <source>The alarm radius &quot;%1&quot; is not a whole number of metres from %2 to %3.</source>
        <translation>Le rayon d’alarme «&#xa0;%1&#xa0;» n’est pas un nombre entier de mètres de %2 à %3.</translation>
    </message>
</context>
<context>
    <name>ArchiveLinks</name>
    <message>
        <source>outside the archive</source>
        <translation>hors de l’archive</translation>
    </message>
    <message>
        <source>no such entry in the archive</source>
        <translation>aucune entrée de ce nom dans l’archive</translation>
    </message>
    <message>
        <source>read already</source>
        <translation>déjà lu</translation>
    </message>
    <message>
        <source>more than %1 links deep</source>
        <translation>plus de %1 liens de profondeur</translation>
    </message>
    <message>
        <source>more than %1 linked entries</source>
        <translation>plus de %1 entrées liées</translation>
    </message>
    <message>
        <source>linked entries past %1 bytes</source>
        <translation>entrées liées au-delà de %1 octets</translation>
    </message>
    <message>
        <source>not a valid XML file</source>
        <translation>fichier XML non valide</translation>
    </message>
    <message>
        <source>not a valid XML file (%1)</source>
        <translation>fichier XML non valide (%1)</translation>
    </message>
    <message>
        <source>A network link of the archive was not followed.</source>
        <translation>Un lien réseau de l’archive n’a pas été suivi.</translation>
    </message>
    <message>
        <source>%1 network links of the archive were not followed.</source>
        <translation>%1 liens réseau de l’archive n’ont pas été suivis.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>No program could open %1.</source>
        <translation>Aucun programme n’a pu ouvrir %1.</translation>
    </message>
    <message>
        <source>version %1 (build %2)</source>
        <translation>version %1 (build %2)</translation>
    </message>
    <message>
        <source>KML/KMZ/GPX to Suunto SDF converter</source>
        <translation>Convertisseur KML/KMZ/GPX vers Suunto SDF</translation>
    </message>
    <message>
        <source>Help: README.md</source>
        <translation>Aide&#xa0;: README.md</translation>
    </message>
    <message>
        <source>Error, Google Earth seems to be not installed.</source>
        <translation>Erreur&#xa0;: Google Earth ne semble pas installé.</translation>
    </message>
    <message>
        <source>Error, Google Earth wasn&apos;t found.</source>
        <translation>Erreur&#xa0;: Google Earth est introuvable.</translation>
    </message>
    <message>
        <source>Error, Cannot open My Places.</source>
        <translation>Erreur&#xa0;: impossible d’ouvrir «&#xa0;Mes lieux préférés&#xa0;».</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>Is a folder, not a regular file</source>
        <translation>Est un dossier, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Is a named pipe, not a regular file</source>
        <translation>Est un tube nommé, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Is a device, not a regular file</source>
        <translation>Est un périphérique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Is a socket, not a regular file</source>
        <translation>Est une socket, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>N’est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>Gpx</name>
    <message>
        <source>Selected file is not a valid GPX file.</source>
        <translation>Le fichier sélectionné n’est pas un fichier GPX valide.</translation>
    </message>
</context>
<context>
    <name>Kml</name>
    <message>
        <source>Selected file is not a valid XML file.</source>
        <translation>Le fichier sélectionné n’est pas un fichier XML valide.</translation>
    </message>
    <message>
        <source>Selected file is not a valid KMZ/KML file.</source>
        <translation>Le fichier sélectionné n’est pas un fichier KMZ/KML valide.</translation>
    </message>
    <message>
        <source>No items found.</source>
        <translation>Aucun élément trouvé.</translation>
    </message>
    <message>
        <source>Cannot open file</source>
        <translation>Impossible d’ouvrir le fichier</translation>
    </message>
    <message>
        <source>Text encoding not supported</source>
        <translation>Encodage du texte non pris en charge</translation>
    </message>
    <message>
        <source>The file is too large for the memory available</source>
        <translation>Le fichier est trop volumineux pour la mémoire disponible</translation>
    </message>
</context>
<context>
    <name>Kmz</name>
    <message>
        <source>KMZ file not found</source>
        <translation>Fichier KMZ introuvable</translation>
    </message>
    <message>
        <source>Cannot open KMZ file</source>
        <translation>Impossible d’ouvrir le fichier KMZ</translation>
    </message>
    <message>
        <source>KMZ structure error</source>
        <translation>Erreur de structure du fichier KMZ</translation>
    </message>
    <message>
        <source>Information about the file to extract not found</source>
        <translation>Informations sur le fichier à extraire introuvables</translation>
    </message>
    <message>
        <source>Unknown KMZ header</source>
        <translation>En-tête KMZ inconnu</translation>
    </message>
    <message>
        <source>Not a valid file</source>
        <translation>Fichier non valide</translation>
    </message>
    <message>
        <source>Compression method not supported</source>
        <translation>Méthode de compression non prise en charge</translation>
    </message>
    <message>
        <source>Cannot create output file</source>
        <translation>Impossible de créer le fichier de sortie</translation>
    </message>
    <message>
        <source>Cannot decompress file</source>
        <translation>Impossible de décompresser le fichier</translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation>Erreur CRC</translation>
    </message>
</context>
<context>
    <name>ListSteps</name>
    <message>
        <source>add of &quot;%1&quot;</source>
        <translation>ajout de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>delete of &quot;%1&quot;</source>
        <translation>suppression de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>move up of &quot;%1&quot;</source>
        <translation>déplacement vers le haut de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>move down of &quot;%1&quot;</source>
        <translation>déplacement vers le bas de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>move of &quot;%1&quot;</source>
        <translation>déplacement de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>reversal of the list</source>
        <translation>inversion de la liste</translation>
    </message>
    <message>
        <source>delete of the waypoint after &quot;%1&quot;</source>
        <translation>suppression du waypoint après «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>delete of the waypoint before &quot;%1&quot;</source>
        <translation>suppression du waypoint avant «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>changes to &quot;%1&quot;</source>
        <translation>modifications de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rétablir&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>add of %Ln waypoints</source>
        <translation>
            <numerusform>ajout de %Ln waypoint</numerusform>
            <numerusform>ajout de %Ln waypoints</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>delete of %Ln waypoints</source>
        <translation>
            <numerusform>suppression de %Ln waypoint</numerusform>
            <numerusform>suppression de %Ln waypoints</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>delete of all %Ln waypoints</source>
        <translation>
            <numerusform>suppression de %Ln waypoint</numerusform>
            <numerusform>suppression des %Ln waypoints</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>move up of %Ln waypoints</source>
        <translation>
            <numerusform>déplacement vers le haut de %Ln waypoint</numerusform>
            <numerusform>déplacement vers le haut de %Ln waypoints</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>move down of %Ln waypoints</source>
        <translation>
            <numerusform>déplacement vers le bas de %Ln waypoint</numerusform>
            <numerusform>déplacement vers le bas de %Ln waypoints</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>move of %Ln waypoints</source>
        <translation>
            <numerusform>déplacement de %Ln waypoint</numerusform>
            <numerusform>déplacement de %Ln waypoints</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>reversal of %Ln waypoints</source>
        <translation>
            <numerusform>inversion de %Ln waypoint</numerusform>
            <numerusform>inversion de %Ln waypoints</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>delete of the %Ln waypoints after &quot;%1&quot;</source>
        <translation>
            <numerusform>suppression de %Ln waypoint après «&#xa0;%1&#xa0;»</numerusform>
            <numerusform>suppression des %Ln waypoints après «&#xa0;%1&#xa0;»</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>delete of the %Ln waypoints before &quot;%1&quot;</source>
        <translation>
            <numerusform>suppression de %Ln waypoint avant «&#xa0;%1&#xa0;»</numerusform>
            <numerusform>suppression des %Ln waypoints avant «&#xa0;%1&#xa0;»</numerusform>
        </translation>
    </message>
    <message>
        <source>thinning of &quot;%1&quot;</source>
        <translation>simplification de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message numerus="yes">
        <source>thinning of %Ln waypoints</source>
        <translation>
            <numerusform>simplification de %Ln waypoint</numerusform>
            <numerusform>simplification de %Ln waypoints</numerusform>
        </translation>
    </message>
    <message>
        <source>elevation of &quot;%1&quot;</source>
        <translation>altitude de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message numerus="yes">
        <source>elevations of %Ln waypoints</source>
        <translation>
            <numerusform>altitudes de %Ln waypoint</numerusform>
            <numerusform>altitudes de %Ln waypoints</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Open</name>
    <message>
        <source>KML file not found.</source>
        <translation>Fichier KML introuvable.</translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message>
        <source>Distance: %1</source>
        <translation>Distance&#xa0;: %1</translation>
    </message>
    <message>
        <source>Ascent: %1</source>
        <translation>Dénivelé positif&#xa0;: %1</translation>
    </message>
    <message>
        <source>Descent: %1</source>
        <translation>Dénivelé négatif&#xa0;: %1</translation>
    </message>
    <message>
        <source>Lowest: %1</source>
        <translation>Point le plus bas&#xa0;: %1</translation>
    </message>
    <message>
        <source>Highest: %1</source>
        <translation>Point le plus haut&#xa0;: %1</translation>
    </message>
    <message>
        <source>Duration: %1</source>
        <translation>Durée&#xa0;: %1</translation>
    </message>
    <message>
        <source>No waypoints in the list.</source>
        <translation>Aucun waypoint dans la liste.</translation>
    </message>
    <message>
        <source>A point lies beyond the globe: no plan or profile drawn.</source>
        <translation>Un point se trouve hors du globe&#xa0;: ni carte ni profil tracés.</translation>
    </message>
    <message>
        <source>A latitude, longitude or elevation in the list is not a number.</source>
        <translation>Une latitude, une longitude ou une altitude de la liste n’est pas un nombre.</translation>
    </message>
</context>
<context>
    <name>Route</name>
    <message>
        <source>1 waypoint remains, largest distance from the original line: %1</source>
        <translation>1 waypoint reste, plus grand écart à la ligne d’origine&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n waypoints remain, largest distance from the original line: %1</source>
        <translation>
            <numerusform>%n waypoint reste, plus grand écart à la ligne d’origine&#xa0;: %1</numerusform>
            <numerusform>%n waypoints restent, plus grand écart à la ligne d’origine&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %n waypoints that must stay (the first and the last, alarm points, renamed waypoints and those of point placemarks) are more than %1: all of them stay, and nothing else.</source>
        <translation>
            <numerusform>Le %n waypoint qui doit rester (le premier et le dernier, les points d’alarme, les waypoints renommés et ceux des repères ponctuels) dépasse %1&#xa0;: il reste, et rien d’autre.</numerusform>
            <numerusform>Les %n waypoints qui doivent rester (le premier et le dernier, les points d’alarme, les waypoints renommés et ceux des repères ponctuels) sont plus de %1&#xa0;: ils restent tous, et rien d’autre.</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” → “%2”</source>
        <translation>«&#xa0;%1&#xa0;» → «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>1 name was changed for the watch: %1</source>
        <translation>1 nom a été modifié pour la montre&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n names were changed for the watch: %1</source>
        <translation>
            <numerusform>%n nom a été modifié pour la montre&#xa0;: %1</numerusform>
            <numerusform>%n noms ont été modifiés pour la montre&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 cannot be read.</source>
        <translation>Le dossier %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>1 waypoint got an elevation from the terrain model; %1 lay outside the tiles.</source>
        <translation>1 waypoint a reçu une altitude du modèle de terrain&#xa0;; hors des tuiles&#xa0;: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n waypoints got an elevation from the terrain model; %1 lay outside the tiles.</source>
        <translation>
            <numerusform>%n waypoint a reçu une altitude du modèle de terrain&#xa0;; hors des tuiles&#xa0;: %1.</numerusform>
            <numerusform>%n waypoints ont reçu une altitude du modèle de terrain&#xa0;; hors des tuiles&#xa0;: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>On a void of their tile, keeping their elevation: %1.</source>
        <translation>Sur une lacune de leur tuile, gardant leur altitude&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Without a place on the globe: %1.</source>
        <translation>Sans place sur le globe&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The folder %1 holds no height tiles (such as N46E013.hgt or N46E013.hgt.zip).</source>
        <translation>Le dossier %1 ne contient aucune tuile d’altitude (comme N46E013.hgt ou N46E013.hgt.zip).</translation>
    </message>
    <message>
        <source>Tiles that could not be used: %1</source>
        <translation>Tuiles inutilisables&#xa0;: %1</translation>
    </message>
    <message>
        <source>wrong size (%1 bytes)</source>
        <translation>taille incorrecte (%1 octets)</translation>
    </message>
    <message>
        <source>not a readable ZIP archive</source>
        <translation>pas une archive ZIP lisible</translation>
    </message>
    <message>
        <source>holds no height tile</source>
        <translation>ne contient aucune tuile d’altitude</translation>
    </message>
    <message>
        <source>cannot be extracted (%1)</source>
        <translation>ne peut pas être extrait (%1)</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>ne peut pas être lu</translation>
    </message>
</context>
<context>
    <name>Sdf</name>
    <message>
        <source>Selected file is not a valid SUUNTO file.</source>
        <translation>Le fichier sélectionné n’est pas un fichier SUUNTO valide.</translation>
    </message>
    <message>
        <source>1 line of the file could not be read and was skipped.</source>
        <translation>1 ligne du fichier n’a pas pu être lue et a été ignorée.</translation>
    </message>
    <message>
        <source>%1 lines of the file could not be read and were skipped.</source>
        <translation>%1 lignes du fichier n’ont pas pu être lues et ont été ignorées.</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>GPS converters and utilities</source>
        <translation>Convertisseurs et utilitaires GPS</translation>
    </message>
    <message>
        <source>Visit our home page</source>
        <translation>Visitez notre page d’accueil</translation>
    </message>
    <message>
        <source>Send us your comments or suggestions</source>
        <translation>Envoyez-nous vos commentaires ou suggestions</translation>
    </message>
</context>
<context>
    <name>TCmtMemo</name>
    <message>
        <source>Additional information...</source>
        <translation>Informations complémentaires...</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Heure&#xa0;: %1</translation>
    </message>
    <message>
        <source>Time begin: %1</source>
        <translation>Début&#xa0;: %1</translation>
    </message>
    <message>
        <source>Time end: %1</source>
        <translation>Fin&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TDesktopArea</name>
    <message>
        <source>more options...</source>
        <translation>plus d’options...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Open Google Earth</source>
        <translation>Lancer Google Earth</translation>
    </message>
    <message>
        <source>Load My Places</source>
        <translation>Charger «&#xa0;Mes lieux préférés&#xa0;»</translation>
    </message>
</context>
<context>
    <name>THelpPanel</name>
    <message>
        <source>Open your KMZ or KML file, drag-and-drop or right-click to open menu and add route waypoints to the right list, then edit and save your new SUUNTO file.</source>
        <translation>Ouvrez un fichier KMZ ou KML, glissez-déposez les waypoints dans la liste de droite ou utilisez le menu du clic droit, puis modifiez et enregistrez votre fichier SUUNTO.</translation>
    </message>
    <message>
        <source>Press &lt;F1&gt; key to open this help again...</source>
        <translation>Appuyez sur la touche &lt;F1&gt; pour rouvrir cette aide...</translation>
    </message>
</context>
<context>
    <name>TKmlTreeCommands</name>
    <message>
        <source>No items to count</source>
        <translation>Aucun élément à compter</translation>
    </message>
    <message>
        <source>Please select an item from this list and them click here to display the option menu...</source>
        <translation>Veuillez sélectionner un élément de cette liste, puis cliquer ici pour afficher le menu des options...</translation>
    </message>
    <message numerus="yes">
        <source>%Ln waypoints</source>
        <translation>
            <numerusform>%Ln waypoint</numerusform>
            <numerusform>%Ln waypoints</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TKmlTreeModel</name>
    <message>
        <source>Lat: %1</source>
        <translation>Latitude&#xa0;: %1</translation>
    </message>
    <message>
        <source>Lon: %1</source>
        <translation>Longitude&#xa0;: %1</translation>
    </message>
    <message>
        <source>Alt: %1</source>
        <translation>Altitude&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TKmlTreePopup</name>
    <message>
        <source>Expand items</source>
        <translation>Développer les éléments</translation>
    </message>
    <message>
        <source>Contract items</source>
        <translation>Réduire les éléments</translation>
    </message>
    <message>
        <source>Count waypoints</source>
        <translation>Compter les waypoints</translation>
    </message>
    <message>
        <source>Add this Waypoint</source>
        <translation>Ajouter ce waypoint</translation>
    </message>
    <message>
        <source>Add all Waypoints</source>
        <translation>Ajouter tous les waypoints</translation>
    </message>
    <message>
        <source>Add all Waypoints on this Folder</source>
        <translation>Ajouter tous les waypoints de ce dossier</translation>
    </message>
    <message>
        <source>Add all Waypoints on this Track</source>
        <translation>Ajouter tous les waypoints de cette trace</translation>
    </message>
    <message>
        <source>Add all Waypoints on this Segment</source>
        <translation>Ajouter tous les waypoints de ce segment</translation>
    </message>
    <message>
        <source>Add all Waypoints below this node</source>
        <translation>Ajouter tous les waypoints sous cet élément</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Select and open KMZ or KML files...</source>
        <translation>Sélectionner et ouvrir des fichiers KMZ ou KML...</translation>
    </message>
    <message>
        <source>Select your Google Earth item and click here to display the option menu...</source>
        <translation>Sélectionnez votre élément Google Earth et cliquez ici pour afficher le menu des options...</translation>
    </message>
    <message>
        <source>&amp;Open KMZ/KML</source>
        <translation>&amp;Ouvrir KMZ/KML</translation>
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
        <translation>Afficher l’aperçu</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>&amp;Aperçu</translation>
    </message>
    <message>
        <source>Show the preview beside the list (%1)</source>
        <extracomment>%1 is the key that does the same (&quot;Ctrl+P&quot;).</extracomment>
        <translation>Afficher l’aperçu à côté de la liste (%1)</translation>
    </message>
</context>
<context>
    <name>TPreviewPanel</name>
    <message>
        <source>Reading the list: %1%</source>
        <translation>Lecture de la liste&#xa0;: %1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>TQtPrompts</name>
    <message>
        <source>KMZ files (Keyhole Markup Language) (%1)</source>
        <translation>Fichiers KMZ (Keyhole Markup Language) (%1)</translation>
    </message>
    <message>
        <source>KML files (Keyhole Markup Language) (%1)</source>
        <translation>Fichiers KML (Keyhole Markup Language) (%1)</translation>
    </message>
    <message>
        <source>GPX files (GPS Exchange Format) (%1)</source>
        <translation>Fichiers GPX (GPS Exchange Format) (%1)</translation>
    </message>
    <message>
        <source>All files (*.*) (*)</source>
        <translation>Tous les fichiers (*.*) (*)</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 existe déjà.</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>KMZ/KML/GPX/SDF files (Keyhole Markup Language, GPS Exchange Format, SUUNTO) (%1 %2 %3 %4)</source>
        <translation>Fichiers KMZ/KML/GPX/SDF (Keyhole Markup Language, GPS Exchange Format, SUUNTO) (%1 %2 %3 %4)</translation>
    </message>
    <message>
        <source>SUUNTO files (%1) (%1)</source>
        <translation>Fichiers SUUNTO (%1) (%1)</translation>
    </message>
    <message>
        <source>SUUNTO files (*.sdf) (*.sdf)</source>
        <translation>Fichiers SUUNTO (*.sdf) (*.sdf)</translation>
    </message>
    <message>
        <source>GPX files (*.gpx) (*.gpx)</source>
        <translation>Fichiers GPX (*.gpx) (*.gpx)</translation>
    </message>
    <message>
        <source>KML files (*.kml) (*.kml)</source>
        <translation>Fichiers KML (*.kml) (*.kml)</translation>
    </message>
</context>
<context>
    <name>TSaveArea</name>
    <message>
        <source>Error saving SUUNTO file.</source>
        <translation>Erreur lors de l’enregistrement du fichier SUUNTO.</translation>
    </message>
    <message>
        <source>Error saving GPX file.</source>
        <translation>Erreur lors de l’enregistrement du fichier GPX.</translation>
    </message>
    <message>
        <source>Error saving KML file.</source>
        <translation>Erreur lors de l’enregistrement du fichier KML.</translation>
    </message>
    <message>
        <source>&amp;Save SUUNTO</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>A latitude, longitude or elevation in the list is not a number the file can hold</source>
        <translation>Une latitude, une longitude ou une altitude de la liste n’est pas un nombre que le fichier peut contenir</translation>
    </message>
</context>
<context>
    <name>TSuuntoTreeView</name>
    <message>
        <source>Delete this item</source>
        <translation>Supprimer cet élément</translation>
    </message>
    <message>
        <source>Delete all items</source>
        <translation>Supprimer tous les éléments</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Keep up to here</source>
        <translation>Garder jusqu’ici</translation>
    </message>
    <message>
        <source>Keep from here</source>
        <translation>Garder à partir d’ici</translation>
    </message>
</context>
<context>
    <name>TTerrainCommand</name>
    <message>
        <source>Folder of height tiles (N46E013.hgt, N46E013.hgt.zip)</source>
        <translation>Dossier de tuiles d’altitude (N46E013.hgt, N46E013.hgt.zip)</translation>
    </message>
</context>
<context>
    <name>TThinDialog</name>
    <message>
        <source>Thin waypoints</source>
        <translation>Simplifier les waypoints</translation>
    </message>
    <message numerus="yes">
        <source>Thinning the %n selected waypoints.</source>
        <translation>
            <numerusform>Simplification du %n waypoint sélectionné.</numerusform>
            <numerusform>Simplification des %n waypoints sélectionnés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Thinning the %n waypoints of the list.</source>
        <translation>
            <numerusform>Simplification du %n waypoint de la liste.</numerusform>
            <numerusform>Simplification des %n waypoints de la liste.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;At most</source>
        <translation>&amp;Au plus</translation>
    </message>
    <message>
        <source>&amp;Tolerance</source>
        <translation>&amp;Tolérance</translation>
    </message>
    <message>
        <source>waypoints</source>
        <translation>waypoints</translation>
    </message>
    <message>
        <source>m from the thinned line</source>
        <translation>m de la ligne simplifiée</translation>
    </message>
    <message>
        <source>The first and the last waypoint, alarm points, renamed waypoints and those of point placemarks always stay.</source>
        <translation>Le premier et le dernier waypoint, les points d’alarme, les waypoints renommés et ceux des repères ponctuels restent toujours.</translation>
    </message>
    <message>
        <source>Type the number of waypoints to keep.</source>
        <translation>Saisissez le nombre de waypoints à garder.</translation>
    </message>
    <message>
        <source>Type the distance in metres.</source>
        <translation>Saisissez la distance en mètres.</translation>
    </message>
    <message>
        <source>Not a number.</source>
        <translation>Ce n’est pas un nombre.</translation>
    </message>
    <message>
        <source>The number must not be negative.</source>
        <translation>Le nombre ne doit pas être négatif.</translation>
    </message>
    <message>
        <source>Not a whole number.</source>
        <translation>Ce n’est pas un nombre entier.</translation>
    </message>
</context>
<context>
    <name>TWaitPanel</name>
    <message>
        <source>Please wait...</source>
        <translation>Patientez...</translation>
    </message>
</context>
<context>
    <name>TWaypointListArea</name>
    <message>
        <source>Waypoints</source>
        <translation>Waypoints</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item from the list?</source>
        <translation>Voulez-vous vraiment supprimer cet élément de la liste&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all items from this list?</source>
        <translation>Voulez-vous vraiment supprimer tous les éléments de cette liste&#xa0;?</translation>
    </message>
    <message>
        <source>Save as &amp;Route</source>
        <translation>&amp;Itinéraire</translation>
    </message>
    <message>
        <source>Save as &amp;Track</source>
        <translation>&amp;Trace</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nom</translation>
    </message>
    <message>
        <source>&amp;Waypoint</source>
        <translation>&amp;Waypoint</translation>
    </message>
    <message>
        <source>Alarm &amp;point</source>
        <translation>A&amp;larme</translation>
    </message>
    <message>
        <source>&amp;Apply changes</source>
        <translation>A&amp;ppliquer</translation>
    </message>
    <message>
        <source>&amp;Delete this item</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Delete a&amp;ll items</source>
        <translation>To&amp;ut supprimer</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln waypoints?</source>
        <translation>
            <numerusform>Supprimer %Ln waypoint&#xa0;?</numerusform>
            <numerusform>Supprimer %Ln waypoints&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Thin...</source>
        <translation>Simplifier...</translation>
    </message>
    <message>
        <source>Elevations from terrain...</source>
        <translation>Altitudes du modèle de terrain...</translation>
    </message>
</context>
<context>
    <name>TWaypointListModel</name>
    <message>
        <source>Lat: %1</source>
        <translation>Latitude&#xa0;: %1</translation>
    </message>
    <message>
        <source>Lon: %1</source>
        <translation>Longitude&#xa0;: %1</translation>
    </message>
    <message>
        <source>Ele: %1</source>
        <translation>Altitude&#xa0;: %1</translation>
    </message>
    <message>
        <source>Type: Alarm point</source>
        <translation>Type&#xa0;: point d’alarme</translation>
    </message>
    <message>
        <source>Type: Waypoint</source>
        <translation>Type&#xa0;: waypoint</translation>
    </message>
</context>
<context>
    <name>Waypoints</name>
    <message>
        <source>The folder &quot;%1&quot; does not have waypoints, cannot continue.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» ne contient aucun waypoint, impossible de continuer.</translation>
    </message>
    <message>
        <source>The track &quot;%1&quot; does not have waypoints, cannot continue.</source>
        <translation>La trace «&#xa0;%1&#xa0;» ne contient aucun waypoint, impossible de continuer.</translation>
    </message>
    <message>
        <source>Please verify and try it again...</source>
        <translation>Veuillez vérifier et réessayer...</translation>
    </message>
    <message>
        <source>Folder &quot;%1&quot; does not have waypoints.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» ne contient aucun waypoint.</translation>
    </message>
    <message>
        <source>Track &quot;%1&quot; does not have waypoints.</source>
        <translation>La trace «&#xa0;%1&#xa0;» ne contient aucun waypoint.</translation>
    </message>
    <message>
        <source>The document &quot;%1&quot; does not have waypoints, cannot continue.</source>
        <translation>Le document «&#xa0;%1&#xa0;» ne contient aucun waypoint, impossible de continuer.</translation>
    </message>
    <message>
        <source>1 waypoint added from &quot;%1&quot;.</source>
        <translation>1 waypoint ajouté depuis «&#xa0;%1&#xa0;».</translation>
    </message>
    <message numerus="yes">
        <source>%Ln waypoints added from &quot;%1&quot;.</source>
        <translation>
            <numerusform>%Ln waypoint ajouté depuis «&#xa0;%1&#xa0;».</numerusform>
            <numerusform>%Ln waypoints ajoutés depuis «&#xa0;%1&#xa0;».</numerusform>
        </translation>
    </message>
    <message>
        <source>1 point lies off the globe and was left out: %1</source>
        <translation>1 point se trouve hors du globe et a été écarté&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n points lie off the globe and were left out: %1</source>
        <translation>
            <numerusform>%n point se trouve hors du globe et a été écarté&#xa0;: %1</numerusform>
            <numerusform>%n points se trouvent hors du globe et ont été écartés&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>le fichier est tronqué</translation>
    </message>
    <message>
        <source>not a recovery file</source>
        <translation>ce n’est pas un fichier de récupération</translation>
    </message>
    <message>
        <source>its header is altered</source>
        <translation>son en-tête est altéré</translation>
    </message>
    <message>
        <source>bytes after its end</source>
        <translation>des octets après sa fin</translation>
    </message>
    <message>
        <source>its contents are altered</source>
        <translation>son contenu est altéré</translation>
    </message>
    <message>
        <source>its header does not fit its contents</source>
        <translation>son en-tête ne correspond pas à son contenu</translation>
    </message>
    <message>
        <source>a waypoint in it does not read</source>
        <translation>un waypoint y est illisible</translation>
    </message>
    <message>
        <source>Restore the waypoint list of the last session (1 waypoint)?</source>
        <translation>Restaurer la liste de waypoints de la dernière session (1 waypoint)&#xa0;?</translation>
    </message>
    <message>
        <source>Restore the waypoint list of the last session (%1 waypoints)?</source>
        <translation>Restaurer la liste de waypoints de la dernière session (%1 waypoints)&#xa0;?</translation>
    </message>
    <message>
        <source>The recovery file %1 is damaged (%2) and cannot be set aside.</source>
        <translation>Le fichier de récupération %1 est endommagé (%2) et ne peut pas être mis de côté.</translation>
    </message>
    <message>
        <source>The recovery file %1 is damaged (%2); it was set aside as %3.</source>
        <translation>Le fichier de récupération %1 est endommagé (%2)&#xa0;; il a été mis de côté sous le nom %3.</translation>
    </message>
    <message>
        <source>The recovery file %1 was written by a newer version of Trailbeam; it is left as it is.</source>
        <translation>Le fichier de récupération %1 a été écrit par une version plus récente de Trailbeam&#xa0;; il est laissé tel quel.</translation>
    </message>
    <message>
        <source>The recovery file %1 cannot be read (%2).</source>
        <translation>Le fichier de récupération %1 ne peut pas être lu (%2).</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>le dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>no lock file can be made there</source>
        <translation>aucun fichier de verrou ne peut y être créé</translation>
    </message>
    <message>
        <source>Unsaved changes of the waypoint list cannot be kept for recovery in %1 (%2).</source>
        <translation>Les modifications non enregistrées de la liste de waypoints ne peuvent pas être conservées pour la récupération dans %1 (%2).</translation>
    </message>
</context>
</TS>
