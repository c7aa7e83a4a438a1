// The room on screen shows the story as it stands: after any click, what the
// floor, the props and the arrows show is what LoadRoom would work out now.
// A scene that changes the room's look redraws it at once, not the next time
// the player walks in.

#include <QtTest>

#include "interaction/actions.h"
#include "interaction/inventory.h"
#include "support/story_game.h"
#include "support/story_walk.h"

using namespace bramble;

class TestRoomShown : public QObject {
    Q_OBJECT
private slots:
    // Every click from every state a game can reach.
    void roomShownAfterEveryClick()
    {
        QStringList stale;
        ExploreStory([](const StoryState& here) { return CurrentRoomIsPlayed(here); },
                     [&](const StoryState& from, const QString& click, Game& after) {
                         if (after.s.over)
                             return;  // the ending closed the window
                         const QString difference = RoomDifference(after.s.shown, RoomNow(after));
                         if (!difference.isEmpty() && stale.size() < 20)
                             stale << QStringLiteral("room %1, %2: %3").arg(from.CurrentRoom).arg(click, difference);
                     });
        QVERIFY2(stale.isEmpty(), qPrintable(stale.join(QLatin1Char('\n'))));
    }

    // The beanstalk grows while the player watches, and then it is there
    // to climb; the room is drawn once more, no more.
    void beanstalkGrowsAtOnce()
    {
        Game game(QStringLiteral("P15=1 P0=1 room=1"));
        LoadRoom(game.s, 1);
        const int before = game.stage.roomsShown;
        SelectItem(game.s, Index(Item::Beans));
        ChooseUse(game.s);
        ClickProp(game.s, 0);
        QCOMPARE(game.stage.roomsShown, before + 1);
        int stalks = 0;
        for (int n = 0; n < game.s.shown.propCount; ++n)
            stalks += game.s.shown.kindOf(n) == int(Kind::Beanstalk) ? 1 : 0;
        QCOMPARE(stalks, 5);

        // A click that changes nothing draws nothing.
        ChooseAction(game.s, 0);
        ClickProp(game.s, 0);
        QCOMPARE(game.stage.roomsShown, before + 1);
    }

    // The inventory's refresh hands the funnel back out of the oven while
    // the player is away from the sauna: a player quick enough to reach the
    // road's end before it sees the Tinman lose his funnel as it happens.
    void funnelBackOnTheRefresh()
    {
        Game game(QStringLiteral("P7=2 room=14"));
        LoadRoom(game.s, 14);
        RefreshInventory(game.s);
        QCOMPARE(game.state[Item::Funnel], kCarried);
        QCOMPARE(RoomDifference(game.s.shown, RoomNow(game)), QString());
    }

private:
    static bool CurrentRoomIsPlayed(const StoryState& here)
    {
        // Home again, the game is over.
        return !(here.CurrentRoom == Index(Room::Bathroom) && here[Item::Beans] == kGone);
    }
};

QTEST_GUILESS_MAIN(TestRoomShown)
#include "test_room_shown.moc"
