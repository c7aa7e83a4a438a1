#pragma once

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include "catalogue.h"

namespace bramble {

// A language's words as the tests read them: every message of the
// catalogue with the text a player of that language sees. English is the
// catalogue's source text; the others their translations, where finished.
struct Language {
    QString code;  // as the catalogue's file is named
    QString compiled;  // the compiled catalogue a translator loads; empty for English
    Catalogue catalogue;
    // The text shown for message `m` (each plural form for a count).
    QStringList shown(const CatalogueMessage& m) const
    {
        if (code == QLatin1String("en") || !m.finished)
            return {m.source};
        return m.translations;
    }
};

// English, then each language of translations/ (BRAMBLE_TRANSLATIONS), then
// the pseudo-language the build wrote (BRAMBLE_PSEUDO_TS). Fails the calling
// test where one cannot be read.
inline QList<Language> ReadLanguages()
{
    QList<Language> languages;
    const QDir dir(QStringLiteral(BRAMBLE_TRANSLATIONS));
    QStringList paths;
    for (const QString& name : dir.entryList({QStringLiteral("bramblecap_*.ts")}, QDir::Files, QDir::Name))
        paths << dir.filePath(name);
    paths << QStringLiteral(BRAMBLE_PSEUDO_TS);
    for (const QString& path : paths) {
        QString error;
        const std::optional<Catalogue> catalogue = ReadCatalogue(path, &error);
        if (!catalogue) {
            QTest::qFail(qPrintable(error), __FILE__, __LINE__);
            return {};
        }
        if (languages.isEmpty())
            languages.append({QStringLiteral("en"), QString(), *catalogue});
        // The game's own are in its resources; the pseudo-language's beside
        // its catalogue, where the build wrote both.
        const QString code = QFileInfo(path).completeBaseName().section(QLatin1Char('_'), 1);
        const QString compiled = path == QLatin1String(BRAMBLE_PSEUDO_TS)
                                     ? QString(path).replace(QLatin1String(".ts"), QLatin1String(".qm"))
                                     : QStringLiteral(":/i18n/bramblecap_%1.qm").arg(code);
        languages.append({code, compiled, *catalogue});
    }
    return languages;
}

// The placeholders of a text, sorted: %1 to %99, with or without L, and %n.
inline QStringList Placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%L?(?:[1-9][0-9]?|n)"));
    QStringList found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found << it.next().captured().remove(QLatin1Char('L'));
    found.sort();
    return found;
}

}  // namespace bramble
