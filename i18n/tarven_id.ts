<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID" sourcelanguage="en_US">
<context>
    <name>AgentPage</name>
    <message>
        <source>Open Settings</source>
        <translation>Buka Pengaturan</translation>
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
</TS>
