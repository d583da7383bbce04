<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID" sourcelanguage="en_US">
<context>
    <name>AgentPage</name>
    <message>
        <source>Open Settings</source>
        <translation>Buka Pengaturan</translation>
    </message>
    <message>
        <source>Pelmont Agent</source>
        <translation>Pelmont Agent</translation>
    </message>
    <message>
        <source>In development</source>
        <translation>Dalam pengembangan</translation>
    </message>
    <message>
        <source>Pelmont Agent folder</source>
        <translation>Folder Pelmont Agent</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Belum diatur</translation>
    </message>
    <message>
        <source>Pelmont Agent %1</source>
        <translation>Pelmont Agent versi %1</translation>
    </message>
</context>
<context>
    <name>AlbumPage</name>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Search recipes</source>
        <translation>Cari resep</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message>
        <source>Loading the recipes…</source>
        <translation>Memuat resep…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>The recipes could not be loaded. Connect to the internet and open Album again; once loaded, they stay on this computer.</source>
        <translation>Resep tidak dapat dimuat. Sambungkan ke internet lalu buka Album lagi; setelah dimuat, resep tetap ada di komputer ini.</translation>
    </message>
    <message>
        <source>%1 recipes</source>
        <translation>%1 resep</translation>
    </message>
    <message>
        <source>No recipe matches.</source>
        <translation>Tidak ada resep yang cocok.</translation>
    </message>
    <message>
        <source>Choose a recipe to see how to craft it.</source>
        <translation>Pilih resep untuk melihat cara membuatnya.</translation>
    </message>
    <message>
        <source>Crafting</source>
        <translation>Pembuatan</translation>
    </message>
    <message>
        <source>How to obtain</source>
        <translation>Cara mendapatkan</translation>
    </message>
    <message>
        <source>No recipe information for this item.</source>
        <translation>Tidak ada informasi resep untuk item ini.</translation>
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
        <translation>Model Teratas</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Buka</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Terpasang</translation>
    </message>
    <message>
        <source>Updates available</source>
        <translation>Pembaruan tersedia</translation>
    </message>
    <message>
        <source>Nothing matches this filter.</source>
        <translation>Tidak ada yang cocok dengan filter ini.</translation>
    </message>
</context>
<context>
    <name>BrandModel</name>
    <message>
        <source>Not installed</source>
        <translation>Belum terpasang</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Terbaru</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Pembaruan tersedia</translation>
    </message>
    <message>
        <source>Installed, version unclear</source>
        <translation>Terpasang, versi tidak jelas</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Tidak tersedia</translation>
    </message>
</context>
<context>
    <name>BrandsPage</name>
    <message>
        <source>No Minecraft folder chosen</source>
        <translation>Belum ada folder Minecraft yang dipilih</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Pilih folder</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Buka folder</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Periksa pembaruan</translation>
    </message>
    <message>
        <source>Open Minecraft Launcher</source>
        <translation>Buka Minecraft Launcher</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>latest %1</source>
        <translation>terbaru %1</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Pasang</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Perbarui</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder</source>
        <translation>Pilih folder Minecraft Anda</translation>
    </message>
</context>
<context>
    <name>ConsentDialog</name>
    <message>
        <source>Install this product?</source>
        <translation>Pasang produk ini?</translation>
    </message>
    <message>
        <source>A mod by its own authors, not made by Pelmont Developer Program. Pelmont Store downloads it straight from Modrinth when you press Install, because its licence does not allow Pelmont Developer Program to host it. Client-side only.</source>
        <translation>Mod dari pembuatnya sendiri, bukan buatan Pelmont Developer Program. Pelmont Store mengunduhnya langsung dari Modrinth saat Anda menekan Pasang, karena lisensinya tidak mengizinkan Pelmont Developer Program menyediakannya sendiri. Khusus sisi klien.</translation>
    </message>
    <message>
        <source>A product by its own authors, not made by Pelmont Developer Program.</source>
        <translation>Produk dari pembuatnya sendiri, bukan buatan Pelmont Developer Program.</translation>
    </message>
    <message>
        <source>Fabric API is also needed. If it is missing from your mods folder, Pelmont Store downloads it from Modrinth as well, and checks it before anything is installed.</source>
        <translation>Fabric API juga diperlukan. Jika tidak ada di folder mods Anda, Pelmont Store juga mengunduhnya dari Modrinth dan memeriksanya sebelum apa pun dipasang.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Lanjutkan</translation>
    </message>
</context>
<context>
    <name>DiscoverPage</name>
    <message>
        <source>Discover</source>
        <translation>Jelajahi</translation>
    </message>
    <message>
        <source>New release</source>
        <translation>Rilis baru</translation>
    </message>
    <message>
        <source>Featured</source>
        <translation>Unggulan</translation>
    </message>
    <message>
        <source>Version %1 · %2</source>
        <translation>Versi %1 · %2</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Buka</translation>
    </message>
    <message>
        <source>%1 products</source>
        <translation>%1 produk</translation>
    </message>
    <message>
        <source>The product list has not loaded.</source>
        <translation>Daftar produk belum dimuat.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Nothing matches your search.</source>
        <translation>Tidak ada yang cocok dengan pencarian Anda.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versi %1</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Diarsipkan</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Terpasang</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detail</translation>
    </message>
</context>
<context>
    <name>LaunchService</name>
    <message>
        <source>The Minecraft Launcher is open. Choose your Fabric profile and press Play.</source>
        <translation>Minecraft Launcher sudah terbuka. Pilih profil Fabric Anda, lalu tekan Main.</translation>
    </message>
    <message>
        <source>The Minecraft Launcher did not open. Start it yourself and choose your Fabric profile.</source>
        <translation>Minecraft Launcher tidak terbuka. Jalankan sendiri, lalu pilih profil Fabric Anda.</translation>
    </message>
</context>
<context>
    <name>LibraryPage</name>
    <message>
        <source>No folder yet</source>
        <translation>Belum ada folder</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Tidak diketahui</translation>
    </message>
    <message>
        <source>Nothing installed</source>
        <translation>Belum ada yang terpasang</translation>
    </message>
    <message>
        <source>%1 installed</source>
        <translation>%1 terpasang</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder on the Models page.</source>
        <translation>Pilih folder Minecraft Anda di halaman Model.</translation>
    </message>
    <message>
        <source>Open Minecraft Launcher</source>
        <translation>Buka Minecraft Launcher</translation>
    </message>
    <message>
        <source>Installed %1</source>
        <translation>Terpasang: %1</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Terpasang</translation>
    </message>
    <message>
        <source>Nothing installed yet. Get a product from Discover.</source>
        <translation>Belum ada yang terpasang. Dapatkan produk di Jelajahi.</translation>
    </message>
    <message>
        <source>The product list has not loaded.</source>
        <translation>Daftar produk belum dimuat.</translation>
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
        <translation>Batal</translation>
    </message>
</context>
<context>
    <name>OptimizePage</name>
    <message>
        <source>Unmeasured</source>
        <translation>Belum diukur</translation>
    </message>
    <message>
        <source>All done.</source>
        <translation>Selesai.</translation>
    </message>
    <message>
        <source>Permission was not given, so it did not run.</source>
        <translation>Izin tidak diberikan, jadi tidak dijalankan.</translation>
    </message>
    <message>
        <source>This does not work on this computer yet.</source>
        <translation>Ini belum bisa dipakai di komputer ini.</translation>
    </message>
    <message>
        <source>That did not work.</source>
        <translation>Tidak berhasil.</translation>
    </message>
    <message>
        <source>Moved %1 files to the Trash. Empty the Trash to get the space back.</source>
        <translation>%1 berkas dipindahkan ke Tempat Sampah. Kosongkan Tempat Sampah untuk mendapatkan kembali ruangnya.</translation>
    </message>
    <message>
        <source>Optimize</source>
        <translation>Optimalkan</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memori</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Latar belakang</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Pekerjaan</translation>
    </message>
    <message>
        <source>Temporary files</source>
        <translation>Berkas sementara</translation>
    </message>
    <message>
        <source>Memory free right now</source>
        <translation>Memori kosong saat ini</translation>
    </message>
    <message>
        <source>Memory (RAM) is the temporary desk space your computer uses while apps are open.</source>
        <translation>Memori (RAM) adalah meja kerja sementara yang dipakai komputer Anda selama aplikasi terbuka.</translation>
    </message>
    <message>
        <source>Tidying up</source>
        <translation>Sedang merapikan</translation>
    </message>
    <message>
        <source>Tidy Up Memory</source>
        <translation>Rapikan Memori</translation>
    </message>
    <message>
        <source>Memory freed: %1</source>
        <translation>Memori yang dibebaskan: %1</translation>
    </message>
    <message>
        <source>Background processes are programs running quietly behind the scenes.</source>
        <translation>Proses latar belakang adalah program yang berjalan diam-diam di balik layar.</translation>
    </message>
    <message>
        <source>Pause Selected Apps</source>
        <translation>Jeda Aplikasi Terpilih</translation>
    </message>
    <message>
        <source>Nothing is paused until you choose it. Everything resumes when Pelmont closes.</source>
        <translation>Tidak ada yang dijeda sampai Anda memilihnya. Semuanya berjalan lagi saat Pelmont ditutup.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Dijeda</translation>
    </message>
    <message>
        <source>We cannot tell what this one does yet</source>
        <translation>Kami belum tahu apa yang dilakukan program ini</translation>
    </message>
    <message>
        <source>%1 and its helpers</source>
        <translation>%1 dan pembantunya</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Lanjutkan</translation>
    </message>
    <message>
        <source>Your work</source>
        <translation>Pekerjaan Anda</translation>
    </message>
    <message>
        <source>Choose your work</source>
        <translation>Pilih pekerjaan Anda</translation>
    </message>
    <message>
        <source>Prioritised</source>
        <translation>Diprioritaskan</translation>
    </message>
    <message>
        <source>Prioritise This Work</source>
        <translation>Prioritaskan Pekerjaan Ini</translation>
    </message>
    <message>
        <source>CPU priority means telling your computer to focus on your main work first.</source>
        <translation>Prioritas CPU berarti komputer Anda mengerjakan pekerjaan utama Anda lebih dulu.</translation>
    </message>
    <message>
        <source>Speed change</source>
        <translation>Perubahan kecepatan</translation>
    </message>
    <message>
        <source>Frame rate change</source>
        <translation>Perubahan laju bingkai</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Memeriksa</translation>
    </message>
    <message>
        <source>Cache is leftover temporary notes from apps that are no longer needed.</source>
        <translation>Cache adalah catatan sementara sisa aplikasi yang tidak diperlukan lagi.</translation>
    </message>
    <message>
        <source>Only files unused for 7 days go to the Trash, so you can put them back. Your documents and saved work are never touched.</source>
        <translation>Hanya berkas yang tidak dipakai selama 7 hari yang masuk ke Tempat Sampah, jadi Anda bisa mengembalikannya. Dokumen dan pekerjaan tersimpan Anda tidak pernah disentuh.</translation>
    </message>
    <message>
        <source>Unused for 7 days: %1</source>
        <translation>Tidak dipakai selama 7 hari: %1</translation>
    </message>
    <message>
        <source>Clean Up Temporary Files</source>
        <translation>Bersihkan Berkas Sementara</translation>
    </message>
</context>
<context>
    <name>ProductPage</name>
    <message>
        <source>Bold looks and fresh features for every world.</source>
        <translation>Tampilan berani dan fitur baru untuk setiap dunia.</translation>
    </message>
    <message>
        <source>Light and quick, made for everyday play.</source>
        <translation>Ringan dan cepat, dibuat untuk bermain sehari-hari.</translation>
    </message>
    <message>
        <source>Built for servers, just as at home in single player.</source>
        <translation>Dibuat untuk server, sama nyamannya di mode pemain tunggal.</translation>
    </message>
    <message>
        <source>A client-side mod by its own authors, installed in one step.</source>
        <translation>Mod sisi klien dari pembuatnya sendiri, dipasang dalam satu langkah.</translation>
    </message>
    <message>
        <source>Find it on its own website.</source>
        <translation>Temukan di situs webnya sendiri.</translation>
    </message>
    <message>
        <source>A whole pack, kept up to date in one step.</source>
        <translation>Satu paket utuh, diperbarui dalam satu langkah.</translation>
    </message>
    <message>
        <source>Not published</source>
        <translation>Belum diterbitkan</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Version %1 · %2</source>
        <translation>Versi %1 · %2</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versi</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Ukuran</translation>
    </message>
    <message>
        <source>Minecraft</source>
        <translation>Minecraft</translation>
    </message>
    <message>
        <source>Not stated</source>
        <translation>Tidak disebutkan</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Situs web</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Yang baru</translation>
    </message>
    <message>
        <source>Version history</source>
        <translation>Riwayat versi</translation>
    </message>
    <message>
        <source>This product is archived and cannot be installed.</source>
        <translation>Produk ini sudah diarsipkan dan tidak dapat dipasang.</translation>
    </message>
    <message>
        <source>This product is not installed from here.</source>
        <translation>Produk ini tidak dipasang dari sini.</translation>
    </message>
    <message>
        <source>Choose a Minecraft folder on the Models page first.</source>
        <translation>Pilih folder Minecraft di halaman Model terlebih dahulu.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Perbarui</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Buka</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Dapatkan</translation>
    </message>
    <message>
        <source>Open website</source>
        <translation>Buka situs web</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>New creatures for your worlds, spawning where you choose.</source>
        <translation>Makhluk baru untuk dunia Anda, muncul di tempat yang Anda pilih.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Pelmont Agent is not running.</source>
        <translation>Pelmont Agent tidak berjalan.</translation>
    </message>
    <message>
        <source>Pelmont Agent is not set up in this folder.</source>
        <translation>Pelmont Agent belum disiapkan di folder ini.</translation>
    </message>
    <message>
        <source>Pelmont Agent refused the connection. Check the Pelmont Agent folder.</source>
        <translation>Pelmont Agent menolak sambungan. Periksa folder Pelmont Agent.</translation>
    </message>
    <message>
        <source>Pelmont Agent is busy. Try again in a moment.</source>
        <translation>Pelmont Agent sedang sibuk. Coba lagi sebentar lagi.</translation>
    </message>
    <message>
        <source>Pelmont Agent is locked by another action.</source>
        <translation>Pelmont Agent dikunci oleh tindakan lain.</translation>
    </message>
    <message>
        <source>The action was not confirmed.</source>
        <translation>Tindakan tidak dikonfirmasi.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Dihentikan.</translation>
    </message>
    <message>
        <source>Another program holds Pelmont Agent&apos;s port, so Pelmont sent it nothing.</source>
        <translation>Program lain memakai port Pelmont Agent, jadi Pelmont tidak mengirim apa pun kepadanya.</translation>
    </message>
    <message>
        <source>The file tarven-agent.json in this folder is a link or belongs to another user, so Pelmont did not read it.</source>
        <translation>Berkas tarven-agent.json di folder ini adalah tautan atau milik pengguna lain, jadi Pelmont tidak membacanya.</translation>
    </message>
    <message>
        <source>Pelmont Agent answered in a way Pelmont does not understand.</source>
        <translation>Pelmont Agent menjawab dengan cara yang tidak dipahami Pelmont.</translation>
    </message>
    <message>
        <source>Downloading Fabric API</source>
        <translation>Mengunduh Fabric API</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Mengunduh %1</translation>
    </message>
    <message>
        <source>Checking the files</source>
        <translation>Memeriksa berkas</translation>
    </message>
    <message>
        <source>Unpacking</source>
        <translation>Mengekstrak</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>Memasang %1</translation>
    </message>
    <message>
        <source>Backing up your pack</source>
        <translation>Mencadangkan paket Anda</translation>
    </message>
    <message>
        <source>Applying the update</source>
        <translation>Menerapkan pembaruan</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>Menyelesaikan</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Memproses</translation>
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
        <translation>Tampilan</translation>
    </message>
    <message>
        <source>Follows this computer</source>
        <translation>Ikuti komputer ini</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Gelap</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Terang</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Pembaruan</translation>
    </message>
    <message>
        <source>Automatic updates</source>
        <translation>Pembaruan otomatis</translation>
    </message>
    <message>
        <source>Saved for the Store. Pelmont does not install updates by itself yet.</source>
        <translation>Disimpan untuk Store. Pelmont belum memasang pembaruan dengan sendirinya.</translation>
    </message>
    <message>
        <source>Pelmont Agent folder</source>
        <translation>Folder Pelmont Agent</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Belum diatur</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Pilih folder</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostik</translation>
    </message>
    <message>
        <source>Save diagnostics report</source>
        <translation>Simpan laporan diagnostik</translation>
    </message>
    <message>
        <source>A text file on this computer. It holds no tokens and no keys. Nothing is sent anywhere.</source>
        <translation>Berkas teks di komputer ini. Berkas ini tidak berisi token maupun kunci. Tidak ada yang dikirim ke mana pun.</translation>
    </message>
    <message>
        <source>Product list address</source>
        <translation>Alamat daftar produk</translation>
    </message>
    <message>
        <source>Latest pack %1</source>
        <translation>Paket terbaru %1</translation>
    </message>
    <message>
        <source>Unknown until the product list loads</source>
        <translation>Belum diketahui sampai daftar produk dimuat</translation>
    </message>
    <message>
        <source>Choose the Pelmont Agent folder</source>
        <translation>Pilih folder Pelmont Agent</translation>
    </message>
    <message>
        <source>Save the diagnostics report</source>
        <translation>Simpan laporan diagnostik</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Discover</source>
        <translation>Jelajahi</translation>
    </message>
    <message>
        <source>Arcade</source>
        <translation>Arcade</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Pustaka</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Pembaruan</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Alat</translation>
    </message>
    <message>
        <source>Optimize</source>
        <translation>Optimalkan</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Agen</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Pengaturan</translation>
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
        <translation>Berjalan</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Memulai</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Memperbarui</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Berhenti</translation>
    </message>
    <message>
        <source>Stopping</source>
        <translation>Menghentikan</translation>
    </message>
    <message>
        <source>Crashed</source>
        <translation>Berhenti mendadak</translation>
    </message>
    <message>
        <source>Running outside Pelmont Agent</source>
        <translation>Berjalan di luar Pelmont Agent</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Tidak diketahui</translation>
    </message>
    <message>
        <source>Agent not running</source>
        <translation>Agen tidak berjalan</translation>
    </message>
    <message>
        <source>%1 online</source>
        <translation>Pemain online: %1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Mulai</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Hentikan</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Mulai ulang</translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation>Cadangkan sekarang</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Cadangan</translation>
    </message>
    <message>
        <source>Last backup %1</source>
        <translation>Cadangan terakhir %1</translation>
    </message>
    <message>
        <source>No backup yet</source>
        <translation>Belum ada cadangan</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Pulihkan…</translation>
    </message>
    <message>
        <source>Restore this backup?</source>
        <translation>Pulihkan cadangan ini?</translation>
    </message>
    <message>
        <source>The server will stop. A fresh backup is taken first. The world is replaced by the one from %1.</source>
        <translation>Server akan berhenti. Cadangan baru dibuat lebih dulu. Dunia diganti dengan dunia dari %1.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Pulihkan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivitas</translation>
    </message>
    <message>
        <source>Nothing has happened yet.</source>
        <translation>Belum ada yang terjadi.</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>No lines yet.</source>
        <translation>Belum ada baris.</translation>
    </message>
</context>
<context>
    <name>ToolsPage</name>
    <message>
        <source>Tools</source>
        <translation>Alat</translation>
    </message>
    <message>
        <source>In development</source>
        <translation>Dalam pengembangan</translation>
    </message>
    <message>
        <source>Rendering performance for Minecraft</source>
        <translation>Performa rendering untuk Minecraft</translation>
    </message>
    <message>
        <source>Shader pack support</source>
        <translation>Dukungan paket shader</translation>
    </message>
    <message>
        <source>Shader packs</source>
        <translation>Paket shader</translation>
    </message>
    <message>
        <source>Lighting packs for Minecraft</source>
        <translation>Paket pencahayaan untuk Minecraft</translation>
    </message>
</context>
<context>
    <name>UpdatesPage</name>
    <message>
        <source>No folder yet</source>
        <translation>Belum ada folder</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Tidak diketahui</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Terbaru</translation>
    </message>
    <message>
        <source>%1 to update</source>
        <translation>%1 perlu diperbarui</translation>
    </message>
    <message>
        <source>Checks the published versions against your Minecraft folder.</source>
        <translation>Membandingkan versi yang dirilis dengan folder Minecraft Anda.</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Perbarui semua</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Periksa lagi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 ke %2</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Perbarui</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder on the Models page to see updates.</source>
        <translation>Pilih folder Minecraft Anda di halaman Model untuk melihat pembaruan.</translation>
    </message>
    <message>
        <source>The product list has not loaded.</source>
        <translation>Daftar produk belum dimuat.</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>Semuanya sudah terbaru.</translation>
    </message>
</context>
<context>
    <name>tarven::qt::StoreBridge</name>
    <message>
        <source>Saving</source>
        <translation>Menyimpan</translation>
    </message>
    <message>
        <source>The choice could not be saved on this computer.</source>
        <translation>Pilihan tidak dapat disimpan di komputer ini.</translation>
    </message>
    <message>
        <source>No file was chosen.</source>
        <translation>Tidak ada file yang dipilih.</translation>
    </message>
    <message>
        <source>Report saved on this computer.</source>
        <translation>Laporan disimpan di komputer ini.</translation>
    </message>
    <message>
        <source>The report could not be saved to that file.</source>
        <translation>Laporan tidak dapat disimpan ke file tersebut.</translation>
    </message>
    <message>
        <source>Top Models</source>
        <translation>Model Teratas</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>Segera hadir</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Diarsipkan</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Dapatkan</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Perbarui</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Terpasang</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Situs web</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Memulai</translation>
    </message>
    <message>
        <source>Choose the Pelmont Agent folder in Settings first.</source>
        <translation>Pilih dulu folder Pelmont Agent di Pengaturan.</translation>
    </message>
    <message>
        <source>Sending to Pelmont Agent</source>
        <translation>Mengirim ke Pelmont Agent</translation>
    </message>
    <message>
        <source>The action was not confirmed.</source>
        <translation>Tindakan tidak dikonfirmasi.</translation>
    </message>
    <message>
        <source>No backup is chosen.</source>
        <translation>Belum ada cadangan yang dipilih.</translation>
    </message>
    <message>
        <source>Another task is running. Try again when it finishes.</source>
        <translation>Tugas lain sedang berjalan. Coba lagi setelah selesai.</translation>
    </message>
    <message>
        <source>Restoring the backup</source>
        <translation>Memulihkan cadangan</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>Memasang %1</translation>
    </message>
    <message>
        <source>Nothing installed to update for %1.</source>
        <translation>Belum ada %1 terpasang yang bisa diperbarui.</translation>
    </message>
    <message>
        <source>Updating %1</source>
        <translation>Memperbarui %1</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>Semuanya sudah terbaru.</translation>
    </message>
    <message>
        <source>Cancelling</source>
        <translation>Membatalkan</translation>
    </message>
    <message>
        <source>Wait for the current task to finish.</source>
        <translation>Tunggu hingga tugas saat ini selesai.</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder first.</source>
        <translation>Pilih dulu folder Minecraft Anda.</translation>
    </message>
    <message>
        <source>Install a product first. The launcher opens after that.</source>
        <translation>Pasang produk terlebih dahulu. Peluncur akan terbuka setelah itu.</translation>
    </message>
    <message>
        <source>Latest pack %1</source>
        <translation>Paket terbaru %1</translation>
    </message>
    <message>
        <source>No folder yet</source>
        <translation>Belum ada folder</translation>
    </message>
    <message>
        <source>Choose your Minecraft folder to begin.</source>
        <translation>Pilih folder Minecraft Anda untuk memulai.</translation>
    </message>
    <message>
        <source>Nothing to show</source>
        <translation>Tidak ada yang ditampilkan</translation>
    </message>
    <message>
        <source>The product list has not loaded.</source>
        <translation>Daftar produk belum dimuat.</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Terbaru</translation>
    </message>
    <message>
        <source>%1 to update</source>
        <translation>%1 perlu diperbarui</translation>
    </message>
    <message>
        <source>Reading settings</source>
        <translation>Membaca pengaturan</translation>
    </message>
    <message>
        <source>Reading the product list</source>
        <translation>Membaca daftar produk</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Memeriksa pembaruan</translation>
    </message>
    <message>
        <source>No product list address is set.</source>
        <translation>Alamat daftar produk belum diatur.</translation>
    </message>
    <message>
        <source>Reading the folder</source>
        <translation>Membaca folder</translation>
    </message>
    <message>
        <source>Finding Minecraft</source>
        <translation>Mencari Minecraft</translation>
    </message>
    <message>
        <source>That product is no longer available from Pelmont Store.</source>
        <translation>Produk itu tidak lagi tersedia di Pelmont Store.</translation>
    </message>
</context>
<context>
    <name>tarven::qt::StoreWorker</name>
    <message>
        <source>The launcher configuration could not be read</source>
        <translation>Konfigurasi peluncur tidak dapat dibaca</translation>
    </message>
    <message>
        <source>Tarven.Core is not running</source>
        <translation>Tarven.Core tidak berjalan</translation>
    </message>
    <message>
        <source>This setting is not kept in the launcher configuration.</source>
        <translation>Pengaturan ini tidak disimpan dalam konfigurasi peluncur.</translation>
    </message>
    <message>
        <source>The launcher configuration could not be saved</source>
        <translation>Konfigurasi peluncur tidak dapat disimpan</translation>
    </message>
    <message>
        <source>The launcher configuration could not be read; it was kept as %1.</source>
        <translation>Konfigurasi peluncur tidak dapat dibaca; disimpan sebagai %1.</translation>
    </message>
    <message>
        <source>The install ended without a result.</source>
        <translation>Pemasangan selesai tanpa hasil.</translation>
    </message>
    <message>
        <source>Load the product list before installing.</source>
        <translation>Muat daftar produk sebelum memasang.</translation>
    </message>
    <message>
        <source>Choose a Minecraft folder first.</source>
        <translation>Pilih dulu sebuah folder Minecraft.</translation>
    </message>
    <message>
        <source>This product name from the product list cannot be used: %1</source>
        <translation>Nama produk dari daftar produk ini tidak dapat digunakan: %1</translation>
    </message>
    <message>
        <source>The install could not start</source>
        <translation>Pemasangan tidak dapat dimulai</translation>
    </message>
    <message>
        <source>The install ended without a message.</source>
        <translation>Pemasangan selesai tanpa pesan.</translation>
    </message>
    <message>
        <source>The product list could not be used</source>
        <translation>Daftar produk tidak dapat digunakan</translation>
    </message>
    <message>
        <source>The product list request could not start</source>
        <translation>Permintaan daftar produk tidak dapat dimulai</translation>
    </message>
    <message>
        <source>The product list file cannot be opened: %1</source>
        <translation>Berkas daftar produk tidak dapat dibuka: %1</translation>
    </message>
    <message>
        <source>The product list file is too large: %1</source>
        <translation>Berkas daftar produk terlalu besar: %1</translation>
    </message>
    <message>
        <source>This product cannot be checked</source>
        <translation>Produk ini tidak dapat diperiksa</translation>
    </message>
    <message>
        <source>No product list: release notes are not shown.</source>
        <translation>Tidak ada daftar produk: catatan rilis tidak ditampilkan.</translation>
    </message>
    <message>
        <source>No release notes for %1.</source>
        <translation>Tidak ada catatan rilis untuk %1.</translation>
    </message>
</context>
<context>
    <name>tarven::qt::TarvenHost</name>
    <message>
        <source>Tarven.Core could not start</source>
        <translation>Tarven.Core tidak dapat dimulai</translation>
    </message>
</context>
</TS>
