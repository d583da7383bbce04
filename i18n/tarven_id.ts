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
</context>
</TS>
