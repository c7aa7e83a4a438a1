// The secret code of the garden gnomes: drawn when the Scarecrow tells it
// through the mirror, and told as colours (the scenes are in
// scripts/gnomes.story).

#include <QCoreApplication>
#include <QStringList>

#include "core/clock.h"
#include "core/random.h"
#include "story/story.h"

namespace bramble {

namespace {

// The lines of this scene, by where they are spoken.
struct TalkGnomes {
    Q_DECLARE_TR_FUNCTIONS(TalkGnomes)
};

}  // namespace

QString GnomeColour(int digit)
{
    // The Scarecrow tells the code as six of these in a row, joined by
    // commas, on one line; the hint book quotes it the same way.
    static const char* const names[] = {
        //: A garden gnome's colour, a word of the secret code told by the Scarecrow (and quoted in the hint book)
        //: as six colours joined by commas; the first of the six is given its capital by the game, so write the
        //: word as it stands in the middle of a sentence ("rouge", but German "Rot").
        QT_TRANSLATE_NOOP("TalkGnomes", "Red"),
        //: A garden gnome's colour, a word of the secret code.
        QT_TRANSLATE_NOOP("TalkGnomes", "Yellow"),
        //: A garden gnome's colour, a word of the secret code.
        QT_TRANSLATE_NOOP("TalkGnomes", "Green"),
        //: A garden gnome's colour, a word of the secret code.
        QT_TRANSLATE_NOOP("TalkGnomes", "Cyan"),
        //: A garden gnome's colour, a word of the secret code.
        QT_TRANSLATE_NOOP("TalkGnomes", "Blue"),
        //: A garden gnome's colour, a word of the secret code.
        QT_TRANSLATE_NOOP("TalkGnomes", "Magenta"),
    };
    return digit >= 1 && digit <= 6 ? TalkGnomes::tr(names[digit - 1]) : QString();
}

QString GnomeCodeColour(const QString& code, int position)
{
    if (position < 1 || position > code.size())
        return QString();
    return GnomeColour(code.at(position - 1).digitValue());
}

QString GnomeCodeColours(const QString& code)
{
    QStringList colours;
    for (int position = 1; position <= 6; ++position)
        colours << GnomeCodeColour(code, position);
    // The list is a sentence of its own, in the Scarecrow's mouth and in
    // the hint after a full stop: a capital to start it, and the rest as
    // the language writes colours in running text.
    QString said = colours.join(QStringLiteral(", "));
    if (!said.isEmpty())
        said[0] = said[0].toUpper();
    return said;
}

QString DrawGnomeCode(Random& random, Clock& clock)
{
    QString code;
    for (int i = 0; i < 6; ++i) {
        const double r = random.Next();
        random.Reseed(static_cast<float>(r * clock.SecondsSinceMidnight()));
        code += QChar(u'0' + static_cast<int>(random.Next() * 6) + 1);
    }
    return code;
}

}  // namespace bramble
