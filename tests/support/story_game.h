#pragma once

#include <QRegularExpression>
#include <QtTest>

#include "core/game_state.h"
#include "core/random.h"
#include "core/state_fields.h"
#include "interaction/session.h"
#include "story/story.h"
#include "support/fake_clock.h"
#include "support/fake_stage.h"

namespace bramble {

// A game with a screen that only takes notes, set up from a short line of
// the story's state as the play tool's `set` writes it:
// "P2=1 leprechaun=1 room=15 selected=3 sauna=1 scarecrow=1 code=123456 entry=12".
struct Game {
    GameState state;
    FakeStage stage;
    Random random{5};
    FakeClock clock;
    Session s{state, stage, random, clock, StoryAnswers()};
    Game(const QString& setup = QString())
    {
        state.ContinueFlag = 1;
        state.PlayerName = QStringLiteral("Robin");
        state.SelectedItem = -1;
        for (const QString& pair : setup.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (!Apply(state, SettingOf(pair)))
                qFatal("no field of the story's state in \"%s\"", qPrintable(pair));
    }
    // What the screen shows at a half or a prop image.
    void shows(int cell, int half, int code) { s.shown.halves[static_cast<std::size_t>(2 * cell + half)] = static_cast<std::uint8_t>(code); }
    void showsProp(int image, int kind)
    {
        s.shown.propKind[static_cast<std::size_t>(image)] = kind;
        s.shown.propCount = std::max(s.shown.propCount, image + 1);
    }
    QString progress() const
    {
        QStringList set;
        for (int k = 0; k < kItemSlots; ++k)
            if (state.Progress[static_cast<std::size_t>(k)])
                set << QStringLiteral("P%1=%2").arg(k).arg(state.Progress[static_cast<std::size_t>(k)]);
        return set.join(QLatin1Char(' '));
    }
};

// A "*" in an expected line stands for words in the narrator's own voice:
// the line must start with what comes before it and end with what follows.
inline void compareLog(const QStringList& actual, const QStringList& expected)
{
    QCOMPARE(actual.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const QString& want = expected[i];
        const qsizetype star = want.indexOf(QLatin1Char('*'));
        if (star < 0) {
            QCOMPARE(actual[i], want);
            continue;
        }
        const QString head = want.left(star), tail = want.mid(star + 1);
        QVERIFY2(actual[i].startsWith(head) && actual[i].endsWith(tail) &&
                     actual[i].size() > head.size() + tail.size(),
                 qPrintable(actual[i]));
        // The house style: three blanks after a sentence, two after a comma.
        const QString said = actual[i].section(QLatin1Char(']'), 1);
        QVERIFY2(!said.contains(QRegularExpression(QStringLiteral("[.?!] {1,2}\\w"))), qPrintable(said));
        QVERIFY2(!said.contains(QRegularExpression(QStringLiteral(", {1}\\w"))), qPrintable(said));
    }
}

inline const QString kCleared = QStringLiteral("say 0 [] ");
inline QString narrator(const QString& text) { return QStringLiteral("say 1 [Pelwin] ") + text; }


}  // namespace bramble
