#pragma once

#include <QKeyCombination>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QString>
#include <array>
#include <optional>

namespace bramble {

// The player's choices that outlive a run: scale to fit, full screen,
// reading aloud and its rate, the text's size, calm screens, high contrast,
// the sound (music, effects and speech, each on or off at its volume; mono;
// all muted; captions), the player's own keys, where the panels beside the
// game were put, and the language.
// They are kept in QSettings' INI format where the desktop keeps
// settings ($XDG_CONFIG_HOME/bramblecap/bramblecap.conf, or under
// ~/.config), written as soon as the player changes one; the game never
// waits to write them (a change that finds the file locked is not written,
// and holds for the run). A file that cannot
// be read or makes no sense counts for nothing: every choice in it stays at
// its default, the game as it always was. A value out of its range counts
// for nothing either: that choice alone stays at its default.
class Preferences : public QObject {
    Q_OBJECT
public:
    // What changed, for those who follow the choices as they are made.
    enum class Choice {
        ScaleToFit, FullScreen, ReadAloud, ReadingRate, TextSize, CalmScreens, HighContrast, Keys, Panels, Language,
        Music, Effects, Speech, Mono, Muted, Captions,
    };
    Q_ENUM(Choice)

    // The pace of reading aloud, in percent of each voice's own pace.
    static constexpr int kNormalRate = 100, kSlowestRate = 50, kFastestRate = 200;
    // The size of the text in the talk box, the log, the hint book, the
    // dialogs, the side bar, the focus's name and the keys on the screen, in
    // percent of its size in the game as it was made.
    static constexpr int kNormalTextSize = 100, kLargestTextSize = 200;

    // A sound's volume in percent, 0 to 100.
    static constexpr int kMostVolume = 100;
    static constexpr int kMusicVolume = 70, kEffectsVolume = 90, kSpeechVolume = 100;

    // The game's three sounds, each with its own off and volume.
    enum class Sound { Music, Effects, Speech };

    // An action's own keys, by the name the table of actions keeps it under.
    using OwnKeys = QMap<QString, QList<QKeyCombination>>;

    // The choices kept in `file`; with no file, nothing is kept.
    explicit Preferences(const QString& file = DefaultFile(), QObject* parent = nullptr);

    // The desktop's place; empty with no home folder to keep it in.
    static QString DefaultFile();

    bool scaleToFit() const { return scaleToFit_; }
    bool fullScreen() const { return fullScreen_; }
    bool readAloud() const { return readAloud_; }
    void setScaleToFit(bool on);
    void setFullScreen(bool on);
    void setReadAloud(bool on);

    int readingRate() const { return readingRate_; }
    int textSize() const { return textSize_; }
    // The text size as a factor of the game's own sizes: 1 to 2.
    double textScale() const { return textSize_ / 100.0; }
    // No flicker, no tremble, no motion the player did not ask for.
    bool calmScreens() const { return calmScreens_; }
    // Every text of the game at 7:1 or better on what is behind it.
    bool highContrast() const { return highContrast_; }
    // Each is held to its range.
    void setReadingRate(int percent);
    void setTextSize(int percent);
    void setCalmScreens(bool on);
    void setHighContrast(bool on);

    // Whether a sound is on, and its volume however it is; each volume is
    // held to its range.
    bool soundOn(Sound sound) const { return sounds_[static_cast<int>(sound)].on; }
    int volume(Sound sound) const { return sounds_[static_cast<int>(sound)].volume; }
    void setSoundOn(Sound sound, bool on);
    void setVolume(Sound sound, int percent);
    // The mix folded to both ears, for a player who hears on one side.
    bool mono() const { return mono_; }
    void setMono(bool on);
    // Every sound of the game silent at once (the mute key); the choices
    // under it stay as they were.
    bool muted() const { return muted_; }
    void setMuted(bool on);
    // Whether `sound` is heard now: on, above nothing, and not muted.
    bool heard(Sound sound) const { return !muted_ && soundOn(sound) && volume(sound) > 0; }
    // What a sound tells shows in words: on unless the player turns it off,
    // so that no one misses it.
    bool captions() const { return captions_; }
    void setCaptions(bool on);

    // The actions the player bound keys of their own to, and those keys;
    // an action not in it keeps the table's.
    const OwnKeys& ownKeys() const { return ownKeys_; }
    void setOwnKeys(const OwnKeys& keys);
    // Where the player put a panel (by its name), from the main window's
    // top left; none until the player moves it.
    std::optional<QPoint> panelPlace(const QString& panel) const;
    void setPanelPlace(const QString& panel, QPoint offset);

    // The language the player chose, one of Languages() (core/language.h);
    // empty: the desktop's, whatever it is at each start.
    const QString& language() const { return language_; }
    void setLanguage(const QString& code);

    const QString& file() const { return file_; }

signals:
    // A choice was made that differs from the one before; the new one is
    // already kept.
    void changed(bramble::Preferences::Choice which);

private:
    void write();
    // Keeps and tells a choice that differs from the one before.
    template <typename T>
    void make(T& field, T value, Choice which);

    QString file_;
    bool scaleToFit_ = false;
    bool fullScreen_ = false;
    bool readAloud_ = false;
    int readingRate_ = kNormalRate;
    int textSize_ = kNormalTextSize;
    bool calmScreens_ = false;
    bool highContrast_ = false;
    struct SoundChoice {
        bool on = true;
        int volume = kMostVolume;
        bool operator==(const SoundChoice&) const = default;
    };
    std::array<SoundChoice, 3> sounds_{{{true, kMusicVolume}, {true, kEffectsVolume}, {true, kSpeechVolume}}};
    bool mono_ = false;
    bool muted_ = false;
    bool captions_ = true;
    OwnKeys ownKeys_;
    QMap<QString, QPoint> panels_;
    QString language_;
    bool damaged_ = false;  // the file found at start counted for nothing
};

// Takes up the player's kept choices now and each change to them after,
// for as long as `preferences` lives.
void FollowComforts(Preferences& preferences);

}  // namespace bramble
