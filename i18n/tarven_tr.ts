<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name>AgentPage</name>
    <message>
        <source>Open Settings</source>
        <translation>Ayarları Aç</translation>
    </message>
    <message>
        <source>Pelmont Agent</source>
        <translation>Pelmont Agent</translation>
    </message>
    <message>
        <source>In development</source>
        <translation>Geliştiriliyor</translation>
    </message>
    <message>
        <source>Pelmont Agent folder</source>
        <translation>Pelmont Agent klasörü</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Ayarlanmadı</translation>
    </message>
    <message>
        <source>Pelmont Agent %1</source>
        <translation>Pelmont Agent sürüm %1</translation>
    </message>
</context>
<context>
    <name>AlbumPage</name>
    <message>
        <source>Album</source>
        <translation>Albüm</translation>
    </message>
    <message>
        <source>Search recipes</source>
        <translation>Tarif ara</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Loading the recipes…</source>
        <translation>Tarifler yükleniyor…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>The recipes could not be loaded. Connect to the internet and open Album again; once loaded, they stay on this computer.</source>
        <translation>Tarifler yüklenemedi. İnternete bağlanıp Albüm&apos;ü yeniden açın; bir kez yüklendikten sonra bu bilgisayarda kalırlar.</translation>
    </message>
    <message>
        <source>%1 recipes</source>
        <translation>%1 tarif</translation>
    </message>
    <message>
        <source>No recipe matches.</source>
        <translation>Eşleşen tarif yok.</translation>
    </message>
    <message>
        <source>Choose a recipe to see how to craft it.</source>
        <translation>Nasıl üretildiğini görmek için bir tarif seçin.</translation>
    </message>
    <message>
        <source>Crafting</source>
        <translation>Üretim</translation>
    </message>
    <message>
        <source>How to obtain</source>
        <translation>Nasıl elde edilir</translation>
    </message>
    <message>
        <source>No recipe information for this item.</source>
        <translation>Bu eşya için tarif bilgisi yok.</translation>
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
        <translation>En İyi Modeller</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Yüklü</translation>
    </message>
    <message>
        <source>Updates available</source>
        <translation>Güncellemesi olanlar</translation>
    </message>
    <message>
        <source>Nothing matches this filter.</source>
        <translation>Bu filtreyle eşleşen bir şey yok.</translation>
    </message>
</context>
<context>
    <name>BrandModel</name>
    <message>
        <source>Not installed</source>
        <translation>Yüklü değil</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Güncel</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Güncelleme var</translation>
    </message>
    <message>
        <source>Installed, version unclear</source>
        <translation>Yüklü, sürüm belirsiz</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Kullanılamıyor</translation>
    </message>
</context>
<context>
    <name>BrandsPage</name>
    <message>
        <source>No Minecraft folder chosen</source>
        <translation>Minecraft klasörü seçilmedi</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Klasör seç</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Klasörü aç</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Güncellemeleri denetle</translation>
    </message>
    <message>
        <source>Open Minecraft Launcher</source>
        <translation>Minecraft Launcher&apos;ı aç</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>latest %1</source>
        <translation>en son %1</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Yükle</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder</source>
        <translation>Minecraft klasörünüzü seçin</translation>
    </message>
</context>
<context>
    <name>ConsentDialog</name>
    <message>
        <source>Install this product?</source>
        <translation>Bu ürün yüklensin mi?</translation>
    </message>
    <message>
        <source>A mod by its own authors, not made by Pelmont Developer Program. Pelmont Store downloads it straight from Modrinth when you press Install, because its licence does not allow Pelmont Developer Program to host it. Client-side only.</source>
        <translation>Kendi geliştiricilerinin yaptığı bir mod; Pelmont Developer Program tarafından yapılmadı. Lisansı Pelmont Developer Program&apos;ın onu barındırmasına izin vermediği için Pelmont Store, Yükle&apos;ye bastığınızda onu doğrudan Modrinth&apos;ten indirir. Yalnızca istemci tarafı.</translation>
    </message>
    <message>
        <source>A product by its own authors, not made by Pelmont Developer Program.</source>
        <translation>Kendi geliştiricilerinin yaptığı bir ürün; Pelmont Developer Program tarafından yapılmadı.</translation>
    </message>
    <message>
        <source>Fabric API is also needed. If it is missing from your mods folder, Pelmont Store downloads it from Modrinth as well, and checks it before anything is installed.</source>
        <translation>Fabric API de gerekir. mods klasörünüzde yoksa Pelmont Store onu da Modrinth&apos;ten indirir ve herhangi bir şey yüklenmeden önce denetler.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam et</translation>
    </message>
</context>
<context>
    <name>DiscoverPage</name>
    <message>
        <source>Discover</source>
        <translation>Keşfet</translation>
    </message>
    <message>
        <source>New release</source>
        <translation>Yeni sürüm</translation>
    </message>
    <message>
        <source>Featured</source>
        <translation>Öne çıkan</translation>
    </message>
    <message>
        <source>Version %1 · %2</source>
        <translation>Sürüm %1 · %2</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>%1 products</source>
        <translation>%1 ürün</translation>
    </message>
    <message>
        <source>The product list has not loaded.</source>
        <translation>Ürün listesi yüklenmedi.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Nothing matches your search.</source>
        <translation>Aramanızla eşleşen bir şey yok.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Sürüm %1</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Arşivlendi</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Yüklü</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Ayrıntılar</translation>
    </message>
</context>
<context>
    <name>LaunchService</name>
    <message>
        <source>The Minecraft Launcher is open. Choose your Fabric profile and press Play.</source>
        <translation>Minecraft Launcher açıldı. Fabric profilinizi seçip Oyna&apos;ya basın.</translation>
    </message>
    <message>
        <source>The Minecraft Launcher did not open. Start it yourself and choose your Fabric profile.</source>
        <translation>Minecraft Launcher açılmadı. Kendiniz başlatın ve Fabric profilinizi seçin.</translation>
    </message>
</context>
<context>
    <name>LibraryPage</name>
    <message>
        <source>No folder yet</source>
        <translation>Henüz klasör yok</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Nothing installed</source>
        <translation>Yüklü bir şey yok</translation>
    </message>
    <message>
        <source>%1 installed</source>
        <translation>%1 yüklü</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder on the Models page.</source>
        <translation>Minecraft klasörünüzü Modeller sayfasında seçin.</translation>
    </message>
    <message>
        <source>Open Minecraft Launcher</source>
        <translation>Minecraft Launcher&apos;ı aç</translation>
    </message>
    <message>
        <source>Installed %1</source>
        <translation>Yüklü sürüm: %1</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Yüklü</translation>
    </message>
    <message>
        <source>Nothing installed yet. Get a product from Discover.</source>
        <translation>Henüz yüklü bir şey yok. Keşfet&apos;ten bir ürün edinin.</translation>
    </message>
    <message>
        <source>The product list has not loaded.</source>
        <translation>Ürün listesi yüklenmedi.</translation>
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
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>OptimizePage</name>
    <message>
        <source>Unmeasured</source>
        <translation>Ölçülmedi</translation>
    </message>
    <message>
        <source>All done.</source>
        <translation>Tamamlandı.</translation>
    </message>
    <message>
        <source>Permission was not given, so it did not run.</source>
        <translation>İzin verilmediği için çalıştırılmadı.</translation>
    </message>
    <message>
        <source>This does not work on this computer yet.</source>
        <translation>Bu, bu bilgisayarda henüz çalışmıyor.</translation>
    </message>
    <message>
        <source>That did not work.</source>
        <translation>Bu işe yaramadı.</translation>
    </message>
    <message>
        <source>Moved %1 files to the Trash. Empty the Trash to get the space back.</source>
        <translation>%1 dosya Çöp Kutusu&apos;na taşındı. Alanı geri kazanmak için Çöp Kutusu&apos;nu boşaltın.</translation>
    </message>
    <message>
        <source>Optimize</source>
        <translation>Optimize Et</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Bellek</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arka plan</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Çalışma</translation>
    </message>
    <message>
        <source>Temporary files</source>
        <translation>Geçici dosyalar</translation>
    </message>
    <message>
        <source>Memory free right now</source>
        <translation>Şu anda boş bellek</translation>
    </message>
    <message>
        <source>Memory (RAM) is the temporary desk space your computer uses while apps are open.</source>
        <translation>Bellek (RAM), uygulamalar açıkken bilgisayarınızın kullandığı geçici çalışma masasıdır.</translation>
    </message>
    <message>
        <source>Tidying up</source>
        <translation>Toparlanıyor</translation>
    </message>
    <message>
        <source>Tidy Up Memory</source>
        <translation>Belleği Toparla</translation>
    </message>
    <message>
        <source>Memory freed: %1</source>
        <translation>Boşaltılan bellek: %1</translation>
    </message>
    <message>
        <source>Background processes are programs running quietly behind the scenes.</source>
        <translation>Arka plan işlemleri, perde arkasında sessizce çalışan programlardır.</translation>
    </message>
    <message>
        <source>Pause Selected Apps</source>
        <translation>Seçili Uygulamaları Duraklat</translation>
    </message>
    <message>
        <source>Nothing is paused until you choose it. Everything resumes when Pelmont closes.</source>
        <translation>Siz seçmedikçe hiçbir şey duraklatılmaz. Pelmont kapandığında her şey kaldığı yerden devam eder.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Duraklatıldı</translation>
    </message>
    <message>
        <source>We cannot tell what this one does yet</source>
        <translation>Bunun ne yaptığını henüz bilemiyoruz</translation>
    </message>
    <message>
        <source>%1 and its helpers</source>
        <translation>%1 ve yardımcıları</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Devam Ettir</translation>
    </message>
    <message>
        <source>Your work</source>
        <translation>Çalışmanız</translation>
    </message>
    <message>
        <source>Choose your work</source>
        <translation>Çalışmanızı seçin</translation>
    </message>
    <message>
        <source>Prioritised</source>
        <translation>Öncelikli</translation>
    </message>
    <message>
        <source>Prioritise This Work</source>
        <translation>Bu Çalışmaya Öncelik Ver</translation>
    </message>
    <message>
        <source>CPU priority means telling your computer to focus on your main work first.</source>
        <translation>CPU önceliği, bilgisayarınızın önce ana çalışmanızla ilgilenmesi demektir.</translation>
    </message>
    <message>
        <source>Speed change</source>
        <translation>Hız değişimi</translation>
    </message>
    <message>
        <source>Frame rate change</source>
        <translation>Kare hızı değişimi</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Denetleniyor</translation>
    </message>
    <message>
        <source>Cache is leftover temporary notes from apps that are no longer needed.</source>
        <translation>Önbellek, artık gerekmeyen uygulamalardan kalan geçici notlardır.</translation>
    </message>
    <message>
        <source>Only files unused for 7 days go to the Trash, so you can put them back. Your documents and saved work are never touched.</source>
        <translation>Yalnızca 7 gündür kullanılmayan dosyalar Çöp Kutusu&apos;na gider, yani onları geri alabilirsiniz. Belgelerinize ve kayıtlı çalışmalarınıza asla dokunulmaz.</translation>
    </message>
    <message>
        <source>Unused for 7 days: %1</source>
        <translation>7 gündür kullanılmayan: %1</translation>
    </message>
    <message>
        <source>Clean Up Temporary Files</source>
        <translation>Geçici Dosyaları Temizle</translation>
    </message>
</context>
<context>
    <name>ProductPage</name>
    <message>
        <source>Bold looks and fresh features for every world.</source>
        <translation>Her dünya için çarpıcı bir görünüm ve yeni özellikler.</translation>
    </message>
    <message>
        <source>Light and quick, made for everyday play.</source>
        <translation>Hafif ve hızlı, her günkü oyun için tasarlandı.</translation>
    </message>
    <message>
        <source>Built for servers, just as at home in single player.</source>
        <translation>Sunucular için yapıldı, tek oyunculu modda da aynı derecede rahat.</translation>
    </message>
    <message>
        <source>A client-side mod by its own authors, installed in one step.</source>
        <translation>Kendi geliştiricilerinin istemci tarafı modu, tek adımda kurulur.</translation>
    </message>
    <message>
        <source>Find it on its own website.</source>
        <translation>Kendi web sitesinde bulabilirsiniz.</translation>
    </message>
    <message>
        <source>A whole pack, kept up to date in one step.</source>
        <translation>Koca bir paket, tek adımda güncel tutulur.</translation>
    </message>
    <message>
        <source>Not published</source>
        <translation>Yayımlanmadı</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Version %1 · %2</source>
        <translation>Sürüm %1 · %2</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Minecraft</source>
        <translation>Minecraft</translation>
    </message>
    <message>
        <source>Not stated</source>
        <translation>Belirtilmedi</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Web sitesi</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Yenilikler</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Sürüm geçmişi</translation>
    </message>
    <message>
        <source>This product is archived and cannot be installed.</source>
        <translation>Bu ürün arşivlendi ve yüklenemez.</translation>
    </message>
    <message>
        <source>This product is not installed from here.</source>
        <translation>Bu ürün buradan yüklenmez.</translation>
    </message>
    <message>
        <source>Choose a Minecraft folder on the Models page first.</source>
        <translation>Önce Modeller sayfasında bir Minecraft klasörü seçin.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Al</translation>
    </message>
    <message>
        <source>Open website</source>
        <translation>Web sitesini aç</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>New creatures for your worlds, spawning where you choose.</source>
        <translation>Dünyalarınız için yeni yaratıklar; seçtiğiniz yerde ortaya çıkarlar.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Pelmont Agent is not running.</source>
        <translation>Pelmont Agent çalışmıyor.</translation>
    </message>
    <message>
        <source>Pelmont Agent is not set up in this folder.</source>
        <translation>Pelmont Agent bu klasörde kurulu değil.</translation>
    </message>
    <message>
        <source>Pelmont Agent refused the connection. Check the Pelmont Agent folder.</source>
        <translation>Pelmont Agent bağlantıyı reddetti. Pelmont Agent klasörünü denetleyin.</translation>
    </message>
    <message>
        <source>Pelmont Agent is busy. Try again in a moment.</source>
        <translation>Pelmont Agent meşgul. Birazdan yeniden deneyin.</translation>
    </message>
    <message>
        <source>Pelmont Agent is locked by another action.</source>
        <translation>Pelmont Agent başka bir işlem tarafından kilitlendi.</translation>
    </message>
    <message>
        <source>The action was not confirmed.</source>
        <translation>İşlem onaylanmadı.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Durduruldu.</translation>
    </message>
    <message>
        <source>Another program holds Pelmont Agent&apos;s port, so Pelmont sent it nothing.</source>
        <translation>Pelmont Agent&apos;ın bağlantı noktasını başka bir program kullanıyor, bu yüzden Pelmont ona hiçbir şey göndermedi.</translation>
    </message>
    <message>
        <source>The file tarven-agent.json in this folder is a link or belongs to another user, so Pelmont did not read it.</source>
        <translation>Bu klasördeki tarven-agent.json dosyası bir bağlantı ya da başka bir kullanıcıya ait, bu yüzden Pelmont onu okumadı.</translation>
    </message>
    <message>
        <source>Pelmont Agent answered in a way Pelmont does not understand.</source>
        <translation>Pelmont Agent, Pelmont&apos;un anlamadığı bir yanıt verdi.</translation>
    </message>
    <message>
        <source>Downloading Fabric API</source>
        <translation>Fabric API indiriliyor</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1 indiriliyor</translation>
    </message>
    <message>
        <source>Checking the files</source>
        <translation>Dosyalar denetleniyor</translation>
    </message>
    <message>
        <source>Unpacking</source>
        <translation>Arşivden çıkarılıyor</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>%1 yükleniyor</translation>
    </message>
    <message>
        <source>Backing up your pack</source>
        <translation>Paketiniz yedekleniyor</translation>
    </message>
    <message>
        <source>Applying the update</source>
        <translation>Güncelleme uygulanıyor</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>Tamamlanıyor</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Çalışıyor</translation>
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
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Follows this computer</source>
        <translation>Bu bilgisayarı izle</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Koyu</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Güncellemeler</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>Otomatik güncellemeler</translation>
    </message>
    <message>
        <source>Saved for the Store. Pelmont does not install updates by itself yet.</source>
        <translation>Mağaza için kaydedilir. Pelmont güncellemeleri henüz kendiliğinden yüklemez.</translation>
    </message>
    <message>
        <source>Pelmont Agent folder</source>
        <translation>Pelmont Agent klasörü</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Ayarlanmadı</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Klasör seç</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Tanılama</translation>
    </message>
    <message>
        <source>Save diagnostics report</source>
        <translation>Tanılama raporunu kaydet</translation>
    </message>
    <message>
        <source>A text file on this computer. It holds no tokens and no keys. Nothing is sent anywhere.</source>
        <translation>Bu bilgisayarda bir metin dosyası. İçinde belirteç ya da anahtar yoktur. Hiçbir yere bir şey gönderilmez.</translation>
    </message>
    <message>
        <source>Product list address</source>
        <translation>Ürün listesi adresi</translation>
    </message>
    <message>
        <source>Latest pack %1</source>
        <translation>En son paket %1</translation>
    </message>
    <message>
        <source>Unknown until the product list loads</source>
        <translation>Ürün listesi yüklenene kadar bilinmiyor</translation>
    </message>
    <message>
        <source>Choose the Pelmont Agent folder</source>
        <translation>Pelmont Agent klasörünü seçin</translation>
    </message>
    <message>
        <source>Save the diagnostics report</source>
        <translation>Tanılama raporunu kaydedin</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Discover</source>
        <translation>Keşfet</translation>
    </message>
    <message>
        <source>Arcade</source>
        <translation>Arcade</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Kitaplık</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Güncellemeler</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Araçlar</translation>
    </message>
    <message>
        <source>Optimize</source>
        <translation>Optimize Et</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Albüm</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modeller</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Ajan</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Sunucu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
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
        <translation>Çalışıyor</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Başlatılıyor</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Güncelleniyor</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Durduruldu</translation>
    </message>
    <message>
        <source>Stopping</source>
        <translation>Durduruluyor</translation>
    </message>
    <message>
        <source>Crashed</source>
        <translation>Çöktü</translation>
    </message>
    <message>
        <source>Running outside Pelmont Agent</source>
        <translation>Pelmont Agent dışında çalışıyor</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Agent not running</source>
        <translation>Ajan çalışmıyor</translation>
    </message>
    <message>
        <source>%1 online</source>
        <translation>%1 çevrimiçi</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Yeniden başlat</translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation>Şimdi yedekle</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Yedekler</translation>
    </message>
    <message>
        <source>Last backup %1</source>
        <translation>Son yedek %1</translation>
    </message>
    <message>
        <source>No backup yet</source>
        <translation>Henüz yedek yok</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Geri yükle…</translation>
    </message>
    <message>
        <source>Restore this backup?</source>
        <translation>Bu yedek geri yüklensin mi?</translation>
    </message>
    <message>
        <source>The server will stop. A fresh backup is taken first. The world is replaced by the one from %1.</source>
        <translation>Sunucu duracak. Önce yeni bir yedek alınır. Dünya, %1 tarihli olanla değiştirilir.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Geri yükle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Etkinlik</translation>
    </message>
    <message>
        <source>Nothing has happened yet.</source>
        <translation>Henüz bir şey olmadı.</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Günlükler</translation>
    </message>
    <message>
        <source>No lines yet.</source>
        <translation>Henüz satır yok.</translation>
    </message>
</context>
<context>
    <name>ToolsPage</name>
    <message>
        <source>Tools</source>
        <translation>Araçlar</translation>
    </message>
    <message>
        <source>In development</source>
        <translation>Geliştiriliyor</translation>
    </message>
    <message>
        <source>Rendering performance for Minecraft</source>
        <translation>Minecraft için işleme performansı</translation>
    </message>
    <message>
        <source>Shader pack support</source>
        <translation>Gölgelendirici paketi desteği</translation>
    </message>
    <message>
        <source>Shader packs</source>
        <translation>Gölgelendirici paketleri</translation>
    </message>
    <message>
        <source>Lighting packs for Minecraft</source>
        <translation>Minecraft için aydınlatma paketleri</translation>
    </message>
</context>
<context>
    <name>UpdatesPage</name>
    <message>
        <source>No folder yet</source>
        <translation>Henüz klasör yok</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Güncel</translation>
    </message>
    <message>
        <source>%1 to update</source>
        <translation>%1 güncelleme</translation>
    </message>
    <message>
        <source>Checks the published versions against your Minecraft folder.</source>
        <translation>Yayımlanan sürümleri Minecraft klasörünüzle karşılaştırır.</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Tümünü güncelle</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Yeniden denetle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 sürümünden %2 sürümüne</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder on the Models page to see updates.</source>
        <translation>Güncellemeleri görmek için Modeller sayfasında Minecraft klasörünüzü seçin.</translation>
    </message>
    <message>
        <source>The product list has not loaded.</source>
        <translation>Ürün listesi yüklenmedi.</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>Her şey güncel.</translation>
    </message>
</context>
<context>
    <name>tarven::qt::StoreBridge</name>
    <message>
        <source>Saving</source>
        <translation>Kaydediliyor</translation>
    </message>
    <message>
        <source>The choice could not be saved on this computer.</source>
        <translation>Seçim bu bilgisayara kaydedilemedi.</translation>
    </message>
    <message>
        <source>No file was chosen.</source>
        <translation>Dosya seçilmedi.</translation>
    </message>
    <message>
        <source>Report saved on this computer.</source>
        <translation>Rapor bu bilgisayara kaydedildi.</translation>
    </message>
    <message>
        <source>The report could not be saved to that file.</source>
        <translation>Rapor o dosyaya kaydedilemedi.</translation>
    </message>
    <message>
        <source>Top Models</source>
        <translation>En İyi Modeller</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>Çok yakında</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Arşivlendi</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Al</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Yüklendi</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Web sitesi</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Başlatılıyor</translation>
    </message>
    <message>
        <source>Choose the Pelmont Agent folder in Settings first.</source>
        <translation>Önce Ayarlar&apos;da Pelmont Agent klasörünü seçin.</translation>
    </message>
    <message>
        <source>Sending to Pelmont Agent</source>
        <translation>Pelmont Agent&apos;a gönderiliyor</translation>
    </message>
    <message>
        <source>The action was not confirmed.</source>
        <translation>İşlem onaylanmadı.</translation>
    </message>
    <message>
        <source>No backup is chosen.</source>
        <translation>Bir yedek seçilmedi.</translation>
    </message>
    <message>
        <source>Another task is running. Try again when it finishes.</source>
        <translation>Başka bir görev çalışıyor. Bittiğinde yeniden deneyin.</translation>
    </message>
    <message>
        <source>Restoring the backup</source>
        <translation>Yedek geri yükleniyor</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>%1 yükleniyor</translation>
    </message>
    <message>
        <source>Nothing installed to update for %1.</source>
        <translation>%1 için güncellenecek kurulu bir şey yok.</translation>
    </message>
    <message>
        <source>Updating %1</source>
        <translation>%1 güncelleniyor</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>Her şey güncel.</translation>
    </message>
    <message>
        <source>Cancelling</source>
        <translation>İptal ediliyor</translation>
    </message>
    <message>
        <source>Wait for the current task to finish.</source>
        <translation>Geçerli görevin bitmesini bekleyin.</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder first.</source>
        <translation>Önce Minecraft klasörünüzü seçin.</translation>
    </message>
    <message>
        <source>Install a product first. The launcher opens after that.</source>
        <translation>Önce bir ürün yükleyin. Başlatıcı ondan sonra açılır.</translation>
    </message>
    <message>
        <source>Latest pack %1</source>
        <translation>En son paket %1</translation>
    </message>
    <message>
        <source>No folder yet</source>
        <translation>Henüz klasör yok</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder to begin.</source>
        <translation>Başlamak için Minecraft klasörünüzü seçin.</translation>
    </message>
    <message>
        <source>Nothing to show</source>
        <translation>Gösterilecek bir şey yok</translation>
    </message>
    <message>
        <source>The product list has not loaded.</source>
        <translation>Ürün listesi yüklenmedi.</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Güncel</translation>
    </message>
    <message>
        <source>%1 to update</source>
        <translation>%1 güncelleme</translation>
    </message>
    <message>
        <source>Reading settings</source>
        <translation>Ayarlar okunuyor</translation>
    </message>
    <message>
        <source>Reading the product list</source>
        <translation>Ürün listesi okunuyor</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Güncellemeler denetleniyor</translation>
    </message>
    <message>
        <source>No product list address is set.</source>
        <translation>Ürün listesi adresi ayarlanmadı.</translation>
    </message>
    <message>
        <source>Reading the folder</source>
        <translation>Klasör okunuyor</translation>
    </message>
    <message>
        <source>Finding Minecraft</source>
        <translation>Minecraft aranıyor</translation>
    </message>
    <message>
        <source>That product is no longer available from Pelmont Store.</source>
        <translation>Bu ürün artık Pelmont Store&apos;da sunulmuyor.</translation>
    </message>
</context>
<context>
    <name>tarven::qt::StoreWorker</name>
    <message>
        <source>The launcher configuration could not be read</source>
        <translation>Başlatıcı yapılandırması okunamadı</translation>
    </message>
    <message>
        <source>Tarven.Core is not running</source>
        <translation>Tarven.Core çalışmıyor</translation>
    </message>
    <message>
        <source>This setting is not kept in the launcher configuration.</source>
        <translation>Bu ayar başlatıcı yapılandırmasında tutulmuyor.</translation>
    </message>
    <message>
        <source>The launcher configuration could not be saved</source>
        <translation>Başlatıcı yapılandırması kaydedilemedi</translation>
    </message>
    <message>
        <source>The launcher configuration could not be read; it was kept as %1.</source>
        <translation>Başlatıcı yapılandırması okunamadı; %1 olarak saklandı.</translation>
    </message>
    <message>
        <source>The install ended without a result.</source>
        <translation>Yükleme bir sonuç vermeden sona erdi.</translation>
    </message>
    <message>
        <source>Load the product list before installing.</source>
        <translation>Yüklemeden önce ürün listesini yükleyin.</translation>
    </message>
    <message>
        <source>Choose a Minecraft folder first.</source>
        <translation>Önce bir Minecraft klasörü seçin.</translation>
    </message>
    <message>
        <source>This product name from the product list cannot be used: %1</source>
        <translation>Ürün listesindeki bu ürün adı kullanılamıyor: %1</translation>
    </message>
    <message>
        <source>The install could not start</source>
        <translation>Yükleme başlatılamadı</translation>
    </message>
    <message>
        <source>The install ended without a message.</source>
        <translation>Yükleme bir ileti olmadan sona erdi.</translation>
    </message>
    <message>
        <source>The product list could not be used</source>
        <translation>Ürün listesi kullanılamadı</translation>
    </message>
    <message>
        <source>The product list request could not start</source>
        <translation>Ürün listesi isteği başlatılamadı</translation>
    </message>
    <message>
        <source>The product list file cannot be opened: %1</source>
        <translation>Ürün listesi dosyası açılamıyor: %1</translation>
    </message>
    <message>
        <source>The product list file is too large: %1</source>
        <translation>Ürün listesi dosyası çok büyük: %1</translation>
    </message>
    <message>
        <source>This product cannot be checked</source>
        <translation>Bu ürün denetlenemiyor</translation>
    </message>
    <message>
        <source>No product list: release notes are not shown.</source>
        <translation>Ürün listesi yok: sürüm notları gösterilmiyor.</translation>
    </message>
    <message>
        <source>No release notes for %1.</source>
        <translation>%1 için sürüm notu yok.</translation>
    </message>
</context>
<context>
    <name>tarven::qt::TarvenHost</name>
    <message>
        <source>Tarven.Core could not start</source>
        <translation>Tarven.Core başlatılamadı</translation>
    </message>
</context>
</TS>
