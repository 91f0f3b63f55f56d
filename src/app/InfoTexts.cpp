/*
 * Puts together fixed texts for the user and hands them to a message sink for display. Each text
 * is built on demand from a heading, a rule and a body, so a call made after the translators
 * change gives the new language. Heading and body are translated separately, while the rule stays
 * outside translation. Nothing is kept between calls; the show functions only settle which text
 * goes out, as which kind of message and in what order.
 */
#include "app/InfoTexts.h"

#include "core/MessageSink.h"

namespace app {

QString InfoTexts::whatsNew() {
    // The body is one source string made of adjacent literals, and Qt looks a translation up by
    // the whole of it: changing a single character here makes existing translations miss until
    // they are updated. The newest version, 1.2 XE, also stands in the main window's About label,
    // so the two need to change together.
    return tr("What's New in this Version - Apa yang Baru") + u'\n' + rule() + u'\n' +
           tr("Versi 1.2 XE\n"
              "1. Perbaikan kecil di beberapa bagian (minor fixes).\n"
              "2. Dibangun ulang dengan development tools versi yang lebih baru.\n"
              "\n"
              "Versi 1.1 XE\n"
              "1. Banyak skin baru ditambahkan, pilih di halaman O-Settings.\n"
              "2. Minor fault dari versi 1.0 XE sudah diperbaiki.\n"
              "\n"
              "Versi 1.0 XE\n"
              "1. Sama dengan rilis 1.4 sebelumnya, tetapi tanpa IP checker,\n"
              "    tanpa dukungan Plink dan tanpa multi-skin.\n"
              "2. Bitvise SSH Client dipakai sebagai pengganti Plink.\n"
              "3. Jauh lebih stabil daripada versi 1.4 (much more stable).\n"
              "4. Dibangun dengan development tools versi yang lebih lama.\n"
              "\n"
              "Selamat mencoba - enjoy the ride!");
}

QString InfoTexts::notices() {
    // The body's own leading line break makes the empty line below the rule; a translation has to
    // keep it.
    return tr("Orvane Notices - Baca Saya - Read Me") + u'\n' + rule() + u'\n' +
           tr("\n"
              "1. Jangan pernah mengedit file konfigurasi Psiphon (psiphon1.config,\n"
              "    psiphon2.config, psiphon3.config) secara manual, or Orvane may\n"
              "    fail to work.\n"
              "2. Tim Orvane tidak menjamin salinan yang didapat lewat link\n"
              "    shortener berbayar (pay-per-click), karena Orvane tidak pernah\n"
              "    dibagikan dengan cara itu.\n"
              "3. Silakan bagikan Orvane ke siapa saja, but never through such\n"
              "    pay-per-click links.\n"
              "4. Ingin mendukung tim Orvane (donasi dan lain-lain)? Hubungi kami di\n"
              "    halaman media sosial: klik status bar di bagian bawah.\n"
              "5. Mohon maaf atas kekurangan dan kesalahan yang masih ada.\n"
              "6. Pertanyaan lain? Tanyakan di halaman media sosial kami (klik status bar).\n"
              "\n"
              "    Bebas dibagikan, asal tidak lewat link berbayar - share freely, not via paid "
              "links.\n"
              "Terima kasih - thank you for using Orvane!");
}

QString InfoTexts::glossary() {
    // The tabs belong to the translated string, so a translation must carry them to keep the
    // explanations in their column.
    return tr("Kamus Orvane") + u'\n' + rule() + u'\n' +
           tr("- KickStart\tMemaksa restart client Psiphon yang terus-menerus\n"
              "\t\tconnecting dan tidak kunjung tersambung.\n"
              "- AutoResetLimit\tMemaksa restart client Psiphon setelah\n"
              "\t\ttransfer data mencapai batas MB yang diatur.\n"
              "- UpStreamProxy\tPengaturan proxy untuk client Psiphon;\n"
              "\t\tbiarkan tidak dicentang kecuali memang diperlukan.\n"
              "- Server Region\tRegion server Psiphon yang dipakai.\n"
              "- Working Mode\tCara kerja Orvane; pilih yang sesuai kebutuhan.\n"
              "- O-Tunnel\tAkun SSH tunnel yang dipakai; Orvane memakai\n"
              "\t\tport 443 secara default.");
}

void InfoTexts::showReadMe(core::MessageSink& messages) {
    messages.showInformation(whatsNew());
    messages.showPlain(notices());
}

void InfoTexts::showHelp(core::MessageSink& messages) {
    messages.showInformation(glossary());
}

}  // namespace app
