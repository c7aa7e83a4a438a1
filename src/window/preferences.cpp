#include "window/preferences.h"

#include <QDir>
#include <QSettings>
#include <cstdio>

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
    const QSettings settings(file_, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return;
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
    // Every choice at once: a file that was damaged holds all of them again.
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
