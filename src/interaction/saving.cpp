#include "interaction/saving.h"

#include "core/leftovers.h"
#include "core/stage.h"
#include "core/xdg.h"
#include "interaction/session.h"
#include "world/catalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <algorithm>
#include <cctype>
#include <QElapsedTimer>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace bramble {

namespace {

// Held while a save is written, from its first byte to its folder's sync,
// by the thread writing it.
std::mutex g_saveInProgress;
thread_local bool t_saving = false;

// A file that is refused: no story, and why where the caller asks.
std::optional<StoryState> Refused(QString* why, const QString& text)
{
    if (why)
        *why = text;
    return std::nullopt;
}

constexpr int kNameMax = 255;  // bytes in one file name

bool mustEscape(char32_t c, bool first)
{
    if (c == U'%' || c == U'/' || c == U'\\')
        return true;
    if (first && c == U'.')
        return true;  // no hidden files, and no "." or ".."
    return !QChar::isPrint(c);
}

}  // namespace

QByteArray EncodeSave(const StoryState& story) { return kSaveLayout.encode(story); }

std::optional<StoryState> DecodeSave(const QByteArray& bytes, QString* why)
{
    return kSaveLayout.decode(bytes, WorldCatalogue().roomCount(), why);
}

QString SaveFileName(const QString& playerName, QString* why)
{
    // Blanks alone would save a file that reads back as no one's.
    if (playerName.trimmed().isEmpty()) {
        if (why)
            //: Why a game was not saved, in a message box.
            *why = QCoreApplication::translate("SaveMessages", "A game without a player's name has no file to be saved in.");
        return QString();
    }
    QString name;
    bool first = true;
    for (char32_t c : playerName.toUcs4()) {
        // One character as it is: a decoder would take a lone U+FEFF for a
        // byte-order mark and drop it.
        QString one;
        if (QChar::requiresSurrogates(c))
            one = QString(QChar(QChar::highSurrogate(c))) + QChar(QChar::lowSurrogate(c));
        else
            one = QString(QChar(static_cast<char16_t>(c)));
        if (mustEscape(c, first)) {
            for (unsigned char b : one.toUtf8())
                name += QStringLiteral("%%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
        } else {
            name += one;
        }
        first = false;
    }
    name += kSaveExtension;
    const qsizetype bytes = name.toUtf8().size();
    if (bytes > kNameMax) {
        if (why)
            //: Why a game was not saved, in a message box. %1 is the most bytes a file name holds (255), %2 the bytes
            //: the player's name needs.
            *why = QCoreApplication::translate("SaveMessages", "Your name is too long to be the name of a save file: a file name holds %1 bytes, "
                                               "and yours needs %2.")
                       .arg(QString::number(kNameMax), QString::number(bytes));
        return QString();
    }
    return name;
}

QString PlayerNameOfFile(const QString& fileName)
{
    const QByteArray raw = fileName.left(fileName.size() - kSaveExtension.size()).toUtf8();
    QByteArray bytes;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        bool ok = false;
        if (raw[i] == '%' && i + 2 < raw.size() && std::isxdigit(static_cast<unsigned char>(raw[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(raw[i + 2]))) {
            const int b = raw.mid(i + 1, 2).toInt(&ok, 16);
            if (ok) {
                bytes += static_cast<char>(b);
                i += 2;
                continue;
            }
        }
        bytes += raw[i];
    }
    // A name may begin with U+FEFF: keep it, not as a byte-order mark.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return utf8(bytes);
}

bool IsSaveFileName(const QString& fileName)
{
    return fileName.endsWith(kSaveExtension) && SaveFileName(PlayerNameOfFile(fileName)) == fileName;
}

namespace {

// The story in the file `fileName` of `dir`, a name already known to be a
// save's.
std::optional<StoryState> ReadSaveBytes(const QString& dir, const QString& fileName, QString* why)
{
    const auto refuse = [why](const QString& text) { return Refused(why, text); };
    // What is opened is what is looked at: never through a link, and a
    // pipe or a device in the file's place is refused, not waited on or
    // read without end.
    const int fd = ::open(QFile::encodeName(QDir(dir).filePath(fileName)).constData(),
                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ELOOP)
            //: Why a save was not loaded. %1 is a file's name.
            return refuse(QCoreApplication::translate("SaveMessages", "%1 is not a save file.").arg(fileName));
        //: Why a save was not loaded. %1 is a file's name, %2 the system's reason.
        return refuse(QCoreApplication::translate("SaveMessages", "%1 cannot be read: %2").arg(fileName, QString::fromLocal8Bit(std::strerror(error))));
    }
    const auto closing = qScopeGuard([fd] { ::close(fd); });
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        //: Why a save was not loaded. %1 is a file's name.
        return refuse(QCoreApplication::translate("SaveMessages", "%1 is not a save file.").arg(fileName));
    if (const QString wrong = kSaveLayout.wrongLength(info.st_size); !wrong.isEmpty())
        return refuse(wrong);
    QByteArray bytes(info.st_size + 1, Qt::Uninitialized);
    ssize_t got = 0;
    do
        got = ::read(fd, bytes.data(), static_cast<size_t>(bytes.size()));
    while (got < 0 && errno == EINTR);
    if (got < 0)
        //: Why a save was not loaded. %1 is a file's name, %2 the system's reason.
        return refuse(QCoreApplication::translate("SaveMessages", "%1 cannot be read: %2").arg(fileName, QString::fromLocal8Bit(std::strerror(errno))));
    bytes.truncate(got);
    std::optional<StoryState> story = DecodeSave(bytes, why);
    if (!story)
        return std::nullopt;
    story->PlayerName = PlayerNameOfFile(fileName);
    if (story->PlayerName.trimmed().isEmpty())
        //: Why a save was not loaded. %1 is a file's name.
        return refuse(QCoreApplication::translate("SaveMessages", "%1 has no player's name.").arg(fileName));
    return story;
}

}  // namespace

void ListSaves(const QString& dir, const std::function<void(QList<SaveEntry>)>& handOver,
               const std::atomic<bool>& stop)
{
    if (dir.isEmpty())
        return;  // no folder at all, not the current one
    // The names first, which cost nothing to check, in the order the list
    // shows them; then each file read as Load would read it. A folder of
    // other files costs a look at each name.
    QList<SaveEntry> names;
    DIR* folder = ::opendir(QFile::encodeName(dir).constData());
    if (!folder)
        return;
    const QByteArray extension = kSaveExtension.toUtf8();
    while (const dirent* entry = ::readdir(folder)) {
        if (stop)
            break;
        if (entry->d_type != DT_REG && entry->d_type != DT_UNKNOWN)
            continue;
        const QByteArray raw(entry->d_name);
        if (!raw.endsWith(extension))
            continue;
        // Saving writes every name in UTF-8: a file named otherwise is no
        // player's.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString name = utf8(raw);
        if (!utf8.hasError() && IsSaveFileName(name))
            names.append({name, PlayerNameOfFile(name)});
    }
    ::closedir(folder);
    std::sort(names.begin(), names.end(), [](const SaveEntry& a, const SaveEntry& b) {
        const int c = QString::compare(a.player, b.player, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a.fileName < b.fileName;
    });

    // Handed over every 50 ms of reading: the first rows show within a
    // fraction of a second, and the list grows below them in order.
    constexpr int kHandOverMs = 50;
    QList<SaveEntry> batch;
    QElapsedTimer since;
    since.start();
    for (SaveEntry& save : names) {
        if (stop)
            return;
        if (ReadSaveBytes(dir, save.fileName, nullptr))
            batch.append(std::move(save));
        if (!batch.isEmpty() && since.hasExpired(kHandOverMs)) {
            handOver(std::exchange(batch, {}));
            since.restart();
        }
    }
    if (!batch.isEmpty())
        handOver(std::move(batch));
}

QList<SaveEntry> ListSaves(const QString& dir)
{
    QList<SaveEntry> saves;
    const std::atomic<bool> never{false};
    ListSaves(dir, [&saves](QList<SaveEntry> batch) { saves += batch; }, never);
    return saves;
}

void RemoveLeftoverSaves(const QString& dir) { RemoveLeftoverTemporaries(dir, IsSaveFileName); }

QString SaveDirectory()
{
    // The build leaves this marker beside the game it builds and never
    // installs it. Being writable alone says nothing: a game installed under
    // ~/.local/bin could write there too, and saves do not belong among
    // programs.
    const QString own = QCoreApplication::applicationDirPath();
    if (!own.isEmpty() && QFileInfo::exists(QDir(own).filePath(QStringLiteral("keep-saves-here"))) &&
        QFileInfo(own).isWritable())
        return own;
    return XdgFolder("XDG_DATA_HOME", ".local/share");
}

bool WriteSaveFile(const QString& dir, const StoryState& story, QString* why, QString* doubt)
{
    auto fail = [why](const QString& text) {
        if (why)
            *why = text;
        return false;
    };
    const QString name = SaveFileName(story.PlayerName, why);
    if (name.isEmpty())
        return false;
    if (dir.isEmpty())
        //: Why a game was not saved. HOME is the name of a setting and stays as it is.
        return fail(QCoreApplication::translate("SaveMessages", "Saves are kept in your home folder, and the game was started without one "
                                                "(HOME is not set to a folder)."));
    if (!QDir().mkpath(dir))
        //: Why a game was not saved. %1 is a folder.
        return fail(QCoreApplication::translate("SaveMessages", "The folder for saves, %1, cannot be made.").arg(QDir::toNativeSeparators(dir)));
    const QString path = QDir(dir).filePath(name);
    const QFileInfo there(path);
    // A save replaces a file of its own, never what a link points to.
    if (there.isSymLink() || (there.exists() && !there.isFile()))
        //: Why a game was not saved. %1 is a file.
        return fail(QCoreApplication::translate("SaveMessages", "%1 is in the way of the save: it is not a save file.")
                        .arg(QDir::toNativeSeparators(path)));
    // From here on the save ends whole before the game does.
    const std::lock_guard<std::mutex> saving(g_saveInProgress);
    t_saving = true;
    const auto saved = qScopeGuard([] { t_saving = false; });
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        //: Why a game was not saved. %1 is a file, %2 the system's reason.
        return fail(QCoreApplication::translate("SaveMessages", "%1 cannot be written: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    const QByteArray bytes = EncodeSave(story);
    auto failed = [&](const QString& reason) {
        file.cancelWriting();
        //: Why a game was not saved. %1 is a file, %2 the system's reason.
        return fail(QCoreApplication::translate("SaveMessages", "%1 could not be saved: %2").arg(QDir::toNativeSeparators(path), reason));
    };
    // write() only fills a buffer, and commit() does not report a flush that
    // fails: it would rename an empty file over the save. So the bytes must
    // be on their way to the disk, checked, before the rename.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError)
        return failed(file.errorString());
    // Nor does commit() heed a sync that fails, and some disks refuse only
    // there (thin-provisioned or network disks, quotas, a failing stick):
    // renamed anyway, the save would be zeros or nothing after a remount.
    if (::fdatasync(file.handle()) != 0)
        return failed(QString::fromLocal8Bit(std::strerror(errno)));
    if (!file.commit())
        //: Why a game was not saved. %1 is a file, %2 the system's reason.
        return fail(QCoreApplication::translate("SaveMessages", "%1 could not be saved: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    // The new name is on the disk once the folder is: after that, a power
    // cut finds this save. A folder that cannot be synced (some file
    // systems refuse) still holds one whole save, this one or the last. A
    // disk that fails there holds this one for now, and may not after a
    // power cut: the player hears of it, as they would want to.
    if (const int folder = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0) {
        const int error = ::fsync(folder) == 0 ? 0 : errno;
        ::close(folder);
        if (doubt && error != 0 && error != EINVAL && error != EROFS && error != ENOTSUP && error != ENOSYS)
            //: Why a save may not last, in a message box. %1 is a file, %2 the system's reason.
            *doubt = QCoreApplication::translate("SaveMessages", "%1 is saved, but the disk failed as it recorded the save in its "
                                                 "folder: %2.\nThe save is there now; a power cut could still lose it.")
                         .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(error)));
    }
    RemoveLeftoverTemporaries(dir, [&name](const QString& file) { return file == name; });
    return true;
}

void WaitForSaveInProgress()
{
    if (t_saving)
        return;  // the save's own thread is leaving: nothing can end it now
    const std::lock_guard<std::mutex> ended(g_saveInProgress);
}

std::optional<StoryState> ReadSaveFile(const QString& dir, const QString& fileName, QString* why)
{
    const auto refuse = [why](const QString& text) { return Refused(why, text); };
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) || fileName == QLatin1String(".") ||
        fileName == QLatin1String(".."))
        //: Why a save was not loaded. %1 is what was given as a file's name.
        return refuse(QCoreApplication::translate("SaveMessages", "\"%1\" is not the name of a save file.").arg(fileName));
    // Whatever its name, what is not a plain file is no save: said first,
    // as that is what the player most needs to hear of a folder or a link.
    const QFileInfo info(QDir(dir).filePath(fileName));
    if (info.isSymLink() || !info.isFile())
        //: Why a save was not loaded. %1 is a file's name.
        return refuse(QCoreApplication::translate("SaveMessages", "%1 is not a save file.").arg(fileName));
    // Loaded, it would be saved again under another name, beside itself.
    if (!IsSaveFileName(fileName)) {
        const QString proper = SaveFileName(PlayerNameOfFile(fileName));
        if (proper.isEmpty())
            //: Why a save was not loaded. %1 is a file's name.
            return refuse(QCoreApplication::translate("SaveMessages", "%1 is not named as the game names its saves.").arg(fileName));
        //: Why a save was not loaded. %1 is a file's name, %2 a player's name, %3 the file name the game gives
        //: that player's save.
        return refuse(QCoreApplication::translate("SaveMessages", "%1 is not named as the game names its saves: %2's save is called %3.")
                          .arg(fileName, PlayerNameOfFile(fileName), proper));
    }
    return ReadSaveBytes(dir, fileName, why);
}



namespace {

enum class Saved { Yes, Declined, Failed };

// The Save Game button's question, then the save.
Saved AskAndSave(Session& s, const QString& dir)
{
    //: The Save Game button's question, in a message box with Yes and No; the line break stays.
    const auto answer = s.stage.Ask(QCoreApplication::translate("SaveMessages", "There is only one Save Game File for each player.   This will "
                                                                "overwrite any Save File with the same player name.\n\r"
                                                                "Continue with save?"),
                                    //: The title of that message box.
                                    QCoreApplication::translate("SaveMessages", "Save?"), Buttons::YesNo);
    if (answer != Answer::Yes)
        return Saved::Declined;
    return SaveGame(s, dir) ? Saved::Yes : Saved::Failed;
}

}  // namespace

Refusal NotLoaded(const QString& fileName, const QString& why)
{
    //: A message box of the load dialog. %1 is a file's name, %2 why it was not loaded (a sentence of its own).
    return {QCoreApplication::translate("SaveMessages", "%1 cannot be loaded.\n%2").arg(fileName, why),
            //: The title of that message box.
            QCoreApplication::translate("SaveMessages", "Not Loaded")};
}

bool SaveGame(Session& s, const QString& dir)
{
    QString why, doubt;
    if (WriteSaveFile(dir, StoryToSave(s), &why, &doubt)) {
        if (!doubt.isEmpty())
            (void)s.stage.Ask(doubt,
                              //: The title of a message box: the game is saved, but the disk failed as it kept it.
                              QCoreApplication::translate("SaveMessages", "Saved, Not Yet Safe"), Buttons::Ok);
        return true;  // no message confirms a save
    }
    //: A message box. %1 is why the game was not saved (a sentence of its own).
    (void)s.stage.Ask(QCoreApplication::translate("SaveMessages", "%1\nYour game has not been saved.").arg(why),
                      //: The title of that message box.
                      QCoreApplication::translate("SaveMessages", "Not Saved"), Buttons::Ok);
    return false;
}

bool SaveOnRequest(Session& s, const QString& dir) { return AskAndSave(s, dir) == Saved::Yes; }

bool MayQuit(Session& s, const QString& dir)
{
    //: A message box with Yes and No, when the player quits.
    const auto quit = s.stage.Ask(QCoreApplication::translate("SaveMessages", "Quit?"),
                                  //: The title of that message box.
                                  QCoreApplication::translate("SaveMessages", "Confirm"), Buttons::YesNo);
    if (!quit)
        return true;  // already on its way out
    if (*quit != Answer::Yes)
        return false;
    //: A message box with Yes and No, after the player said Yes to quit.
    if (s.stage.Ask(QCoreApplication::translate("SaveMessages", "Save?"),
                    //: The title of that message box.
                    QCoreApplication::translate("SaveMessages", "Quitting"), Buttons::YesNo) != Answer::Yes)
        return true;
    // No to the overwrite question quits without saving; a failed save stays.
    return AskAndSave(s, dir) != Saved::Failed;
}

}  // namespace bramble
