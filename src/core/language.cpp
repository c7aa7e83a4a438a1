#include "core/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "core/game_data.h"

namespace bramble {

namespace {

const QString kEnglish = QStringLiteral("en");
// Where the build puts each catalogue, compiled, in the game's data
// (cmake/Translations.cmake).
const QString kCatalogues = QStringLiteral(":/i18n");

QString catalogueOf(const QString& code) { return QStringLiteral("%1/bramblecap_%2.qm").arg(kCatalogues, code); }

// The language's own code of a desktop's name for it ("fr-FR" -> "fr").
QString codeOf(const QString& name)
{
    const QLocale locale(name);
    return locale.language() == QLocale::C ? QString() : QLocale::languageToCode(locale.language());
}

struct Installed {
    QString code = kEnglish;
    std::unique_ptr<QTranslator> game;
    std::unique_ptr<QTranslator> qt;
};

Installed& installed()
{
    static Installed now;
    return now;
}

// The locale for dates and numbers in that language: the desktop's own
// where it speaks it (and for English, the game's own language, as it
// always was), else the language as spoken in the desktop's country if
// that is a place it is spoken, else where it is spoken most.
QLocale localeFor(const QString& code)
{
    const QLocale desktop = QLocale::system();
    const QLocale::Language language = QLocale::codeToLanguage(code);
    if (language == QLocale::English || desktop.language() == language)
        return desktop;
    const QLocale there(language, desktop.territory());
    return there.language() == language && there.territory() == desktop.territory() ? there : QLocale(language);
}

}  // namespace

QStringList Languages()
{
    // The catalogues come with the game: looked for once, not at each switch.
    static const QStringList codes = [] {
        RequireGameData();
        QStringList found{kEnglish};
        const QStringList files = QDir(kCatalogues).entryList({QStringLiteral("bramblecap_*.qm")}, QDir::Files, QDir::Name);
        for (const QString& file : files) {
            const QString code = file.section(QLatin1Char('_'), 1).section(QLatin1Char('.'), 0, 0);
            if (code != kEnglish && !code.isEmpty())
                found << code;
        }
        return found;
    }();
    return codes;
}

QString LanguageName(const QString& code)
{
    if (code == kEnglish)
        return QStringLiteral("English");  // not "American English": the game's English is everyone's
    const QLocale locale(code);
    QString name = locale.nativeLanguageName();
    // Some languages are named for the country of their locale ("español
    // de España"): the game's is the language of everyone who speaks it.
    const QString country = locale.nativeTerritoryName();
    if (!country.isEmpty() && name.endsWith(country) && name.size() > country.size())
        name = name.section(QLatin1Char(' '), 0, 0);
    if (!name.isEmpty())
        name[0] = name[0].toUpper();  // "français" at the start of a line
    return name;
}

QString ChosenLanguage(const QString& kept, const QStringList& desktop)
{
    const QStringList ours = Languages();
    if (ours.contains(kept))
        return kept;
    for (const QString& name : desktop) {
        const QString code = codeOf(name);
        if (ours.contains(code))
            return code;
    }
    return kEnglish;
}

bool UseLanguage(const QString& code)
{
    if (!Languages().contains(code))
        return false;
    Installed& now = installed();
    auto game = std::make_unique<QTranslator>();
    auto qt = std::make_unique<QTranslator>();
    if (code != kEnglish) {
        if (!game->load(catalogueOf(code)))
            return false;
        // Qt's own words are the desktop's to have: without them a key's
        // name stays English.
        if (!qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            qt.reset();
    } else {
        game.reset();
        qt.reset();
    }
    // The old ones out first: each install or removal tells every window,
    // and the last tells it of the language it is left in.
    if (now.qt)
        QCoreApplication::removeTranslator(now.qt.get());
    if (now.game)
        QCoreApplication::removeTranslator(now.game.get());
    QLocale::setDefault(localeFor(code));
    if (qt)
        QCoreApplication::installTranslator(qt.get());
    if (game)
        QCoreApplication::installTranslator(game.get());
    now.code = code;
    now.game = std::move(game);
    now.qt = std::move(qt);
    return true;
}

QString CurrentLanguage() { return installed().code; }

}  // namespace bramble
