/*
 * Resolves the game's folder under an XDG base folder, falling back to a folder in the home
 * folder.
 */
#include "core/xdg.h"

#include <QDir>

namespace bramble {

QString XdgFolder(const char* variable, const char* underHome)
{
    QString base = qEnvironmentVariable(variable);
    if (!QDir::isAbsolutePath(base)) {
        const QString home = qEnvironmentVariable("HOME");
        if (!QDir::isAbsolutePath(home))
            return QString();
        base = QDir(home).filePath(QLatin1String(underHome));
    }
    // cleanPath removes a trailing slash or a dot segment carried in the variable's value.
    return QDir::cleanPath(QDir(base).filePath(QStringLiteral("bramblecap")));
}

}  // namespace bramble
