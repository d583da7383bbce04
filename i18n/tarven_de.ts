<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>AgentPage</name>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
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
</TS>
