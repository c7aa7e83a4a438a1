#include <QtTest>

#include "core/game_state.h"
#include "core/random.h"
#include "interaction/actions.h"
#include "interaction/inventory.h"
#include "support/story_game.h"

using namespace bramble;

Q_DECLARE_METATYPE(bramble::Pointer)

namespace {

// A game carrying these items.
QString carrying(const QList<int>& items)
{
    QStringList setup;
    for (int k : items)
        setup << QStringLiteral("P%1=1").arg(k);
    return setup.join(QLatin1Char(' '));
}

// The column as "item@top ...", "-" when empty.
QString columnOf(const Game& game)
{
    QStringList out;
    for (int n = 0; n < game.stage.inventory.count; ++n)
        out << QStringLiteral("%1@%2").arg(game.stage.inventory.column[static_cast<std::size_t>(n)].item)
                   .arg(game.stage.inventory.column[static_cast<std::size_t>(n)].top);
    return out.isEmpty() ? QStringLiteral("-") : out.join(QLatin1Char(' '));
}

}  // namespace

class TestInventory : public QObject {
    Q_OBJECT
private slots:
    // A step of the wheel or the bar's arrows: to the next item's edge the
    // bar can reach, or to the bar's end; a shorter column than the area
    // goes to its foot in one step, as it has less than an item to travel.
    void scrollByItems_data()
    {
        QTest::addColumn<int>("carried");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("to");
        // Seven items travel 2985 twips: an item is 24.1 on the bar.
        QTest::newRow("seven, one down") << 7 << 0 << 1 << 24;
        QTest::newRow("seven, from between two edges") << 7 << 30 << 1 << 48;
        QTest::newRow("seven, past the last edge: the foot") << 7 << 96 << 1 << 100;
        QTest::newRow("seven, at the foot: stays") << 7 << 100 << 1 << 100;
        QTest::newRow("seven, one up from the foot") << 7 << 100 << -1 << 96;
        QTest::newRow("seven, up from between two edges") << 7 << 30 << -1 << 24;
        QTest::newRow("seven, two up") << 7 << 72 << -2 << 24;
        QTest::newRow("seven, at the top: stays") << 7 << 0 << -1 << 0;
        QTest::newRow("two: down to the foot at once") << 2 << 0 << 1 << 100;
        QTest::newRow("two: back up") << 2 << 100 << -1 << 0;
        QTest::newRow("fifteen, one down") << 15 << 0 << 1 << 8;
    }
    void scrollByItems()
    {
        QFETCH(int, carried);
        QFETCH(int, from);
        QFETCH(int, items);
        QFETCH(int, to);
        QCOMPARE(ScrollByItems(from, carried, items), to);
    }

    // The carried items stand in one gap-free column in index order, placed
    // between top-aligned (0) and bottom-aligned (100) in the 2055-twip area.
    void layout_data()
    {
        QTest::addColumn<QList<int>>("carried");
        QTest::addColumn<int>("scroll");
        QTest::addColumn<QString>("column");
        using L = QList<int>;
        QTest::newRow("nothing") << L{} << 0 << "-";
        QTest::newRow("two at the top") << L{0, 2} << 0 << "0@0 2@720";
        QTest::newRow("two at the bottom") << L{0, 2} << 100 << "0@615 2@1335";
        QTest::newRow("two half way") << L{0, 2} << 50 << "0@308 2@1028";
        QTest::newRow("five at the top") << L{0, 1, 2, 7, 14} << 0 << "0@0 1@720 2@1440 7@2160 14@2880";
        QTest::newRow("five at the bottom") << L{0, 1, 2, 7, 14} << 100 << "0@-1545 1@-825 2@-105 7@615 14@1335";
        QTest::newRow("gained out of order") << L{11, 2} << 0 << "2@0 11@720";
        QTest::newRow("13 is never shown nor counted") << L{1, 13} << 100 << "1@1335";
        QTest::newRow("everything") << L{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15} << 100
                                    << "0@-8745 1@-8025 2@-7305 3@-6585 4@-5865 5@-5145 6@-4425 7@-3705 8@-2985 "
                                       "9@-2265 10@-1545 11@-825 12@-105 14@615 15@1335";
    }
    void layout()
    {
        QFETCH(QList<int>, carried);
        QFETCH(int, scroll);
        QFETCH(QString, column);
        Game game(carrying(carried));
        ScrollInventory(game.s, scroll);
        QCOMPARE(columnOf(game), column);
    }

    // Only value 1 is carried; found-and-gone items stay away.
    void onlyCarriedItemsShow()
    {
        Game game(carrying({4}));
        game.state[Item::Banana] = kGone;
        game.state[Item::Beans] = 3;  // no such state: not carried either
        RefreshInventory(game.s);
        QCOMPARE(columnOf(game), QStringLiteral("4@0"));
    }

    // The current object leaves with its item, and the pointer follows.
    void currentObjectDropped()
    {
        Game game(carrying({Index(Item::Banana), Index(Item::Matches)}));
        SelectItem(game.s, 3);
        QCOMPARE(game.stage.inventory.current, 3);
        ChooseUse(game.s);
        QCOMPARE(game.stage.pointer, Pointer::ForItem(3));
        game.state[Item::Banana] = kGone;  // given to the monkey
        RefreshInventory(game.s);
        QCOMPARE(int(game.state.SelectedItem), -1);
        QCOMPARE(game.stage.inventory.current, -1);
        QCOMPARE(game.stage.pointer, Pointer{Pointer::Arrow});
        QCOMPARE(columnOf(game), QStringLiteral("2@0"));
    }

    void choosingASlot_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("selected");
        QTest::newRow("a carried item") << 2 << 2;
        QTest::newRow("an item not carried") << 5 << -1;
        QTest::newRow("13 stands for the cloak") << 13 << 14;
    }
    void choosingASlot()
    {
        QFETCH(int, slot);
        QFETCH(int, selected);
        Game game(carrying({2, 14}));
        SelectItem(game.s, slot);
        QCOMPARE(int(game.state.SelectedItem), selected);
        QCOMPARE(game.stage.inventory.current, selected);
    }

    // The refresh keeps the pointer in step with the action.
    void pointerAfterRefresh_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("selected");
        QTest::addColumn<Pointer>("pointer");
        QTest::newRow("no action") << int(kNoAction) << -1 << Pointer{Pointer::Arrow};
        QTest::newRow("look") << int(kLook) << 2 << Pointer{Pointer::Eye};
        QTest::newRow("take") << int(kTake) << -1 << Pointer{Pointer::OpenHand};
        QTest::newRow("interact") << int(kInteract) << 2 << Pointer{Pointer::PointingHand};
        QTest::newRow("use the matches") << int(kUse) << 2 << Pointer::ForItem(2);
        QTest::newRow("use with nothing chosen") << int(kUse) << -1 << Pointer{Pointer::Arrow};
    }
    void pointerAfterRefresh()
    {
        QFETCH(int, action);
        QFETCH(int, selected);
        QFETCH(Pointer, pointer);
        Game game(carrying({2}));
        game.state.CurrentAction = static_cast<std::uint8_t>(action);
        game.state.SelectedItem = static_cast<std::int16_t>(selected);
        RefreshInventory(game.s);
        QCOMPARE(game.stage.pointer, pointer);
        QCOMPARE(int(game.state.CurrentAction), action);
    }

    // The funnel comes back out of the oven unless the player watches it in
    // the sauna, or it burns.
    void funnelReturns_data()
    {
        QTest::addColumn<int>("room");
        QTest::addColumn<int>("lit");
        QTest::addColumn<int>("funnel");  // before
        QTest::addColumn<int>("after");
        QTest::newRow("left the sauna") << 10 << 0 << 2 << 1;
        QTest::newRow("in the sauna") << 16 << 0 << 2 << 2;
        QTest::newRow("lit, elsewhere") << 10 << 1 << 2 << 2;
        QTest::newRow("lit, in the sauna") << 16 << 1 << 2 << 2;
        QTest::newRow("never had it") << 10 << 0 << 0 << 0;
    }
    void funnelReturns()
    {
        QFETCH(int, room);
        QFETCH(int, lit);
        QFETCH(int, funnel);
        QFETCH(int, after);
        Game game;
        game.state.CurrentRoom = room;
        game.state.SaunaLit = static_cast<std::uint8_t>(lit);
        game.state[Item::Funnel] = static_cast<std::uint8_t>(funnel);
        RefreshInventory(game.s);
        QCOMPARE(int(game.state[Item::Funnel]), after);
        QCOMPARE(columnOf(game), after == kCarried ? QStringLiteral("7@0") : QStringLiteral("-"));
        // The world is rebuilt without the room being drawn: the oven in room
        // 16 already shows the funnel's new place for the next display.
        QCOMPARE(game.stage.roomsShown, 0);
        QCOMPARE(int(game.state.Props.at(16, 31)), after == kGone ? int(Kind::SaunaOvenWithFunnel) : int(Kind::SaunaOven));
    }
};

QTEST_GUILESS_MAIN(TestInventory)
#include "test_inventory.moc"
