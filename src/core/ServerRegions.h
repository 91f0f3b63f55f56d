#pragma once

#include <QString>
#include <QStringList>

namespace core {

// The server regions a client can be asked for (its `EgressRegion`), by their two-letter
// codes: the seven every installation offers, and those the clients report as available
// (`AvailableEgressRegions`), which config.kfg keeps as space-separated codes. The empty code
// is "Best Performance": the client picks the region itself.
class ServerRegions {
  public:
    // Whether `text` is a region code: two ASCII capital letters. Only such codes are ever
    // offered or written into a client's file, whatever a client or config.kfg says.
    static bool isCode(const QString& text);

    // The seven regions every installation offers, in list order.
    static QStringList builtInCodes();

    // The codes of the list the user chooses from: the empty code first, then the built-in
    // codes and every region code among `reported` (space-separated), each once, in the
    // order of their codes. Without reported codes it is exactly the built-in list.
    static QStringList offered(const QString& reported);

    // `stored` (space-separated codes) with every region code of `reported` added: each once,
    // in code order, anything that is no region code left out.
    static QString merged(const QString& stored, const QStringList& reported);

    // The region's name in the user's language: "Best Performance" for the empty code; for a
    // code without a translated name, its English country name and the code ("Iceland (IS)"),
    // or the code alone when Qt knows no country by it.
    static QString nameOf(const QString& code);
};

}  // namespace core
