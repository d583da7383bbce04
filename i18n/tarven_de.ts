<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>AgentPage</name>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Pelmont Agent</source>
        <translation>Pelmont Agent</translation>
    </message>
    <message>
        <source>In development</source>
        <translation>In Entwicklung</translation>
    </message>
    <message>
        <source>Pelmont Agent folder</source>
        <translation>Ordner für Pelmont Agent</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Nicht festgelegt</translation>
    </message>
    <message>
        <source>Pelmont Agent %1</source>
        <translation>Pelmont Agent Version %1</translation>
    </message>
</context>
<context>
    <name>AlbumPage</name>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Search recipes</source>
        <translation>Rezepte suchen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Loading the recipes…</source>
        <translation>Rezepte werden geladen…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The recipes could not be loaded. Connect to the internet and open Album again; once loaded, they stay on this computer.</source>
        <translation>Die Rezepte konnten nicht geladen werden. Verbinde dich mit dem Internet und öffne Album erneut; einmal geladen, bleiben sie auf diesem Computer.</translation>
    </message>
    <message>
        <source>%1 recipes</source>
        <translation>%1 Rezepte</translation>
    </message>
    <message>
        <source>No recipe matches.</source>
        <translation>Kein Rezept passt.</translation>
    </message>
    <message>
        <source>Choose a recipe to see how to craft it.</source>
        <translation>Wähle ein Rezept, um zu sehen, wie man es herstellt.</translation>
    </message>
    <message>
        <source>Crafting</source>
        <translation>Herstellung</translation>
    </message>
    <message>
        <source>How to obtain</source>
        <translation>So bekommst du es</translation>
    </message>
    <message>
        <source>No recipe information for this item.</source>
        <translation>Für diesen Gegenstand gibt es keine Rezeptangaben.</translation>
    </message>
</context>
<context>
    <name>ArcadePage</name>
    <message>
        <source>Arcade</source>
        <translation>Arcade</translation>
    </message>
    <message>
        <source>Top Models</source>
        <translation>Top-Modelle</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installiert</translation>
    </message>
    <message>
        <source>Updates available</source>
        <translation>Updates verfügbar</translation>
    </message>
    <message>
        <source>Nothing matches this filter.</source>
        <translation>Nichts passt zu diesem Filter.</translation>
    </message>
</context>
<context>
    <name>BrandModel</name>
    <message>
        <source>Not installed</source>
        <translation>Nicht installiert</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Update verfügbar</translation>
    </message>
    <message>
        <source>Installed, version unclear</source>
        <translation>Installiert, Version unklar</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>BrandsPage</name>
    <message>
        <source>No Minecraft folder chosen</source>
        <translation>Kein Minecraft-Ordner gewählt</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Open Minecraft Launcher</source>
        <translation>Minecraft Launcher öffnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>latest %1</source>
        <translation>neueste %1</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder</source>
        <translation>Wähle deinen Minecraft-Ordner</translation>
    </message>
</context>
<context>
    <name>ConsentDialog</name>
    <message>
        <source>Install this product?</source>
        <translation>Dieses Produkt installieren?</translation>
    </message>
    <message>
        <source>A mod by its own authors, not made by Pelmont Developer Program. Pelmont Store downloads it straight from Modrinth when you press Install, because its licence does not allow Pelmont Developer Program to host it. Client-side only.</source>
        <translation>Eine Mod ihrer eigenen Autoren, nicht von Pelmont Developer Program. Pelmont Store lädt sie direkt von Modrinth herunter, wenn du auf „Installieren“ klickst, weil ihre Lizenz Pelmont Developer Program nicht erlaubt, sie selbst anzubieten. Nur für den Client.</translation>
    </message>
    <message>
        <source>A product by its own authors, not made by Pelmont Developer Program.</source>
        <translation>Ein Produkt seiner eigenen Autoren, nicht von Pelmont Developer Program.</translation>
    </message>
    <message>
        <source>Fabric API is also needed. If it is missing from your mods folder, Pelmont Store downloads it from Modrinth as well, and checks it before anything is installed.</source>
        <translation>Außerdem wird Fabric API benötigt. Fehlt es in deinem mods-Ordner, lädt Pelmont Store es ebenfalls von Modrinth herunter und prüft es, bevor etwas installiert wird.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>DiscoverPage</name>
    <message>
        <source>Discover</source>
        <translation>Entdecken</translation>
    </message>
    <message>
        <source>New release</source>
        <translation>Neue Version</translation>
    </message>
    <message>
        <source>Featured</source>
        <translation>Empfohlen</translation>
    </message>
    <message>
        <source>Version %1 · %2</source>
        <translation>Version %1 · %2</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>%1 products</source>
        <translation>%1 Produkte</translation>
    </message>
    <message>
        <source>The product list has not loaded.</source>
        <translation>Die Produktliste wurde nicht geladen.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Nothing matches your search.</source>
        <translation>Nichts passt zu deiner Suche.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archiviert</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installiert</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
</context>
<context>
    <name>LaunchService</name>
    <message>
        <source>The Minecraft Launcher is open. Choose your Fabric profile and press Play.</source>
        <translation>Der Minecraft Launcher ist geöffnet. Wähle dein Fabric-Profil und klicke auf „Spielen“.</translation>
    </message>
    <message>
        <source>The Minecraft Launcher did not open. Start it yourself and choose your Fabric profile.</source>
        <translation>Der Minecraft Launcher wurde nicht geöffnet. Starte ihn selbst und wähle dein Fabric-Profil.</translation>
    </message>
</context>
<context>
    <name>LibraryPage</name>
    <message>
        <source>No folder yet</source>
        <translation>Noch kein Ordner</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Nothing installed</source>
        <translation>Nichts installiert</translation>
    </message>
    <message>
        <source>%1 installed</source>
        <translation>%1 installiert</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder on the Models page.</source>
        <translation>Wähle deinen Minecraft-Ordner auf der Seite „Modelle“.</translation>
    </message>
    <message>
        <source>Open Minecraft Launcher</source>
        <translation>Minecraft Launcher öffnen</translation>
    </message>
    <message>
        <source>Installed %1</source>
        <translation>Installiert: %1</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installiert</translation>
    </message>
    <message>
        <source>Nothing installed yet. Get a product from Discover.</source>
        <translation>Noch nichts installiert. Hol dir ein Produkt unter „Entdecken“.</translation>
    </message>
    <message>
        <source>The product list has not loaded.</source>
        <translation>Die Produktliste wurde nicht geladen.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Pelmont</source>
        <translation>Pelmont</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>OptimizePage</name>
    <message>
        <source>Unmeasured</source>
        <translation>Nicht gemessen</translation>
    </message>
    <message>
        <source>All done.</source>
        <translation>Fertig.</translation>
    </message>
    <message>
        <source>Permission was not given, so it did not run.</source>
        <translation>Die Berechtigung wurde nicht erteilt, daher wurde nichts ausgeführt.</translation>
    </message>
    <message>
        <source>This does not work on this computer yet.</source>
        <translation>Das funktioniert auf diesem Computer noch nicht.</translation>
    </message>
    <message>
        <source>That did not work.</source>
        <translation>Das hat nicht funktioniert.</translation>
    </message>
    <message>
        <source>Moved %1 files to the Trash. Empty the Trash to get the space back.</source>
        <translation>%1 Dateien in den Papierkorb verschoben. Leere den Papierkorb, um den Platz freizugeben.</translation>
    </message>
    <message>
        <source>Optimize</source>
        <translation>Optimieren</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Arbeit</translation>
    </message>
    <message>
        <source>Temporary files</source>
        <translation>Temporäre Dateien</translation>
    </message>
    <message>
        <source>Memory free right now</source>
        <translation>Gerade freier Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Memory (RAM) is the temporary desk space your computer uses while apps are open.</source>
        <translation>Der Arbeitsspeicher (RAM) ist die vorübergehende Schreibtischfläche, die dein Computer nutzt, während Apps geöffnet sind.</translation>
    </message>
    <message>
        <source>Tidying up</source>
        <translation>Wird aufgeräumt</translation>
    </message>
    <message>
        <source>Tidy Up Memory</source>
        <translation>Arbeitsspeicher aufräumen</translation>
    </message>
    <message>
        <source>Memory freed: %1</source>
        <translation>Freigegebener Arbeitsspeicher: %1</translation>
    </message>
    <message>
        <source>Background processes are programs running quietly behind the scenes.</source>
        <translation>Hintergrundprozesse sind Programme, die unbemerkt im Hintergrund laufen.</translation>
    </message>
    <message>
        <source>Pause Selected Apps</source>
        <translation>Ausgewählte Apps pausieren</translation>
    </message>
    <message>
        <source>Nothing is paused until you choose it. Everything resumes when Pelmont closes.</source>
        <translation>Nichts wird pausiert, bevor du es auswählst. Alles läuft weiter, sobald Pelmont beendet wird.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>We cannot tell what this one does yet</source>
        <translation>Wir können noch nicht erkennen, was dieses Programm tut</translation>
    </message>
    <message>
        <source>%1 and its helpers</source>
        <translation>%1 und seine Helfer</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Your work</source>
        <translation>Deine Arbeit</translation>
    </message>
    <message>
        <source>Choose your work</source>
        <translation>Wähle deine Arbeit</translation>
    </message>
    <message>
        <source>Prioritised</source>
        <translation>Bevorzugt</translation>
    </message>
    <message>
        <source>Prioritise This Work</source>
        <translation>Diese Arbeit bevorzugen</translation>
    </message>
    <message>
        <source>CPU priority means telling your computer to focus on your main work first.</source>
        <translation>CPU-Priorität heißt, dass dein Computer sich zuerst um deine Hauptarbeit kümmert.</translation>
    </message>
    <message>
        <source>Speed change</source>
        <translation>Geschwindigkeitsänderung</translation>
    </message>
    <message>
        <source>Frame rate change</source>
        <translation>Änderung der Bildrate</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Wird geprüft</translation>
    </message>
    <message>
        <source>Cache is leftover temporary notes from apps that are no longer needed.</source>
        <translation>Der Cache sind übrig gebliebene Notizen von Apps, die nicht mehr gebraucht werden.</translation>
    </message>
    <message>
        <source>Only files unused for 7 days go to the Trash, so you can put them back. Your documents and saved work are never touched.</source>
        <translation>Nur Dateien, die 7 Tage lang nicht benutzt wurden, kommen in den Papierkorb, du kannst sie also zurückholen. Deine Dokumente und gespeicherten Arbeiten werden nie angerührt.</translation>
    </message>
    <message>
        <source>Unused for 7 days: %1</source>
        <translation>7 Tage nicht benutzt: %1</translation>
    </message>
    <message>
        <source>Clean Up Temporary Files</source>
        <translation>Temporäre Dateien aufräumen</translation>
    </message>
</context>
<context>
    <name>ProductPage</name>
    <message>
        <source>Bold looks and fresh features for every world.</source>
        <translation>Markanter Look und neue Funktionen für jede Welt.</translation>
    </message>
    <message>
        <source>Light and quick, made for everyday play.</source>
        <translation>Leicht und schnell, gemacht fürs tägliche Spielen.</translation>
    </message>
    <message>
        <source>Built for servers, just as at home in single player.</source>
        <translation>Für Server gebaut und im Einzelspieler genauso zu Hause.</translation>
    </message>
    <message>
        <source>A client-side mod by its own authors, installed in one step.</source>
        <translation>Eine clientseitige Mod ihrer eigenen Autoren, in einem Schritt installiert.</translation>
    </message>
    <message>
        <source>Find it on its own website.</source>
        <translation>Zu finden auf seiner eigenen Webseite.</translation>
    </message>
    <message>
        <source>A whole pack, kept up to date in one step.</source>
        <translation>Ein ganzes Paket, in einem Schritt aktuell gehalten.</translation>
    </message>
    <message>
        <source>Not published</source>
        <translation>Nicht veröffentlicht</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Version %1 · %2</source>
        <translation>Version %1 · %2</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Minecraft</source>
        <translation>Minecraft</translation>
    </message>
    <message>
        <source>Not stated</source>
        <translation>Nicht angegeben</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Webseite</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Neuigkeiten</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Versionsverlauf</translation>
    </message>
    <message>
        <source>This product is archived and cannot be installed.</source>
        <translation>Dieses Produkt ist archiviert und kann nicht installiert werden.</translation>
    </message>
    <message>
        <source>This product is not installed from here.</source>
        <translation>Dieses Produkt wird nicht hier installiert.</translation>
    </message>
    <message>
        <source>Choose a Minecraft folder on the Models page first.</source>
        <translation>Wähle zuerst auf der Seite „Modelle“ einen Minecraft-Ordner.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Open website</source>
        <translation>Webseite öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>New creatures for your worlds, spawning where you choose.</source>
        <translation>Neue Kreaturen für deine Welten – sie erscheinen, wo du willst.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Pelmont Agent is not running.</source>
        <translation>Pelmont Agent läuft nicht.</translation>
    </message>
    <message>
        <source>Pelmont Agent is not set up in this folder.</source>
        <translation>Pelmont Agent ist in diesem Ordner nicht eingerichtet.</translation>
    </message>
    <message>
        <source>Pelmont Agent refused the connection. Check the Pelmont Agent folder.</source>
        <translation>Pelmont Agent hat die Verbindung abgelehnt. Prüfe den Ordner von Pelmont Agent.</translation>
    </message>
    <message>
        <source>Pelmont Agent is busy. Try again in a moment.</source>
        <translation>Pelmont Agent ist beschäftigt. Versuche es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Pelmont Agent is locked by another action.</source>
        <translation>Pelmont Agent ist durch eine andere Aktion gesperrt.</translation>
    </message>
    <message>
        <source>The action was not confirmed.</source>
        <translation>Die Aktion wurde nicht bestätigt.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Angehalten.</translation>
    </message>
    <message>
        <source>Another program holds Pelmont Agent&apos;s port, so Pelmont sent it nothing.</source>
        <translation>Ein anderes Programm belegt den Port von Pelmont Agent, deshalb hat Pelmont ihm nichts gesendet.</translation>
    </message>
    <message>
        <source>The file tarven-agent.json in this folder is a link or belongs to another user, so Pelmont did not read it.</source>
        <translation>Die Datei tarven-agent.json in diesem Ordner ist eine Verknüpfung oder gehört einem anderen Benutzer, deshalb hat Pelmont sie nicht gelesen.</translation>
    </message>
    <message>
        <source>Pelmont Agent answered in a way Pelmont does not understand.</source>
        <translation>Pelmont Agent hat so geantwortet, dass Pelmont die Antwort nicht versteht.</translation>
    </message>
    <message>
        <source>Downloading Fabric API</source>
        <translation>Fabric API wird heruntergeladen</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1 wird heruntergeladen</translation>
    </message>
    <message>
        <source>Checking the files</source>
        <translation>Dateien werden geprüft</translation>
    </message>
    <message>
        <source>Unpacking</source>
        <translation>Wird entpackt</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>%1 wird installiert</translation>
    </message>
    <message>
        <source>Backing up your pack</source>
        <translation>Dein Pack wird gesichert</translation>
    </message>
    <message>
        <source>Applying the update</source>
        <translation>Update wird angewendet</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>Wird abgeschlossen</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Wird bearbeitet</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Tarven.Core %1</source>
        <translation>Tarven.Core %1</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Follows this computer</source>
        <translation>Wie dieser Computer</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>Automatische Updates</translation>
    </message>
    <message>
        <source>Saved for the Store. Pelmont does not install updates by itself yet.</source>
        <translation>Für den Store gespeichert. Pelmont installiert Updates noch nicht von selbst.</translation>
    </message>
    <message>
        <source>Pelmont Agent folder</source>
        <translation>Ordner für Pelmont Agent</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Nicht festgelegt</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Save diagnostics report</source>
        <translation>Diagnosebericht speichern</translation>
    </message>
    <message>
        <source>A text file on this computer. It holds no tokens and no keys. Nothing is sent anywhere.</source>
        <translation>Eine Textdatei auf diesem Computer. Sie enthält keine Tokens und keine Schlüssel. Nichts wird irgendwohin gesendet.</translation>
    </message>
    <message>
        <source>Product list address</source>
        <translation>Adresse der Produktliste</translation>
    </message>
    <message>
        <source>Latest pack %1</source>
        <translation>Neuestes Paket %1</translation>
    </message>
    <message>
        <source>Unknown until the product list loads</source>
        <translation>Unbekannt, bis die Produktliste geladen ist</translation>
    </message>
    <message>
        <source>Choose the Pelmont Agent folder</source>
        <translation>Ordner für Pelmont Agent wählen</translation>
    </message>
    <message>
        <source>Save the diagnostics report</source>
        <translation>Diagnosebericht speichern</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Discover</source>
        <translation>Entdecken</translation>
    </message>
    <message>
        <source>Arcade</source>
        <translation>Arcade</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Optimize</source>
        <translation>Optimieren</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelle</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Pelmont</source>
        <translation>Pelmont</translation>
    </message>
</context>
<context>
    <name>StudioPage</name>
    <message>
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Startet</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Wird aktualisiert</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>Stopping</source>
        <translation>Wird gestoppt</translation>
    </message>
    <message>
        <source>Crashed</source>
        <translation>Abgestürzt</translation>
    </message>
    <message>
        <source>Running outside Pelmont Agent</source>
        <translation>Läuft außerhalb von Pelmont Agent</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Agent not running</source>
        <translation>Agent läuft nicht</translation>
    </message>
    <message>
        <source>%1 online</source>
        <translation>Spieler online: %1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation>Jetzt sichern</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sicherungen</translation>
    </message>
    <message>
        <source>Last backup %1</source>
        <translation>Letzte Sicherung %1</translation>
    </message>
    <message>
        <source>No backup yet</source>
        <translation>Noch keine Sicherung</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Wiederherstellen…</translation>
    </message>
    <message>
        <source>Restore this backup?</source>
        <translation>Diese Sicherung wiederherstellen?</translation>
    </message>
    <message>
        <source>The server will stop. A fresh backup is taken first. The world is replaced by the one from %1.</source>
        <translation>Der Server wird gestoppt. Zuerst wird eine neue Sicherung angelegt. Die Welt wird durch die vom %1 ersetzt.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivität</translation>
    </message>
    <message>
        <source>Nothing has happened yet.</source>
        <translation>Bisher ist nichts passiert.</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Protokolle</translation>
    </message>
    <message>
        <source>No lines yet.</source>
        <translation>Noch keine Zeilen.</translation>
    </message>
</context>
<context>
    <name>ToolsPage</name>
    <message>
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>In development</source>
        <translation>In Entwicklung</translation>
    </message>
    <message>
        <source>Rendering performance for Minecraft</source>
        <translation>Mehr Rendering-Leistung für Minecraft</translation>
    </message>
    <message>
        <source>Shader pack support</source>
        <translation>Unterstützung für Shaderpacks</translation>
    </message>
    <message>
        <source>Shader packs</source>
        <translation>Shaderpacks</translation>
    </message>
    <message>
        <source>Lighting packs for Minecraft</source>
        <translation>Lichtpakete für Minecraft</translation>
    </message>
</context>
<context>
    <name>UpdatesPage</name>
    <message>
        <source>No folder yet</source>
        <translation>Noch kein Ordner</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>%1 to update</source>
        <translation>%1 zu aktualisieren</translation>
    </message>
    <message>
        <source>Checks the published versions against your Minecraft folder.</source>
        <translation>Vergleicht die veröffentlichten Versionen mit deinem Minecraft-Ordner.</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Alle aktualisieren</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Erneut prüfen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 auf %2</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder on the Models page to see updates.</source>
        <translation>Wähle auf der Seite „Modelle“ deinen Minecraft-Ordner, um Updates zu sehen.</translation>
    </message>
    <message>
        <source>The product list has not loaded.</source>
        <translation>Die Produktliste wurde nicht geladen.</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>Alles ist auf dem neuesten Stand.</translation>
    </message>
</context>
<context>
    <name>tarven::qt::StoreBridge</name>
    <message>
        <source>Saving</source>
        <translation>Wird gespeichert</translation>
    </message>
    <message>
        <source>The choice could not be saved on this computer.</source>
        <translation>Die Auswahl konnte auf diesem Computer nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>No file was chosen.</source>
        <translation>Es wurde keine Datei ausgewählt.</translation>
    </message>
    <message>
        <source>Report saved on this computer.</source>
        <translation>Bericht auf diesem Computer gespeichert.</translation>
    </message>
    <message>
        <source>The report could not be saved to that file.</source>
        <translation>Der Bericht konnte nicht in dieser Datei gespeichert werden.</translation>
    </message>
    <message>
        <source>Top Models</source>
        <translation>Top-Modelle</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>Demnächst</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archiviert</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installiert</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Webseite</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Wird gestartet</translation>
    </message>
    <message>
        <source>Choose the Pelmont Agent folder in Settings first.</source>
        <translation>Wähle zuerst in den Einstellungen den Ordner von Pelmont Agent.</translation>
    </message>
    <message>
        <source>Sending to Pelmont Agent</source>
        <translation>Wird an Pelmont Agent gesendet</translation>
    </message>
    <message>
        <source>The action was not confirmed.</source>
        <translation>Die Aktion wurde nicht bestätigt.</translation>
    </message>
    <message>
        <source>No backup is chosen.</source>
        <translation>Es ist keine Sicherung ausgewählt.</translation>
    </message>
    <message>
        <source>Another task is running. Try again when it finishes.</source>
        <translation>Eine andere Aufgabe läuft gerade. Versuche es erneut, wenn sie fertig ist.</translation>
    </message>
    <message>
        <source>Restoring the backup</source>
        <translation>Sicherung wird wiederhergestellt</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>%1 wird installiert</translation>
    </message>
    <message>
        <source>Nothing installed to update for %1.</source>
        <translation>Für %1 ist nichts installiert, das aktualisiert werden könnte.</translation>
    </message>
    <message>
        <source>Updating %1</source>
        <translation>%1 wird aktualisiert</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>Alles ist auf dem neuesten Stand.</translation>
    </message>
    <message>
        <source>Cancelling</source>
        <translation>Wird abgebrochen</translation>
    </message>
    <message>
        <source>Wait for the current task to finish.</source>
        <translation>Warte, bis die aktuelle Aufgabe fertig ist.</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder first.</source>
        <translation>Wähle zuerst deinen Minecraft-Ordner.</translation>
    </message>
    <message>
        <source>Install a product first. The launcher opens after that.</source>
        <translation>Installiere zuerst ein Produkt. Danach öffnet sich der Launcher.</translation>
    </message>
    <message>
        <source>Latest pack %1</source>
        <translation>Neuestes Pack %1</translation>
    </message>
    <message>
        <source>No folder yet</source>
        <translation>Noch kein Ordner</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder to begin.</source>
        <translation>Wähle deinen Minecraft-Ordner, um loszulegen.</translation>
    </message>
    <message>
        <source>Nothing to show</source>
        <translation>Nichts anzuzeigen</translation>
    </message>
    <message>
        <source>The product list has not loaded.</source>
        <translation>Die Produktliste wurde nicht geladen.</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>%1 to update</source>
        <translation>%1 zu aktualisieren</translation>
    </message>
    <message>
        <source>Reading settings</source>
        <translation>Einstellungen werden gelesen</translation>
    </message>
    <message>
        <source>Reading the product list</source>
        <translation>Produktliste wird gelesen</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Suche nach Updates</translation>
    </message>
    <message>
        <source>No product list address is set.</source>
        <translation>Es ist keine Adresse für die Produktliste festgelegt.</translation>
    </message>
    <message>
        <source>Reading the folder</source>
        <translation>Ordner wird gelesen</translation>
    </message>
    <message>
        <source>Finding Minecraft</source>
        <translation>Minecraft wird gesucht</translation>
    </message>
    <message>
        <source>That product is no longer available from Pelmont Store.</source>
        <translation>Dieses Produkt ist bei Pelmont Store nicht mehr erhältlich.</translation>
    </message>
</context>
<context>
    <name>tarven::qt::StoreWorker</name>
    <message>
        <source>The launcher configuration could not be read</source>
        <translation>Die Launcher-Konfiguration konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Tarven.Core is not running</source>
        <translation>Tarven.Core läuft nicht</translation>
    </message>
    <message>
        <source>This setting is not kept in the launcher configuration.</source>
        <translation>Diese Einstellung wird nicht in der Launcher-Konfiguration gespeichert.</translation>
    </message>
    <message>
        <source>The launcher configuration could not be saved</source>
        <translation>Die Launcher-Konfiguration konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>The launcher configuration could not be read; it was kept as %1.</source>
        <translation>Die Launcher-Konfiguration war nicht lesbar; sie wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>The install ended without a result.</source>
        <translation>Die Installation wurde ohne Ergebnis beendet.</translation>
    </message>
    <message>
        <source>Load the product list before installing.</source>
        <translation>Lade vor dem Installieren die Produktliste.</translation>
    </message>
    <message>
        <source>Choose a Minecraft folder first.</source>
        <translation>Wähle zuerst einen Minecraft-Ordner.</translation>
    </message>
    <message>
        <source>This product name from the product list cannot be used: %1</source>
        <translation>Dieser Produktname aus der Produktliste kann nicht verwendet werden: %1</translation>
    </message>
    <message>
        <source>The install could not start</source>
        <translation>Die Installation konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>The install ended without a message.</source>
        <translation>Die Installation wurde ohne Meldung beendet.</translation>
    </message>
    <message>
        <source>The product list could not be used</source>
        <translation>Die Produktliste konnte nicht verwendet werden</translation>
    </message>
    <message>
        <source>The product list request could not start</source>
        <translation>Die Anfrage nach der Produktliste konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>The product list file cannot be opened: %1</source>
        <translation>Die Produktlistendatei kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>The product list file is too large: %1</source>
        <translation>Die Produktlistendatei ist zu groß: %1</translation>
    </message>
    <message>
        <source>This product cannot be checked</source>
        <translation>Dieses Produkt kann nicht geprüft werden</translation>
    </message>
    <message>
        <source>No product list: release notes are not shown.</source>
        <translation>Keine Produktliste: Versionshinweise werden nicht angezeigt.</translation>
    </message>
    <message>
        <source>No release notes for %1.</source>
        <translation>Keine Versionshinweise für %1.</translation>
    </message>
</context>
<context>
    <name>tarven::qt::TarvenHost</name>
    <message>
        <source>Tarven.Core could not start</source>
        <translation>Tarven.Core konnte nicht gestartet werden</translation>
    </message>
</context>
</TS>
