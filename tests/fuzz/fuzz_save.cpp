// libFuzzer target over what the game reads from the disk without trusting
// it: the bytes of a save file, and the player's name hidden in its file
// name. Every input is tried both ways, so a save file is as good a seed as
// a name. Any broken promise aborts with a line saying which.

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "core/state_fields.h"
#include "interaction/saving.h"
#include "world/catalogue.h"

using namespace bramble;

namespace {

[[noreturn]] void fail(const char* what, const QByteArray& detail = QByteArray())
{
    std::fprintf(stderr, "fuzz_save: %s%s%s\n", what, detail.isEmpty() ? "" : ": ", detail.constData());
    std::abort();
}

void require(bool ok, const char* what, const QByteArray& detail = QByteArray())
{
    if (!ok)
        fail(what, detail);
}

bool within(int v, int lo, int hi) { return v >= lo && v <= hi; }

// The values each byte of a save may hold, from the table of the story's
// state rather than from the reader, so that a good file refused shows up
// too.
bool everyByteInRange(const QByteArray& bytes)
{
    const int rooms = WorldCatalogue().roomCount();
    for (const StateField& f : kStateFields)
        for (int i = 0; i < f.size; ++i)
            if (f.at + i >= bytes.size() || !within(static_cast<unsigned char>(bytes[f.at + i]) - 64, f.lo, f.highest(rooms)))
                return false;
    return true;
}

void checkSaveBytes(const QByteArray& bytes)
{
    QString why;
    const std::optional<StoryState> story = DecodeSave(bytes, &why);
    const bool aSaveLength = kSaveLayout.versionOfLength(bytes.size()) != 0;
    if (!story) {
        require(!why.isEmpty(), "DecodeSave refused without a reason");
        require(!aSaveLength || !everyByteInRange(bytes), "DecodeSave refused a well-formed save", why.toUtf8());
        return;
    }
    require(aSaveLength, "DecodeSave accepted a file of the wrong length");
    StoryState g = *story;
    const int rooms = WorldCatalogue().roomCount();
    for (const StateField& f : kStateFields) {
        for (int i = 0; i < f.size; ++i)
            require(within(f.get(g, i), f.lo, f.highest(rooms)), "a value out of its range",
                    QByteArray(f.word) + ' ' + QByteArray::number(i));
        if (const QString* digits = f.text(g))
            require(digits->size() == f.size, "gnome digits not all there", QByteArray(f.word) + ' ' + digits->toUtf8());
    }
    require(g.PlayerName.isEmpty(), "DecodeSave made up a player's name");
    const QByteArray again = EncodeSave(g);
    require(bytes.startsWith(again) && kSaveLayout.versionOfLength(again.size()) != 0,
            "EncodeSave does not give back the bytes read", again.toHex());
}

// The UTF-8 bytes a name takes as a file name, counted from the rule the
// game promises: what a file name cannot hold costs three bytes a byte.
qsizetype bytesNeeded(const QString& name)
{
    qsizetype n = kSaveExtension.toUtf8().size();
    bool first = true;
    for (char32_t c : name.toUcs4()) {
        // Counted from the code point: decoding one character alone would
        // take a U+FEFF for a byte-order mark and count nothing.
        const qsizetype utf8 = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        const bool escaped = c == U'/' || c == U'\\' || c == U'%' || (first && c == U'.') || !QChar::isPrint(c);
        n += escaped ? 3 * utf8 : utf8;
        first = false;
    }
    return n;
}

void checkName(const QString& name)
{
    QString why;
    const QString file = SaveFileName(name, &why);
    if (file.isEmpty()) {
        require(!why.isEmpty(), "SaveFileName refused without a reason");
        // Blanks alone are no one's name.
        require(name.trimmed().isEmpty() || bytesNeeded(name) > 255, "SaveFileName refused a name that fits",
                name.toUtf8().toHex());
        return;
    }
    const QByteArray hex = name.toUtf8().toHex();
    require(!name.trimmed().isEmpty(), "SaveFileName gave a file to a name of blanks alone");
    require(!file.contains(QLatin1Char('/')) && !file.contains(QLatin1Char('\\')), "file name holds a slash",
            file.toUtf8());
    require(!file.contains(QChar(0)), "file name holds a NUL", hex);
    require(!file.startsWith(QLatin1Char('.')), "file name starts with a dot", file.toUtf8());
    require(file.endsWith(kSaveExtension), "file name lacks the save extension", file.toUtf8());
    require(file.toUtf8().size() <= 255, "file name longer than 255 bytes", hex);
    const QString back = PlayerNameOfFile(file);
    require(back == name, "the file name does not give back the player's name",
            hex + " -> " + file.toUtf8() + " -> " + back.toUtf8().toHex());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    checkSaveBytes(bytes);
    checkName(QString::fromUtf8(bytes));
    return 0;
}
