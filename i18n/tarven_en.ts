<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>AgentPage</name>
    <message>
        <source>Open Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlbumPage</name>
    <message>
        <source>Album</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search recipes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the recipes…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recipes could not be loaded. Connect to the internet and open Album again; once loaded, they stay on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 recipes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recipe matches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a recipe to see how to craft it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crafting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to obtain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recipe information for this item.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BrandModel</name>
    <message>
        <source>Not installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed, version unclear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LaunchService</name>
    <message>
        <source>The Minecraft Launcher is open. Choose your Fabric profile and press Play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Minecraft Launcher did not open. Start it yourself and choose your Fabric profile.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Pelmont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptimizePage</name>
    <message>
        <source>Unmeasured</source>
        <translation>Unmeasured</translation>
    </message>
    <message>
        <source>All done.</source>
        <translation>All done.</translation>
    </message>
    <message>
        <source>Permission was not given, so it did not run.</source>
        <translation>Permission was not given, so it did not run.</translation>
    </message>
    <message>
        <source>This does not work on this computer yet.</source>
        <translation>This does not work on this computer yet.</translation>
    </message>
    <message>
        <source>That did not work.</source>
        <translation>That did not work.</translation>
    </message>
    <message>
        <source>Moved %1 files to the Trash. Empty the Trash to get the space back.</source>
        <translation>Moved %1 files to the Trash. Empty the Trash to get the space back.</translation>
    </message>
    <message>
        <source>Optimize</source>
        <translation>Optimize</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memory</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Work</translation>
    </message>
    <message>
        <source>Temporary files</source>
        <translation>Temporary files</translation>
    </message>
    <message>
        <source>Memory free right now</source>
        <translation>Memory free right now</translation>
    </message>
    <message>
        <source>Memory (RAM) is the temporary desk space your computer uses while apps are open.</source>
        <translation>Memory (RAM) is the temporary desk space your computer uses while apps are open.</translation>
    </message>
    <message>
        <source>Tidying up</source>
        <translation>Tidying up</translation>
    </message>
    <message>
        <source>Tidy Up Memory</source>
        <translation>Tidy Up Memory</translation>
    </message>
    <message>
        <source>Memory freed: %1</source>
        <translation>Memory freed: %1</translation>
    </message>
    <message>
        <source>Background processes are programs running quietly behind the scenes.</source>
        <translation>Background processes are programs running quietly behind the scenes.</translation>
    </message>
    <message>
        <source>Pause Selected Apps</source>
        <translation>Pause Selected Apps</translation>
    </message>
    <message>
        <source>Nothing is paused until you choose it. Everything resumes when Pelmont closes.</source>
        <translation>Nothing is paused until you choose it. Everything resumes when Pelmont closes.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>We cannot tell what this one does yet</source>
        <translation>We cannot tell what this one does yet</translation>
    </message>
    <message>
        <source>%1 and its helpers</source>
        <translation>%1 and its helpers</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Your work</source>
        <translation>Your work</translation>
    </message>
    <message>
        <source>Choose your work</source>
        <translation>Choose your work</translation>
    </message>
    <message>
        <source>Prioritised</source>
        <translation>Prioritised</translation>
    </message>
    <message>
        <source>Prioritise This Work</source>
        <translation>Prioritise This Work</translation>
    </message>
    <message>
        <source>CPU priority means telling your computer to focus on your main work first.</source>
        <translation>CPU priority means telling your computer to focus on your main work first.</translation>
    </message>
    <message>
        <source>Speed change</source>
        <translation>Speed change</translation>
    </message>
    <message>
        <source>Frame rate change</source>
        <translation>Frame rate change</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Checking</translation>
    </message>
    <message>
        <source>Cache is leftover temporary notes from apps that are no longer needed.</source>
        <translation>Cache is leftover temporary notes from apps that are no longer needed.</translation>
    </message>
    <message>
        <source>Only files unused for 7 days go to the Trash, so you can put them back. Your documents and saved work are never touched.</source>
        <translation>Only files unused for 7 days go to the Trash, so you can put them back. Your documents and saved work are never touched.</translation>
    </message>
    <message>
        <source>Unused for 7 days: %1</source>
        <translation>Unused for 7 days: %1</translation>
    </message>
    <message>
        <source>Clean Up Temporary Files</source>
        <translation>Clean Up Temporary Files</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Discover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arcade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimize</source>
        <translation>Optimize</translation>
    </message>
    <message>
        <source>Album</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelmont</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
