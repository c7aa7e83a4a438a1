#include "window/preferences.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringDecoder>
#include <cstdio>
#include <utility>

#include "core/xdg.h"

namespace bramble {

namespace {

constexpr const char* kScaleToFit = "window/scaleToFit";
constexpr const char* kFullScreen = "window/fullScreen";
constexpr const char* kReadAloud = "talk/readAloud";

// Only what this game writes counts: QVariant would take any word but
// "false" for true.
bool choice(const QSettings& settings, const char* key)
{
    return settings.value(QLatin1String(key)).toString() == QLatin1String("true");
}

// Whether `file` reads as a settings file, line by line: text, each line a
// [section], a key=value, a comment or nothing. QSettings reads on through
// rubbish and takes what it finds; a file damaged anywhere counts for
// nothing here.
bool Sound(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = in.readAll();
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
    if (file_.isEmpty() || !QFileInfo::exists(file_))
        return;
    damaged_ = !Sound(file_);
    if (damaged_)
        return;
    const QSettings settings(file_, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) {
        damaged_ = true;
        return;
    }
    scaleToFit_ = choice(settings, kScaleToFit);
    fullScreen_ = choice(settings, kFullScreen);
    readAloud_ = choice(settings, kReadAloud);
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
    settings.sync();
    // Playing goes on: the choice holds for this run.
    if (settings.status() != QSettings::NoError)
        std::fprintf(stderr, "bramblecap: the settings cannot be written to %s\n", qPrintable(file_));
}

}  // namespace bramble
