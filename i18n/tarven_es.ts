<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>AgentPage</name>
    <message>
        <source>Open Settings</source>
        <translation>Abrir ajustes</translation>
    </message>
    <message>
        <source>Pelmont Agent</source>
        <translation>Pelmont Agent</translation>
    </message>
    <message>
        <source>In development</source>
        <translation>En desarrollo</translation>
    </message>
    <message>
        <source>Pelmont Agent folder</source>
        <translation>Carpeta de Pelmont Agent</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Sin definir</translation>
    </message>
    <message>
        <source>Pelmont Agent %1</source>
        <translation>Pelmont Agent versión %1</translation>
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
    <name>ArcadePage</name>
    <message>
        <source>Arcade</source>
        <translation>Arcade</translation>
    </message>
    <message>
        <source>Top Models</source>
        <translation>Modelos destacados</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instalados</translation>
    </message>
    <message>
        <source>Updates available</source>
        <translation>Con actualizaciones</translation>
    </message>
    <message>
        <source>Nothing matches this filter.</source>
        <translation>Nada coincide con este filtro.</translation>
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
    <name>BrandsPage</name>
    <message>
        <source>No Minecraft folder chosen</source>
        <translation>No se ha elegido ninguna carpeta de Minecraft</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Open Minecraft Launcher</source>
        <translation>Abrir Minecraft Launcher</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>latest %1</source>
        <translation>última %1</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder</source>
        <translation>Elige tu carpeta de Minecraft</translation>
    </message>
</context>
<context>
    <name>ConsentDialog</name>
    <message>
        <source>Install this product?</source>
        <translation>¿Instalar este producto?</translation>
    </message>
    <message>
        <source>A mod by its own authors, not made by Pelmont Developer Program. Pelmont Store downloads it straight from Modrinth when you press Install, because its licence does not allow Pelmont Developer Program to host it. Client-side only.</source>
        <translation>Un mod de sus propios autores, no creado por Pelmont Developer Program. Pelmont Store lo descarga directamente de Modrinth cuando pulsas Instalar, porque su licencia no permite que Pelmont Developer Program lo aloje. Solo para el cliente.</translation>
    </message>
    <message>
        <source>A product by its own authors, not made by Pelmont Developer Program.</source>
        <translation>Un producto de sus propios autores, no creado por Pelmont Developer Program.</translation>
    </message>
    <message>
        <source>Fabric API is also needed. If it is missing from your mods folder, Pelmont Store downloads it from Modrinth as well, and checks it before anything is installed.</source>
        <translation>También hace falta Fabric API. Si no está en tu carpeta mods, Pelmont Store también la descarga de Modrinth y la comprueba antes de instalar nada.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>DiscoverPage</name>
    <message>
        <source>Discover</source>
        <translation>Descubrir</translation>
    </message>
    <message>
        <source>New release</source>
        <translation>Nueva versión</translation>
    </message>
    <message>
        <source>Featured</source>
        <translation>Destacado</translation>
    </message>
    <message>
        <source>Version %1 · %2</source>
        <translation>Versión %1 · %2</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>%1 products</source>
        <translation>%1 productos</translation>
    </message>
    <message>
        <source>The product list has not loaded.</source>
        <translation>La lista de productos no se ha cargado.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Nothing matches your search.</source>
        <translation>Nada coincide con tu búsqueda.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archivado</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instalado</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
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
    <name>LibraryPage</name>
    <message>
        <source>No folder yet</source>
        <translation>Aún no hay carpeta</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Nothing installed</source>
        <translation>Nada instalado</translation>
    </message>
    <message>
        <source>%1 installed</source>
        <translation>%1 instalados</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder on the Models page.</source>
        <translation>Elige tu carpeta de Minecraft en la página Modelos.</translation>
    </message>
    <message>
        <source>Open Minecraft Launcher</source>
        <translation>Abrir Minecraft Launcher</translation>
    </message>
    <message>
        <source>Installed %1</source>
        <translation>Instalado: %1</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instalado</translation>
    </message>
    <message>
        <source>Nothing installed yet. Get a product from Discover.</source>
        <translation>Aún no hay nada instalado. Consigue un producto en Descubrir.</translation>
    </message>
    <message>
        <source>The product list has not loaded.</source>
        <translation>La lista de productos no se ha cargado.</translation>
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
    <name>ProductPage</name>
    <message>
        <source>Bold looks and fresh features for every world.</source>
        <translation>Un aspecto atrevido y funciones nuevas para cada mundo.</translation>
    </message>
    <message>
        <source>Light and quick, made for everyday play.</source>
        <translation>Ligero y rápido, pensado para jugar cada día.</translation>
    </message>
    <message>
        <source>Built for servers, just as at home in single player.</source>
        <translation>Hecho para servidores, e igual de cómodo en un jugador.</translation>
    </message>
    <message>
        <source>A client-side mod by its own authors, installed in one step.</source>
        <translation>Un mod del lado del cliente, de sus propios autores, instalado en un solo paso.</translation>
    </message>
    <message>
        <source>Find it on its own website.</source>
        <translation>Encuéntralo en su propio sitio web.</translation>
    </message>
    <message>
        <source>A whole pack, kept up to date in one step.</source>
        <translation>Un paquete completo, actualizado en un solo paso.</translation>
    </message>
    <message>
        <source>Not published</source>
        <translation>No publicado</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Version %1 · %2</source>
        <translation>Versión %1 · %2</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Minecraft</source>
        <translation>Minecraft</translation>
    </message>
    <message>
        <source>Not stated</source>
        <translation>No indicado</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Novedades</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Historial de versiones</translation>
    </message>
    <message>
        <source>This product is archived and cannot be installed.</source>
        <translation>Este producto está archivado y no se puede instalar.</translation>
    </message>
    <message>
        <source>This product is not installed from here.</source>
        <translation>Este producto no se instala desde aquí.</translation>
    </message>
    <message>
        <source>Choose a Minecraft folder on the Models page first.</source>
        <translation>Primero elige una carpeta de Minecraft en la página Modelos.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Obtener</translation>
    </message>
    <message>
        <source>Open website</source>
        <translation>Abrir sitio web</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>New creatures for your worlds, spawning where you choose.</source>
        <translation>Nuevas criaturas para tus mundos, que aparecen donde tú elijas.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Pelmont Agent is not running.</source>
        <translation>Pelmont Agent no se está ejecutando.</translation>
    </message>
    <message>
        <source>Pelmont Agent is not set up in this folder.</source>
        <translation>Pelmont Agent no está configurado en esta carpeta.</translation>
    </message>
    <message>
        <source>Pelmont Agent refused the connection. Check the Pelmont Agent folder.</source>
        <translation>Pelmont Agent rechazó la conexión. Revisa la carpeta de Pelmont Agent.</translation>
    </message>
    <message>
        <source>Pelmont Agent is busy. Try again in a moment.</source>
        <translation>Pelmont Agent está ocupado. Inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>Pelmont Agent is locked by another action.</source>
        <translation>Pelmont Agent está bloqueado por otra acción.</translation>
    </message>
    <message>
        <source>The action was not confirmed.</source>
        <translation>La acción no se confirmó.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Detenido.</translation>
    </message>
    <message>
        <source>Another program holds Pelmont Agent&apos;s port, so Pelmont sent it nothing.</source>
        <translation>Otro programa ocupa el puerto de Pelmont Agent, así que Pelmont no le envió nada.</translation>
    </message>
    <message>
        <source>The file tarven-agent.json in this folder is a link or belongs to another user, so Pelmont did not read it.</source>
        <translation>El archivo tarven-agent.json de esta carpeta es un enlace o pertenece a otro usuario, así que Pelmont no lo leyó.</translation>
    </message>
    <message>
        <source>Pelmont Agent answered in a way Pelmont does not understand.</source>
        <translation>Pelmont Agent respondió de una forma que Pelmont no entiende.</translation>
    </message>
    <message>
        <source>Downloading Fabric API</source>
        <translation>Descargando Fabric API</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Descargando %1</translation>
    </message>
    <message>
        <source>Checking the files</source>
        <translation>Comprobando los archivos</translation>
    </message>
    <message>
        <source>Unpacking</source>
        <translation>Descomprimiendo</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>Instalando %1</translation>
    </message>
    <message>
        <source>Backing up your pack</source>
        <translation>Haciendo una copia de seguridad de tu paquete</translation>
    </message>
    <message>
        <source>Applying the update</source>
        <translation>Aplicando la actualización</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>Finalizando</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Trabajando</translation>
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
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Follows this computer</source>
        <translation>Igual que este ordenador</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>Actualizaciones automáticas</translation>
    </message>
    <message>
        <source>Saved for the Store. Pelmont does not install updates by itself yet.</source>
        <translation>Se guarda para la tienda. Pelmont todavía no instala actualizaciones por sí solo.</translation>
    </message>
    <message>
        <source>Pelmont Agent folder</source>
        <translation>Carpeta de Pelmont Agent</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Sin definir</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Save diagnostics report</source>
        <translation>Guardar informe de diagnóstico</translation>
    </message>
    <message>
        <source>A text file on this computer. It holds no tokens and no keys. Nothing is sent anywhere.</source>
        <translation>Un archivo de texto en este ordenador. No contiene tokens ni claves. No se envía nada a ninguna parte.</translation>
    </message>
    <message>
        <source>Product list address</source>
        <translation>Dirección de la lista de productos</translation>
    </message>
    <message>
        <source>Latest pack %1</source>
        <translation>Último paquete %1</translation>
    </message>
    <message>
        <source>Unknown until the product list loads</source>
        <translation>Desconocido hasta que se cargue la lista de productos</translation>
    </message>
    <message>
        <source>Choose the Pelmont Agent folder</source>
        <translation>Elige la carpeta de Pelmont Agent</translation>
    </message>
    <message>
        <source>Save the diagnostics report</source>
        <translation>Guardar el informe de diagnóstico</translation>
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
<context>
    <name>StudioPage</name>
    <message>
        <source>Running</source>
        <translation>En marcha</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Iniciando</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Actualizando</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Stopping</source>
        <translation>Deteniendo</translation>
    </message>
    <message>
        <source>Crashed</source>
        <translation>Se bloqueó</translation>
    </message>
    <message>
        <source>Running outside Pelmont Agent</source>
        <translation>En marcha fuera de Pelmont Agent</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Agent not running</source>
        <translation>El agente no está en marcha</translation>
    </message>
    <message>
        <source>%1 online</source>
        <translation>%1 en línea</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation>Hacer copia ahora</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Copias de seguridad</translation>
    </message>
    <message>
        <source>Last backup %1</source>
        <translation>Última copia %1</translation>
    </message>
    <message>
        <source>No backup yet</source>
        <translation>Aún no hay copias</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Restaurar…</translation>
    </message>
    <message>
        <source>Restore this backup?</source>
        <translation>¿Restaurar esta copia de seguridad?</translation>
    </message>
    <message>
        <source>The server will stop. A fresh backup is taken first. The world is replaced by the one from %1.</source>
        <translation>El servidor se detendrá. Primero se hace una copia nueva. El mundo se sustituye por el del %1.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Actividad</translation>
    </message>
    <message>
        <source>Nothing has happened yet.</source>
        <translation>Aún no ha pasado nada.</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>No lines yet.</source>
        <translation>Aún no hay líneas.</translation>
    </message>
</context>
<context>
    <name>ToolsPage</name>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>In development</source>
        <translation>En desarrollo</translation>
    </message>
    <message>
        <source>Rendering performance for Minecraft</source>
        <translation>Rendimiento gráfico para Minecraft</translation>
    </message>
    <message>
        <source>Shader pack support</source>
        <translation>Compatibilidad con paquetes de shaders</translation>
    </message>
    <message>
        <source>Shader packs</source>
        <translation>Paquetes de shaders</translation>
    </message>
    <message>
        <source>Lighting packs for Minecraft</source>
        <translation>Paquetes de iluminación para Minecraft</translation>
    </message>
</context>
<context>
    <name>UpdatesPage</name>
    <message>
        <source>No folder yet</source>
        <translation>Aún no hay carpeta</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Actualizado</translation>
    </message>
    <message>
        <source>%1 to update</source>
        <translation>%1 por actualizar</translation>
    </message>
    <message>
        <source>Checks the published versions against your Minecraft folder.</source>
        <translation>Compara las versiones publicadas con tu carpeta de Minecraft.</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Actualizar todo</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Volver a comprobar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>De %1 a %2</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder on the Models page to see updates.</source>
        <translation>Elige tu carpeta de Minecraft en la página Modelos para ver las actualizaciones.</translation>
    </message>
    <message>
        <source>The product list has not loaded.</source>
        <translation>La lista de productos no se ha cargado.</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>Todo está actualizado.</translation>
    </message>
</context>
<context>
    <name>tarven::qt::StoreBridge</name>
    <message>
        <source>Saving</source>
        <translation>Guardando</translation>
    </message>
    <message>
        <source>The choice could not be saved on this computer.</source>
        <translation>No se pudo guardar la elección en este equipo.</translation>
    </message>
    <message>
        <source>No file was chosen.</source>
        <translation>No se eligió ningún archivo.</translation>
    </message>
    <message>
        <source>Report saved on this computer.</source>
        <translation>Informe guardado en este equipo.</translation>
    </message>
    <message>
        <source>The report could not be saved to that file.</source>
        <translation>No se pudo guardar el informe en ese archivo.</translation>
    </message>
    <message>
        <source>Top Models</source>
        <translation>Modelos destacados</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>Próximamente</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archivado</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Obtener</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instalado</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Iniciando</translation>
    </message>
    <message>
        <source>Choose the Pelmont Agent folder in Settings first.</source>
        <translation>Primero elige la carpeta de Pelmont Agent en Ajustes.</translation>
    </message>
    <message>
        <source>Sending to Pelmont Agent</source>
        <translation>Enviando a Pelmont Agent</translation>
    </message>
    <message>
        <source>The action was not confirmed.</source>
        <translation>La acción no se confirmó.</translation>
    </message>
    <message>
        <source>No backup is chosen.</source>
        <translation>No se ha elegido ninguna copia de seguridad.</translation>
    </message>
    <message>
        <source>Another task is running. Try again when it finishes.</source>
        <translation>Hay otra tarea en curso. Vuelve a intentarlo cuando termine.</translation>
    </message>
    <message>
        <source>Restoring the backup</source>
        <translation>Restaurando la copia de seguridad</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>Instalando %1</translation>
    </message>
    <message>
        <source>Nothing installed to update for %1.</source>
        <translation>No hay nada instalado de %1 que actualizar.</translation>
    </message>
    <message>
        <source>Updating %1</source>
        <translation>Actualizando %1</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>Todo está al día.</translation>
    </message>
    <message>
        <source>Cancelling</source>
        <translation>Cancelando</translation>
    </message>
    <message>
        <source>Wait for the current task to finish.</source>
        <translation>Espera a que termine la tarea actual.</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder first.</source>
        <translation>Primero elige tu carpeta de Minecraft.</translation>
    </message>
    <message>
        <source>Install a product first. The launcher opens after that.</source>
        <translation>Primero instala un producto. Después se abrirá el launcher.</translation>
    </message>
    <message>
        <source>Latest pack %1</source>
        <translation>Último paquete %1</translation>
    </message>
    <message>
        <source>No folder yet</source>
        <translation>Aún no hay carpeta</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder to begin.</source>
        <translation>Elige tu carpeta de Minecraft para empezar.</translation>
    </message>
    <message>
        <source>Nothing to show</source>
        <translation>Nada que mostrar</translation>
    </message>
    <message>
        <source>The product list has not loaded.</source>
        <translation>La lista de productos no se ha cargado.</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Al día</translation>
    </message>
    <message>
        <source>%1 to update</source>
        <translation>%1 por actualizar</translation>
    </message>
    <message>
        <source>Reading settings</source>
        <translation>Leyendo los ajustes</translation>
    </message>
    <message>
        <source>Reading the product list</source>
        <translation>Leyendo la lista de productos</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Buscando actualizaciones</translation>
    </message>
    <message>
        <source>No product list address is set.</source>
        <translation>No hay ninguna dirección configurada para la lista de productos.</translation>
    </message>
    <message>
        <source>Reading the folder</source>
        <translation>Leyendo la carpeta</translation>
    </message>
    <message>
        <source>Finding Minecraft</source>
        <translation>Buscando Minecraft</translation>
    </message>
    <message>
        <source>That product is no longer available from Pelmont Store.</source>
        <translation>Ese producto ya no está disponible en Pelmont Store.</translation>
    </message>
</context>
<context>
    <name>tarven::qt::StoreWorker</name>
    <message>
        <source>The launcher configuration could not be read</source>
        <translation>No se pudo leer la configuración del launcher</translation>
    </message>
    <message>
        <source>Tarven.Core is not running</source>
        <translation>Tarven.Core no se está ejecutando</translation>
    </message>
    <message>
        <source>This setting is not kept in the launcher configuration.</source>
        <translation>Este ajuste no se guarda en la configuración del launcher.</translation>
    </message>
    <message>
        <source>The launcher configuration could not be saved</source>
        <translation>No se pudo guardar la configuración del launcher</translation>
    </message>
    <message>
        <source>The launcher configuration could not be read; it was kept as %1.</source>
        <translation>No se pudo leer la configuración del launcher; se conservó como %1.</translation>
    </message>
    <message>
        <source>The install ended without a result.</source>
        <translation>La instalación terminó sin resultado.</translation>
    </message>
    <message>
        <source>Load the product list before installing.</source>
        <translation>Carga la lista de productos antes de instalar.</translation>
    </message>
    <message>
        <source>Choose a Minecraft folder first.</source>
        <translation>Primero elige una carpeta de Minecraft.</translation>
    </message>
    <message>
        <source>This product name from the product list cannot be used: %1</source>
        <translation>No se puede usar este nombre de producto de la lista de productos: %1</translation>
    </message>
    <message>
        <source>The install could not start</source>
        <translation>No se pudo iniciar la instalación</translation>
    </message>
    <message>
        <source>The install ended without a message.</source>
        <translation>La instalación terminó sin ningún mensaje.</translation>
    </message>
    <message>
        <source>The product list could not be used</source>
        <translation>No se pudo usar la lista de productos</translation>
    </message>
    <message>
        <source>The product list request could not start</source>
        <translation>No se pudo iniciar la solicitud de la lista de productos</translation>
    </message>
    <message>
        <source>The product list file cannot be opened: %1</source>
        <translation>No se puede abrir el archivo de la lista de productos: %1</translation>
    </message>
    <message>
        <source>The product list file is too large: %1</source>
        <translation>El archivo de la lista de productos es demasiado grande: %1</translation>
    </message>
    <message>
        <source>This product cannot be checked</source>
        <translation>No se puede comprobar este producto</translation>
    </message>
    <message>
        <source>No product list: release notes are not shown.</source>
        <translation>No hay lista de productos: no se muestran las notas de la versión.</translation>
    </message>
    <message>
        <source>No release notes for %1.</source>
        <translation>No hay notas de la versión de %1.</translation>
    </message>
</context>
<context>
    <name>tarven::qt::TarvenHost</name>
    <message>
        <source>Tarven.Core could not start</source>
        <translation>No se pudo iniciar Tarven.Core</translation>
    </message>
</context>
</TS>
