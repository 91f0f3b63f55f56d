<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Captions</name>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Not responding</source>
        <translation>Sin respuesta</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Waiting Psiphon Ready...</source>
        <translation>Esperando a Psiphon...</translation>
    </message>
    <message>
        <source>%1 via %2, U: %3, D: %4 T: %5</source>
        <extracomment>A line&apos;s caption on the Main page: %1 the line (&quot;#1&quot;), %2 what serves it (&quot;P2&quot;, &quot;P1 P2 P4&quot; or &quot;3 instances&quot;), then its upload, download and total traffic (&quot;0.25MB&quot;).</extracomment>
        <translation>%1 (%2) ↑%3 ↓%4 =%5</translation>
    </message>
    <message>
        <source>No server in %1 right now</source>
        <extracomment>An instance&apos;s status tooltip: %1 the region its client was asked for (&quot;Japan&quot;).</extracomment>
        <translation>Ahora no hay servidor en %1</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <extracomment>An instance&apos;s status tooltip: %1 the region of the server its client tries or uses (&quot;Germany&quot;), %2 the tunnel protocol (&quot;OSSH&quot;).</extracomment>
        <translation>Servidor: %1</translation>
    </message>
    <message>
        <source>Server: %1 (%2)</source>
        <translation>Servidor: %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n instances</source>
        <extracomment>A balancing line&apos;s caption where its instances&apos; tags do not fit: how many it serves.</extracomment>
        <translation>
            <numerusform>%n instancia</numerusform>
            <numerusform>%n instancias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>×%n</source>
        <extracomment>The same where even that does not fit beside large figures: &quot;×3&quot; for three instances.</extracomment>
        <translation>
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
        <translation>Ejecuta cuatro clientes de consola de Psiphon en paralelo y reenvía dos puertos locales, 1997 y 1998, a sus proxies HTTP.

La carpeta base contiene Resources/Psiphon1..4 con los clientes. Sin --base-dir es la carpeta actual si contiene Resources/; si no, la carpeta del programa si lo contiene; si no, la carpeta de datos del usuario:
  %1</translation>
    </message>
    <message>
        <source>Use &lt;dir&gt; as the base directory (the folder that holds Resources/).</source>
        <translation>Usar &lt;dir&gt; como carpeta base (la carpeta que contiene Resources/).</translation>
    </message>
    <message>
        <source>Start with the window hidden in the notification area, as after Hide (minimized when the desktop has no notification area). The login entry starts Orvane so.</source>
        <translation>Iniciar con la ventana oculta en el área de notificación, como tras Ocultar (minimizada si el escritorio no tiene área de notificación). La entrada de inicio de sesión abre Orvane así.</translation>
    </message>
    <message>
        <source>Try &quot;--help&quot; for the options.
</source>
        <translation>Pruebe &quot;--help&quot; para ver las opciones.
</translation>
    </message>
    <message>
        <source>Unexpected argument &quot;%1&quot;.
Try &quot;--help&quot; for the options.
</source>
        <translation>Argumento inesperado &quot;%1&quot;.
Pruebe &quot;--help&quot; para ver las opciones.
</translation>
    </message>
    <message>
        <source>Ask the Orvane that runs for this user to end as at log-off (settings saved, clients stopped) and wait up to 10 s until it has ended. Ends with status 0 when it ended or none was running.</source>
        <translation>Pide al Orvane que se ejecuta para este usuario que termine como al cerrar la sesión (ajustes guardados, clientes detenidos) y espera hasta 10 s a que termine. Sale con estado 0 cuando terminó o no había ninguno en ejecución.</translation>
    </message>
</context>
<context>
    <name>InfoTexts</name>
    <message>
        <source>What&apos;s New in this Version - Apa yang Baru</source>
        <translation>Novedades de esta versión</translation>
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
        <translation>Versión 1.2 XE
1. Pequeñas correcciones en varias partes.
2. Compilado de nuevo con una versión más reciente de las herramientas de desarrollo.

Versión 1.1 XE
1. Muchos temas nuevos; elíjalos en la página Ajustes.
2. Corregido un pequeño fallo de la versión 1.0 XE.

Versión 1.0 XE
1. Igual que la anterior versión 1.4, pero sin comprobador de IP,
    sin compatibilidad con Plink y sin varios temas.
2. Bitvise SSH Client sustituye a Plink.
3. Mucho más estable que la versión 1.4.
4. Compilado con una versión más antigua de las herramientas de desarrollo.

¡Que lo disfrute!</translation>
    </message>
    <message>
        <source>Orvane Notices - Baca Saya - Read Me</source>
        <translation>Avisos de Orvane - Léame</translation>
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
1. No edite nunca a mano los archivos de configuración de Psiphon
    (psiphon1.config, psiphon2.config, psiphon3.config), o Orvane
    podría dejar de funcionar.
2. El equipo de Orvane no responde de las copias obtenidas mediante
    acortadores de enlaces de pago (pago por clic), porque Orvane
    nunca se distribuye así.
3. Comparta Orvane con quien quiera, pero nunca mediante
    esos enlaces.
4. ¿Quiere apoyar al equipo de Orvane (donaciones y demás)? Escríbanos
    en nuestra página de redes sociales: haga clic en la barra de estado.
5. Pedimos disculpas por las carencias y fallos que aún queden.
6. ¿Otras preguntas? Hágalas en nuestra página de redes sociales (clic en la barra de estado).

    Compártalo libremente, pero no mediante enlaces de pago.
¡Gracias por usar Orvane!</translation>
    </message>
    <message>
        <source>Kamus Orvane</source>
        <translation>Glosario de Orvane</translation>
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
        <translation>- Relanzar	Reinicia a la fuerza un cliente de Psiphon que sigue
		conectando sin llegar a conectarse.
- Reinicio automático	Reinicia a la fuerza un cliente de Psiphon
		cuando la transferencia alcanza el límite de MB fijado.
- Proxy previo	Ajuste de proxy para los clientes de Psiphon;
		déjelo sin marcar salvo que haga falta.
- Región	Región de los servidores de Psiphon que se usan.
- Modo	Cómo trabaja Orvane; elija el que le convenga.
- Túnel	Cuenta del túnel SSH que se usa; Orvane usa
		el puerto 443 de forma predeterminada.</translation>
    </message>
</context>
<context>
    <name>LogView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>TrafficFigures</name>
    <message>
        <source>no limit</source>
        <extracomment>A server&apos;s rate limit of 0: the tunnel&apos;s speed is not limited.</extracomment>
        <translation>sin límite</translation>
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
        <translation>Región: %1, protocolo: %2</translation>
    </message>
    <message>
        <source>Region: %1</source>
        <translation>Región: %1</translation>
    </message>
    <message>
        <source>Protocol: %1</source>
        <translation>Protocolo: %1</translation>
    </message>
    <message>
        <source>Limits: %1</source>
        <translation>Límites: %1</translation>
    </message>
</context>
<context>
    <name>app::DeviceTableModel</name>
    <message>
        <source>Blocked</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Conexiones</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>Visto por última vez</translation>
    </message>
</context>
<context>
    <name>app::DevicesDialog</name>
    <message>
        <source>Devices</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>Each address that used a line since Start: its open connections, its traffic today and when it was last seen.</source>
        <translation>Cada dirección que usó una línea desde Iniciar: sus conexiones abiertas, su tráfico de hoy y cuándo se vio por última vez.</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Closes the connections of the address chosen and refuses it until Stop, or until it is unblocked.</source>
        <translation>Cierra las conexiones de la dirección elegida y la rechaza hasta Detener, o hasta que se desbloquee.</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>Desbloquear</translation>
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
        <translation>Una región por instancia</translation>
    </message>
    <message>
        <source>Psiphon %1</source>
        <translation>Psiphon %1</translation>
    </message>
    <message>
        <source>Each instance&apos;s file is written with its own region. A client sees it at its next start.</source>
        <translation>El archivo de cada instancia se escribe con su propia región. El cliente la verá en su próximo inicio.</translation>
    </message>
</context>
<context>
    <name>app::InstanceTableModel</name>
    <message>
        <source>Instance</source>
        <translation>Instancia</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Region, protocol</source>
        <translation>Región, protocolo</translation>
    </message>
    <message>
        <source>Rate limits</source>
        <translation>Límites de velocidad</translation>
    </message>
    <message>
        <source>Connected since</source>
        <translation>Conectado desde</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>limit</source>
        <extracomment>A cause of restarts in the instance table: the auto reset limit.</extracomment>
        <translation>límite</translation>
    </message>
    <message>
        <source>kickstart watcher</source>
        <extracomment>A cause of restarts: the instance stayed connecting past the kickstart time.</extracomment>
        <translation>relanzamiento automático</translation>
    </message>
    <message>
        <source>KickStart button</source>
        <extracomment>A cause of restarts: the user pressed the instance&apos;s KickStart button.</extracomment>
        <translation>botón Relanzar</translation>
    </message>
    <message>
        <source>dead client</source>
        <extracomment>A cause of restarts: the client program had ended by itself.</extracomment>
        <translation>cliente terminado</translation>
    </message>
    <message>
        <source>not responding</source>
        <extracomment>A cause of restarts: the instance failed the tunnel check.</extracomment>
        <translation>sin respuesta</translation>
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
        <translation>Reinicios de hoy</translation>
    </message>
</context>
<context>
    <name>app::LocalIp</name>
    <message>
        <source>The list of network adapters could not be read.</source>
        <translation>No se pudo leer la lista de adaptadores de red.</translation>
    </message>
</context>
<context>
    <name>app::MainWindow</name>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Psiphon %1 is</source>
        <translation>Psiphon %1:</translation>
    </message>
    <message>
        <source>KickStart</source>
        <translation>Relanzar</translation>
    </message>
    <message>
        <source>O-Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Psiphon Settings</source>
        <translation>Ajustes de Psiphon</translation>
    </message>
    <message>
        <source>Server Region</source>
        <translation>Región</translation>
    </message>
    <message>
        <source>Upstream Proxy</source>
        <translation>Proxy previo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Orvane Settings</source>
        <translation>Ajustes de Orvane</translation>
    </message>
    <message>
        <source>Auto Reset Limit Every</source>
        <translation>Reinicio automático cada</translation>
    </message>
    <message>
        <source>MiB</source>
        <translation>MiB</translation>
    </message>
    <message>
        <source>Auto Kickstart Psiphon Every</source>
        <translation>Relanzar Psiphon tras</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Working Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Share lines on the local network</source>
        <translation>Compartir líneas en la red local</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Más...</translation>
    </message>
    <message>
        <source>More settings: the check of each tunnel, and starting at login</source>
        <translation>Más ajustes: comprobación de cada túnel e inicio al iniciar sesión</translation>
    </message>
    <message>
        <source>Both lines listen on every network of this computer, so that a phone or another computer can use them: set its HTTP proxy to the address in the status bar and port 1997 or 1998. Anyone on those networks can then use the lines.</source>
        <translation>Ambas líneas escuchan en todas las redes de este equipo, para que un teléfono u otro equipo pueda usarlas: configure su proxy HTTP con la dirección de la barra de estado y el puerto 1997 o 1998. Cualquiera en esas redes podrá usar entonces las líneas.</translation>
    </message>
    <message>
        <source>O-Tunnel</source>
        <translation>Túnel</translation>
    </message>
    <message>
        <source>Secure Shell Settings</source>
        <translation>Ajustes de SSH</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>O-Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Orvane XE Beyond Limits</source>
        <translation>Orvane XE sin límites</translation>
    </message>
    <message>
        <source>Multi Psiphon Manager with Auto Reset Limit
Version 1.2 XE

LinkHop™ Algorithm Version 1.1

Made by the Orvane team
for everyone who needs an open line

Manual Listen Port : 1997 &amp; 1998</source>
        <translation>Gestor de varios Psiphon con reinicio automático
Versión 1.2 XE

Algoritmo LinkHop™ versión 1.1

Hecho por el equipo de Orvane
para todos los que necesitan una línea abierta

Puertos de escucha manual: 1997 y 1998</translation>
    </message>
    <message>
        <source>Orvane Official Website</source>
        <translation>Sitio web oficial de Orvane</translation>
    </message>
    <message>
        <source>Read Me</source>
        <translation>Léame</translation>
    </message>
    <message>
        <source>Help and Features</source>
        <translation>Ayuda y funciones</translation>
    </message>
    <message>
        <source>Sharing the lines lets anyone on the networks this computer is connected to use them, through your Psiphon connection. Share the lines on the local network?</source>
        <translation>Compartir las líneas permite que cualquiera en las redes a las que está conectado este equipo las use a través de su conexión Psiphon. ¿Compartir las líneas en la red local?</translation>
    </message>
    <message>
        <source>No client configuration yet at %1; the Psiphon settings are read from it once it is there</source>
        <translation>Aún no hay configuración del cliente en %1; los ajustes de Psiphon se leerán de ella en cuanto esté allí</translation>
    </message>
    <message>
        <source>Orvane must be stopped first!</source>
        <translation>¡Primero hay que detener Orvane!</translation>
    </message>
    <message>
        <source>

Close Orvane without saving the settings?</source>
        <translation>

¿Cerrar Orvane sin guardar los ajustes?</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>Traffic</source>
        <translation>Tráfico</translation>
    </message>
</context>
<context>
    <name>app::MessageBoxSink</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>app::MoreSettingsDialog</name>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>More settings</source>
        <translation>Más ajustes</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Start Orvane when I log in</source>
        <translation>Abrir Orvane al iniciar sesión</translation>
    </message>
    <message>
        <source>Orvane starts hidden in the notification area when you log in to this computer. Entry: %1</source>
        <translation>Orvane se abre oculto en el área de notificación al iniciar sesión en este equipo. Entrada: %1</translation>
    </message>
    <message>
        <source>Press Start when Orvane starts</source>
        <translation>Pulsar Iniciar al abrir Orvane</translation>
    </message>
    <message>
        <source>Once its window is made, Orvane starts the instances and the lines by itself, as a click of Start does.</source>
        <translation>Una vez creada su ventana, Orvane inicia las instancias y las líneas por sí solo, como al pulsar Iniciar.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>Orvane speaks the chosen language from its next start.</source>
        <translation>El idioma elegido se aplica la próxima vez que se abra Orvane.</translation>
    </message>
    <message>
        <source>Tunnel check</source>
        <translation>Comprobación del túnel</translation>
    </message>
    <message>
        <source>Check each tunnel through its proxy</source>
        <translation>Comprobar cada túnel a través de su proxy</translation>
    </message>
    <message>
        <source>When a connection through a line fails, or a used tunnel has carried nothing for a while, Orvane asks for the check address through that instance&apos;s proxy. An instance that gets no answer reads &quot;Not responding&quot; and the lines leave it. Unticked, three failed connections in a row mark it instead.</source>
        <translation>Cuando falla una conexión a través de una línea, o un túnel en uso no ha transportado nada durante un tiempo, Orvane pide la dirección de comprobación a través del proxy de esa instancia. Una instancia que no recibe respuesta aparece como &quot;Sin respuesta&quot; y las líneas la dejan. Sin marcar, la marcan en su lugar tres conexiones fallidas seguidas.</translation>
    </message>
    <message>
        <source>Answer within</source>
        <translation>Esperar respuesta</translation>
    </message>
    <message>
        <source>Check an unused tunnel after</source>
        <translation>Comprobar un túnel inactivo tras</translation>
    </message>
    <message>
        <source>The check address &quot;%1&quot; is not an http:// or https:// address. Use an address that answers quickly, such as %2</source>
        <translation>La dirección de comprobación &quot;%1&quot; no es una dirección http:// ni https://. Use una dirección que responda rápido, como %2</translation>
    </message>
    <message>
        <source>Orvane could not add its login entry.</source>
        <translation>Orvane no pudo añadir su entrada de inicio de sesión.</translation>
    </message>
    <message>
        <source>Orvane could not remove its login entry.</source>
        <translation>Orvane no pudo quitar su entrada de inicio de sesión.</translation>
    </message>
    <message>
        <source>Addresses separated by spaces, asked for in their order: a check passes when any of them answers through the instance&apos;s proxy.</source>
        <translation>Direcciones separadas por espacios, pedidas en su orden: la comprobación pasa cuando cualquiera de ellas responde a través del proxy de la instancia.</translation>
    </message>
    <message>
        <source>Check addresses</source>
        <translation>Direcciones de comprobación</translation>
    </message>
    <message>
        <source>Give at least one check address, such as %1</source>
        <translation>Indique al menos una dirección de comprobación, como %1</translation>
    </message>
    <message>
        <source>Server regions</source>
        <translation>Regiones de servidores</translation>
    </message>
    <message>
        <source>Each instance its own region</source>
        <translation>Una región por instancia</translation>
    </message>
    <message>
        <source>OK on the O-Settings page then asks for the region of each instance, so that the tunnels go through different countries. Unticked, all four get the page&apos;s region.</source>
        <translation>Aceptar en la página Ajustes pregunta entonces la región de cada instancia, para que los túneles pasen por países distintos. Sin marcar, las cuatro toman la región de la página.</translation>
    </message>
    <message>
        <source>One instance at a time</source>
        <translation>Una instancia a la vez</translation>
    </message>
    <message>
        <source>The line uses one connected instance and moves to another only when that one loses its tunnel. Every website sees one address; the line is as fast as one tunnel.</source>
        <translation>La línea usa una instancia conectada y pasa a otra solo cuando esa pierde su túnel. Cada sitio web ve una sola dirección; la línea es tan rápida como un túnel.</translation>
    </message>
    <message>
        <source>Every connected instance, each website on one</source>
        <translation>Todas las instancias conectadas, cada sitio web en una</translation>
    </message>
    <message>
        <source>New websites go to the connected instance with the fewest open connections, and a website stays on its instance while it is used: a website sees one address, and several websites at once get the speed of several tunnels. A single website gets the speed of one tunnel.</source>
        <translation>Los sitios web nuevos van a la instancia conectada con menos conexiones abiertas, y un sitio web se queda en su instancia mientras se usa: un sitio web ve una sola dirección, y varios sitios web a la vez obtienen la velocidad de varios túneles. Un solo sitio web obtiene la velocidad de un túnel.</translation>
    </message>
    <message>
        <source>Every connected instance, connection by connection</source>
        <translation>Todas las instancias conectadas, conexión a conexión</translation>
    </message>
    <message>
        <source>Each new connection goes to the connected instance with the fewest open connections: fastest, also for one download over several connections, but a website may see several addresses at once, and some sign you out or stop a video then.</source>
        <translation>Cada conexión nueva va a la instancia conectada con menos conexiones abiertas: lo más rápido, también para una descarga por varias conexiones, pero un sitio web puede ver varias direcciones a la vez, y algunos cierran entonces su sesión o detienen un vídeo.</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>A website that had no connection for this long may be given another instance at its next connection.</source>
        <translation>A un sitio web sin conexiones durante este tiempo se le puede dar otra instancia en su próxima conexión.</translation>
    </message>
    <message>
        <source>Line 1 uses</source>
        <translation>La línea 1 usa</translation>
    </message>
    <message>
        <source>Line 2 uses</source>
        <translation>La línea 2 usa</translation>
    </message>
    <message>
        <source>Keep a website on its instance for</source>
        <translation>Mantener un sitio web en su instancia durante</translation>
    </message>
    <message>
        <source>Tell me when a new device uses a line</source>
        <translation>Avisarme cuando un dispositivo nuevo use una línea</translation>
    </message>
    <message>
        <source>While Orvane is hidden in the notification area, a message tells of the first connection of each other device since Start. The O-Log tells it always.</source>
        <translation>Mientras Orvane está oculto en el área de notificación, un mensaje avisa de la primera conexión de cada otro dispositivo desde Iniciar. La página Registro lo indica siempre.</translation>
    </message>
    <message>
        <source>Devices...</source>
        <translation>Dispositivos...</translation>
    </message>
    <message>
        <source>Who uses the lines since Start, and a way to block a device</source>
        <translation>Quién usa las líneas desde Iniciar, y una forma de bloquear un dispositivo</translation>
    </message>
    <message>
        <source>Lines shared on the local network</source>
        <translation>Líneas compartidas en la red local</translation>
    </message>
    <message>
        <source>Empty: any user name will do, only the password counts.</source>
        <translation>Vacío: vale cualquier nombre de usuario; solo cuenta la contraseña.</translation>
    </message>
    <message>
        <source>Kept in the system&apos;s credential store. Empty: the lines ask for no password.</source>
        <translation>Se guarda en el almacén de credenciales del sistema. Vacía: las líneas no piden contraseña.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>When &quot;Share lines on the local network&quot; is ticked on the O-Settings page, the other devices must give this user name and password (HTTP or SOCKS5; SOCKS4 is refused); programs on this computer never need them. Applies from the next Start.</source>
        <translation>Con «Compartir líneas en la red local» marcado en la página Ajustes, los demás dispositivos deben dar este nombre de usuario y esta contraseña (HTTP o SOCKS5; SOCKS4 se rechaza); los programas de este equipo nunca los necesitan. Se aplica desde el próximo Iniciar.</translation>
    </message>
</context>
<context>
    <name>app::OrvaneApplication</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Se produjo un error inesperado</translation>
    </message>
</context>
<context>
    <name>app::SingleInstance</name>
    <message>
        <source>Orvane already runs for this user, with the base directory &quot;%1&quot;. End it first to start Orvane with &quot;%2&quot;.</source>
        <translation>Orvane ya se ejecuta para este usuario, con la carpeta base &quot;%1&quot;. Ciérrelo primero para iniciar Orvane con &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Orvane already runs for this user but does not answer.</source>
        <translation>Orvane ya se ejecuta para este usuario, pero no responde.</translation>
    </message>
    <message>
        <source>The Orvane that runs for this user did not end within %1 s.</source>
        <translation>El Orvane que se ejecuta para este usuario no terminó en %1 s.</translation>
    </message>
    <message>
        <source>Orvane cannot listen on &quot;%1&quot; (%2): a second start will not find this one.</source>
        <translation>Orvane no puede escuchar en &quot;%1&quot; (%2): un segundo inicio no encontrará este Orvane.</translation>
    </message>
</context>
<context>
    <name>app::TotalsTableModel</name>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descarga</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Subida</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>app::TrafficWindow</name>
    <message>
        <source>Orvane: Traffic</source>
        <translation>Orvane: tráfico</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minutos</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minutos</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 horas</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 horas</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 horas</translation>
    </message>
    <message>
        <source>Instances</source>
        <translation>Instancias</translation>
    </message>
    <message>
        <source>Last 31 days</source>
        <translation>Últimos 31 días</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>Últimos 12 meses</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Periodo:</translation>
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
        <translation>Orvane, gestor inteligente de varios Psiphon</translation>
    </message>
    <message>
        <source>Orvane XE, Smart Multi Psiphon Manager</source>
        <translation>Orvane XE, gestor inteligente de varios Psiphon</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Traffic</source>
        <translation>Tráfico</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>A device at %1 uses line %2</source>
        <translation>Un dispositivo en %1 usa la línea %2</translation>
    </message>
</context>
<context>
    <name>core</name>
    <message>
        <source>Best Performance</source>
        <translation>Mejor rendimiento</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Canadá</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Alemania</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Reino Unido</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japón</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Países Bajos</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Singapur</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Estados Unidos</translation>
    </message>
    <message>
        <source>The JSON member &quot;%1&quot; is not a string</source>
        <translation>El miembro JSON &quot;%1&quot; no es una cadena</translation>
    </message>
    <message>
        <source>The text is not valid JSON (%1 at offset %2)</source>
        <translation>El texto no es JSON válido (%1 en la posición %2)</translation>
    </message>
    <message>
        <source>The JSON text is not an object</source>
        <translation>El texto JSON no es un objeto</translation>
    </message>
    <message>
        <source>The JSON object has no object member &quot;data&quot;</source>
        <translation>El objeto JSON no tiene el miembro objeto &quot;data&quot;</translation>
    </message>
    <message>
        <source>Line %1: refused %2: not on the local network</source>
        <translation>Línea %1: rechazado %2: no está en la red local</translation>
    </message>
    <message>
        <source>Listen Only 1997</source>
        <translation>Solo escucha 1997</translation>
    </message>
    <message>
        <source>1 line + Proxifier</source>
        <translation>1 línea + Proxifier</translation>
    </message>
    <message>
        <source>Single BV + Proxifier</source>
        <translation>Un BV + Proxifier</translation>
    </message>
    <message>
        <source>Listen Only 1997 &amp; 1998</source>
        <translation>Solo escucha 1997 y 1998</translation>
    </message>
    <message>
        <source>2 line + Proxifier</source>
        <translation>2 líneas + Proxifier</translation>
    </message>
    <message>
        <source>Double BV + Proxifier</source>
        <translation>Doble BV + Proxifier</translation>
    </message>
    <message>
        <source>Line %1: too many connections open (%2): new ones wait until others end</source>
        <translation>Línea %1: demasiadas conexiones abiertas (%2): las nuevas esperan a que terminen otras</translation>
    </message>
    <message>
        <source>Line %1: cannot accept a connection: %2</source>
        <translation>Línea %1: no se puede aceptar una conexión: %2</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Austria</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australia</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Bélgica</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulgaria</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Suiza</translation>
    </message>
    <message>
        <source>Czechia</source>
        <translation>Chequia</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Dinamarca</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Estonia</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>España</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finlandia</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Francia</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Hungría</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Irlanda</translation>
    </message>
    <message>
        <source>India</source>
        <translation>India</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italia</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Letonia</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Noruega</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polonia</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Rumania</translation>
    </message>
    <message>
        <source>Serbia</source>
        <translation>Serbia</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Suecia</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Eslovaquia</translation>
    </message>
    <message>
        <source>Traffic totals: %1 cannot be read (%2); the totals of this run start from 0.</source>
        <translation>Totales de tráfico: no se puede leer %1 (%2); los totales de esta ejecución empiezan en 0.</translation>
    </message>
    <message>
        <source>not the totals of this version</source>
        <translation>no son los totales de esta versión</translation>
    </message>
    <message>
        <source>Traffic totals: %1 was damaged (%2) and is kept as %3; the totals start afresh.</source>
        <translation>Totales de tráfico: %1 estaba dañado (%2) y se guarda como %3; los totales empiezan de nuevo.</translation>
    </message>
    <message>
        <source>Traffic totals: %1 is damaged (%2) and cannot be set aside; the totals of this run are not kept.</source>
        <translation>Totales de tráfico: %1 está dañado (%2) y no se puede apartar; los totales de esta ejecución no se guardan.</translation>
    </message>
    <message>
        <source>Traffic totals: %1 cannot be written (%2).</source>
        <translation>Totales de tráfico: no se puede escribir %1 (%2).</translation>
    </message>
    <message>
        <source>A device at %1 uses line %2</source>
        <translation>Un dispositivo en %1 usa la línea %2</translation>
    </message>
    <message>
        <source>Line %1: closed %2: no or wrong user name and password</source>
        <translation>Línea %1: cerrado %2: sin usuario y contraseña o incorrectos</translation>
    </message>
    <message>
        <source>Line %1: closed %2: SOCKS4 cannot give the line&apos;s password</source>
        <translation>Línea %1: cerrado %2: SOCKS4 no puede dar la contraseña de la línea</translation>
    </message>
    <message>
        <source>Line %1: closed %2: a broken SOCKS greeting or request</source>
        <translation>Línea %1: cerrado %2: saludo o petición SOCKS defectuosos</translation>
    </message>
    <message>
        <source>Line %1: closed %2: its request was cut short</source>
        <translation>Línea %1: cerrado %2: su petición quedó incompleta</translation>
    </message>
    <message>
        <source>Could not bind socket. Address and port are already in use.</source>
        <translation>No se pudo enlazar el socket. La dirección y el puerto ya están en uso.</translation>
    </message>
    <message>
        <source>Could not bind socket. %1.</source>
        <translation>No se pudo enlazar el socket. %1.</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>The base directory &quot;%1&quot; does not exist.</source>
        <translation>La carpeta base &quot;%1&quot; no existe.</translation>
    </message>
    <message>
        <source>The base directory &quot;%1&quot; is not a folder.</source>
        <translation>La carpeta base &quot;%1&quot; no es una carpeta.</translation>
    </message>
    <message>
        <source>The base directory &quot;%1&quot; cannot be read.</source>
        <translation>No se puede leer la carpeta base &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation>No se puede crear la carpeta &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;.</source>
        <translation>No se puede escribir &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The Psiphon settings cannot be saved: &quot;%1&quot; is not there yet. Put the client&apos;s configuration file there first</source>
        <translation>No se pueden guardar los ajustes de Psiphon: &quot;%1&quot; aún no está. Ponga primero allí el archivo de configuración del cliente</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2</source>
        <translation>No se puede abrir el archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>No se puede leer el archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Unable to write to &quot;%1&quot;: %2</source>
        <translation>No se puede escribir en &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>the credential store did not answer within %1 ms</source>
        <translation>el almacén de credenciales no respondió en %1 ms</translation>
    </message>
    <message>
        <source>It is a folder, not a file</source>
        <translation>Es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB</source>
        <translation>El archivo supera los %1 MiB</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>No credential store of the system is available, so the SSH password that an earlier version saved in config.kfg stays there in clear text. It moves into the system&apos;s credential store at a later close, once one is available.</source>
        <translation>No hay ningún almacén de credenciales del sistema disponible, así que la contraseña SSH que una versión anterior guardó en config.kfg sigue allí en texto claro. Pasará al almacén de credenciales del sistema en un cierre posterior, cuando haya uno disponible.</translation>
    </message>
    <message>
        <source> The password typed in this session is kept for this session only.</source>
        <translation> La contraseña escrita en esta sesión se guarda solo para esta sesión.</translation>
    </message>
    <message>
        <source>No credential store of the system is available, so the SSH password is kept for this session only and will be empty at the next start.</source>
        <translation>No hay ningún almacén de credenciales del sistema disponible, así que la contraseña SSH se guarda solo para esta sesión y estará vacía la próxima vez.</translation>
    </message>
    <message>
        <source>The upstream proxy host is empty: type a host name or an IPv4 address, or untick Upstream Proxy.</source>
        <translation>El servidor del proxy previo está vacío: escriba un nombre de servidor o una dirección IPv4, o desmarque Proxy previo.</translation>
    </message>
    <message>
        <source>The upstream proxy host must be a host name or an IPv4 address, without quotes, backslashes, blanks or control characters.</source>
        <translation>El servidor del proxy previo debe ser un nombre de servidor o una dirección IPv4, sin comillas, barras invertidas, espacios ni caracteres de control.</translation>
    </message>
    <message>
        <source>The upstream proxy port must be a number from 1 to 65535.</source>
        <translation>El puerto del proxy previo debe ser un número de 1 a 65535.</translation>
    </message>
    <message>
        <source>No credential store of the system is available, so the password of shared lines is kept for this session only and will be empty at the next start.</source>
        <translation>No hay ningún almacén de credenciales del sistema disponible, así que la contraseña de las líneas compartidas se guarda solo para esta sesión y estará vacía la próxima vez.</translation>
    </message>
    <message>
        <source>Psiphon Configuration Setting Saved Successfully!</source>
        <translation>¡Ajustes de configuración de Psiphon guardados correctamente!</translation>
    </message>
</context>
<context>
    <name>supervision</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; no es un valor entero válido</translation>
    </message>
    <message>
        <source>%1: %2 is missing, so the client was not started</source>
        <translation>%1: falta %2, así que no se inició el cliente</translation>
    </message>
    <message>
        <source>%1: the client ended (%2)</source>
        <translation>%1: el cliente terminó (%2)</translation>
    </message>
    <message>
        <source>The command line of the client is empty</source>
        <translation>La línea de órdenes del cliente está vacía</translation>
    </message>
    <message>
        <source>The process runner is still running &quot;%1&quot;</source>
        <translation>El lanzador de procesos sigue ejecutando &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Cannot run &quot;%1&quot;: %2</source>
        <translation>No se puede ejecutar &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>código de salida %1</translation>
    </message>
    <message>
        <source>crashed with code 0x%1</source>
        <translation>terminó de forma anómala con el código 0x%1</translation>
    </message>
    <message>
        <source>killed by signal %1</source>
        <translation>terminado por la señal %1</translation>
    </message>
    <message>
        <source>No Psiphon client was found at:
%1

Put a copy of the Psiphon console client there under that name, with its configuration file (psiphon1.config for instance 1, and so on) beside it, then press Stop and Start.</source>
        <translation>No se encontró ningún cliente de Psiphon en:
%1

Ponga allí una copia del cliente de consola de Psiphon con ese nombre y, a su lado, su archivo de configuración (psiphon1.config para la instancia 1, y así sucesivamente); después pulse Detener e Iniciar.</translation>
    </message>
    <message>
        <source>it did not start within %1 ms</source>
        <translation>no se inició en %1 ms</translation>
    </message>
    <message>
        <source>&quot;%1&quot; did not end in time when it was stopped</source>
        <translation>&quot;%1&quot; no terminó a tiempo al detenerlo</translation>
    </message>
    <message>
        <source>%1: the client keeps stopping right after its start; it is restarted in %2 s</source>
        <translation>%1: el cliente se detiene una y otra vez justo después de iniciarse; se reinicia en %2 s</translation>
    </message>
    <message>
        <source>%1: the client stopped right after its start without an Error notice (%2)</source>
        <translation>%1: el cliente se detuvo justo después de iniciarse sin un aviso Error (%2)</translation>
    </message>
    <message>
        <source>%1: the client stopped: %2</source>
        <translation>%1: el cliente se detuvo: %2</translation>
    </message>
    <message>
        <source>%1: the client&apos;s configuration turns its diagnostic notices off (EmitDiagnosticNotices), so Orvane sees when its tunnel comes and goes but not its connection attempts or server addresses</source>
        <translation>%1: la configuración del cliente desactiva sus avisos de diagnóstico (EmitDiagnosticNotices), así que Orvane ve cuándo el túnel se establece y se pierde, pero no sus intentos de conexión ni las direcciones de los servidores</translation>
    </message>
    <message>
        <source>%1: still no server in %2; it is tried again in %3 s</source>
        <translation>%1: sigue sin haber servidor en %2; se reintenta en %3 s</translation>
    </message>
    <message>
        <source>%1: no server in %2 right now</source>
        <translation>%1: ahora no hay servidor en %2</translation>
    </message>
</context>
<context>
    <name>switching</name>
    <message>
        <source>a request had no answer for %1 s</source>
        <translation>una petición no tuvo respuesta en %1 s</translation>
    </message>
    <message>
        <source>nothing carried for %1 s</source>
        <translation>nada transportado en %1 s</translation>
    </message>
    <message>
        <source>checked again</source>
        <translation>comprobado de nuevo</translation>
    </message>
    <message>
        <source>%1: responding again: the check through its proxy passed</source>
        <translation>%1: responde de nuevo: la comprobación a través de su proxy fue correcta</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1: not responding: %2</source>
        <translation>%1: sin respuesta: %2</translation>
    </message>
    <message>
        <source>%1 connection refused</source>
        <translation>%1 conexión rechazada</translation>
    </message>
    <message>
        <source>%1 connections refused</source>
        <translation>%1 conexiones rechazadas</translation>
    </message>
    <message>
        <source>%1 connection closed without an answer</source>
        <translation>%1 conexión cerrada sin respuesta</translation>
    </message>
    <message>
        <source>%1 connections closed without an answer</source>
        <translation>%1 conexiones cerradas sin respuesta</translation>
    </message>
    <message>
        <source>%1 connection answered with a gateway error</source>
        <translation>%1 conexión respondida con un error de puerta de enlace</translation>
    </message>
    <message>
        <source>%1 connections answered with a gateway error</source>
        <translation>%1 conexiones respondidas con un error de puerta de enlace</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>the check through its proxy timed out</source>
        <translation>la comprobación a través de su proxy agotó el tiempo</translation>
    </message>
    <message>
        <source>the check through its proxy was refused</source>
        <translation>la comprobación a través de su proxy fue rechazada</translation>
    </message>
    <message>
        <source>the check through its proxy was closed without an answer</source>
        <translation>la comprobación a través de su proxy se cerró sin respuesta</translation>
    </message>
    <message>
        <source>the check through its proxy got a gateway error</source>
        <translation>la comprobación a través de su proxy recibió un error de puerta de enlace</translation>
    </message>
    <message>
        <source>the check through its proxy passed</source>
        <translation>la comprobación a través de su proxy fue correcta</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; no es un valor decimal válido</translation>
    </message>
    <message>
        <source>The check addresses do not answer through tunnels that carry traffic: instances are judged by their traffic alone</source>
        <translation>Las direcciones de comprobación no responden a través de túneles que llevan tráfico: las instancias se juzgan solo por su tráfico</translation>
    </message>
    <message>
        <source>Line %1 starts using %2</source>
        <translation>La línea %1 empieza a usar %2</translation>
    </message>
    <message>
        <source>Line %1 stops using %2</source>
        <translation>La línea %1 deja de usar %2</translation>
    </message>
</context>
</TS>
