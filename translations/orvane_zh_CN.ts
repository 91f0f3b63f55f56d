<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Captions</name>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>正在连接</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Not responding</source>
        <translation>无响应</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Waiting Psiphon Ready...</source>
        <translation>等待 Psiphon 就绪...</translation>
    </message>
    <message>
        <source>%1 via %2, U: %3, D: %4 T: %5</source>
        <extracomment>A line&apos;s caption on the Main page: %1 the line (&quot;#1&quot;), %2 what serves it (&quot;P2&quot;, &quot;P1 P2 P4&quot; or &quot;3 instances&quot;), then its upload, download and total traffic (&quot;0.25MB&quot;).</extracomment>
        <translation>%1 经 %2 ↑%3 ↓%4 共%5</translation>
    </message>
    <message>
        <source>No server in %1 right now</source>
        <extracomment>An instance&apos;s status tooltip: %1 the region its client was asked for (&quot;Japan&quot;).</extracomment>
        <translation>%1 目前没有服务器</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <extracomment>An instance&apos;s status tooltip: %1 the region of the server its client tries or uses (&quot;Germany&quot;), %2 the tunnel protocol (&quot;OSSH&quot;).</extracomment>
        <translation>服务器：%1</translation>
    </message>
    <message>
        <source>Server: %1 (%2)</source>
        <translation>服务器：%1（%2）</translation>
    </message>
    <message numerus="yes">
        <source>%n instances</source>
        <extracomment>A balancing line&apos;s caption where its instances&apos; tags do not fit: how many it serves.</extracomment>
        <translation>
            <numerusform>%n 个实例</numerusform>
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
        <translation>并排运行四个 Psiphon 命令行客户端，并将两个本地端口 1997 和 1998 转发到它们的 HTTP 代理。

基础目录中存放带有客户端的 Resources/Psiphon1..4。未指定 --base-dir 时，若当前目录含有 Resources/ 则使用当前目录，否则若程序所在目录含有则使用该目录，否则使用用户数据目录：
  %1</translation>
    </message>
    <message>
        <source>Use &lt;dir&gt; as the base directory (the folder that holds Resources/).</source>
        <translation>使用 &lt;dir&gt; 作为基础目录（含有 Resources/ 的文件夹）。</translation>
    </message>
    <message>
        <source>Start with the window hidden in the notification area, as after Hide (minimized when the desktop has no notification area). The login entry starts Orvane so.</source>
        <translation>启动时将窗口隐藏到通知区域，如同点击“隐藏”之后（桌面没有通知区域时则最小化）。登录启动项即以此方式启动 Orvane。</translation>
    </message>
    <message>
        <source>Try &quot;--help&quot; for the options.
</source>
        <translation>使用 &quot;--help&quot; 查看选项。
</translation>
    </message>
    <message>
        <source>Unexpected argument &quot;%1&quot;.
Try &quot;--help&quot; for the options.
</source>
        <translation>意外的参数 &quot;%1&quot;。
使用 &quot;--help&quot; 查看选项。
</translation>
    </message>
    <message>
        <source>Ask the Orvane that runs for this user to end as at log-off (settings saved, clients stopped) and wait up to 10 s until it has ended. Ends with status 0 when it ended or none was running.</source>
        <translation>请求为此用户运行的 Orvane 像注销时一样结束（保存设置、停止客户端），并最多等待 10 秒直到它结束。它已结束或没有运行时，以状态 0 退出。</translation>
    </message>
</context>
<context>
    <name>InfoTexts</name>
    <message>
        <source>What&apos;s New in this Version - Apa yang Baru</source>
        <translation>本版本新功能</translation>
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
        <translation>版本 1.2 XE
1. 若干处细小修正。
2. 使用较新版本的开发工具重新构建。

版本 1.1 XE
1. 新增大量皮肤，可在“设置”页选择。
2. 修正了 1.0 XE 版的一个小问题。

版本 1.0 XE
1. 与之前的 1.4 版相同，但没有 IP 检查器、
    没有 Plink 支持，也没有多皮肤功能。
2. 改用 Bitvise SSH Client 代替 Plink。
3. 比 1.4 版稳定得多。
4. 使用较旧版本的开发工具构建。

祝您使用愉快！</translation>
    </message>
    <message>
        <source>Orvane Notices - Baca Saya - Read Me</source>
        <translation>Orvane 须知 - 自述</translation>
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
1. 切勿手动编辑 Psiphon 配置文件（psiphon1.config、
    psiphon2.config、psiphon3.config），否则 Orvane
    可能无法正常工作。
2. 对于通过付费短链接（按点击付费）获得的副本，
    Orvane 团队不作任何保证，因为 Orvane 从不
    以这种方式分发。
3. 欢迎将 Orvane 分享给任何人，但切勿通过
    此类链接分享。
4. 想支持 Orvane 团队（捐助等）？请在我们的
    社交媒体主页联系我们：点击底部的状态栏。
5. 对仍存在的不足和错误，我们深表歉意。
6. 还有其他问题？请到我们的社交媒体主页提问（点击状态栏）。

    欢迎自由分享，但请勿通过付费链接。
感谢您使用 Orvane！</translation>
    </message>
    <message>
        <source>Kamus Orvane</source>
        <translation>Orvane 术语表</translation>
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
        <translation>- 重启	强制重启一直在连接却始终连不上的
		Psiphon 客户端。
- 自动重置	在数据传输达到设定的 MB 上限后
		强制重启 Psiphon 客户端。
- 上游代理	Psiphon 客户端的代理设置；
		除非确有需要，请勿勾选。
- 服务器区域	所用 Psiphon 服务器的区域。
- 工作模式	Orvane 的工作方式；按需选择。
- 隧道	所用的 SSH 隧道账户；Orvane 默认
		使用 443 端口。</translation>
    </message>
</context>
<context>
    <name>LogView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
</context>
<context>
    <name>TrafficFigures</name>
    <message>
        <source>no limit</source>
        <extracomment>A server&apos;s rate limit of 0: the tunnel&apos;s speed is not limited.</extracomment>
        <translation>不限</translation>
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
        <translation>区域：%1，协议：%2</translation>
    </message>
    <message>
        <source>Region: %1</source>
        <translation>区域：%1</translation>
    </message>
    <message>
        <source>Protocol: %1</source>
        <translation>协议：%1</translation>
    </message>
    <message>
        <source>Limits: %1</source>
        <translation>限速：%1</translation>
    </message>
</context>
<context>
    <name>app::DeviceTableModel</name>
    <message>
        <source>Blocked</source>
        <translation>已阻止</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>最后出现</translation>
    </message>
</context>
<context>
    <name>app::DevicesDialog</name>
    <message>
        <source>Devices</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Each address that used a line since Start: its open connections, its traffic today and when it was last seen.</source>
        <translation>自启动以来使用过线路的每个地址：其打开的连接、今天的流量以及最后出现的时间。</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>阻止</translation>
    </message>
    <message>
        <source>Closes the connections of the address chosen and refuses it until Stop, or until it is unblocked.</source>
        <translation>关闭所选地址的连接，并在停止前或取消阻止前拒绝它。</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>取消阻止</translation>
    </message>
</context>
<context>
    <name>app::ErrorReport</name>
    <message>
        <source>.</source>
        <extracomment>The full stop that ends a sentence.</extracomment>
        <translation>。</translation>
    </message>
</context>
<context>
    <name>app::InstanceRegionsDialog</name>
    <message>
        <source>Each instance its own region</source>
        <translation>每个实例使用自己的区域</translation>
    </message>
    <message>
        <source>Psiphon %1</source>
        <translation>Psiphon %1</translation>
    </message>
    <message>
        <source>Each instance&apos;s file is written with its own region. A client sees it at its next start.</source>
        <translation>每个实例的文件写入其自己的区域。客户端在下次启动时使用它。</translation>
    </message>
</context>
<context>
    <name>app::InstanceTableModel</name>
    <message>
        <source>Instance</source>
        <translation>实例</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Region, protocol</source>
        <translation>区域，协议</translation>
    </message>
    <message>
        <source>Rate limits</source>
        <translation>速率限制</translation>
    </message>
    <message>
        <source>Connected since</source>
        <translation>连接时间</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>limit</source>
        <extracomment>A cause of restarts in the instance table: the auto reset limit.</extracomment>
        <translation>自动重置</translation>
    </message>
    <message>
        <source>kickstart watcher</source>
        <extracomment>A cause of restarts: the instance stayed connecting past the kickstart time.</extracomment>
        <translation>自动重启</translation>
    </message>
    <message>
        <source>KickStart button</source>
        <extracomment>A cause of restarts: the user pressed the instance&apos;s KickStart button.</extracomment>
        <translation>重启按钮</translation>
    </message>
    <message>
        <source>dead client</source>
        <extracomment>A cause of restarts: the client program had ended by itself.</extracomment>
        <translation>客户端已退出</translation>
    </message>
    <message>
        <source>not responding</source>
        <extracomment>A cause of restarts: the instance failed the tunnel check.</extracomment>
        <translation>无响应</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A cause of restarts (%1) and how often it restarted the instance today (%2).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>，</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of the restarts&apos; tooltip: a cause (%1) and its count today (%2).</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Restarts today</source>
        <translation>今日重启</translation>
    </message>
</context>
<context>
    <name>app::LocalIp</name>
    <message>
        <source>The list of network adapters could not be read.</source>
        <translation>无法读取网络适配器列表。</translation>
    </message>
</context>
<context>
    <name>app::MainWindow</name>
    <message>
        <source>Start</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Psiphon %1 is</source>
        <translation>Psiphon %1</translation>
    </message>
    <message>
        <source>KickStart</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>O-Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Psiphon Settings</source>
        <translation>Psiphon 设置</translation>
    </message>
    <message>
        <source>Server Region</source>
        <translation>服务器区域</translation>
    </message>
    <message>
        <source>Upstream Proxy</source>
        <translation>上游代理</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Orvane Settings</source>
        <translation>Orvane 设置</translation>
    </message>
    <message>
        <source>Auto Reset Limit Every</source>
        <translation>自动重置，每传输</translation>
    </message>
    <message>
        <source>MiB</source>
        <translation>MiB</translation>
    </message>
    <message>
        <source>Auto Kickstart Psiphon Every</source>
        <translation>自动重启 Psiphon，超过</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Working Mode</source>
        <translation>工作模式</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>皮肤</translation>
    </message>
    <message>
        <source>Share lines on the local network</source>
        <translation>在局域网共享线路</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>更多...</translation>
    </message>
    <message>
        <source>More settings: the check of each tunnel, and starting at login</source>
        <translation>更多设置：检测每条隧道、登录时启动</translation>
    </message>
    <message>
        <source>Both lines listen on every network of this computer, so that a phone or another computer can use them: set its HTTP proxy to the address in the status bar and port 1997 or 1998. Anyone on those networks can then use the lines.</source>
        <translation>两条线路在本机的所有网络上监听，以便手机或其他电脑使用：将其 HTTP 代理设为状态栏中的地址和端口 1997 或 1998。这些网络上的任何人都可以使用这些线路。</translation>
    </message>
    <message>
        <source>O-Tunnel</source>
        <translation>隧道</translation>
    </message>
    <message>
        <source>Secure Shell Settings</source>
        <translation>SSH 设置</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>O-Log</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Orvane XE Beyond Limits</source>
        <translation>Orvane XE 超越极限</translation>
    </message>
    <message>
        <source>Multi Psiphon Manager with Auto Reset Limit
Version 1.2 XE

LinkHop™ Algorithm Version 1.1

Made by the Orvane team
for everyone who needs an open line

Manual Listen Port : 1997 &amp; 1998</source>
        <translation>带自动重置的多 Psiphon 管理器
版本 1.2 XE

LinkHop™ 算法版本 1.1

Orvane 团队出品
献给每一位需要畅通线路的人

手动监听端口：1997 和 1998</translation>
    </message>
    <message>
        <source>Orvane Official Website</source>
        <translation>Orvane 官方网站</translation>
    </message>
    <message>
        <source>Read Me</source>
        <translation>自述</translation>
    </message>
    <message>
        <source>Help and Features</source>
        <translation>帮助与功能</translation>
    </message>
    <message>
        <source>Sharing the lines lets anyone on the networks this computer is connected to use them, through your Psiphon connection. Share the lines on the local network?</source>
        <translation>共享线路后，本机所连接网络上的任何人都可以通过您的 Psiphon 连接使用这些线路。要在局域网共享线路吗？</translation>
    </message>
    <message>
        <source>No client configuration yet at %1; the Psiphon settings are read from it once it is there</source>
        <translation>%1 处尚无客户端配置；配置就位后即从中读取 Psiphon 设置</translation>
    </message>
    <message>
        <source>Orvane must be stopped first!</source>
        <translation>必须先停止 Orvane！</translation>
    </message>
    <message>
        <source>

Close Orvane without saving the settings?</source>
        <translation>

不保存设置就关闭 Orvane 吗？</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>线路 %1：%2</translation>
    </message>
    <message>
        <source>Traffic</source>
        <translation>流量</translation>
    </message>
</context>
<context>
    <name>app::MessageBoxSink</name>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
</context>
<context>
    <name>app::MoreSettingsDialog</name>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>More settings</source>
        <translation>更多设置</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Start Orvane when I log in</source>
        <translation>登录时启动 Orvane</translation>
    </message>
    <message>
        <source>Orvane starts hidden in the notification area when you log in to this computer. Entry: %1</source>
        <translation>登录本机时，Orvane 将隐藏在通知区域中启动。启动项：%1</translation>
    </message>
    <message>
        <source>Press Start when Orvane starts</source>
        <translation>Orvane 启动时自动按“启动”</translation>
    </message>
    <message>
        <source>Once its window is made, Orvane starts the instances and the lines by itself, as a click of Start does.</source>
        <translation>窗口创建后，Orvane 会自行启动各实例和线路，与点击“启动”相同。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>系统语言</translation>
    </message>
    <message>
        <source>Orvane speaks the chosen language from its next start.</source>
        <translation>所选语言将在 Orvane 下次启动时生效。</translation>
    </message>
    <message>
        <source>Tunnel check</source>
        <translation>隧道检测</translation>
    </message>
    <message>
        <source>Check each tunnel through its proxy</source>
        <translation>通过各自的代理检测每条隧道</translation>
    </message>
    <message>
        <source>When a connection through a line fails, or a used tunnel has carried nothing for a while, Orvane asks for the check address through that instance&apos;s proxy. An instance that gets no answer reads &quot;Not responding&quot; and the lines leave it. Unticked, three failed connections in a row mark it instead.</source>
        <translation>当经由线路的连接失败，或正在使用的隧道一段时间没有传输任何数据时，Orvane 会通过该实例的代理请求检测地址。没有得到应答的实例显示为“无响应”，线路随即离开它。未勾选时，改为在连续三次连接失败后标记它。</translation>
    </message>
    <message>
        <source>Answer within</source>
        <translation>应答时限</translation>
    </message>
    <message>
        <source>Check an unused tunnel after</source>
        <translation>隧道空闲多久后检测</translation>
    </message>
    <message>
        <source>The check address &quot;%1&quot; is not an http:// or https:// address. Use an address that answers quickly, such as %2</source>
        <translation>检测地址 &quot;%1&quot; 不是 http:// 或 https:// 地址。请使用应答迅速的地址，例如 %2</translation>
    </message>
    <message>
        <source>Orvane could not add its login entry.</source>
        <translation>Orvane 无法添加登录启动项。</translation>
    </message>
    <message>
        <source>Orvane could not remove its login entry.</source>
        <translation>Orvane 无法移除登录启动项。</translation>
    </message>
    <message>
        <source>Addresses separated by spaces, asked for in their order: a check passes when any of them answers through the instance&apos;s proxy.</source>
        <translation>以空格分隔的地址，按顺序请求：任一地址通过该实例的代理应答，检测即通过。</translation>
    </message>
    <message>
        <source>Check addresses</source>
        <translation>检测地址</translation>
    </message>
    <message>
        <source>Give at least one check address, such as %1</source>
        <translation>请至少填写一个检测地址，例如 %1</translation>
    </message>
    <message>
        <source>Server regions</source>
        <translation>服务器区域</translation>
    </message>
    <message>
        <source>Each instance its own region</source>
        <translation>每个实例使用自己的区域</translation>
    </message>
    <message>
        <source>OK on the O-Settings page then asks for the region of each instance, so that the tunnels go through different countries. Unticked, all four get the page&apos;s region.</source>
        <translation>勾选后，“设置”页上的“确定”会询问每个实例的区域，使隧道经过不同的国家。不勾选时，四个实例都使用该页的区域。</translation>
    </message>
    <message>
        <source>One instance at a time</source>
        <translation>一次一个实例</translation>
    </message>
    <message>
        <source>The line uses one connected instance and moves to another only when that one loses its tunnel. Every website sees one address; the line is as fast as one tunnel.</source>
        <translation>线路使用一个已连接的实例，仅在它失去隧道时才换到另一个。每个网站只看到一个地址；线路的速度等于一条隧道。</translation>
    </message>
    <message>
        <source>Every connected instance, each website on one</source>
        <translation>所有已连接的实例，每个网站固定一个</translation>
    </message>
    <message>
        <source>New websites go to the connected instance with the fewest open connections, and a website stays on its instance while it is used: a website sees one address, and several websites at once get the speed of several tunnels. A single website gets the speed of one tunnel.</source>
        <translation>新网站分配给打开连接最少的已连接实例，网站在使用期间一直留在其实例上：网站只看到一个地址，同时访问多个网站可获得多条隧道的速度。单个网站只获得一条隧道的速度。</translation>
    </message>
    <message>
        <source>Every connected instance, connection by connection</source>
        <translation>所有已连接的实例，逐个连接分配</translation>
    </message>
    <message>
        <source>Each new connection goes to the connected instance with the fewest open connections: fastest, also for one download over several connections, but a website may see several addresses at once, and some sign you out or stop a video then.</source>
        <translation>每个新连接都分配给打开连接最少的已连接实例：速度最快，多连接的单个下载也是如此，但网站可能同时看到多个地址，有些网站会因此让您退出登录或停止视频。</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>线路</translation>
    </message>
    <message>
        <source> min</source>
        <translation> 分钟</translation>
    </message>
    <message>
        <source>A website that had no connection for this long may be given another instance at its next connection.</source>
        <translation>网站在这段时间内没有连接时，下次连接可能分配到另一个实例。</translation>
    </message>
    <message>
        <source>Line 1 uses</source>
        <translation>线路 1 使用</translation>
    </message>
    <message>
        <source>Line 2 uses</source>
        <translation>线路 2 使用</translation>
    </message>
    <message>
        <source>Keep a website on its instance for</source>
        <translation>网站保持在其实例上的时间</translation>
    </message>
    <message>
        <source>Tell me when a new device uses a line</source>
        <translation>有新设备使用线路时通知我</translation>
    </message>
    <message>
        <source>While Orvane is hidden in the notification area, a message tells of the first connection of each other device since Start. The O-Log tells it always.</source>
        <translation>当 Orvane 隐藏在通知区域时，会有消息告知自启动以来每台其他设备的首次连接。“日志”页始终会记录。</translation>
    </message>
    <message>
        <source>Devices...</source>
        <translation>设备...</translation>
    </message>
    <message>
        <source>Who uses the lines since Start, and a way to block a device</source>
        <translation>自启动以来谁在使用线路，以及阻止某个设备的方法</translation>
    </message>
    <message>
        <source>Lines shared on the local network</source>
        <translation>在局域网共享的线路</translation>
    </message>
    <message>
        <source>Empty: any user name will do, only the password counts.</source>
        <translation>留空：任何用户名都可以，只核对密码。</translation>
    </message>
    <message>
        <source>Kept in the system&apos;s credential store. Empty: the lines ask for no password.</source>
        <translation>保存在系统的凭据存储中。留空：线路不要求密码。</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>When &quot;Share lines on the local network&quot; is ticked on the O-Settings page, the other devices must give this user name and password (HTTP or SOCKS5; SOCKS4 is refused); programs on this computer never need them. Applies from the next Start.</source>
        <translation>在“设置”页勾选“在局域网共享线路”后，其他设备必须提供此用户名和密码（HTTP 或 SOCKS5；SOCKS4 会被拒绝）；本机上的程序从不需要。下次启动时生效。</translation>
    </message>
</context>
<context>
    <name>app::OrvaneApplication</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>发生意外错误</translation>
    </message>
</context>
<context>
    <name>app::SingleInstance</name>
    <message>
        <source>Orvane already runs for this user, with the base directory &quot;%1&quot;. End it first to start Orvane with &quot;%2&quot;.</source>
        <translation>Orvane 已在为此用户运行，其基础目录为“%1”。要以“%2”启动 Orvane，请先结束它。</translation>
    </message>
    <message>
        <source>Orvane already runs for this user but does not answer.</source>
        <translation>Orvane 已在为此用户运行，但没有响应。</translation>
    </message>
    <message>
        <source>The Orvane that runs for this user did not end within %1 s.</source>
        <translation>为此用户运行的 Orvane 未在 %1 秒内结束。</translation>
    </message>
    <message>
        <source>Orvane cannot listen on &quot;%1&quot; (%2): a second start will not find this one.</source>
        <translation>Orvane 无法在“%1”上监听（%2）：再次启动将找不到正在运行的这个 Orvane。</translation>
    </message>
</context>
<context>
    <name>app::TotalsTableModel</name>
    <message>
        <source>Day</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月份</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合计</translation>
    </message>
</context>
<context>
    <name>app::TrafficWindow</name>
    <message>
        <source>Orvane: Traffic</source>
        <translation>Orvane：流量</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 分钟</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 分钟</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 小时</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 小时</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 小时</translation>
    </message>
    <message>
        <source>Instances</source>
        <translation>实例</translation>
    </message>
    <message>
        <source>Last 31 days</source>
        <translation>最近 31 天</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>最近 12 个月</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>时段：</translation>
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
        <translation>Orvane，智能多 Psiphon 管理器</translation>
    </message>
    <message>
        <source>Orvane XE, Smart Multi Psiphon Manager</source>
        <translation>Orvane XE，智能多 Psiphon 管理器</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Traffic</source>
        <translation>流量</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>A device at %1 uses line %2</source>
        <translation>地址为 %1 的设备正在使用线路 %2</translation>
    </message>
</context>
<context>
    <name>core</name>
    <message>
        <source>Best Performance</source>
        <translation>最佳性能</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>加拿大</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>德国</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>英国</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>日本</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>荷兰</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>新加坡</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>美国</translation>
    </message>
    <message>
        <source>The JSON member &quot;%1&quot; is not a string</source>
        <translation>JSON 成员 &quot;%1&quot; 不是字符串</translation>
    </message>
    <message>
        <source>The text is not valid JSON (%1 at offset %2)</source>
        <translation>文本不是有效的 JSON（%1，位于偏移量 %2）</translation>
    </message>
    <message>
        <source>The JSON text is not an object</source>
        <translation>JSON 文本不是对象</translation>
    </message>
    <message>
        <source>The JSON object has no object member &quot;data&quot;</source>
        <translation>JSON 对象没有对象成员 &quot;data&quot;</translation>
    </message>
    <message>
        <source>Line %1: refused %2: not on the local network</source>
        <translation>线路 %1：已拒绝 %2：不在局域网内</translation>
    </message>
    <message>
        <source>Listen Only 1997</source>
        <translation>仅监听 1997</translation>
    </message>
    <message>
        <source>1 line + Proxifier</source>
        <translation>1 条线路 + Proxifier</translation>
    </message>
    <message>
        <source>Single BV + Proxifier</source>
        <translation>单 BV + Proxifier</translation>
    </message>
    <message>
        <source>Listen Only 1997 &amp; 1998</source>
        <translation>仅监听 1997 和 1998</translation>
    </message>
    <message>
        <source>2 line + Proxifier</source>
        <translation>2 条线路 + Proxifier</translation>
    </message>
    <message>
        <source>Double BV + Proxifier</source>
        <translation>双 BV + Proxifier</translation>
    </message>
    <message>
        <source>Line %1: too many connections open (%2): new ones wait until others end</source>
        <translation>线路 %1：打开的连接过多（%2）：新连接将等待其他连接结束</translation>
    </message>
    <message>
        <source>Line %1: cannot accept a connection: %2</source>
        <translation>线路 %1：无法接受连接：%2</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>奥地利</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>澳大利亚</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>比利时</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>保加利亚</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>瑞士</translation>
    </message>
    <message>
        <source>Czechia</source>
        <translation>捷克</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>丹麦</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>爱沙尼亚</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>西班牙</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>芬兰</translation>
    </message>
    <message>
        <source>France</source>
        <translation>法国</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>匈牙利</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>爱尔兰</translation>
    </message>
    <message>
        <source>India</source>
        <translation>印度</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>意大利</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>拉脱维亚</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>挪威</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>波兰</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>罗马尼亚</translation>
    </message>
    <message>
        <source>Serbia</source>
        <translation>塞尔维亚</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>瑞典</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>斯洛伐克</translation>
    </message>
    <message>
        <source>Traffic totals: %1 cannot be read (%2); the totals of this run start from 0.</source>
        <translation>流量统计：无法读取 %1（%2）；本次运行的统计从 0 开始。</translation>
    </message>
    <message>
        <source>not the totals of this version</source>
        <translation>不是本版本的统计</translation>
    </message>
    <message>
        <source>Traffic totals: %1 was damaged (%2) and is kept as %3; the totals start afresh.</source>
        <translation>流量统计：%1 已损坏（%2），已保存为 %3；统计重新开始。</translation>
    </message>
    <message>
        <source>Traffic totals: %1 is damaged (%2) and cannot be set aside; the totals of this run are not kept.</source>
        <translation>流量统计：%1 已损坏（%2）且无法移开；本次运行的统计不会保存。</translation>
    </message>
    <message>
        <source>Traffic totals: %1 cannot be written (%2).</source>
        <translation>流量统计：无法写入 %1（%2）。</translation>
    </message>
    <message>
        <source>A device at %1 uses line %2</source>
        <translation>地址为 %1 的设备正在使用线路 %2</translation>
    </message>
    <message>
        <source>Line %1: closed %2: no or wrong user name and password</source>
        <translation>线路 %1：已关闭 %2：未提供用户名和密码或其有误</translation>
    </message>
    <message>
        <source>Line %1: closed %2: SOCKS4 cannot give the line&apos;s password</source>
        <translation>线路 %1：已关闭 %2：SOCKS4 无法提供线路的密码</translation>
    </message>
    <message>
        <source>Line %1: closed %2: a broken SOCKS greeting or request</source>
        <translation>线路 %1：已关闭 %2：SOCKS 问候或请求有误</translation>
    </message>
    <message>
        <source>Line %1: closed %2: its request was cut short</source>
        <translation>线路 %1：已关闭 %2：其请求不完整</translation>
    </message>
    <message>
        <source>Could not bind socket. Address and port are already in use.</source>
        <translation>无法绑定套接字。地址和端口已被占用。</translation>
    </message>
    <message>
        <source>Could not bind socket. %1.</source>
        <translation>无法绑定套接字。%1。</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>The base directory &quot;%1&quot; does not exist.</source>
        <translation>基础目录 &quot;%1&quot; 不存在。</translation>
    </message>
    <message>
        <source>The base directory &quot;%1&quot; is not a folder.</source>
        <translation>基础目录 &quot;%1&quot; 不是文件夹。</translation>
    </message>
    <message>
        <source>The base directory &quot;%1&quot; cannot be read.</source>
        <translation>无法读取基础目录 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation>无法创建文件夹 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;.</source>
        <translation>无法写入 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>The Psiphon settings cannot be saved: &quot;%1&quot; is not there yet. Put the client&apos;s configuration file there first</source>
        <translation>无法保存 Psiphon 设置：&quot;%1&quot; 尚不存在。请先将客户端的配置文件放到那里</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2</source>
        <translation>无法打开文件 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>无法读取文件 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>Unable to write to &quot;%1&quot;: %2</source>
        <translation>无法写入 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>the credential store did not answer within %1 ms</source>
        <translation>凭据存储未在 %1 毫秒内应答</translation>
    </message>
    <message>
        <source>It is a folder, not a file</source>
        <translation>这是文件夹，不是文件</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>这不是普通文件</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB</source>
        <translation>文件大于 %1 MiB</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>No credential store of the system is available, so the SSH password that an earlier version saved in config.kfg stays there in clear text. It moves into the system&apos;s credential store at a later close, once one is available.</source>
        <translation>系统没有可用的凭据存储，因此早期版本保存在 config.kfg 中的 SSH 密码仍以明文留在那里。待有可用的凭据存储后，它会在之后某次关闭时移入系统的凭据存储。</translation>
    </message>
    <message>
        <source> The password typed in this session is kept for this session only.</source>
        <translation> 本次会话中输入的密码仅在本次会话中保留。</translation>
    </message>
    <message>
        <source>No credential store of the system is available, so the SSH password is kept for this session only and will be empty at the next start.</source>
        <translation>系统没有可用的凭据存储，因此 SSH 密码仅在本次会话中保留，下次启动时将为空。</translation>
    </message>
    <message>
        <source>The upstream proxy host is empty: type a host name or an IPv4 address, or untick Upstream Proxy.</source>
        <translation>上游代理主机为空：请输入主机名或 IPv4 地址，或取消勾选“上游代理”。</translation>
    </message>
    <message>
        <source>The upstream proxy host must be a host name or an IPv4 address, without quotes, backslashes, blanks or control characters.</source>
        <translation>上游代理主机必须是主机名或 IPv4 地址，不得含有引号、反斜杠、空格或控制字符。</translation>
    </message>
    <message>
        <source>The upstream proxy port must be a number from 1 to 65535.</source>
        <translation>上游代理端口必须是 1 到 65535 之间的数字。</translation>
    </message>
    <message>
        <source>No credential store of the system is available, so the password of shared lines is kept for this session only and will be empty at the next start.</source>
        <translation>系统没有可用的凭据存储，因此共享线路的密码仅在本次会话中保留，下次启动时将为空。</translation>
    </message>
    <message>
        <source>Psiphon Configuration Setting Saved Successfully!</source>
        <translation>Psiphon 配置设置已成功保存！</translation>
    </message>
</context>
<context>
    <name>supervision</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; 不是有效的整数值</translation>
    </message>
    <message>
        <source>%1: %2 is missing, so the client was not started</source>
        <translation>%1：缺少 %2，因此未启动客户端</translation>
    </message>
    <message>
        <source>%1: the client ended (%2)</source>
        <translation>%1：客户端已结束（%2）</translation>
    </message>
    <message>
        <source>The command line of the client is empty</source>
        <translation>客户端的命令行为空</translation>
    </message>
    <message>
        <source>The process runner is still running &quot;%1&quot;</source>
        <translation>进程运行器仍在运行 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Cannot run &quot;%1&quot;: %2</source>
        <translation>无法运行 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>退出码 %1</translation>
    </message>
    <message>
        <source>crashed with code 0x%1</source>
        <translation>已崩溃，代码 0x%1</translation>
    </message>
    <message>
        <source>killed by signal %1</source>
        <translation>被信号 %1 终止</translation>
    </message>
    <message>
        <source>No Psiphon client was found at:
%1

Put a copy of the Psiphon console client there under that name, with its configuration file (psiphon1.config for instance 1, and so on) beside it, then press Stop and Start.</source>
        <translation>在以下位置未找到 Psiphon 客户端：
%1

请将 Psiphon 命令行客户端以该名称放到那里，并在旁边放上它的配置文件（实例 1 为 psiphon1.config，依此类推），然后按“停止”再按“启动”。</translation>
    </message>
    <message>
        <source>it did not start within %1 ms</source>
        <translation>未在 %1 毫秒内启动</translation>
    </message>
    <message>
        <source>&quot;%1&quot; did not end in time when it was stopped</source>
        <translation>“%1”在停止时未能及时结束</translation>
    </message>
    <message>
        <source>%1: the client keeps stopping right after its start; it is restarted in %2 s</source>
        <translation>%1：客户端屡次在启动后立即停止；将在 %2 秒后重启</translation>
    </message>
    <message>
        <source>%1: the client stopped right after its start without an Error notice (%2)</source>
        <translation>%1：客户端在启动后立即停止，没有 Error 通知（%2）</translation>
    </message>
    <message>
        <source>%1: the client stopped: %2</source>
        <translation>%1：客户端已停止：%2</translation>
    </message>
    <message>
        <source>%1: the client&apos;s configuration turns its diagnostic notices off (EmitDiagnosticNotices), so Orvane sees when its tunnel comes and goes but not its connection attempts or server addresses</source>
        <translation>%1：客户端的配置关闭了其诊断通知（EmitDiagnosticNotices），因此 Orvane 能看到隧道何时建立、何时断开，但看不到连接尝试和服务器地址</translation>
    </message>
    <message>
        <source>%1: still no server in %2; it is tried again in %3 s</source>
        <translation>%1：%2 仍然没有服务器；%3 秒后重试</translation>
    </message>
    <message>
        <source>%1: no server in %2 right now</source>
        <translation>%1：%2 目前没有服务器</translation>
    </message>
</context>
<context>
    <name>switching</name>
    <message>
        <source>a request had no answer for %1 s</source>
        <translation>有请求 %1 秒无应答</translation>
    </message>
    <message>
        <source>nothing carried for %1 s</source>
        <translation>%1 秒未传输任何数据</translation>
    </message>
    <message>
        <source>checked again</source>
        <translation>再次检测</translation>
    </message>
    <message>
        <source>%1: responding again: the check through its proxy passed</source>
        <translation>%1：已恢复响应：经其代理的检测已通过</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1；%2</translation>
    </message>
    <message>
        <source>%1: not responding: %2</source>
        <translation>%1：无响应：%2</translation>
    </message>
    <message>
        <source>%1 connection refused</source>
        <translation>%1 个连接被拒绝</translation>
    </message>
    <message>
        <source>%1 connections refused</source>
        <translation>%1 个连接被拒绝</translation>
    </message>
    <message>
        <source>%1 connection closed without an answer</source>
        <translation>%1 个连接未应答即关闭</translation>
    </message>
    <message>
        <source>%1 connections closed without an answer</source>
        <translation>%1 个连接未应答即关闭</translation>
    </message>
    <message>
        <source>%1 connection answered with a gateway error</source>
        <translation>%1 个连接返回网关错误</translation>
    </message>
    <message>
        <source>%1 connections answered with a gateway error</source>
        <translation>%1 个连接返回网关错误</translation>
    </message>
    <message>
        <source>, </source>
        <translation>，</translation>
    </message>
    <message>
        <source>the check through its proxy timed out</source>
        <translation>经其代理的检测超时</translation>
    </message>
    <message>
        <source>the check through its proxy was refused</source>
        <translation>经其代理的检测被拒绝</translation>
    </message>
    <message>
        <source>the check through its proxy was closed without an answer</source>
        <translation>经其代理的检测未应答即关闭</translation>
    </message>
    <message>
        <source>the check through its proxy got a gateway error</source>
        <translation>经其代理的检测收到网关错误</translation>
    </message>
    <message>
        <source>the check through its proxy passed</source>
        <translation>经其代理的检测已通过</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; 不是有效的浮点数值</translation>
    </message>
    <message>
        <source>The check addresses do not answer through tunnels that carry traffic: instances are judged by their traffic alone</source>
        <translation>检测地址无法通过正在传输流量的隧道应答：仅按各实例自身的流量判断</translation>
    </message>
    <message>
        <source>Line %1 starts using %2</source>
        <translation>线路 %1 开始使用 %2</translation>
    </message>
    <message>
        <source>Line %1 stops using %2</source>
        <translation>线路 %1 停止使用 %2</translation>
    </message>
</context>
</TS>
