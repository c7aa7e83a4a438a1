#include <QtTest>

#include "menus/new_game_dialog.h"
#include "panels/message_box.h"
#include "support/shown_game.h"
#include "support/scene_wait.h"

using namespace bramble;

// Waits that no test answers, as a fault in the game would leave them: each
// must fail its own function quickly, naming what waited, and the program
// must go on to the next function. Passes only when every one does
// (tests/CMakeLists.txt reads the output).
class UnansweredCheck : public QObject {
    Q_OBJECT
private slots:
    void aBox() { AskBox(nullptr, QStringLiteral("Nobody expects me."), QStringLiteral("Surprise"), Buttons::YesNo); }
    void aDialog()
    {
        NewGameDialog dialog;
        dialog.exec();
    }
    void aConversation()
    {
        ShownGame game(QSize(1000, 700), [](GameState&) {});
        game.window.stage().Say(0, QStringLiteral("Is anyone there?"), Speaker::Player, QStringLiteral("Robin"), kPlayerColour);
        (void)PlayAWait(game.window.session());
    }
    // A function that failed already waits no more: each box after the
    // first closes as it opens.
    void boxAfterBox()
    {
        for (int i = 0; i < 20; ++i)
            AskBox(nullptr, QStringLiteral("Box %1.").arg(i), QStringLiteral("Again"), Buttons::Ok);
    }
    void theNextFunctionRuns() { QVERIFY(true); }
};

QTEST_MAIN(UnansweredCheck)
#include "unanswered_check.moc"
