<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>AgentPage</name>
    <message>
        <source>Open Settings</source>
        <translation>Открыть настройки</translation>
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
</TS>
