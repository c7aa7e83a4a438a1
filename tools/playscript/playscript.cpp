// playscript: plays a script of player actions through the game's own logic,
// headless, and prints what a player would see, one event a line.
//
//   playscript [FILE]      (the script from FILE, or from standard input)
//
// Exits 0 when every line ran, 1 when any line printed an error, 2 when the
// script cannot be read. The commands and the transcript are described in
// the README.

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>
#include <cstdio>
#include <memory>

#include "core/game_state.h"
#include "core/language.h"
#include "core/state_fields.h"
#include "interaction/new_game.h"
#include "interaction/saving.h"
#include "core/random.h"
#include "headless_stage.h"
#include "interaction/actions.h"
#include "interaction/inventory.h"
#include "interaction/movement.h"
#include "interaction/session.h"
#include "story/hints.h"
#include "story/story.h"
#include "world/catalogue.h"

using namespace bramble;

namespace {

// Runs a script line by line against one game session, printing errors with their line numbers,
// and counts any error as a failed run.
class Player {
public:
    // The stage keeps references to random_ and clock_, which are declared before stage_ and so
    // are built first.
    Player(QStringList lines, QTextStream& out) : lines_(std::move(lines)), out_(out), stage_(out, random_, clock_)
    {
        // Faults the stage reports count as script errors, with the current line number.
        stage_.error = [this](const QString& why) { error(why); };
    }

    // Plays every line; returns whether none failed. A scene still waiting
    // at the end goes no further, as when the window closes with a wait.
    bool play()
    {
        // Each step consumes one line, so the loop ends after the last line whatever the lines do.
        while (next_ < lines_.size())
            step();
        return !failed_;
    }

private:
    void step()
    {
        // line_ is set before the line runs, so every error it raises carries its 1-based number.
        line_ = ++next_;
        QString text = lines_[next_ - 1];
        // Everything from '#' on is a comment: "seed 3 # fixed" runs as "seed 3". Blank lines are
        // skipped but still counted.
        const qsizetype hash = text.indexOf(QLatin1Char('#'));
        if (hash >= 0)
            text.truncate(hash);
        text = text.trimmed();
        if (text.isEmpty())
            return;
        static const QRegularExpression blanks(QStringLiteral("\\s+"));
        const QStringList words = text.split(blanks);
        // The raw text goes along so that names and paths can be read as typed, blanks included.
        run(words.first(), words.mid(1), text);
    }

    void run(const QString& command, const QStringList& args, const QString& text)
    {
        // These six commands need no open game.
        if (command == QLatin1String("clock"))
            return clockTo(args);
        if (command == QLatin1String("seed"))
            return seed(args);
        if (command == QLatin1String("answer"))
            return answer(args);
        if (command == QLatin1String("new"))
            return newGame(args, text);
        if (command == QLatin1String("load"))
            return load(args, text);
        if (command == QLatin1String("lang"))
            return language(args);
        static const QStringList known = {QStringLiteral("look"), QStringLiteral("take"), QStringLiteral("interact"),
                                          QStringLiteral("use"), QStringLiteral("select"), QStringLiteral("scroll"),
                                          QStringLiteral("prop"), QStringLiteral("tile"), QStringLiteral("move"),
                                          QStringLiteral("continue"), QStringLiteral("tick"), QStringLiteral("set"),
                                          QStringLiteral("inventory"), QStringLiteral("state"), QStringLiteral("save"),
                                          QStringLiteral("hint")};
        // An unknown word is an error even when no game is open.
        if (!known.contains(command))
            return error(QStringLiteral("unknown command '%1'").arg(command));
        // The state and the inventory can be read at any time, and the hint
        // book opened whenever there is a game, ended or not.
        if (command == QLatin1String("hint"))
            return (noArgs(args) ? printHint() : void());
        // Looking commands still run after the game has ended or before one starts.
        const bool looking = command == QLatin1String("state") || command == QLatin1String("inventory");
        if (!session_ && !looking)
            return error(QStringLiteral("no game is open: start one with 'new'"));
        if (stage_.ended() && !looking)
            return error(QStringLiteral("the game has ended"));
        if (command == QLatin1String("continue"))
            return continueClick(args);
        if (command == QLatin1String("look") || command == QLatin1String("take") ||
            command == QLatin1String("interact")) {
            if (!noArgs(args))
                return;
            // The action index is 0 for look, 1 for take and 2 for interact.
            ChooseAction(*session_, command == QLatin1String("look") ? 0 : command == QLatin1String("take") ? 1 : 2);
        } else if (command == QLatin1String("use")) {
            if (noArgs(args))
                ChooseUse(*session_);
        } else if (command == QLatin1String("select")) {
            if (int k = 0; number(args, 0, 15, &k))
                SelectItem(*session_, k);
        } else if (command == QLatin1String("scroll")) {
            if (int v = 0; number(args, 0, 100, &v))
                ScrollInventory(*session_, v);
        } else if (command == QLatin1String("prop")) {
            clickProp(args);
        } else if (command == QLatin1String("tile")) {
            clickTile(args);
        } else if (command == QLatin1String("move")) {
            move(args);
        } else if (command == QLatin1String("tick")) {
            if (noArgs(args))
                RefreshInventory(*session_);
        } else if (command == QLatin1String("set")) {
            set(args);
        } else if (command == QLatin1String("inventory")) {
            if (noArgs(args))
                printInventory();
        } else if (command == QLatin1String("state")) {
            if (noArgs(args))
                printState();
        } else if (command == QLatin1String("save")) {
            // The directory is the rest of the line, so it may hold blanks.
            if (args.isEmpty())
                error(QStringLiteral("expected 'save <dir>'"));
            else
                SaveGame(*session_, restOf(text, command));
        }
    }

    void error(const QString& why)
    {
        // Any error makes the run exit with 1, but play goes on with the next line.
        failed_ = true;
        out_ << "error\t" << line_ << '\t' << why << '\n';
    }

    bool noArgs(const QStringList& args)
    {
        // Any words after the command are reported together as one error.
        if (args.isEmpty())
            return true;
        error(QStringLiteral("unexpected '%1'").arg(args.join(QLatin1Char(' '))));
        return false;
    }

    // One whole number in lo..hi.
    bool number(const QStringList& args, int lo, int hi, int* value)
    {
        bool ok = false;
        // Anything but exactly one argument fails the parse, e.g. "select 16" gives "16 is out of
        // range 0..15".
        const int v = args.size() == 1 ? args[0].toInt(&ok) : 0;
        if (!ok)
            return error(QStringLiteral("expected one number")), false;
        if (v < lo || v > hi)
            return error(QStringLiteral("%1 is out of range %2..%3").arg(v).arg(lo).arg(hi)), false;
        *value = v;
        return true;
    }

    void clockTo(const QStringList& args)
    {
        bool ok = false;
        const double seconds = args.size() == 1 ? args[0].toDouble(&ok) : 0;
        // The accepted range is 0 up to but not including 86400, one full day of seconds.
        if (!ok || seconds < 0 || seconds >= 86400)
            return error(QStringLiteral("expected seconds since midnight, 0 to 86400"));
        // The time stays fixed from here on, so time-of-day logic sees the same value in every
        // run.
        clock_.fix(seconds);
    }

    void seed(const QStringList& args)
    {
        bool ok = false;
        const double n = args.size() == 1 ? args[0].toDouble(&ok) : 0;
        if (!ok)
            return error(QStringLiteral("expected one number"));
        // The seed is read as a double, so a fraction is accepted as it is.
        random_.Reseed(n);
    }

    // Plays on in that language, from the next line on: English ("en") is
    // the game's own text, and the play starts in it whatever the machine's
    // language, so a transcript says the same everywhere.
    void language(const QStringList& args)
    {
        if (args.size() != 1)
            return error(QStringLiteral("expected 'lang <code>'"));
        // A failed switch lists the languages the game has.
        if (!UseLanguage(args[0]))
            error(QStringLiteral("no language '%1': the game has %2").arg(args[0], Languages().join(QStringLiteral(", "))));
    }

    void answer(const QStringList& args)
    {
        // Answers queue up in order, and each Yes/No box takes the oldest one.
        if (args == QStringList{QStringLiteral("yes")})
            stage_.answers.push_back(Answer::Yes);
        else if (args == QStringList{QStringLiteral("no")})
            stage_.answers.push_back(Answer::No);
        else
            error(QStringLiteral("expected 'answer yes' or 'answer no'"));
    }

    void newGame(const QStringList& args, const QString& text)
    {
        // A session is made once and never replaced within one run.
        if (session_)
            return error(QStringLiteral("a game is already open: one game per run"));
        const QString gender = args.value(0);
        if (gender != QLatin1String("male") && gender != QLatin1String("female"))
            return error(QStringLiteral("expected 'new male|female <name>'"));
        // The name is the rest of the line, as typed.
        const QString name = text.mid(text.indexOf(gender) + gender.size()).trimmed();
        const NewGameAnswer checked = CheckNewGame(name, gender == QLatin1String("male"), gender == QLatin1String("female"));
        // The check's notices are printed in the same msgbox line format that HeadlessStage::Ask
        // uses.
        for (const Notice& notice : checked.notices)
            out_ << "msgbox\t" << notice.title << '\t' << notice.text << "\tok\n";
        if (!checked.accepted)
            return;
        // The state must be filled before the Session is built on it, and the game opens only
        // after that.
        StartNewGame(state_, checked);
        session_ = std::make_unique<Session>(state_, stage_, random_, clock_, StoryAnswers());
        OpenGame(*session_);
    }

    // The words of a line after its command, as written (paths may hold blanks).
    static QString restOf(const QString& text, const QString& command) { return text.mid(command.size()).trimmed(); }

    void load(const QStringList& args, const QString& text)
    {
        if (session_)
            return error(QStringLiteral("a game is already open: one game per run"));
        if (args.isEmpty())
            return error(QStringLiteral("expected 'load <file>'"));
        // QFileInfo splits the typed path into the directory and the file name that ReadSaveFile
        // takes.
        const QFileInfo file(restOf(text, QStringLiteral("load")));
        QString why;
        const std::optional<StoryState> story = ReadSaveFile(file.path(), file.fileName(), &why);
        if (!story) {
            // As the load dialog says it; the game stays as it was.
            const Refusal refusal = NotLoaded(file.fileName(), why);
            (void)stage_.Ask(refusal.text, refusal.title, Buttons::Ok);
            return;
        }
        // Only the StoryState part of state_ is replaced; the rest of GameState keeps its values.
        static_cast<StoryState&>(state_) = *story;
        session_ = std::make_unique<Session>(state_, stage_, random_, clock_, StoryAnswers());
        OpenGame(*session_);
    }

    void continueClick(const QStringList& args)
    {
        if (!noArgs(args))
            return;
        if (!stage_.waiting())
            return error(QStringLiteral("nothing waits for a continue click"));
        // The wait is cleared before resuming, so a new wait raised during ResumeScene stays set.
        stage_.continued();
        ResumeScene(*session_, Waited::Over);

    }

    void clickProp(const QStringList& args)
    {
        int kind = 0;
        // The prop is named by its kind, 1..kindCount, and the first prop of that kind in the
        // shown room is clicked.
        if (!number(args, 1, WorldCatalogue().kindCount(), &kind))
            return;
        const RoomView& room = session_->shown;
        for (int n = 0; n < room.propCount; ++n)
            if (room.kindOf(n) == kind)
                return ClickProp(*session_, n);
        error(QStringLiteral("no prop %1 in room %2").arg(kind).arg(room.room));
    }

    void clickTile(const QStringList& args)
    {
        bool ok = false;
        // A tile is a cell 0..99 and a half, where right is 1 and left is 0.
        const int cell = args.size() == 2 ? args[0].toInt(&ok) : -1;
        const QString half = args.value(1);
        if (!ok || cell < 0 || cell > 99 || (half != QLatin1String("left") && half != QLatin1String("right")))
            return error(QStringLiteral("expected 'tile <0..99> left|right'"));
        ClickTile(*session_, cell, half == QLatin1String("right") ? 1 : 0);
    }

    void move(const QStringList& args)
    {
        static const QStringList names = {QStringLiteral("upleft"), QStringLiteral("downleft"),
                                          QStringLiteral("upright"), QStringLiteral("downright")};
        // The index follows the order of names above, which is also the row order of corner.
        const int arrow = args.size() == 1 ? int(names.indexOf(args[0])) : -1;
        if (arrow < 0)
            return error(QStringLiteral("expected 'move upleft|downleft|upright|downright'"));
        // Just inside the arrow's outer corner.
        static const double corner[4][2] = {{20, 20}, {20, 460}, {460, 20}, {460, 460}};
        // Only a hidden arrow is an error; any other ExitTaken result passes quietly.
        if (ClickArrow(*session_, arrow, corner[arrow][0], corner[arrow][1]) == ExitTaken::Hidden)
            error(QStringLiteral("the %1 arrow is hidden in room %2").arg(args[0]).arg(session_->shown.room));
    }

    void set(const QStringList& args)
    {
        // Changing the state under a waiting scene is refused.
        if (stage_.waiting())
            return error(QStringLiteral("'set' is refused while a conversation waits"));
        if (args.isEmpty())
            return error(QStringLiteral("expected 'set <field>=<value> ...'"));
        // Every change goes to a copy, and state_ is replaced only if every argument is valid, so
        // a bad argument changes nothing.
        GameState changed = state_;
        // Gnome digits are 0 to 6; an empty value also matches.
        static const QRegularExpression digits(QStringLiteral("^[0-6]*$"));
        for (const QString& arg : args) {
            const FieldSetting setting = SettingOf(arg);
            const StateField* f = setting.field;
            if (!f || setting.index < 0)  // all the flags at once is not one value
                return error(QStringLiteral("unknown field in '%1'").arg(arg));
            const QString& name = setting.name;
            if (f->shape == FieldShape::Digits) {
                // The code is told whole; an entry grows a digit at a time.
                const bool whole = f == StateFieldNamed(u"code");
                // The code must have exactly f->size digits, while an entry may have any number
                // from none up to f->size.
                const bool fits = whole ? setting.value.size() == f->size : setting.value.size() <= f->size;
                if (!fits || !digits.match(setting.value).hasMatch())
                    return error(QStringLiteral("%1 takes %2 gnome digits").arg(name, whole ? QStringLiteral("six") : QStringLiteral("up to six")));
                Apply(changed, setting);
                continue;
            }
            bool ok = false;
            const int v = setting.value.toInt(&ok);
            // A field's upper bound may depend on how many rooms the world has.
            const int hi = f->highest(WorldCatalogue().roomCount());
            if (!ok || v < f->lo || v > hi)
                return error(QStringLiteral("%1 takes %2..%3").arg(name).arg(f->lo).arg(hi));
            // Apply fails when the index names no entry of the field; the message gives the valid
            // range of entry names.
            if (!Apply(changed, setting))
                return error(QStringLiteral("there is no %1: %2%3..%2%4").arg(name, QLatin1String(f->entry)).arg(0).arg(f->size - 1));
        }
        state_ = changed;
        // The room is reloaded so the stage shows the changed state.
        LoadRoom(*session_, state_.CurrentRoom);
    }

    void printInventory()
    {
        const InventoryView& view = stage_.inventory();
        QStringList items;
        for (int n = 0; n < view.count; ++n)
            items << QStringLiteral("%1@%2").arg(view.column[static_cast<std::size_t>(n)].item).arg(view.column[static_cast<std::size_t>(n)].top);
        // A dash stands for an empty inventory or no current item.
        out_ << "inventory\t" << (items.isEmpty() ? QStringLiteral("-") : items.join(QLatin1Char(' '))) << '\t'
             << "current=" << (view.current >= 0 ? QString::number(view.current) : QStringLiteral("-")) << '\n';
    }

    void printState()
    {
        // The state line's fields, in the order the play tool has always
        // printed them.
        QStringList fields;
        for (const char* alias : {"room", "part", "action", "selected", "progress", "sauna", "nest", "scarecrow",
                                  "leprechaun", "code", "entry"})
            fields << QStringLiteral("%1=%2").arg(QLatin1String(alias), StateFieldNamed(QString::fromLatin1(alias))->shown(state_));
        out_ << "state\t" << fields.join(QLatin1Char(' ')) << " name=" << state_.PlayerName << '\n';
    }

    // The hint book where the player stands; in the middle of a scene, where
    // the scene began, as a save made now would keep it.
    void printHint()
    {
        if (!session_)
            return error(QStringLiteral("no game is open: start one with 'new'"));
        // In the middle of a scene this is the state from where the scene began, not the live
        // state.
        const StoryState& story = StoryToSave(*session_);
        if (const std::optional<Goal> goal = CurrentGoal(story)) {
            out_ << "goal\t" << goal->id << '\t' << GoalLine(*goal) << '\n';
            // Hint levels print 1-based, and empty levels are skipped without shifting the
            // numbers.
            for (std::size_t level = 0; level < goal->hints.size(); ++level)
                if (!goal->hints[level].isEmpty())
                    out_ << "hint\t" << level + 1 << '\t' << goal->hints[level] << '\n';
        } else {
            error(QStringLiteral("the hint book has no goal for this state"));
        }
        // The recap prints even when no goal was found.
        for (const QString& line : StorySoFar(story))
            out_ << "recap\t" << line << '\n';
    }

    QStringList lines_;
    QTextStream& out_;
    // Also the index of the next line to play.
    qsizetype next_ = 0;  // lines played so far
    qsizetype line_ = 0;  // the line being played, 1-based
    bool failed_ = false;
    GameState state_;
    // The generator starts from seed 0, so a script without 'seed' still plays the same each run.
    Random random_{0};
    ScriptClock clock_;
    // Declared after random_ and clock_, which its constructor takes by reference.
    HeadlessStage stage_;
    std::unique_ptr<Session> session_;
};

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // The first argument is the program name, so args holds only what the user typed.
    const QStringList args = app.arguments().mid(1);
    if (args.size() > 1) {
        std::fprintf(stderr, "usage: playscript [FILE]\n");
        return 2;
    }
    QFile file;
    bool opened = false;
    if (args.isEmpty())
        opened = file.open(stdin, QIODevice::ReadOnly);
    else {
        file.setFileName(args[0]);
        opened = file.open(QIODevice::ReadOnly);
    }
    if (!opened) {
        std::fprintf(stderr, "playscript: cannot read %s\n", qPrintable(args.value(0, QStringLiteral("standard input"))));
        return 2;
    }
    // The script is decoded as UTF-8. Splitting on '\n' leaves '\r' from CRLF lines, which
    // trimmed() removes later.
    const QString script = QString::fromUtf8(file.readAll());
    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    Player player(script.split(QLatin1Char('\n')), out);
    const bool clean = player.play();
    // The stream is flushed before exit so that no transcript line is lost.
    out.flush();
    // 0 means no line raised an error; 1 means at least one did.
    return clean ? 0 : 1;
}
