<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>AgentPage</name>
    <message>
        <source>Open Settings</source>
        <translation>Apri impostazioni</translation>
    </message>
    <message>
        <source>Pelmont Agent</source>
        <translation>Pelmont Agent</translation>
    </message>
    <message>
        <source>In development</source>
        <translation>In sviluppo</translation>
    </message>
    <message>
        <source>Pelmont Agent folder</source>
        <translation>Cartella di Pelmont Agent</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Non impostato</translation>
    </message>
    <message>
        <source>Pelmont Agent %1</source>
        <translation>Pelmont Agent versione %1</translation>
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
    <name>ArcadePage</name>
    <message>
        <source>Arcade</source>
        <translation>Arcade</translation>
    </message>
    <message>
        <source>Top Models</source>
        <translation>Migliori modelli</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installati</translation>
    </message>
    <message>
        <source>Updates available</source>
        <translation>Aggiornamenti disponibili</translation>
    </message>
    <message>
        <source>Nothing matches this filter.</source>
        <translation>Nessun risultato per questo filtro.</translation>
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
    <name>BrandsPage</name>
    <message>
        <source>No Minecraft folder chosen</source>
        <translation>Nessuna cartella di Minecraft scelta</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Scegli cartella</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>Open Minecraft Launcher</source>
        <translation>Apri il Minecraft Launcher</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>latest %1</source>
        <translation>ultima %1</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installa</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder</source>
        <translation>Scegli la tua cartella di Minecraft</translation>
    </message>
</context>
<context>
    <name>ConsentDialog</name>
    <message>
        <source>Install this product?</source>
        <translation>Installare questo prodotto?</translation>
    </message>
    <message>
        <source>A mod by its own authors, not made by Pelmont Developer Program. Pelmont Store downloads it straight from Modrinth when you press Install, because its licence does not allow Pelmont Developer Program to host it. Client-side only.</source>
        <translation>Una mod dei suoi autori, non realizzata da Pelmont Developer Program. Pelmont Store la scarica direttamente da Modrinth quando premi Installa, perché la sua licenza non consente a Pelmont Developer Program di ospitarla. Solo lato client.</translation>
    </message>
    <message>
        <source>A product by its own authors, not made by Pelmont Developer Program.</source>
        <translation>Un prodotto dei suoi autori, non realizzato da Pelmont Developer Program.</translation>
    </message>
    <message>
        <source>Fabric API is also needed. If it is missing from your mods folder, Pelmont Store downloads it from Modrinth as well, and checks it before anything is installed.</source>
        <translation>Serve anche Fabric API. Se manca nella tua cartella mods, Pelmont Store la scarica sempre da Modrinth e la verifica prima di installare qualsiasi cosa.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
</context>
<context>
    <name>DiscoverPage</name>
    <message>
        <source>Discover</source>
        <translation>Scopri</translation>
    </message>
    <message>
        <source>New release</source>
        <translation>Nuova versione</translation>
    </message>
    <message>
        <source>Featured</source>
        <translation>In evidenza</translation>
    </message>
    <message>
        <source>Version %1 · %2</source>
        <translation>Versione %1 · %2</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>%1 products</source>
        <translation>%1 prodotti</translation>
    </message>
    <message>
        <source>The product list has not loaded.</source>
        <translation>L&apos;elenco dei prodotti non è stato caricato.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Nothing matches your search.</source>
        <translation>Nessun risultato per la tua ricerca.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archiviato</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installato</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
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
    <name>LibraryPage</name>
    <message>
        <source>No folder yet</source>
        <translation>Nessuna cartella</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Nothing installed</source>
        <translation>Niente installato</translation>
    </message>
    <message>
        <source>%1 installed</source>
        <translation>%1 installati</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder on the Models page.</source>
        <translation>Scegli la tua cartella di Minecraft nella pagina Modelli.</translation>
    </message>
    <message>
        <source>Open Minecraft Launcher</source>
        <translation>Apri il Minecraft Launcher</translation>
    </message>
    <message>
        <source>Installed %1</source>
        <translation>Installato: %1</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installato</translation>
    </message>
    <message>
        <source>Nothing installed yet. Get a product from Discover.</source>
        <translation>Non hai ancora installato nulla. Scarica un prodotto da Scopri.</translation>
    </message>
    <message>
        <source>The product list has not loaded.</source>
        <translation>L’elenco dei prodotti non è stato caricato.</translation>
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
    <name>ProductPage</name>
    <message>
        <source>Bold looks and fresh features for every world.</source>
        <translation>Uno stile deciso e nuove funzioni per ogni mondo.</translation>
    </message>
    <message>
        <source>Light and quick, made for everyday play.</source>
        <translation>Leggero e veloce, pensato per giocare ogni giorno.</translation>
    </message>
    <message>
        <source>Built for servers, just as at home in single player.</source>
        <translation>Pensato per i server, ma a suo agio anche in giocatore singolo.</translation>
    </message>
    <message>
        <source>A client-side mod by its own authors, installed in one step.</source>
        <translation>Una mod lato client dei suoi autori, installata in un solo passaggio.</translation>
    </message>
    <message>
        <source>Find it on its own website.</source>
        <translation>Lo trovi sul suo sito web.</translation>
    </message>
    <message>
        <source>A whole pack, kept up to date in one step.</source>
        <translation>Un intero pacchetto, aggiornato in un solo passaggio.</translation>
    </message>
    <message>
        <source>Not published</source>
        <translation>Non pubblicato</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Version %1 · %2</source>
        <translation>Versione %1 · %2</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Minecraft</source>
        <translation>Minecraft</translation>
    </message>
    <message>
        <source>Not stated</source>
        <translation>Non indicato</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Novità</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Cronologia delle versioni</translation>
    </message>
    <message>
        <source>This product is archived and cannot be installed.</source>
        <translation>Questo prodotto è archiviato e non può essere installato.</translation>
    </message>
    <message>
        <source>This product is not installed from here.</source>
        <translation>Questo prodotto non si installa da qui.</translation>
    </message>
    <message>
        <source>Choose a Minecraft folder on the Models page first.</source>
        <translation>Scegli prima una cartella di Minecraft nella pagina Modelli.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Ottieni</translation>
    </message>
    <message>
        <source>Open website</source>
        <translation>Apri sito web</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>New creatures for your worlds, spawning where you choose.</source>
        <translation>Nuove creature per i tuoi mondi, che compaiono dove scegli tu.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Pelmont Agent is not running.</source>
        <translation>Pelmont Agent non è in esecuzione.</translation>
    </message>
    <message>
        <source>Pelmont Agent is not set up in this folder.</source>
        <translation>Pelmont Agent non è configurato in questa cartella.</translation>
    </message>
    <message>
        <source>Pelmont Agent refused the connection. Check the Pelmont Agent folder.</source>
        <translation>Pelmont Agent ha rifiutato la connessione. Controlla la cartella di Pelmont Agent.</translation>
    </message>
    <message>
        <source>Pelmont Agent is busy. Try again in a moment.</source>
        <translation>Pelmont Agent è occupato. Riprova tra un attimo.</translation>
    </message>
    <message>
        <source>Pelmont Agent is locked by another action.</source>
        <translation>Pelmont Agent è bloccato da un’altra azione.</translation>
    </message>
    <message>
        <source>The action was not confirmed.</source>
        <translation>L’azione non è stata confermata.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Interrotto.</translation>
    </message>
    <message>
        <source>Another program holds Pelmont Agent&apos;s port, so Pelmont sent it nothing.</source>
        <translation>Un altro programma occupa la porta di Pelmont Agent, quindi Pelmont non gli ha inviato nulla.</translation>
    </message>
    <message>
        <source>The file tarven-agent.json in this folder is a link or belongs to another user, so Pelmont did not read it.</source>
        <translation>Il file tarven-agent.json in questa cartella è un collegamento o appartiene a un altro utente, quindi Pelmont non l’ha letto.</translation>
    </message>
    <message>
        <source>Pelmont Agent answered in a way Pelmont does not understand.</source>
        <translation>Pelmont Agent ha risposto in un modo che Pelmont non capisce.</translation>
    </message>
    <message>
        <source>Downloading Fabric API</source>
        <translation>Download di Fabric API</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Download di %1</translation>
    </message>
    <message>
        <source>Checking the files</source>
        <translation>Verifica dei file</translation>
    </message>
    <message>
        <source>Unpacking</source>
        <translation>Estrazione</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>Installazione di %1</translation>
    </message>
    <message>
        <source>Backing up your pack</source>
        <translation>Backup del tuo pacchetto</translation>
    </message>
    <message>
        <source>Applying the update</source>
        <translation>Applicazione dell’aggiornamento</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>Completamento</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Elaborazione in corso</translation>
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
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Follows this computer</source>
        <translation>Come questo computer</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aggiornamenti</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>Aggiornamenti automatici</translation>
    </message>
    <message>
        <source>Saved for the Store. Pelmont does not install updates by itself yet.</source>
        <translation>Salvato per lo Store. Pelmont non installa ancora gli aggiornamenti da solo.</translation>
    </message>
    <message>
        <source>Pelmont Agent folder</source>
        <translation>Cartella di Pelmont Agent</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Non impostato</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Scegli cartella</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostica</translation>
    </message>
    <message>
        <source>Save diagnostics report</source>
        <translation>Salva rapporto di diagnostica</translation>
    </message>
    <message>
        <source>A text file on this computer. It holds no tokens and no keys. Nothing is sent anywhere.</source>
        <translation>Un file di testo su questo computer. Non contiene token né chiavi. Non viene inviato nulla da nessuna parte.</translation>
    </message>
    <message>
        <source>Product list address</source>
        <translation>Indirizzo dell’elenco dei prodotti</translation>
    </message>
    <message>
        <source>Latest pack %1</source>
        <translation>Pacchetto più recente %1</translation>
    </message>
    <message>
        <source>Unknown until the product list loads</source>
        <translation>Sconosciuto finché non si carica l’elenco dei prodotti</translation>
    </message>
    <message>
        <source>Choose the Pelmont Agent folder</source>
        <translation>Scegli la cartella di Pelmont Agent</translation>
    </message>
    <message>
        <source>Save the diagnostics report</source>
        <translation>Salva il rapporto di diagnostica</translation>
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
<context>
    <name>StudioPage</name>
    <message>
        <source>Running</source>
        <translation>In esecuzione</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Avvio in corso</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Aggiornamento in corso</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Fermo</translation>
    </message>
    <message>
        <source>Stopping</source>
        <translation>Arresto in corso</translation>
    </message>
    <message>
        <source>Crashed</source>
        <translation>Andato in crash</translation>
    </message>
    <message>
        <source>Running outside Pelmont Agent</source>
        <translation>In esecuzione fuori da Pelmont Agent</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Agent not running</source>
        <translation>Agente non in esecuzione</translation>
    </message>
    <message>
        <source>%1 online</source>
        <translation>Giocatori online: %1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation>Esegui backup ora</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Last backup %1</source>
        <translation>Ultimo backup %1</translation>
    </message>
    <message>
        <source>No backup yet</source>
        <translation>Nessun backup finora</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Ripristina…</translation>
    </message>
    <message>
        <source>Restore this backup?</source>
        <translation>Ripristinare questo backup?</translation>
    </message>
    <message>
        <source>The server will stop. A fresh backup is taken first. The world is replaced by the one from %1.</source>
        <translation>Il server si fermerà. Prima viene eseguito un nuovo backup. Il mondo viene sostituito da quello del %1.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>Nothing has happened yet.</source>
        <translation>Non è ancora successo nulla.</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>No lines yet.</source>
        <translation>Ancora nessuna riga.</translation>
    </message>
</context>
<context>
    <name>ToolsPage</name>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>In development</source>
        <translation>In sviluppo</translation>
    </message>
    <message>
        <source>Rendering performance for Minecraft</source>
        <translation>Prestazioni di rendering per Minecraft</translation>
    </message>
    <message>
        <source>Shader pack support</source>
        <translation>Supporto per i pacchetti shader</translation>
    </message>
    <message>
        <source>Shader packs</source>
        <translation>Pacchetti shader</translation>
    </message>
    <message>
        <source>Lighting packs for Minecraft</source>
        <translation>Pacchetti di illuminazione per Minecraft</translation>
    </message>
</context>
<context>
    <name>UpdatesPage</name>
    <message>
        <source>No folder yet</source>
        <translation>Nessuna cartella</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Aggiornato</translation>
    </message>
    <message>
        <source>%1 to update</source>
        <translation>%1 da aggiornare</translation>
    </message>
    <message>
        <source>Checks the published versions against your Minecraft folder.</source>
        <translation>Confronta le versioni pubblicate con la tua cartella di Minecraft.</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Aggiorna tutto</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Controlla di nuovo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>Da %1 a %2</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder on the Models page to see updates.</source>
        <translation>Scegli la tua cartella di Minecraft nella pagina Modelli per vedere gli aggiornamenti.</translation>
    </message>
    <message>
        <source>The product list has not loaded.</source>
        <translation>L’elenco dei prodotti non è stato caricato.</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>È tutto aggiornato.</translation>
    </message>
</context>
<context>
    <name>tarven::qt::StoreBridge</name>
    <message>
        <source>Saving</source>
        <translation>Salvataggio in corso</translation>
    </message>
    <message>
        <source>The choice could not be saved on this computer.</source>
        <translation>Non è stato possibile salvare la scelta su questo computer.</translation>
    </message>
    <message>
        <source>No file was chosen.</source>
        <translation>Nessun file selezionato.</translation>
    </message>
    <message>
        <source>Report saved on this computer.</source>
        <translation>Rapporto salvato su questo computer.</translation>
    </message>
    <message>
        <source>The report could not be saved to that file.</source>
        <translation>Non è stato possibile salvare il rapporto in quel file.</translation>
    </message>
    <message>
        <source>Top Models</source>
        <translation>Modelli di punta</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>Prossimamente</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archiviato</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Ottieni</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installato</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Avvio in corso</translation>
    </message>
    <message>
        <source>Choose the Pelmont Agent folder in Settings first.</source>
        <translation>Scegli prima la cartella di Pelmont Agent nelle Impostazioni.</translation>
    </message>
    <message>
        <source>Sending to Pelmont Agent</source>
        <translation>Invio a Pelmont Agent</translation>
    </message>
    <message>
        <source>The action was not confirmed.</source>
        <translation>L’azione non è stata confermata.</translation>
    </message>
    <message>
        <source>No backup is chosen.</source>
        <translation>Nessun backup selezionato.</translation>
    </message>
    <message>
        <source>Another task is running. Try again when it finishes.</source>
        <translation>È in corso un’altra attività. Riprova quando sarà terminata.</translation>
    </message>
    <message>
        <source>Restoring the backup</source>
        <translation>Ripristino del backup</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>Installazione di %1</translation>
    </message>
    <message>
        <source>Nothing installed to update for %1.</source>
        <translation>Nessuna installazione di %1 da aggiornare.</translation>
    </message>
    <message>
        <source>Updating %1</source>
        <translation>Aggiornamento di %1</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>È tutto aggiornato.</translation>
    </message>
    <message>
        <source>Cancelling</source>
        <translation>Annullamento</translation>
    </message>
    <message>
        <source>Wait for the current task to finish.</source>
        <translation>Attendi che l’attività in corso finisca.</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder first.</source>
        <translation>Scegli prima la tua cartella di Minecraft.</translation>
    </message>
    <message>
        <source>Install a product first. The launcher opens after that.</source>
        <translation>Installa prima un prodotto. Dopo si aprirà il launcher.</translation>
    </message>
    <message>
        <source>Latest pack %1</source>
        <translation>Ultimo pacchetto %1</translation>
    </message>
    <message>
        <source>No folder yet</source>
        <translation>Nessuna cartella</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder to begin.</source>
        <translation>Scegli la tua cartella di Minecraft per iniziare.</translation>
    </message>
    <message>
        <source>Nothing to show</source>
        <translation>Niente da mostrare</translation>
    </message>
    <message>
        <source>The product list has not loaded.</source>
        <translation>L’elenco dei prodotti non è stato caricato.</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Aggiornato</translation>
    </message>
    <message>
        <source>%1 to update</source>
        <translation>%1 da aggiornare</translation>
    </message>
    <message>
        <source>Reading settings</source>
        <translation>Lettura delle impostazioni</translation>
    </message>
    <message>
        <source>Reading the product list</source>
        <translation>Lettura dell’elenco dei prodotti</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Ricerca di aggiornamenti</translation>
    </message>
    <message>
        <source>No product list address is set.</source>
        <translation>Non è impostato alcun indirizzo per l’elenco dei prodotti.</translation>
    </message>
    <message>
        <source>Reading the folder</source>
        <translation>Lettura della cartella</translation>
    </message>
    <message>
        <source>Finding Minecraft</source>
        <translation>Ricerca di Minecraft</translation>
    </message>
    <message>
        <source>That product is no longer available from Pelmont Store.</source>
        <translation>Quel prodotto non è più disponibile su Pelmont Store.</translation>
    </message>
</context>
<context>
    <name>tarven::qt::StoreWorker</name>
    <message>
        <source>The launcher configuration could not be read</source>
        <translation>Impossibile leggere la configurazione del launcher</translation>
    </message>
    <message>
        <source>Tarven.Core is not running</source>
        <translation>Tarven.Core non è in esecuzione</translation>
    </message>
    <message>
        <source>This setting is not kept in the launcher configuration.</source>
        <translation>Questa impostazione non viene salvata nella configurazione del launcher.</translation>
    </message>
    <message>
        <source>The launcher configuration could not be saved</source>
        <translation>Impossibile salvare la configurazione del launcher</translation>
    </message>
    <message>
        <source>The launcher configuration could not be read; it was kept as %1.</source>
        <translation>Impossibile leggere la configurazione del launcher; è stata conservata come %1.</translation>
    </message>
    <message>
        <source>The install ended without a result.</source>
        <translation>L’installazione è terminata senza un risultato.</translation>
    </message>
    <message>
        <source>Load the product list before installing.</source>
        <translation>Carica l’elenco dei prodotti prima di installare.</translation>
    </message>
    <message>
        <source>Choose a Minecraft folder first.</source>
        <translation>Scegli prima una cartella di Minecraft.</translation>
    </message>
    <message>
        <source>This product name from the product list cannot be used: %1</source>
        <translation>Questo nome di prodotto dell’elenco dei prodotti non può essere usato: %1</translation>
    </message>
    <message>
        <source>The install could not start</source>
        <translation>Impossibile avviare l’installazione</translation>
    </message>
    <message>
        <source>The install ended without a message.</source>
        <translation>L’installazione è terminata senza alcun messaggio.</translation>
    </message>
    <message>
        <source>The product list could not be used</source>
        <translation>Impossibile usare l’elenco dei prodotti</translation>
    </message>
    <message>
        <source>The product list request could not start</source>
        <translation>Impossibile avviare la richiesta dell’elenco dei prodotti</translation>
    </message>
    <message>
        <source>The product list file cannot be opened: %1</source>
        <translation>Impossibile aprire il file dell’elenco dei prodotti: %1</translation>
    </message>
    <message>
        <source>The product list file is too large: %1</source>
        <translation>Il file dell’elenco dei prodotti è troppo grande: %1</translation>
    </message>
    <message>
        <source>This product cannot be checked</source>
        <translation>Impossibile verificare questo prodotto</translation>
    </message>
    <message>
        <source>No product list: release notes are not shown.</source>
        <translation>Nessun elenco dei prodotti: le note di rilascio non vengono mostrate.</translation>
    </message>
    <message>
        <source>No release notes for %1.</source>
        <translation>Nessuna nota di rilascio per %1.</translation>
    </message>
</context>
<context>
    <name>tarven::qt::TarvenHost</name>
    <message>
        <source>Tarven.Core could not start</source>
        <translation>Impossibile avviare Tarven.Core</translation>
    </message>
</context>
</TS>
