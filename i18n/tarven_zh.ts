<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>AgentPage</name>
    <message>
        <source>Open Settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>Pelmont Agent</source>
        <translation>Pelmont Agent</translation>
    </message>
    <message>
        <source>In development</source>
        <translation>开发中</translation>
    </message>
    <message>
        <source>Pelmont Agent folder</source>
        <translation>Pelmont Agent 文件夹</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>未设置</translation>
    </message>
    <message>
        <source>Pelmont Agent %1</source>
        <translation>Pelmont Agent 版本 %1</translation>
    </message>
</context>
<context>
    <name>AlbumPage</name>
    <message>
        <source>Album</source>
        <translation>图鉴</translation>
    </message>
    <message>
        <source>Search recipes</source>
        <translation>搜索配方</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Loading the recipes…</source>
        <translation>正在加载配方…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The recipes could not be loaded. Connect to the internet and open Album again; once loaded, they stay on this computer.</source>
        <translation>无法加载配方。请连接互联网后重新打开图鉴；加载一次后，配方会保留在这台电脑上。</translation>
    </message>
    <message>
        <source>%1 recipes</source>
        <translation>%1 个配方</translation>
    </message>
    <message>
        <source>No recipe matches.</source>
        <translation>没有匹配的配方。</translation>
    </message>
    <message>
        <source>Choose a recipe to see how to craft it.</source>
        <translation>选择一个配方，查看它的合成方法。</translation>
    </message>
    <message>
        <source>Crafting</source>
        <translation>合成</translation>
    </message>
    <message>
        <source>How to obtain</source>
        <translation>获取方式</translation>
    </message>
    <message>
        <source>No recipe information for this item.</source>
        <translation>此物品没有配方信息。</translation>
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
        <translation>热门模型</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>已安装</translation>
    </message>
    <message>
        <source>Updates available</source>
        <translation>有可用更新</translation>
    </message>
    <message>
        <source>Nothing matches this filter.</source>
        <translation>没有符合此筛选条件的内容。</translation>
    </message>
</context>
<context>
    <name>BrandModel</name>
    <message>
        <source>Not installed</source>
        <translation>未安装</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>已是最新</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>有可用更新</translation>
    </message>
    <message>
        <source>Installed, version unclear</source>
        <translation>已安装，版本不明</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>不可用</translation>
    </message>
</context>
<context>
    <name>BrandsPage</name>
    <message>
        <source>No Minecraft folder chosen</source>
        <translation>尚未选择 Minecraft 文件夹</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Open Minecraft Launcher</source>
        <translation>打开 Minecraft Launcher</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>latest %1</source>
        <translation>最新 %1</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder</source>
        <translation>选择你的 Minecraft 文件夹</translation>
    </message>
</context>
<context>
    <name>ConsentDialog</name>
    <message>
        <source>Install this product?</source>
        <translation>要安装此产品吗？</translation>
    </message>
    <message>
        <source>A mod by its own authors, not made by Pelmont Developer Program. Pelmont Store downloads it straight from Modrinth when you press Install, because its licence does not allow Pelmont Developer Program to host it. Client-side only.</source>
        <translation>这是由原作者制作的模组，并非 Pelmont Developer Program 出品。由于其许可证不允许 Pelmont Developer Program 托管，当你点击“安装”时，Pelmont Store 会直接从 Modrinth 下载。仅限客户端。</translation>
    </message>
    <message>
        <source>A product by its own authors, not made by Pelmont Developer Program.</source>
        <translation>这是由原作者制作的产品，并非 Pelmont Developer Program 出品。</translation>
    </message>
    <message>
        <source>Fabric API is also needed. If it is missing from your mods folder, Pelmont Store downloads it from Modrinth as well, and checks it before anything is installed.</source>
        <translation>还需要 Fabric API。如果你的 mods 文件夹中没有它，Pelmont Store 也会从 Modrinth 下载，并在安装任何内容之前进行校验。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>DiscoverPage</name>
    <message>
        <source>Discover</source>
        <translation>发现</translation>
    </message>
    <message>
        <source>New release</source>
        <translation>新版本</translation>
    </message>
    <message>
        <source>Featured</source>
        <translation>精选</translation>
    </message>
    <message>
        <source>Version %1 · %2</source>
        <translation>版本 %1 · %2</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>%1 products</source>
        <translation>%1 个产品</translation>
    </message>
    <message>
        <source>The product list has not loaded.</source>
        <translation>产品列表尚未加载。</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Nothing matches your search.</source>
        <translation>没有符合搜索条件的结果。</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>已归档</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>已安装</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详情</translation>
    </message>
</context>
<context>
    <name>LaunchService</name>
    <message>
        <source>The Minecraft Launcher is open. Choose your Fabric profile and press Play.</source>
        <translation>Minecraft Launcher 已打开。请选择你的 Fabric 配置，然后点击“开始游戏”。</translation>
    </message>
    <message>
        <source>The Minecraft Launcher did not open. Start it yourself and choose your Fabric profile.</source>
        <translation>Minecraft Launcher 未能打开。请自行启动它，并选择你的 Fabric 配置。</translation>
    </message>
</context>
<context>
    <name>LibraryPage</name>
    <message>
        <source>No folder yet</source>
        <translation>尚无文件夹</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Nothing installed</source>
        <translation>未安装任何内容</translation>
    </message>
    <message>
        <source>%1 installed</source>
        <translation>已安装 %1 个</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder on the Models page.</source>
        <translation>请在“模型”页面选择你的 Minecraft 文件夹。</translation>
    </message>
    <message>
        <source>Open Minecraft Launcher</source>
        <translation>打开 Minecraft Launcher</translation>
    </message>
    <message>
        <source>Installed %1</source>
        <translation>已安装：%1</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>已安装</translation>
    </message>
    <message>
        <source>Nothing installed yet. Get a product from Discover.</source>
        <translation>尚未安装任何内容。请在“发现”中获取产品。</translation>
    </message>
    <message>
        <source>The product list has not loaded.</source>
        <translation>产品列表尚未加载。</translation>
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
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>OptimizePage</name>
    <message>
        <source>Unmeasured</source>
        <translation>未测量</translation>
    </message>
    <message>
        <source>All done.</source>
        <translation>已完成。</translation>
    </message>
    <message>
        <source>Permission was not given, so it did not run.</source>
        <translation>未获得授权，因此没有执行。</translation>
    </message>
    <message>
        <source>This does not work on this computer yet.</source>
        <translation>此功能暂不支持这台电脑。</translation>
    </message>
    <message>
        <source>That did not work.</source>
        <translation>操作未成功。</translation>
    </message>
    <message>
        <source>Moved %1 files to the Trash. Empty the Trash to get the space back.</source>
        <translation>已将 %1 个文件移到回收站。清空回收站即可释放空间。</translation>
    </message>
    <message>
        <source>Optimize</source>
        <translation>优化</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>内存</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>后台</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>工作</translation>
    </message>
    <message>
        <source>Temporary files</source>
        <translation>临时文件</translation>
    </message>
    <message>
        <source>Memory free right now</source>
        <translation>当前可用内存</translation>
    </message>
    <message>
        <source>Memory (RAM) is the temporary desk space your computer uses while apps are open.</source>
        <translation>内存（RAM）是电脑在应用打开时使用的临时办公桌。</translation>
    </message>
    <message>
        <source>Tidying up</source>
        <translation>正在整理</translation>
    </message>
    <message>
        <source>Tidy Up Memory</source>
        <translation>整理内存</translation>
    </message>
    <message>
        <source>Memory freed: %1</source>
        <translation>已释放内存：%1</translation>
    </message>
    <message>
        <source>Background processes are programs running quietly behind the scenes.</source>
        <translation>后台进程是在幕后默默运行的程序。</translation>
    </message>
    <message>
        <source>Pause Selected Apps</source>
        <translation>暂停所选应用</translation>
    </message>
    <message>
        <source>Nothing is paused until you choose it. Everything resumes when Pelmont closes.</source>
        <translation>在你选择之前不会暂停任何程序。Pelmont 关闭时一切都会恢复运行。</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>We cannot tell what this one does yet</source>
        <translation>暂时无法判断这个程序的用途</translation>
    </message>
    <message>
        <source>%1 and its helpers</source>
        <translation>%1 及其辅助进程</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Your work</source>
        <translation>你的工作</translation>
    </message>
    <message>
        <source>Choose your work</source>
        <translation>选择你的工作</translation>
    </message>
    <message>
        <source>Prioritised</source>
        <translation>已优先</translation>
    </message>
    <message>
        <source>Prioritise This Work</source>
        <translation>优先处理此工作</translation>
    </message>
    <message>
        <source>CPU priority means telling your computer to focus on your main work first.</source>
        <translation>CPU 优先级是指让电脑先处理你的主要工作。</translation>
    </message>
    <message>
        <source>Speed change</source>
        <translation>速度变化</translation>
    </message>
    <message>
        <source>Frame rate change</source>
        <translation>帧率变化</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>正在检查</translation>
    </message>
    <message>
        <source>Cache is leftover temporary notes from apps that are no longer needed.</source>
        <translation>缓存是应用留下的、已不再需要的临时记录。</translation>
    </message>
    <message>
        <source>Only files unused for 7 days go to the Trash, so you can put them back. Your documents and saved work are never touched.</source>
        <translation>只有 7 天未使用的文件才会移到回收站，因此可以随时恢复。你的文档和已保存的工作永远不会被动到。</translation>
    </message>
    <message>
        <source>Unused for 7 days: %1</source>
        <translation>7 天未使用：%1</translation>
    </message>
    <message>
        <source>Clean Up Temporary Files</source>
        <translation>清理临时文件</translation>
    </message>
</context>
<context>
    <name>ProductPage</name>
    <message>
        <source>Bold looks and fresh features for every world.</source>
        <translation>为每个世界带来大胆的外观和全新功能。</translation>
    </message>
    <message>
        <source>Light and quick, made for everyday play.</source>
        <translation>轻巧快速，为日常游戏而生。</translation>
    </message>
    <message>
        <source>Built for servers, just as at home in single player.</source>
        <translation>为服务器打造，单人游戏中同样得心应手。</translation>
    </message>
    <message>
        <source>A client-side mod by its own authors, installed in one step.</source>
        <translation>由原作者制作的客户端模组，一步即可安装。</translation>
    </message>
    <message>
        <source>Find it on its own website.</source>
        <translation>请在其官方网站上获取。</translation>
    </message>
    <message>
        <source>A whole pack, kept up to date in one step.</source>
        <translation>整个整合包，一步保持最新。</translation>
    </message>
    <message>
        <source>Not published</source>
        <translation>未发布</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Version %1 · %2</source>
        <translation>版本 %1 · %2</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Minecraft</source>
        <translation>Minecraft</translation>
    </message>
    <message>
        <source>Not stated</source>
        <translation>未注明</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>网站</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>新功能</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>版本历史</translation>
    </message>
    <message>
        <source>This product is archived and cannot be installed.</source>
        <translation>此产品已归档，无法安装。</translation>
    </message>
    <message>
        <source>This product is not installed from here.</source>
        <translation>此产品不在这里安装。</translation>
    </message>
    <message>
        <source>Choose a Minecraft folder on the Models page first.</source>
        <translation>请先在“模型”页面选择 Minecraft 文件夹。</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>获取</translation>
    </message>
    <message>
        <source>Open website</source>
        <translation>打开网站</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>New creatures for your worlds, spawning where you choose.</source>
        <translation>为你的世界带来新生物，出现在你选定的地方。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Pelmont Agent is not running.</source>
        <translation>Pelmont Agent 未在运行。</translation>
    </message>
    <message>
        <source>Pelmont Agent is not set up in this folder.</source>
        <translation>此文件夹中未设置 Pelmont Agent。</translation>
    </message>
    <message>
        <source>Pelmont Agent refused the connection. Check the Pelmont Agent folder.</source>
        <translation>Pelmont Agent 拒绝了连接。请检查 Pelmont Agent 文件夹。</translation>
    </message>
    <message>
        <source>Pelmont Agent is busy. Try again in a moment.</source>
        <translation>Pelmont Agent 正忙。请稍后重试。</translation>
    </message>
    <message>
        <source>Pelmont Agent is locked by another action.</source>
        <translation>Pelmont Agent 已被另一项操作锁定。</translation>
    </message>
    <message>
        <source>The action was not confirmed.</source>
        <translation>操作未被确认。</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>已停止。</translation>
    </message>
    <message>
        <source>Another program holds Pelmont Agent&apos;s port, so Pelmont sent it nothing.</source>
        <translation>另一个程序占用了 Pelmont Agent 的端口，因此 Pelmont 没有向它发送任何内容。</translation>
    </message>
    <message>
        <source>The file tarven-agent.json in this folder is a link or belongs to another user, so Pelmont did not read it.</source>
        <translation>此文件夹中的 tarven-agent.json 是一个链接或属于其他用户，因此 Pelmont 没有读取它。</translation>
    </message>
    <message>
        <source>Pelmont Agent answered in a way Pelmont does not understand.</source>
        <translation>Pelmont Agent 的回应方式 Pelmont 无法理解。</translation>
    </message>
    <message>
        <source>Downloading Fabric API</source>
        <translation>正在下载 Fabric API</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>正在下载 %1</translation>
    </message>
    <message>
        <source>Checking the files</source>
        <translation>正在检查文件</translation>
    </message>
    <message>
        <source>Unpacking</source>
        <translation>正在解压</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>正在安装 %1</translation>
    </message>
    <message>
        <source>Backing up your pack</source>
        <translation>正在备份你的整合包</translation>
    </message>
    <message>
        <source>Applying the update</source>
        <translation>正在应用更新</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>正在完成</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>正在处理</translation>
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
        <translation>外观</translation>
    </message>
    <message>
        <source>Follows this computer</source>
        <translation>跟随此电脑</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>自动更新</translation>
    </message>
    <message>
        <source>Saved for the Store. Pelmont does not install updates by itself yet.</source>
        <translation>已为商店保存。Pelmont 目前还不会自行安装更新。</translation>
    </message>
    <message>
        <source>Pelmont Agent folder</source>
        <translation>Pelmont Agent 文件夹</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>未设置</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Save diagnostics report</source>
        <translation>保存诊断报告</translation>
    </message>
    <message>
        <source>A text file on this computer. It holds no tokens and no keys. Nothing is sent anywhere.</source>
        <translation>保存在此电脑上的文本文件。其中不含令牌和密钥，也不会发送到任何地方。</translation>
    </message>
    <message>
        <source>Product list address</source>
        <translation>产品列表地址</translation>
    </message>
    <message>
        <source>Latest pack %1</source>
        <translation>最新整合包 %1</translation>
    </message>
    <message>
        <source>Unknown until the product list loads</source>
        <translation>产品列表加载前未知</translation>
    </message>
    <message>
        <source>Choose the Pelmont Agent folder</source>
        <translation>选择 Pelmont Agent 文件夹</translation>
    </message>
    <message>
        <source>Save the diagnostics report</source>
        <translation>保存诊断报告</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Discover</source>
        <translation>发现</translation>
    </message>
    <message>
        <source>Arcade</source>
        <translation>Arcade</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>资料库</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Optimize</source>
        <translation>优化</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>图鉴</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>代理</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>服务器</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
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
        <translation>运行中</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>正在启动</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>正在更新</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Stopping</source>
        <translation>正在停止</translation>
    </message>
    <message>
        <source>Crashed</source>
        <translation>已崩溃</translation>
    </message>
    <message>
        <source>Running outside Pelmont Agent</source>
        <translation>在 Pelmont Agent 之外运行</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Agent not running</source>
        <translation>代理未运行</translation>
    </message>
    <message>
        <source>%1 online</source>
        <translation>%1 人在线</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation>立即备份</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Last backup %1</source>
        <translation>上次备份 %1</translation>
    </message>
    <message>
        <source>No backup yet</source>
        <translation>尚无备份</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>恢复…</translation>
    </message>
    <message>
        <source>Restore this backup?</source>
        <translation>恢复此备份？</translation>
    </message>
    <message>
        <source>The server will stop. A fresh backup is taken first. The world is replaced by the one from %1.</source>
        <translation>服务器将停止。会先创建一份新备份。世界将替换为 %1 时的版本。</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>动态</translation>
    </message>
    <message>
        <source>Nothing has happened yet.</source>
        <translation>暂无动态。</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>No lines yet.</source>
        <translation>暂无日志行。</translation>
    </message>
</context>
<context>
    <name>ToolsPage</name>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>In development</source>
        <translation>开发中</translation>
    </message>
    <message>
        <source>Rendering performance for Minecraft</source>
        <translation>Minecraft 渲染性能优化</translation>
    </message>
    <message>
        <source>Shader pack support</source>
        <translation>光影包支持</translation>
    </message>
    <message>
        <source>Shader packs</source>
        <translation>光影包</translation>
    </message>
    <message>
        <source>Lighting packs for Minecraft</source>
        <translation>Minecraft 光照包</translation>
    </message>
</context>
<context>
    <name>UpdatesPage</name>
    <message>
        <source>No folder yet</source>
        <translation>尚无文件夹</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>已是最新</translation>
    </message>
    <message>
        <source>%1 to update</source>
        <translation>%1 个待更新</translation>
    </message>
    <message>
        <source>Checks the published versions against your Minecraft folder.</source>
        <translation>将已发布的版本与你的 Minecraft 文件夹进行比对。</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>全部更新</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>重新检查</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 更新至 %2</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder on the Models page to see updates.</source>
        <translation>请在“模型”页面选择你的 Minecraft 文件夹以查看更新。</translation>
    </message>
    <message>
        <source>The product list has not loaded.</source>
        <translation>产品列表尚未加载。</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>一切都是最新的。</translation>
    </message>
</context>
<context>
    <name>tarven::qt::StoreBridge</name>
    <message>
        <source>Saving</source>
        <translation>正在保存</translation>
    </message>
    <message>
        <source>The choice could not be saved on this computer.</source>
        <translation>无法在此电脑上保存该选择。</translation>
    </message>
    <message>
        <source>No file was chosen.</source>
        <translation>未选择文件。</translation>
    </message>
    <message>
        <source>Report saved on this computer.</source>
        <translation>报告已保存在此电脑上。</translation>
    </message>
    <message>
        <source>The report could not be saved to that file.</source>
        <translation>无法将报告保存到该文件。</translation>
    </message>
    <message>
        <source>Top Models</source>
        <translation>热门模型</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>即将推出</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>已归档</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>获取</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>已安装</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>网站</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>正在启动</translation>
    </message>
    <message>
        <source>Choose the Pelmont Agent folder in Settings first.</source>
        <translation>请先在设置中选择 Pelmont Agent 文件夹。</translation>
    </message>
    <message>
        <source>Sending to Pelmont Agent</source>
        <translation>正在发送到 Pelmont Agent</translation>
    </message>
    <message>
        <source>The action was not confirmed.</source>
        <translation>操作未被确认。</translation>
    </message>
    <message>
        <source>No backup is chosen.</source>
        <translation>未选择备份。</translation>
    </message>
    <message>
        <source>Another task is running. Try again when it finishes.</source>
        <translation>另一个任务正在运行。请在它完成后重试。</translation>
    </message>
    <message>
        <source>Restoring the backup</source>
        <translation>正在恢复备份</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>正在安装 %1</translation>
    </message>
    <message>
        <source>Nothing installed to update for %1.</source>
        <translation>%1 没有可更新的已安装内容。</translation>
    </message>
    <message>
        <source>Updating %1</source>
        <translation>正在更新 %1</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>全部已是最新。</translation>
    </message>
    <message>
        <source>Cancelling</source>
        <translation>正在取消</translation>
    </message>
    <message>
        <source>Wait for the current task to finish.</source>
        <translation>请等待当前任务完成。</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder first.</source>
        <translation>请先选择你的 Minecraft 文件夹。</translation>
    </message>
    <message>
        <source>Install a product first. The launcher opens after that.</source>
        <translation>请先安装一个产品，之后才能打开启动器。</translation>
    </message>
    <message>
        <source>Latest pack %1</source>
        <translation>最新整合包 %1</translation>
    </message>
    <message>
        <source>No folder yet</source>
        <translation>尚无文件夹</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder to begin.</source>
        <translation>选择你的 Minecraft 文件夹即可开始。</translation>
    </message>
    <message>
        <source>Nothing to show</source>
        <translation>暂无内容</translation>
    </message>
    <message>
        <source>The product list has not loaded.</source>
        <translation>产品列表尚未加载。</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>已是最新</translation>
    </message>
    <message>
        <source>%1 to update</source>
        <translation>%1 个待更新</translation>
    </message>
    <message>
        <source>Reading settings</source>
        <translation>正在读取设置</translation>
    </message>
    <message>
        <source>Reading the product list</source>
        <translation>正在读取产品列表</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>正在检查更新</translation>
    </message>
    <message>
        <source>No product list address is set.</source>
        <translation>未设置产品列表地址。</translation>
    </message>
    <message>
        <source>Reading the folder</source>
        <translation>正在读取文件夹</translation>
    </message>
    <message>
        <source>Finding Minecraft</source>
        <translation>正在查找 Minecraft</translation>
    </message>
    <message>
        <source>That product is no longer available from Pelmont Store.</source>
        <translation>该产品已不再由 Pelmont Store 提供。</translation>
    </message>
</context>
<context>
    <name>tarven::qt::StoreWorker</name>
    <message>
        <source>The launcher configuration could not be read</source>
        <translation>无法读取启动器配置</translation>
    </message>
    <message>
        <source>Tarven.Core is not running</source>
        <translation>Tarven.Core 未在运行</translation>
    </message>
    <message>
        <source>This setting is not kept in the launcher configuration.</source>
        <translation>此设置不保存在启动器配置中。</translation>
    </message>
    <message>
        <source>The launcher configuration could not be saved</source>
        <translation>无法保存启动器配置</translation>
    </message>
    <message>
        <source>The launcher configuration could not be read; it was kept as %1.</source>
        <translation>无法读取启动器配置，已将其保留为 %1。</translation>
    </message>
    <message>
        <source>The install ended without a result.</source>
        <translation>安装已结束，但没有结果。</translation>
    </message>
    <message>
        <source>Load the product list before installing.</source>
        <translation>安装前请先加载产品列表。</translation>
    </message>
    <message>
        <source>Choose a Minecraft folder first.</source>
        <translation>请先选择一个 Minecraft 文件夹。</translation>
    </message>
    <message>
        <source>This product name from the product list cannot be used: %1</source>
        <translation>无法使用产品列表中的此产品名称：%1</translation>
    </message>
    <message>
        <source>The install could not start</source>
        <translation>无法开始安装</translation>
    </message>
    <message>
        <source>The install ended without a message.</source>
        <translation>安装已结束，但没有消息。</translation>
    </message>
    <message>
        <source>The product list could not be used</source>
        <translation>无法使用产品列表</translation>
    </message>
    <message>
        <source>The product list request could not start</source>
        <translation>无法发起产品列表请求</translation>
    </message>
    <message>
        <source>The product list file cannot be opened: %1</source>
        <translation>无法打开产品列表文件：%1</translation>
    </message>
    <message>
        <source>The product list file is too large: %1</source>
        <translation>产品列表文件过大：%1</translation>
    </message>
    <message>
        <source>This product cannot be checked</source>
        <translation>无法检查此产品</translation>
    </message>
    <message>
        <source>No product list: release notes are not shown.</source>
        <translation>没有产品列表：不显示发行说明。</translation>
    </message>
    <message>
        <source>No release notes for %1.</source>
        <translation>%1 没有发行说明。</translation>
    </message>
</context>
<context>
    <name>tarven::qt::TarvenHost</name>
    <message>
        <source>Tarven.Core could not start</source>
        <translation>Tarven.Core 无法启动</translation>
    </message>
</context>
</TS>
