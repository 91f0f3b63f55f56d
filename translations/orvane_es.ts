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
        <translation>Pide al Orvane que se ejecuta para este usuario que termine como al cerrar la sesión (configuración guardada, clientes detenidos) y espera hasta 10 s a que termine. Sale con estado 0 cuando terminó o no había ninguno en ejecución.</translation>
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
        <translation>- Reiniciar	Reinicia a la fuerza un cliente de Psiphon que sigue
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
        <translation>Reiniciar</translation>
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
        <translation>OK</translation>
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
        <translation>Reiniciar Psiphon tras</translation>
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
        <translation>Orvane ya se ejecuta para este usuario, con el directorio base &quot;%1&quot;. Ciérrelo primero para iniciar Orvane con &quot;%2&quot;.</translation>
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
        <translation>Orvane no puede escuchar en &quot;%1&quot; (%2): un segundo inicio no encontrará esta copia.</translation>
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
</context>
<context>
    <name>core</name>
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
        <translation>falló con el código 0x%1</translation>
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
</context>
</TS>
