<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>AgentPage</name>
    <message>
        <source>Open Settings</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>Pelmont Agent</source>
        <translation>Pelmont Agent</translation>
    </message>
    <message>
        <source>In development</source>
        <translation>開発中</translation>
    </message>
    <message>
        <source>Pelmont Agent folder</source>
        <translation>Pelmont Agent のフォルダ</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>Pelmont Agent %1</source>
        <translation>Pelmont Agent バージョン %1</translation>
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
    <name>ArcadePage</name>
    <message>
        <source>Arcade</source>
        <translation>アーケード</translation>
    </message>
    <message>
        <source>Top Models</source>
        <translation>トップモデル</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>インストール済み</translation>
    </message>
    <message>
        <source>Updates available</source>
        <translation>アップデートあり</translation>
    </message>
    <message>
        <source>Nothing matches this filter.</source>
        <translation>このフィルターに一致するものはありません。</translation>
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
    <name>BrandsPage</name>
    <message>
        <source>No Minecraft folder chosen</source>
        <translation>Minecraft フォルダーが選ばれていません</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>フォルダーを選ぶ</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Open Minecraft Launcher</source>
        <translation>Minecraft Launcher を開く</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>latest %1</source>
        <translation>最新 %1</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder</source>
        <translation>Minecraft フォルダーを選んでください</translation>
    </message>
</context>
<context>
    <name>ConsentDialog</name>
    <message>
        <source>Install this product?</source>
        <translation>この製品をインストールしますか？</translation>
    </message>
    <message>
        <source>A mod by its own authors, not made by Pelmont Developer Program. Pelmont Store downloads it straight from Modrinth when you press Install, because its licence does not allow Pelmont Developer Program to host it. Client-side only.</source>
        <translation>作者自身による Mod で、Pelmont Developer Program が作ったものではありません。ライセンス上 Pelmont Developer Program が配布できないため、「インストール」を押すと Pelmont Store が Modrinth から直接ダウンロードします。クライアント側専用です。</translation>
    </message>
    <message>
        <source>A product by its own authors, not made by Pelmont Developer Program.</source>
        <translation>作者自身による製品で、Pelmont Developer Program が作ったものではありません。</translation>
    </message>
    <message>
        <source>Fabric API is also needed. If it is missing from your mods folder, Pelmont Store downloads it from Modrinth as well, and checks it before anything is installed.</source>
        <translation>Fabric API も必要です。mods フォルダーにない場合は、Pelmont Store が同じく Modrinth からダウンロードし、何かをインストールする前に確認します。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
</context>
<context>
    <name>DiscoverPage</name>
    <message>
        <source>Discover</source>
        <translation>見つける</translation>
    </message>
    <message>
        <source>New release</source>
        <translation>新しいリリース</translation>
    </message>
    <message>
        <source>Featured</source>
        <translation>注目</translation>
    </message>
    <message>
        <source>Version %1 · %2</source>
        <translation>バージョン %1 · %2</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>%1 products</source>
        <translation>%1 件の製品</translation>
    </message>
    <message>
        <source>The product list has not loaded.</source>
        <translation>製品リストを読み込めていません。</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Nothing matches your search.</source>
        <translation>検索に一致するものはありません。</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>アーカイブ済み</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>インストール済み</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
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
    <name>LibraryPage</name>
    <message>
        <source>No folder yet</source>
        <translation>フォルダー未選択</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Nothing installed</source>
        <translation>インストールなし</translation>
    </message>
    <message>
        <source>%1 installed</source>
        <translation>%1 件インストール済み</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder on the Models page.</source>
        <translation>「モデル」ページで Minecraft フォルダーを選んでください。</translation>
    </message>
    <message>
        <source>Open Minecraft Launcher</source>
        <translation>Minecraft Launcher を開く</translation>
    </message>
    <message>
        <source>Installed %1</source>
        <translation>インストール済み：%1</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>インストール済み</translation>
    </message>
    <message>
        <source>Nothing installed yet. Get a product from Discover.</source>
        <translation>まだ何もインストールされていません。「見つける」から製品を入手してください。</translation>
    </message>
    <message>
        <source>The product list has not loaded.</source>
        <translation>製品リストが読み込まれていません。</translation>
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
    <name>ProductPage</name>
    <message>
        <source>Bold looks and fresh features for every world.</source>
        <translation>どのワールドにも、大胆な見た目と新しい機能を。</translation>
    </message>
    <message>
        <source>Light and quick, made for everyday play.</source>
        <translation>軽くて速い、毎日のプレイのために。</translation>
    </message>
    <message>
        <source>Built for servers, just as at home in single player.</source>
        <translation>サーバー向けに作られ、シングルプレイでも快適。</translation>
    </message>
    <message>
        <source>A client-side mod by its own authors, installed in one step.</source>
        <translation>作者自身によるクライアント側の Mod。ワンステップでインストールできます。</translation>
    </message>
    <message>
        <source>Find it on its own website.</source>
        <translation>公式サイトで入手できます。</translation>
    </message>
    <message>
        <source>A whole pack, kept up to date in one step.</source>
        <translation>パック全体をワンステップで最新の状態に。</translation>
    </message>
    <message>
        <source>Not published</source>
        <translation>未公開</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Version %1 · %2</source>
        <translation>バージョン %1 · %2</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Minecraft</source>
        <translation>Minecraft</translation>
    </message>
    <message>
        <source>Not stated</source>
        <translation>記載なし</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>ウェブサイト</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>新機能</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>バージョン履歴</translation>
    </message>
    <message>
        <source>This product is archived and cannot be installed.</source>
        <translation>この製品はアーカイブされているため、インストールできません。</translation>
    </message>
    <message>
        <source>This product is not installed from here.</source>
        <translation>この製品はここからはインストールできません。</translation>
    </message>
    <message>
        <source>Choose a Minecraft folder on the Models page first.</source>
        <translation>先に「モデル」ページで Minecraft フォルダーを選んでください。</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>入手</translation>
    </message>
    <message>
        <source>Open website</source>
        <translation>ウェブサイトを開く</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>New creatures for your worlds, spawning where you choose.</source>
        <translation>ワールドに新しいクリーチャーを。出現する場所はあなた次第。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Pelmont Agent is not running.</source>
        <translation>Pelmont Agent が実行されていません。</translation>
    </message>
    <message>
        <source>Pelmont Agent is not set up in this folder.</source>
        <translation>このフォルダーには Pelmont Agent が設定されていません。</translation>
    </message>
    <message>
        <source>Pelmont Agent refused the connection. Check the Pelmont Agent folder.</source>
        <translation>Pelmont Agent が接続を拒否しました。Pelmont Agent のフォルダーを確認してください。</translation>
    </message>
    <message>
        <source>Pelmont Agent is busy. Try again in a moment.</source>
        <translation>Pelmont Agent は処理中です。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Pelmont Agent is locked by another action.</source>
        <translation>Pelmont Agent は別の操作によってロックされています。</translation>
    </message>
    <message>
        <source>The action was not confirmed.</source>
        <translation>操作が確認されませんでした。</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>停止しました。</translation>
    </message>
    <message>
        <source>Another program holds Pelmont Agent&apos;s port, so Pelmont sent it nothing.</source>
        <translation>別のプログラムが Pelmont Agent のポートを使用しているため、Pelmont は何も送信しませんでした。</translation>
    </message>
    <message>
        <source>The file tarven-agent.json in this folder is a link or belongs to another user, so Pelmont did not read it.</source>
        <translation>このフォルダーの tarven-agent.json はリンクであるか別のユーザーのファイルであるため、Pelmont は読み込みませんでした。</translation>
    </message>
    <message>
        <source>Pelmont Agent answered in a way Pelmont does not understand.</source>
        <translation>Pelmont Agent から、Pelmont が理解できない応答が返されました。</translation>
    </message>
    <message>
        <source>Downloading Fabric API</source>
        <translation>Fabric API をダウンロード中</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1 をダウンロード中</translation>
    </message>
    <message>
        <source>Checking the files</source>
        <translation>ファイルを確認中</translation>
    </message>
    <message>
        <source>Unpacking</source>
        <translation>展開中</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>%1 をインストール中</translation>
    </message>
    <message>
        <source>Backing up your pack</source>
        <translation>パックをバックアップ中</translation>
    </message>
    <message>
        <source>Applying the update</source>
        <translation>アップデートを適用中</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>仕上げ中</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>処理中</translation>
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
        <translation>外観</translation>
    </message>
    <message>
        <source>Follows this computer</source>
        <translation>このコンピュータに合わせる</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>自動アップデート</translation>
    </message>
    <message>
        <source>Saved for the Store. Pelmont does not install updates by itself yet.</source>
        <translation>ストア用に保存されます。Pelmont はまだ自動でアップデートをインストールしません。</translation>
    </message>
    <message>
        <source>Pelmont Agent folder</source>
        <translation>Pelmont Agent のフォルダ</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>フォルダを選択</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>診断</translation>
    </message>
    <message>
        <source>Save diagnostics report</source>
        <translation>診断レポートを保存</translation>
    </message>
    <message>
        <source>A text file on this computer. It holds no tokens and no keys. Nothing is sent anywhere.</source>
        <translation>このコンピュータ上のテキストファイルです。トークンやキーは含まれません。どこにも送信されません。</translation>
    </message>
    <message>
        <source>Product list address</source>
        <translation>製品リストのアドレス</translation>
    </message>
    <message>
        <source>Latest pack %1</source>
        <translation>最新パック %1</translation>
    </message>
    <message>
        <source>Unknown until the product list loads</source>
        <translation>製品リストが読み込まれるまで不明</translation>
    </message>
    <message>
        <source>Choose the Pelmont Agent folder</source>
        <translation>Pelmont Agent のフォルダを選択</translation>
    </message>
    <message>
        <source>Save the diagnostics report</source>
        <translation>診断レポートの保存</translation>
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
<context>
    <name>StudioPage</name>
    <message>
        <source>Running</source>
        <translation>稼働中</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>起動中</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>更新中</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stopping</source>
        <translation>停止中</translation>
    </message>
    <message>
        <source>Crashed</source>
        <translation>クラッシュ</translation>
    </message>
    <message>
        <source>Running outside Pelmont Agent</source>
        <translation>Pelmont Agent の外で稼働中</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Agent not running</source>
        <translation>エージェント停止中</translation>
    </message>
    <message>
        <source>%1 online</source>
        <translation>%1 人がオンライン</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>起動</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation>今すぐバックアップ</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>バックアップ</translation>
    </message>
    <message>
        <source>Last backup %1</source>
        <translation>前回のバックアップ %1</translation>
    </message>
    <message>
        <source>No backup yet</source>
        <translation>バックアップはまだありません</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>復元…</translation>
    </message>
    <message>
        <source>Restore this backup?</source>
        <translation>このバックアップを復元しますか？</translation>
    </message>
    <message>
        <source>The server will stop. A fresh backup is taken first. The world is replaced by the one from %1.</source>
        <translation>サーバーは停止します。先に新しいバックアップを作成します。ワールドは %1 のものに置き換えられます。</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>アクティビティ</translation>
    </message>
    <message>
        <source>Nothing has happened yet.</source>
        <translation>まだ何も起きていません。</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>No lines yet.</source>
        <translation>まだ行がありません。</translation>
    </message>
</context>
<context>
    <name>ToolsPage</name>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>In development</source>
        <translation>開発中</translation>
    </message>
    <message>
        <source>Rendering performance for Minecraft</source>
        <translation>Minecraft の描画パフォーマンス向上</translation>
    </message>
    <message>
        <source>Shader pack support</source>
        <translation>シェーダーパック対応</translation>
    </message>
    <message>
        <source>Shader packs</source>
        <translation>シェーダーパック</translation>
    </message>
    <message>
        <source>Lighting packs for Minecraft</source>
        <translation>Minecraft 用のライティングパック</translation>
    </message>
</context>
<context>
    <name>UpdatesPage</name>
    <message>
        <source>No folder yet</source>
        <translation>フォルダー未選択</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>最新</translation>
    </message>
    <message>
        <source>%1 to update</source>
        <translation>アップデート %1 件</translation>
    </message>
    <message>
        <source>Checks the published versions against your Minecraft folder.</source>
        <translation>公開されているバージョンを Minecraft フォルダーと照合します。</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>すべてアップデート</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>再確認</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 から %2 へ</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder on the Models page to see updates.</source>
        <translation>アップデートを見るには、「モデル」ページで Minecraft フォルダーを選んでください。</translation>
    </message>
    <message>
        <source>The product list has not loaded.</source>
        <translation>製品リストが読み込まれていません。</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>すべて最新です。</translation>
    </message>
</context>
<context>
    <name>tarven::qt::StoreBridge</name>
    <message>
        <source>Saving</source>
        <translation>保存中</translation>
    </message>
    <message>
        <source>The choice could not be saved on this computer.</source>
        <translation>この選択をこのコンピューターに保存できませんでした。</translation>
    </message>
    <message>
        <source>No file was chosen.</source>
        <translation>ファイルが選択されていません。</translation>
    </message>
    <message>
        <source>Report saved on this computer.</source>
        <translation>レポートをこのコンピューターに保存しました。</translation>
    </message>
    <message>
        <source>The report could not be saved to that file.</source>
        <translation>レポートをそのファイルに保存できませんでした。</translation>
    </message>
    <message>
        <source>Top Models</source>
        <translation>トップモデル</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>近日公開</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>アーカイブ済み</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>入手</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>インストール済み</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Webサイト</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>起動中</translation>
    </message>
    <message>
        <source>Choose the Pelmont Agent folder in Settings first.</source>
        <translation>先に設定で Pelmont Agent のフォルダーを選んでください。</translation>
    </message>
    <message>
        <source>Sending to Pelmont Agent</source>
        <translation>Pelmont Agent に送信中</translation>
    </message>
    <message>
        <source>The action was not confirmed.</source>
        <translation>操作が確認されませんでした。</translation>
    </message>
    <message>
        <source>No backup is chosen.</source>
        <translation>バックアップが選ばれていません。</translation>
    </message>
    <message>
        <source>Another task is running. Try again when it finishes.</source>
        <translation>別のタスクを実行中です。終わってからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Restoring the backup</source>
        <translation>バックアップを復元中</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>%1 をインストール中</translation>
    </message>
    <message>
        <source>Nothing installed to update for %1.</source>
        <translation>%1 はインストールされていないため、アップデートできません。</translation>
    </message>
    <message>
        <source>Updating %1</source>
        <translation>%1 をアップデート中</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>すべて最新です。</translation>
    </message>
    <message>
        <source>Cancelling</source>
        <translation>キャンセル中</translation>
    </message>
    <message>
        <source>Wait for the current task to finish.</source>
        <translation>現在のタスクが終わるまでお待ちください。</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder first.</source>
        <translation>先に Minecraft フォルダーを選んでください。</translation>
    </message>
    <message>
        <source>Install a product first. The launcher opens after that.</source>
        <translation>先に製品をインストールしてください。その後でランチャーが開きます。</translation>
    </message>
    <message>
        <source>Latest pack %1</source>
        <translation>最新パック %1</translation>
    </message>
    <message>
        <source>No folder yet</source>
        <translation>フォルダー未選択</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder to begin.</source>
        <translation>Minecraft フォルダーを選んで始めましょう。</translation>
    </message>
    <message>
        <source>Nothing to show</source>
        <translation>表示するものがありません</translation>
    </message>
    <message>
        <source>The product list has not loaded.</source>
        <translation>製品リストが読み込まれていません。</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>最新</translation>
    </message>
    <message>
        <source>%1 to update</source>
        <translation>%1 件のアップデート</translation>
    </message>
    <message>
        <source>Reading settings</source>
        <translation>設定を読み込み中</translation>
    </message>
    <message>
        <source>Reading the product list</source>
        <translation>製品リストを読み込み中</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>アップデートを確認中</translation>
    </message>
    <message>
        <source>No product list address is set.</source>
        <translation>製品リストのアドレスが設定されていません。</translation>
    </message>
    <message>
        <source>Reading the folder</source>
        <translation>フォルダーを読み込み中</translation>
    </message>
    <message>
        <source>Finding Minecraft</source>
        <translation>Minecraft を検索中</translation>
    </message>
    <message>
        <source>That product is no longer available from Pelmont Store.</source>
        <translation>その製品は Pelmont Store では提供されなくなりました。</translation>
    </message>
</context>
<context>
    <name>tarven::qt::StoreWorker</name>
    <message>
        <source>The launcher configuration could not be read</source>
        <translation>ランチャーの構成を読み込めませんでした</translation>
    </message>
    <message>
        <source>Tarven.Core is not running</source>
        <translation>Tarven.Core が実行されていません</translation>
    </message>
    <message>
        <source>This setting is not kept in the launcher configuration.</source>
        <translation>この設定はランチャーの構成には保存されません。</translation>
    </message>
    <message>
        <source>The launcher configuration could not be saved</source>
        <translation>ランチャーの構成を保存できませんでした</translation>
    </message>
    <message>
        <source>The launcher configuration could not be read; it was kept as %1.</source>
        <translation>ランチャーの構成を読み込めなかったため、%1 として残しました。</translation>
    </message>
    <message>
        <source>The install ended without a result.</source>
        <translation>インストールは結果なしで終了しました。</translation>
    </message>
    <message>
        <source>Load the product list before installing.</source>
        <translation>インストールする前に製品リストを読み込んでください。</translation>
    </message>
    <message>
        <source>Choose a Minecraft folder first.</source>
        <translation>先に Minecraft のフォルダーを選んでください。</translation>
    </message>
    <message>
        <source>This product name from the product list cannot be used: %1</source>
        <translation>製品リストのこの製品名は使用できません: %1</translation>
    </message>
    <message>
        <source>The install could not start</source>
        <translation>インストールを開始できませんでした</translation>
    </message>
    <message>
        <source>The install ended without a message.</source>
        <translation>インストールはメッセージなしで終了しました。</translation>
    </message>
    <message>
        <source>The product list could not be used</source>
        <translation>製品リストを使用できませんでした</translation>
    </message>
    <message>
        <source>The product list request could not start</source>
        <translation>製品リストの要求を開始できませんでした</translation>
    </message>
    <message>
        <source>The product list file cannot be opened: %1</source>
        <translation>製品リストのファイルを開けません: %1</translation>
    </message>
    <message>
        <source>The product list file is too large: %1</source>
        <translation>製品リストのファイルが大きすぎます: %1</translation>
    </message>
    <message>
        <source>This product cannot be checked</source>
        <translation>この製品を確認できません</translation>
    </message>
    <message>
        <source>No product list: release notes are not shown.</source>
        <translation>製品リストがないため、リリースノートは表示されません。</translation>
    </message>
    <message>
        <source>No release notes for %1.</source>
        <translation>%1 のリリースノートはありません。</translation>
    </message>
</context>
<context>
    <name>tarven::qt::TarvenHost</name>
    <message>
        <source>Tarven.Core could not start</source>
        <translation>Tarven.Core を起動できませんでした</translation>
    </message>
</context>
</TS>
