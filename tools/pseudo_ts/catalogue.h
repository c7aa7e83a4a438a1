#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace bramble {

// One message of a translation catalogue (.ts), as Qt Linguist keeps it.
struct CatalogueMessage {
    QString context;
    QString source;
    QString comment;  // the disambiguation, part of the message's key
    QString extraComment;  // the //: note to the translator
    bool numerus = false;
    bool finished = false;  // translated, and not marked unfinished
    // The translation; for a message with a count, one text per plural form.
    QStringList translations;
};

struct Catalogue {
    QString language;
    QList<CatalogueMessage> messages;  // vanished and obsolete ones left out
};

// The catalogue at `path`, or nothing with the reason in `error`.
std::optional<Catalogue> ReadCatalogue(const QString& path, QString* error);

// Writes `catalogue` as a .ts file Qt's lrelease reads; false with the
// reason in `error`.
bool WriteCatalogue(const Catalogue& catalogue, const QString& path, QString* error);

}  // namespace bramble
