/*
 * Turns the story's script files into a ScriptBook of scenes, each a flat list of steps for the
 * ScenePlayer to walk. ParseScripts feeds every file to one Reader, which splits each line into
 * tokens with tokensOf and appends steps to the scene being written; the first error stops
 * everything with a message of the form file:line: what. Branches become Unless and Jump steps
 * whose targets are filled in when the closing fi is read. Scenes named by play are looked up only
 * in settle, after every file, so a scene may play one defined later or elsewhere.
 */
#include "story/script_book.h"

#include <QStringList>
#include <optional>

#include "core/names.h"

namespace bramble {

// Linear search returning the first matching index, or -1; the reader rejects duplicate names, so
// the first match is the only one.
int ScriptBook::sceneNamed(const QString& name) const
{
    for (std::size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i].name == name)
            return static_cast<int>(i);
    return -1;
}

namespace {

// A word of a line, or a quoted text kept whole with its escapes read.
struct Token {
    QString value;
    bool quoted = false;
};

// Splits a line into its tokens; nullopt when a quote is left open or an
// escape is not one of \" and \\.
std::optional<std::vector<Token>> tokensOf(const QString& line)
{
    std::vector<Token> tokens;
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (i < n) {
        if (line[i].isSpace()) {
            ++i;
            continue;
        }
        Token t;
        // A quoted token runs to the next unescaped quote and may be empty; e.g. "a \"b\"" reads
        // as one quoted token holding a "b".
        if (line[i] == u'"') {
            t.quoted = true;
            ++i;
            bool closed = false;
            while (i < n) {
                const QChar c = line[i++];
                if (c == u'"') {
                    closed = true;
                    break;
                }
                if (c == u'\\') {
                    if (i >= n || (line[i] != u'"' && line[i] != u'\\'))
                        return std::nullopt;
                    t.value += line[i++];
                    continue;
                }
                t.value += c;
            }
            if (!closed)
                return std::nullopt;
        } else {
            // A bare word also ends at a quote, so x"y" reads as the word x followed by the quoted
            // text y.
            while (i < n && !line[i].isSpace() && line[i] != u'"')
                t.value += line[i++];
        }
        tokens.push_back(std::move(t));
    }
    return tokens;
}

// Keeps its state across files: scene names, pending plays and the open scene carry over, while
// the file name, context and translator note start afresh in each read.
class Reader {
public:
    Reader(const std::vector<StoryHook>& hooks, ScriptBook* out) : hooks_(hooks), out_(out) {}

    bool read(const QString& file, const QString& text)
    {
        file_ = file;
        context_.clear();
        note_.clear();
        // Splitting on newlines alone is enough, because trimmed drops a trailing carriage return.
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (line_ = 1; line_ <= lines.size(); ++line_) {
            const QString l = lines[line_ - 1].trimmed();
            // A #: line adds to a translator note, joined with spaces, that the next text takes;
            // it must be tested before the plain # comment check, which would also match it.
            if (l.startsWith(QLatin1String("#:"))) {
                const QString more = l.mid(2).trimmed();
                note_ = note_.isEmpty() ? more : note_ + QLatin1Char(' ') + more;
                continue;
            }
            if (l.isEmpty() || l.startsWith(QLatin1Char('#')))
                continue;
            if (!statement(l))
                return false;
        }
        // The loop leaves line_ one past the last line; stepping back makes end-of-file errors
        // point at the file's last line.
        --line_;
        // A file must close its scene, every if and any tell before it ends.
        return endScene() && fail_if(pendingTitle_, QStringLiteral("a tell without its title"));
    }

    // Scenes named by `play` may come later, in any file: settled last.
    bool settle()
    {
        for (const Pending& p : plays_) {
            const int to = out_->sceneNamed(p.name);
            if (to < 0) {
                error_ = QStringLiteral("%1:%2: no scene is called %3").arg(p.file).arg(p.line).arg(p.name);
                return false;
            }
            // Each play step's number becomes the index of the scene it names, found among the
            // scenes of every file read.
            out_->scenes[p.scene].steps[p.step].number = to;
        }
        return true;
    }

    QString error() const { return error_; }

private:
    struct Pending {
        QString file;
        int line;
        std::size_t scene, step;
        QString name;
    };
    // One open if; line is kept so that a missing fi is reported at the if itself.
    struct Block {
        int line;
        int unless = -1;          // the open test, to be sent on past its lines
        std::vector<int> jumps;   // the ends of its branches, sent on past its fi
        bool hadElse = false;
    };

    bool fail(const QString& why)
    {
        error_ = QStringLiteral("%1:%2: %3").arg(file_).arg(line_).arg(why);
        return false;
    }
    bool fail_if(bool bad, const QString& why) { return !bad || fail(why); }

    SceneScript* scene() { return out_->scenes.empty() || !inScene_ ? nullptr : &out_->scenes.back(); }
    // The index the next added step will take, which is how branch targets are recorded.
    int here() { return static_cast<int>(scene()->steps.size()); }
    ScriptStep& add(ScriptStep::Op op)
    {
        ScriptStep step;
        step.op = op;
        step.line = line_;
        scene()->steps.push_back(std::move(step));
        // The returned reference points into the scene's step vector and holds only until the next
        // step is added.
        return scene()->steps.back();
    }

    bool endScene()
    {
        // A scene ends at the next scene line or at the file's end; an if still open then is
        // reported at its own line.
        if (!blocks_.empty()) {
            line_ = blocks_.back().line;
            return fail(QStringLiteral("an if without its fi"));
        }
        inScene_ = false;
        return true;
    }

    // A text from token `at` on; `used` says how many tokens it took.
    bool text(const std::vector<Token>& t, std::size_t at, ScriptText* out, std::size_t* used)
    {
        if (at >= t.size())
            return fail(QStringLiteral("a text is missing"));
        out->line = line_;
        // Each translator note goes to the first text read after it and is then cleared.
        out->note = std::exchange(note_, QString());
        // An unquoted text must be the word code, which plays as the current gnome code instead of
        // a translated line.
        if (!t[at].quoted) {
            if (t[at].value != QLatin1String("code"))
                return fail(QStringLiteral("a text is written in quotes, or is the word code: %1").arg(t[at].value));
            out->shape = TextShape::Code;
            *used = 1;
            return true;
        }
        out->source = t[at].value;
        // A quoted text followed by the bare word name gets the player's name in its %1; e.g. "Hi
        // %1" name takes two tokens.
        if (at + 1 < t.size() && !t[at + 1].quoted && t[at + 1].value == QLatin1String("name")) {
            if (!out->source.contains(QLatin1String("%1")))
                return fail(QStringLiteral("a text with the player's name has no %1 for it"));
            out->shape = TextShape::WithName;
            *used = 2;
            return true;
        }
        out->shape = out->source.isEmpty() ? TextShape::Empty : TextShape::Line;
        *used = 1;
        return true;
    }
    bool textToEnd(const std::vector<Token>& t, std::size_t at, ScriptText* out)
    {
        std::size_t used = 0;
        if (!text(t, at, out, &used))
            return false;
        // Nothing may follow the text, so narrate "a" "b" fails.
        return fail_if(at + used != t.size(), QStringLiteral("more after the text than it takes"));
    }

    bool room(const QString& word, int* out)
    {
        *out = RoomNamed(word);
        return fail_if(*out < 0, QStringLiteral("no room is called %1").arg(word));
    }

    bool condition(const QString& word, Condition* c)
    {
        QString written = word;
        // The current object, and a room by its word: the scripts' own.
        if (written.startsWith(QLatin1String("holding=")) || written.startsWith(QLatin1String("holding!="))) {
            // Both forms are rewritten onto SelectedItem with the item's slot number; holding!=X
            // keeps its !=, becoming SelectedItem!= followed by X's index, before ParseCondition
            // reads it.
            const qsizetype eq = written.indexOf(QLatin1Char('='));
            const QString item = written.mid(eq + 1);
            int index = -1;
            // Without a break the last slot with the name wins; a slot that is not an item is
            // refused below.
            for (int i = 0; i < kItemSlots; ++i)
                if (item == QLatin1String(kItemNames[i]))
                    index = i;
            if (index < 0 || !IsItem(index))
                return fail(QStringLiteral("no item is called %1").arg(item));
            written = written.left(eq + 1).replace(QLatin1String("holding"), QLatin1String("SelectedItem"))
                      + QString::number(index);
        } else if (written.startsWith(QLatin1String("CurrentRoom"))) {
            // CurrentRoom=w, or !=w, is rewritten with RoomNamed(w) in place of w; with no = at
            // all the test is refused here, and an unknown room has already written its error.
            const qsizetype eq = written.indexOf(QLatin1Char('='));
            int number = 0;
            if (eq < 0 || !room(written.mid(eq + 1), &number))
                return eq < 0 ? fail(QStringLiteral("a test reads Word=value: %1").arg(word)) : false;
            written = written.left(eq + 1) + QString::number(number);
        }
        return fail_if(!ParseCondition(written, c), QStringLiteral("no field or value of the story reads %1").arg(word));
    }
    bool conditions(const std::vector<Token>& t, std::vector<Condition>* out)
    {
        // A test needs at least one condition after its keyword; each further token adds one, all
        // kept for a single Unless step.
        if (t.size() < 2)
            return fail(QStringLiteral("a test is missing"));
        for (std::size_t i = 1; i < t.size(); ++i) {
            Condition c;
            if (t[i].quoted || !condition(t[i].value, &c))
                return t[i].quoted ? fail(QStringLiteral("a test is a word, not a text")) : false;
            out->push_back(c);
        }
        return true;
    }

    bool slotWord(const QString& word, int* slot)
    {
        if (word == QLatin1String("upper"))
            *slot = 0;
        else if (word == QLatin1String("lower"))
            *slot = 1;
        else
            return false;
        return true;
    }

    bool statement(const QString& l)
    {
        // read skips empty lines, so the trimmed line here always yields at least one token and
        // t[0] exists.
        const std::optional<std::vector<Token>> parsed = tokensOf(l);
        if (!parsed)
            return fail(QStringLiteral("a text is left open, or has an escape other than \\\" and \\\\"));
        const std::vector<Token>& t = *parsed;
        const QString& word = t[0].value;
        // count(n) checks that the line has exactly n tokens, the keyword included.
        const auto count = [&](std::size_t n) {
            return fail_if(t.size() != n, QStringLiteral("%1 takes %2 word(s) after it").arg(word).arg(n - 1));
        };
        if (t[0].quoted)
            return fail(QStringLiteral("a line starts with a word, not a text"));

        if (word == QLatin1String("context")) {
            if (!count(2))
                return false;
            // The context applies to every scene after it in this file; read clears it for each
            // new file.
            context_ = t[1].value.toUtf8();
            return true;
        }
        if (word == QLatin1String("scene")) {
            // A new scene first closes the one before it, which fails if an if is still open
            // there.
            if (!count(2) || !endScene())
                return false;
            if (context_.isEmpty())
                return fail(QStringLiteral("a scene before the file's context"));
            if (out_->sceneNamed(t[1].value) >= 0)
                return fail(QStringLiteral("a second scene called %1").arg(t[1].value));
            out_->scenes.push_back({t[1].value, context_, file_, line_, {}});
            inScene_ = true;
            return true;
        }
        if (!scene())
            return fail(QStringLiteral("%1 outside a scene").arg(word));
        // A tell must be followed directly by its title, with no other statement between.
        if (pendingTitle_ && word != QLatin1String("title"))
            return fail(QStringLiteral("a tell without its title"));

        using S = ScriptStep;
        struct Plain {
            const char* word;
            S::Op op;
        };
        // Statements that take no words after them map straight to one step each.
        static const Plain plain[] = {
            {"refuse", S::Refuse}, {"busy", S::Busy},   {"done", S::Done}, {"wait", S::Wait},
            {"paint", S::Paint},   {"shake", S::Shake}, {"redraw", S::Redraw}, {"end", S::End},
            {"stop", S::Stop},
        };
        for (const Plain& p : plain)
            if (word == QLatin1String(p.word)) {
                if (!count(1))
                    return false;
                add(p.op);
                return true;
            }

        if (word == QLatin1String("narrate")) {
            ScriptText said;
            if (!textToEnd(t, 1, &said))
                return false;
            add(S::Narrate).text = said;
            return true;
        }
        if (word == QLatin1String("player") || word == QLatin1String("say")) {
            const bool player = word == QLatin1String("player");
            std::size_t at = 1;
            Speaker who = Speaker::Player;
            if (!player) {
                if (t.size() < 2 || t[1].quoted)
                    return fail(QStringLiteral("say names its speaker"));
                const std::optional<Speaker> named = SpeakerNamed(t[1].value);
                if (!named)
                    return fail(QStringLiteral("no speaker is called %1").arg(t[1].value));
                who = *named;
                at = 2;
            }
            // player defaults to the upper line and say to the lower; an optional upper or lower
            // before the text overrides it, e.g. say X upper "Hi" puts the line in slot 0.
            int slot = player ? 0 : 1;
            if (at < t.size() && !t[at].quoted && slotWord(t[at].value, &slot))
                ++at;
            ScriptText said;
            if (!textToEnd(t, at, &said))
                return false;
            ScriptStep& step = add(S::Say);
            step.who = who;
            step.slot = slot;
            step.text = said;
            return true;
        }
        if (word == QLatin1String("clear")) {
            int slot = 0;
            if (!count(2))
                return false;
            if (!slotWord(t[1].value, &slot))
                return fail(QStringLiteral("clear upper or clear lower, not %1").arg(t[1].value));
            add(S::Clear).slot = slot;
            return true;
        }
        if (word == QLatin1String("chapter")) {
            bool ok = false;
            // When the count is wrong ok stays false, so the range message below replaces the
            // count's.
            const int part = count(2) ? t[1].value.toInt(&ok) : 0;
            if (!ok || part < kPartOne || part > kLastPart)
                return fail(QStringLiteral("chapter takes a number from %1 to %2").arg(int(kPartOne)).arg(int(kLastPart)));
            add(S::Chapter).number = part;
            return true;
        }
        if (word == QLatin1String("tell")) {
            ScriptText said;
            if (!textToEnd(t, 1, &said))
                return false;
            add(S::Tell).text = said;
            // The title comes on the next statement line and is stored on this same Tell step.
            pendingTitle_ = true;
            return true;
        }
        if (word == QLatin1String("title")) {
            if (!pendingTitle_)
                return fail(QStringLiteral("a title without its tell"));
            ScriptText title;
            if (!textToEnd(t, 1, &title))
                return false;
            scene()->steps.back().title = title;
            pendingTitle_ = false;
            return true;
        }
        if (word == QLatin1String("set") || word == QLatin1String("give")) {
            if (!count(2))
                return false;
            // give X is read as the test X=carried, and set takes its test as written; only the =
            // form is allowed, since the step writes one value.
            const QString written =
                word == QLatin1String("give") ? t[1].value + QLatin1String("=carried") : t[1].value;
            Condition c;
            if (!condition(written, &c))
                return false;
            if (!c.equal)
                return fail(QStringLiteral("set writes Word=value, not !="));
            if (word == QLatin1String("set")) {
                add(S::Set).setting = c;
                return true;
            }
            // Items given together are taken with one sound.
            const bool heard = here() == 0 || scene()->steps.back().op != S::Give;
            ScriptStep& step = add(S::Give);
            step.setting = c;
            step.argument = heard ? 1 : 0;
            return true;
        }
        if (word == QLatin1String("sound")) {
            if (!count(2))
                return false;
            const SoundCue* sound = SoundNamed(t[1].value);
            if (!sound)
                return fail(QStringLiteral("no sound is called %1").arg(t[1].value));
            add(S::Sound).sound = *sound;
            return true;
        }
        if (word == QLatin1String("go") || word == QLatin1String("show")) {
            int to = 0;
            if (!count(2) || !room(t[1].value, &to))
                return false;
            // go and show both load the room; only go also makes it the current room when played.
            add(word == QLatin1String("go") ? S::Go : S::Show).number = to;
            return true;
        }
        if (word == QLatin1String("play")) {
            if (!count(2))
                return false;
            add(S::Play);
            // The target may not be read yet: the scene and step index are kept so settle can fill
            // in number after every file.
            plays_.push_back({file_, line_, out_->scenes.size() - 1, scene()->steps.size() - 1, t[1].value});
            return true;
        }
        if (word == QLatin1String("hook")) {
            if (t.size() < 2)
                return fail(QStringLiteral("hook names its hook"));
            // The step stores the hook's index in this list as its number, so the same list must
            // be used when the step is played.
            for (std::size_t h = 0; h < hooks_.size(); ++h) {
                if (t[1].value != QLatin1String(hooks_[h].word))
                    continue;
                // A hook that takes a number needs exactly one after its word; others take none.
                if (!count(hooks_[h].takesNumber ? 3 : 2))
                    return false;
                bool ok = true;
                const int argument = hooks_[h].takesNumber ? t[2].value.toInt(&ok) : 0;
                if (!ok)
                    return fail(QStringLiteral("hook %1 takes a number").arg(t[1].value));
                ScriptStep& step = add(S::Hook);
                step.number = static_cast<int>(h);
                step.argument = argument;
                return true;
            }
            return fail(QStringLiteral("no hook is called %1").arg(t[1].value));
        }
        if (word == QLatin1String("if")) {
            std::vector<Condition> when;
            if (!conditions(t, &when))
                return false;
            // The Unless takes the index here() returns now; its target, the next branch or the
            // step after fi, is filled in later.
            blocks_.push_back({line_, here(), {}, false});
            add(S::Unless).when = std::move(when);
            return true;
        }
        if (word == QLatin1String("elif") || word == QLatin1String("else") || word == QLatin1String("fi")) {
            // After else only fi may follow in the same block.
            if (blocks_.empty() || (blocks_.back().hadElse && word != QLatin1String("fi")))
                return fail(QStringLiteral("%1 without its if").arg(word));
            Block& b = blocks_.back();
            if (word == QLatin1String("fi")) {
                if (!count(1))
                    return false;
                // fi sends the open test, if any, and every branch-ending Jump to the step after
                // the block; e.g. if A / narrate x / else / narrate y / fi gives 0 Unless, 1
                // narrate, 2 Jump, 3 narrate, with the Unless set to 3 and the Jump to 4.
                if (b.unless >= 0)
                    scene()->steps[static_cast<std::size_t>(b.unless)].number = here();
                for (int j : b.jumps)
                    scene()->steps[static_cast<std::size_t>(j)].number = here();
                blocks_.pop_back();
                return true;
            }
            std::vector<Condition> when;
            if (word == QLatin1String("elif") ? !conditions(t, &when) : !count(1))
                return false;
            // The branch before ends in a Jump settled at fi, and the open test is sent past that
            // Jump, to where this branch starts.
            b.jumps.push_back(here());
            add(S::Jump);
            scene()->steps[static_cast<std::size_t>(b.unless)].number = here();
            // else leaves no open test, so fi patches only the jumps; elif opens a new Unless.
            if (word == QLatin1String("else")) {
                b.unless = -1;
                b.hadElse = true;
            } else {
                b.unless = here();
                add(S::Unless).when = std::move(when);
            }
            return true;
        }
        return fail(QStringLiteral("no statement starts with %1").arg(word));
    }

    const std::vector<StoryHook>& hooks_;
    ScriptBook* out_;
    QString file_;
    int line_ = 0;
    QByteArray context_;
    QString note_;
    bool inScene_ = false;
    bool pendingTitle_ = false;
    std::vector<Block> blocks_;
    std::vector<Pending> plays_;
    QString error_;
};

}  // namespace

bool ParseScripts(const std::vector<std::pair<QString, QString>>& files, const std::vector<StoryHook>& hooks,
                  ScriptBook* out, QString* error)
{
    *out = ScriptBook{};
    // One reader reads every file in order, so scene names must be unique across all of them and
    // play may name a scene in any file.
    Reader reader(hooks, out);
    for (const auto& [file, text] : files)
        if (!reader.read(file, text)) {
            *error = reader.error();
            return false;
        }
    if (!reader.settle()) {
        *error = reader.error();
        return false;
    }
    return true;
}

}  // namespace bramble
