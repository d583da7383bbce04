<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>AgentPage</name>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les réglages</translation>
    </message>
    <message>
        <source>Pelmont Agent</source>
        <translation>Pelmont Agent</translation>
    </message>
    <message>
        <source>In development</source>
        <translation>En développement</translation>
    </message>
    <message>
        <source>Pelmont Agent folder</source>
        <translation>Dossier de Pelmont Agent</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Pelmont Agent %1</source>
        <translation>Pelmont Agent version %1</translation>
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
        <translation>Rechercher des recettes</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Loading the recipes…</source>
        <translation>Chargement des recettes…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The recipes could not be loaded. Connect to the internet and open Album again; once loaded, they stay on this computer.</source>
        <translation>Impossible de charger les recettes. Connectez-vous à Internet et rouvrez Album ; une fois chargées, elles restent sur cet ordinateur.</translation>
    </message>
    <message>
        <source>%1 recipes</source>
        <translation>%1 recettes</translation>
    </message>
    <message>
        <source>No recipe matches.</source>
        <translation>Aucune recette ne correspond.</translation>
    </message>
    <message>
        <source>Choose a recipe to see how to craft it.</source>
        <translation>Choisissez une recette pour voir comment la fabriquer.</translation>
    </message>
    <message>
        <source>Crafting</source>
        <translation>Fabrication</translation>
    </message>
    <message>
        <source>How to obtain</source>
        <translation>Comment l’obtenir</translation>
    </message>
    <message>
        <source>No recipe information for this item.</source>
        <translation>Aucune information de recette pour cet objet.</translation>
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
        <translation>Meilleurs modèles</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installés</translation>
    </message>
    <message>
        <source>Updates available</source>
        <translation>Mises à jour disponibles</translation>
    </message>
    <message>
        <source>Nothing matches this filter.</source>
        <translation>Aucun élément ne correspond à ce filtre.</translation>
    </message>
</context>
<context>
    <name>BrandModel</name>
    <message>
        <source>Not installed</source>
        <translation>Non installé</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>À jour</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>Installed, version unclear</source>
        <translation>Installé, version incertaine</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
</context>
<context>
    <name>BrandsPage</name>
    <message>
        <source>No Minecraft folder chosen</source>
        <translation>Aucun dossier Minecraft choisi</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Choisir le dossier</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Open Minecraft Launcher</source>
        <translation>Ouvrir le Minecraft Launcher</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>latest %1</source>
        <translation>dernière %1</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder</source>
        <translation>Choisissez votre dossier Minecraft</translation>
    </message>
</context>
<context>
    <name>ConsentDialog</name>
    <message>
        <source>Install this product?</source>
        <translation>Installer ce produit ?</translation>
    </message>
    <message>
        <source>A mod by its own authors, not made by Pelmont Developer Program. Pelmont Store downloads it straight from Modrinth when you press Install, because its licence does not allow Pelmont Developer Program to host it. Client-side only.</source>
        <translation>Un mod créé par ses propres auteurs, et non par Pelmont Developer Program. Pelmont Store le télécharge directement depuis Modrinth quand vous appuyez sur Installer, car sa licence ne permet pas à Pelmont Developer Program de l&apos;héberger. Côté client uniquement.</translation>
    </message>
    <message>
        <source>A product by its own authors, not made by Pelmont Developer Program.</source>
        <translation>Un produit créé par ses propres auteurs, et non par Pelmont Developer Program.</translation>
    </message>
    <message>
        <source>Fabric API is also needed. If it is missing from your mods folder, Pelmont Store downloads it from Modrinth as well, and checks it before anything is installed.</source>
        <translation>Fabric API est aussi nécessaire. S&apos;il manque dans votre dossier mods, Pelmont Store le télécharge également depuis Modrinth et le vérifie avant toute installation.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>DiscoverPage</name>
    <message>
        <source>Discover</source>
        <translation>Découvrir</translation>
    </message>
    <message>
        <source>New release</source>
        <translation>Nouvelle version</translation>
    </message>
    <message>
        <source>Featured</source>
        <translation>À la une</translation>
    </message>
    <message>
        <source>Version %1 · %2</source>
        <translation>Version %1 · %2</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>%1 products</source>
        <translation>%1 produits</translation>
    </message>
    <message>
        <source>The product list has not loaded.</source>
        <translation>La liste des produits n&apos;a pas été chargée.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Nothing matches your search.</source>
        <translation>Aucun résultat pour votre recherche.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archivé</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installé</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
</context>
<context>
    <name>LaunchService</name>
    <message>
        <source>The Minecraft Launcher is open. Choose your Fabric profile and press Play.</source>
        <translation>Le Minecraft Launcher est ouvert. Choisissez votre profil Fabric et cliquez sur Jouer.</translation>
    </message>
    <message>
        <source>The Minecraft Launcher did not open. Start it yourself and choose your Fabric profile.</source>
        <translation>Le Minecraft Launcher ne s’est pas ouvert. Lancez-le vous-même et choisissez votre profil Fabric.</translation>
    </message>
</context>
<context>
    <name>LibraryPage</name>
    <message>
        <source>No folder yet</source>
        <translation>Pas encore de dossier</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Nothing installed</source>
        <translation>Rien d’installé</translation>
    </message>
    <message>
        <source>%1 installed</source>
        <translation>%1 installés</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder on the Models page.</source>
        <translation>Choisissez votre dossier Minecraft dans la page Modèles.</translation>
    </message>
    <message>
        <source>Open Minecraft Launcher</source>
        <translation>Ouvrir le Minecraft Launcher</translation>
    </message>
    <message>
        <source>Installed %1</source>
        <translation>Installé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installé</translation>
    </message>
    <message>
        <source>Nothing installed yet. Get a product from Discover.</source>
        <translation>Rien n’est encore installé. Obtenez un produit dans Découvrir.</translation>
    </message>
    <message>
        <source>The product list has not loaded.</source>
        <translation>La liste des produits n’a pas été chargée.</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>OptimizePage</name>
    <message>
        <source>Unmeasured</source>
        <translation>Non mesuré</translation>
    </message>
    <message>
        <source>All done.</source>
        <translation>Terminé.</translation>
    </message>
    <message>
        <source>Permission was not given, so it did not run.</source>
        <translation>L’autorisation n’a pas été accordée, l’opération n’a donc pas été lancée.</translation>
    </message>
    <message>
        <source>This does not work on this computer yet.</source>
        <translation>Cela ne fonctionne pas encore sur cet ordinateur.</translation>
    </message>
    <message>
        <source>That did not work.</source>
        <translation>Cela n’a pas fonctionné.</translation>
    </message>
    <message>
        <source>Moved %1 files to the Trash. Empty the Trash to get the space back.</source>
        <translation>%1 fichiers déplacés vers la corbeille. Videz la corbeille pour récupérer l’espace.</translation>
    </message>
    <message>
        <source>Optimize</source>
        <translation>Optimiser</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Mémoire</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Travail</translation>
    </message>
    <message>
        <source>Temporary files</source>
        <translation>Fichiers temporaires</translation>
    </message>
    <message>
        <source>Memory free right now</source>
        <translation>Mémoire libre en ce moment</translation>
    </message>
    <message>
        <source>Memory (RAM) is the temporary desk space your computer uses while apps are open.</source>
        <translation>La mémoire (RAM) est le bureau temporaire que votre ordinateur utilise tant que des applications sont ouvertes.</translation>
    </message>
    <message>
        <source>Tidying up</source>
        <translation>Nettoyage en cours</translation>
    </message>
    <message>
        <source>Tidy Up Memory</source>
        <translation>Libérer de la mémoire</translation>
    </message>
    <message>
        <source>Memory freed: %1</source>
        <translation>Mémoire libérée : %1</translation>
    </message>
    <message>
        <source>Background processes are programs running quietly behind the scenes.</source>
        <translation>Les processus en arrière-plan sont des programmes qui tournent discrètement en coulisses.</translation>
    </message>
    <message>
        <source>Pause Selected Apps</source>
        <translation>Mettre en pause les apps choisies</translation>
    </message>
    <message>
        <source>Nothing is paused until you choose it. Everything resumes when Pelmont closes.</source>
        <translation>Rien n’est mis en pause tant que vous ne l’avez pas choisi. Tout reprend à la fermeture de Pelmont.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>We cannot tell what this one does yet</source>
        <translation>Nous ne savons pas encore ce que fait ce programme</translation>
    </message>
    <message>
        <source>%1 and its helpers</source>
        <translation>%1 et ses assistants</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Your work</source>
        <translation>Votre travail</translation>
    </message>
    <message>
        <source>Choose your work</source>
        <translation>Choisissez votre travail</translation>
    </message>
    <message>
        <source>Prioritised</source>
        <translation>Prioritaire</translation>
    </message>
    <message>
        <source>Prioritise This Work</source>
        <translation>Donner la priorité à ce travail</translation>
    </message>
    <message>
        <source>CPU priority means telling your computer to focus on your main work first.</source>
        <translation>La priorité processeur signifie que votre ordinateur s’occupe d’abord de votre travail principal.</translation>
    </message>
    <message>
        <source>Speed change</source>
        <translation>Variation de vitesse</translation>
    </message>
    <message>
        <source>Frame rate change</source>
        <translation>Variation d’images par seconde</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <source>Cache is leftover temporary notes from apps that are no longer needed.</source>
        <translation>Le cache, ce sont des notes temporaires laissées par des applications et dont on n’a plus besoin.</translation>
    </message>
    <message>
        <source>Only files unused for 7 days go to the Trash, so you can put them back. Your documents and saved work are never touched.</source>
        <translation>Seuls les fichiers inutilisés depuis 7 jours vont à la corbeille, vous pouvez donc les restaurer. Vos documents et travaux enregistrés ne sont jamais touchés.</translation>
    </message>
    <message>
        <source>Unused for 7 days: %1</source>
        <translation>Inutilisés depuis 7 jours : %1</translation>
    </message>
    <message>
        <source>Clean Up Temporary Files</source>
        <translation>Nettoyer les fichiers temporaires</translation>
    </message>
</context>
<context>
    <name>ProductPage</name>
    <message>
        <source>Bold looks and fresh features for every world.</source>
        <translation>Un style affirmé et de nouvelles fonctions pour chaque monde.</translation>
    </message>
    <message>
        <source>Light and quick, made for everyday play.</source>
        <translation>Léger et rapide, conçu pour jouer au quotidien.</translation>
    </message>
    <message>
        <source>Built for servers, just as at home in single player.</source>
        <translation>Conçu pour les serveurs, tout aussi à l&apos;aise en solo.</translation>
    </message>
    <message>
        <source>A client-side mod by its own authors, installed in one step.</source>
        <translation>Un mod côté client, créé par ses propres auteurs, installé en une seule étape.</translation>
    </message>
    <message>
        <source>Find it on its own website.</source>
        <translation>À découvrir sur son propre site web.</translation>
    </message>
    <message>
        <source>A whole pack, kept up to date in one step.</source>
        <translation>Un pack complet, tenu à jour en une seule étape.</translation>
    </message>
    <message>
        <source>Not published</source>
        <translation>Non publié</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>Version %1 · %2</source>
        <translation>Version %1 · %2</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Minecraft</source>
        <translation>Minecraft</translation>
    </message>
    <message>
        <source>Not stated</source>
        <translation>Non précisé</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Nouveautés</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Historique des versions</translation>
    </message>
    <message>
        <source>This product is archived and cannot be installed.</source>
        <translation>Ce produit est archivé et ne peut pas être installé.</translation>
    </message>
    <message>
        <source>This product is not installed from here.</source>
        <translation>Ce produit ne s&apos;installe pas depuis cette page.</translation>
    </message>
    <message>
        <source>Choose a Minecraft folder on the Models page first.</source>
        <translation>Choisissez d&apos;abord un dossier Minecraft sur la page Modèles.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Obtenir</translation>
    </message>
    <message>
        <source>Open website</source>
        <translation>Ouvrir le site web</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>New creatures for your worlds, spawning where you choose.</source>
        <translation>De nouvelles créatures pour vos mondes, qui apparaissent là où vous le voulez.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Pelmont Agent is not running.</source>
        <translation>Pelmont Agent n’est pas en cours d’exécution.</translation>
    </message>
    <message>
        <source>Pelmont Agent is not set up in this folder.</source>
        <translation>Pelmont Agent n’est pas configuré dans ce dossier.</translation>
    </message>
    <message>
        <source>Pelmont Agent refused the connection. Check the Pelmont Agent folder.</source>
        <translation>Pelmont Agent a refusé la connexion. Vérifiez le dossier de Pelmont Agent.</translation>
    </message>
    <message>
        <source>Pelmont Agent is busy. Try again in a moment.</source>
        <translation>Pelmont Agent est occupé. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Pelmont Agent is locked by another action.</source>
        <translation>Pelmont Agent est verrouillé par une autre action.</translation>
    </message>
    <message>
        <source>The action was not confirmed.</source>
        <translation>L’action n’a pas été confirmée.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Arrêté.</translation>
    </message>
    <message>
        <source>Another program holds Pelmont Agent&apos;s port, so Pelmont sent it nothing.</source>
        <translation>Un autre programme occupe le port de Pelmont Agent, donc Pelmont ne lui a rien envoyé.</translation>
    </message>
    <message>
        <source>The file tarven-agent.json in this folder is a link or belongs to another user, so Pelmont did not read it.</source>
        <translation>Le fichier tarven-agent.json de ce dossier est un lien ou appartient à un autre utilisateur, donc Pelmont ne l’a pas lu.</translation>
    </message>
    <message>
        <source>Pelmont Agent answered in a way Pelmont does not understand.</source>
        <translation>Pelmont Agent a répondu d’une manière que Pelmont ne comprend pas.</translation>
    </message>
    <message>
        <source>Downloading Fabric API</source>
        <translation>Téléchargement de Fabric API</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Téléchargement de %1</translation>
    </message>
    <message>
        <source>Checking the files</source>
        <translation>Vérification des fichiers</translation>
    </message>
    <message>
        <source>Unpacking</source>
        <translation>Décompression</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>Installation de %1</translation>
    </message>
    <message>
        <source>Backing up your pack</source>
        <translation>Sauvegarde de votre pack</translation>
    </message>
    <message>
        <source>Applying the update</source>
        <translation>Application de la mise à jour</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>Finalisation</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Traitement en cours</translation>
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
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Follows this computer</source>
        <translation>Comme cet ordinateur</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>Mises à jour automatiques</translation>
    </message>
    <message>
        <source>Saved for the Store. Pelmont does not install updates by itself yet.</source>
        <translation>Enregistré pour la boutique. Pelmont n’installe pas encore les mises à jour de lui-même.</translation>
    </message>
    <message>
        <source>Pelmont Agent folder</source>
        <translation>Dossier de Pelmont Agent</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>Save diagnostics report</source>
        <translation>Enregistrer le rapport de diagnostic</translation>
    </message>
    <message>
        <source>A text file on this computer. It holds no tokens and no keys. Nothing is sent anywhere.</source>
        <translation>Un fichier texte sur cet ordinateur. Il ne contient ni jeton ni clé. Rien n’est envoyé nulle part.</translation>
    </message>
    <message>
        <source>Product list address</source>
        <translation>Adresse de la liste des produits</translation>
    </message>
    <message>
        <source>Latest pack %1</source>
        <translation>Dernier pack %1</translation>
    </message>
    <message>
        <source>Unknown until the product list loads</source>
        <translation>Inconnu tant que la liste des produits n’est pas chargée</translation>
    </message>
    <message>
        <source>Choose the Pelmont Agent folder</source>
        <translation>Choisir le dossier de Pelmont Agent</translation>
    </message>
    <message>
        <source>Save the diagnostics report</source>
        <translation>Enregistrer le rapport de diagnostic</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Discover</source>
        <translation>Découvrir</translation>
    </message>
    <message>
        <source>Arcade</source>
        <translation>Arcade</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Optimize</source>
        <translation>Optimiser</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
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
        <translation>En marche</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Stopping</source>
        <translation>Arrêt en cours</translation>
    </message>
    <message>
        <source>Crashed</source>
        <translation>Arrêt inattendu</translation>
    </message>
    <message>
        <source>Running outside Pelmont Agent</source>
        <translation>En marche hors de Pelmont Agent</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Agent not running</source>
        <translation>L’agent ne tourne pas</translation>
    </message>
    <message>
        <source>%1 online</source>
        <translation>%1 en ligne</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation>Sauvegarder maintenant</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <source>Last backup %1</source>
        <translation>Dernière sauvegarde %1</translation>
    </message>
    <message>
        <source>No backup yet</source>
        <translation>Aucune sauvegarde pour l’instant</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Restaurer…</translation>
    </message>
    <message>
        <source>Restore this backup?</source>
        <translation>Restaurer cette sauvegarde ?</translation>
    </message>
    <message>
        <source>The server will stop. A fresh backup is taken first. The world is replaced by the one from %1.</source>
        <translation>Le serveur va s’arrêter. Une nouvelle sauvegarde est d’abord effectuée. Le monde est remplacé par celui du %1.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activité</translation>
    </message>
    <message>
        <source>Nothing has happened yet.</source>
        <translation>Rien ne s’est encore passé.</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Journaux</translation>
    </message>
    <message>
        <source>No lines yet.</source>
        <translation>Aucune ligne pour l’instant.</translation>
    </message>
</context>
<context>
    <name>ToolsPage</name>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>In development</source>
        <translation>En développement</translation>
    </message>
    <message>
        <source>Rendering performance for Minecraft</source>
        <translation>Performances de rendu pour Minecraft</translation>
    </message>
    <message>
        <source>Shader pack support</source>
        <translation>Prise en charge des packs de shaders</translation>
    </message>
    <message>
        <source>Shader packs</source>
        <translation>Packs de shaders</translation>
    </message>
    <message>
        <source>Lighting packs for Minecraft</source>
        <translation>Packs d’éclairage pour Minecraft</translation>
    </message>
</context>
<context>
    <name>UpdatesPage</name>
    <message>
        <source>No folder yet</source>
        <translation>Pas encore de dossier</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>À jour</translation>
    </message>
    <message>
        <source>%1 to update</source>
        <translation>%1 à mettre à jour</translation>
    </message>
    <message>
        <source>Checks the published versions against your Minecraft folder.</source>
        <translation>Compare les versions publiées avec votre dossier Minecraft.</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Tout mettre à jour</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Vérifier à nouveau</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>De %1 à %2</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder on the Models page to see updates.</source>
        <translation>Choisissez votre dossier Minecraft dans la page Modèles pour voir les mises à jour.</translation>
    </message>
    <message>
        <source>The product list has not loaded.</source>
        <translation>La liste des produits n’a pas été chargée.</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>Tout est à jour.</translation>
    </message>
</context>
<context>
    <name>tarven::qt::StoreBridge</name>
    <message>
        <source>Saving</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>The choice could not be saved on this computer.</source>
        <translation>Le choix n’a pas pu être enregistré sur cet ordinateur.</translation>
    </message>
    <message>
        <source>No file was chosen.</source>
        <translation>Aucun fichier n’a été choisi.</translation>
    </message>
    <message>
        <source>Report saved on this computer.</source>
        <translation>Rapport enregistré sur cet ordinateur.</translation>
    </message>
    <message>
        <source>The report could not be saved to that file.</source>
        <translation>Le rapport n’a pas pu être enregistré dans ce fichier.</translation>
    </message>
    <message>
        <source>Top Models</source>
        <translation>Meilleurs modèles</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>Bientôt disponible</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archivé</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Obtenir</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installé</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Choose the Pelmont Agent folder in Settings first.</source>
        <translation>Choisissez d’abord le dossier de Pelmont Agent dans les Réglages.</translation>
    </message>
    <message>
        <source>Sending to Pelmont Agent</source>
        <translation>Envoi à Pelmont Agent</translation>
    </message>
    <message>
        <source>The action was not confirmed.</source>
        <translation>L’action n’a pas été confirmée.</translation>
    </message>
    <message>
        <source>No backup is chosen.</source>
        <translation>Aucune sauvegarde n’est choisie.</translation>
    </message>
    <message>
        <source>Another task is running. Try again when it finishes.</source>
        <translation>Une autre tâche est en cours. Réessayez quand elle sera terminée.</translation>
    </message>
    <message>
        <source>Restoring the backup</source>
        <translation>Restauration de la sauvegarde</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>Installation de %1</translation>
    </message>
    <message>
        <source>Nothing installed to update for %1.</source>
        <translation>Rien d’installé à mettre à jour pour %1.</translation>
    </message>
    <message>
        <source>Updating %1</source>
        <translation>Mise à jour de %1</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>Tout est à jour.</translation>
    </message>
    <message>
        <source>Cancelling</source>
        <translation>Annulation</translation>
    </message>
    <message>
        <source>Wait for the current task to finish.</source>
        <translation>Attendez la fin de la tâche en cours.</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder first.</source>
        <translation>Choisissez d’abord votre dossier Minecraft.</translation>
    </message>
    <message>
        <source>Install a product first. The launcher opens after that.</source>
        <translation>Installez d’abord un produit. Le lanceur s’ouvrira ensuite.</translation>
    </message>
    <message>
        <source>Latest pack %1</source>
        <translation>Dernier pack %1</translation>
    </message>
    <message>
        <source>No folder yet</source>
        <translation>Pas encore de dossier</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder to begin.</source>
        <translation>Choisissez votre dossier Minecraft pour commencer.</translation>
    </message>
    <message>
        <source>Nothing to show</source>
        <translation>Rien à afficher</translation>
    </message>
    <message>
        <source>The product list has not loaded.</source>
        <translation>La liste des produits n’a pas été chargée.</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>À jour</translation>
    </message>
    <message>
        <source>%1 to update</source>
        <translation>%1 à mettre à jour</translation>
    </message>
    <message>
        <source>Reading settings</source>
        <translation>Lecture des réglages</translation>
    </message>
    <message>
        <source>Reading the product list</source>
        <translation>Lecture de la liste des produits</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Recherche de mises à jour</translation>
    </message>
    <message>
        <source>No product list address is set.</source>
        <translation>Aucune adresse n’est définie pour la liste des produits.</translation>
    </message>
    <message>
        <source>Reading the folder</source>
        <translation>Lecture du dossier</translation>
    </message>
    <message>
        <source>Finding Minecraft</source>
        <translation>Recherche de Minecraft</translation>
    </message>
    <message>
        <source>That product is no longer available from Pelmont Store.</source>
        <translation>Ce produit n’est plus disponible sur Pelmont Store.</translation>
    </message>
</context>
<context>
    <name>tarven::qt::StoreWorker</name>
    <message>
        <source>The launcher configuration could not be read</source>
        <translation>La configuration du lanceur n’a pas pu être lue</translation>
    </message>
    <message>
        <source>Tarven.Core is not running</source>
        <translation>Tarven.Core n’est pas en cours d’exécution</translation>
    </message>
    <message>
        <source>This setting is not kept in the launcher configuration.</source>
        <translation>Ce réglage n’est pas conservé dans la configuration du lanceur.</translation>
    </message>
    <message>
        <source>The launcher configuration could not be saved</source>
        <translation>La configuration du lanceur n’a pas pu être enregistrée</translation>
    </message>
    <message>
        <source>The launcher configuration could not be read; it was kept as %1.</source>
        <translation>La configuration du lanceur était illisible ; elle est conservée sous %1.</translation>
    </message>
    <message>
        <source>The install ended without a result.</source>
        <translation>L’installation s’est terminée sans résultat.</translation>
    </message>
    <message>
        <source>Load the product list before installing.</source>
        <translation>Chargez la liste des produits avant d’installer.</translation>
    </message>
    <message>
        <source>Choose a Minecraft folder first.</source>
        <translation>Choisissez d’abord un dossier Minecraft.</translation>
    </message>
    <message>
        <source>This product name from the product list cannot be used: %1</source>
        <translation>Ce nom de produit issu de la liste des produits ne peut pas être utilisé&#xa0;: %1</translation>
    </message>
    <message>
        <source>The install could not start</source>
        <translation>L’installation n’a pas pu démarrer</translation>
    </message>
    <message>
        <source>The install ended without a message.</source>
        <translation>L’installation s’est terminée sans message.</translation>
    </message>
    <message>
        <source>The product list could not be used</source>
        <translation>La liste des produits n’a pas pu être utilisée</translation>
    </message>
    <message>
        <source>The product list request could not start</source>
        <translation>La demande de la liste des produits n’a pas pu démarrer</translation>
    </message>
    <message>
        <source>The product list file cannot be opened: %1</source>
        <translation>Le fichier de la liste des produits ne peut pas être ouvert&#xa0;: %1</translation>
    </message>
    <message>
        <source>The product list file is too large: %1</source>
        <translation>Le fichier de la liste des produits est trop volumineux&#xa0;: %1</translation>
    </message>
    <message>
        <source>This product cannot be checked</source>
        <translation>Ce produit ne peut pas être vérifié</translation>
    </message>
    <message>
        <source>No product list: release notes are not shown.</source>
        <translation>Aucune liste des produits&#xa0;: les notes de version ne sont pas affichées.</translation>
    </message>
    <message>
        <source>No release notes for %1.</source>
        <translation>Aucune note de version pour %1.</translation>
    </message>
</context>
<context>
    <name>tarven::qt::TarvenHost</name>
    <message>
        <source>Tarven.Core could not start</source>
        <translation>Tarven.Core n’a pas pu démarrer</translation>
    </message>
</context>
</TS>
