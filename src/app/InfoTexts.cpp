#include "app/InfoTexts.h"

#include <QStringList>

#include "core/MessageSink.h"

namespace app {
namespace {

QString lines(const QStringList& list) {
    return list.join(QLatin1Char('\n'));
}

}  // namespace

QString InfoTexts::whatsNew() {
    return lines({
        QStringLiteral("What's New in this Version - Apa yang Baru"),
        rule(),
        QStringLiteral("Versi 1.2 XE"),
        QStringLiteral("1. Perbaikan kecil di beberapa bagian (minor fixes)."),
        QStringLiteral("2. Dibangun ulang dengan development tools versi yang lebih baru."),
        QString(),
        QStringLiteral("Versi 1.1 XE"),
        QStringLiteral("1. Banyak skin baru ditambahkan, pilih di halaman O-Settings."),
        QStringLiteral("2. Minor fault dari versi 1.0 XE sudah diperbaiki."),
        QString(),
        QStringLiteral("Versi 1.0 XE"),
        QStringLiteral("1. Sama dengan rilis 1.4 sebelumnya, tetapi tanpa IP checker,"),
        QStringLiteral("    tanpa dukungan Plink dan tanpa multi-skin."),
        QStringLiteral("2. Bitvise SSH Client dipakai sebagai pengganti Plink."),
        QStringLiteral("3. Jauh lebih stabil daripada versi 1.4 (much more stable)."),
        QStringLiteral("4. Dibangun dengan development tools versi yang lebih lama."),
        QString(),
        QStringLiteral("Selamat mencoba - enjoy the ride!"),
    });
}

QString InfoTexts::notices() {
    return lines({
        QStringLiteral("Orvane Notices - Baca Saya - Read Me"),
        rule(),
        QString(),
        QStringLiteral("1. Jangan pernah mengedit file konfigurasi Psiphon (psiphon1.config,"),
        QStringLiteral("    psiphon2.config, psiphon3.config) secara manual, or Orvane may"),
        QStringLiteral("    fail to work."),
        QStringLiteral("2. Tim Orvane tidak menjamin salinan yang didapat lewat link"),
        QStringLiteral("    shortener berbayar (pay-per-click), karena Orvane tidak pernah"),
        QStringLiteral("    dibagikan dengan cara itu."),
        QStringLiteral("3. Silakan bagikan Orvane ke siapa saja, but never through such"),
        QStringLiteral("    pay-per-click links."),
        QStringLiteral("4. Ingin mendukung tim Orvane (donasi dan lain-lain)? Hubungi kami di"),
        QStringLiteral("    halaman media sosial: klik status bar di bagian bawah."),
        QStringLiteral("5. Mohon maaf atas kekurangan dan kesalahan yang masih ada."),
        QStringLiteral(
            "6. Pertanyaan lain? Tanyakan di halaman media sosial kami (klik status bar)."),
        QString(),
        QStringLiteral("    Bebas dibagikan, asal tidak lewat link berbayar - share freely, not "
                       "via paid links."),
        QStringLiteral("Terima kasih - thank you for using Orvane!"),
    });
}

QString InfoTexts::glossary() {
    return lines({
        QStringLiteral("Kamus Orvane"),
        rule(),
        QStringLiteral("- KickStart\tMemaksa restart client Psiphon yang terus-menerus"),
        QStringLiteral("\t\tconnecting dan tidak kunjung tersambung."),
        QStringLiteral("- AutoResetLimit\tMemaksa restart client Psiphon setelah"),
        QStringLiteral("\t\ttransfer data mencapai batas MB yang diatur."),
        QStringLiteral("- UpStreamProxy\tPengaturan proxy untuk client Psiphon;"),
        QStringLiteral("\t\tbiarkan tidak dicentang kecuali memang diperlukan."),
        QStringLiteral("- Server Region\tRegion server Psiphon yang dipakai."),
        QStringLiteral("- Working Mode\tCara kerja Orvane; pilih yang sesuai kebutuhan."),
        QStringLiteral("- O-Tunnel\tAkun SSH tunnel yang dipakai; Orvane memakai"),
        QStringLiteral("\t\tport 443 secara default."),
    });
}

void InfoTexts::showReadMe(core::MessageSink& messages) {
    messages.showInformation(whatsNew());
    messages.showPlain(notices());
}

void InfoTexts::showHelp(core::MessageSink& messages) {
    messages.showInformation(glossary());
}

}  // namespace app
