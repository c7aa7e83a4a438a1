#include "core/game_data.h"

#include <QDir>
#include <QFileInfo>
#include <QResource>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace bramble {

namespace {

// Plain characters: read before main(), perhaps before this file's statics.
constexpr char kDataFile[] = "bramblecap.rcc";

// The program's own folder. Asked of the kernel, not of QCoreApplication:
// the data is registered before main() makes one.
QString programFolder() { return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath(); }

QStringList places()
{
    const QString named = qEnvironmentVariable("BRAMBLECAP_DATA");
    if (!named.isEmpty())
        return {named};
    const QDir program(programFolder());
    QStringList found{program.filePath(QLatin1String(kDataFile))};
#ifdef BRAMBLE_INSTALLED_DATA
    found << QDir::cleanPath(program.filePath(QStringLiteral(BRAMBLE_INSTALLED_DATA)));
#endif
#ifdef BRAMBLE_BUILT_DATA
    found << QStringLiteral(BRAMBLE_BUILT_DATA);
#endif
    found.removeDuplicates();
    return found;
}

// The file found and registered, once, and let go of at exit: Qt would
// keep it for good, which a leak checker counts against every program.
class Loaded {
public:
    Loaded()
    {
        const QStringList tried = places();
        QStringList unreadable;
        for (const QString& place : tried) {
            if (!QFileInfo(place).isFile())
                continue;
            if (QResource::registerResource(place)) {
                file_ = place;
                return;
            }
            unreadable << place;
        }
        if (!unreadable.isEmpty())
            error_ = QStringLiteral("The game's data file %1 is damaged: reinstall the game, or build it again.")
                         .arg(unreadable.join(QStringLiteral(", ")));
        else
            error_ = QStringLiteral("The game's data (%1) is missing: it was looked for in %2. Reinstall the game, "
                                    "or build it again.")
                         .arg(QLatin1String(kDataFile), tried.join(QStringLiteral(", ")));
    }
    ~Loaded()
    {
        if (!file_.isEmpty())
            QResource::unregisterResource(file_);
    }
    bool ok() const { return !file_.isEmpty(); }
    const QString& error() const { return error_; }

private:
    QString file_;
    QString error_;
};

const Loaded& loaded()
{
    static const Loaded once;
    return once;
}

// Every ":/" file there from the first line of main(), and of a test's.
void loadAtStart() { loaded(); }
Q_CONSTRUCTOR_FUNCTION(loadAtStart)

}  // namespace

bool LoadGameData(QString* error)
{
    if (error)
        *error = loaded().error();
    return loaded().ok();
}

void RequireGameData()
{
    if (loaded().ok())
        return;
    std::fprintf(stderr, "bramblecap: %s\n", qPrintable(loaded().error()));
    std::abort();
}

}  // namespace bramble
