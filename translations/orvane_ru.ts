<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Captions</name>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключён</translation>
    </message>
    <message>
        <source>Not responding</source>
        <translation>Не отвечает</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Отключён</translation>
    </message>
    <message>
        <source>Waiting Psiphon Ready...</source>
        <translation>Ожидание готовности Psiphon...</translation>
    </message>
    <message>
        <source>%1 via %2, U: %3, D: %4 T: %5</source>
        <extracomment>A line&apos;s caption on the Main page: %1 the line (&quot;#1&quot;), %2 what serves it (&quot;P2&quot;, &quot;P1 P2 P4&quot; or &quot;3 instances&quot;), then its upload, download and total traffic (&quot;0.25MB&quot;).</extracomment>
        <translation>%1 (%2) ↑%3 ↓%4 =%5</translation>
    </message>
    <message>
        <source>No server in %1 right now</source>
        <extracomment>An instance&apos;s status tooltip: %1 the region its client was asked for (&quot;Japan&quot;).</extracomment>
        <translation>Сейчас нет серверов в регионе «%1»</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <extracomment>An instance&apos;s status tooltip: %1 the region of the server its client tries or uses (&quot;Germany&quot;), %2 the tunnel protocol (&quot;OSSH&quot;).</extracomment>
        <translation>Сервер: %1</translation>
    </message>
    <message>
        <source>Server: %1 (%2)</source>
        <translation>Сервер: %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n instances</source>
        <extracomment>A balancing line&apos;s caption where its instances&apos; tags do not fit: how many it serves.</extracomment>
        <translation>
            <numerusform>%n экземпляр</numerusform>
            <numerusform>%n экземпляра</numerusform>
            <numerusform>%n экземпляров</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>×%n</source>
        <extracomment>The same where even that does not fit beside large figures: &quot;×3&quot; for three instances.</extracomment>
        <translation>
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
        <translation>Запускает четыре консольных клиента Psiphon рядом и передаёт два локальных порта, 1997 и 1998, на их HTTP-прокси.

В базовой папке лежат Resources/Psiphon1..4 с клиентами. Без --base-dir это текущая папка, если в ней есть Resources/, иначе папка программы, если там есть, иначе папка данных пользователя:
  %1</translation>
    </message>
    <message>
        <source>Use &lt;dir&gt; as the base directory (the folder that holds Resources/).</source>
        <translation>Использовать &lt;dir&gt; как базовую папку (папку с Resources/).</translation>
    </message>
    <message>
        <source>Start with the window hidden in the notification area, as after Hide (minimized when the desktop has no notification area). The login entry starts Orvane so.</source>
        <translation>Запуск со скрытым в области уведомлений окном, как после «Скрыть» (свёрнутым, если на рабочем столе нет области уведомлений). Так Orvane запускается при входе в систему.</translation>
    </message>
    <message>
        <source>Try &quot;--help&quot; for the options.
</source>
        <translation>Параметры: &quot;--help&quot;.
</translation>
    </message>
    <message>
        <source>Unexpected argument &quot;%1&quot;.
Try &quot;--help&quot; for the options.
</source>
        <translation>Неожиданный аргумент &quot;%1&quot;.
Параметры: &quot;--help&quot;.
</translation>
    </message>
    <message>
        <source>Ask the Orvane that runs for this user to end as at log-off (settings saved, clients stopped) and wait up to 10 s until it has ended. Ends with status 0 when it ended or none was running.</source>
        <translation>Попросить Orvane, запущенный для этого пользователя, завершиться как при выходе из сеанса (настройки сохранены, клиенты остановлены), и ждать его завершения до 10 с. Код выхода 0, если он завершился или не был запущен.</translation>
    </message>
</context>
<context>
    <name>InfoTexts</name>
    <message>
        <source>What&apos;s New in this Version - Apa yang Baru</source>
        <translation>Что нового в этой версии</translation>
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
        <translation>Версия 1.2 XE
1. Мелкие исправления в нескольких местах.
2. Собрана более новой версией средств разработки.

Версия 1.1 XE
1. Добавлено много новых скинов, выбор на странице «Опции».
2. Исправлена мелкая ошибка версии 1.0 XE.

Версия 1.0 XE
1. То же, что прежний выпуск 1.4, но без проверки IP,
    без поддержки Plink и без нескольких скинов.
2. Вместо Plink используется Bitvise SSH Client.
3. Гораздо стабильнее версии 1.4.
4. Собрана более старой версией средств разработки.

Приятной работы!</translation>
    </message>
    <message>
        <source>Orvane Notices - Baca Saya - Read Me</source>
        <translation>Заметки Orvane - Прочтите</translation>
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
1. Никогда не правьте файлы конфигурации Psiphon (psiphon1.config,
    psiphon2.config, psiphon3.config) вручную, иначе Orvane
    может перестать работать.
2. Команда Orvane не ручается за копии, полученные через платные
    сокращатели ссылок (оплата за клик): Orvane никогда так
    не распространяется.
3. Делитесь Orvane с кем угодно, но никогда через
    такие ссылки.
4. Хотите поддержать команду Orvane (пожертвованием и т. п.)? Напишите
    нам на странице в соцсети: щёлкните строку состояния внизу.
5. Просим прощения за оставшиеся недочёты и ошибки.
6. Есть другие вопросы? Задайте их на нашей странице в соцсети (щёлкните строку состояния).

    Распространяйте свободно, но не через платные ссылки.
Спасибо, что пользуетесь Orvane!</translation>
    </message>
    <message>
        <source>Kamus Orvane</source>
        <translation>Словарик Orvane</translation>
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
        <translation>- Рестарт	Принудительно перезапускает клиент Psiphon, который
		всё подключается и никак не подключится.
- Автосброс	Принудительно перезапускает клиент Psiphon, когда
		передано заданное число МБ.
- Внешний прокси	Прокси для клиентов Psiphon;
		не включайте без необходимости.
- Регион сервера	Регион используемых серверов Psiphon.
- Режим работы	Как работает Orvane; выберите подходящий.
- Туннель	Учётная запись SSH-туннеля; по умолчанию Orvane
		использует порт 443.</translation>
    </message>
</context>
<context>
    <name>LogView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
</context>
<context>
    <name>TrafficFigures</name>
    <message>
        <source>no limit</source>
        <extracomment>A server&apos;s rate limit of 0: the tunnel&apos;s speed is not limited.</extracomment>
        <translation>без ограничения</translation>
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
        <translation>Регион: %1, протокол: %2</translation>
    </message>
    <message>
        <source>Region: %1</source>
        <translation>Регион: %1</translation>
    </message>
    <message>
        <source>Protocol: %1</source>
        <translation>Протокол: %1</translation>
    </message>
    <message>
        <source>Limits: %1</source>
        <translation>Ограничения: %1</translation>
    </message>
</context>
<context>
    <name>app::DeviceTableModel</name>
    <message>
        <source>Blocked</source>
        <translation>Заблокирован</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Соединения</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>Последний раз</translation>
    </message>
</context>
<context>
    <name>app::DevicesDialog</name>
    <message>
        <source>Devices</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>Each address that used a line since Start: its open connections, its traffic today and when it was last seen.</source>
        <translation>Каждый адрес, использовавший линию с момента запуска: его открытые соединения, трафик за сегодня и когда он был замечен в последний раз.</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Заблокировать</translation>
    </message>
    <message>
        <source>Closes the connections of the address chosen and refuses it until Stop, or until it is unblocked.</source>
        <translation>Закрывает соединения выбранного адреса и отклоняет его до остановки или до разблокировки.</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>Разблокировать</translation>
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
        <translation>Свой регион у каждого экземпляра</translation>
    </message>
    <message>
        <source>Psiphon %1</source>
        <translation>Psiphon %1</translation>
    </message>
    <message>
        <source>Each instance&apos;s file is written with its own region. A client sees it at its next start.</source>
        <translation>Файл каждого экземпляра записывается с его регионом. Клиент увидит его при следующем запуске.</translation>
    </message>
</context>
<context>
    <name>app::InstanceTableModel</name>
    <message>
        <source>Instance</source>
        <translation>Экземпляр</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Region, protocol</source>
        <translation>Регион, протокол</translation>
    </message>
    <message>
        <source>Rate limits</source>
        <translation>Ограничения скорости</translation>
    </message>
    <message>
        <source>Connected since</source>
        <translation>Подключён с</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>limit</source>
        <extracomment>A cause of restarts in the instance table: the auto reset limit.</extracomment>
        <translation>автосброс</translation>
    </message>
    <message>
        <source>kickstart watcher</source>
        <extracomment>A cause of restarts: the instance stayed connecting past the kickstart time.</extracomment>
        <translation>авторестарт</translation>
    </message>
    <message>
        <source>KickStart button</source>
        <extracomment>A cause of restarts: the user pressed the instance&apos;s KickStart button.</extracomment>
        <translation>кнопка «Рестарт»</translation>
    </message>
    <message>
        <source>dead client</source>
        <extracomment>A cause of restarts: the client program had ended by itself.</extracomment>
        <translation>клиент завершился</translation>
    </message>
    <message>
        <source>not responding</source>
        <extracomment>A cause of restarts: the instance failed the tunnel check.</extracomment>
        <translation>не отвечает</translation>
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
        <translation>Перезапуски сегодня</translation>
    </message>
</context>
<context>
    <name>app::LocalIp</name>
    <message>
        <source>The list of network adapters could not be read.</source>
        <translation>Не удалось прочитать список сетевых адаптеров.</translation>
    </message>
</context>
<context>
    <name>app::MainWindow</name>
    <message>
        <source>Start</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Psiphon %1 is</source>
        <translation>Psiphon %1:</translation>
    </message>
    <message>
        <source>KickStart</source>
        <translation>Рестарт</translation>
    </message>
    <message>
        <source>O-Settings</source>
        <translation>Опции</translation>
    </message>
    <message>
        <source>Psiphon Settings</source>
        <translation>Настройки Psiphon</translation>
    </message>
    <message>
        <source>Server Region</source>
        <translation>Регион сервера</translation>
    </message>
    <message>
        <source>Upstream Proxy</source>
        <translation>Внеш. прокси</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Orvane Settings</source>
        <translation>Настройки Orvane</translation>
    </message>
    <message>
        <source>Auto Reset Limit Every</source>
        <translation>Автосброс каждые</translation>
    </message>
    <message>
        <source>MiB</source>
        <translation>MiB</translation>
    </message>
    <message>
        <source>Auto Kickstart Psiphon Every</source>
        <translation>Авторестарт Psiphon через</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>с</translation>
    </message>
    <message>
        <source>Working Mode</source>
        <translation>Режим работы</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Скин</translation>
    </message>
    <message>
        <source>Share lines on the local network</source>
        <translation>Линии для локальной сети</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Ещё...</translation>
    </message>
    <message>
        <source>More settings: the check of each tunnel, and starting at login</source>
        <translation>Другие настройки: проверка каждого туннеля и запуск при входе в систему</translation>
    </message>
    <message>
        <source>Both lines listen on every network of this computer, so that a phone or another computer can use them: set its HTTP proxy to the address in the status bar and port 1997 or 1998. Anyone on those networks can then use the lines.</source>
        <translation>Обе линии принимают соединения во всех сетях этого компьютера, чтобы ими мог пользоваться телефон или другой компьютер: укажите в нём HTTP-прокси с адресом из строки состояния и портом 1997 или 1998. Тогда линиями сможет пользоваться любой в этих сетях.</translation>
    </message>
    <message>
        <source>O-Tunnel</source>
        <translation>Туннель</translation>
    </message>
    <message>
        <source>Secure Shell Settings</source>
        <translation>Настройки SSH</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Хост</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Логин</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>O-Log</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Инфо</translation>
    </message>
    <message>
        <source>Orvane XE Beyond Limits</source>
        <translation>Orvane XE без границ</translation>
    </message>
    <message>
        <source>Multi Psiphon Manager with Auto Reset Limit
Version 1.2 XE

LinkHop™ Algorithm Version 1.1

Made by the Orvane team
for everyone who needs an open line

Manual Listen Port : 1997 &amp; 1998</source>
        <translation>Менеджер нескольких Psiphon с автосбросом
Версия 1.2 XE

Алгоритм LinkHop™ версии 1.1

Сделано командой Orvane
для всех, кому нужна открытая линия

Порты приёма для ручного ввода: 1997 и 1998</translation>
    </message>
    <message>
        <source>Orvane Official Website</source>
        <translation>Официальный сайт Orvane</translation>
    </message>
    <message>
        <source>Read Me</source>
        <translation>Прочтите</translation>
    </message>
    <message>
        <source>Help and Features</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Sharing the lines lets anyone on the networks this computer is connected to use them, through your Psiphon connection. Share the lines on the local network?</source>
        <translation>Если открыть линии для локальной сети, ими сможет пользоваться любой в сетях, к которым подключён этот компьютер, через ваше подключение Psiphon. Открыть линии для локальной сети?</translation>
    </message>
    <message>
        <source>No client configuration yet at %1; the Psiphon settings are read from it once it is there</source>
        <translation>Конфигурации клиента пока нет: %1; настройки Psiphon будут прочитаны из неё, как только она появится</translation>
    </message>
    <message>
        <source>Orvane must be stopped first!</source>
        <translation>Сначала остановите Orvane!</translation>
    </message>
    <message>
        <source>

Close Orvane without saving the settings?</source>
        <translation>

Закрыть Orvane без сохранения настроек?</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Линия %1: %2</translation>
    </message>
    <message>
        <source>Traffic</source>
        <translation>Трафик</translation>
    </message>
</context>
<context>
    <name>app::MessageBoxSink</name>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
</context>
<context>
    <name>app::MoreSettingsDialog</name>
    <message>
        <source> s</source>
        <translation> с</translation>
    </message>
    <message>
        <source>More settings</source>
        <translation>Другие настройки</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Start Orvane when I log in</source>
        <translation>Запускать Orvane при входе в систему</translation>
    </message>
    <message>
        <source>Orvane starts hidden in the notification area when you log in to this computer. Entry: %1</source>
        <translation>Orvane запускается скрытым в области уведомлений, когда вы входите в систему на этом компьютере. Запись: %1</translation>
    </message>
    <message>
        <source>Press Start when Orvane starts</source>
        <translation>Нажимать «Запуск» при старте Orvane</translation>
    </message>
    <message>
        <source>Once its window is made, Orvane starts the instances and the lines by itself, as a click of Start does.</source>
        <translation>Когда окно создано, Orvane сам запускает экземпляры и линии, как это делает нажатие «Запуск».</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Язык системы</translation>
    </message>
    <message>
        <source>Orvane speaks the chosen language from its next start.</source>
        <translation>Выбранный язык включится при следующем запуске Orvane.</translation>
    </message>
    <message>
        <source>Tunnel check</source>
        <translation>Проверка туннеля</translation>
    </message>
    <message>
        <source>Check each tunnel through its proxy</source>
        <translation>Проверять каждый туннель через его прокси</translation>
    </message>
    <message>
        <source>When a connection through a line fails, or a used tunnel has carried nothing for a while, Orvane asks for the check address through that instance&apos;s proxy. An instance that gets no answer reads &quot;Not responding&quot; and the lines leave it. Unticked, three failed connections in a row mark it instead.</source>
        <translation>Когда соединение через линию не удаётся или используемый туннель какое-то время ничего не передаёт, Orvane запрашивает адрес проверки через прокси этого экземпляра. Экземпляр, не получивший ответа, помечается «Не отвечает», и линии уходят с него. Если флажок снят, его помечают три неудачных соединения подряд.</translation>
    </message>
    <message>
        <source>Answer within</source>
        <translation>Ждать ответа</translation>
    </message>
    <message>
        <source>Check an unused tunnel after</source>
        <translation>Проверять простаивающий туннель через</translation>
    </message>
    <message>
        <source>The check address &quot;%1&quot; is not an http:// or https:// address. Use an address that answers quickly, such as %2</source>
        <translation>Адрес проверки &quot;%1&quot; не является адресом http:// или https://. Укажите адрес, который быстро отвечает, например %2</translation>
    </message>
    <message>
        <source>Orvane could not add its login entry.</source>
        <translation>Orvane не удалось добавить запись автозапуска при входе в систему.</translation>
    </message>
    <message>
        <source>Orvane could not remove its login entry.</source>
        <translation>Orvane не удалось удалить запись автозапуска при входе в систему.</translation>
    </message>
    <message>
        <source>Addresses separated by spaces, asked for in their order: a check passes when any of them answers through the instance&apos;s proxy.</source>
        <translation>Адреса через пробел, запрашиваются по порядку: проверка проходит, когда любой из них отвечает через прокси экземпляра.</translation>
    </message>
    <message>
        <source>Check addresses</source>
        <translation>Адреса проверки</translation>
    </message>
    <message>
        <source>Give at least one check address, such as %1</source>
        <translation>Укажите хотя бы один адрес проверки, например %1</translation>
    </message>
    <message>
        <source>Server regions</source>
        <translation>Регионы серверов</translation>
    </message>
    <message>
        <source>Each instance its own region</source>
        <translation>Свой регион у каждого экземпляра</translation>
    </message>
    <message>
        <source>OK on the O-Settings page then asks for the region of each instance, so that the tunnels go through different countries. Unticked, all four get the page&apos;s region.</source>
        <translation>Тогда «ОК» на странице «Опции» спрашивает регион каждого экземпляра, чтобы туннели шли через разные страны. Если флажок снят, все четыре получают регион страницы.</translation>
    </message>
    <message>
        <source>One instance at a time</source>
        <translation>Один экземпляр за раз</translation>
    </message>
    <message>
        <source>The line uses one connected instance and moves to another only when that one loses its tunnel. Every website sees one address; the line is as fast as one tunnel.</source>
        <translation>Линия использует один подключённый экземпляр и переходит на другой, только когда тот теряет туннель. Каждый сайт видит один адрес; линия работает со скоростью одного туннеля.</translation>
    </message>
    <message>
        <source>Every connected instance, each website on one</source>
        <translation>Все подключённые экземпляры, каждый сайт на одном</translation>
    </message>
    <message>
        <source>New websites go to the connected instance with the fewest open connections, and a website stays on its instance while it is used: a website sees one address, and several websites at once get the speed of several tunnels. A single website gets the speed of one tunnel.</source>
        <translation>Новые сайты идут на подключённый экземпляр с наименьшим числом открытых соединений, и сайт остаётся на своём экземпляре, пока им пользуются: сайт видит один адрес, а несколько сайтов сразу получают скорость нескольких туннелей. Один сайт получает скорость одного туннеля.</translation>
    </message>
    <message>
        <source>Every connected instance, connection by connection</source>
        <translation>Все подключённые экземпляры, по соединениям</translation>
    </message>
    <message>
        <source>Each new connection goes to the connected instance with the fewest open connections: fastest, also for one download over several connections, but a website may see several addresses at once, and some sign you out or stop a video then.</source>
        <translation>Каждое новое соединение идёт на подключённый экземпляр с наименьшим числом открытых соединений: быстрее всего, также для одной загрузки по нескольким соединениям, но сайт может видеть сразу несколько адресов, и некоторые сайты тогда выходят из учётной записи или останавливают видео.</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Линии</translation>
    </message>
    <message>
        <source> min</source>
        <translation> мин</translation>
    </message>
    <message>
        <source>A website that had no connection for this long may be given another instance at its next connection.</source>
        <translation>Сайту, у которого столько времени не было соединений, при следующем соединении может достаться другой экземпляр.</translation>
    </message>
    <message>
        <source>Line 1 uses</source>
        <translation>Линия 1 использует</translation>
    </message>
    <message>
        <source>Line 2 uses</source>
        <translation>Линия 2 использует</translation>
    </message>
    <message>
        <source>Keep a website on its instance for</source>
        <translation>Держать сайт на его экземпляре</translation>
    </message>
    <message>
        <source>Tell me when a new device uses a line</source>
        <translation>Сообщать, когда новое устройство использует линию</translation>
    </message>
    <message>
        <source>While Orvane is hidden in the notification area, a message tells of the first connection of each other device since Start. The O-Log tells it always.</source>
        <translation>Пока Orvane скрыт в области уведомлений, сообщение говорит о первом соединении каждого другого устройства с момента запуска. Журнал сообщает об этом всегда.</translation>
    </message>
    <message>
        <source>Devices...</source>
        <translation>Устройства...</translation>
    </message>
    <message>
        <source>Who uses the lines since Start, and a way to block a device</source>
        <translation>Кто использует линии с момента запуска, и как заблокировать устройство</translation>
    </message>
    <message>
        <source>Lines shared on the local network</source>
        <translation>Линии для локальной сети</translation>
    </message>
    <message>
        <source>Empty: any user name will do, only the password counts.</source>
        <translation>Пусто: подойдёт любой логин, важен только пароль.</translation>
    </message>
    <message>
        <source>Kept in the system&apos;s credential store. Empty: the lines ask for no password.</source>
        <translation>Хранится в хранилище паролей системы. Пусто: линии не спрашивают пароль.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Логин</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>When &quot;Share lines on the local network&quot; is ticked on the O-Settings page, the other devices must give this user name and password (HTTP or SOCKS5; SOCKS4 is refused); programs on this computer never need them. Applies from the next Start.</source>
        <translation>Когда на странице «Опции» отмечено «Линии для локальной сети», другие устройства должны указать этот логин и пароль (HTTP или SOCKS5; SOCKS4 отклоняется); программам на этом компьютере они не нужны. Действует со следующего запуска.</translation>
    </message>
</context>
<context>
    <name>app::OrvaneApplication</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Произошла непредвиденная ошибка</translation>
    </message>
</context>
<context>
    <name>app::SingleInstance</name>
    <message>
        <source>Orvane already runs for this user, with the base directory &quot;%1&quot;. End it first to start Orvane with &quot;%2&quot;.</source>
        <translation>Orvane уже запущен для этого пользователя с базовой папкой «%1». Сначала завершите его, чтобы запустить Orvane с «%2».</translation>
    </message>
    <message>
        <source>Orvane already runs for this user but does not answer.</source>
        <translation>Orvane уже запущен для этого пользователя, но не отвечает.</translation>
    </message>
    <message>
        <source>The Orvane that runs for this user did not end within %1 s.</source>
        <translation>Orvane, запущенный для этого пользователя, не завершился за %1 с.</translation>
    </message>
    <message>
        <source>Orvane cannot listen on &quot;%1&quot; (%2): a second start will not find this one.</source>
        <translation>Orvane не может принимать соединения на «%1» (%2): повторный запуск не найдёт уже запущенный Orvane.</translation>
    </message>
</context>
<context>
    <name>app::TotalsTableModel</name>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Отдача</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Всего</translation>
    </message>
</context>
<context>
    <name>app::TrafficWindow</name>
    <message>
        <source>Orvane: Traffic</source>
        <translation>Orvane: трафик</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 минут</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 минут</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 часов</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 часов</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 часа</translation>
    </message>
    <message>
        <source>Instances</source>
        <translation>Экземпляры</translation>
    </message>
    <message>
        <source>Last 31 days</source>
        <translation>Последние 31 день</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>Последние 12 месяцев</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Период:</translation>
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
        <translation>Orvane, умный менеджер нескольких Psiphon</translation>
    </message>
    <message>
        <source>Orvane XE, Smart Multi Psiphon Manager</source>
        <translation>Orvane XE, умный менеджер нескольких Psiphon</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Traffic</source>
        <translation>Трафик</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>A device at %1 uses line %2</source>
        <translation>Устройство %1 использует линию %2</translation>
    </message>
</context>
<context>
    <name>core</name>
    <message>
        <source>Best Performance</source>
        <translation>Наилучшая скорость</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Канада</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Германия</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Великобритания</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Япония</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Нидерланды</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Сингапур</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>США</translation>
    </message>
    <message>
        <source>The JSON member &quot;%1&quot; is not a string</source>
        <translation>Элемент JSON &quot;%1&quot; не является строкой</translation>
    </message>
    <message>
        <source>The text is not valid JSON (%1 at offset %2)</source>
        <translation>Текст не является корректным JSON (%1 на позиции %2)</translation>
    </message>
    <message>
        <source>The JSON text is not an object</source>
        <translation>Текст JSON не является объектом</translation>
    </message>
    <message>
        <source>The JSON object has no object member &quot;data&quot;</source>
        <translation>В объекте JSON нет элемента-объекта &quot;data&quot;</translation>
    </message>
    <message>
        <source>Line %1: refused %2: not on the local network</source>
        <translation>Линия %1: отказано %2: не в локальной сети</translation>
    </message>
    <message>
        <source>Listen Only 1997</source>
        <translation>Только приём 1997</translation>
    </message>
    <message>
        <source>1 line + Proxifier</source>
        <translation>1 линия + Proxifier</translation>
    </message>
    <message>
        <source>Single BV + Proxifier</source>
        <translation>Один BV + Proxifier</translation>
    </message>
    <message>
        <source>Listen Only 1997 &amp; 1998</source>
        <translation>Приём 1997 и 1998</translation>
    </message>
    <message>
        <source>2 line + Proxifier</source>
        <translation>2 линии + Proxifier</translation>
    </message>
    <message>
        <source>Double BV + Proxifier</source>
        <translation>Два BV + Proxifier</translation>
    </message>
    <message>
        <source>Line %1: too many connections open (%2): new ones wait until others end</source>
        <translation>Линия %1: открыто слишком много соединений (%2): новые ждут, пока закроются другие</translation>
    </message>
    <message>
        <source>Line %1: cannot accept a connection: %2</source>
        <translation>Линия %1: не удаётся принять соединение: %2</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Австрия</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Австралия</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Бельгия</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Болгария</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Швейцария</translation>
    </message>
    <message>
        <source>Czechia</source>
        <translation>Чехия</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Дания</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Эстония</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Испания</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Финляндия</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Франция</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Венгрия</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Ирландия</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Индия</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Италия</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Латвия</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Норвегия</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Польша</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Румыния</translation>
    </message>
    <message>
        <source>Serbia</source>
        <translation>Сербия</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Швеция</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Словакия</translation>
    </message>
    <message>
        <source>Traffic totals: %1 cannot be read (%2); the totals of this run start from 0.</source>
        <translation>Итоги трафика: не удаётся прочитать %1 (%2); итоги этого запуска начинаются с 0.</translation>
    </message>
    <message>
        <source>not the totals of this version</source>
        <translation>это не итоги этой версии</translation>
    </message>
    <message>
        <source>Traffic totals: %1 was damaged (%2) and is kept as %3; the totals start afresh.</source>
        <translation>Итоги трафика: файл %1 был повреждён (%2) и сохранён как %3; итоги начинаются заново.</translation>
    </message>
    <message>
        <source>Traffic totals: %1 is damaged (%2) and cannot be set aside; the totals of this run are not kept.</source>
        <translation>Итоги трафика: файл %1 повреждён (%2), и его не удаётся отложить; итоги этого запуска не сохраняются.</translation>
    </message>
    <message>
        <source>Traffic totals: %1 cannot be written (%2).</source>
        <translation>Итоги трафика: не удаётся записать %1 (%2).</translation>
    </message>
    <message>
        <source>A device at %1 uses line %2</source>
        <translation>Устройство %1 использует линию %2</translation>
    </message>
    <message>
        <source>Line %1: closed %2: no or wrong user name and password</source>
        <translation>Линия %1: закрыто %2: нет логина и пароля или они неверны</translation>
    </message>
    <message>
        <source>Line %1: closed %2: SOCKS4 cannot give the line&apos;s password</source>
        <translation>Линия %1: закрыто %2: SOCKS4 не может передать пароль линии</translation>
    </message>
    <message>
        <source>Line %1: closed %2: a broken SOCKS greeting or request</source>
        <translation>Линия %1: закрыто %2: искажённое приветствие или запрос SOCKS</translation>
    </message>
    <message>
        <source>Line %1: closed %2: its request was cut short</source>
        <translation>Линия %1: закрыто %2: запрос оборвался</translation>
    </message>
    <message>
        <source>Could not bind socket. Address and port are already in use.</source>
        <translation>Не удалось привязать сокет: адрес и порт уже используются.</translation>
    </message>
    <message>
        <source>Could not bind socket. %1.</source>
        <translation>Не удалось привязать сокет. %1.</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>The base directory &quot;%1&quot; does not exist.</source>
        <translation>Базовая папка &quot;%1&quot; не существует.</translation>
    </message>
    <message>
        <source>The base directory &quot;%1&quot; is not a folder.</source>
        <translation>Базовая папка &quot;%1&quot; не является папкой.</translation>
    </message>
    <message>
        <source>The base directory &quot;%1&quot; cannot be read.</source>
        <translation>Базовую папку &quot;%1&quot; невозможно прочитать.</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation>Не удаётся создать папку &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;.</source>
        <translation>Не удаётся записать &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The Psiphon settings cannot be saved: &quot;%1&quot; is not there yet. Put the client&apos;s configuration file there first</source>
        <translation>Не удаётся сохранить настройки Psiphon: &quot;%1&quot; пока нет. Сначала положите туда файл конфигурации клиента</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2</source>
        <translation>Не удаётся открыть файл &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>Не удаётся прочитать файл &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Unable to write to &quot;%1&quot;: %2</source>
        <translation>Не удаётся записать в &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>the credential store did not answer within %1 ms</source>
        <translation>хранилище паролей не ответило за %1 мс</translation>
    </message>
    <message>
        <source>It is a folder, not a file</source>
        <translation>Это папка, а не файл</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>Это не обычный файл</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB</source>
        <translation>Файл больше %1 МиБ</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не удаётся записать в %1</translation>
    </message>
    <message>
        <source>No credential store of the system is available, so the SSH password that an earlier version saved in config.kfg stays there in clear text. It moves into the system&apos;s credential store at a later close, once one is available.</source>
        <translation>Системное хранилище паролей недоступно, поэтому пароль SSH, сохранённый прежней версией в config.kfg, остаётся там открытым текстом. Он перейдёт в системное хранилище при одном из следующих закрытий, когда оно станет доступно.</translation>
    </message>
    <message>
        <source> The password typed in this session is kept for this session only.</source>
        <translation> Пароль, введённый в этом сеансе, хранится только до конца сеанса.</translation>
    </message>
    <message>
        <source>No credential store of the system is available, so the SSH password is kept for this session only and will be empty at the next start.</source>
        <translation>Системное хранилище паролей недоступно, поэтому пароль SSH хранится только до конца сеанса и при следующем запуске будет пустым.</translation>
    </message>
    <message>
        <source>The upstream proxy host is empty: type a host name or an IPv4 address, or untick Upstream Proxy.</source>
        <translation>Хост внешнего прокси пуст: введите имя хоста или адрес IPv4 либо снимите флажок «Внеш. прокси».</translation>
    </message>
    <message>
        <source>The upstream proxy host must be a host name or an IPv4 address, without quotes, backslashes, blanks or control characters.</source>
        <translation>Хост внешнего прокси должен быть именем хоста или адресом IPv4, без кавычек, обратных косых черт, пробелов и управляющих символов.</translation>
    </message>
    <message>
        <source>The upstream proxy port must be a number from 1 to 65535.</source>
        <translation>Порт внешнего прокси должен быть числом от 1 до 65535.</translation>
    </message>
    <message>
        <source>No credential store of the system is available, so the password of shared lines is kept for this session only and will be empty at the next start.</source>
        <translation>Системное хранилище паролей недоступно, поэтому пароль линий для локальной сети хранится только до конца сеанса и при следующем запуске будет пустым.</translation>
    </message>
    <message>
        <source>Psiphon Configuration Setting Saved Successfully!</source>
        <translation>Настройки конфигурации Psiphon успешно сохранены!</translation>
    </message>
</context>
<context>
    <name>supervision</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; не является допустимым целым числом</translation>
    </message>
    <message>
        <source>%1: %2 is missing, so the client was not started</source>
        <translation>%1: нет %2, поэтому клиент не запущен</translation>
    </message>
    <message>
        <source>%1: the client ended (%2)</source>
        <translation>%1: клиент завершился (%2)</translation>
    </message>
    <message>
        <source>The command line of the client is empty</source>
        <translation>Командная строка клиента пуста</translation>
    </message>
    <message>
        <source>The process runner is still running &quot;%1&quot;</source>
        <translation>Модуль запуска процессов всё ещё выполняет &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Cannot run &quot;%1&quot;: %2</source>
        <translation>Не удаётся запустить &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>код выхода %1</translation>
    </message>
    <message>
        <source>crashed with code 0x%1</source>
        <translation>аварийно завершился с кодом 0x%1</translation>
    </message>
    <message>
        <source>killed by signal %1</source>
        <translation>завершён сигналом %1</translation>
    </message>
    <message>
        <source>No Psiphon client was found at:
%1

Put a copy of the Psiphon console client there under that name, with its configuration file (psiphon1.config for instance 1, and so on) beside it, then press Stop and Start.</source>
        <translation>Клиент Psiphon не найден:
%1

Положите туда консольный клиент Psiphon под этим именем, а рядом — его файл конфигурации (psiphon1.config для экземпляра 1 и так далее), затем нажмите «Стоп» и «Запуск».</translation>
    </message>
    <message>
        <source>it did not start within %1 ms</source>
        <translation>он не запустился за %1 мс</translation>
    </message>
    <message>
        <source>&quot;%1&quot; did not end in time when it was stopped</source>
        <translation>«%1» не завершился вовремя при остановке</translation>
    </message>
    <message>
        <source>%1: the client keeps stopping right after its start; it is restarted in %2 s</source>
        <translation>%1: клиент раз за разом останавливается сразу после запуска; перезапуск через %2 с</translation>
    </message>
    <message>
        <source>%1: the client stopped right after its start without an Error notice (%2)</source>
        <translation>%1: клиент остановился сразу после запуска, не выдав уведомления Error (%2)</translation>
    </message>
    <message>
        <source>%1: the client stopped: %2</source>
        <translation>%1: клиент остановился: %2</translation>
    </message>
    <message>
        <source>%1: the client&apos;s configuration turns its diagnostic notices off (EmitDiagnosticNotices), so Orvane sees when its tunnel comes and goes but not its connection attempts or server addresses</source>
        <translation>%1: конфигурация клиента отключает его диагностические уведомления (EmitDiagnosticNotices), поэтому Orvane видит, когда туннель появляется и пропадает, но не видит попыток подключения и адресов серверов</translation>
    </message>
    <message>
        <source>%1: still no server in %2; it is tried again in %3 s</source>
        <translation>%1: в регионе «%2» всё ещё нет серверов; новая попытка через %3 с</translation>
    </message>
    <message>
        <source>%1: no server in %2 right now</source>
        <translation>%1: сейчас нет серверов в регионе «%2»</translation>
    </message>
</context>
<context>
    <name>switching</name>
    <message>
        <source>a request had no answer for %1 s</source>
        <translation>запрос остался без ответа %1 с</translation>
    </message>
    <message>
        <source>nothing carried for %1 s</source>
        <translation>ничего не передано за %1 с</translation>
    </message>
    <message>
        <source>checked again</source>
        <translation>повторная проверка</translation>
    </message>
    <message>
        <source>%1: responding again: the check through its proxy passed</source>
        <translation>%1: снова отвечает: проверка через его прокси пройдена</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1: not responding: %2</source>
        <translation>%1: не отвечает: %2</translation>
    </message>
    <message>
        <source>%1 connection refused</source>
        <translation>соединений отклонено: %1</translation>
    </message>
    <message>
        <source>%1 connections refused</source>
        <translation>соединений отклонено: %1</translation>
    </message>
    <message>
        <source>%1 connection closed without an answer</source>
        <translation>соединений закрыто без ответа: %1</translation>
    </message>
    <message>
        <source>%1 connections closed without an answer</source>
        <translation>соединений закрыто без ответа: %1</translation>
    </message>
    <message>
        <source>%1 connection answered with a gateway error</source>
        <translation>соединений с ошибкой шлюза: %1</translation>
    </message>
    <message>
        <source>%1 connections answered with a gateway error</source>
        <translation>соединений с ошибкой шлюза: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>the check through its proxy timed out</source>
        <translation>истекло время проверки через его прокси</translation>
    </message>
    <message>
        <source>the check through its proxy was refused</source>
        <translation>проверку через его прокси отклонили</translation>
    </message>
    <message>
        <source>the check through its proxy was closed without an answer</source>
        <translation>проверку через его прокси закрыли без ответа</translation>
    </message>
    <message>
        <source>the check through its proxy got a gateway error</source>
        <translation>проверка через его прокси получила ошибку шлюза</translation>
    </message>
    <message>
        <source>the check through its proxy passed</source>
        <translation>проверка через его прокси пройдена</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; не является допустимым дробным числом</translation>
    </message>
    <message>
        <source>The check addresses do not answer through tunnels that carry traffic: instances are judged by their traffic alone</source>
        <translation>Адреса проверки не отвечают через туннели, которые передают трафик: экземпляры оцениваются только по их трафику</translation>
    </message>
    <message>
        <source>Line %1 starts using %2</source>
        <translation>Линия %1 начинает использовать %2</translation>
    </message>
    <message>
        <source>Line %1 stops using %2</source>
        <translation>Линия %1 перестаёт использовать %2</translation>
    </message>
</context>
</TS>
