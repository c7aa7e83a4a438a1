#include <QtTest>
#include <QLineEdit>
#include <QPushButton>

#include "core/clock.h"
#include "core/language.h"
#include "floor/arrow_box.h"
#include "floor/floor_view.h"
#include "game_window/main_window.h"
#include "game_window/side_bar.h"
#include "game_window/talk_box.h"
#include "interaction/movement.h"
#include "keys/click_targets.h"
#include "keys/target_focus.h"
#include "menus/new_game_dialog.h"
#include "menus/title_menu.h"
#include "support/fake_clock.h"
#include "support/focus_walk.h"
#include "support/shown_game.h"
#include "support/wait.h"
#include "support/scene_wait.h"

using namespace bramble;

Q_DECLARE_METATYPE(Qt::Key)

namespace {

std::optional<ClickTarget> targetOf(QWidget* w, int part = -1)
{
    for (const ClickTarget& t : ClickTargets(w->window()))
        if (t.widget == w && t.part == part)
            return t;
    return std::nullopt;
}

struct Window : ShownGame {
    explicit Window(int room, const std::function<void(GameState&)>& setUp = {}, QSize size = QSize(1000, 700))
    {
        state.CurrentRoom = room;
        if (setUp)
            setUp(state);
        QVERIFY(show(size));
        RefreshInventory(window.session());
    }
    TargetFocus& focus() { return *window.targetFocus(); }
    void press(Qt::Key key, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(&window, key, mods); }

    // The arrows, the fewest presses to `goal`. False when it cannot be reached.
    bool walkTo(const ClickTarget& goal)
    {
        const TargetLayer layer = OnLayer(goal, TargetLayer::Floor) ? TargetLayer::Floor : TargetLayer::Things;
        const Qt::KeyboardModifiers mods = layer == TargetLayer::Floor ? Qt::ShiftModifier : Qt::NoModifier;
        if (!focus().shown())
            press(Qt::Key_Up, mods);
        for (int n = 0; n < 200; ++n) {
            const std::optional<ClickTarget> at = focus().target();
            if (at && at->sameAs(goal))
                return true;
            if (!at)
                return false;
            const QList<ClickTarget> targets = ClickTargets(&window);
            const Qt::Key key = FirstArrowToward(targets, IndexOf(targets, *at), IndexOf(targets, goal), layer);
            if (key == Qt::Key_unknown)
                return false;
            press(key, mods);
        }
        return false;
    }
};

}  // namespace

class TestTargetFocus : public QObject {
    Q_OBJECT
private slots:
    // Every kind of thing to click has the name a player would give it.
    void names_data()
    {
        QTest::addColumn<int>("room");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("name");
        QTest::newRow("a prop, by its kind") << 0 << "prop 0" << "toilet";
        QTest::newRow("a floor half, by what it shows and where") << 0 << "left half 1" << "door, row 1, column 2, left half";
        QTest::newRow("the other half of the same cell") << 0 << "right half 1" << "bathroom wall, row 1, column 2, right half";
        QTest::newRow("a way out, by its way and where it leads") << 1 << "arrow 2" << "Way out up-right, to the gnome garden";
        QTest::newRow("an inventory slot, by its item") << 1 << "slot 0" << "needle";
        QTest::newRow("an action button") << 1 << "button Look" << "Look";
        QTest::newRow("Save Game") << 1 << "button Save Game" << "Save Game";
        QTest::newRow("\"...\"") << 1 << "marker" << "Go on";
    }
    void names()
    {
        QFETCH(int, room);
        QFETCH(QString, what);
        QFETCH(QString, name);
        Window w(room);
        const QString number = what.section(QLatin1Char(' '), -1);
        std::optional<ClickTarget> target;
        if (what.startsWith(QLatin1String("prop")))
            target = targetOf(w.window.floor(), number.toInt());
        else if (what.startsWith(QLatin1String("left half")))
            target = targetOf(w.window.floor(), kFloorHalf + number.toInt() * 2);
        else if (what.startsWith(QLatin1String("right half")))
            target = targetOf(w.window.floor(), kFloorHalf + number.toInt() * 2 + 1);
        else if (what.startsWith(QLatin1String("arrow")))
            target = targetOf(w.window.arrowBox()->arrow(number.toInt()));
        else if (what.startsWith(QLatin1String("slot")))
            target = targetOf(w.window.sideBar()->itemSlot(number.toInt()));
        else if (what == QLatin1String("button Look"))
            target = targetOf(w.window.sideBar()->actionButton(0));
        else if (what == QLatin1String("button Save Game"))
            target = targetOf(w.window.sideBar()->saveButton());
        else if (what == QLatin1String("marker")) {
            w.window.talkBox()->setMarkerVisible(true);
            target = targetOf(w.window.talkBox()->marker());
        }
        QVERIFY2(target, "no such target");
        QCOMPARE(TargetName(*target), name);
        QVERIFY(!TargetRect(*target).isEmpty());
        QVERIFY(TargetRect(*target).contains(target->at));
    }

    // The title's words and a dialog's text box are named as they read.
    void namesOutsideTheGame()
    {
        GameState g;
        FixedClock clock;
        Random random;
        TitleMenu menu(g, clock, random);
        menu.resize(800, 600);
        menu.show();
        QVERIFY(Exposed(&menu));
        const QList<ClickTarget> words = ClickTargets(&menu);
        QCOMPARE(words.size(), 3);
        QStringList names;
        for (const ClickTarget& t : words)
            names << TargetName(t);
        QCOMPARE(names, (QStringList{"New Game", "Load Game", "Quit"}));

        NewGameDialog dialog(&menu);
        dialog.show();
        QVERIFY(Exposed(&dialog));
        const std::optional<ClickTarget> box = targetOf(dialog.nameBox());
        QVERIFY(box);
        QCOMPARE(TargetName(*box), QStringLiteral("What is your name, unfortunate one?"));
    }

    // Nothing shows until an arrow is pressed; the first shows the ring on
    // the first thing and says so; each next one moves it that way.
    void arrowsMoveTheFocus()
    {
        Window w(1);
        QSignalSpy moved(w.window.targetFocus(), &TargetFocus::moved);
        QVERIFY(!w.focus().ring()->isVisible());
        w.press(Qt::Key_Down);
        QVERIFY(w.focus().shown());
        QVERIFY(w.focus().ring()->isVisible());
        QCOMPARE(moved.count(), 1);
        const std::optional<ClickTarget> first = w.focus().target();
        QVERIFY(first);
        QVERIFY(!OnLayer(*first, TargetLayer::Floor));
        QCOMPARE(moved.last().at(1).toString(), TargetName(*first));
        // A button says its own name; the ring adds no label over the next.
        QVERIFY(qobject_cast<QAbstractButton*>(first->widget.data()));
        QCOMPARE(w.focus().ring()->name(), QString());
        // The ring goes round the thing, in the window's pixels.
        const QRect area = TargetRect(*first);
        QVERIFY(w.focus().ring()->geometry().contains(QRect(WindowPoint(&w.window, area.topLeft()), area.size())));

        // Right, and back left: to the thing nearest that way, and back.
        w.press(Qt::Key_Right);
        const std::optional<ClickTarget> second = w.focus().target();
        QVERIFY(second && !second->sameAs(*first));
        QVERIFY(second->at.x() > first->at.x());
        QCOMPARE(moved.count(), 2);
        w.press(Qt::Key_Left);
        QVERIFY(w.focus().target()->at.x() < second->at.x());

        // Shift onto the floor's tiles and over them; the arrows alone off them.
        w.press(Qt::Key_Right, Qt::ShiftModifier);
        QVERIFY(OnLayer(*w.focus().target(), TargetLayer::Floor));
        w.press(Qt::Key_Down, Qt::ShiftModifier);
        QVERIFY(OnLayer(*w.focus().target(), TargetLayer::Floor));
        QVERIFY(w.focus().name().contains(QLatin1String(", row ")));
        // A tile says nothing of itself: the ring writes its name.
        QCOMPARE(w.focus().ring()->name(), w.focus().name());
        w.press(Qt::Key_Left);
        QVERIFY(w.focus().target());
        QVERIFY(!OnLayer(*w.focus().target(), TargetLayer::Floor));
    }

    // A step goes the way it points: to the nearest thing within a cone of
    // that way, never to something far aside and a few pixels on; only
    // where the cone holds nothing, to the straightest of the rest. By the
    // arrows in the game, by a step of the pad (the same choice) in New Game.
    void aStepGoesTheWayItPoints_data()
    {
        QTest::addColumn<int>("room");  // -1: the New Game dialog
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("from");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("to");
        const QString hay = QStringLiteral("haystack"), out = QStringLiteral("Way out up-right, to the gnome garden");
        QTest::newRow("down from the haystack") << 1 << QSize(1000, 700) << hay << Qt::Key_Down << out;
        QTest::newRow("down from the haystack, wide") << 1 << QSize(1400, 1000) << hay << Qt::Key_Down << out;
        QTest::newRow("right from the top-left frog")
            << 4 << QSize(1000, 700) << QStringLiteral("chanting frog, row 4, column 6") << Qt::Key_Right << QStringLiteral("frogs' idol");
        QTest::newRow("down from the name box") << -1 << QSize() << QStringLiteral("What is your name, unfortunate one?")
                                                << Qt::Key_Down << QStringLiteral("Male");
        QTest::newRow("right from Male") << -1 << QSize() << QStringLiteral("Male") << Qt::Key_Right << QStringLiteral("Female");
        QTest::newRow("down from Female")
            << -1 << QSize() << QStringLiteral("Female") << Qt::Key_Down << QStringLiteral("Just get on with it,  Freak!");
    }
    void aStepGoesTheWayItPoints()
    {
        QFETCH(int, room);
        QFETCH(QSize, size);
        QFETCH(QString, from);
        QFETCH(Qt::Key, key);
        QFETCH(QString, to);
        const QHash<Qt::Key, QPoint> ways{{Qt::Key_Up, {0, -1}}, {Qt::Key_Down, {0, 1}}, {Qt::Key_Left, {-1, 0}}, {Qt::Key_Right, {1, 0}}};
        auto named = [](const QList<ClickTarget>& targets, const QString& name) {
            for (int i = 0; i < targets.size(); ++i)
                if (TargetName(targets[i]) == name)
                    return i;
            return -1;
        };
        if (room < 0) {
            NewGameDialog dialog;
            dialog.show();
            QVERIFY(Exposed(&dialog));
            const QList<ClickTarget> targets = ClickTargets(&dialog);
            const int i = named(targets, from);
            QVERIFY(i >= 0);
            const int j = StepToward(targets, targets[i].at, ways[key], TargetLayer::Things);
            QVERIFY(j >= 0);
            QCOMPARE(TargetName(targets[j]), to);
            return;
        }
        Window w(room, {}, size);
        const QList<ClickTarget> targets = ClickTargets(&w.window);
        const int i = named(targets, from);
        QVERIFY(i >= 0);
        QVERIFY(w.walkTo(targets[i]));
        w.press(key);
        QCOMPARE(w.focus().name(), to);
    }

    // The ring's name tag stands under the ring, or over it where the
    // window ends too soon below; a name tag that lies over the ring hides
    // nothing of what is ringed.
    void nameTagUnderOrOver_data()
    {
        QTest::addColumn<QRect>("area");  // what is ringed, in a window of 600 x 400
        QTest::addColumn<bool>("under");
        QTest::newRow("high in the window") << QRect(280, 10, 40, 30) << true;
        QTest::newRow("in its middle") << QRect(280, 180, 40, 30) << true;
        QTest::newRow("at its foot") << QRect(280, 360, 40, 30) << false;
    }
    void nameTagUnderOrOver()
    {
        QFETCH(QRect, area);
        QFETCH(bool, under);
        QWidget window;
        window.resize(600, 400);
        FocusRing ring(&window);
        ring.ring(area, QStringLiteral("door, row 1, column 2, left half"));
        const QRect whole = ring.geometry();
        const QRect ringed = ring.ringed().translated(whole.topLeft());
        QVERIFY(ringed.contains(area));
        QVERIFY2(QRect(window.rect()).contains(whole), "the name tag leaves the window");
        if (under) {
            QCOMPARE(whole.top(), ringed.top());
            QVERIFY2(whole.bottom() > ringed.bottom() + 8, "no name tag under the ring");
        } else {
            QCOMPARE(whole.bottom(), ringed.bottom());
            QVERIFY2(whole.top() < ringed.top() - 8, "no name tag over the ring");
        }
    }

    // A focused thing's name tag hides no other thing to click: under the
    // yellow gnome it lay over the red one.
    void nameTagsHideNoOtherThing_data()
    {
        QTest::addColumn<int>("room");
        QTest::addColumn<QSize>("size");
        for (const QSize size : {QSize(800, 800), QSize(1000, 700), QSize(1280, 1024)}) {
            QTest::addRow("the gnomes, %dx%d", size.width(), size.height()) << 2 << size;
            QTest::addRow("the frogs, %dx%d", size.width(), size.height()) << 4 << size;
            QTest::addRow("the kitchen, %dx%d", size.width(), size.height()) << 6 << size;
        }
    }
    void nameTagsHideNoOtherThing()
    {
        QFETCH(int, room);
        QFETCH(QSize, size);
        Window w(room, {}, size);
        const QList<ClickTarget> targets = ClickTargets(&w.window);
        int props = 0;
        for (const ClickTarget& prop : targets) {
            if (prop.widget != w.window.floor() || OnLayer(prop, TargetLayer::Floor))
                continue;
            ++props;
            QVERIFY(w.walkTo(prop));
            const QRect tag = w.focus().ring()->tag();
            QVERIFY2(!tag.isEmpty(), qPrintable(TargetName(prop)));
            QVERIFY(w.window.rect().contains(tag));
            for (const ClickTarget& other : targets) {
                if (other.sameAs(prop) || OnLayer(other, TargetLayer::Floor))
                    continue;
                const QRect r = TargetRect(other);
                QVERIFY2(!tag.intersects(QRect(WindowPoint(&w.window, r.topLeft()), r.size())),
                         qPrintable(QStringLiteral("the name of %1 hides %2").arg(TargetName(prop), TargetName(other))));
            }
        }
        QVERIFY(props >= 3);
    }

    // The things of a room each have a name of their own, in every
    // language: three of the kitchen's were all "monster", and the frog
    // meadow's four frogs all "chanting frog".
    void aRoomsThingsHaveNamesOfTheirOwn_data()
    {
        QTest::addColumn<int>("room");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("things");
        for (const QString& language : Languages()) {
            QTest::addRow("kitchen, %s", qPrintable(language)) << 6 << language << 3;
            QTest::addRow("frog meadow, %s", qPrintable(language)) << 4 << language << 5;
        }
    }
    void aRoomsThingsHaveNamesOfTheirOwn()
    {
        QFETCH(int, room);
        QFETCH(QString, language);
        QFETCH(int, things);
        QVERIFY(UseLanguage(language));
        Window w(room);
        QStringList names;
        for (const ClickTarget& t : ClickTargets(&w.window))
            if (t.widget == w.window.floor() && !OnLayer(t, TargetLayer::Floor))
                names << TargetName(t);
        UseLanguage(QStringLiteral("en"));
        QCOMPARE(names.size(), things);
        QVERIFY2(QSet<QString>(names.begin(), names.end()).size() == names.size(), qPrintable(names.join(" / ")));
    }

    // Enter clicks what the focus rings as the mouse would: a way out takes
    // the player there, a prop answers the action, a slot chooses its item.
    void enterClicks()
    {
        Window w(1);
        // The first Enter shows the focus and clicks nothing.
        w.press(Qt::Key_Return);
        QVERIFY(w.focus().shown());
        QCOMPARE(w.state.CurrentRoom, 1);

        QVERIFY(w.walkTo(*targetOf(w.window.sideBar()->itemSlot(Index(Item::Needle)))));
        w.press(Qt::Key_Enter);
        QCOMPARE(w.state.SelectedItem, Index(Item::Needle));

        QVERIFY(w.walkTo(*targetOf(w.window.arrowBox()->arrow(2))));
        w.press(Qt::Key_Return);
        QCOMPARE(w.state.CurrentRoom, 2);
        QCOMPARE(w.window.floor()->room().room, 2);
        // The focus is on what stands there in the new room, by its name there.
        WAIT_COMPARE(w.focus().name(), QStringLiteral("Way out up-right, to the leprechaun's meadow"));
        QVERIFY(w.focus().target()->sameAs(*targetOf(w.window.arrowBox()->arrow(2))));
    }

    // While the talk waits Enter goes on, wherever the focus is; the "..."
    // gone, the focus moves to what is nearest and says so.
    void enterGoesOnWhileTheTalkWaits()
    {
        Window w(1);
        w.window.talkBox()->setMarkerVisible(true);
        QVERIFY(w.walkTo(*targetOf(w.window.talkBox()->marker())));
        QSignalSpy moved(w.window.targetFocus(), &TargetFocus::moved);
        bool wentOn = false;
        QTimer::singleShot(0, &w.window, [&] {
            QSignalSpy went(&w.window.stage(), &WindowStage::continued);
            w.press(Qt::Key_Return);
            wentOn = went.count() == 1;
        });
        QVERIFY(PlayAWait(w.window.session()));
        QVERIFY(wentOn);
        w.window.talkBox()->setMarkerVisible(false);
        WAIT_COMPARE(moved.count(), 1);
        QVERIFY(w.focus().target());
        QVERIFY(w.focus().target()->widget != w.window.talkBox()->marker());
        QCOMPARE(moved.last().at(1).toString(), w.focus().name());
    }

    // Every item carried is reached, scrolled into view whole in the column
    // and named: by the arrows down the column, by Page Down as the current
    // object. Out of view, no step reached them, and Page Down showed only
    // the current object's picture.
    void itemsOutOfViewAreReached_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("the arrows") << Qt::Key_Down;
        QTest::newRow("Page Down") << Qt::Key_PageDown;
    }
    void itemsOutOfViewAreReached()
    {
        QFETCH(Qt::Key, key);
        Window w(1, [](GameState& state) {
            for (int k = 0, n = 0; k < kItemSlots && n < 9; ++k)
                if (IsItem(k)) {
                    state.Progress[static_cast<std::size_t>(k)] = kCarried;
                    ++n;
                }
        });
        SideBar* bar = w.window.sideBar();
        const InventoryView first = bar->inventory();
        QCOMPARE(first.count, 9);
        QVERIFY(w.walkTo(*targetOf(bar->itemSlot(first.column[0].item))));
        if (key == Qt::Key_PageDown)
            w.press(key);  // the first item
        for (int n = 0; n < first.count; ++n) {
            const int item = first.column[static_cast<std::size_t>(n)].item;
            if (n > 0)
                w.press(key);
            if (key == Qt::Key_Down) {
                QCOMPARE(w.focus().name(), ItemLabel(item));
                QCOMPARE(w.focus().ring()->name(), ItemLabel(item));
            } else {
                QCOMPARE(int(w.state.SelectedItem), item);
            }
            const QWidget* slot = bar->itemSlot(item);
            WAIT_VERIFY2(slot->isVisible() && bar->slotArea()->rect().contains(slot->geometry()),
                         qPrintable(QStringLiteral("%1 not whole in view").arg(ItemLabel(item))));
        }
    }

    // A room changed, the focus stays in the room: on the same way out
    // where the next room has it, else on the room's thing nearest to where
    // it stood, never on the side bar however near (four to seven presses
    // back to the floor).
    void focusStaysInTheRoom_data()
    {
        QTest::addColumn<int>("room");
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("next");  // -1: Enter on the way out
        QTest::newRow("down-left, to a room with no such way")
            << 2 << QStringLiteral("Way out down-left, to the haystack meadow") << -1;
        QTest::newRow("up-right, to a room with one too")
            << 1 << QStringLiteral("Way out up-right, to the gnome garden") << -1;
        QTest::newRow("up-left, from the frogs") << 4 << QStringLiteral("Way out up-left, to the road swamp") << -1;
        QTest::newRow("from the hose to the sauna, the needle nearer") << 15 << QStringLiteral("hose") << 16;
    }
    void focusStaysInTheRoom()
    {
        QFETCH(int, room);
        QFETCH(QString, from);
        QFETCH(int, next);
        Window w(room, {}, QSize(800, 800));
        std::optional<ClickTarget> start;
        for (const ClickTarget& t : ClickTargets(&w.window))
            if (TargetName(t) == from)
                start = t;
        QVERIFY(start);
        QVERIFY(w.walkTo(*start));
        const QPoint was = w.focus().target()->at;
        if (next < 0)
            w.press(Qt::Key_Return);
        else
            LoadRoom(w.window.session(), next);
        QVERIFY(w.window.floor()->room().room != room);
        auto inRoom = [&](const ClickTarget& t) {
            return !OnLayer(t, TargetLayer::Floor) &&
                   (t.widget == w.window.floor() || t.widget->parentWidget() == w.window.arrowBox());
        };
        // Once the focus has followed the room: it says where it is.
        QSignalSpy moved(w.window.targetFocus(), &TargetFocus::moved);
        WAIT_VERIFY(w.focus().target() && (moved.count() > 0 || w.focus().target()->sameAs(*start)));
        const ClickTarget now = *w.focus().target();
        QVERIFY2(inRoom(now), qPrintable(w.focus().name()));
        for (const ClickTarget& t : ClickTargets(&w.window))
            if (inRoom(t))
                QVERIFY2(QLineF(t.at, was).length() >= QLineF(now.at, was).length(),
                         qPrintable(TargetName(t) + QStringLiteral(" is nearer than ") + w.focus().name()));
    }

    // A thing taken goes from the room: the focus moves to the nearest.
    void focusFollowsARoomChange()
    {
        Window w(0);
        QVERIFY(w.walkTo(*targetOf(w.window.floor(), 0)));
        QCOMPARE(w.focus().name(), QStringLiteral("toilet"));
        QSignalSpy moved(w.window.targetFocus(), &TargetFocus::moved);
        LoadRoom(w.window.session(), 1);
        WAIT_COMPARE(moved.count(), 1);
        QVERIFY(w.focus().target());
        QCOMPARE(moved.last().at(1).toString(), w.focus().name());
        QCOMPARE(w.focus().name(), TargetName(*w.focus().target()));
    }
};

QTEST_MAIN(TestTargetFocus)
#include "test_target_focus.moc"
