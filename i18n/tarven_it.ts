<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>AgentPage</name>
    <message>
        <source>Open Settings</source>
        <translation>Apri impostazioni</translation>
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
        <translation>Cerca ricette</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>Loading the recipes…</source>
        <translation>Caricamento delle ricette…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The recipes could not be loaded. Connect to the internet and open Album again; once loaded, they stay on this computer.</source>
        <translation>Impossibile caricare le ricette. Connettiti a internet e riapri Album; una volta caricate, restano su questo computer.</translation>
    </message>
    <message>
        <source>%1 recipes</source>
        <translation>%1 ricette</translation>
    </message>
    <message>
        <source>No recipe matches.</source>
        <translation>Nessuna ricetta corrisponde.</translation>
    </message>
    <message>
        <source>Choose a recipe to see how to craft it.</source>
        <translation>Scegli una ricetta per vedere come crearla.</translation>
    </message>
    <message>
        <source>Crafting</source>
        <translation>Creazione</translation>
    </message>
    <message>
        <source>How to obtain</source>
        <translation>Come ottenerlo</translation>
    </message>
    <message>
        <source>No recipe information for this item.</source>
        <translation>Nessuna informazione sulla ricetta per questo oggetto.</translation>
    </message>
</context>
<context>
    <name>BrandModel</name>
    <message>
        <source>Not installed</source>
        <translation>Non installato</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Aggiornato</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Aggiornamento disponibile</translation>
    </message>
    <message>
        <source>Installed, version unclear</source>
        <translation>Installato, versione non chiara</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Non disponibile</translation>
    </message>
</context>
<context>
    <name>LaunchService</name>
    <message>
        <source>The Minecraft Launcher is open. Choose your Fabric profile and press Play.</source>
        <translation>Il Minecraft Launcher è aperto. Scegli il tuo profilo Fabric e premi Gioca.</translation>
    </message>
    <message>
        <source>The Minecraft Launcher did not open. Start it yourself and choose your Fabric profile.</source>
        <translation>Il Minecraft Launcher non si è aperto. Avvialo tu e scegli il tuo profilo Fabric.</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>OptimizePage</name>
    <message>
        <source>Unmeasured</source>
        <translation>Non misurato</translation>
    </message>
    <message>
        <source>All done.</source>
        <translation>Fatto.</translation>
    </message>
    <message>
        <source>Permission was not given, so it did not run.</source>
        <translation>Il permesso non è stato concesso, quindi non è stato eseguito.</translation>
    </message>
    <message>
        <source>This does not work on this computer yet.</source>
        <translation>Su questo computer non funziona ancora.</translation>
    </message>
    <message>
        <source>That did not work.</source>
        <translation>Non ha funzionato.</translation>
    </message>
    <message>
        <source>Moved %1 files to the Trash. Empty the Trash to get the space back.</source>
        <translation>%1 file spostati nel cestino. Svuota il cestino per recuperare lo spazio.</translation>
    </message>
    <message>
        <source>Optimize</source>
        <translation>Ottimizza</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>In background</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Lavoro</translation>
    </message>
    <message>
        <source>Temporary files</source>
        <translation>File temporanei</translation>
    </message>
    <message>
        <source>Memory free right now</source>
        <translation>Memoria libera adesso</translation>
    </message>
    <message>
        <source>Memory (RAM) is the temporary desk space your computer uses while apps are open.</source>
        <translation>La memoria (RAM) è lo spazio di lavoro temporaneo che il computer usa mentre le app sono aperte.</translation>
    </message>
    <message>
        <source>Tidying up</source>
        <translation>Pulizia in corso</translation>
    </message>
    <message>
        <source>Tidy Up Memory</source>
        <translation>Libera memoria</translation>
    </message>
    <message>
        <source>Memory freed: %1</source>
        <translation>Memoria liberata: %1</translation>
    </message>
    <message>
        <source>Background processes are programs running quietly behind the scenes.</source>
        <translation>I processi in background sono programmi che funzionano silenziosamente dietro le quinte.</translation>
    </message>
    <message>
        <source>Pause Selected Apps</source>
        <translation>Metti in pausa le app scelte</translation>
    </message>
    <message>
        <source>Nothing is paused until you choose it. Everything resumes when Pelmont closes.</source>
        <translation>Nulla viene messo in pausa finché non lo scegli. Tutto riprende quando Pelmont si chiude.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>We cannot tell what this one does yet</source>
        <translation>Non sappiamo ancora cosa faccia questo programma</translation>
    </message>
    <message>
        <source>%1 and its helpers</source>
        <translation>%1 e i suoi processi ausiliari</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Your work</source>
        <translation>Il tuo lavoro</translation>
    </message>
    <message>
        <source>Choose your work</source>
        <translation>Scegli il tuo lavoro</translation>
    </message>
    <message>
        <source>Prioritised</source>
        <translation>Con priorità</translation>
    </message>
    <message>
        <source>Prioritise This Work</source>
        <translation>Dai priorità a questo lavoro</translation>
    </message>
    <message>
        <source>CPU priority means telling your computer to focus on your main work first.</source>
        <translation>Priorità della CPU significa che il computer si occupa prima del tuo lavoro principale.</translation>
    </message>
    <message>
        <source>Speed change</source>
        <translation>Variazione di velocità</translation>
    </message>
    <message>
        <source>Frame rate change</source>
        <translation>Variazione della frequenza dei fotogrammi</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Controllo in corso</translation>
    </message>
    <message>
        <source>Cache is leftover temporary notes from apps that are no longer needed.</source>
        <translation>La cache è l’insieme degli appunti temporanei lasciati da app e che non servono più.</translation>
    </message>
    <message>
        <source>Only files unused for 7 days go to the Trash, so you can put them back. Your documents and saved work are never touched.</source>
        <translation>Solo i file inutilizzati da 7 giorni vanno nel cestino, quindi puoi ripristinarli. I tuoi documenti e i lavori salvati non vengono mai toccati.</translation>
    </message>
    <message>
        <source>Unused for 7 days: %1</source>
        <translation>Inutilizzati da 7 giorni: %1</translation>
    </message>
    <message>
        <source>Clean Up Temporary Files</source>
        <translation>Pulisci i file temporanei</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Discover</source>
        <translation>Scopri</translation>
    </message>
    <message>
        <source>Arcade</source>
        <translation>Arcade</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Libreria</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aggiornamenti</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Optimize</source>
        <translation>Ottimizza</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelli</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Agente</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Pelmont</source>
        <translation>Pelmont</translation>
    </message>
</context>
</TS>
