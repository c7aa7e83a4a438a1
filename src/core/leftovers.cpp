#include "core/leftovers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace bramble {

void RemoveLeftoverTemporaries(const QString& dir, const std::function<bool(const QString& file)>& isOurs)
{
    if (dir.isEmpty())
        return;  // no folder at all, not the current one
    static const QRegularExpression temporary(QStringLiteral("^(.+)\\.[A-Za-z0-9]{6}$"));
    const QDir folder(dir);
    // Not a name filter: a player's name may hold '*', '?' or '['.
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QRegularExpressionMatch match = temporary.match(name);
        if (!match.hasMatch() || !isOurs(match.captured(1)))
            continue;
        const QFileInfo info(folder.filePath(name));
        if (info.isFile() && !info.isSymLink())
            QFile::remove(info.filePath());
    }
}

}  // namespace bramble
