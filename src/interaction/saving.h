#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <atomic>
#include <functional>
#include <optional>

#include "core/game_state.h"
#include "core/state_fields.h"

// Saving and loading: the file a game is kept in, where it lives, its name,
// and the questions and messages around it. Every way into a save (the Save
// Game button, the quit question, the load dialog, the play tool) goes
// through here.
namespace bramble {

struct Session;


// A game is kept in one file per player, named after the player: each byte
// a value plus 64, with no header, laid out by the table of the story's
// state (kStateFields in core/state_fields.h). Its length says its version:
// the game reads every version it knows, so old saves keep loading, and
// writes the shortest one that holds the game, which is the 37-byte file
// for as long as no later field leaves its default.
inline const QString kSaveExtension = QStringLiteral(".QSV");

QByteArray EncodeSave(const StoryState& story);

// Reads the bytes into a fresh story, or says in *why what is wrong with
// them; nothing is half loaded. Whatever comes back is within every range
// the game relies on. The player's name is not in the file: it is left empty.
std::optional<StoryState> DecodeSave(const QByteArray& bytes, QString* why);

// A player's name as a file name and back. Every name a player can type gets
// a file of its own inside the save folder: what a file name cannot hold, or
// what would lead out of the folder or hide the file (a '/', a '\', a
// control character, a leading '.', and '%' itself), is written as %XX of
// its UTF-8 bytes. Returns an empty string, and says why, for a name too
// long to be a file name.
QString SaveFileName(const QString& playerName, QString* why = nullptr);
// The name of the player whose file this is: the file name without its
// extension, unescaped. Empty when the name holds nothing.
QString PlayerNameOfFile(const QString& fileName);

// Whether this is the very name that saving gives its player's file. Only
// such files are saves: "robin.qsv" or "%52obin.QSV" would load as Robin and
// then save beside themselves as "Robin.QSV", two files for one player.
bool IsSaveFileName(const QString& fileName);

// One save of the save folder as the load dialog offers it.
struct SaveEntry {
    QString fileName;  // as it stands in the folder
    QString player;    // the player's name, for showing
};

// The saves of folder `dir` that would load, by player's name: every one is
// read as ReadSaveFile reads it, so a file that could never load (misnamed, of
// another size, damaged, a link, a pipe, a name that is not UTF-8) is left
// out. Handed over in that order a batch at a time, every 50 ms of reading,
// so that a folder of a hundred thousand files can be listed beside a
// window that goes on answering; ends early once `stop` is set.
void ListSaves(const QString& dir, const std::function<void(QList<SaveEntry>)>& handOver,
               const std::atomic<bool>& stop);
// The same, all at once.
QList<SaveEntry> ListSaves(const QString& dir);

// Clears what saves killed before their rename left in `dir`: the
// temporary file of any player's save (RemoveLeftoverTemporaries).
void RemoveLeftoverSaves(const QString& dir);

// Where saves live: beside the program when it runs from its build folder
// (which the build marks) and that folder can be written to; else, as for
// an installed game, bramblecap in the player's data folder (made on the
// first save), as the XDG rules find it. Empty when there is no home to
// keep them in: then saving is refused and there is nothing to load.
QString SaveDirectory();

// Writes the player's file into `dir`, all or nothing: an interrupted or
// failed save (a full disk, a file-size limit, a disk that fails only when
// the file is synced) leaves the file that was there before. A save that
// succeeds is on the disk, its folder's entry included, unless the disk
// failed as the folder was synced: then the save is in place and *doubt
// says that a power cut could still lose it (a file system that cannot
// sync folders at all is no doubt). Says why when it cannot. A complete
// save also clears the temporary files that an earlier save of this player
// left when killed.
bool WriteSaveFile(const QString& dir, const StoryState& story, QString* why, QString* doubt = nullptr);

// Returns once no save is being written on another thread, waiting for one
// that is: whatever ends the game, a save that has begun ends whole first
// (app/leaving.cpp).
void WaitForSaveInProgress();

// Reads the file `fileName` of folder `dir` (a name from its listing, never a
// path): only a plain file directly inside the folder is read, never through
// a link, and nothing else in its place is waited on. On success
// the story carries the player's name from the file's name.
std::optional<StoryState> ReadSaveFile(const QString& dir, const QString& fileName, QString* why);


// The message box that says why a save was not loaded.
struct Refusal {
    QString text;
    QString title;
};
Refusal NotLoaded(const QString& fileName, const QString& why);


// Saves the game into the save folder `dir` without asking. A save that
// cannot be written is told to the player in a message box that says why,
// and so is a save made on a disk that failed to keep its folder.
bool SaveGame(Session& s, const QString& dir);

// The Save Game button: warns that the player's one file is overwritten,
// and saves on Yes. Returns whether it saved.
bool SaveOnRequest(Session& s, const QString& dir);

// The player closes the main window: "Quit?", then "Save?", then as the
// Save Game button. Returns whether the window may close. A save that fails
// keeps the game open, so nothing is lost by quitting.
bool MayQuit(Session& s, const QString& dir);

}  // namespace bramble
