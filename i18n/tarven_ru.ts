<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>AgentPage</name>
    <message>
        <source>Open Settings</source>
        <translation>Открыть настройки</translation>
    </message>
    <message>
        <source>Pelmont Agent</source>
        <translation>Pelmont Agent</translation>
    </message>
    <message>
        <source>In development</source>
        <translation>В разработке</translation>
    </message>
    <message>
        <source>Pelmont Agent folder</source>
        <translation>Папка Pelmont Agent</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Не задано</translation>
    </message>
    <message>
        <source>Pelmont Agent %1</source>
        <translation>Pelmont Agent версии %1</translation>
    </message>
</context>
<context>
    <name>AlbumPage</name>
    <message>
        <source>Album</source>
        <translation>Альбом</translation>
    </message>
    <message>
        <source>Search recipes</source>
        <translation>Поиск рецептов</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Loading the recipes…</source>
        <translation>Загрузка рецептов…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The recipes could not be loaded. Connect to the internet and open Album again; once loaded, they stay on this computer.</source>
        <translation>Не удалось загрузить рецепты. Подключитесь к интернету и снова откройте «Альбом»; после загрузки они останутся на этом компьютере.</translation>
    </message>
    <message>
        <source>%1 recipes</source>
        <translation>Рецептов: %1</translation>
    </message>
    <message>
        <source>No recipe matches.</source>
        <translation>Нет подходящих рецептов.</translation>
    </message>
    <message>
        <source>Choose a recipe to see how to craft it.</source>
        <translation>Выберите рецепт, чтобы узнать, как его создать.</translation>
    </message>
    <message>
        <source>Crafting</source>
        <translation>Создание</translation>
    </message>
    <message>
        <source>How to obtain</source>
        <translation>Как получить</translation>
    </message>
    <message>
        <source>No recipe information for this item.</source>
        <translation>Для этого предмета нет сведений о рецепте.</translation>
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
        <translation>Лучшие модели</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Установленные</translation>
    </message>
    <message>
        <source>Updates available</source>
        <translation>Есть обновления</translation>
    </message>
    <message>
        <source>Nothing matches this filter.</source>
        <translation>Под этот фильтр ничего не подходит.</translation>
    </message>
</context>
<context>
    <name>BrandModel</name>
    <message>
        <source>Not installed</source>
        <translation>Не установлено</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Актуально</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Доступно обновление</translation>
    </message>
    <message>
        <source>Installed, version unclear</source>
        <translation>Установлено, версия неясна</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Недоступно</translation>
    </message>
</context>
<context>
    <name>BrandsPage</name>
    <message>
        <source>No Minecraft folder chosen</source>
        <translation>Папка Minecraft не выбрана</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Open Minecraft Launcher</source>
        <translation>Открыть Minecraft Launcher</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>latest %1</source>
        <translation>последняя %1</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Установить</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder</source>
        <translation>Выберите папку Minecraft</translation>
    </message>
</context>
<context>
    <name>ConsentDialog</name>
    <message>
        <source>Install this product?</source>
        <translation>Установить этот продукт?</translation>
    </message>
    <message>
        <source>A mod by its own authors, not made by Pelmont Developer Program. Pelmont Store downloads it straight from Modrinth when you press Install, because its licence does not allow Pelmont Developer Program to host it. Client-side only.</source>
        <translation>Мод от его собственных авторов, а не от Pelmont Developer Program. Pelmont Store скачивает его прямо с Modrinth, когда вы нажимаете «Установить», потому что его лицензия не разрешает Pelmont Developer Program размещать его у себя. Только для клиента.</translation>
    </message>
    <message>
        <source>A product by its own authors, not made by Pelmont Developer Program.</source>
        <translation>Продукт от его собственных авторов, а не от Pelmont Developer Program.</translation>
    </message>
    <message>
        <source>Fabric API is also needed. If it is missing from your mods folder, Pelmont Store downloads it from Modrinth as well, and checks it before anything is installed.</source>
        <translation>Также нужен Fabric API. Если его нет в папке mods, Pelmont Store тоже скачает его с Modrinth и проверит, прежде чем что-либо устанавливать.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
</context>
<context>
    <name>DiscoverPage</name>
    <message>
        <source>Discover</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>New release</source>
        <translation>Новый выпуск</translation>
    </message>
    <message>
        <source>Featured</source>
        <translation>Рекомендуем</translation>
    </message>
    <message>
        <source>Version %1 · %2</source>
        <translation>Версия %1 · %2</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>%1 products</source>
        <translation>Продуктов: %1</translation>
    </message>
    <message>
        <source>The product list has not loaded.</source>
        <translation>Список продуктов не загружен.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Nothing matches your search.</source>
        <translation>По вашему запросу ничего не найдено.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>В архиве</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Установлено</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Подробнее</translation>
    </message>
</context>
<context>
    <name>LaunchService</name>
    <message>
        <source>The Minecraft Launcher is open. Choose your Fabric profile and press Play.</source>
        <translation>Minecraft Launcher открыт. Выберите профиль Fabric и нажмите «Играть».</translation>
    </message>
    <message>
        <source>The Minecraft Launcher did not open. Start it yourself and choose your Fabric profile.</source>
        <translation>Minecraft Launcher не открылся. Запустите его сами и выберите профиль Fabric.</translation>
    </message>
</context>
<context>
    <name>LibraryPage</name>
    <message>
        <source>No folder yet</source>
        <translation>Папка не выбрана</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Nothing installed</source>
        <translation>Ничего не установлено</translation>
    </message>
    <message>
        <source>%1 installed</source>
        <translation>Установлено: %1</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder on the Models page.</source>
        <translation>Выберите папку Minecraft на странице «Модели».</translation>
    </message>
    <message>
        <source>Open Minecraft Launcher</source>
        <translation>Открыть Minecraft Launcher</translation>
    </message>
    <message>
        <source>Installed %1</source>
        <translation>Установлена версия %1</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Установлено</translation>
    </message>
    <message>
        <source>Nothing installed yet. Get a product from Discover.</source>
        <translation>Пока ничего не установлено. Выберите продукт в разделе «Обзор».</translation>
    </message>
    <message>
        <source>The product list has not loaded.</source>
        <translation>Список продуктов не загружен.</translation>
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
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>OptimizePage</name>
    <message>
        <source>Unmeasured</source>
        <translation>Не измерено</translation>
    </message>
    <message>
        <source>All done.</source>
        <translation>Готово.</translation>
    </message>
    <message>
        <source>Permission was not given, so it did not run.</source>
        <translation>Разрешение не было дано, поэтому ничего не запущено.</translation>
    </message>
    <message>
        <source>This does not work on this computer yet.</source>
        <translation>На этом компьютере это пока не работает.</translation>
    </message>
    <message>
        <source>That did not work.</source>
        <translation>Не получилось.</translation>
    </message>
    <message>
        <source>Moved %1 files to the Trash. Empty the Trash to get the space back.</source>
        <translation>Перемещено файлов в корзину: %1. Очистите корзину, чтобы вернуть место.</translation>
    </message>
    <message>
        <source>Optimize</source>
        <translation>Оптимизация</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Память</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фоновые</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Работа</translation>
    </message>
    <message>
        <source>Temporary files</source>
        <translation>Временные файлы</translation>
    </message>
    <message>
        <source>Memory free right now</source>
        <translation>Свободная память сейчас</translation>
    </message>
    <message>
        <source>Memory (RAM) is the temporary desk space your computer uses while apps are open.</source>
        <translation>Оперативная память (RAM) — это временный рабочий стол, которым компьютер пользуется, пока открыты приложения.</translation>
    </message>
    <message>
        <source>Tidying up</source>
        <translation>Идёт очистка</translation>
    </message>
    <message>
        <source>Tidy Up Memory</source>
        <translation>Освободить память</translation>
    </message>
    <message>
        <source>Memory freed: %1</source>
        <translation>Освобождено памяти: %1</translation>
    </message>
    <message>
        <source>Background processes are programs running quietly behind the scenes.</source>
        <translation>Фоновые процессы — это программы, которые незаметно работают за кулисами.</translation>
    </message>
    <message>
        <source>Pause Selected Apps</source>
        <translation>Приостановить выбранные</translation>
    </message>
    <message>
        <source>Nothing is paused until you choose it. Everything resumes when Pelmont closes.</source>
        <translation>Ничего не приостанавливается, пока вы этого не выберете. Всё возобновится, когда Pelmont закроется.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Приостановлено</translation>
    </message>
    <message>
        <source>We cannot tell what this one does yet</source>
        <translation>Мы пока не знаем, что делает эта программа</translation>
    </message>
    <message>
        <source>%1 and its helpers</source>
        <translation>%1 и её помощники</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Возобновить</translation>
    </message>
    <message>
        <source>Your work</source>
        <translation>Ваша работа</translation>
    </message>
    <message>
        <source>Choose your work</source>
        <translation>Выберите свою работу</translation>
    </message>
    <message>
        <source>Prioritised</source>
        <translation>В приоритете</translation>
    </message>
    <message>
        <source>Prioritise This Work</source>
        <translation>Дать приоритет этой работе</translation>
    </message>
    <message>
        <source>CPU priority means telling your computer to focus on your main work first.</source>
        <translation>Приоритет процессора означает, что компьютер в первую очередь занимается вашей основной работой.</translation>
    </message>
    <message>
        <source>Speed change</source>
        <translation>Изменение скорости</translation>
    </message>
    <message>
        <source>Frame rate change</source>
        <translation>Изменение частоты кадров</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Cache is leftover temporary notes from apps that are no longer needed.</source>
        <translation>Кэш — это оставшиеся временные заметки приложений, которые больше не нужны.</translation>
    </message>
    <message>
        <source>Only files unused for 7 days go to the Trash, so you can put them back. Your documents and saved work are never touched.</source>
        <translation>В корзину попадают только файлы, не использовавшиеся 7 дней, так что их можно вернуть. Ваши документы и сохранённые работы никогда не затрагиваются.</translation>
    </message>
    <message>
        <source>Unused for 7 days: %1</source>
        <translation>Не использовались 7 дней: %1</translation>
    </message>
    <message>
        <source>Clean Up Temporary Files</source>
        <translation>Очистить временные файлы</translation>
    </message>
</context>
<context>
    <name>ProductPage</name>
    <message>
        <source>Bold looks and fresh features for every world.</source>
        <translation>Яркий облик и новые возможности для любого мира.</translation>
    </message>
    <message>
        <source>Light and quick, made for everyday play.</source>
        <translation>Лёгкий и быстрый — для игры каждый день.</translation>
    </message>
    <message>
        <source>Built for servers, just as at home in single player.</source>
        <translation>Создан для серверов, но так же хорош в одиночной игре.</translation>
    </message>
    <message>
        <source>A client-side mod by its own authors, installed in one step.</source>
        <translation>Клиентский мод от его собственных авторов, устанавливается в один шаг.</translation>
    </message>
    <message>
        <source>Find it on its own website.</source>
        <translation>Ищите его на собственном сайте.</translation>
    </message>
    <message>
        <source>A whole pack, kept up to date in one step.</source>
        <translation>Целая сборка, которая обновляется в один шаг.</translation>
    </message>
    <message>
        <source>Not published</source>
        <translation>Не опубликовано</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>Version %1 · %2</source>
        <translation>Версия %1 · %2</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Minecraft</source>
        <translation>Minecraft</translation>
    </message>
    <message>
        <source>Not stated</source>
        <translation>Не указано</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Сайт</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Что нового</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>История версий</translation>
    </message>
    <message>
        <source>This product is archived and cannot be installed.</source>
        <translation>Этот продукт перенесён в архив, его нельзя установить.</translation>
    </message>
    <message>
        <source>This product is not installed from here.</source>
        <translation>Этот продукт устанавливается не отсюда.</translation>
    </message>
    <message>
        <source>Choose a Minecraft folder on the Models page first.</source>
        <translation>Сначала выберите папку Minecraft на странице «Модели».</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Получить</translation>
    </message>
    <message>
        <source>Open website</source>
        <translation>Открыть сайт</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>New creatures for your worlds, spawning where you choose.</source>
        <translation>Новые существа для ваших миров — появляются там, где вы решите.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Pelmont Agent is not running.</source>
        <translation>Pelmont Agent не запущен.</translation>
    </message>
    <message>
        <source>Pelmont Agent is not set up in this folder.</source>
        <translation>Pelmont Agent не настроен в этой папке.</translation>
    </message>
    <message>
        <source>Pelmont Agent refused the connection. Check the Pelmont Agent folder.</source>
        <translation>Pelmont Agent отклонил подключение. Проверьте папку Pelmont Agent.</translation>
    </message>
    <message>
        <source>Pelmont Agent is busy. Try again in a moment.</source>
        <translation>Pelmont Agent занят. Повторите попытку чуть позже.</translation>
    </message>
    <message>
        <source>Pelmont Agent is locked by another action.</source>
        <translation>Pelmont Agent заблокирован другим действием.</translation>
    </message>
    <message>
        <source>The action was not confirmed.</source>
        <translation>Действие не подтверждено.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Остановлено.</translation>
    </message>
    <message>
        <source>Another program holds Pelmont Agent&apos;s port, so Pelmont sent it nothing.</source>
        <translation>Порт Pelmont Agent занят другой программой, поэтому Pelmont ничего ей не отправил.</translation>
    </message>
    <message>
        <source>The file tarven-agent.json in this folder is a link or belongs to another user, so Pelmont did not read it.</source>
        <translation>Файл tarven-agent.json в этой папке является ссылкой или принадлежит другому пользователю, поэтому Pelmont не стал его читать.</translation>
    </message>
    <message>
        <source>Pelmont Agent answered in a way Pelmont does not understand.</source>
        <translation>Pelmont Agent ответил так, что Pelmont не может понять ответ.</translation>
    </message>
    <message>
        <source>Downloading Fabric API</source>
        <translation>Загрузка Fabric API</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Загрузка %1</translation>
    </message>
    <message>
        <source>Checking the files</source>
        <translation>Проверка файлов</translation>
    </message>
    <message>
        <source>Unpacking</source>
        <translation>Распаковка</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>Установка %1</translation>
    </message>
    <message>
        <source>Backing up your pack</source>
        <translation>Резервное копирование вашего пакета</translation>
    </message>
    <message>
        <source>Applying the update</source>
        <translation>Применение обновления</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>Завершение</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Выполняется</translation>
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
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Follows this computer</source>
        <translation>Как на этом компьютере</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Тёмное</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светлое</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Обновления</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>Автоматические обновления</translation>
    </message>
    <message>
        <source>Saved for the Store. Pelmont does not install updates by itself yet.</source>
        <translation>Сохраняется для магазина. Pelmont пока не устанавливает обновления сам.</translation>
    </message>
    <message>
        <source>Pelmont Agent folder</source>
        <translation>Папка Pelmont Agent</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Не задано</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>Save diagnostics report</source>
        <translation>Сохранить отчёт диагностики</translation>
    </message>
    <message>
        <source>A text file on this computer. It holds no tokens and no keys. Nothing is sent anywhere.</source>
        <translation>Текстовый файл на этом компьютере. В нём нет ни токенов, ни ключей. Ничего никуда не отправляется.</translation>
    </message>
    <message>
        <source>Product list address</source>
        <translation>Адрес списка продуктов</translation>
    </message>
    <message>
        <source>Latest pack %1</source>
        <translation>Последний пакет: %1</translation>
    </message>
    <message>
        <source>Unknown until the product list loads</source>
        <translation>Неизвестно, пока не загрузится список продуктов</translation>
    </message>
    <message>
        <source>Choose the Pelmont Agent folder</source>
        <translation>Выберите папку Pelmont Agent</translation>
    </message>
    <message>
        <source>Save the diagnostics report</source>
        <translation>Сохранение отчёта диагностики</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Discover</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Arcade</source>
        <translation>Arcade</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Библиотека</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Обновления</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Optimize</source>
        <translation>Оптимизация</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Альбом</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Модели</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Агент</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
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
        <translation>Работает</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Запускается</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Обновляется</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Остановлен</translation>
    </message>
    <message>
        <source>Stopping</source>
        <translation>Останавливается</translation>
    </message>
    <message>
        <source>Crashed</source>
        <translation>Аварийно завершён</translation>
    </message>
    <message>
        <source>Running outside Pelmont Agent</source>
        <translation>Работает вне Pelmont Agent</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Agent not running</source>
        <translation>Агент не запущен</translation>
    </message>
    <message>
        <source>%1 online</source>
        <translation>В сети: %1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Запустить</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Перезапустить</translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation>Создать копию сейчас</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Резервные копии</translation>
    </message>
    <message>
        <source>Last backup %1</source>
        <translation>Последняя копия: %1</translation>
    </message>
    <message>
        <source>No backup yet</source>
        <translation>Копий пока нет</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Восстановить…</translation>
    </message>
    <message>
        <source>Restore this backup?</source>
        <translation>Восстановить эту копию?</translation>
    </message>
    <message>
        <source>The server will stop. A fresh backup is taken first. The world is replaced by the one from %1.</source>
        <translation>Сервер остановится. Сначала будет сделана новая копия. Мир заменится миром от %1.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>События</translation>
    </message>
    <message>
        <source>Nothing has happened yet.</source>
        <translation>Пока ничего не произошло.</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>No lines yet.</source>
        <translation>Строк пока нет.</translation>
    </message>
</context>
<context>
    <name>ToolsPage</name>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>In development</source>
        <translation>В разработке</translation>
    </message>
    <message>
        <source>Rendering performance for Minecraft</source>
        <translation>Производительность рендеринга для Minecraft</translation>
    </message>
    <message>
        <source>Shader pack support</source>
        <translation>Поддержка шейдерпаков</translation>
    </message>
    <message>
        <source>Shader packs</source>
        <translation>Шейдерпаки</translation>
    </message>
    <message>
        <source>Lighting packs for Minecraft</source>
        <translation>Пакеты освещения для Minecraft</translation>
    </message>
</context>
<context>
    <name>UpdatesPage</name>
    <message>
        <source>No folder yet</source>
        <translation>Папка не выбрана</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Актуально</translation>
    </message>
    <message>
        <source>%1 to update</source>
        <translation>Обновлений: %1</translation>
    </message>
    <message>
        <source>Checks the published versions against your Minecraft folder.</source>
        <translation>Сравнивает опубликованные версии с вашей папкой Minecraft.</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Обновить все</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Проверить снова</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>С %1 на %2</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder on the Models page to see updates.</source>
        <translation>Чтобы увидеть обновления, выберите папку Minecraft на странице «Модели».</translation>
    </message>
    <message>
        <source>The product list has not loaded.</source>
        <translation>Список продуктов не загружен.</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>Всё обновлено.</translation>
    </message>
</context>
<context>
    <name>tarven::qt::StoreBridge</name>
    <message>
        <source>Saving</source>
        <translation>Сохранение</translation>
    </message>
    <message>
        <source>The choice could not be saved on this computer.</source>
        <translation>Не удалось сохранить выбор на этом компьютере.</translation>
    </message>
    <message>
        <source>No file was chosen.</source>
        <translation>Файл не выбран.</translation>
    </message>
    <message>
        <source>Report saved on this computer.</source>
        <translation>Отчёт сохранён на этом компьютере.</translation>
    </message>
    <message>
        <source>The report could not be saved to that file.</source>
        <translation>Не удалось сохранить отчёт в этот файл.</translation>
    </message>
    <message>
        <source>Top Models</source>
        <translation>Лучшие модели</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>Скоро</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>В архиве</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Получить</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Установлено</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Сайт</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Choose the Pelmont Agent folder in Settings first.</source>
        <translation>Сначала выберите папку Pelmont Agent в настройках.</translation>
    </message>
    <message>
        <source>Sending to Pelmont Agent</source>
        <translation>Отправка в Pelmont Agent</translation>
    </message>
    <message>
        <source>The action was not confirmed.</source>
        <translation>Действие не подтверждено.</translation>
    </message>
    <message>
        <source>No backup is chosen.</source>
        <translation>Резервная копия не выбрана.</translation>
    </message>
    <message>
        <source>Another task is running. Try again when it finishes.</source>
        <translation>Выполняется другая задача. Повторите попытку, когда она завершится.</translation>
    </message>
    <message>
        <source>Restoring the backup</source>
        <translation>Восстановление резервной копии</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>Установка %1</translation>
    </message>
    <message>
        <source>Nothing installed to update for %1.</source>
        <translation>Для %1 нечего обновлять: ничего не установлено.</translation>
    </message>
    <message>
        <source>Updating %1</source>
        <translation>Обновление %1</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>Всё обновлено.</translation>
    </message>
    <message>
        <source>Cancelling</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Wait for the current task to finish.</source>
        <translation>Дождитесь завершения текущей задачи.</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder first.</source>
        <translation>Сначала выберите свою папку Minecraft.</translation>
    </message>
    <message>
        <source>Install a product first. The launcher opens after that.</source>
        <translation>Сначала установите продукт. После этого откроется лаунчер.</translation>
    </message>
    <message>
        <source>Latest pack %1</source>
        <translation>Последний пакет %1</translation>
    </message>
    <message>
        <source>No folder yet</source>
        <translation>Папка не выбрана</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder to begin.</source>
        <translation>Чтобы начать, выберите свою папку Minecraft.</translation>
    </message>
    <message>
        <source>Nothing to show</source>
        <translation>Нечего показать</translation>
    </message>
    <message>
        <source>The product list has not loaded.</source>
        <translation>Список продуктов не загружен.</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Всё актуально</translation>
    </message>
    <message>
        <source>%1 to update</source>
        <translation>Обновлений: %1</translation>
    </message>
    <message>
        <source>Reading settings</source>
        <translation>Чтение настроек</translation>
    </message>
    <message>
        <source>Reading the product list</source>
        <translation>Чтение списка продуктов</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Проверка обновлений</translation>
    </message>
    <message>
        <source>No product list address is set.</source>
        <translation>Адрес списка продуктов не задан.</translation>
    </message>
    <message>
        <source>Reading the folder</source>
        <translation>Чтение папки</translation>
    </message>
    <message>
        <source>Finding Minecraft</source>
        <translation>Поиск Minecraft</translation>
    </message>
    <message>
        <source>That product is no longer available from Pelmont Store.</source>
        <translation>Этот продукт больше не доступен в Pelmont Store.</translation>
    </message>
</context>
<context>
    <name>tarven::qt::StoreWorker</name>
    <message>
        <source>The launcher configuration could not be read</source>
        <translation>Не удалось прочитать конфигурацию лаунчера</translation>
    </message>
    <message>
        <source>Tarven.Core is not running</source>
        <translation>Tarven.Core не запущен</translation>
    </message>
    <message>
        <source>This setting is not kept in the launcher configuration.</source>
        <translation>Этот параметр не хранится в конфигурации лаунчера.</translation>
    </message>
    <message>
        <source>The launcher configuration could not be saved</source>
        <translation>Не удалось сохранить конфигурацию лаунчера</translation>
    </message>
    <message>
        <source>The launcher configuration could not be read; it was kept as %1.</source>
        <translation>Не удалось прочитать конфигурацию лаунчера; она сохранена как %1.</translation>
    </message>
    <message>
        <source>The install ended without a result.</source>
        <translation>Установка завершилась без результата.</translation>
    </message>
    <message>
        <source>Load the product list before installing.</source>
        <translation>Перед установкой загрузите список продуктов.</translation>
    </message>
    <message>
        <source>Choose a Minecraft folder first.</source>
        <translation>Сначала выберите папку Minecraft.</translation>
    </message>
    <message>
        <source>This product name from the product list cannot be used: %1</source>
        <translation>Это название продукта из списка продуктов нельзя использовать: %1</translation>
    </message>
    <message>
        <source>The install could not start</source>
        <translation>Не удалось начать установку</translation>
    </message>
    <message>
        <source>The install ended without a message.</source>
        <translation>Установка завершилась без сообщения.</translation>
    </message>
    <message>
        <source>The product list could not be used</source>
        <translation>Не удалось использовать список продуктов</translation>
    </message>
    <message>
        <source>The product list request could not start</source>
        <translation>Не удалось отправить запрос списка продуктов</translation>
    </message>
    <message>
        <source>The product list file cannot be opened: %1</source>
        <translation>Не удаётся открыть файл списка продуктов: %1</translation>
    </message>
    <message>
        <source>The product list file is too large: %1</source>
        <translation>Файл списка продуктов слишком большой: %1</translation>
    </message>
    <message>
        <source>This product cannot be checked</source>
        <translation>Не удаётся проверить этот продукт</translation>
    </message>
    <message>
        <source>No product list: release notes are not shown.</source>
        <translation>Нет списка продуктов: примечания к выпуску не показываются.</translation>
    </message>
    <message>
        <source>No release notes for %1.</source>
        <translation>Нет примечаний к выпуску для %1.</translation>
    </message>
</context>
<context>
    <name>tarven::qt::TarvenHost</name>
    <message>
        <source>Tarven.Core could not start</source>
        <translation>Не удалось запустить Tarven.Core</translation>
    </message>
</context>
</TS>
