#include "settings/preferences.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QStringDecoder>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <utility>

#include "core/language.h"
#include "core/leftovers.h"
#include "core/xdg.h"
#include "drawing/comfort.h"
#include "keys/player_actions.h"

namespace bramble {

namespace {

constexpr const char* kScaleToFit = "window/scaleToFit";
constexpr const char* kFullScreen = "window/fullScreen";
constexpr const char* kReadAloud = "talk/readAloud";
constexpr const char* kReadingRate = "talk/readingRate";
constexpr const char* kTextSize = "text/size";
constexpr const char* kCalmScreens = "screens/calm";
constexpr const char* kHighContrast = "screens/highContrast";
constexpr const char* kLanguage = "text/language";
// Each sound's switch and volume, by Preferences::Sound.
constexpr const char* kSoundOn[3] = {"sound/music", "sound/effects", "sound/speech"};
constexpr const char* kSoundVolume[3] = {"sound/musicVolume", "sound/effectsVolume", "sound/speechVolume"};
constexpr const char* kMono = "sound/mono";
constexpr const char* kMuted = "sound/muted";
constexpr const char* kCaptions = "sound/captions";
constexpr const char* kKeys = "keys";  // a group: an action's keys a line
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
bool choice(const QSettings& settings, const char* key, bool otherwise = false)
{
    const QString text = settings.value(QLatin1String(key)).toString();
    return text == QLatin1String("true") || (otherwise && text != QLatin1String("false"));
}

// A whole number in [least, most] as the game writes it; `otherwise` for
// anything else.
int number(const QSettings& settings, const char* key, int least, int most, int otherwise)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,3}$"));
    const QString text = settings.value(QLatin1String(key)).toString();
    if (!digits.match(text).hasMatch())
        return otherwise;
    const int value = text.toInt();
    return value >= least && value <= most ? value : otherwise;
}

// A key as the file keeps it: Qt's portable name, "Ctrl+Q", "Num+7".
QString KeyText(QKeyCombination key) { return QKeySequence(key).toString(QKeySequence::PortableText); }

// A key from its name, only when the name is one the game writes.
std::optional<QKeyCombination> KeyFromText(const QString& text)
{
    const QKeySequence sequence = QKeySequence::fromString(text, QKeySequence::PortableText);
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown || KeyText(sequence[0]) != text)
        return std::nullopt;
    return sequence[0];
}

bool IsAction(const QString& name)
{
    const std::vector<ActionRow>& table = ActionTable();
    return std::any_of(table.begin(), table.end(), [&](const ActionRow& row) { return name == QLatin1String(row.name); });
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
bool WellFormed(const QByteArray& bytes)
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

// The settings file as QSettings writes it: by section, each key as it
// stands in the file and its value as written there.
using IniFile = QMap<QString, QMap<QByteArray, QByteArray>>;

// The lines of a sound file (WellFormed()) as they stand; the keys before any
// section are QSettings' [General].
IniFile IniLines(const QByteArray& bytes)
{
    IniFile ini;
    QString section = QStringLiteral("General");
    for (QByteArray line : bytes.split('\n')) {
        line = line.trimmed();
        if (line.startsWith('[') && line.endsWith(']'))
            section = QString::fromUtf8(line.sliced(1, line.size() - 2));
        else if (const qsizetype equals = line.indexOf('='); equals > 0 && !line.startsWith(';') && !line.startsWith('#'))
            ini[section][line.first(equals).trimmed()] = line.sliced(equals + 1).trimmed();
    }
    return ini;
}

// A key as QSettings writes it: letters, digits, '-', '_' and '.' as they
// are, any other character escaped.
QByteArray IniKey(const QString& key)
{
    QByteArray out;
    for (QChar c : key) {
        const char16_t u = c.unicode();
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-' || u == '_' || u == '.')
            out += char(u);
        else if (u <= 0xFF)
            out += '%' + QByteArray::number(u, 16).rightJustified(2, '0').toUpper();
        else
            out += "%U" + QByteArray::number(u, 16).rightJustified(4, '0').toUpper();
    }
    return out;
}

// A value as QSettings writes it, so that it reads it back the same: in
// quotes where a comma would split it, an equals sign or a semicolon
// would end it or a space at either end would be lost; a quote and a
// backslash escaped, a control character as \x and its hex digits, and so
// is a hex digit that follows one, which the escape would swallow; a
// leading @, which would name a type, doubled.
QByteArray IniText(const QString& value)
{
    QString out;
    bool quoted = value.startsWith(u' ') || value.endsWith(u' ');
    bool afterEscape = false;
    for (QChar c : value) {
        const char16_t u = c.unicode();
        quoted = quoted || u == u',' || u == u'=' || u == u';';
        const bool hexDigit = (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
        if (u == u'"' || u == u'\\') {
            out += u'\\';
            out += c;
            afterEscape = false;
        } else if (u < 0x20 || u == 0x7F || (afterEscape && hexDigit)) {
            out += QStringLiteral("\\x") + QString::number(u, 16);
            afterEscape = true;
        } else {
            out += c;
            afterEscape = false;
        }
    }
    if (value.startsWith(u'@'))
        out.prepend(u'@');
    if (quoted)
        out = u'"' + out + u'"';
    return out.toUtf8();
}

}  // namespace

QString Preferences::DefaultFile()
{
    const QString folder = XdgFolder("XDG_CONFIG_HOME", ".config");
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("bramblecap.conf"));
}

Preferences::Preferences(const QString& file, QObject* parent) : QObject(parent), file_(file)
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
    damaged_ = !bytes || !WellFormed(*bytes);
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
    readingRate_ = number(settings, kReadingRate, kSlowestRate, kFastestRate, kNormalRate);
    textSize_ = number(settings, kTextSize, kNormalTextSize, kLargestTextSize, kNormalTextSize);
    calmScreens_ = choice(settings, kCalmScreens);
    highContrast_ = choice(settings, kHighContrast);
    for (std::size_t i = 0; i < sounds_.size(); ++i) {
        sounds_[i].on = choice(settings, kSoundOn[i], true);
        sounds_[i].volume = number(settings, kSoundVolume[i], 0, kMostVolume, sounds_[i].volume);
    }
    mono_ = choice(settings, kMono);
    muted_ = choice(settings, kMuted);
    captions_ = choice(settings, kCaptions, true);
    // A language the game no longer has, or never had, leaves the desktop's.
    if (const QString code = settings.value(QLatin1String(kLanguage)).toString(); Languages().contains(code))
        language_ = code;
    // An action whose keys are not all as the game writes them keeps the
    // table's: half of a player's keys could leave a key doing nothing.
    settings.beginGroup(QLatin1String(kKeys));
    for (const QString& action : settings.childKeys()) {
        if (!IsAction(action))
            continue;
        QList<QKeyCombination> keys;
        const QStringList names = settings.value(action).toStringList();
        for (const QString& name : names)
            if (const std::optional<QKeyCombination> key = KeyFromText(name))
                keys << *key;
        if (keys.size() == names.size())
            ownKeys_.insert(action, keys);
    }
    settings.endGroup();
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
    const bool moved = panelPlace(panel) != offset;
    panels_.insert(panel, offset);
    write();
    if (moved)
        emit changed(Choice::Panels);
}

template <typename T>
void Preferences::make(T& field, T value, Choice which)
{
    // Written even when it is the same: a damaged file makes way at once.
    const bool differs = field != value;
    field = std::move(value);
    write();
    if (differs)
        emit changed(which);
}

void Preferences::setScaleToFit(bool on) { make(scaleToFit_, on, Choice::ScaleToFit); }
void Preferences::setFullScreen(bool on) { make(fullScreen_, on, Choice::FullScreen); }
void Preferences::setReadAloud(bool on) { make(readAloud_, on, Choice::ReadAloud); }
void Preferences::setCalmScreens(bool on) { make(calmScreens_, on, Choice::CalmScreens); }
void Preferences::setHighContrast(bool on) { make(highContrast_, on, Choice::HighContrast); }
void Preferences::setOwnKeys(const OwnKeys& keys) { make(ownKeys_, keys, Choice::Keys); }
void Preferences::setMono(bool on) { make(mono_, on, Choice::Mono); }
void Preferences::setMuted(bool on) { make(muted_, on, Choice::Muted); }
void Preferences::setCaptions(bool on) { make(captions_, on, Choice::Captions); }

namespace {
constexpr Preferences::Choice kSoundChoice[3] = {Preferences::Choice::Music, Preferences::Choice::Effects,
                                                 Preferences::Choice::Speech};
}  // namespace

void Preferences::setSoundOn(Sound sound, bool on)
{
    const int i = static_cast<int>(sound);
    make(sounds_[i], SoundChoice{on, sounds_[i].volume}, kSoundChoice[i]);
}

void Preferences::setVolume(Sound sound, int percent)
{
    const int i = static_cast<int>(sound);
    make(sounds_[i], SoundChoice{sounds_[i].on, std::clamp(percent, 0, int(kMostVolume))}, kSoundChoice[i]);
}

void Preferences::setLanguage(const QString& code)
{
    make(language_, Languages().contains(code) ? code : QString(), Choice::Language);
}

void Preferences::setReadingRate(int percent)
{
    make(readingRate_, std::clamp(percent, int(kSlowestRate), int(kFastestRate)), Choice::ReadingRate);
}

void Preferences::setTextSize(int percent)
{
    make(textSize_, std::clamp(percent, int(kNormalTextSize), int(kLargestTextSize)), Choice::TextSize);
}

void Preferences::write()
{
    if (file_.isEmpty())
        return;
    // The lock QSettings takes around its writes, so that two runs of the
    // game never write at once; but tried once, never waited on. QSettings
    // waits for it for good: a lock that is a folder would freeze the game
    // at its first change, and one that holds rubbish or was left by
    // another machine would for half a minute. A lock left by a run that
    // died here is taken over at once, one older than QLockFile's half
    // minute too; anything else costs this one change, which holds for this
    // run and is written with the next.
    const QFileInfo place(file_);
    QDir().mkpath(place.path());
    QLockFile lock(file_ + QLatin1String(".lock"));
    if (!lock.tryLock(0)) {
        std::fprintf(stderr, "bramblecap: a change of the settings is not written: %s is locked\n",
                     qPrintable(lock.fileName()));
        return;
    }
    // A damaged file makes way for a sound one, with every choice in it.
    // What else a sound file holds (a later game's choices, a line of the
    // player's) stays as it was.
    IniFile ini;
    if (damaged_) {
        QFile::remove(file_);
    } else {
        bool missing = false;
        if (const std::optional<QByteArray> bytes = Contents(file_, &missing); bytes && WellFormed(*bytes))
            ini = IniLines(*bytes);
    }
    ini.remove(QLatin1String(kKeys));  // only the actions the player bound keys of their own to
    auto set = [&ini](const char* key, const QString& value) {
        const QString path = QLatin1String(key);
        const qsizetype slash = path.indexOf(u'/');
        ini[path.left(slash)][IniKey(path.mid(slash + 1))] = IniText(value);
    };
    auto yes = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
    set(kScaleToFit, yes(scaleToFit_));
    set(kFullScreen, yes(fullScreen_));
    set(kReadAloud, yes(readAloud_));
    set(kReadingRate, QString::number(readingRate_));
    set(kTextSize, QString::number(textSize_));
    set(kCalmScreens, yes(calmScreens_));
    set(kHighContrast, yes(highContrast_));
    set(kLanguage, language_);
    for (std::size_t i = 0; i < sounds_.size(); ++i) {
        set(kSoundOn[i], yes(sounds_[i].on));
        set(kSoundVolume[i], QString::number(sounds_[i].volume));
    }
    set(kMono, yes(mono_));
    set(kMuted, yes(muted_));
    set(kCaptions, yes(captions_));
    for (auto it = ownKeys_.cbegin(); it != ownKeys_.cend(); ++it) {
        // As QSettings writes a list: none is its word for no value.
        QByteArray names = it->isEmpty() ? QByteArray("@Invalid()") : QByteArray();
        for (QKeyCombination key : *it)
            names += (names.isEmpty() ? "" : ", ") + IniText(KeyText(key));
        ini[QLatin1String(kKeys)][IniKey(it.key())] = names;
    }
    for (auto it = panels_.cbegin(); it != panels_.cend(); ++it)
        ini[QLatin1String(kPanels)][IniKey(it.key())] = IniText(QStringLiteral("%1 %2").arg(it->x()).arg(it->y()));

    QByteArray bytes;
    for (auto section = ini.cbegin(); section != ini.cend(); ++section) {
        if (section->isEmpty())
            continue;
        bytes += (bytes.isEmpty() ? "[" : "\n[") + section.key().toUtf8() + "]\n";
        for (auto line = section->cbegin(); line != section->cend(); ++line)
            bytes += line.key() + '=' + *line + '\n';
    }
    QSaveFile out(file_);
    // Playing goes on: the choice holds for this run.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        std::fprintf(stderr, "bramblecap: the settings cannot be written to %s\n", qPrintable(file_));
        return;
    }
    damaged_ = false;
}

void FollowComforts(Preferences& preferences)
{
    const auto take = [&preferences] {
        SetComforts({preferences.textScale(), preferences.calmScreens(), preferences.highContrast()});
    };
    take();
    QObject::connect(&preferences, &Preferences::changed, &preferences, [take](Preferences::Choice which) {
        using C = Preferences::Choice;
        if (which == C::TextSize || which == C::CalmScreens || which == C::HighContrast)
            take();
    });
}

}  // namespace bramble
