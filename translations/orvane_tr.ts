<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Captions</name>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Bağlanıyor</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Bağlı</translation>
    </message>
    <message>
        <source>Not responding</source>
        <translation>Yanıt yok</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Bağlı değil</translation>
    </message>
    <message>
        <source>Waiting Psiphon Ready...</source>
        <translation>Psiphon bekleniyor...</translation>
    </message>
    <message>
        <source>%1 via %2, U: %3, D: %4 T: %5</source>
        <extracomment>A line&apos;s caption on the Main page: %1 the line (&quot;#1&quot;), %2 what serves it (&quot;P2&quot;, &quot;P1 P2 P4&quot; or &quot;3 instances&quot;), then its upload, download and total traffic (&quot;0.25MB&quot;).</extracomment>
        <translation>%1 (%2) ↑%3 ↓%4 =%5</translation>
    </message>
    <message>
        <source>No server in %1 right now</source>
        <extracomment>An instance&apos;s status tooltip: %1 the region its client was asked for (&quot;Japan&quot;).</extracomment>
        <translation>Şu anda %1 bölgesinde sunucu yok</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <extracomment>An instance&apos;s status tooltip: %1 the region of the server its client tries or uses (&quot;Germany&quot;), %2 the tunnel protocol (&quot;OSSH&quot;).</extracomment>
        <translation>Sunucu: %1</translation>
    </message>
    <message>
        <source>Server: %1 (%2)</source>
        <translation>Sunucu: %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n instances</source>
        <extracomment>A balancing line&apos;s caption where its instances&apos; tags do not fit: how many it serves.</extracomment>
        <translation>
            <numerusform>%n örnek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>×%n</source>
        <extracomment>The same where even that does not fit beside large figures: &quot;×3&quot; for three instances.</extracomment>
        <translation>
            <numerusform>×%n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Runs four Psiphon console clients side by side and relays two local ports, 1997 and 1998, to their HTTP proxies.

The base directory holds Resources/Psiphon1..4 with the clients. Without --base-dir it is the current directory when that holds Resources/, else the program&apos;s folder when that does, else the per-user data folder:
  %1</source>
        <translation>Dört Psiphon konsol istemcisini yan yana çalıştırır ve iki yerel bağlantı noktasını, 1997 ile 1998&apos;i, onların HTTP proxy&apos;lerine aktarır.

Temel klasör, istemcilerle birlikte Resources/Psiphon1..4 klasörlerini içerir. --base-dir verilmezse, Resources/ içeriyorsa geçerli klasör, içermiyorsa ve programın klasörü içeriyorsa o klasör, o da değilse kullanıcının veri klasörüdür:
  %1</translation>
    </message>
    <message>
        <source>Use &lt;dir&gt; as the base directory (the folder that holds Resources/).</source>
        <translation>&lt;dir&gt; klasörünü temel klasör olarak kullan (Resources/ klasörünü içeren klasör).</translation>
    </message>
    <message>
        <source>Start with the window hidden in the notification area, as after Hide (minimized when the desktop has no notification area). The login entry starts Orvane so.</source>
        <translation>Pencere, Gizle&apos;den sonraki gibi bildirim alanında gizli olarak başlar (masaüstünde bildirim alanı yoksa simge durumunda). Oturum açma girdisi Orvane&apos;yi böyle başlatır.</translation>
    </message>
    <message>
        <source>Try &quot;--help&quot; for the options.
</source>
        <translation>Seçenekler için &quot;--help&quot; yazın.
</translation>
    </message>
    <message>
        <source>Unexpected argument &quot;%1&quot;.
Try &quot;--help&quot; for the options.
</source>
        <translation>Beklenmeyen bağımsız değişken &quot;%1&quot;.
Seçenekler için &quot;--help&quot; yazın.
</translation>
    </message>
    <message>
        <source>Ask the Orvane that runs for this user to end as at log-off (settings saved, clients stopped) and wait up to 10 s until it has ended. Ends with status 0 when it ended or none was running.</source>
        <translation>Bu kullanıcı için çalışan Orvane&apos;den oturum kapanışındaki gibi kapanmasını ister (ayarlar kaydedilir, istemciler durdurulur) ve kapanması için en çok 10 sn bekler. Kapandığında ya da çalışan yoksa 0 durumuyla biter.</translation>
    </message>
</context>
<context>
    <name>InfoTexts</name>
    <message>
        <source>What&apos;s New in this Version - Apa yang Baru</source>
        <translation>Bu sürümdeki yenilikler</translation>
    </message>
    <message>
        <source>Versi 1.2 XE
1. Perbaikan kecil di beberapa bagian (minor fixes).
2. Dibangun ulang dengan development tools versi yang lebih baru.

Versi 1.1 XE
1. Banyak skin baru ditambahkan, pilih di halaman O-Settings.
2. Minor fault dari versi 1.0 XE sudah diperbaiki.

Versi 1.0 XE
1. Sama dengan rilis 1.4 sebelumnya, tetapi tanpa IP checker,
    tanpa dukungan Plink dan tanpa multi-skin.
2. Bitvise SSH Client dipakai sebagai pengganti Plink.
3. Jauh lebih stabil daripada versi 1.4 (much more stable).
4. Dibangun dengan development tools versi yang lebih lama.

Selamat mencoba - enjoy the ride!</source>
        <translation>Sürüm 1.2 XE
1. Birkaç yerde küçük düzeltmeler.
2. Geliştirme araçlarının daha yeni bir sürümüyle yeniden derlendi.

Sürüm 1.1 XE
1. Birçok yeni tema eklendi; Ayarlar sayfasından seçin.
2. 1.0 XE sürümündeki küçük bir hata giderildi.

Sürüm 1.0 XE
1. Önceki 1.4 sürümüyle aynı, ancak IP denetleyicisi,
    Plink desteği ve çoklu tema olmadan.
2. Plink yerine Bitvise SSH Client kullanılıyor.
3. 1.4 sürümünden çok daha kararlı.
4. Geliştirme araçlarının daha eski bir sürümüyle derlendi.

İyi kullanımlar!</translation>
    </message>
    <message>
        <source>Orvane Notices - Baca Saya - Read Me</source>
        <translation>Orvane notları - Beni oku</translation>
    </message>
    <message>
        <source>
1. Jangan pernah mengedit file konfigurasi Psiphon (psiphon1.config,
    psiphon2.config, psiphon3.config) secara manual, or Orvane may
    fail to work.
2. Tim Orvane tidak menjamin salinan yang didapat lewat link
    shortener berbayar (pay-per-click), karena Orvane tidak pernah
    dibagikan dengan cara itu.
3. Silakan bagikan Orvane ke siapa saja, but never through such
    pay-per-click links.
4. Ingin mendukung tim Orvane (donasi dan lain-lain)? Hubungi kami di
    halaman media sosial: klik status bar di bagian bawah.
5. Mohon maaf atas kekurangan dan kesalahan yang masih ada.
6. Pertanyaan lain? Tanyakan di halaman media sosial kami (klik status bar).

    Bebas dibagikan, asal tidak lewat link berbayar - share freely, not via paid links.
Terima kasih - thank you for using Orvane!</source>
        <translation>
1. Psiphon yapılandırma dosyalarını (psiphon1.config,
    psiphon2.config, psiphon3.config) asla elle düzenlemeyin;
    yoksa Orvane çalışmayabilir.
2. Orvane ekibi, ücretli (tıklama başına ödemeli) bağlantı
    kısaltıcılar üzerinden edinilen kopyalara güvence vermez;
    Orvane hiçbir zaman bu yolla dağıtılmaz.
3. Orvane&apos;yi dilediğiniz kişiyle paylaşın, ama asla
    böyle bağlantılarla değil.
4. Orvane ekibini desteklemek mi istiyorsunuz (bağış vb.)? Sosyal medya
    sayfamızdan bize yazın: alttaki durum çubuğuna tıklayın.
5. Hâlâ kalan eksikler ve hatalar için özür dileriz.
6. Başka sorunuz mu var? Sosyal medya sayfamızda sorun (durum çubuğuna tıklayın).

    Özgürce paylaşın, yeter ki ücretli bağlantılarla olmasın.
Orvane&apos;yi kullandığınız için teşekkürler!</translation>
    </message>
    <message>
        <source>Kamus Orvane</source>
        <translation>Orvane sözlüğü</translation>
    </message>
    <message>
        <source>- KickStart	Memaksa restart client Psiphon yang terus-menerus
		connecting dan tidak kunjung tersambung.
- AutoResetLimit	Memaksa restart client Psiphon setelah
		transfer data mencapai batas MB yang diatur.
- UpStreamProxy	Pengaturan proxy untuk client Psiphon;
		biarkan tidak dicentang kecuali memang diperlukan.
- Server Region	Region server Psiphon yang dipakai.
- Working Mode	Cara kerja Orvane; pilih yang sesuai kebutuhan.
- O-Tunnel	Akun SSH tunnel yang dipakai; Orvane memakai
		port 443 secara default.</source>
        <translation>- Yenile	Sürekli bağlanmaya çalışıp bir türlü bağlanamayan
		Psiphon istemcisini zorla yeniden başlatır.
- Otomatik sıfırlama	Veri aktarımı ayarlanan MB sınırına
		ulaşınca Psiphon istemcisini zorla yeniden başlatır.
- Üst proxy	Psiphon istemcilerinin proxy ayarı;
		gerekmedikçe işaretlemeyin.
- Sunucu bölgesi	Kullanılan Psiphon sunucularının bölgesi.
- Çalışma modu	Orvane&apos;nin çalışma biçimi; ihtiyacınıza uyanı seçin.
- Tünel	Kullanılan SSH tüneli hesabı; Orvane varsayılan
		olarak 443 numaralı bağlantı noktasını kullanır.</translation>
    </message>
</context>
<context>
    <name>LogView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopyala</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü Seç</translation>
    </message>
</context>
<context>
    <name>TrafficFigures</name>
    <message>
        <source>no limit</source>
        <extracomment>A server&apos;s rate limit of 0: the tunnel&apos;s speed is not limited.</extracomment>
        <translation>sınırsız</translation>
    </message>
</context>
<context>
    <name>TrafficTips</name>
    <message>
        <source>↓%1 ↑%2</source>
        <extracomment>Download (↓) and upload (↑) speeds, as &quot;↓1.2 MB/s ↑40 KB/s&quot;.</extracomment>
        <translation>↓%1 ↑%2</translation>
    </message>
    <message>
        <source>↓%1 ↑%2</source>
        <comment>amounts</comment>
        <extracomment>Traffic down (↓) and up (↑), as &quot;↓1.5 MB ↑200 KB&quot;.</extracomment>
        <translation>↓%1 ↑%2</translation>
    </message>
    <message>
        <source>↓%1 ↑%2</source>
        <comment>limits</comment>
        <extracomment>The rate limits of an instance&apos;s tunnel, download (↓) and upload (↑), each a speed or &quot;no limit&quot;.</extracomment>
        <translation>↓%1 ↑%2</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>A serving line in the tray tip: %1 the line (&quot;#1&quot;), %2 its speeds (&quot;↓1.2 MB/s ↑40 KB/s&quot;), %3 the instance it serves (&quot;P2&quot;).</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>Region: %1, protocol: %2</source>
        <translation>Bölge: %1, protokol: %2</translation>
    </message>
    <message>
        <source>Region: %1</source>
        <translation>Bölge: %1</translation>
    </message>
    <message>
        <source>Protocol: %1</source>
        <translation>Protokol: %1</translation>
    </message>
    <message>
        <source>Limits: %1</source>
        <translation>Sınırlar: %1</translation>
    </message>
</context>
<context>
    <name>app::DeviceTableModel</name>
    <message>
        <source>Blocked</source>
        <translation>Engellendi</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Bağlantılar</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>Son görülme</translation>
    </message>
</context>
<context>
    <name>app::DevicesDialog</name>
    <message>
        <source>Devices</source>
        <translation>Cihazlar</translation>
    </message>
    <message>
        <source>Each address that used a line since Start: its open connections, its traffic today and when it was last seen.</source>
        <translation>Başlat&apos;tan beri bir hattı kullanan her adres: açık bağlantıları, bugünkü trafiği ve en son ne zaman görüldüğü.</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Engelle</translation>
    </message>
    <message>
        <source>Closes the connections of the address chosen and refuses it until Stop, or until it is unblocked.</source>
        <translation>Seçilen adresin bağlantılarını kapatır ve onu Durdur&apos;a ya da engeli kaldırılana kadar reddeder.</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>Engeli kaldır</translation>
    </message>
</context>
<context>
    <name>app::ErrorReport</name>
    <message>
        <source>.</source>
        <extracomment>The full stop that ends a sentence.</extracomment>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>app::InstanceRegionsDialog</name>
    <message>
        <source>Each instance its own region</source>
        <translation>Her örneğe kendi bölgesi</translation>
    </message>
    <message>
        <source>Psiphon %1</source>
        <translation>Psiphon %1</translation>
    </message>
    <message>
        <source>Each instance&apos;s file is written with its own region. A client sees it at its next start.</source>
        <translation>Her örneğin dosyası kendi bölgesiyle yazılır. İstemci bunu bir sonraki başlangıçta görür.</translation>
    </message>
</context>
<context>
    <name>app::InstanceTableModel</name>
    <message>
        <source>Instance</source>
        <translation>Örnek</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Region, protocol</source>
        <translation>Bölge, protokol</translation>
    </message>
    <message>
        <source>Rate limits</source>
        <translation>Hız sınırları</translation>
    </message>
    <message>
        <source>Connected since</source>
        <translation>Bağlandığı saat</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hız</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>limit</source>
        <extracomment>A cause of restarts in the instance table: the auto reset limit.</extracomment>
        <translation>otomatik sıfırlama</translation>
    </message>
    <message>
        <source>kickstart watcher</source>
        <extracomment>A cause of restarts: the instance stayed connecting past the kickstart time.</extracomment>
        <translation>otomatik yenileme</translation>
    </message>
    <message>
        <source>KickStart button</source>
        <extracomment>A cause of restarts: the user pressed the instance&apos;s KickStart button.</extracomment>
        <translation>Yenile düğmesi</translation>
    </message>
    <message>
        <source>dead client</source>
        <extracomment>A cause of restarts: the client program had ended by itself.</extracomment>
        <translation>istemci kapandı</translation>
    </message>
    <message>
        <source>not responding</source>
        <extracomment>A cause of restarts: the instance failed the tunnel check.</extracomment>
        <translation>yanıt yok</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A cause of restarts (%1) and how often it restarted the instance today (%2).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of the restarts&apos; tooltip: a cause (%1) and its count today (%2).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Restarts today</source>
        <translation>Bugünkü yeniden başlatmalar</translation>
    </message>
</context>
<context>
    <name>app::LocalIp</name>
    <message>
        <source>The list of network adapters could not be read.</source>
        <translation>Ağ bağdaştırıcılarının listesi okunamadı.</translation>
    </message>
</context>
<context>
    <name>app::MainWindow</name>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Gizle</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Ana</translation>
    </message>
    <message>
        <source>Psiphon %1 is</source>
        <translation>Psiphon %1</translation>
    </message>
    <message>
        <source>KickStart</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>O-Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Psiphon Settings</source>
        <translation>Psiphon ayarları</translation>
    </message>
    <message>
        <source>Server Region</source>
        <translation>Sunucu bölgesi</translation>
    </message>
    <message>
        <source>Upstream Proxy</source>
        <translation>Üst proxy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Orvane Settings</source>
        <translation>Orvane ayarları</translation>
    </message>
    <message>
        <source>Auto Reset Limit Every</source>
        <translation>Otomatik sıfırlama sınırı</translation>
    </message>
    <message>
        <source>MiB</source>
        <translation>MiB</translation>
    </message>
    <message>
        <source>Auto Kickstart Psiphon Every</source>
        <translation>Otomatik yenileme süresi</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>sn</translation>
    </message>
    <message>
        <source>Working Mode</source>
        <translation>Çalışma modu</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Share lines on the local network</source>
        <translation>Hatları yerel ağda paylaş</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Diğer...</translation>
    </message>
    <message>
        <source>More settings: the check of each tunnel, and starting at login</source>
        <translation>Diğer ayarlar: her tünelin denetimi ve oturum açınca başlatma</translation>
    </message>
    <message>
        <source>Both lines listen on every network of this computer, so that a phone or another computer can use them: set its HTTP proxy to the address in the status bar and port 1997 or 1998. Anyone on those networks can then use the lines.</source>
        <translation>Her iki hat da bu bilgisayarın tüm ağlarında dinler; böylece bir telefon ya da başka bir bilgisayar onları kullanabilir: onun HTTP proxy&apos;sini durum çubuğundaki adrese ve 1997 ya da 1998 numaralı bağlantı noktasına ayarlayın. O ağlardaki herkes de hatları kullanabilir.</translation>
    </message>
    <message>
        <source>O-Tunnel</source>
        <translation>Tünel</translation>
    </message>
    <message>
        <source>Secure Shell Settings</source>
        <translation>SSH ayarları</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Sunucu</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Kullanıcı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>O-Log</source>
        <translation>Günlük</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Orvane XE Beyond Limits</source>
        <translation>Orvane XE sınır tanımaz</translation>
    </message>
    <message>
        <source>Multi Psiphon Manager with Auto Reset Limit
Version 1.2 XE

LinkHop™ Algorithm Version 1.1

Made by the Orvane team
for everyone who needs an open line

Manual Listen Port : 1997 &amp; 1998</source>
        <translation>Otomatik sıfırlamalı çoklu Psiphon yöneticisi
Sürüm 1.2 XE

LinkHop™ algoritması sürüm 1.1

Orvane ekibi tarafından
açık bir hatta ihtiyacı olan herkes için yapıldı

Elle dinleme bağlantı noktaları: 1997 ve 1998</translation>
    </message>
    <message>
        <source>Orvane Official Website</source>
        <translation>Orvane resmî sitesi</translation>
    </message>
    <message>
        <source>Read Me</source>
        <translation>Beni oku</translation>
    </message>
    <message>
        <source>Help and Features</source>
        <translation>Yardım ve özellikler</translation>
    </message>
    <message>
        <source>Sharing the lines lets anyone on the networks this computer is connected to use them, through your Psiphon connection. Share the lines on the local network?</source>
        <translation>Hatları paylaşmak, bu bilgisayarın bağlı olduğu ağlardaki herkesin onları Psiphon bağlantınız üzerinden kullanmasına izin verir. Hatlar yerel ağda paylaşılsın mı?</translation>
    </message>
    <message>
        <source>No client configuration yet at %1; the Psiphon settings are read from it once it is there</source>
        <translation>%1 konumunda henüz istemci yapılandırması yok; Psiphon ayarları, dosya oraya konunca ondan okunur</translation>
    </message>
    <message>
        <source>Orvane must be stopped first!</source>
        <translation>Önce Orvane durdurulmalı!</translation>
    </message>
    <message>
        <source>

Close Orvane without saving the settings?</source>
        <translation>

Orvane ayarlar kaydedilmeden kapatılsın mı?</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Hat %1: %2</translation>
    </message>
    <message>
        <source>Traffic</source>
        <translation>Trafik</translation>
    </message>
</context>
<context>
    <name>app::MessageBoxSink</name>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
</context>
<context>
    <name>app::MoreSettingsDialog</name>
    <message>
        <source> s</source>
        <translation> sn</translation>
    </message>
    <message>
        <source>More settings</source>
        <translation>Diğer ayarlar</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>Start Orvane when I log in</source>
        <translation>Oturum açınca Orvane&apos;yi başlat</translation>
    </message>
    <message>
        <source>Orvane starts hidden in the notification area when you log in to this computer. Entry: %1</source>
        <translation>Bu bilgisayarda oturum açtığınızda Orvane bildirim alanında gizli olarak başlar. Girdi: %1</translation>
    </message>
    <message>
        <source>Press Start when Orvane starts</source>
        <translation>Orvane açılınca Başlat&apos;a bas</translation>
    </message>
    <message>
        <source>Once its window is made, Orvane starts the instances and the lines by itself, as a click of Start does.</source>
        <translation>Penceresi açılınca Orvane örnekleri ve hatları, Başlat&apos;a tıklamış gibi kendiliğinden başlatır.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Sistem dili</translation>
    </message>
    <message>
        <source>Orvane speaks the chosen language from its next start.</source>
        <translation>Seçilen dil, Orvane&apos;nin bir sonraki açılışından itibaren kullanılır.</translation>
    </message>
    <message>
        <source>Tunnel check</source>
        <translation>Tünel denetimi</translation>
    </message>
    <message>
        <source>Check each tunnel through its proxy</source>
        <translation>Her tüneli kendi proxy&apos;si üzerinden denetle</translation>
    </message>
    <message>
        <source>When a connection through a line fails, or a used tunnel has carried nothing for a while, Orvane asks for the check address through that instance&apos;s proxy. An instance that gets no answer reads &quot;Not responding&quot; and the lines leave it. Unticked, three failed connections in a row mark it instead.</source>
        <translation>Bir hat üzerinden bağlantı başarısız olduğunda ya da kullanılan bir tünel bir süre hiçbir şey taşımadığında Orvane, denetim adresini o örneğin proxy&apos;si üzerinden ister. Yanıt alamayan örnek &quot;Yanıt yok&quot; olarak görünür ve hatlar onu bırakır. İşaretli değilse, art arda üç başarısız bağlantı onu işaretler.</translation>
    </message>
    <message>
        <source>Answer within</source>
        <translation>Yanıt süresi</translation>
    </message>
    <message>
        <source>Check an unused tunnel after</source>
        <translation>Boştaki tüneli denetleme süresi</translation>
    </message>
    <message>
        <source>The check address &quot;%1&quot; is not an http:// or https:// address. Use an address that answers quickly, such as %2</source>
        <translation>Denetim adresi &quot;%1&quot; bir http:// ya da https:// adresi değil. Hızlı yanıt veren bir adres kullanın, örneğin %2</translation>
    </message>
    <message>
        <source>Orvane could not add its login entry.</source>
        <translation>Orvane oturum açma girdisini ekleyemedi.</translation>
    </message>
    <message>
        <source>Orvane could not remove its login entry.</source>
        <translation>Orvane oturum açma girdisini kaldıramadı.</translation>
    </message>
    <message>
        <source>Addresses separated by spaces, asked for in their order: a check passes when any of them answers through the instance&apos;s proxy.</source>
        <translation>Boşlukla ayrılmış adresler, sırayla istenir: herhangi biri örneğin proxy&apos;si üzerinden yanıt verirse denetim geçer.</translation>
    </message>
    <message>
        <source>Check addresses</source>
        <translation>Denetim adresleri</translation>
    </message>
    <message>
        <source>Give at least one check address, such as %1</source>
        <translation>En az bir denetim adresi girin, örneğin %1</translation>
    </message>
    <message>
        <source>Server regions</source>
        <translation>Sunucu bölgeleri</translation>
    </message>
    <message>
        <source>Each instance its own region</source>
        <translation>Her örneğe kendi bölgesi</translation>
    </message>
    <message>
        <source>OK on the O-Settings page then asks for the region of each instance, so that the tunnels go through different countries. Unticked, all four get the page&apos;s region.</source>
        <translation>Bu durumda Ayarlar sayfasındaki Tamam, her örneğin bölgesini sorar; böylece tüneller farklı ülkelerden geçer. İşaretsizken dördü de sayfadaki bölgeyi alır.</translation>
    </message>
    <message>
        <source>One instance at a time</source>
        <translation>Bir seferde bir örnek</translation>
    </message>
    <message>
        <source>The line uses one connected instance and moves to another only when that one loses its tunnel. Every website sees one address; the line is as fast as one tunnel.</source>
        <translation>Hat bağlı bir örneği kullanır ve ancak o örnek tünelini kaybedince başka birine geçer. Her web sitesi tek bir adres görür; hat tek bir tünel kadar hızlıdır.</translation>
    </message>
    <message>
        <source>Every connected instance, each website on one</source>
        <translation>Tüm bağlı örnekler, her web sitesi birinde</translation>
    </message>
    <message>
        <source>New websites go to the connected instance with the fewest open connections, and a website stays on its instance while it is used: a website sees one address, and several websites at once get the speed of several tunnels. A single website gets the speed of one tunnel.</source>
        <translation>Yeni web siteleri en az açık bağlantısı olan bağlı örneğe gider ve bir web sitesi kullanıldığı sürece kendi örneğinde kalır: web sitesi tek bir adres görür ve aynı anda birkaç web sitesi birkaç tünelin hızını alır. Tek bir web sitesi tek bir tünelin hızını alır.</translation>
    </message>
    <message>
        <source>Every connected instance, connection by connection</source>
        <translation>Tüm bağlı örnekler, bağlantı bağlantı</translation>
    </message>
    <message>
        <source>Each new connection goes to the connected instance with the fewest open connections: fastest, also for one download over several connections, but a website may see several addresses at once, and some sign you out or stop a video then.</source>
        <translation>Her yeni bağlantı en az açık bağlantısı olan bağlı örneğe gider: en hızlısıdır, birkaç bağlantılı tek bir indirme için de, ancak bir web sitesi aynı anda birkaç adres görebilir ve bazıları o zaman oturumunuzu kapatır ya da videoyu durdurur.</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Hatlar</translation>
    </message>
    <message>
        <source> min</source>
        <translation> dk</translation>
    </message>
    <message>
        <source>A website that had no connection for this long may be given another instance at its next connection.</source>
        <translation>Bu süre boyunca hiç bağlantısı olmayan bir web sitesine sonraki bağlantısında başka bir örnek verilebilir.</translation>
    </message>
    <message>
        <source>Line 1 uses</source>
        <translation>Hat 1 kullanır</translation>
    </message>
    <message>
        <source>Line 2 uses</source>
        <translation>Hat 2 kullanır</translation>
    </message>
    <message>
        <source>Keep a website on its instance for</source>
        <translation>Web sitesini örneğinde tutma süresi</translation>
    </message>
    <message>
        <source>Tell me when a new device uses a line</source>
        <translation>Yeni bir cihaz bir hattı kullandığında bana söyle</translation>
    </message>
    <message>
        <source>While Orvane is hidden in the notification area, a message tells of the first connection of each other device since Start. The O-Log tells it always.</source>
        <translation>Orvane bildirim alanında gizliyken, Başlat&apos;tan beri her başka cihazın ilk bağlantısını bir ileti bildirir. Günlük bunu her zaman söyler.</translation>
    </message>
    <message>
        <source>Devices...</source>
        <translation>Cihazlar...</translation>
    </message>
    <message>
        <source>Who uses the lines since Start, and a way to block a device</source>
        <translation>Başlat&apos;tan beri hatları kimin kullandığı ve bir cihazı engellemenin yolu</translation>
    </message>
    <message>
        <source>Lines shared on the local network</source>
        <translation>Yerel ağda paylaşılan hatlar</translation>
    </message>
    <message>
        <source>Empty: any user name will do, only the password counts.</source>
        <translation>Boş: her kullanıcı adı olur, yalnızca parola önemlidir.</translation>
    </message>
    <message>
        <source>Kept in the system&apos;s credential store. Empty: the lines ask for no password.</source>
        <translation>Sistemin kimlik deposunda saklanır. Boş: hatlar parola istemez.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>When &quot;Share lines on the local network&quot; is ticked on the O-Settings page, the other devices must give this user name and password (HTTP or SOCKS5; SOCKS4 is refused); programs on this computer never need them. Applies from the next Start.</source>
        <translation>Ayarlar sayfasında &quot;Hatları yerel ağda paylaş&quot; işaretliyken diğer cihazlar bu kullanıcı adını ve parolayı vermelidir (HTTP veya SOCKS5; SOCKS4 reddedilir); bu bilgisayardaki programlar bunlara hiç ihtiyaç duymaz. Bir sonraki Başlat&apos;tan itibaren geçerlidir.</translation>
    </message>
</context>
<context>
    <name>app::OrvaneApplication</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Beklenmeyen bir hata oluştu</translation>
    </message>
</context>
<context>
    <name>app::SingleInstance</name>
    <message>
        <source>Orvane already runs for this user, with the base directory &quot;%1&quot;. End it first to start Orvane with &quot;%2&quot;.</source>
        <translation>Orvane bu kullanıcı için zaten &quot;%1&quot; temel klasörüyle çalışıyor. Orvane&apos;yi &quot;%2&quot; ile başlatmak için önce onu kapatın.</translation>
    </message>
    <message>
        <source>Orvane already runs for this user but does not answer.</source>
        <translation>Orvane bu kullanıcı için zaten çalışıyor ama yanıt vermiyor.</translation>
    </message>
    <message>
        <source>The Orvane that runs for this user did not end within %1 s.</source>
        <translation>Bu kullanıcı için çalışan Orvane %1 sn içinde kapanmadı.</translation>
    </message>
    <message>
        <source>Orvane cannot listen on &quot;%1&quot; (%2): a second start will not find this one.</source>
        <translation>Orvane &quot;%1&quot; üzerinde dinleyemiyor (%2): ikinci bir başlatma çalışan bu Orvane&apos;yi bulamayacak.</translation>
    </message>
</context>
<context>
    <name>app::TotalsTableModel</name>
    <message>
        <source>Day</source>
        <translation>Gün</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Ay</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndirme</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Yükleme</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Toplam</translation>
    </message>
</context>
<context>
    <name>app::TrafficWindow</name>
    <message>
        <source>Orvane: Traffic</source>
        <translation>Orvane: Trafik</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 dakika</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 dakika</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 saat</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 saat</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 saat</translation>
    </message>
    <message>
        <source>Instances</source>
        <translation>Örnekler</translation>
    </message>
    <message>
        <source>Last 31 days</source>
        <translation>Son 31 gün</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>Son 12 ay</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Süre:</translation>
    </message>
    <message>
        <source>%1 ↓</source>
        <extracomment>A series of the speed graph: a line&apos;s or an instance&apos;s (%1) download.</extracomment>
        <translation>%1 ↓</translation>
    </message>
    <message>
        <source>%1 ↑</source>
        <extracomment>A series of the speed graph: a line&apos;s or an instance&apos;s (%1) upload.</extracomment>
        <translation>%1 ↑</translation>
    </message>
</context>
<context>
    <name>app::TrayController</name>
    <message>
        <source>Orvane, Smart Multi Psiphon Manager</source>
        <translation>Orvane, akıllı çoklu Psiphon yöneticisi</translation>
    </message>
    <message>
        <source>Orvane XE, Smart Multi Psiphon Manager</source>
        <translation>Orvane XE, akıllı çoklu Psiphon yöneticisi</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>Traffic</source>
        <translation>Trafik</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Cihazlar</translation>
    </message>
    <message>
        <source>A device at %1 uses line %2</source>
        <translation>%1 adresindeki bir cihaz %2. hattı kullanıyor</translation>
    </message>
</context>
<context>
    <name>core</name>
    <message>
        <source>Best Performance</source>
        <translation>En iyi performans</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Kanada</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Almanya</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Birleşik Krallık</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japonya</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Hollanda</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Singapur</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>ABD</translation>
    </message>
    <message>
        <source>The JSON member &quot;%1&quot; is not a string</source>
        <translation>JSON üyesi &quot;%1&quot; bir metin değil</translation>
    </message>
    <message>
        <source>The text is not valid JSON (%1 at offset %2)</source>
        <translation>Metin geçerli bir JSON değil (%2 konumunda %1)</translation>
    </message>
    <message>
        <source>The JSON text is not an object</source>
        <translation>JSON metni bir nesne değil</translation>
    </message>
    <message>
        <source>The JSON object has no object member &quot;data&quot;</source>
        <translation>JSON nesnesinde &quot;data&quot; adlı nesne üyesi yok</translation>
    </message>
    <message>
        <source>Line %1: refused %2: not on the local network</source>
        <translation>Hat %1: %2 reddedildi: yerel ağda değil</translation>
    </message>
    <message>
        <source>Listen Only 1997</source>
        <translation>Yalnızca dinleme 1997</translation>
    </message>
    <message>
        <source>1 line + Proxifier</source>
        <translation>1 hat + Proxifier</translation>
    </message>
    <message>
        <source>Single BV + Proxifier</source>
        <translation>Tek BV + Proxifier</translation>
    </message>
    <message>
        <source>Listen Only 1997 &amp; 1998</source>
        <translation>Dinleme 1997 ve 1998</translation>
    </message>
    <message>
        <source>2 line + Proxifier</source>
        <translation>2 hat + Proxifier</translation>
    </message>
    <message>
        <source>Double BV + Proxifier</source>
        <translation>Çift BV + Proxifier</translation>
    </message>
    <message>
        <source>Line %1: too many connections open (%2): new ones wait until others end</source>
        <translation>Hat %1: çok fazla açık bağlantı var (%2): yeniler, diğerleri bitene kadar bekler</translation>
    </message>
    <message>
        <source>Line %1: cannot accept a connection: %2</source>
        <translation>Hat %1: bağlantı kabul edilemiyor: %2</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Avusturya</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Avustralya</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Belçika</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulgaristan</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>İsviçre</translation>
    </message>
    <message>
        <source>Czechia</source>
        <translation>Çekya</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Danimarka</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Estonya</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>İspanya</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finlandiya</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Fransa</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Macaristan</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>İrlanda</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Hindistan</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>İtalya</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Letonya</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norveç</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polonya</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Romanya</translation>
    </message>
    <message>
        <source>Serbia</source>
        <translation>Sırbistan</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>İsveç</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Slovakya</translation>
    </message>
    <message>
        <source>Traffic totals: %1 cannot be read (%2); the totals of this run start from 0.</source>
        <translation>Trafik toplamları: %1 okunamıyor (%2); bu çalışmanın toplamları 0&apos;dan başlıyor.</translation>
    </message>
    <message>
        <source>not the totals of this version</source>
        <translation>bu sürümün toplamları değil</translation>
    </message>
    <message>
        <source>Traffic totals: %1 was damaged (%2) and is kept as %3; the totals start afresh.</source>
        <translation>Trafik toplamları: %1 bozuktu (%2) ve %3 olarak saklandı; toplamlar yeniden başlıyor.</translation>
    </message>
    <message>
        <source>Traffic totals: %1 is damaged (%2) and cannot be set aside; the totals of this run are not kept.</source>
        <translation>Trafik toplamları: %1 bozuk (%2) ve kenara alınamıyor; bu çalışmanın toplamları saklanmıyor.</translation>
    </message>
    <message>
        <source>Traffic totals: %1 cannot be written (%2).</source>
        <translation>Trafik toplamları: %1 yazılamıyor (%2).</translation>
    </message>
    <message>
        <source>A device at %1 uses line %2</source>
        <translation>%1 adresindeki bir cihaz %2. hattı kullanıyor</translation>
    </message>
    <message>
        <source>Line %1: closed %2: no or wrong user name and password</source>
        <translation>Hat %1: %2 kapatıldı: kullanıcı adı ve parola yok ya da yanlış</translation>
    </message>
    <message>
        <source>Line %1: closed %2: SOCKS4 cannot give the line&apos;s password</source>
        <translation>Hat %1: %2 kapatıldı: SOCKS4 hattın parolasını veremez</translation>
    </message>
    <message>
        <source>Line %1: closed %2: a broken SOCKS greeting or request</source>
        <translation>Hat %1: %2 kapatıldı: bozuk bir SOCKS selamlaması veya isteği</translation>
    </message>
    <message>
        <source>Line %1: closed %2: its request was cut short</source>
        <translation>Hat %1: %2 kapatıldı: isteği yarıda kesildi</translation>
    </message>
    <message>
        <source>Could not bind socket. Address and port are already in use.</source>
        <translation>Soket bağlanamadı. Adres ve bağlantı noktası zaten kullanımda.</translation>
    </message>
    <message>
        <source>Could not bind socket. %1.</source>
        <translation>Soket bağlanamadı. %1.</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>The base directory &quot;%1&quot; does not exist.</source>
        <translation>Temel klasör &quot;%1&quot; yok.</translation>
    </message>
    <message>
        <source>The base directory &quot;%1&quot; is not a folder.</source>
        <translation>Temel klasör &quot;%1&quot; bir klasör değil.</translation>
    </message>
    <message>
        <source>The base directory &quot;%1&quot; cannot be read.</source>
        <translation>Temel klasör &quot;%1&quot; okunamıyor.</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; klasörü oluşturulamıyor.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; yazılamıyor.</translation>
    </message>
    <message>
        <source>The Psiphon settings cannot be saved: &quot;%1&quot; is not there yet. Put the client&apos;s configuration file there first</source>
        <translation>Psiphon ayarları kaydedilemiyor: &quot;%1&quot; henüz yok. Önce istemcinin yapılandırma dosyasını oraya koyun</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; dosyası açılamıyor: %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; dosyası okunamıyor: %2</translation>
    </message>
    <message>
        <source>Unable to write to &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; dosyasına yazılamıyor: %2</translation>
    </message>
    <message>
        <source>the credential store did not answer within %1 ms</source>
        <translation>kimlik deposu %1 ms içinde yanıt vermedi</translation>
    </message>
    <message>
        <source>It is a folder, not a file</source>
        <translation>Bu bir klasör, dosya değil</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>Bu normal bir dosya değil</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB</source>
        <translation>Dosya %1 MiB&apos;den büyük</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 dosyasına yazılamıyor</translation>
    </message>
    <message>
        <source>No credential store of the system is available, so the SSH password that an earlier version saved in config.kfg stays there in clear text. It moves into the system&apos;s credential store at a later close, once one is available.</source>
        <translation>Sistemde kullanılabilir bir kimlik deposu yok; bu yüzden önceki bir sürümün config.kfg dosyasına kaydettiği SSH parolası orada açık metin olarak kalıyor. Bir depo kullanılabilir olduğunda, sonraki bir kapanışta sistemin kimlik deposuna taşınır.</translation>
    </message>
    <message>
        <source> The password typed in this session is kept for this session only.</source>
        <translation> Bu oturumda yazılan parola yalnızca bu oturum için saklanır.</translation>
    </message>
    <message>
        <source>No credential store of the system is available, so the SSH password is kept for this session only and will be empty at the next start.</source>
        <translation>Sistemde kullanılabilir bir kimlik deposu yok; bu yüzden SSH parolası yalnızca bu oturum için saklanır ve bir sonraki açılışta boş olur.</translation>
    </message>
    <message>
        <source>The upstream proxy host is empty: type a host name or an IPv4 address, or untick Upstream Proxy.</source>
        <translation>Üst proxy sunucusu boş: bir sunucu adı ya da IPv4 adresi yazın veya &quot;Üst proxy&quot; işaretini kaldırın.</translation>
    </message>
    <message>
        <source>The upstream proxy host must be a host name or an IPv4 address, without quotes, backslashes, blanks or control characters.</source>
        <translation>Üst proxy sunucusu; tırnak, ters eğik çizgi, boşluk ya da denetim karakteri içermeyen bir sunucu adı veya IPv4 adresi olmalı.</translation>
    </message>
    <message>
        <source>The upstream proxy port must be a number from 1 to 65535.</source>
        <translation>Üst proxy bağlantı noktası 1 ile 65535 arasında bir sayı olmalı.</translation>
    </message>
    <message>
        <source>No credential store of the system is available, so the password of shared lines is kept for this session only and will be empty at the next start.</source>
        <translation>Sistemde kullanılabilir bir kimlik deposu yok; bu yüzden paylaşılan hatların parolası yalnızca bu oturum için saklanır ve bir sonraki açılışta boş olur.</translation>
    </message>
    <message>
        <source>Psiphon Configuration Setting Saved Successfully!</source>
        <translation>Psiphon yapılandırma ayarı başarıyla kaydedildi!</translation>
    </message>
</context>
<context>
    <name>supervision</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; geçerli bir tam sayı değil</translation>
    </message>
    <message>
        <source>%1: %2 is missing, so the client was not started</source>
        <translation>%1: %2 yok, bu yüzden istemci başlatılmadı</translation>
    </message>
    <message>
        <source>%1: the client ended (%2)</source>
        <translation>%1: istemci sona erdi (%2)</translation>
    </message>
    <message>
        <source>The command line of the client is empty</source>
        <translation>İstemcinin komut satırı boş</translation>
    </message>
    <message>
        <source>The process runner is still running &quot;%1&quot;</source>
        <translation>Süreç çalıştırıcı hâlâ &quot;%1&quot; komutunu çalıştırıyor</translation>
    </message>
    <message>
        <source>Cannot run &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; çalıştırılamıyor: %2</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>çıkış kodu %1</translation>
    </message>
    <message>
        <source>crashed with code 0x%1</source>
        <translation>0x%1 koduyla çöktü</translation>
    </message>
    <message>
        <source>killed by signal %1</source>
        <translation>%1 sinyaliyle sonlandırıldı</translation>
    </message>
    <message>
        <source>No Psiphon client was found at:
%1

Put a copy of the Psiphon console client there under that name, with its configuration file (psiphon1.config for instance 1, and so on) beside it, then press Stop and Start.</source>
        <translation>Şu konumlarda Psiphon istemcisi bulunamadı:
%1

Psiphon konsol istemcisinin bir kopyasını bu adla oraya, yapılandırma dosyasını da (örnek 1 için psiphon1.config, vb.) yanına koyun; sonra Durdur&apos;a ve Başlat&apos;a basın.</translation>
    </message>
    <message>
        <source>it did not start within %1 ms</source>
        <translation>%1 ms içinde başlamadı</translation>
    </message>
    <message>
        <source>&quot;%1&quot; did not end in time when it was stopped</source>
        <translation>&quot;%1&quot; durdurulduğunda zamanında sonlanmadı</translation>
    </message>
    <message>
        <source>%1: the client keeps stopping right after its start; it is restarted in %2 s</source>
        <translation>%1: istemci başladıktan hemen sonra durup duruyor; %2 sn sonra yeniden başlatılacak</translation>
    </message>
    <message>
        <source>%1: the client stopped right after its start without an Error notice (%2)</source>
        <translation>%1: istemci başladıktan hemen sonra Error bildirimi vermeden durdu (%2)</translation>
    </message>
    <message>
        <source>%1: the client stopped: %2</source>
        <translation>%1: istemci durdu: %2</translation>
    </message>
    <message>
        <source>%1: the client&apos;s configuration turns its diagnostic notices off (EmitDiagnosticNotices), so Orvane sees when its tunnel comes and goes but not its connection attempts or server addresses</source>
        <translation>%1: istemcinin yapılandırması tanılama bildirimlerini kapatıyor (EmitDiagnosticNotices); bu yüzden Orvane tünelin ne zaman kurulup koptuğunu görür, ama bağlantı denemelerini ve sunucu adreslerini göremez</translation>
    </message>
    <message>
        <source>%1: still no server in %2; it is tried again in %3 s</source>
        <translation>%1: %2 bölgesinde hâlâ sunucu yok; %3 sn sonra yeniden denenecek</translation>
    </message>
    <message>
        <source>%1: no server in %2 right now</source>
        <translation>%1: şu anda %2 bölgesinde sunucu yok</translation>
    </message>
</context>
<context>
    <name>switching</name>
    <message>
        <source>a request had no answer for %1 s</source>
        <translation>bir istek %1 sn yanıtsız kaldı</translation>
    </message>
    <message>
        <source>nothing carried for %1 s</source>
        <translation>%1 sn boyunca hiçbir şey taşınmadı</translation>
    </message>
    <message>
        <source>checked again</source>
        <translation>yeniden denetlendi</translation>
    </message>
    <message>
        <source>%1: responding again: the check through its proxy passed</source>
        <translation>%1: yeniden yanıt veriyor: proxy&apos;si üzerinden denetim başarılı</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1: not responding: %2</source>
        <translation>%1: yanıt yok: %2</translation>
    </message>
    <message>
        <source>%1 connection refused</source>
        <translation>%1 bağlantı reddedildi</translation>
    </message>
    <message>
        <source>%1 connections refused</source>
        <translation>%1 bağlantı reddedildi</translation>
    </message>
    <message>
        <source>%1 connection closed without an answer</source>
        <translation>%1 bağlantı yanıtsız kapandı</translation>
    </message>
    <message>
        <source>%1 connections closed without an answer</source>
        <translation>%1 bağlantı yanıtsız kapandı</translation>
    </message>
    <message>
        <source>%1 connection answered with a gateway error</source>
        <translation>%1 bağlantı ağ geçidi hatasıyla yanıtlandı</translation>
    </message>
    <message>
        <source>%1 connections answered with a gateway error</source>
        <translation>%1 bağlantı ağ geçidi hatasıyla yanıtlandı</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>the check through its proxy timed out</source>
        <translation>proxy&apos;si üzerinden denetim zaman aşımına uğradı</translation>
    </message>
    <message>
        <source>the check through its proxy was refused</source>
        <translation>proxy&apos;si üzerinden denetim reddedildi</translation>
    </message>
    <message>
        <source>the check through its proxy was closed without an answer</source>
        <translation>proxy&apos;si üzerinden denetim yanıtsız kapandı</translation>
    </message>
    <message>
        <source>the check through its proxy got a gateway error</source>
        <translation>proxy&apos;si üzerinden denetim ağ geçidi hatası aldı</translation>
    </message>
    <message>
        <source>the check through its proxy passed</source>
        <translation>proxy&apos;si üzerinden denetim başarılı</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; geçerli bir ondalık sayı değil</translation>
    </message>
    <message>
        <source>The check addresses do not answer through tunnels that carry traffic: instances are judged by their traffic alone</source>
        <translation>Denetim adresleri trafik taşıyan tüneller üzerinden yanıt vermiyor: örnekler yalnızca kendi trafikleriyle değerlendiriliyor</translation>
    </message>
    <message>
        <source>Line %1 starts using %2</source>
        <translation>Hat %1, %2 örneğini kullanmaya başladı</translation>
    </message>
    <message>
        <source>Line %1 stops using %2</source>
        <translation>Hat %1, %2 örneğini kullanmayı bıraktı</translation>
    </message>
</context>
</TS>
