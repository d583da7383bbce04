<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>AgentPage</name>
    <message>
        <source>Open Settings</source>
        <translation>設定を開く</translation>
    </message>
</context>
<context>
    <name>AlbumPage</name>
    <message>
        <source>Album</source>
        <translation>アルバム</translation>
    </message>
    <message>
        <source>Search recipes</source>
        <translation>レシピを検索</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Loading the recipes…</source>
        <translation>レシピを読み込んでいます…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The recipes could not be loaded. Connect to the internet and open Album again; once loaded, they stay on this computer.</source>
        <translation>レシピを読み込めませんでした。インターネットに接続してから、もう一度アルバムを開いてください。一度読み込めば、このコンピュータに保存されます。</translation>
    </message>
    <message>
        <source>%1 recipes</source>
        <translation>%1 件のレシピ</translation>
    </message>
    <message>
        <source>No recipe matches.</source>
        <translation>一致するレシピはありません。</translation>
    </message>
    <message>
        <source>Choose a recipe to see how to craft it.</source>
        <translation>レシピを選ぶと作り方が表示されます。</translation>
    </message>
    <message>
        <source>Crafting</source>
        <translation>クラフト</translation>
    </message>
    <message>
        <source>How to obtain</source>
        <translation>入手方法</translation>
    </message>
    <message>
        <source>No recipe information for this item.</source>
        <translation>このアイテムのレシピ情報はありません。</translation>
    </message>
</context>
<context>
    <name>BrandModel</name>
    <message>
        <source>Not installed</source>
        <translation>未インストール</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>最新</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>アップデートあり</translation>
    </message>
    <message>
        <source>Installed, version unclear</source>
        <translation>インストール済み（バージョン不明）</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>利用不可</translation>
    </message>
</context>
<context>
    <name>LaunchService</name>
    <message>
        <source>The Minecraft Launcher is open. Choose your Fabric profile and press Play.</source>
        <translation>Minecraft Launcher を開きました。Fabric のプロファイルを選んで「プレイ」を押してください。</translation>
    </message>
    <message>
        <source>The Minecraft Launcher did not open. Start it yourself and choose your Fabric profile.</source>
        <translation>Minecraft Launcher を開けませんでした。ご自身で起動して、Fabric のプロファイルを選んでください。</translation>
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
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>OptimizePage</name>
    <message>
        <source>Unmeasured</source>
        <translation>未計測</translation>
    </message>
    <message>
        <source>All done.</source>
        <translation>完了しました。</translation>
    </message>
    <message>
        <source>Permission was not given, so it did not run.</source>
        <translation>許可されなかったため、実行しませんでした。</translation>
    </message>
    <message>
        <source>This does not work on this computer yet.</source>
        <translation>このコンピュータではまだ使えません。</translation>
    </message>
    <message>
        <source>That did not work.</source>
        <translation>うまくいきませんでした。</translation>
    </message>
    <message>
        <source>Moved %1 files to the Trash. Empty the Trash to get the space back.</source>
        <translation>%1 個のファイルをゴミ箱に移しました。ゴミ箱を空にすると容量が戻ります。</translation>
    </message>
    <message>
        <source>Optimize</source>
        <translation>最適化</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>メモリ</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>バックグラウンド</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>作業</translation>
    </message>
    <message>
        <source>Temporary files</source>
        <translation>一時ファイル</translation>
    </message>
    <message>
        <source>Memory free right now</source>
        <translation>現在の空きメモリ</translation>
    </message>
    <message>
        <source>Memory (RAM) is the temporary desk space your computer uses while apps are open.</source>
        <translation>メモリ（RAM）は、アプリを開いている間にコンピュータが使う一時的な作業机です。</translation>
    </message>
    <message>
        <source>Tidying up</source>
        <translation>整理中</translation>
    </message>
    <message>
        <source>Tidy Up Memory</source>
        <translation>メモリを整理</translation>
    </message>
    <message>
        <source>Memory freed: %1</source>
        <translation>解放されたメモリ：%1</translation>
    </message>
    <message>
        <source>Background processes are programs running quietly behind the scenes.</source>
        <translation>バックグラウンドプロセスは、裏で静かに動いているプログラムです。</translation>
    </message>
    <message>
        <source>Pause Selected Apps</source>
        <translation>選んだアプリを一時停止</translation>
    </message>
    <message>
        <source>Nothing is paused until you choose it. Everything resumes when Pelmont closes.</source>
        <translation>選ぶまでは何も一時停止しません。Pelmont を閉じるとすべて再開します。</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>We cannot tell what this one does yet</source>
        <translation>これが何をしているかはまだわかりません</translation>
    </message>
    <message>
        <source>%1 and its helpers</source>
        <translation>%1 とその補助プロセス</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Your work</source>
        <translation>あなたの作業</translation>
    </message>
    <message>
        <source>Choose your work</source>
        <translation>作業を選んでください</translation>
    </message>
    <message>
        <source>Prioritised</source>
        <translation>優先中</translation>
    </message>
    <message>
        <source>Prioritise This Work</source>
        <translation>この作業を優先</translation>
    </message>
    <message>
        <source>CPU priority means telling your computer to focus on your main work first.</source>
        <translation>CPU の優先度とは、コンピュータにメインの作業を先に処理させることです。</translation>
    </message>
    <message>
        <source>Speed change</source>
        <translation>速度の変化</translation>
    </message>
    <message>
        <source>Frame rate change</source>
        <translation>フレームレートの変化</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>確認中</translation>
    </message>
    <message>
        <source>Cache is leftover temporary notes from apps that are no longer needed.</source>
        <translation>キャッシュとは、アプリが残した、もう不要な一時的なメモです。</translation>
    </message>
    <message>
        <source>Only files unused for 7 days go to the Trash, so you can put them back. Your documents and saved work are never touched.</source>
        <translation>ゴミ箱に移すのは 7 日間使われていないファイルだけなので、元に戻せます。書類や保存した作業には一切触れません。</translation>
    </message>
    <message>
        <source>Unused for 7 days: %1</source>
        <translation>7 日間未使用：%1</translation>
    </message>
    <message>
        <source>Clean Up Temporary Files</source>
        <translation>一時ファイルを整理</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Discover</source>
        <translation>見つける</translation>
    </message>
    <message>
        <source>Arcade</source>
        <translation>アーケード</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>ライブラリ</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Optimize</source>
        <translation>最適化</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>アルバム</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>エージェント</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>サーバー</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Pelmont</source>
        <translation>Pelmont</translation>
    </message>
</context>
</TS>
