<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>AgentPage</name>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les réglages</translation>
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
</TS>
