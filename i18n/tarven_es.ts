<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>AgentPage</name>
    <message>
        <source>Open Settings</source>
        <translation>Abrir ajustes</translation>
    </message>
</context>
<context>
    <name>AlbumPage</name>
    <message>
        <source>Album</source>
        <translation>Álbum</translation>
    </message>
    <message>
        <source>Search recipes</source>
        <translation>Buscar recetas</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Loading the recipes…</source>
        <translation>Cargando las recetas…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The recipes could not be loaded. Connect to the internet and open Album again; once loaded, they stay on this computer.</source>
        <translation>No se pudieron cargar las recetas. Conéctate a internet y vuelve a abrir Álbum; una vez cargadas, se quedan en este ordenador.</translation>
    </message>
    <message>
        <source>%1 recipes</source>
        <translation>%1 recetas</translation>
    </message>
    <message>
        <source>No recipe matches.</source>
        <translation>Ninguna receta coincide.</translation>
    </message>
    <message>
        <source>Choose a recipe to see how to craft it.</source>
        <translation>Elige una receta para ver cómo fabricarla.</translation>
    </message>
    <message>
        <source>Crafting</source>
        <translation>Fabricación</translation>
    </message>
    <message>
        <source>How to obtain</source>
        <translation>Cómo conseguirlo</translation>
    </message>
    <message>
        <source>No recipe information for this item.</source>
        <translation>No hay información de receta para este objeto.</translation>
    </message>
</context>
<context>
    <name>BrandModel</name>
    <message>
        <source>Not installed</source>
        <translation>No instalado</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Actualizado</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <source>Installed, version unclear</source>
        <translation>Instalado, versión desconocida</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>No disponible</translation>
    </message>
</context>
<context>
    <name>LaunchService</name>
    <message>
        <source>The Minecraft Launcher is open. Choose your Fabric profile and press Play.</source>
        <translation>El Minecraft Launcher está abierto. Elige tu perfil de Fabric y pulsa Jugar.</translation>
    </message>
    <message>
        <source>The Minecraft Launcher did not open. Start it yourself and choose your Fabric profile.</source>
        <translation>El Minecraft Launcher no se abrió. Ábrelo tú mismo y elige tu perfil de Fabric.</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>OptimizePage</name>
    <message>
        <source>Unmeasured</source>
        <translation>Sin medir</translation>
    </message>
    <message>
        <source>All done.</source>
        <translation>Listo.</translation>
    </message>
    <message>
        <source>Permission was not given, so it did not run.</source>
        <translation>No se concedió el permiso, así que no se ejecutó.</translation>
    </message>
    <message>
        <source>This does not work on this computer yet.</source>
        <translation>Esto aún no funciona en este ordenador.</translation>
    </message>
    <message>
        <source>That did not work.</source>
        <translation>No ha funcionado.</translation>
    </message>
    <message>
        <source>Moved %1 files to the Trash. Empty the Trash to get the space back.</source>
        <translation>Se movieron %1 archivos a la papelera. Vacía la papelera para recuperar el espacio.</translation>
    </message>
    <message>
        <source>Optimize</source>
        <translation>Optimizar</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Segundo plano</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Trabajo</translation>
    </message>
    <message>
        <source>Temporary files</source>
        <translation>Archivos temporales</translation>
    </message>
    <message>
        <source>Memory free right now</source>
        <translation>Memoria libre ahora mismo</translation>
    </message>
    <message>
        <source>Memory (RAM) is the temporary desk space your computer uses while apps are open.</source>
        <translation>La memoria (RAM) es el espacio de escritorio temporal que usa tu ordenador mientras hay apps abiertas.</translation>
    </message>
    <message>
        <source>Tidying up</source>
        <translation>Liberando</translation>
    </message>
    <message>
        <source>Tidy Up Memory</source>
        <translation>Liberar memoria</translation>
    </message>
    <message>
        <source>Memory freed: %1</source>
        <translation>Memoria liberada: %1</translation>
    </message>
    <message>
        <source>Background processes are programs running quietly behind the scenes.</source>
        <translation>Los procesos en segundo plano son programas que se ejecutan discretamente entre bastidores.</translation>
    </message>
    <message>
        <source>Pause Selected Apps</source>
        <translation>Pausar las apps elegidas</translation>
    </message>
    <message>
        <source>Nothing is paused until you choose it. Everything resumes when Pelmont closes.</source>
        <translation>Nada se pausa hasta que tú lo elijas. Todo se reanuda al cerrar Pelmont.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>We cannot tell what this one does yet</source>
        <translation>Aún no sabemos qué hace este programa</translation>
    </message>
    <message>
        <source>%1 and its helpers</source>
        <translation>%1 y sus ayudantes</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Your work</source>
        <translation>Tu trabajo</translation>
    </message>
    <message>
        <source>Choose your work</source>
        <translation>Elige tu trabajo</translation>
    </message>
    <message>
        <source>Prioritised</source>
        <translation>Con prioridad</translation>
    </message>
    <message>
        <source>Prioritise This Work</source>
        <translation>Dar prioridad a este trabajo</translation>
    </message>
    <message>
        <source>CPU priority means telling your computer to focus on your main work first.</source>
        <translation>La prioridad de CPU significa que tu ordenador se ocupa primero de tu trabajo principal.</translation>
    </message>
    <message>
        <source>Speed change</source>
        <translation>Cambio de velocidad</translation>
    </message>
    <message>
        <source>Frame rate change</source>
        <translation>Cambio de fotogramas por segundo</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Comprobando</translation>
    </message>
    <message>
        <source>Cache is leftover temporary notes from apps that are no longer needed.</source>
        <translation>La caché son notas temporales que dejaron apps y que ya no hacen falta.</translation>
    </message>
    <message>
        <source>Only files unused for 7 days go to the Trash, so you can put them back. Your documents and saved work are never touched.</source>
        <translation>Solo van a la papelera los archivos sin usar durante 7 días, así que puedes recuperarlos. Tus documentos y trabajos guardados nunca se tocan.</translation>
    </message>
    <message>
        <source>Unused for 7 days: %1</source>
        <translation>Sin usar durante 7 días: %1</translation>
    </message>
    <message>
        <source>Clean Up Temporary Files</source>
        <translation>Limpiar archivos temporales</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Discover</source>
        <translation>Descubrir</translation>
    </message>
    <message>
        <source>Arcade</source>
        <translation>Arcade</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Optimize</source>
        <translation>Optimizar</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Álbum</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelos</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Agente</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Pelmont</source>
        <translation>Pelmont</translation>
    </message>
</context>
</TS>
