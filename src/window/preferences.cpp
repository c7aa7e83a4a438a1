#include "window/preferences.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStringDecoder>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "core/leftovers.h"
#include "core/xdg.h"

namespace bramble {

namespace {

constexpr const char* kScaleToFit = "window/scaleToFit";
constexpr const char* kFullScreen = "window/fullScreen";
constexpr const char* kReadAloud = "talk/readAloud";
constexpr const char* kPanels = "panels";  // a group: one "x y" a panel

// A place as this game writes it, "x y" in whole pixels; nothing else.
std::optional<QPoint> Place(const QString& text)
{
    static const QRegularExpression shape(QStringLiteral("^(-?[0-9]{1,6}) (-?[0-9]{1,6})$"));
    const QRegularExpressionMatch match = shape.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return QPoint(match.captured(1).toInt(), match.captured(2).toInt());
}

// Only what this game writes counts: QVariant would take any word but
// "false" for true.
bool choice(const QSettings& settings, const char* key)
{
    return settings.value(QLatin1String(key)).toString() == QLatin1String("true");
}

// The game writes well under a hundred bytes; a player's hand or an older
// game might add a few lines. Anything longer is no settings file of ours.
constexpr qint64 kMostBytes = 64 * 1024;

// The bytes of `file` when it is a plain file of a sensible size. What is
// opened is what is looked at, before a byte is read: a pipe in its place
// would hold the start up for ever, a link to a device would read without
// end. None for anything else, and for no file at all (*missing says so).
std::optional<QByteArray> Contents(const QString& file, bool* missing)
{
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    *missing = fd < 0 && errno == ENOENT;
    if (fd < 0)
        return std::nullopt;
    QFile in;
    if (!in.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kMostBytes)
        return std::nullopt;
    // It may have grown since: never more than the limit is read.
    QByteArray bytes = in.read(kMostBytes + 1);
    if (bytes.size() > kMostBytes || in.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

// Whether these bytes read as a settings file, line by line: text, each
// line a [section], a key=value, a comment or nothing. QSettings reads on
// through rubbish and takes what it finds; a file damaged anywhere counts
// for nothing here.
bool Sound(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    if (utf8.hasError())
        return false;
    for (QStringView line : QStringView(text).split(u'\n')) {
        line = line.trimmed();
        for (QChar c : line)
            if (c.category() == QChar::Other_Control)
                return false;
        if (!line.isEmpty() && !line.startsWith(u'[') && !line.startsWith(u';') && !line.startsWith(u'#') &&
            !line.contains(u'='))
            return false;
    }
    return true;
}

}  // namespace

QString Preferences::DefaultFile()
{
    const QString folder = XdgFolder("XDG_CONFIG_HOME", ".config");
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("bramblecap.conf"));
}

Preferences::Preferences(const QString& file) : file_(file)
{
    if (file_.isEmpty())
        return;
    // A run killed while it wrote the file leaves QSettings' temporary file.
    const QFileInfo place(file_);
    RemoveLeftoverTemporaries(place.path(), [name = place.fileName()](const QString& f) { return f == name; });
    bool missing = false;
    const std::optional<QByteArray> bytes = Contents(file_, &missing);
    if (missing)
        return;
    damaged_ = !bytes || !Sound(*bytes);
    if (damaged_)
        return;
    QSettings settings(file_, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) {
        damaged_ = true;
        return;
    }
    scaleToFit_ = choice(settings, kScaleToFit);
    fullScreen_ = choice(settings, kFullScreen);
    readAloud_ = choice(settings, kReadAloud);
    settings.beginGroup(QLatin1String(kPanels));
    for (const QString& panel : settings.childKeys())
        if (const std::optional<QPoint> place = Place(settings.value(panel).toString()))
            panels_.insert(panel, *place);
    settings.endGroup();
}

std::optional<QPoint> Preferences::panelPlace(const QString& panel) const
{
    const auto found = panels_.constFind(panel);
    return found == panels_.constEnd() ? std::nullopt : std::optional<QPoint>(*found);
}

void Preferences::setPanelPlace(const QString& panel, QPoint offset)
{
    panels_.insert(panel, offset);
    write();
}

void Preferences::setScaleToFit(bool on)
{
    scaleToFit_ = on;
    write();
}

void Preferences::setFullScreen(bool on)
{
    fullScreen_ = on;
    write();
}

void Preferences::setReadAloud(bool on)
{
    readAloud_ = on;
    write();
}

void Preferences::write()
{
    if (file_.isEmpty())
        return;
    // A damaged file makes way for a sound one, with every choice in it.
    if (std::exchange(damaged_, false))
        QFile::remove(file_);
    QSettings settings(file_, QSettings::IniFormat);
    settings.setValue(QLatin1String(kScaleToFit), scaleToFit_);
    settings.setValue(QLatin1String(kFullScreen), fullScreen_);
    settings.setValue(QLatin1String(kReadAloud), readAloud_);
    for (auto it = panels_.cbegin(); it != panels_.cend(); ++it)
        settings.setValue(QLatin1String(kPanels) + u'/' + it.key(), QStringLiteral("%1 %2").arg(it->x()).arg(it->y()));
    settings.sync();
    // Playing goes on: the choice holds for this run.
    if (settings.status() != QSettings::NoError)
        std::fprintf(stderr, "bramblecap: the settings cannot be written to %s\n", qPrintable(file_));
}

}  // namespace bramble
