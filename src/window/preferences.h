#pragma once

#include <QMap>
#include <QPoint>
#include <QString>
#include <optional>

namespace bramble {

// The player's choices that outlive a run: scale to fit, full screen,
// reading aloud, and where the panels beside the game were put. They are kept with QSettings where the desktop keeps
// settings ($XDG_CONFIG_HOME/bramblecap/bramblecap.conf, or under
// ~/.config), written as soon as the player changes one. A file that cannot
// be read or makes no sense counts for nothing: every choice in it stays at
// its default, off.
class Preferences {
public:
    // The choices kept in `file`; with no file, nothing is kept.
    explicit Preferences(const QString& file = DefaultFile());

    // The desktop's place; empty with no home folder to keep it in.
    static QString DefaultFile();

    bool scaleToFit() const { return scaleToFit_; }
    bool fullScreen() const { return fullScreen_; }
    bool readAloud() const { return readAloud_; }
    void setScaleToFit(bool on);
    void setFullScreen(bool on);
    void setReadAloud(bool on);
    // Where the player put a panel (by its name), from the main window's
    // top left; none until the player moves it.
    std::optional<QPoint> panelPlace(const QString& panel) const;
    void setPanelPlace(const QString& panel, QPoint offset);

    const QString& file() const { return file_; }

private:
    void write();

    QString file_;
    bool scaleToFit_ = false;
    bool fullScreen_ = false;
    bool readAloud_ = false;
    QMap<QString, QPoint> panels_;
    bool damaged_ = false;  // the file found at start counted for nothing
};

}  // namespace bramble
