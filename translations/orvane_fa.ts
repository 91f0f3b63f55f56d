<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name>Captions</name>
    <message>
        <source>Stop</source>
        <translation>توقف</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>شروع</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>در حال اتصال</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>متصل</translation>
    </message>
    <message>
        <source>Not responding</source>
        <translation>بی‌پاسخ</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>قطع</translation>
    </message>
    <message>
        <source>Waiting Psiphon Ready...</source>
        <translation>در انتظار آماده شدن Psiphon...</translation>
    </message>
    <message>
        <source>%1 via %2, U: %3, D: %4 T: %5</source>
        <extracomment>A line&apos;s caption on the Main page: %1 the line (&quot;#1&quot;), %2 what serves it (&quot;P2&quot;, &quot;P1 P2 P4&quot; or &quot;3 instances&quot;), then its upload, download and total traffic (&quot;0.25MB&quot;).</extracomment>
        <translation>%1 با %2 ↑%3 ↓%4 کل %5</translation>
    </message>
    <message>
        <source>No server in %1 right now</source>
        <extracomment>An instance&apos;s status tooltip: %1 the region its client was asked for (&quot;Japan&quot;).</extracomment>
        <translation>اکنون سروری در %1 نیست</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <extracomment>An instance&apos;s status tooltip: %1 the region of the server its client tries or uses (&quot;Germany&quot;), %2 the tunnel protocol (&quot;OSSH&quot;).</extracomment>
        <translation>سرور: %1</translation>
    </message>
    <message>
        <source>Server: %1 (%2)</source>
        <translation>سرور: %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n instances</source>
        <extracomment>A balancing line&apos;s caption where its instances&apos; tags do not fit: how many it serves.</extracomment>
        <translation>
            <numerusform>%n نمونه</numerusform>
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
        <translation>چهار کلاینت خط فرمان Psiphon را کنار هم اجرا می‌کند و دو درگاه محلی، 1997 و 1998، را به پراکسی‌های HTTP آن‌ها می‌رساند.

پوشهٔ پایه Resources/Psiphon1..4 را با کلاینت‌ها در خود دارد. بدون --base-dir، اگر پوشهٔ جاری Resources/ داشته باشد همان است، وگرنه پوشهٔ برنامه اگر داشته باشد، وگرنه پوشهٔ دادهٔ کاربر:
  %1</translation>
    </message>
    <message>
        <source>Use &lt;dir&gt; as the base directory (the folder that holds Resources/).</source>
        <translation>&lt;dir&gt; را پوشهٔ پایه بگیر (پوشه‌ای که Resources/ را دارد).</translation>
    </message>
    <message>
        <source>Start with the window hidden in the notification area, as after Hide (minimized when the desktop has no notification area). The login entry starts Orvane so.</source>
        <translation>با پنجرهٔ پنهان در ناحیهٔ اعلان شروع کن، مانند پس از «پنهان» (اگر میزکار ناحیهٔ اعلان ندارد، کوچک‌شده). ورودی اجرا هنگام ورود به سیستم، Orvane را این‌گونه اجرا می‌کند.</translation>
    </message>
    <message>
        <source>Try &quot;--help&quot; for the options.
</source>
        <translation>برای گزینه‌ها &quot;--help&quot; را امتحان کنید.
</translation>
    </message>
    <message>
        <source>Unexpected argument &quot;%1&quot;.
Try &quot;--help&quot; for the options.
</source>
        <translation>آرگومان نامنتظر &quot;%1&quot;.
برای گزینه‌ها &quot;--help&quot; را امتحان کنید.
</translation>
    </message>
    <message>
        <source>Ask the Orvane that runs for this user to end as at log-off (settings saved, clients stopped) and wait up to 10 s until it has ended. Ends with status 0 when it ended or none was running.</source>
        <translation>از Orvane در حال اجرای این کاربر می‌خواهد مانند خروج از نشست پایان یابد (تنظیمات ذخیره و کلاینت‌ها متوقف می‌شوند) و تا 10 ثانیه منتظر پایان آن می‌ماند. وقتی پایان یافت یا هیچ‌کدام در حال اجرا نبود، با وضعیت 0 پایان می‌یابد.</translation>
    </message>
</context>
<context>
    <name>InfoTexts</name>
    <message>
        <source>What&apos;s New in this Version - Apa yang Baru</source>
        <translation>تازه‌های این نسخه</translation>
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
        <translation>نسخهٔ 1.2 XE
1. رفع چند ایراد کوچک.
2. ساخته‌شده با نسخهٔ تازه‌تری از ابزارهای توسعه.

نسخهٔ 1.1 XE
1. پوسته‌های تازهٔ فراوان؛ در صفحهٔ «تنظیمات» انتخاب کنید.
2. ایراد کوچک نسخهٔ 1.0 XE برطرف شد.

نسخهٔ 1.0 XE
1. همان انتشار 1.4 پیشین، ولی بدون بررسی‌کنندهٔ IP،
    بدون پشتیبانی Plink و بدون چند پوسته.
2. Bitvise SSH Client جای Plink را گرفت.
3. بسیار پایدارتر از نسخهٔ 1.4.
4. ساخته‌شده با نسخهٔ قدیمی‌تری از ابزارهای توسعه.

از کار با آن لذت ببرید!</translation>
    </message>
    <message>
        <source>Orvane Notices - Baca Saya - Read Me</source>
        <translation>نکته‌های Orvane - مرا بخوان</translation>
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
1. هرگز فایل‌های پیکربندی Psiphon (psiphon1.config،
    psiphon2.config، psiphon3.config) را دستی ویرایش نکنید،
    وگرنه ممکن است Orvane درست کار نکند.
2. تیم Orvane نسخه‌هایی را که از راه لینک‌های کوتاه‌کنندهٔ
    پولی (پرداخت به ازای کلیک) به دست آمده‌اند تضمین نمی‌کند،
    چون Orvane هرگز این‌گونه پخش نمی‌شود.
3. Orvane را با هر کسی به اشتراک بگذارید، ولی هرگز
    از راه چنین لینک‌هایی.
4. می‌خواهید از تیم Orvane حمایت کنید (کمک مالی و مانند آن)؟
    در صفحهٔ شبکهٔ اجتماعی ما پیام دهید: روی نوار وضعیت کلیک کنید.
5. بابت کاستی‌ها و اشکال‌هایی که هنوز مانده پوزش می‌خواهیم.
6. پرسش دیگری دارید؟ در صفحهٔ شبکهٔ اجتماعی ما بپرسید (روی نوار وضعیت کلیک کنید).

    آزادانه هم‌رسانی کنید، فقط نه از راه لینک‌های پولی.
سپاس که از Orvane استفاده می‌کنید!</translation>
    </message>
    <message>
        <source>Kamus Orvane</source>
        <translation>واژه‌نامهٔ Orvane</translation>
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
        <translation>- احیا	کلاینت Psiphon را که پیوسته در حال اتصال است
		و وصل نمی‌شود، به‌زور دوباره راه‌اندازی می‌کند.
- ریست خودکار	کلاینت Psiphon را پس از رسیدن انتقال داده
		به حد تعیین‌شده (MB) به‌زور دوباره راه‌اندازی می‌کند.
- پراکسی واسط	تنظیم پراکسی برای کلاینت‌های Psiphon؛
		جز در صورت نیاز تیک نزنید.
- منطقهٔ سرور	منطقهٔ سرورهای Psiphon که به کار می‌رود.
- حالت کار	شیوهٔ کار Orvane؛ هرکدام را که نیاز دارید برگزینید.
- تونل	حساب تونل SSH مورد استفاده؛ Orvane به‌طور پیش‌فرض
		درگاه 443 را به کار می‌برد.</translation>
    </message>
</context>
<context>
    <name>LogView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;کپی</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>انتخاب همه</translation>
    </message>
</context>
<context>
    <name>TrafficFigures</name>
    <message>
        <source>no limit</source>
        <extracomment>A server&apos;s rate limit of 0: the tunnel&apos;s speed is not limited.</extracomment>
        <translation>بدون محدودیت</translation>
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
        <translation>منطقه: %1، پروتکل: %2</translation>
    </message>
    <message>
        <source>Region: %1</source>
        <translation>منطقه: %1</translation>
    </message>
    <message>
        <source>Protocol: %1</source>
        <translation>پروتکل: %1</translation>
    </message>
    <message>
        <source>Limits: %1</source>
        <translation>محدودیت‌ها: %1</translation>
    </message>
</context>
<context>
    <name>app::DeviceTableModel</name>
    <message>
        <source>Blocked</source>
        <translation>مسدود</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>نشانی</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>اتصال‌ها</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>امروز</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>آخرین بار</translation>
    </message>
</context>
<context>
    <name>app::DevicesDialog</name>
    <message>
        <source>Devices</source>
        <translation>دستگاه‌ها</translation>
    </message>
    <message>
        <source>Each address that used a line since Start: its open connections, its traffic today and when it was last seen.</source>
        <translation>هر نشانی که از زمان شروع از یک خط استفاده کرده است: اتصال‌های باز آن، ترافیک امروزش و آخرین باری که دیده شد.</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>مسدود کن</translation>
    </message>
    <message>
        <source>Closes the connections of the address chosen and refuses it until Stop, or until it is unblocked.</source>
        <translation>اتصال‌های نشانی برگزیده را می‌بندد و تا توقف، یا تا رفع انسداد، آن را نمی‌پذیرد.</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>رفع انسداد</translation>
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
        <translation>منطقهٔ جدا برای هر نمونه</translation>
    </message>
    <message>
        <source>Psiphon %1</source>
        <translation>Psiphon %1</translation>
    </message>
    <message>
        <source>Each instance&apos;s file is written with its own region. A client sees it at its next start.</source>
        <translation>فایل هر نمونه با منطقهٔ خودش نوشته می‌شود. کلاینت آن را در شروع بعدی می‌بیند.</translation>
    </message>
</context>
<context>
    <name>app::InstanceTableModel</name>
    <message>
        <source>Instance</source>
        <translation>نمونه</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>وضعیت</translation>
    </message>
    <message>
        <source>Region, protocol</source>
        <translation>منطقه، پروتکل</translation>
    </message>
    <message>
        <source>Rate limits</source>
        <translation>محدودیت سرعت</translation>
    </message>
    <message>
        <source>Connected since</source>
        <translation>متصل از</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>سرعت</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>امروز</translation>
    </message>
    <message>
        <source>limit</source>
        <extracomment>A cause of restarts in the instance table: the auto reset limit.</extracomment>
        <translation>ریست خودکار</translation>
    </message>
    <message>
        <source>kickstart watcher</source>
        <extracomment>A cause of restarts: the instance stayed connecting past the kickstart time.</extracomment>
        <translation>احیای خودکار</translation>
    </message>
    <message>
        <source>KickStart button</source>
        <extracomment>A cause of restarts: the user pressed the instance&apos;s KickStart button.</extracomment>
        <translation>دکمهٔ احیا</translation>
    </message>
    <message>
        <source>dead client</source>
        <extracomment>A cause of restarts: the client program had ended by itself.</extracomment>
        <translation>کلاینت متوقف‌شده</translation>
    </message>
    <message>
        <source>not responding</source>
        <extracomment>A cause of restarts: the instance failed the tunnel check.</extracomment>
        <translation>بی‌پاسخ</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A cause of restarts (%1) and how often it restarted the instance today (%2).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>، </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of the restarts&apos; tooltip: a cause (%1) and its count today (%2).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Restarts today</source>
        <translation>راه‌اندازی‌های دوبارهٔ امروز</translation>
    </message>
</context>
<context>
    <name>app::LocalIp</name>
    <message>
        <source>The list of network adapters could not be read.</source>
        <translation>فهرست کارت‌های شبکه خوانده نشد.</translation>
    </message>
</context>
<context>
    <name>app::MainWindow</name>
    <message>
        <source>Start</source>
        <translation>شروع</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>پنهان</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>اصلی</translation>
    </message>
    <message>
        <source>Psiphon %1 is</source>
        <translation>Psiphon %1</translation>
    </message>
    <message>
        <source>KickStart</source>
        <translation>احیا</translation>
    </message>
    <message>
        <source>O-Settings</source>
        <translation>تنظیمات</translation>
    </message>
    <message>
        <source>Psiphon Settings</source>
        <translation>تنظیمات Psiphon</translation>
    </message>
    <message>
        <source>Server Region</source>
        <translation>منطقهٔ سرور</translation>
    </message>
    <message>
        <source>Upstream Proxy</source>
        <translation>پراکسی‌واسط</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Orvane Settings</source>
        <translation>تنظیمات Orvane</translation>
    </message>
    <message>
        <source>Auto Reset Limit Every</source>
        <translation>ریست خودکار پس از هر</translation>
    </message>
    <message>
        <source>MiB</source>
        <translation>MiB</translation>
    </message>
    <message>
        <source>Auto Kickstart Psiphon Every</source>
        <translation>احیای خودکار Psiphon پس از</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>ثانیه</translation>
    </message>
    <message>
        <source>Working Mode</source>
        <translation>حالت کار</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>پوسته</translation>
    </message>
    <message>
        <source>Share lines on the local network</source>
        <translation>اشتراک خط‌ها در شبکهٔ محلی</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>بیشتر...</translation>
    </message>
    <message>
        <source>More settings: the check of each tunnel, and starting at login</source>
        <translation>تنظیمات بیشتر: بررسی هر تونل و اجرا هنگام ورود به سیستم</translation>
    </message>
    <message>
        <source>Both lines listen on every network of this computer, so that a phone or another computer can use them: set its HTTP proxy to the address in the status bar and port 1997 or 1998. Anyone on those networks can then use the lines.</source>
        <translation>هر دو خط روی همهٔ شبکه‌های این رایانه گوش می‌دهند تا گوشی یا رایانهٔ دیگری از آن‌ها استفاده کند: پراکسی HTTP آن را روی نشانی نوار وضعیت و درگاه 1997 یا 1998 بگذارید. آن‌گاه هر کسی در آن شبکه‌ها می‌تواند از خط‌ها استفاده کند.</translation>
    </message>
    <message>
        <source>O-Tunnel</source>
        <translation>تونل</translation>
    </message>
    <message>
        <source>Secure Shell Settings</source>
        <translation>تنظیمات SSH</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>میزبان</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>نام کاربری</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>گذرواژه</translation>
    </message>
    <message>
        <source>O-Log</source>
        <translation>گزارش</translation>
    </message>
    <message>
        <source>About</source>
        <translation>درباره</translation>
    </message>
    <message>
        <source>Orvane XE Beyond Limits</source>
        <translation>Orvane XE فراتر از محدودیت‌ها</translation>
    </message>
    <message>
        <source>Multi Psiphon Manager with Auto Reset Limit
Version 1.2 XE

LinkHop™ Algorithm Version 1.1

Made by the Orvane team
for everyone who needs an open line

Manual Listen Port : 1997 &amp; 1998</source>
        <translation>مدیر چند Psiphon با ریست خودکار
نسخهٔ 1.2 XE

الگوریتم LinkHop™ نسخهٔ 1.1

ساختهٔ تیم Orvane
برای همهٔ کسانی که به خطی آزاد نیاز دارند

درگاه‌های گوش‌دهی برای تنظیم دستی: 1997 و 1998</translation>
    </message>
    <message>
        <source>Orvane Official Website</source>
        <translation>وب‌سایت رسمی Orvane</translation>
    </message>
    <message>
        <source>Read Me</source>
        <translation>مرا بخوان</translation>
    </message>
    <message>
        <source>Help and Features</source>
        <translation>راهنما و امکانات</translation>
    </message>
    <message>
        <source>Sharing the lines lets anyone on the networks this computer is connected to use them, through your Psiphon connection. Share the lines on the local network?</source>
        <translation>با اشتراک خط‌ها، هر کسی در شبکه‌هایی که این رایانه به آن‌ها وصل است می‌تواند از راه اتصال Psiphon شما از آن‌ها استفاده کند. خط‌ها در شبکهٔ محلی به اشتراک گذاشته شوند؟</translation>
    </message>
    <message>
        <source>No client configuration yet at %1; the Psiphon settings are read from it once it is there</source>
        <translation>هنوز پیکربندی کلاینتی در %1 نیست؛ تنظیمات Psiphon همین که آنجا باشد از آن خوانده می‌شود</translation>
    </message>
    <message>
        <source>Orvane must be stopped first!</source>
        <translation>اول باید Orvane را متوقف کنید!</translation>
    </message>
    <message>
        <source>

Close Orvane without saving the settings?</source>
        <translation>

Orvane بدون ذخیرهٔ تنظیمات بسته شود؟</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>خط %1: %2</translation>
    </message>
    <message>
        <source>Traffic</source>
        <translation>ترافیک</translation>
    </message>
</context>
<context>
    <name>app::MessageBoxSink</name>
    <message>
        <source>Information</source>
        <translation>اطلاعات</translation>
    </message>
</context>
<context>
    <name>app::MoreSettingsDialog</name>
    <message>
        <source> s</source>
        <translation> ثانیه</translation>
    </message>
    <message>
        <source>More settings</source>
        <translation>تنظیمات بیشتر</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>شروع به کار</translation>
    </message>
    <message>
        <source>Start Orvane when I log in</source>
        <translation>اجرای Orvane هنگام ورود به سیستم</translation>
    </message>
    <message>
        <source>Orvane starts hidden in the notification area when you log in to this computer. Entry: %1</source>
        <translation>Orvane هنگام ورود شما به این رایانه، پنهان در ناحیهٔ اعلان اجرا می‌شود. ورودی: %1</translation>
    </message>
    <message>
        <source>Press Start when Orvane starts</source>
        <translation>زدن «شروع» هنگام اجرای Orvane</translation>
    </message>
    <message>
        <source>Once its window is made, Orvane starts the instances and the lines by itself, as a click of Start does.</source>
        <translation>Orvane پس از ساخته شدن پنجره‌اش، نمونه‌ها و خط‌ها را خودش شروع می‌کند، همان‌طور که زدن «شروع» می‌کند.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>زبان</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>زبان سیستم</translation>
    </message>
    <message>
        <source>Orvane speaks the chosen language from its next start.</source>
        <translation>زبان انتخاب‌شده از اجرای بعدی Orvane به کار می‌رود.</translation>
    </message>
    <message>
        <source>Tunnel check</source>
        <translation>بررسی تونل</translation>
    </message>
    <message>
        <source>Check each tunnel through its proxy</source>
        <translation>بررسی هر تونل از راه پراکسی آن</translation>
    </message>
    <message>
        <source>When a connection through a line fails, or a used tunnel has carried nothing for a while, Orvane asks for the check address through that instance&apos;s proxy. An instance that gets no answer reads &quot;Not responding&quot; and the lines leave it. Unticked, three failed connections in a row mark it instead.</source>
        <translation>وقتی اتصالی از راه یک خط شکست بخورد، یا تونلی در حال استفاده مدتی چیزی جابه‌جا نکند، Orvane نشانی بررسی را از راه پراکسی همان نمونه درخواست می‌کند. نمونه‌ای که پاسخی نگیرد «بی‌پاسخ» نشان داده می‌شود و خط‌ها آن را رها می‌کنند. اگر تیک نخورده باشد، سه اتصال ناموفق پشت سر هم آن را علامت می‌زند.</translation>
    </message>
    <message>
        <source>Answer within</source>
        <translation>مهلت پاسخ</translation>
    </message>
    <message>
        <source>Check an unused tunnel after</source>
        <translation>بررسی تونل بی‌کار پس از</translation>
    </message>
    <message>
        <source>The check address &quot;%1&quot; is not an http:// or https:// address. Use an address that answers quickly, such as %2</source>
        <translation>نشانی بررسی &quot;%1&quot; یک نشانی http:// یا https:// نیست. نشانی‌ای به کار ببرید که زود پاسخ می‌دهد، مانند %2</translation>
    </message>
    <message>
        <source>Orvane could not add its login entry.</source>
        <translation>Orvane نتوانست ورودی اجرا هنگام ورود به سیستم را بیفزاید.</translation>
    </message>
    <message>
        <source>Orvane could not remove its login entry.</source>
        <translation>Orvane نتوانست ورودی اجرا هنگام ورود به سیستم را بردارد.</translation>
    </message>
    <message>
        <source>Addresses separated by spaces, asked for in their order: a check passes when any of them answers through the instance&apos;s proxy.</source>
        <translation>نشانی‌ها با فاصله از هم جدا می‌شوند و به ترتیب پرسیده می‌شوند: بررسی وقتی موفق است که هر یک از آن‌ها از راه پراکسی نمونه پاسخ دهد.</translation>
    </message>
    <message>
        <source>Check addresses</source>
        <translation>نشانی‌های بررسی</translation>
    </message>
    <message>
        <source>Give at least one check address, such as %1</source>
        <translation>دست‌کم یک نشانی بررسی بدهید، مانند %1</translation>
    </message>
    <message>
        <source>Server regions</source>
        <translation>مناطق سرور</translation>
    </message>
    <message>
        <source>Each instance its own region</source>
        <translation>منطقهٔ جدا برای هر نمونه</translation>
    </message>
    <message>
        <source>OK on the O-Settings page then asks for the region of each instance, so that the tunnels go through different countries. Unticked, all four get the page&apos;s region.</source>
        <translation>آنگاه «تأیید» در صفحهٔ «تنظیمات» منطقهٔ هر نمونه را می‌پرسد تا تونل‌ها از کشورهای گوناگون بگذرند. بدون تیک، هر چهار نمونه منطقهٔ همان صفحه را می‌گیرند.</translation>
    </message>
    <message>
        <source>One instance at a time</source>
        <translation>یک نمونه در هر زمان</translation>
    </message>
    <message>
        <source>The line uses one connected instance and moves to another only when that one loses its tunnel. Every website sees one address; the line is as fast as one tunnel.</source>
        <translation>خط از یک نمونهٔ متصل استفاده می‌کند و فقط وقتی تونل آن قطع شود به نمونهٔ دیگری می‌رود. هر وب‌سایت یک نشانی می‌بیند؛ سرعت خط به اندازهٔ یک تونل است.</translation>
    </message>
    <message>
        <source>Every connected instance, each website on one</source>
        <translation>همهٔ نمونه‌های متصل، هر وب‌سایت روی یکی</translation>
    </message>
    <message>
        <source>New websites go to the connected instance with the fewest open connections, and a website stays on its instance while it is used: a website sees one address, and several websites at once get the speed of several tunnels. A single website gets the speed of one tunnel.</source>
        <translation>وب‌سایت‌های تازه به نمونهٔ متصلی می‌روند که کمترین اتصال باز را دارد، و هر وب‌سایت تا وقتی استفاده می‌شود روی نمونهٔ خود می‌ماند: وب‌سایت یک نشانی می‌بیند و چند وب‌سایت با هم سرعت چند تونل را می‌گیرند. یک وب‌سایت تنها سرعت یک تونل را می‌گیرد.</translation>
    </message>
    <message>
        <source>Every connected instance, connection by connection</source>
        <translation>همهٔ نمونه‌های متصل، اتصال به اتصال</translation>
    </message>
    <message>
        <source>Each new connection goes to the connected instance with the fewest open connections: fastest, also for one download over several connections, but a website may see several addresses at once, and some sign you out or stop a video then.</source>
        <translation>هر اتصال تازه به نمونهٔ متصلی می‌رود که کمترین اتصال باز را دارد: سریع‌ترین حالت، حتی برای یک دانلود با چند اتصال، اما یک وب‌سایت ممکن است هم‌زمان چند نشانی ببیند و برخی آن‌گاه شما را خارج می‌کنند یا ویدیو را متوقف می‌کنند.</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>خط‌ها</translation>
    </message>
    <message>
        <source> min</source>
        <translation> دقیقه</translation>
    </message>
    <message>
        <source>A website that had no connection for this long may be given another instance at its next connection.</source>
        <translation>وب‌سایتی که این مدت اتصالی نداشته، ممکن است در اتصال بعدی نمونهٔ دیگری بگیرد.</translation>
    </message>
    <message>
        <source>Line 1 uses</source>
        <translation>خط 1 از</translation>
    </message>
    <message>
        <source>Line 2 uses</source>
        <translation>خط 2 از</translation>
    </message>
    <message>
        <source>Keep a website on its instance for</source>
        <translation>ماندن وب‌سایت روی نمونهٔ خود</translation>
    </message>
    <message>
        <source>Tell me when a new device uses a line</source>
        <translation>وقتی دستگاه تازه‌ای از یک خط استفاده می‌کند خبرم کن</translation>
    </message>
    <message>
        <source>While Orvane is hidden in the notification area, a message tells of the first connection of each other device since Start. The O-Log tells it always.</source>
        <translation>وقتی Orvane در ناحیهٔ اعلان پنهان است، پیامی از نخستین اتصال هر دستگاه دیگر از زمان شروع خبر می‌دهد. برگهٔ گزارش همیشه آن را می‌گوید.</translation>
    </message>
    <message>
        <source>Devices...</source>
        <translation>دستگاه‌ها...</translation>
    </message>
    <message>
        <source>Who uses the lines since Start, and a way to block a device</source>
        <translation>چه کسانی از زمان شروع از خط‌ها استفاده می‌کنند، و راهی برای مسدود کردن یک دستگاه</translation>
    </message>
    <message>
        <source>Lines shared on the local network</source>
        <translation>خط‌های اشتراکی در شبکهٔ محلی</translation>
    </message>
    <message>
        <source>Empty: any user name will do, only the password counts.</source>
        <translation>خالی: هر نام کاربری پذیرفته است و تنها گذرواژه مهم است.</translation>
    </message>
    <message>
        <source>Kept in the system&apos;s credential store. Empty: the lines ask for no password.</source>
        <translation>در انبار گذرواژهٔ سیستم نگه داشته می‌شود. خالی: خط‌ها گذرواژه‌ای نمی‌خواهند.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>نام کاربری</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>گذرواژه</translation>
    </message>
    <message>
        <source>When &quot;Share lines on the local network&quot; is ticked on the O-Settings page, the other devices must give this user name and password (HTTP or SOCKS5; SOCKS4 is refused); programs on this computer never need them. Applies from the next Start.</source>
        <translation>وقتی «اشتراک خط‌ها در شبکهٔ محلی» در صفحهٔ تنظیمات تیک خورده باشد، دستگاه‌های دیگر باید این نام کاربری و گذرواژه را بدهند (HTTP یا SOCKS5؛ SOCKS4 پذیرفته نمی‌شود)؛ برنامه‌های این رایانه هرگز به آن‌ها نیاز ندارند. از شروع بعدی اعمال می‌شود.</translation>
    </message>
</context>
<context>
    <name>app::OrvaneApplication</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>خطای پیش‌بینی‌نشده‌ای رخ داد</translation>
    </message>
</context>
<context>
    <name>app::SingleInstance</name>
    <message>
        <source>Orvane already runs for this user, with the base directory &quot;%1&quot;. End it first to start Orvane with &quot;%2&quot;.</source>
        <translation>Orvane از قبل برای این کاربر با پوشهٔ پایهٔ «%1» در حال اجراست. برای اجرای Orvane با «%2» ابتدا آن را ببندید.</translation>
    </message>
    <message>
        <source>Orvane already runs for this user but does not answer.</source>
        <translation>Orvane از قبل برای این کاربر در حال اجراست اما پاسخ نمی‌دهد.</translation>
    </message>
    <message>
        <source>The Orvane that runs for this user did not end within %1 s.</source>
        <translation>Orvane در حال اجرای این کاربر در %1 ثانیه پایان نیافت.</translation>
    </message>
    <message>
        <source>Orvane cannot listen on &quot;%1&quot; (%2): a second start will not find this one.</source>
        <translation>Orvane نمی‌تواند روی «%1» گوش دهد (%2): اجرای دوم، این Orvane را پیدا نخواهد کرد.</translation>
    </message>
</context>
<context>
    <name>app::TotalsTableModel</name>
    <message>
        <source>Day</source>
        <translation>روز</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>ماه</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>دریافت</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>ارسال</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>کل</translation>
    </message>
</context>
<context>
    <name>app::TrafficWindow</name>
    <message>
        <source>Orvane: Traffic</source>
        <translation>Orvane: ترافیک</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 دقیقه</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 دقیقه</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 ساعت</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 ساعت</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 ساعت</translation>
    </message>
    <message>
        <source>Instances</source>
        <translation>نمونه‌ها</translation>
    </message>
    <message>
        <source>Last 31 days</source>
        <translation>31 روز اخیر</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>12 ماه اخیر</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>بازه:</translation>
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
        <translation>Orvane، مدیر هوشمند چند Psiphon</translation>
    </message>
    <message>
        <source>Orvane XE, Smart Multi Psiphon Manager</source>
        <translation>Orvane XE، مدیر هوشمند چند Psiphon</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>نمایش</translation>
    </message>
    <message>
        <source>Traffic</source>
        <translation>ترافیک</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>دستگاه‌ها</translation>
    </message>
    <message>
        <source>A device at %1 uses line %2</source>
        <translation>دستگاهی با نشانی %1 از خط %2 استفاده می‌کند</translation>
    </message>
</context>
<context>
    <name>core</name>
    <message>
        <source>Best Performance</source>
        <translation>بهترین کارایی</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>کانادا</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>آلمان</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>بریتانیا</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>ژاپن</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>هلند</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>سنگاپور</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>ایالات متحده</translation>
    </message>
    <message>
        <source>The JSON member &quot;%1&quot; is not a string</source>
        <translation>عضو JSON &quot;%1&quot; رشته نیست</translation>
    </message>
    <message>
        <source>The text is not valid JSON (%1 at offset %2)</source>
        <translation>متن، JSON معتبر نیست (%1 در موقعیت %2)</translation>
    </message>
    <message>
        <source>The JSON text is not an object</source>
        <translation>متن JSON یک شیء نیست</translation>
    </message>
    <message>
        <source>The JSON object has no object member &quot;data&quot;</source>
        <translation>شیء JSON عضو شیئی &quot;data&quot; ندارد</translation>
    </message>
    <message>
        <source>Line %1: refused %2: not on the local network</source>
        <translation>خط %1: %2 رد شد: در شبکهٔ محلی نیست</translation>
    </message>
    <message>
        <source>Listen Only 1997</source>
        <translation>فقط گوش‌دهی 1997</translation>
    </message>
    <message>
        <source>1 line + Proxifier</source>
        <translation>1 خط + Proxifier</translation>
    </message>
    <message>
        <source>Single BV + Proxifier</source>
        <translation>یک BV + Proxifier</translation>
    </message>
    <message>
        <source>Listen Only 1997 &amp; 1998</source>
        <translation>گوش‌دهی 1997 و 1998</translation>
    </message>
    <message>
        <source>2 line + Proxifier</source>
        <translation>2 خط + Proxifier</translation>
    </message>
    <message>
        <source>Double BV + Proxifier</source>
        <translation>دو BV + Proxifier</translation>
    </message>
    <message>
        <source>Line %1: too many connections open (%2): new ones wait until others end</source>
        <translation>خط %1: اتصال‌های باز بیش از حد است (%2): اتصال‌های تازه تا بسته شدن بقیه منتظر می‌مانند</translation>
    </message>
    <message>
        <source>Line %1: cannot accept a connection: %2</source>
        <translation>خط %1: پذیرفتن اتصال ممکن نیست: %2</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>اتریش</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>استرالیا</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>بلژیک</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>بلغارستان</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>سوئیس</translation>
    </message>
    <message>
        <source>Czechia</source>
        <translation>چک</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>دانمارک</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>استونی</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>اسپانیا</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>فنلاند</translation>
    </message>
    <message>
        <source>France</source>
        <translation>فرانسه</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>مجارستان</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>ایرلند</translation>
    </message>
    <message>
        <source>India</source>
        <translation>هند</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>ایتالیا</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>لتونی</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>نروژ</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>لهستان</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>رومانی</translation>
    </message>
    <message>
        <source>Serbia</source>
        <translation>صربستان</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>سوئد</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>اسلواکی</translation>
    </message>
    <message>
        <source>Traffic totals: %1 cannot be read (%2); the totals of this run start from 0.</source>
        <translation>مجموع ترافیک: %1 خوانده نمی‌شود (%2)؛ مجموع این اجرا از 0 آغاز می‌شود.</translation>
    </message>
    <message>
        <source>not the totals of this version</source>
        <translation>مجموع‌های این نسخه نیست</translation>
    </message>
    <message>
        <source>Traffic totals: %1 was damaged (%2) and is kept as %3; the totals start afresh.</source>
        <translation>مجموع ترافیک: %1 آسیب دیده بود (%2) و با نام %3 نگه داشته شد؛ مجموع‌ها از نو آغاز می‌شوند.</translation>
    </message>
    <message>
        <source>Traffic totals: %1 is damaged (%2) and cannot be set aside; the totals of this run are not kept.</source>
        <translation>مجموع ترافیک: %1 آسیب دیده است (%2) و کنار گذاشته نمی‌شود؛ مجموع این اجرا نگه داشته نمی‌شود.</translation>
    </message>
    <message>
        <source>Traffic totals: %1 cannot be written (%2).</source>
        <translation>مجموع ترافیک: %1 نوشته نمی‌شود (%2).</translation>
    </message>
    <message>
        <source>A device at %1 uses line %2</source>
        <translation>دستگاهی با نشانی %1 از خط %2 استفاده می‌کند</translation>
    </message>
    <message>
        <source>Line %1: closed %2: no or wrong user name and password</source>
        <translation>خط %1: %2 بسته شد: نام کاربری و گذرواژه داده نشد یا نادرست بود</translation>
    </message>
    <message>
        <source>Line %1: closed %2: SOCKS4 cannot give the line&apos;s password</source>
        <translation>خط %1: %2 بسته شد: SOCKS4 نمی‌تواند گذرواژهٔ خط را بدهد</translation>
    </message>
    <message>
        <source>Line %1: closed %2: a broken SOCKS greeting or request</source>
        <translation>خط %1: %2 بسته شد: سلام یا درخواست SOCKS نادرست</translation>
    </message>
    <message>
        <source>Line %1: closed %2: its request was cut short</source>
        <translation>خط %1: %2 بسته شد: درخواستش ناتمام ماند</translation>
    </message>
    <message>
        <source>Could not bind socket. Address and port are already in use.</source>
        <translation>اتصال به سوکت ممکن نشد. این نشانی و درگاه از قبل در حال استفاده است.</translation>
    </message>
    <message>
        <source>Could not bind socket. %1.</source>
        <translation>اتصال به سوکت ممکن نشد. %1.</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>The base directory &quot;%1&quot; does not exist.</source>
        <translation>پوشهٔ پایه &quot;%1&quot; وجود ندارد.</translation>
    </message>
    <message>
        <source>The base directory &quot;%1&quot; is not a folder.</source>
        <translation>پوشهٔ پایه &quot;%1&quot; پوشه نیست.</translation>
    </message>
    <message>
        <source>The base directory &quot;%1&quot; cannot be read.</source>
        <translation>پوشهٔ پایه &quot;%1&quot; خواندنی نیست.</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation>پوشهٔ &quot;%1&quot; ساخته نمی‌شود.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; نوشته نمی‌شود.</translation>
    </message>
    <message>
        <source>The Psiphon settings cannot be saved: &quot;%1&quot; is not there yet. Put the client&apos;s configuration file there first</source>
        <translation>تنظیمات Psiphon ذخیره نمی‌شود: &quot;%1&quot; هنوز آنجا نیست. اول فایل پیکربندی کلاینت را آنجا بگذارید</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2</source>
        <translation>فایل &quot;%1&quot; باز نمی‌شود: %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>فایل &quot;%1&quot; خوانده نمی‌شود: %2</translation>
    </message>
    <message>
        <source>Unable to write to &quot;%1&quot;: %2</source>
        <translation>نوشتن در &quot;%1&quot; ممکن نیست: %2</translation>
    </message>
    <message>
        <source>the credential store did not answer within %1 ms</source>
        <translation>انبار گذرواژه در %1 میلی‌ثانیه پاسخ نداد</translation>
    </message>
    <message>
        <source>It is a folder, not a file</source>
        <translation>این یک پوشه است، نه فایل</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>این یک فایل معمولی نیست</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB</source>
        <translation>فایل بزرگ‌تر از %1 MiB است</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>نوشتن در %1 ممکن نیست</translation>
    </message>
    <message>
        <source>No credential store of the system is available, so the SSH password that an earlier version saved in config.kfg stays there in clear text. It moves into the system&apos;s credential store at a later close, once one is available.</source>
        <translation>هیچ انبار گذرواژهٔ سیستمی در دسترس نیست، پس گذرواژهٔ SSH که نسخهٔ قبلی در config.kfg ذخیره کرده، به‌صورت متن آشکار همانجا می‌ماند. در یکی از بستن‌های بعدی، همین که انباری در دسترس باشد، به انبار گذرواژهٔ سیستم منتقل می‌شود.</translation>
    </message>
    <message>
        <source> The password typed in this session is kept for this session only.</source>
        <translation> گذرواژه‌ای که در این نشست وارد شده فقط برای همین نشست نگه داشته می‌شود.</translation>
    </message>
    <message>
        <source>No credential store of the system is available, so the SSH password is kept for this session only and will be empty at the next start.</source>
        <translation>هیچ انبار گذرواژهٔ سیستمی در دسترس نیست، پس گذرواژهٔ SSH فقط برای همین نشست نگه داشته می‌شود و در اجرای بعدی خالی خواهد بود.</translation>
    </message>
    <message>
        <source>The upstream proxy host is empty: type a host name or an IPv4 address, or untick Upstream Proxy.</source>
        <translation>میزبان پراکسی واسط خالی است: نام میزبان یا نشانی IPv4 را بنویسید، یا تیک «پراکسی واسط» را بردارید.</translation>
    </message>
    <message>
        <source>The upstream proxy host must be a host name or an IPv4 address, without quotes, backslashes, blanks or control characters.</source>
        <translation>میزبان پراکسی واسط باید نام میزبان یا نشانی IPv4 باشد، بدون گیومه، بک‌اسلش، فاصله یا نویسه‌های کنترلی.</translation>
    </message>
    <message>
        <source>The upstream proxy port must be a number from 1 to 65535.</source>
        <translation>درگاه پراکسی واسط باید عددی از 1 تا 65535 باشد.</translation>
    </message>
    <message>
        <source>No credential store of the system is available, so the password of shared lines is kept for this session only and will be empty at the next start.</source>
        <translation>هیچ انبار گذرواژهٔ سیستمی در دسترس نیست، پس گذرواژهٔ خط‌های اشتراکی فقط برای همین نشست نگه داشته می‌شود و در اجرای بعدی خالی خواهد بود.</translation>
    </message>
    <message>
        <source>Psiphon Configuration Setting Saved Successfully!</source>
        <translation>تنظیمات پیکربندی Psiphon با موفقیت ذخیره شد!</translation>
    </message>
</context>
<context>
    <name>supervision</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; عدد صحیح معتبری نیست</translation>
    </message>
    <message>
        <source>%1: %2 is missing, so the client was not started</source>
        <translation>%1: %2 پیدا نشد، پس کلاینت اجرا نشد</translation>
    </message>
    <message>
        <source>%1: the client ended (%2)</source>
        <translation>%1: کلاینت پایان یافت (%2)</translation>
    </message>
    <message>
        <source>The command line of the client is empty</source>
        <translation>خط فرمان کلاینت خالی است</translation>
    </message>
    <message>
        <source>The process runner is still running &quot;%1&quot;</source>
        <translation>اجراکنندهٔ فرایند هنوز &quot;%1&quot; را اجرا می‌کند</translation>
    </message>
    <message>
        <source>Cannot run &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; اجرا نمی‌شود: %2</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>کد خروج %1</translation>
    </message>
    <message>
        <source>crashed with code 0x%1</source>
        <translation>با کد 0x%1 از کار افتاد</translation>
    </message>
    <message>
        <source>killed by signal %1</source>
        <translation>با سیگنال %1 کشته شد</translation>
    </message>
    <message>
        <source>No Psiphon client was found at:
%1

Put a copy of the Psiphon console client there under that name, with its configuration file (psiphon1.config for instance 1, and so on) beside it, then press Stop and Start.</source>
        <translation>هیچ کلاینت Psiphon در این‌جاها پیدا نشد:
%1

یک نسخه از کلاینت خط فرمان Psiphon را با همان نام آنجا بگذارید و فایل پیکربندی‌اش (psiphon1.config برای نمونهٔ 1 و همین‌طور بقیه) را کنارش، سپس «توقف» و «شروع» را بزنید.</translation>
    </message>
    <message>
        <source>it did not start within %1 ms</source>
        <translation>در %1 میلی‌ثانیه شروع نشد</translation>
    </message>
    <message>
        <source>&quot;%1&quot; did not end in time when it was stopped</source>
        <translation>«%1» هنگام توقف به‌موقع پایان نیافت</translation>
    </message>
    <message>
        <source>%1: the client keeps stopping right after its start; it is restarted in %2 s</source>
        <translation>%1: کلاینت درست پس از شروع متوقف می‌شود؛ %2 ثانیهٔ دیگر دوباره راه‌اندازی می‌شود</translation>
    </message>
    <message>
        <source>%1: the client stopped right after its start without an Error notice (%2)</source>
        <translation>%1: کلاینت درست پس از شروع متوقف شد و اعلان Error نداد (%2)</translation>
    </message>
    <message>
        <source>%1: the client stopped: %2</source>
        <translation>%1: کلاینت متوقف شد: %2</translation>
    </message>
    <message>
        <source>%1: the client&apos;s configuration turns its diagnostic notices off (EmitDiagnosticNotices), so Orvane sees when its tunnel comes and goes but not its connection attempts or server addresses</source>
        <translation>%1: پیکربندی کلاینت اعلان‌های عیب‌یابی آن را خاموش می‌کند (EmitDiagnosticNotices)، پس Orvane برقراری و قطع تونل را می‌بیند، اما تلاش‌های اتصال و نشانی سرورها را نمی‌بیند</translation>
    </message>
    <message>
        <source>%1: still no server in %2; it is tried again in %3 s</source>
        <translation>%1: هنوز سروری در %2 نیست؛ %3 ثانیهٔ دیگر دوباره امتحان می‌شود</translation>
    </message>
    <message>
        <source>%1: no server in %2 right now</source>
        <translation>%1: اکنون سروری در %2 نیست</translation>
    </message>
</context>
<context>
    <name>switching</name>
    <message>
        <source>a request had no answer for %1 s</source>
        <translation>یک درخواست %1 ثانیه بی‌پاسخ ماند</translation>
    </message>
    <message>
        <source>nothing carried for %1 s</source>
        <translation>%1 ثانیه چیزی جابه‌جا نشد</translation>
    </message>
    <message>
        <source>checked again</source>
        <translation>دوباره بررسی شد</translation>
    </message>
    <message>
        <source>%1: responding again: the check through its proxy passed</source>
        <translation>%1: دوباره پاسخ می‌دهد: بررسی از راه پراکسی آن موفق بود</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1؛ %2</translation>
    </message>
    <message>
        <source>%1: not responding: %2</source>
        <translation>%1: بی‌پاسخ: %2</translation>
    </message>
    <message>
        <source>%1 connection refused</source>
        <translation>%1 اتصال رد شد</translation>
    </message>
    <message>
        <source>%1 connections refused</source>
        <translation>%1 اتصال رد شد</translation>
    </message>
    <message>
        <source>%1 connection closed without an answer</source>
        <translation>%1 اتصال بی‌پاسخ بسته شد</translation>
    </message>
    <message>
        <source>%1 connections closed without an answer</source>
        <translation>%1 اتصال بی‌پاسخ بسته شد</translation>
    </message>
    <message>
        <source>%1 connection answered with a gateway error</source>
        <translation>%1 اتصال با خطای دروازه پاسخ گرفت</translation>
    </message>
    <message>
        <source>%1 connections answered with a gateway error</source>
        <translation>%1 اتصال با خطای دروازه پاسخ گرفت</translation>
    </message>
    <message>
        <source>, </source>
        <translation>، </translation>
    </message>
    <message>
        <source>the check through its proxy timed out</source>
        <translation>مهلت بررسی از راه پراکسی آن به پایان رسید</translation>
    </message>
    <message>
        <source>the check through its proxy was refused</source>
        <translation>بررسی از راه پراکسی آن رد شد</translation>
    </message>
    <message>
        <source>the check through its proxy was closed without an answer</source>
        <translation>بررسی از راه پراکسی آن بی‌پاسخ بسته شد</translation>
    </message>
    <message>
        <source>the check through its proxy got a gateway error</source>
        <translation>بررسی از راه پراکسی آن خطای دروازه گرفت</translation>
    </message>
    <message>
        <source>the check through its proxy passed</source>
        <translation>بررسی از راه پراکسی آن موفق بود</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; عدد اعشاری معتبری نیست</translation>
    </message>
    <message>
        <source>The check addresses do not answer through tunnels that carry traffic: instances are judged by their traffic alone</source>
        <translation>نشانی‌های بررسی از راه تونل‌هایی که ترافیک می‌برند پاسخ نمی‌دهند: نمونه‌ها تنها با ترافیک خودشان سنجیده می‌شوند</translation>
    </message>
    <message>
        <source>Line %1 starts using %2</source>
        <translation>خط %1 استفاده از %2 را آغاز کرد</translation>
    </message>
    <message>
        <source>Line %1 stops using %2</source>
        <translation>خط %1 استفاده از %2 را پایان داد</translation>
    </message>
</context>
</TS>
