<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Captions</name>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>جارٍ الاتصال</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>متصل</translation>
    </message>
    <message>
        <source>Not responding</source>
        <translation>لا يستجيب</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>غير متصل</translation>
    </message>
    <message>
        <source>Waiting Psiphon Ready...</source>
        <translation>بانتظار جاهزية Psiphon...</translation>
    </message>
    <message>
        <source>%1 via %2, U: %3, D: %4 T: %5</source>
        <extracomment>A line&apos;s caption on the Main page: %1 the line (&quot;#1&quot;), %2 what serves it (&quot;P2&quot;, &quot;P1 P2 P4&quot; or &quot;3 instances&quot;), then its upload, download and total traffic (&quot;0.25MB&quot;).</extracomment>
        <translation>%1 عبر %2 ↑%3 ↓%4 =%5</translation>
    </message>
    <message>
        <source>No server in %1 right now</source>
        <extracomment>An instance&apos;s status tooltip: %1 the region its client was asked for (&quot;Japan&quot;).</extracomment>
        <translation>لا يوجد خادم في %1 الآن</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <extracomment>An instance&apos;s status tooltip: %1 the region of the server its client tries or uses (&quot;Germany&quot;), %2 the tunnel protocol (&quot;OSSH&quot;).</extracomment>
        <translation>الخادم: %1</translation>
    </message>
    <message>
        <source>Server: %1 (%2)</source>
        <translation>الخادم: %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n instances</source>
        <extracomment>A balancing line&apos;s caption where its instances&apos; tags do not fit: how many it serves.</extracomment>
        <translation>
            <numerusform>%n مثيل</numerusform>
            <numerusform>مثيل واحد</numerusform>
            <numerusform>مثيلان</numerusform>
            <numerusform>%n مثيلات</numerusform>
            <numerusform>%n مثيلًا</numerusform>
            <numerusform>%n مثيل</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>×%n</source>
        <extracomment>The same where even that does not fit beside large figures: &quot;×3&quot; for three instances.</extracomment>
        <translation>
            <numerusform>×%n</numerusform>
            <numerusform>×%n</numerusform>
            <numerusform>×%n</numerusform>
            <numerusform>×%n</numerusform>
            <numerusform>×%n</numerusform>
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
        <translation>يشغّل أربعة عملاء Psiphon لسطر الأوامر جنبًا إلى جنب ويمرّر منفذين محليين، 1997 و1998، إلى بروكسيات HTTP الخاصة بها.

يحوي المجلد الأساسي Resources/Psiphon1..4 مع العملاء. من دون --base-dir يكون المجلد الحالي إن احتوى Resources/، وإلا فمجلد البرنامج إن احتواه، وإلا فمجلد بيانات المستخدم:
  %1</translation>
    </message>
    <message>
        <source>Use &lt;dir&gt; as the base directory (the folder that holds Resources/).</source>
        <translation>استخدام &lt;dir&gt; مجلدًا أساسيًا (المجلد الذي يحوي Resources/).</translation>
    </message>
    <message>
        <source>Start with the window hidden in the notification area, as after Hide (minimized when the desktop has no notification area). The login entry starts Orvane so.</source>
        <translation>البدء مع إخفاء النافذة في منطقة الإشعارات كما بعد «إخفاء» (أو تصغيرها إن لم يكن لسطح المكتب منطقة إشعارات). هكذا يشغّل مدخلُ تسجيل الدخول Orvane.</translation>
    </message>
    <message>
        <source>Try &quot;--help&quot; for the options.
</source>
        <translation>جرّب &quot;--help&quot; لعرض الخيارات.
</translation>
    </message>
    <message>
        <source>Unexpected argument &quot;%1&quot;.
Try &quot;--help&quot; for the options.
</source>
        <translation>وسيط غير متوقع &quot;%1&quot;.
جرّب &quot;--help&quot; لعرض الخيارات.
</translation>
    </message>
    <message>
        <source>Ask the Orvane that runs for this user to end as at log-off (settings saved, clients stopped) and wait up to 10 s until it has ended. Ends with status 0 when it ended or none was running.</source>
        <translation>يطلب من Orvane العامل لهذا المستخدم أن ينتهي كما عند تسجيل الخروج (تُحفظ الإعدادات ويتوقف العملاء) وينتظر حتى 10 ث إلى أن ينتهي. يخرج بالحالة 0 عندما ينتهي أو إن لم يكن يعمل أصلًا.</translation>
    </message>
</context>
<context>
    <name>InfoTexts</name>
    <message>
        <source>What&apos;s New in this Version - Apa yang Baru</source>
        <translation>ما الجديد في هذا الإصدار</translation>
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
        <translation>الإصدار 1.2 XE
1. إصلاحات صغيرة في عدة مواضع.
2. بُني بإصدار أحدث من أدوات التطوير.

الإصدار 1.1 XE
1. أُضيفت مظاهر جديدة كثيرة؛ اخترها في صفحة «الإعدادات».
2. أُصلح عيب صغير في الإصدار 1.0 XE.

الإصدار 1.0 XE
1. مثل الإصدار 1.4 السابق، لكن بلا فاحص IP
    وبلا دعم Plink وبلا تعدد المظاهر.
2. يُستخدم Bitvise SSH Client بدلًا من Plink.
3. أكثر ثباتًا بكثير من الإصدار 1.4.
4. بُني بإصدار أقدم من أدوات التطوير.

نتمنى لك استخدامًا ممتعًا!</translation>
    </message>
    <message>
        <source>Orvane Notices - Baca Saya - Read Me</source>
        <translation>تنبيهات Orvane - اقرأني</translation>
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
1. لا تعدّل ملفات إعدادات Psiphon (psiphon1.config،
    psiphon2.config، psiphon3.config) يدويًا أبدًا،
    وإلا فقد لا يعمل Orvane.
2. لا يضمن فريق Orvane النسخ التي تُنال عبر روابط
    مختصرة مدفوعة (الدفع مقابل النقرة)، لأن Orvane
    لا يُوزَّع بهذه الطريقة أبدًا.
3. شارك Orvane مع من تشاء، لكن لا تشاركه أبدًا
    عبر مثل هذه الروابط.
4. أتريد دعم فريق Orvane (بالتبرع ونحوه)؟ راسلنا على
    صفحتنا في وسائل التواصل: انقر شريط الحالة في الأسفل.
5. نعتذر عن أي نقص أو أخطاء ما زالت موجودة.
6. لديك سؤال آخر؟ اسألنا على صفحتنا في وسائل التواصل (انقر شريط الحالة).

    شاركه بحرية، لكن لا عبر الروابط المدفوعة.
شكرًا لاستخدامك Orvane!</translation>
    </message>
    <message>
        <source>Kamus Orvane</source>
        <translation>مسرد Orvane</translation>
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
        <translation>- إنعاش	يعيد تشغيل عميل Psiphon قسرًا إن ظل يحاول الاتصال
		دون أن يتصل.
- إعادة تشغيل تلقائية	يعيد تشغيل عميل Psiphon قسرًا بعد
		أن يبلغ نقل البيانات الحد المضبوط بالميغابايت.
- بروكسي وسيط	إعداد البروكسي لعملاء Psiphon؛
		اتركه دون تحديد إلا عند الحاجة.
- منطقة الخادم	منطقة خوادم Psiphon المستخدمة.
- وضع العمل	طريقة عمل Orvane؛ اختر ما يناسب حاجتك.
- النفق	حساب نفق SSH المستخدم؛ يستخدم Orvane
		المنفذ 443 افتراضيًا.</translation>
    </message>
</context>
<context>
    <name>LogView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;نسخ</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
</context>
<context>
    <name>TrafficFigures</name>
    <message>
        <source>no limit</source>
        <extracomment>A server&apos;s rate limit of 0: the tunnel&apos;s speed is not limited.</extracomment>
        <translation>بلا حد</translation>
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
        <translation>المنطقة: %1، البروتوكول: %2</translation>
    </message>
    <message>
        <source>Region: %1</source>
        <translation>المنطقة: %1</translation>
    </message>
    <message>
        <source>Protocol: %1</source>
        <translation>البروتوكول: %1</translation>
    </message>
    <message>
        <source>Limits: %1</source>
        <translation>الحدود: %1</translation>
    </message>
</context>
<context>
    <name>app::DeviceTableModel</name>
    <message>
        <source>Blocked</source>
        <translation>محظور</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>الاتصالات</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>آخر ظهور</translation>
    </message>
</context>
<context>
    <name>app::DevicesDialog</name>
    <message>
        <source>Devices</source>
        <translation>الأجهزة</translation>
    </message>
    <message>
        <source>Each address that used a line since Start: its open connections, its traffic today and when it was last seen.</source>
        <translation>كل عنوان استخدم خطًا منذ التشغيل: اتصالاته المفتوحة، وحركة مروره اليوم، ومتى ظهر آخر مرة.</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>حظر</translation>
    </message>
    <message>
        <source>Closes the connections of the address chosen and refuses it until Stop, or until it is unblocked.</source>
        <translation>يغلق اتصالات العنوان المختار ويرفضه حتى الإيقاف، أو حتى إلغاء حظره.</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>إلغاء الحظر</translation>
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
        <translation>منطقة خاصة لكل مثيل</translation>
    </message>
    <message>
        <source>Psiphon %1</source>
        <translation>Psiphon %1</translation>
    </message>
    <message>
        <source>Each instance&apos;s file is written with its own region. A client sees it at its next start.</source>
        <translation>يُكتب ملف كل مثيل بمنطقته الخاصة. يراها العميل عند تشغيله التالي.</translation>
    </message>
</context>
<context>
    <name>app::InstanceTableModel</name>
    <message>
        <source>Instance</source>
        <translation>المثيل</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Region, protocol</source>
        <translation>المنطقة، البروتوكول</translation>
    </message>
    <message>
        <source>Rate limits</source>
        <translation>حدود السرعة</translation>
    </message>
    <message>
        <source>Connected since</source>
        <translation>متصل منذ</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>السرعة</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>limit</source>
        <extracomment>A cause of restarts in the instance table: the auto reset limit.</extracomment>
        <translation>الحد</translation>
    </message>
    <message>
        <source>kickstart watcher</source>
        <extracomment>A cause of restarts: the instance stayed connecting past the kickstart time.</extracomment>
        <translation>إنعاش تلقائي</translation>
    </message>
    <message>
        <source>KickStart button</source>
        <extracomment>A cause of restarts: the user pressed the instance&apos;s KickStart button.</extracomment>
        <translation>زر الإنعاش</translation>
    </message>
    <message>
        <source>dead client</source>
        <extracomment>A cause of restarts: the client program had ended by itself.</extracomment>
        <translation>عميل متوقف</translation>
    </message>
    <message>
        <source>not responding</source>
        <extracomment>A cause of restarts: the instance failed the tunnel check.</extracomment>
        <translation>لا يستجيب</translation>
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
        <translation>إعادات التشغيل اليوم</translation>
    </message>
</context>
<context>
    <name>app::LocalIp</name>
    <message>
        <source>The list of network adapters could not be read.</source>
        <translation>تعذّرت قراءة قائمة محوّلات الشبكة.</translation>
    </message>
</context>
<context>
    <name>app::MainWindow</name>
    <message>
        <source>Start</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>إخفاء</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <source>Psiphon %1 is</source>
        <translation>Psiphon %1</translation>
    </message>
    <message>
        <source>KickStart</source>
        <translation>إنعاش</translation>
    </message>
    <message>
        <source>O-Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Psiphon Settings</source>
        <translation>إعدادات Psiphon</translation>
    </message>
    <message>
        <source>Server Region</source>
        <translation>منطقة الخادم</translation>
    </message>
    <message>
        <source>Upstream Proxy</source>
        <translation>الوسيط</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Orvane Settings</source>
        <translation>إعدادات Orvane</translation>
    </message>
    <message>
        <source>Auto Reset Limit Every</source>
        <translation>إعادة تشغيل تلقائية كل</translation>
    </message>
    <message>
        <source>MiB</source>
        <translation>MiB</translation>
    </message>
    <message>
        <source>Auto Kickstart Psiphon Every</source>
        <translation>إنعاش Psiphon تلقائيًا بعد</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>ث</translation>
    </message>
    <message>
        <source>Working Mode</source>
        <translation>وضع العمل</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>Share lines on the local network</source>
        <translation>مشاركة الخطوط محليًا</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>المزيد...</translation>
    </message>
    <message>
        <source>More settings: the check of each tunnel, and starting at login</source>
        <translation>إعدادات أخرى: فحص كل نفق، والتشغيل عند تسجيل الدخول</translation>
    </message>
    <message>
        <source>Both lines listen on every network of this computer, so that a phone or another computer can use them: set its HTTP proxy to the address in the status bar and port 1997 or 1998. Anyone on those networks can then use the lines.</source>
        <translation>يستمع الخطان على كل شبكات هذا الحاسوب كي يستخدمهما هاتف أو حاسوب آخر: اضبط بروكسي HTTP فيه على العنوان الظاهر في شريط الحالة والمنفذ 1997 أو 1998. عندها يستطيع أي شخص على تلك الشبكات استخدام الخطين.</translation>
    </message>
    <message>
        <source>O-Tunnel</source>
        <translation>النفق</translation>
    </message>
    <message>
        <source>Secure Shell Settings</source>
        <translation>إعدادات SSH</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>المضيف</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>المستخدم</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>O-Log</source>
        <translation>السجل</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Orvane XE Beyond Limits</source>
        <translation>Orvane XE بلا حدود</translation>
    </message>
    <message>
        <source>Multi Psiphon Manager with Auto Reset Limit
Version 1.2 XE

LinkHop™ Algorithm Version 1.1

Made by the Orvane team
for everyone who needs an open line

Manual Listen Port : 1997 &amp; 1998</source>
        <translation>مدير Psiphon المتعدد مع إعادة التشغيل التلقائية
الإصدار 1.2 XE

خوارزمية LinkHop™ الإصدار 1.1

من صنع فريق Orvane
لكل من يحتاج إلى خط مفتوح

منفذا الاستماع اليدوي: 1997 و1998</translation>
    </message>
    <message>
        <source>Orvane Official Website</source>
        <translation>موقع Orvane الرسمي</translation>
    </message>
    <message>
        <source>Read Me</source>
        <translation>اقرأني</translation>
    </message>
    <message>
        <source>Help and Features</source>
        <translation>المساعدة والميزات</translation>
    </message>
    <message>
        <source>Sharing the lines lets anyone on the networks this computer is connected to use them, through your Psiphon connection. Share the lines on the local network?</source>
        <translation>تتيح مشاركة الخطوط لأي شخص على الشبكات المتصل بها هذا الحاسوب استخدامها عبر اتصال Psiphon الخاص بك. هل تريد مشاركة الخطوط على الشبكة المحلية؟</translation>
    </message>
    <message>
        <source>No client configuration yet at %1; the Psiphon settings are read from it once it is there</source>
        <translation>لا توجد إعدادات للعميل بعد في %1؛ تُقرأ إعدادات Psiphon منها حالما توجد هناك</translation>
    </message>
    <message>
        <source>Orvane must be stopped first!</source>
        <translation>يجب إيقاف Orvane أولًا!</translation>
    </message>
    <message>
        <source>

Close Orvane without saving the settings?</source>
        <translation>

هل تريد إغلاق Orvane دون حفظ الإعدادات؟</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>الخط %1: %2</translation>
    </message>
    <message>
        <source>Traffic</source>
        <translation>حركة البيانات</translation>
    </message>
</context>
<context>
    <name>app::MessageBoxSink</name>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
</context>
<context>
    <name>app::MoreSettingsDialog</name>
    <message>
        <source> s</source>
        <translation> ث</translation>
    </message>
    <message>
        <source>More settings</source>
        <translation>إعدادات أخرى</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>بدء التشغيل</translation>
    </message>
    <message>
        <source>Start Orvane when I log in</source>
        <translation>تشغيل Orvane عند تسجيل الدخول</translation>
    </message>
    <message>
        <source>Orvane starts hidden in the notification area when you log in to this computer. Entry: %1</source>
        <translation>يبدأ Orvane مخفيًا في منطقة الإشعارات عند تسجيل دخولك إلى هذا الحاسوب. المدخل: %1</translation>
    </message>
    <message>
        <source>Press Start when Orvane starts</source>
        <translation>الضغط على «تشغيل» عند بدء Orvane</translation>
    </message>
    <message>
        <source>Once its window is made, Orvane starts the instances and the lines by itself, as a click of Start does.</source>
        <translation>بعد إنشاء نافذته، يشغّل Orvane المثيلات والخطوط بنفسه كما يفعل الضغط على «تشغيل».</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>لغة النظام</translation>
    </message>
    <message>
        <source>Orvane speaks the chosen language from its next start.</source>
        <translation>تُستخدم اللغة المختارة من التشغيل التالي لـ Orvane.</translation>
    </message>
    <message>
        <source>Tunnel check</source>
        <translation>فحص النفق</translation>
    </message>
    <message>
        <source>Check each tunnel through its proxy</source>
        <translation>فحص كل نفق عبر البروكسي الخاص به</translation>
    </message>
    <message>
        <source>When a connection through a line fails, or a used tunnel has carried nothing for a while, Orvane asks for the check address through that instance&apos;s proxy. An instance that gets no answer reads &quot;Not responding&quot; and the lines leave it. Unticked, three failed connections in a row mark it instead.</source>
        <translation>عندما يفشل اتصال عبر خط، أو لا ينقل نفقٌ مستخدَم شيئًا لبعض الوقت، يطلب Orvane عنوان الفحص عبر بروكسي ذلك المثيل. المثيل الذي لا يتلقى ردًا يظهر «لا يستجيب» وتتركه الخطوط. عند إلغاء التحديد، يُعلَّم بدلًا من ذلك بعد ثلاثة اتصالات فاشلة متتالية.</translation>
    </message>
    <message>
        <source>Answer within</source>
        <translation>مهلة الرد</translation>
    </message>
    <message>
        <source>Check an unused tunnel after</source>
        <translation>فحص النفق غير المستخدم بعد</translation>
    </message>
    <message>
        <source>The check address &quot;%1&quot; is not an http:// or https:// address. Use an address that answers quickly, such as %2</source>
        <translation>عنوان الفحص &quot;%1&quot; ليس عنوان http:// أو https://. استخدم عنوانًا يستجيب بسرعة، مثل %2</translation>
    </message>
    <message>
        <source>Orvane could not add its login entry.</source>
        <translation>تعذّر على Orvane إضافة مدخل التشغيل عند تسجيل الدخول.</translation>
    </message>
    <message>
        <source>Orvane could not remove its login entry.</source>
        <translation>تعذّر على Orvane إزالة مدخل التشغيل عند تسجيل الدخول.</translation>
    </message>
    <message>
        <source>Addresses separated by spaces, asked for in their order: a check passes when any of them answers through the instance&apos;s proxy.</source>
        <translation>عناوين يفصل بينها مسافات، تُطلب بترتيبها: ينجح الفحص حين يستجيب أيّ منها عبر بروكسي المثيل.</translation>
    </message>
    <message>
        <source>Check addresses</source>
        <translation>عناوين الفحص</translation>
    </message>
    <message>
        <source>Give at least one check address, such as %1</source>
        <translation>أدخل عنوان فحص واحدًا على الأقل، مثل %1</translation>
    </message>
    <message>
        <source>Server regions</source>
        <translation>مناطق الخوادم</translation>
    </message>
    <message>
        <source>Each instance its own region</source>
        <translation>منطقة خاصة لكل مثيل</translation>
    </message>
    <message>
        <source>OK on the O-Settings page then asks for the region of each instance, so that the tunnels go through different countries. Unticked, all four get the page&apos;s region.</source>
        <translation>عندها يسأل «حسنًا» في صفحة «الإعدادات» عن منطقة كل مثيل، لتمر الأنفاق عبر بلدان مختلفة. دون تحديد، تأخذ المثيلات الأربعة منطقة الصفحة.</translation>
    </message>
    <message>
        <source>One instance at a time</source>
        <translation>مثيل واحد في كل مرة</translation>
    </message>
    <message>
        <source>The line uses one connected instance and moves to another only when that one loses its tunnel. Every website sees one address; the line is as fast as one tunnel.</source>
        <translation>يستخدم الخط مثيلًا متصلًا واحدًا ولا ينتقل إلى غيره إلا عندما يفقد نفقه. يرى كل موقع عنوانًا واحدًا؛ وسرعة الخط سرعة نفق واحد.</translation>
    </message>
    <message>
        <source>Every connected instance, each website on one</source>
        <translation>كل المثيلات المتصلة، كل موقع على واحد</translation>
    </message>
    <message>
        <source>New websites go to the connected instance with the fewest open connections, and a website stays on its instance while it is used: a website sees one address, and several websites at once get the speed of several tunnels. A single website gets the speed of one tunnel.</source>
        <translation>تذهب المواقع الجديدة إلى المثيل المتصل ذي أقل عدد من الاتصالات المفتوحة، ويبقى الموقع على مثيله ما دام مستخدمًا: يرى الموقع عنوانًا واحدًا، وتحصل عدة مواقع معًا على سرعة عدة أنفاق. أما موقع واحد فيحصل على سرعة نفق واحد.</translation>
    </message>
    <message>
        <source>Every connected instance, connection by connection</source>
        <translation>كل المثيلات المتصلة، اتصالًا تلو اتصال</translation>
    </message>
    <message>
        <source>Each new connection goes to the connected instance with the fewest open connections: fastest, also for one download over several connections, but a website may see several addresses at once, and some sign you out or stop a video then.</source>
        <translation>يذهب كل اتصال جديد إلى المثيل المتصل ذي أقل عدد من الاتصالات المفتوحة: الأسرع، حتى لتنزيل واحد عبر عدة اتصالات، لكن قد يرى الموقع عدة عناوين في آن واحد، وبعض المواقع عندئذ تسجّل خروجك أو توقف الفيديو.</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>الخطوط</translation>
    </message>
    <message>
        <source> min</source>
        <translation> دقيقة</translation>
    </message>
    <message>
        <source>A website that had no connection for this long may be given another instance at its next connection.</source>
        <translation>قد يُعطى الموقع الذي لم يكن له اتصال طوال هذه المدة مثيلًا آخر عند اتصاله التالي.</translation>
    </message>
    <message>
        <source>Line 1 uses</source>
        <translation>يستخدم الخط 1</translation>
    </message>
    <message>
        <source>Line 2 uses</source>
        <translation>يستخدم الخط 2</translation>
    </message>
    <message>
        <source>Keep a website on its instance for</source>
        <translation>إبقاء الموقع على مثيله لمدة</translation>
    </message>
    <message>
        <source>Tell me when a new device uses a line</source>
        <translation>أخبرني عندما يستخدم جهاز جديد خطًا</translation>
    </message>
    <message>
        <source>While Orvane is hidden in the notification area, a message tells of the first connection of each other device since Start. The O-Log tells it always.</source>
        <translation>بينما يكون Orvane مخفيًا في منطقة الإشعارات، تخبر رسالة بأول اتصال لكل جهاز آخر منذ التشغيل. ويذكره السجل دائمًا.</translation>
    </message>
    <message>
        <source>Devices...</source>
        <translation>الأجهزة...</translation>
    </message>
    <message>
        <source>Who uses the lines since Start, and a way to block a device</source>
        <translation>من يستخدم الخطوط منذ التشغيل، وطريقة لحظر جهاز</translation>
    </message>
    <message>
        <source>Lines shared on the local network</source>
        <translation>الخطوط المشتركة محليًا</translation>
    </message>
    <message>
        <source>Empty: any user name will do, only the password counts.</source>
        <translation>فارغ: يُقبل أي اسم مستخدم، والعبرة بكلمة المرور وحدها.</translation>
    </message>
    <message>
        <source>Kept in the system&apos;s credential store. Empty: the lines ask for no password.</source>
        <translation>تُحفظ في مخزن بيانات الاعتماد في النظام. فارغة: لا تطلب الخطوط كلمة مرور.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>When &quot;Share lines on the local network&quot; is ticked on the O-Settings page, the other devices must give this user name and password (HTTP or SOCKS5; SOCKS4 is refused); programs on this computer never need them. Applies from the next Start.</source>
        <translation>عند تحديد «مشاركة الخطوط محليًا» في صفحة الإعدادات، يجب على الأجهزة الأخرى تقديم اسم المستخدم وكلمة المرور هذين (HTTP أو SOCKS5؛ ويُرفض SOCKS4)؛ أما برامج هذا الحاسوب فلا تحتاج إليهما أبدًا. يسري ذلك من التشغيل التالي.</translation>
    </message>
</context>
<context>
    <name>app::OrvaneApplication</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>حدث خطأ غير متوقع</translation>
    </message>
</context>
<context>
    <name>app::SingleInstance</name>
    <message>
        <source>Orvane already runs for this user, with the base directory &quot;%1&quot;. End it first to start Orvane with &quot;%2&quot;.</source>
        <translation>يعمل Orvane بالفعل لهذا المستخدم بالمجلد الأساسي &quot;%1&quot;. أنهِه أولًا لتشغيل Orvane بـ &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Orvane already runs for this user but does not answer.</source>
        <translation>يعمل Orvane بالفعل لهذا المستخدم لكنه لا يستجيب.</translation>
    </message>
    <message>
        <source>The Orvane that runs for this user did not end within %1 s.</source>
        <translation>لم ينتهِ Orvane العامل لهذا المستخدم خلال %1 ث.</translation>
    </message>
    <message>
        <source>Orvane cannot listen on &quot;%1&quot; (%2): a second start will not find this one.</source>
        <translation>لا يستطيع Orvane الاستماع على &quot;%1&quot; (%2): لن يجده أي تشغيل ثانٍ.</translation>
    </message>
</context>
<context>
    <name>app::TotalsTableModel</name>
    <message>
        <source>Day</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>الشهر</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>التنزيل</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>الرفع</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>المجموع</translation>
    </message>
</context>
<context>
    <name>app::TrafficWindow</name>
    <message>
        <source>Orvane: Traffic</source>
        <translation>Orvane: حركة البيانات</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 دقائق</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 دقيقة</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 ساعات</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 ساعة</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 ساعة</translation>
    </message>
    <message>
        <source>Instances</source>
        <translation>المثيلات</translation>
    </message>
    <message>
        <source>Last 31 days</source>
        <translation>آخر 31 يومًا</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>آخر 12 شهرًا</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>المدة:</translation>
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
        <translation>Orvane، مدير Psiphon المتعدد الذكي</translation>
    </message>
    <message>
        <source>Orvane XE, Smart Multi Psiphon Manager</source>
        <translation>Orvane XE، مدير Psiphon المتعدد الذكي</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>إظهار</translation>
    </message>
    <message>
        <source>Traffic</source>
        <translation>حركة البيانات</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>الأجهزة</translation>
    </message>
    <message>
        <source>A device at %1 uses line %2</source>
        <translation>جهاز على العنوان %1 يستخدم الخط %2</translation>
    </message>
</context>
<context>
    <name>core</name>
    <message>
        <source>Best Performance</source>
        <translation>أفضل أداء</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>كندا</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>ألمانيا</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>المملكة المتحدة</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>اليابان</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>هولندا</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>سنغافورة</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>الولايات المتحدة</translation>
    </message>
    <message>
        <source>The JSON member &quot;%1&quot; is not a string</source>
        <translation>العضو &quot;%1&quot; في JSON ليس نصًا</translation>
    </message>
    <message>
        <source>The text is not valid JSON (%1 at offset %2)</source>
        <translation>النص ليس JSON صالحًا (%1 عند الموضع %2)</translation>
    </message>
    <message>
        <source>The JSON text is not an object</source>
        <translation>نص JSON ليس كائنًا</translation>
    </message>
    <message>
        <source>The JSON object has no object member &quot;data&quot;</source>
        <translation>لا يحوي كائن JSON عضوًا كائنيًا باسم &quot;data&quot;</translation>
    </message>
    <message>
        <source>Line %1: refused %2: not on the local network</source>
        <translation>الخط %1: رُفض %2: ليس على الشبكة المحلية</translation>
    </message>
    <message>
        <source>Listen Only 1997</source>
        <translation>استماع فقط 1997</translation>
    </message>
    <message>
        <source>1 line + Proxifier</source>
        <translation>خط واحد + Proxifier</translation>
    </message>
    <message>
        <source>Single BV + Proxifier</source>
        <translation>BV واحد + Proxifier</translation>
    </message>
    <message>
        <source>Listen Only 1997 &amp; 1998</source>
        <translation>استماع فقط 1997 و1998</translation>
    </message>
    <message>
        <source>2 line + Proxifier</source>
        <translation>خطان + Proxifier</translation>
    </message>
    <message>
        <source>Double BV + Proxifier</source>
        <translation>BV مزدوج + Proxifier</translation>
    </message>
    <message>
        <source>Line %1: too many connections open (%2): new ones wait until others end</source>
        <translation>الخط %1: اتصالات مفتوحة كثيرة جدًا (%2): تنتظر الاتصالات الجديدة حتى ينتهي غيرها</translation>
    </message>
    <message>
        <source>Line %1: cannot accept a connection: %2</source>
        <translation>الخط %1: تعذّر قبول اتصال: %2</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>النمسا</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>أستراليا</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>بلجيكا</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>بلغاريا</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>سويسرا</translation>
    </message>
    <message>
        <source>Czechia</source>
        <translation>التشيك</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>الدنمارك</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>إستونيا</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>إسبانيا</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>فنلندا</translation>
    </message>
    <message>
        <source>France</source>
        <translation>فرنسا</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>المجر</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>أيرلندا</translation>
    </message>
    <message>
        <source>India</source>
        <translation>الهند</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>إيطاليا</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>لاتفيا</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>النرويج</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>بولندا</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>رومانيا</translation>
    </message>
    <message>
        <source>Serbia</source>
        <translation>صربيا</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>السويد</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>سلوفاكيا</translation>
    </message>
    <message>
        <source>Traffic totals: %1 cannot be read (%2); the totals of this run start from 0.</source>
        <translation>مجاميع حركة البيانات: تعذّرت قراءة %1 (%2)؛ تبدأ مجاميع هذا التشغيل من 0.</translation>
    </message>
    <message>
        <source>not the totals of this version</source>
        <translation>ليست مجاميع هذا الإصدار</translation>
    </message>
    <message>
        <source>Traffic totals: %1 was damaged (%2) and is kept as %3; the totals start afresh.</source>
        <translation>مجاميع حركة البيانات: كان %1 تالفًا (%2) وحُفظ باسم %3؛ تبدأ المجاميع من جديد.</translation>
    </message>
    <message>
        <source>Traffic totals: %1 is damaged (%2) and cannot be set aside; the totals of this run are not kept.</source>
        <translation>مجاميع حركة البيانات: %1 تالف (%2) ولا يمكن نقله جانبًا؛ لن تُحفظ مجاميع هذا التشغيل.</translation>
    </message>
    <message>
        <source>Traffic totals: %1 cannot be written (%2).</source>
        <translation>مجاميع حركة البيانات: تعذّرت كتابة %1 (%2).</translation>
    </message>
    <message>
        <source>A device at %1 uses line %2</source>
        <translation>جهاز على العنوان %1 يستخدم الخط %2</translation>
    </message>
    <message>
        <source>Line %1: closed %2: no or wrong user name and password</source>
        <translation>الخط %1: أُغلق %2: اسم المستخدم وكلمة المرور غائبان أو خاطئان</translation>
    </message>
    <message>
        <source>Line %1: closed %2: SOCKS4 cannot give the line&apos;s password</source>
        <translation>الخط %1: أُغلق %2: لا يستطيع SOCKS4 تقديم كلمة مرور الخط</translation>
    </message>
    <message>
        <source>Line %1: closed %2: a broken SOCKS greeting or request</source>
        <translation>الخط %1: أُغلق %2: تحية أو طلب SOCKS معطوب</translation>
    </message>
    <message>
        <source>Line %1: closed %2: its request was cut short</source>
        <translation>الخط %1: أُغلق %2: انقطع طلبه قبل اكتماله</translation>
    </message>
    <message>
        <source>Could not bind socket. Address and port are already in use.</source>
        <translation>تعذّر ربط المقبس. العنوان والمنفذ مستخدمان بالفعل.</translation>
    </message>
    <message>
        <source>Could not bind socket. %1.</source>
        <translation>تعذّر ربط المقبس. %1.</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>The base directory &quot;%1&quot; does not exist.</source>
        <translation>المجلد الأساسي &quot;%1&quot; غير موجود.</translation>
    </message>
    <message>
        <source>The base directory &quot;%1&quot; is not a folder.</source>
        <translation>المجلد الأساسي &quot;%1&quot; ليس مجلدًا.</translation>
    </message>
    <message>
        <source>The base directory &quot;%1&quot; cannot be read.</source>
        <translation>تتعذّر قراءة المجلد الأساسي &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation>يتعذّر إنشاء المجلد &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;.</source>
        <translation>تتعذّر كتابة &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The Psiphon settings cannot be saved: &quot;%1&quot; is not there yet. Put the client&apos;s configuration file there first</source>
        <translation>يتعذّر حفظ إعدادات Psiphon: &quot;%1&quot; غير موجود بعد. ضع ملف إعدادات العميل هناك أولًا</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2</source>
        <translation>يتعذّر فتح الملف &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>تتعذّر قراءة الملف &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Unable to write to &quot;%1&quot;: %2</source>
        <translation>تتعذّر الكتابة في &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>the credential store did not answer within %1 ms</source>
        <translation>لم يستجب مخزن بيانات الاعتماد خلال %1 ملّي ثانية</translation>
    </message>
    <message>
        <source>It is a folder, not a file</source>
        <translation>إنه مجلد وليس ملفًا</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB</source>
        <translation>الملف أكبر من %1 MiB</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>تتعذّر الكتابة في %1</translation>
    </message>
    <message>
        <source>No credential store of the system is available, so the SSH password that an earlier version saved in config.kfg stays there in clear text. It moves into the system&apos;s credential store at a later close, once one is available.</source>
        <translation>لا يتوفر مخزن بيانات اعتماد في النظام، لذا تبقى كلمة مرور SSH التي حفظها إصدار سابق في config.kfg هناك نصًا واضحًا. ستُنقل إلى مخزن بيانات الاعتماد في النظام عند إغلاق لاحق، متى توفر مخزن.</translation>
    </message>
    <message>
        <source> The password typed in this session is kept for this session only.</source>
        <translation> تُحفظ كلمة المرور المكتوبة في هذه الجلسة لهذه الجلسة فقط.</translation>
    </message>
    <message>
        <source>No credential store of the system is available, so the SSH password is kept for this session only and will be empty at the next start.</source>
        <translation>لا يتوفر مخزن بيانات اعتماد في النظام، لذا تُحفظ كلمة مرور SSH لهذه الجلسة فقط وستكون فارغة عند التشغيل التالي.</translation>
    </message>
    <message>
        <source>The upstream proxy host is empty: type a host name or an IPv4 address, or untick Upstream Proxy.</source>
        <translation>مضيف البروكسي الوسيط فارغ: اكتب اسم مضيف أو عنوان IPv4، أو ألغِ تحديد «الوسيط».</translation>
    </message>
    <message>
        <source>The upstream proxy host must be a host name or an IPv4 address, without quotes, backslashes, blanks or control characters.</source>
        <translation>يجب أن يكون مضيف البروكسي الوسيط اسم مضيف أو عنوان IPv4، بلا علامات اقتباس أو شرطات مائلة عكسية أو فراغات أو محارف تحكم.</translation>
    </message>
    <message>
        <source>The upstream proxy port must be a number from 1 to 65535.</source>
        <translation>يجب أن يكون منفذ البروكسي الوسيط رقمًا من 1 إلى 65535.</translation>
    </message>
    <message>
        <source>No credential store of the system is available, so the password of shared lines is kept for this session only and will be empty at the next start.</source>
        <translation>لا يتوفر مخزن بيانات اعتماد في النظام، لذا تُحفظ كلمة مرور الخطوط المشتركة لهذه الجلسة فقط وستكون فارغة عند التشغيل التالي.</translation>
    </message>
    <message>
        <source>Psiphon Configuration Setting Saved Successfully!</source>
        <translation>حُفظت إعدادات Psiphon بنجاح!</translation>
    </message>
</context>
<context>
    <name>supervision</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; ليس قيمة عددية صحيحة</translation>
    </message>
    <message>
        <source>%1: %2 is missing, so the client was not started</source>
        <translation>%1: %2 مفقود، لذا لم يُشغَّل العميل</translation>
    </message>
    <message>
        <source>%1: the client ended (%2)</source>
        <translation>%1: انتهى العميل (%2)</translation>
    </message>
    <message>
        <source>The command line of the client is empty</source>
        <translation>سطر أوامر العميل فارغ</translation>
    </message>
    <message>
        <source>The process runner is still running &quot;%1&quot;</source>
        <translation>ما زال مشغّل العمليات يشغّل &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Cannot run &quot;%1&quot;: %2</source>
        <translation>يتعذّر تشغيل &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>رمز الخروج %1</translation>
    </message>
    <message>
        <source>crashed with code 0x%1</source>
        <translation>تعطّل بالرمز 0x%1</translation>
    </message>
    <message>
        <source>killed by signal %1</source>
        <translation>أُنهي بالإشارة %1</translation>
    </message>
    <message>
        <source>No Psiphon client was found at:
%1

Put a copy of the Psiphon console client there under that name, with its configuration file (psiphon1.config for instance 1, and so on) beside it, then press Stop and Start.</source>
        <translation>لم يُعثر على عميل Psiphon في:
%1

ضع هناك نسخة من عميل Psiphon لسطر الأوامر بهذا الاسم، ومعها ملف إعداداته (psiphon1.config للمثيل 1، وهكذا)، ثم اضغط «إيقاف» ثم «تشغيل».</translation>
    </message>
    <message>
        <source>it did not start within %1 ms</source>
        <translation>لم يبدأ خلال %1 ملّي ثانية</translation>
    </message>
    <message>
        <source>&quot;%1&quot; did not end in time when it was stopped</source>
        <translation>لم ينتهِ &quot;%1&quot; في الوقت المحدد عند إيقافه</translation>
    </message>
    <message>
        <source>%1: the client keeps stopping right after its start; it is restarted in %2 s</source>
        <translation>%1: يتوقف العميل مرارًا فور بدئه؛ يُعاد تشغيله بعد %2 ث</translation>
    </message>
    <message>
        <source>%1: the client stopped right after its start without an Error notice (%2)</source>
        <translation>%1: توقف العميل فور بدئه دون إشعار Error (%2)</translation>
    </message>
    <message>
        <source>%1: the client stopped: %2</source>
        <translation>%1: توقف العميل: %2</translation>
    </message>
    <message>
        <source>%1: the client&apos;s configuration turns its diagnostic notices off (EmitDiagnosticNotices), so Orvane sees when its tunnel comes and goes but not its connection attempts or server addresses</source>
        <translation>%1: إعدادات العميل توقف إشعاراته التشخيصية (EmitDiagnosticNotices)، لذا يرى Orvane متى يقوم النفق ومتى يسقط، لكنه لا يرى محاولات الاتصال ولا عناوين الخوادم</translation>
    </message>
    <message>
        <source>%1: still no server in %2; it is tried again in %3 s</source>
        <translation>%1: ما زال لا يوجد خادم في %2؛ تُعاد المحاولة بعد %3 ث</translation>
    </message>
    <message>
        <source>%1: no server in %2 right now</source>
        <translation>%1: لا يوجد خادم في %2 الآن</translation>
    </message>
</context>
<context>
    <name>switching</name>
    <message>
        <source>a request had no answer for %1 s</source>
        <translation>بقي طلب بلا رد مدة %1 ث</translation>
    </message>
    <message>
        <source>nothing carried for %1 s</source>
        <translation>لم يُنقل شيء مدة %1 ث</translation>
    </message>
    <message>
        <source>checked again</source>
        <translation>فُحص مجددًا</translation>
    </message>
    <message>
        <source>%1: responding again: the check through its proxy passed</source>
        <translation>%1: يستجيب مجددًا: نجح الفحص عبر البروكسي الخاص به</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1؛ %2</translation>
    </message>
    <message>
        <source>%1: not responding: %2</source>
        <translation>%1: لا يستجيب: %2</translation>
    </message>
    <message>
        <source>%1 connection refused</source>
        <translation>اتصال مرفوض: %1</translation>
    </message>
    <message>
        <source>%1 connections refused</source>
        <translation>اتصالات مرفوضة: %1</translation>
    </message>
    <message>
        <source>%1 connection closed without an answer</source>
        <translation>اتصال أُغلق بلا رد: %1</translation>
    </message>
    <message>
        <source>%1 connections closed without an answer</source>
        <translation>اتصالات أُغلقت بلا رد: %1</translation>
    </message>
    <message>
        <source>%1 connection answered with a gateway error</source>
        <translation>اتصال ردّ بخطأ بوابة: %1</translation>
    </message>
    <message>
        <source>%1 connections answered with a gateway error</source>
        <translation>اتصالات ردّت بخطأ بوابة: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>، </translation>
    </message>
    <message>
        <source>the check through its proxy timed out</source>
        <translation>انتهت مهلة الفحص عبر البروكسي الخاص به</translation>
    </message>
    <message>
        <source>the check through its proxy was refused</source>
        <translation>رُفض الفحص عبر البروكسي الخاص به</translation>
    </message>
    <message>
        <source>the check through its proxy was closed without an answer</source>
        <translation>أُغلق الفحص عبر البروكسي الخاص به بلا رد</translation>
    </message>
    <message>
        <source>the check through its proxy got a gateway error</source>
        <translation>تلقّى الفحص عبر البروكسي الخاص به خطأ بوابة</translation>
    </message>
    <message>
        <source>the check through its proxy passed</source>
        <translation>نجح الفحص عبر البروكسي الخاص به</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; ليس قيمة عشرية صالحة</translation>
    </message>
    <message>
        <source>The check addresses do not answer through tunnels that carry traffic: instances are judged by their traffic alone</source>
        <translation>عناوين الفحص لا تستجيب عبر أنفاق تنقل حركة البيانات: تُقيَّم المثيلات بحركة بياناتها وحدها</translation>
    </message>
    <message>
        <source>Line %1 starts using %2</source>
        <translation>بدأ الخط %1 يستخدم %2</translation>
    </message>
    <message>
        <source>Line %1 stops using %2</source>
        <translation>توقف الخط %1 عن استخدام %2</translation>
    </message>
</context>
</TS>
