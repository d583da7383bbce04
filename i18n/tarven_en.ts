<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>AgentPage</name>
    <message>
        <source>Open Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelmont Agent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In development</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelmont Agent folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelmont Agent %1</source>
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
    <name>ArcadePage</name>
    <message>
        <source>Arcade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing matches this filter.</source>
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
    <name>BrandsPage</name>
    <message>
        <source>No Minecraft folder chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Minecraft Launcher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>latest %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose your Minecraft folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConsentDialog</name>
    <message>
        <source>Install this product?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A mod by its own authors, not made by Pelmont Developer Program. Pelmont Store downloads it straight from Modrinth when you press Install, because its licence does not allow Pelmont Developer Program to host it. Client-side only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A product by its own authors, not made by Pelmont Developer Program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fabric API is also needed. If it is missing from your mods folder, Pelmont Store downloads it from Modrinth as well, and checks it before anything is installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiscoverPage</name>
    <message>
        <source>Discover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Featured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 products</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The product list has not loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing matches your search.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archived</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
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
    <name>LibraryPage</name>
    <message>
        <source>No folder yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose your Minecraft folder on the Models page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Minecraft Launcher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing installed yet. Get a product from Discover.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The product list has not loaded.</source>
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
    <name>ProductPage</name>
    <message>
        <source>Bold looks and fresh features for every world.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light and quick, made for everyday play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Built for servers, just as at home in single player.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A client-side mod by its own authors, installed in one step.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find it on its own website.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A whole pack, kept up to date in one step.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not published</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minecraft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not stated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This product is archived and cannot be installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This product is not installed from here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a Minecraft folder on the Models page first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New creatures for your worlds, spawning where you choose.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Pelmont Agent is not running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelmont Agent is not set up in this folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelmont Agent refused the connection. Check the Pelmont Agent folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelmont Agent is busy. Try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelmont Agent is locked by another action.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The action was not confirmed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program holds Pelmont Agent&apos;s port, so Pelmont sent it nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file tarven-agent.json in this folder is a link or belongs to another user, so Pelmont did not read it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelmont Agent answered in a way Pelmont does not understand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading Fabric API</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking the files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unpacking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backing up your pack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applying the update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Tarven.Core %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follows this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved for the Store. Pelmont does not install updates by itself yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelmont Agent folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save diagnostics report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A text file on this computer. It holds no tokens and no keys. Nothing is sent anywhere.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product list address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latest pack %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown until the product list loads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the Pelmont Agent folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the diagnostics report</source>
        <translation type="unfinished"></translation>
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
<context>
    <name>StudioPage</name>
    <message>
        <source>Running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crashed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running outside Pelmont Agent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agent not running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last backup %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No backup yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore this backup?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server will stop. A fresh backup is taken first. The world is replaced by the one from %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing has happened yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No lines yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolsPage</name>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In development</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rendering performance for Minecraft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shader pack support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shader packs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lighting packs for Minecraft</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdatesPage</name>
    <message>
        <source>No folder yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checks the published versions against your Minecraft folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose your Minecraft folder on the Models page to see updates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The product list has not loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarven::qt::StoreBridge</name>
    <message>
        <source>Saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The choice could not be saved on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file was chosen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report saved on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be saved to that file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archived</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the Pelmont Agent folder in Settings first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending to Pelmont Agent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The action was not confirmed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No backup is chosen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another task is running. Try again when it finishes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restoring the backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing installed to update for %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait for the current task to finish.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose your Minecraft folder first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install a product first. The launcher opens after that.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latest pack %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No folder yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose your Minecraft folder to begin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The product list has not loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the product list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No product list address is set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finding Minecraft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That product is no longer available from Pelmont Store.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarven::qt::StoreWorker</name>
    <message>
        <source>The launcher configuration could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarven.Core is not running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This setting is not kept in the launcher configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The launcher configuration could not be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The launcher configuration could not be read; it was kept as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The install ended without a result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load the product list before installing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a Minecraft folder first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This product name from the product list cannot be used: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The install could not start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The install ended without a message.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The product list could not be used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The product list request could not start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The product list file cannot be opened: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The product list file is too large: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This product cannot be checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No product list: release notes are not shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No release notes for %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarven::qt::TarvenHost</name>
    <message>
        <source>Tarven.Core could not start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
