#include <QtTest>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <QTemporaryDir>

#include "core/random.h"
#include "drawing/fonts.h"
#include "drawing/picture_store.h"
#include "floor/arrow_box.h"
#include "floor/floor_view.h"
#include "game_window/main_window.h"
#include "game_window/side_bar.h"
#include "game_window/talk_box.h"
#include "interaction/inventory.h"
#include "world/builder.h"
#include "world/catalogue.h"
#include "support/cards.h"
#include "support/comforted.h"
#include "support/fake_clock.h"
#include "support/modal.h"
#include "support/scene_wait.h"
#include "support/shown_game.h"
#include "support/wait.h"
#include "world/builder.h"

using namespace bramble;

Q_DECLARE_METATYPE(bramble::Pointer)

namespace {

// A new game, shown at `size`: it opens on the Part I card.
struct Window : ShownGame {
    Window(QSize size = QSize(1000, 700))
    {
        state[Item::Needle] = GameState{}[Item::Needle];
        PlaysCards(window);
        CardDismisser player;
        QVERIFY(show(size));
    }
    // The middle of a floor half, in the window's pixels.
    QPoint halfCentre(int cell, int half) const
    {
        const QRect r = half ? window.floor()->rightTileRect(cell) : window.floor()->leftTileRect(cell);
        return r.center() + QPoint(half ? -8 : 8, 0);
    }
    // A click where the player would click: on whatever lies there.
    void clickAt(QPoint pos)
    {
        QWidget* target = window.childAt(pos);
        if (!target)
            target = &window;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&window, pos));
    }
    QString lower() const { return window.talkBox()->speechLabel(1)->text(); }
};

// The halves of a double-click as the window system hands them to a
// widget: a press and its release; then the second press, which comes as a
// double-click event, and its release.
void firstClick(QWidget* target, QPoint at, QPoint letGoAt)
{
    QTest::mousePress(target, Qt::LeftButton, {}, at);
    QTest::mouseRelease(target, Qt::LeftButton, {}, letGoAt);
}
void secondPress(QWidget* target, QPoint at)
{
    QTest::mouseDClick(target, Qt::LeftButton, {}, at);  // the double-click event alone
    QTest::mouseRelease(target, Qt::LeftButton, {}, at);
}

}  // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void opensWithGreetingAndRoom()
    {
        Window w;
        QCOMPARE(w.window.windowTitle(), QStringLiteral("Pelwin's Bramblecap"));
        QCOMPARE(w.lower(), QStringLiteral("Welcome to Pelwin Maskel's Bramblecap  -  Episode I: Copperknot."));
        QCOMPARE(w.window.talkBox()->nameLabel(1)->text(), QStringLiteral("Pelwin"));
        QCOMPARE(w.window.talkBox()->speechLabel(0)->text(), QString());
        QCOMPARE(w.state.ContinueFlag, 1);
        QCOMPARE(int(w.state.SelectedItem), -1);
        QCOMPARE(w.window.floor()->room().room, 0);
        QCOMPARE(w.window.floor()->room().kindOf(0), 1);  // the toilet
        for (int i = 0; i < 4; ++i)
            QVERIFY(!w.window.arrowBox()->arrow(i)->isVisible());  // the bathroom is locked
        QCOMPARE(w.window.sideBar()->actionButton(2)->toolTip().section(QLatin1Char('\n'), 0, 0), QStringLiteral("Talk / Use"));
    }

    void layoutFollowsSizeAndPan()
    {
        Window w(QSize(1000, 700));
        FloorView* floor = w.window.floor();
        const Point start = floor->origin();
        QCOMPARE(start, (Point{FloorOriginX(15000, 1620, 0), 0}));
        // The left half of cell 0 sits centred right of the side bar.
        QCOMPARE(floor->leftTileRect(0).center().x(), 108 + (1000 - 108) / 2 - 1);

        // Only the height: the talk box and the arrows move, the floor stays.
        w.window.resize(1000, 600);
        QCOMPARE(floor->origin(), start);
        QCOMPARE(w.window.talkBox()->geometry(), QRect(108, 600 - 89, 1000 - 108, 89));
        QCOMPARE(w.window.arrowBox()->geometry().bottomLeft(), QPoint(108, 600 - 89 - 1));

        // The pan bar moves only the floor, 3000 twips a step.
        w.window.sideBar()->panBar()->setValue(-1);
        QCOMPARE(floor->origin(), (Point{start.x - 3000, 0}));
        QCOMPARE(w.window.talkBox()->x(), 108);
        w.window.sideBar()->panBar()->setValue(1);
        QCOMPARE(floor->origin(), (Point{start.x + 3000, 0}));

        // Narrowing keeps cell 0 centred.
        w.window.sideBar()->panBar()->setValue(0);
        w.window.resize(800, 600);
        QCOMPARE(floor->origin(), (Point{FloorOriginX(12000, 1620, 0), 0}));
    }

    void sayLaysOutTheLine_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("resized");  // the window narrowed after the line
        QTest::newRow("player") << "Alexandra" << 0 << false;
        QTest::newRow("no name") << "" << 0 << false;
        QTest::newRow("a very long name") << QString(QStringLiteral("Bartholomew ")).repeated(12) << 0 << false;
        QTest::newRow("a name that looks like markup") << "<b>Bold</b> & <i>sly</i>" << 0 << false;
        // Either line keeps its own place and colour when a resize reflows
        // both: the other is the greeting's, cleared above and white below.
        QTest::newRow("the upper line, resized") << "Alexandra" << 0 << true;
        QTest::newRow("the lower line, resized") << "Alexandra" << 1 << true;
    }
    void sayLaysOutTheLine()
    {
        QFETCH(QString, name);
        QFETCH(int, slot);
        QFETCH(bool, resized);
        Window w(QSize(900, 600));
        TalkBox* talk = w.window.talkBox();
        const int other = 1 - slot;
        const QColor otherColour = talk->speechLabel(other)->palette().color(QPalette::WindowText);
        w.window.stage().Say(slot, QStringLiteral("Hello there."), Speaker::Player, name, 0x00FFC0C0);
        if (resized)
            w.window.resize(700, 600);
        QLabel* nameLabel = talk->nameLabel(slot);
        QLabel* speech = talk->speechLabel(slot);
        // The upper line is slot 0, the lower slot 1.
        QCOMPARE(speech->y(), ToPixels(slot ? 720 : 120));
        QCOMPARE(nameLabel->y(), speech->y());
        QVERIFY(talk->speechLabel(0)->geometry().bottom() < talk->speechLabel(1)->y());
        QCOMPARE(talk->speechLabel(other)->palette().color(QPalette::WindowText), otherColour);
        QCOMPARE(talk->nameLabel(other)->palette().color(QPalette::WindowText), otherColour);
        // In twips: the text starts 255 after the name and stops 510 plus the
        // marker's width short of the box's right edge.
        const int left = 120 + ToTwips(nameLabel->width()) + 255;
        QCOMPARE(speech->x(), ToPixels(left));
        const int width = std::max(0, ToTwips(talk->width()) - 510 - left - 300);
        QCOMPARE(speech->width(), ToPixels(width));
        if (name.size() > 100)
            QCOMPARE(speech->width(), 0);
        if (name.isEmpty())
            QCOMPARE(speech->x(), ToPixels(375));
        QCOMPARE(speech->palette().color(QPalette::WindowText), QColor(192, 192, 255));
        QCOMPARE(nameLabel->text(), name);
        QCOMPARE(nameLabel->textFormat(), Qt::PlainText);  // shown as typed
        if (!name.isEmpty())
            QVERIFY(nameLabel->width() >= nameLabel->fontMetrics().horizontalAdvance(name));
        QCOMPARE(nameLabel->palette().color(QPalette::WindowText), QColor(192, 192, 255));
    }

    void resizingReflowsBothLines()
    {
        Window w(QSize(1000, 600));
        TalkBox* talk = w.window.talkBox();
        w.window.stage().Say(0, QStringLiteral("Upper."), Speaker::Player, QStringLiteral("Me"), 0x00FFC0C0);
        const int wide = talk->speechLabel(1)->width();
        w.window.resize(700, 600);
        QCOMPARE(talk->speechLabel(1)->width(), wide - 300);
        QCOMPARE(talk->speechLabel(0)->text(), QStringLiteral("Upper."));
        QCOMPARE(talk->speechLabel(1)->text(), QStringLiteral("Welcome to Pelwin Maskel's Bramblecap  -  Episode I: Copperknot."));
        // The marker keeps 255 twips from the right edge.
        QCOMPARE(talk->marker()->x(), ToPixels(ToTwips(talk->width()) - 300 - 255));
    }

    void lookingAtTheFloorWithTheMouse()
    {
        Window w;
        w.window.sideBar()->actionButton(0)->click();  // Look
        QCOMPARE(w.window.stage().pointer(), Pointer{Pointer::Eye});
        // The left half of cell 1 is the door, its right half the wall.
        w.clickAt(w.halfCentre(1, 0));
        QCOMPARE(w.lower(), QStringLiteral("The bathroom door."));
        w.clickAt(w.halfCentre(1, 1));
        QCOMPARE(w.lower(), QStringLiteral("The bathroom wall."));
        // A click on the toilet's transparent surroundings reaches the floor;
        // one on the toilet itself reaches the toilet.
        QSignalSpy props(w.window.floor(), &FloorView::propClicked);
        const QRect toilet = w.window.floor()->propRect(0);
        w.clickAt(toilet.topLeft() + QPoint(4, 60));
        QCOMPARE(w.lower(), QStringLiteral("Tiles."));
        QCOMPARE(props.count(), 0);
        w.clickAt(toilet.topLeft() + QPoint(40, 50));
        QCOMPARE(props.count(), 1);
        QCOMPARE(props[0][1].toInt(), 1);
        QCOMPARE(w.lower(), QStringLiteral("It's a toilet,  what else can I say?"));
        w.window.sideBar()->actionButton(1)->click();  // Take
        w.clickAt(w.halfCentre(22, 1));
        QCOMPARE(w.lower(), QStringLiteral("You can't take that."));
    }

    void aWaitIgnoresTheFloorAndEndsOnTheMarker()
    {
        Window w;
        w.state.CurrentRoom = 3;
        w.window.sideBar()->actionButton(0)->click();
        LoadRoomForTest(w);
        const QString before = w.lower();
        bool ended = false;
        int steps = 0;
        QTimer::singleShot(0, &w.window, [&] {
            ++steps;
            QVERIFY(w.window.stage().waiting());
            QCOMPARE(w.state.ContinueFlag, 0);
            QVERIFY(w.window.talkBox()->marker()->isVisible());
            w.clickAt(w.halfCentre(55, 0));  // floor
            ArrowButton* upRight = w.window.arrowBox()->arrow(2);
            QTest::mouseMove(upRight, QPoint(28, 4));
            QTest::mouseClick(upRight, Qt::LeftButton, {}, QPoint(28, 4));        // arrow
            QCOMPARE(w.lower(), before);
            QCOMPARE(w.state.CurrentRoom, 3);
            // The action buttons stay live during a wait.
            w.window.sideBar()->actionButton(1)->click();
            QCOMPARE(int(w.state.CurrentAction), int(kTake));
            QTest::mouseClick(w.window.talkBox()->marker(), Qt::LeftButton);
        });
        ended = PlayAWait(w.window.session());
        QCOMPARE(steps, 1);
        QVERIFY(ended);
        QCOMPARE(w.state.ContinueFlag, 1);
        QVERIFY(!w.window.talkBox()->marker()->isVisible());
        QVERIFY(!QApplication::overrideCursor());
        // And now the same click is answered.
        w.clickAt(w.halfCentre(55, 0));
        QCOMPARE(w.lower(), QStringLiteral("You can't take that."));
    }

    // A click on a prop right behind the continue click, in the same pass of
    // events, comes after the conversation: the scene has ended before it
    // is handled, and it never starts inside it.
    void aClickBehindTheContinueClickComesAfterTheScene()
    {
        Window w;
        w.window.sideBar()->actionButton(0)->click();  // Look
        QStringList said;
        connect(&w.window.stage(), &WindowStage::lineSaid, &w.window,
                [&said](int, const QString& text) { said << text; });
        QTimer::singleShot(0, &w.window, [&] {
            QTest::mouseClick(w.window.talkBox()->marker(), Qt::LeftButton);
            w.clickAt(w.window.floor()->propRect(0).center());  // the toilet
        });
        QVERIFY(PlayScene(w.window.session(), QStringLiteral("busy\nwait\nnarrate \"The end.\"\ndone\n")));
        said.removeAll(QString());
        QCOMPARE(said,
                 (QStringList{QStringLiteral("The end."), QStringLiteral("It's a toilet,  what else can I say?")}));
    }

    // Each target answers a click once: the second press of a double-click
    // does nothing more than the first did, and a press let go beside its
    // target does nothing at all.
    void eachClickCountsOnce_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("twice");  // else pressed, and let go beside it
        QTest::addColumn<int>("clicks");
        QTest::newRow("an arrow, double-clicked") << "arrow" << true << 1;
        QTest::newRow("an arrow, let go beside it") << "arrow" << false << 0;
        QTest::newRow("the marker, double-clicked") << "marker" << true << 1;
        QTest::newRow("the marker, let go beside it") << "marker" << false << 0;
        QTest::newRow("a prop, double-clicked") << "prop" << true << 1;
        QTest::newRow("a floor tile, double-clicked") << "tile" << true << 1;
        QTest::newRow("an inventory slot, double-clicked") << "slot" << true << 1;
        QTest::newRow("a button, double-clicked") << "button" << true << 1;
    }
    void eachClickCountsOnce()
    {
        QFETCH(QString, target);
        QFETCH(bool, twice);
        QFETCH(int, clicks);
        Window w;
        w.state.CurrentRoom = 1;  // the first meadow: its way up-right leads on
        w.state[Item::Banana] = kCarried;
        LoadRoomForTest(w);
        RefreshInventory(w.window.session());
        w.window.sideBar()->actionButton(0)->click();  // Look

        QWidget* widget = nullptr;
        QPoint at;
        std::unique_ptr<QSignalSpy> spy;
        if (target == "arrow") {
            widget = w.window.arrowBox()->arrow(2);
            at = QPoint(28, 4);  // its outer half
            QTest::mouseMove(widget, at);
            spy = std::make_unique<QSignalSpy>(w.window.arrowBox(), &ArrowBox::arrowClicked);
        } else if (target == "marker") {
            widget = w.window.talkBox()->marker();
            at = widget->rect().center();
            spy = std::make_unique<QSignalSpy>(&w.window.stage(), &WindowStage::continued);
        } else if (target == "prop") {
            widget = w.window.floor();
            at = w.window.floor()->propRect(0).center();  // the haystack
            spy = std::make_unique<QSignalSpy>(w.window.floor(), &FloorView::propClicked);
        } else if (target == "tile") {
            widget = w.window.floor();
            at = w.halfCentre(88, 0);
            spy = std::make_unique<QSignalSpy>(w.window.floor(), &FloorView::tileClicked);
        } else if (target == "slot") {
            widget = w.window.sideBar()->itemSlot(Index(Item::Banana));
            at = widget->rect().center();
            spy = std::make_unique<QSignalSpy>(w.window.sideBar()->itemSlot(Index(Item::Banana)), &PictureButton::clicked);
        } else {
            widget = w.window.sideBar()->actionButton(1);
            at = widget->rect().center();
            spy = std::make_unique<QSignalSpy>(w.window.sideBar()->actionButton(1), &QPushButton::clicked);
        }
        QVERIFY(widget->isVisibleTo(&w.window) || target == "marker");
        const QPoint beside = at + QPoint(widget->width(), 0);

        if (target != "marker") {
            firstClick(widget, at, twice ? at : beside);
            if (twice)
                secondPress(widget, at);
            QCOMPARE(spy->count(), clicks);
            if (target == "arrow")
                QCOMPARE(w.state.CurrentRoom, clicks ? 2 : 1);  // the gnome garden, not beyond it
            return;
        }

        // The second press finds the conversation at its next wait, as a
        // player's does: the script has taken up its story in between.
        int counted = -1;
        bool secondWait = false, firstDone = false, watchdogFired = false;
        QTimer player;
        connect(&player, &QTimer::timeout, &w.window, [&] {
            if (!w.window.stage().waiting())
                return;
            if (!firstDone) {
                firstDone = true;
                firstClick(widget, at, twice ? at : beside);
                secondWait = twice;  // the scene is at its second wait now
                if (!twice) {
                    counted = spy->count();
                    QTest::mouseClick(widget, Qt::LeftButton);  // and on: the conversation ends
                }
            } else if (secondWait && counted < 0) {
                secondPress(widget, at);
                counted = spy->count();
                if (w.window.stage().waiting())
                    QTest::mouseClick(widget, Qt::LeftButton);
            }
        });
        player.start(5);
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, &w.window, [&] {
            watchdogFired = true;
            answerBoxes({QMessageBox::Yes, QMessageBox::No});  // quit, unsaved
            w.window.close();
        });
        watchdog.start(WaitMs());
        QVERIFY(PlayScene(w.window.session(), QString::fromLatin1(twice ? "busy\nwait\nwait\ndone\n" : "busy\nwait\ndone\n")));
        QVERIFY(!watchdogFired);
        QCOMPARE(counted, clicks);
    }

    void arrowsMoveOnTheirOuterHalfOnly()
    {
        Window w;
        w.state.CurrentRoom = 4;
        LoadRoomForTest(w);
        ArrowButton* upLeft = w.window.arrowBox()->arrow(0);
        QVERIFY(upLeft->isVisible());
        QTest::mouseMove(upLeft, QPoint(24, 24));
        QTest::mouseClick(upLeft, Qt::LeftButton, {}, QPoint(24, 24));  // inner half
        QCOMPARE(w.state.CurrentRoom, 4);
        QTest::mouseMove(upLeft, QPoint(5, 5));
        QTest::mouseClick(upLeft, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(w.state.CurrentRoom, 12);
        QCOMPARE(w.window.floor()->room().room, 12);
        // Room 12 before the rainbow: the up-left way is blocked.
        QVERIFY(!upLeft->isVisible());
        QVERIFY(w.window.arrowBox()->blocked(0)->isVisible());
    }

    // Look answers for the picture a half shows, even when the state has
    // moved on and the next build would paint something else there.
    void lookAnswersForThePictureShown()
    {
        Window w;
        w.state.CurrentRoom = 11;
        LoadRoomForTest(w);
        w.window.sideBar()->actionButton(0)->click();
        w.state[Item::BikeChain] = kGone;  // the swamp drowns at the next build...
        BuildWorld(w.state, w.random);
        QCOMPARE(int(w.state.Tiles.at(11, 0, 2 * 24)), 15);
        w.clickAt(w.halfCentre(24, 0));  // ...but the half still shows swamp
        QVERIFY(w.lower().startsWith(QStringLiteral("Swamp?")));
        LoadRoomForTest(w);
        w.clickAt(w.halfCentre(24, 0));
        QCOMPARE(w.lower(), QStringLiteral("That's meant to be water."));
    }

    // A player who clicks everywhere, in every room they can reach, with
    // every action: nothing breaks and the state stays in bounds.
    void clickingEverywhere()
    {
        Window w(QSize(900, 650));
        w.state.CurrentRoom = 4;
        LoadRoomForTest(w);
        Random dice(99);
        BoxDecliner player;  // "Save?": not now
        QList<QWidget*> buttons;
        for (int i = 0; i < 3; ++i)
            buttons << w.window.sideBar()->actionButton(i);
        buttons << w.window.sideBar()->useButton() << w.window.sideBar()->saveButton();
        for (int i = 0; i < 4; ++i)
            buttons << w.window.arrowBox()->arrow(i);
        QSet<int> visited;
        for (int step = 0; step < 1500; ++step) {
            const double roll = dice.Next();
            if (roll < 0.15) {
                QWidget* b = buttons[static_cast<int>(dice.Next() * buttons.size())];
                if (b->isVisible()) {
                    const QPoint at(static_cast<int>(dice.Next() * b->width()), static_cast<int>(dice.Next() * b->height()));
                    QTest::mouseMove(b, at);
                    QTest::mouseClick(b, Qt::LeftButton, {}, at);
                }
            } else if (roll < 0.18) {
                w.window.sideBar()->panBar()->setValue(static_cast<int>(dice.Next() * 3) - 1);
            } else {
                w.clickAt(QPoint(static_cast<int>(dice.Next() * w.window.width()),
                                 static_cast<int>(dice.Next() * w.window.height())));
            }
            QVERIFY(w.state.CurrentRoom >= 0 && w.state.CurrentRoom < WorldCatalogue().roomCount());
            QVERIFY(w.state.CurrentAction <= kUse);
            QCOMPARE(w.state.ContinueFlag, 1);
            QCOMPARE(w.window.floor()->room().room, w.state.CurrentRoom);
            visited << w.state.CurrentRoom;
        }
        QVERIFY2(visited.size() >= 6, "the walk should get around the world");
    }

    // The side bar's inventory: slots placed as the logic says, a slot click
    // choosing the current object, and the Use pointer showing it.
    void inventoryInTheSideBar()
    {
        Window w;
        w.state[Item::Matches] = kCarried;
        w.state[Item::Banana] = kCarried;
        QVERIFY(w.window.sideBar()->inventoryTimer()->isActive());
        QCOMPARE(w.window.sideBar()->inventoryTimer()->interval(), 2500);
        RefreshInventory(w.window.session());  // what the timer runs
        QVERIFY(w.window.sideBar()->itemSlot(2)->isVisible());
        QVERIFY(w.window.sideBar()->itemSlot(3)->isVisible());
        QVERIFY(!w.window.sideBar()->itemSlot(0)->isVisible());
        QCOMPARE(w.window.sideBar()->itemSlot(2)->geometry(), TwipsRect(105, 0, 720, 720));
        QCOMPARE(w.window.sideBar()->itemSlot(3)->geometry(), TwipsRect(105, 720, 720, 720));
        // The thumb at the bottom: the two items sit at the bottom of the area.
        w.window.sideBar()->itemScroll()->setValue(100);
        QCOMPARE(w.window.sideBar()->itemSlot(3)->geometry().bottom(), w.window.sideBar()->slotArea()->height() - 1);

        QCOMPARE(w.window.sideBar()->inventory().current, -1);
        w.window.sideBar()->useButton()->click();
        QCOMPARE(w.window.stage().pointer(), Pointer{Pointer::Arrow});
        QTest::mouseClick(w.window.sideBar()->itemSlot(3), Qt::LeftButton);
        QCOMPARE(int(w.state.SelectedItem), 3);
        QCOMPARE(w.window.sideBar()->inventory().current, 3);
        QCOMPARE(w.window.stage().pointer(), Pointer::ForItem(3));  // at once, not at the next tick
        const QImage frame = w.window.sideBar()->currentItem()->grab().toImage();
        QVERIFY(frame.pixelColor(frame.rect().center()).alpha() > 0);  // the banana is drawn there

        // Given away: gone from the column, the frame and the pointer.
        w.state[Item::Banana] = kGone;
        RefreshInventory(w.window.session());
        QVERIFY(!w.window.sideBar()->itemSlot(3)->isVisible());
        QCOMPARE(w.window.sideBar()->inventory().current, -1);
        QCOMPARE(w.window.stage().pointer(), Pointer{Pointer::Arrow});
    }

    // With more items than the slots show, the wheel (over the slots or the
    // bar) and the bar's arrows move the column by one whole item each, so
    // every item can be brought into view; the rounding of the bar's 0..100
    // leaves an item's edge within a pixel of the area's top.
    void inventoryScrollsAnItemAtATime_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("times");  // how often, down; then as often up
        QTest::newRow("wheel over the slots") << "slots" << 1;
        QTest::newRow("wheel over a picture in the slots") << "picture" << 1;
        QTest::newRow("wheel over the bar") << "bar" << 1;
        QTest::newRow("the bar's arrows") << "arrows" << 1;
        QTest::newRow("the wheel, to the last item and back") << "slots" << 5;
        QTest::newRow("the arrows, to the last item and back") << "arrows" << 5;
        QTest::newRow("a fine wheel: four eighths of a notch, twice") << "fine" << 1;
    }
    void inventoryScrollsAnItemAtATime()
    {
        QFETCH(QString, how);
        QFETCH(int, times);
        Window w;
        const QList<Item> carried{Item::Needle,   Item::Thermometer, Item::Matches, Item::Banana,
                                  Item::Heart,    Item::Idol,        Item::Funnel};
        for (Item item : carried)
            w.state[item] = kCarried;
        RefreshInventory(w.window.session());
        QScrollBar* bar = w.window.sideBar()->itemScroll();
        QWidget* area = w.window.sideBar()->slotArea();
        const int item = ToPixels(kSlotHeight);
        // The first item's top, in the area's pixels: 0 at the start, one
        // item higher for every item scrolled past.
        const auto firstTop = [&] { return w.window.sideBar()->itemSlot(Index(carried.first()))->y(); };
        const auto turn = [&](int notches, int eighths = 8) {
            QWidget* under = how == "bar" ? static_cast<QWidget*>(bar)
                           : how == "picture" ? static_cast<QWidget*>(w.window.sideBar()->itemSlot(Index(carried.first())))
                                              : area;
            const QPoint at = under->rect().center();
            for (int k = 0; k < std::abs(notches) * 8 / eighths; ++k) {
                QWheelEvent wheel(at, under->mapToGlobal(at), {}, QPoint(0, (notches < 0 ? -15 : 15) * eighths),
                                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(under, &wheel);
            }
        };
        const auto arrow = [&](bool down) {
            QStyleOptionSlider option;
            option.initFrom(bar);
            option.orientation = Qt::Vertical;
            option.minimum = bar->minimum();
            option.maximum = bar->maximum();
            option.sliderPosition = option.sliderValue = bar->value();
            option.pageStep = bar->pageStep();
            option.singleStep = bar->singleStep();
            const QRect r = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                down ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine, bar);
            QTest::mouseClick(bar, Qt::LeftButton, {}, r.center());
        };
        const auto step = [&](bool down) {
            if (how == "arrows")
                arrow(down);
            else if (how == "fine")
                turn(down ? -1 : 1, 4);
            else
                turn(down ? -1 : 1);
        };
        QCOMPARE(firstTop(), 0);
        for (int k = 1; k <= times; ++k) {
            step(true);
            const int expected = k < 5 ? -k * item : area->height() - carried.size() * item;  // the last: at the foot
            QVERIFY2(std::abs(firstTop() - expected) <= 1,
                     qPrintable(QStringLiteral("after %1 down: %2, not %3").arg(k).arg(firstTop()).arg(expected)));
        }
        if (times == 5)  // at the end: the last item whole at the foot of the area
            QCOMPARE(w.window.sideBar()->itemSlot(Index(carried.last()))->geometry().bottom(), area->height() - 1);
        for (int k = times - 1; k >= 0; --k) {
            step(false);
            QVERIFY2(std::abs(firstTop() + k * item) <= 1,
                     qPrintable(QStringLiteral("back to %1: %2").arg(k).arg(firstTop())));
        }
        QCOMPARE(bar->value(), 0);
    }

    // The inventory shows as the game opens, new or loaded, not at the
    // first tick of its timer.
    void inventoryShowsAtOnce_data()
    {
        QTest::addColumn<QList<int>>("carried");
        QTest::newRow("a new game: nothing") << QList<int>{};
        QTest::newRow("a loaded game") << QList<int>{Index(Item::Needle), Index(Item::Matches), Index(Item::Idol)};
        QTest::newRow("a loaded game, the funnel back from the oven")
            << QList<int>{Index(Item::Needle), Index(Item::Funnel)};
    }
    void inventoryShowsAtOnce()
    {
        QFETCH(QList<int>, carried);
        GameState state;
        for (int item : carried)
            state[static_cast<Item>(item)] = kCarried;
        if (carried.contains(Index(Item::Funnel)))
            state[Item::Funnel] = kGone;  // saved in the oven, the sauna cold, the player away
        Random random(0);
        FakeClock clock;
        MainWindow window(state, random, clock);
        PlaysCards(window);
        CardDismisser player;  // a game without the needle opens on its card
        QVERIFY(OpenWindow(window));
        QCOMPARE(player.dismissed, carried.isEmpty() ? 1 : 0);
        for (int k = 0; k < kItemSlots; ++k)
            QVERIFY2(window.sideBar()->itemSlot(k)->isVisibleTo(&window) == carried.contains(k), qPrintable(QString::number(k)));
        QCOMPARE(window.sideBar()->inventory().count, carried.size());
    }

    // A wait gives back the pointer style, not an old picture: an action
    // chosen during the conversation shows as soon as it ends.
    void aWaitEndsOnTheActionChosenMeanwhile_data()
    {
        QTest::addColumn<int>("pressed");  // -1: nothing pressed meanwhile
        QTest::addColumn<Pointer>("after");
        QTest::newRow("take pressed during the wait") << 1 << Pointer{Pointer::OpenHand};
        QTest::newRow("nothing chosen yet") << -1 << Pointer{Pointer::System};
    }
    void aWaitEndsOnTheActionChosenMeanwhile()
    {
        QFETCH(int, pressed);
        QFETCH(Pointer, after);
        Window w;
        QTimer::singleShot(0, &w.window, [&] {
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
            if (pressed >= 0)
                w.window.sideBar()->actionButton(pressed)->click();
            QTest::mouseClick(w.window.talkBox()->marker(), Qt::LeftButton);
        });
        QVERIFY(PlayAWait(w.window.session()));
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(w.window.stage().pointer(), after);
        if (after.picture == Pointer::System)
            QCOMPARE(w.window.cursor().shape(), Qt::ArrowCursor);
        else
            QCOMPARE(w.window.cursor().shape(), Qt::BitmapCursor);
    }

    // Closing the window while a chapter card plays ends the card and the
    // script that played it; nothing runs on.
    void closingDuringACard()
    {
        Window w;
        QTimer::singleShot(20, &w.window, [&] {
            QVERIFY(w.window.stage().scene() && w.window.stage().scene()->isVisible());
            answerBoxes({QMessageBox::Yes, QMessageBox::No});
            w.window.close();
        });
        QVERIFY(PlayScene(w.window.session(), QStringLiteral("chapter 2\nnarrate \"Too late.\"\nchapter 3\n")));
        QVERIFY(w.window.session().over);
        QVERIFY(!w.window.isVisible());
        QVERIFY(!w.window.stage().scene());
        QVERIFY(w.lower() != QStringLiteral("Too late."));
        QCOMPARE(int(w.state.CurrentPart), 2);
        // Every later wait ends at once.
        QCOMPARE(w.window.stage().WaitForContinue(), Waited::Gone);
        QCOMPARE(w.window.stage().PlayCard(3), Waited::Gone);
        QCOMPARE(w.window.stage().Sleep(0.5), Waited::Gone);
    }

    // Taking the goose through the real window: the egg, the wait, the card
    // of Part IV, the room again.
    void theGoldenEggThroughTheWindow()
    {
        Window w;
        w.state[Item::PlainEgg] = kCarried;
        w.state[Item::GooseEgg] = kGone;
        w.state.CurrentRoom = 9;
        LoadRoomForTest(w);
        QCOMPARE(w.window.floor()->room().kindOf(0), int(Kind::Goose));
        w.window.sideBar()->actionButton(1)->click();
        CardDismisser player;
        QTimer::singleShot(0, &w.window, [&] {
            QCOMPARE(w.lower(), QStringLiteral("Hang on.   It's laid a golden egg."));
            QTest::mouseClick(w.window.talkBox()->marker(), Qt::LeftButton);
        });
        w.clickAt(w.window.floor()->propRect(0).center());
        QVERIFY(w.sceneEnds());
        QCOMPARE(player.dismissed, 1);
        QCOMPARE(int(w.state.CurrentPart), 4);
        QCOMPARE(w.state[Item::GoldenEgg], std::uint8_t(kCarried));
        QCOMPARE(w.window.stage().pointer(), Pointer{Pointer::OpenHand});
        QCOMPARE(w.state.ContinueFlag, 1);
    }

    // The Scarecrow's idol through the real window: the conversation's two
    // waits, the frogs' message box, and the torn scarecrow after it.
    void theFrogsScene()
    {
        Window w;
        w.state[Item::Idol] = kCarried;
        w.state.CurrentRoom = 14;
        LoadRoomForTest(w);
        QTest::mouseClick(w.window.sideBar()->itemSlot(Index(Item::Idol)), Qt::LeftButton);
        w.window.sideBar()->useButton()->click();
        ContinueClicker player(w.window);
        QString boxText, boxTitle;
        whenModal<QMessageBox>([&](QMessageBox* box) {
            boxText = box->text();
            boxTitle = box->windowTitle();
            QCOMPARE(box->icon(), QMessageBox::NoIcon);
            box->button(QMessageBox::Ok)->click();
        });
        w.clickAt(w.window.floor()->propRect(0).center());
        QVERIFY(w.sceneEnds());
        QCOMPARE(player.clicks, 2);
        QCOMPARE(boxTitle, QStringLiteral("Pelwin Maskel's Bramblecap"));
        QCOMPARE(boxText, QStringLiteral("For reasons of violence involving frogs ripping Scarecrow to pieces,  "
                                         "the following sequence was taken out of the game."));
        QCOMPARE(int(w.state.ScarecrowTorn), 1);
        QCOMPARE(w.window.floor()->room().kindOf(0), int(Kind::ScarecrowInPieces));
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(!w.window.talkBox()->marker()->isVisible());
    }

    // The beanstalk ends the game: the window closes without asking.
    void theEndingClosesTheWindow()
    {
        Window w;
        w.state[Item::Beans] = kGone;
        w.state.CurrentRoom = 1;
        LoadRoomForTest(w);
        w.window.sideBar()->actionButton(2)->click();
        ContinueClicker player(w.window);
        bool asked = false;
        QPointer<QTimer> watch = whenModal<QMessageBox>([&](QMessageBox* box) {
            asked = true;
            box->button(QMessageBox::No)->click();
        });
        const QRect stalk = w.window.floor()->propRect(w.window.floor()->room().propCount - 1);
        w.clickAt(stalk.center());
        QVERIFY(w.sceneEnds());
        QCOMPARE(player.clicks, 2);
        QVERIFY(!w.window.isVisible());
        QVERIFY(!asked);
        delete watch;
        QCOMPARE(w.state.CurrentRoom, 0);
        QVERIFY(!QApplication::overrideCursor());
    }

    // The floor shake: each of its eleven jittered layouts is painted, one
    // frame apiece, and the floor ends at its normal origin. With calm
    // screens the floor stands still through the same moment.
    void theFloorShakes_data()
    {
        QTest::addColumn<bool>("calm");
        QTest::newRow("shaking") << false;
        QTest::newRow("calm") << true;
    }
    void theFloorShakes()
    {
        QFETCH(bool, calm);
        Window w;
        struct PaintWatch : QObject {
            FloorView* floor;
            QList<int> origins;
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::Paint)
                    origins << floor->origin().x;
                return false;
            }
        } watch;
        watch.floor = w.window.floor();
        w.window.floor()->installEventFilter(&watch);
        const int x0 = w.window.floor()->origin().x;
        std::array<double, 11> jitter{};
        QList<int> expected;
        for (int i = 0; i < 11; ++i) {
            jitter[static_cast<std::size_t>(i)] = -50 + 10 * i;
            expected << x0 - 50 + 10 * i;
        }
        expected << x0;
        Comforted comfort(calm ? Calm() : Comfort());
        const std::int64_t before = w.clock.now;
        QCOMPARE(w.window.stage().ShakeFloor(jitter), Waited::Over);
        for (int x : calm ? watch.origins : QList<int>())
            QCOMPARE(x, x0);
        if (!calm)
            QCOMPARE(watch.origins, expected);
        QCOMPARE(w.window.floor()->origin(), (Point{x0, 0}));
        QCOMPARE(w.clock.now - before, std::int64_t(11 * kFastTickMs));  // a frame each
    }

    // Closing the window, answer by answer: what stays, what is written.
    void quitting_data()
    {
        QTest::addColumn<QList<int>>("answers");  // buttons, in turn
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("written");
        using L = QList<int>;
        const int yes = QMessageBox::Yes, no = QMessageBox::No;
        QTest::newRow("no keeps the game") << L{no} << false << false;
        QTest::newRow("yes, then no: quits without a file") << L{yes, no} << true << false;
        QTest::newRow("yes, yes, but not over the old file") << L{yes, yes, no} << true << false;
        QTest::newRow("yes, yes, yes: saved") << L{yes, yes, yes} << true << true;
    }
    void quitting()
    {
        QFETCH(QList<int>, answers);
        QFETCH(bool, closed);
        QFETCH(bool, written);
        QTemporaryDir saves;
        Window w;
        w.state.PlayerName = QStringLiteral("Robin");
        w.window.setSaveDirectory(saves.path());
        QSignalSpy gone(&w.window, &MainWindow::closed);
        QList<QMessageBox::StandardButton> buttons;
        for (int a : answers)
            buttons << static_cast<QMessageBox::StandardButton>(a);
        QStringList seen;
        QList<int> icons;  // a question shows none, as no notice does
        answerBoxes(buttons, &seen, [&icons](QMessageBox* box) { icons << box->icon(); });
        w.window.close();
        QCOMPARE(seen.size(), answers.size());
        QCOMPARE(icons, QList<int>(answers.size(), QMessageBox::NoIcon));
        QCOMPARE(w.window.isVisible(), !closed);
        QCOMPARE(gone.count(), closed ? 1 : 0);
        QCOMPARE(QFile::exists(saves.filePath(QStringLiteral("Robin.QSV"))), written);
    }

private:
    static void LoadRoomForTest(Window& w)
    {
        // Through a real arrow click would need a route; the logic's own
        // LoadRoom is what the window runs after every move.
        LoadRoom(w.window.session(), w.state.CurrentRoom);
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
