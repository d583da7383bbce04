<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name>AgentPage</name>
    <message>
        <source>Open Settings</source>
        <translation>Ayarları Aç</translation>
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
        <translation>Tarifler yüklenemedi. İnternete bağlanıp Albüm'ü yeniden açın; bir kez yüklendikten sonra bu bilgisayarda kalırlar.</translation>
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
        <translation>%1 dosya Çöp Kutusu'na taşındı. Alanı geri kazanmak için Çöp Kutusu'nu boşaltın.</translation>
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
        <translation>Yalnızca 7 gündür kullanılmayan dosyalar Çöp Kutusu'na gider, yani onları geri alabilirsiniz. Belgelerinize ve kayıtlı çalışmalarınıza asla dokunulmaz.</translation>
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
</TS>
