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
        <extracomment>A line&apos;s caption on the Main page: %1 the line (&quot;#1&quot;), %2 the instance behind it (&quot;P2&quot;), then its upload, download and total traffic (&quot;0.25MB&quot;).</extracomment>
        <translation>%1 (%2) ↑%3 ↓%4 =%5</translation>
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
        <translation>Заметки Orvane - Прочти меня</translation>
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
    <name>app::ErrorReport</name>
    <message>
        <source>.</source>
        <extracomment>The full stop that ends a sentence.</extracomment>
        <translation>.</translation>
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
        <translation>Свой прокси</translation>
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
        <translation>Обе линии слушают во всех сетях этого компьютера, чтобы ими мог пользоваться телефон или другой компьютер: укажите в нём HTTP-прокси с адресом из строки состояния и портом 1997 или 1998. Тогда линиями сможет пользоваться любой в этих сетях.</translation>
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

Порты для ручной настройки: 1997 и 1998</translation>
    </message>
    <message>
        <source>Orvane Official Website</source>
        <translation>Официальный сайт Orvane</translation>
    </message>
    <message>
        <source>Read Me</source>
        <translation>Прочти меня</translation>
    </message>
    <message>
        <source>Help and Features</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Sharing the lines lets anyone on the networks this computer is connected to use them, through your Psiphon connection. Share the lines on the local network?</source>
        <translation>Тогда линиями сможет пользоваться любой в сетях, к которым подключён этот компьютер, через ваше подключение Psiphon. Открыть линии для локальной сети?</translation>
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
        <translation>Orvane не может слушать «%1» (%2): повторный запуск не найдёт эту копию.</translation>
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
</context>
<context>
    <name>core</name>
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
        <translation>Настройки Psiphon не сохранить: &quot;%1&quot; пока нет. Сначала положите туда файл конфигурации клиента</translation>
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
        <translation>Хост своего прокси пуст: введите имя хоста или адрес IPv4 либо снимите флажок «Свой прокси».</translation>
    </message>
    <message>
        <source>The upstream proxy host must be a host name or an IPv4 address, without quotes, backslashes, blanks or control characters.</source>
        <translation>Хост своего прокси должен быть именем хоста или адресом IPv4, без кавычек, обратных косых черт, пробелов и управляющих символов.</translation>
    </message>
    <message>
        <source>The upstream proxy port must be a number from 1 to 65535.</source>
        <translation>Порт своего прокси должен быть числом от 1 до 65535.</translation>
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
        <translation>Запускатель процессов всё ещё выполняет &quot;%1&quot;</translation>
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
        <translation>отклонено соединений: %1</translation>
    </message>
    <message>
        <source>%1 connections refused</source>
        <translation>отклонено соединений: %1</translation>
    </message>
    <message>
        <source>%1 connection closed without an answer</source>
        <translation>закрыто без ответа соединений: %1</translation>
    </message>
    <message>
        <source>%1 connections closed without an answer</source>
        <translation>закрыто без ответа соединений: %1</translation>
    </message>
    <message>
        <source>%1 connection answered with a gateway error</source>
        <translation>ответили ошибкой шлюза соединений: %1</translation>
    </message>
    <message>
        <source>%1 connections answered with a gateway error</source>
        <translation>ответили ошибкой шлюза соединений: %1</translation>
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
</context>
</TS>
