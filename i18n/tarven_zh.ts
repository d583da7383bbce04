<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>AgentPage</name>
    <message>
        <source>Open Settings</source>
        <translation>打开设置</translation>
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
</TS>
