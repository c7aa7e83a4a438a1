#include "core/leftovers.h"

#include <QFile>
#include <algorithm>
#include <dirent.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace bramble {

namespace {

constexpr std::size_t kTail = 7;  // ".XXXXXX"

bool hasTemporaryTail(std::string_view name)
{
    if (name.size() <= kTail || name[name.size() - kTail] != '.')
        return false;
    const std::string_view tail = name.substr(name.size() - kTail + 1);
    return std::all_of(tail.begin(), tail.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
}

}  // namespace

void RemoveLeftoverTemporaries(const QString& dir, const std::function<bool(const QString& file)>& isOurs)
{
    if (dir.isEmpty())
        return;  // no folder at all, not the current one
    // Read by hand, the name looked at before anything else: this runs at
    // start, over a save folder that may hold a great many saves.
    const QByteArray folderPath = QFile::encodeName(dir);
    DIR* folder = ::opendir(folderPath.constData());
    if (!folder)
        return;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string_view name(entry->d_name);
        if (!hasTemporaryTail(name) || (entry->d_type != DT_REG && entry->d_type != DT_UNKNOWN))
            continue;
        if (!isOurs(QFile::decodeName(QByteArray(name.data(), qsizetype(name.size() - kTail)))))
            continue;
        // A plain file only: never a link, nor what it points to.
        const QByteArray path = folderPath + '/' + entry->d_name;
        struct stat info {};
        if (::lstat(path.constData(), &info) == 0 && S_ISREG(info.st_mode))
            ::unlink(path.constData());
    }
    ::closedir(folder);
}

}  // namespace bramble
