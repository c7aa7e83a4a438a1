#include <QtTest>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "core/random.h"
#include "window/arrow_box.h"
#include "window/floor_view.h"
#include "window/main_window.h"
#include "window/talk_box.h"
#include "world/builder.h"

using namespace bramble;

namespace {

struct Window {
    GameState state;
    Random random{0};
    MainWindow window{state, random};
    Window(QSize size = QSize(1000, 700))
    {
        window.resize(size);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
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
        QCOMPARE(w.window.actionButton(2)->toolTip(), QStringLiteral("Talk / Use"));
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
        w.window.panBar()->setValue(-1);
        QCOMPARE(floor->origin(), (Point{start.x - 3000, 0}));
        QCOMPARE(w.window.talkBox()->x(), 108);
        w.window.panBar()->setValue(1);
        QCOMPARE(floor->origin(), (Point{start.x + 3000, 0}));

        // Narrowing keeps cell 0 centred.
        w.window.panBar()->setValue(0);
        w.window.resize(800, 600);
        QCOMPARE(floor->origin(), (Point{FloorOriginX(12000, 1620, 0), 0}));
    }

    void sayLaysOutTheLine_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("player") << "Alexandra";
        QTest::newRow("no name") << "";
        QTest::newRow("a very long name") << QString(QStringLiteral("Bartholomew ")).repeated(12);
        QTest::newRow("a name that looks like markup") << "<b>Bold</b> & <i>sly</i>";
    }
    void sayLaysOutTheLine()
    {
        QFETCH(QString, name);
        Window w(QSize(900, 600));
        TalkBox* talk = w.window.talkBox();
        w.window.Say(0, QStringLiteral("Hello there."), name, 0x00FFC0C0);
        QLabel* nameLabel = talk->nameLabel(0);
        QLabel* speech = talk->speechLabel(0);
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
        w.window.Say(0, QStringLiteral("Upper."), QStringLiteral("Me"), 0x00FFC0C0);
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
        w.window.actionButton(0)->click();  // Look
        QCOMPARE(w.window.pointerKind(), int(kPointerEye));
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
        QCOMPARE(w.lower(), QStringLiteral("Tiles."));  // the toilet has nothing to say yet
        w.window.actionButton(1)->click();  // Take
        w.clickAt(w.halfCentre(22, 1));
        QCOMPARE(w.lower(), QStringLiteral("You can't take that."));
    }

    void aWaitIgnoresTheFloorAndEndsOnTheMarker()
    {
        Window w;
        w.state.CurrentRoom = 3;
        w.window.actionButton(0)->click();
        LoadRoomForTest(w);
        const QString before = w.lower();
        bool ended = false;
        int steps = 0;
        QTimer::singleShot(0, &w.window, [&] {
            ++steps;
            QVERIFY(w.window.waiting());
            QCOMPARE(w.state.ContinueFlag, 0);
            QVERIFY(w.window.talkBox()->marker()->isVisible());
            w.clickAt(w.halfCentre(55, 0));  // floor
            ArrowButton* upRight = w.window.arrowBox()->arrow(2);
            QTest::mouseMove(upRight, QPoint(28, 4));
            QTest::mouseClick(upRight, Qt::LeftButton, {}, QPoint(28, 4));        // arrow
            QCOMPARE(w.lower(), before);
            QCOMPARE(w.state.CurrentRoom, 3);
            // The action buttons stay live during a wait.
            w.window.actionButton(1)->click();
            QCOMPARE(int(w.state.CurrentAction), int(kTake));
            QTest::mouseClick(w.window.talkBox()->marker(), Qt::LeftButton);
        });
        const int saved = w.window.BeginWait();
        ended = w.window.WaitForContinue();
        w.window.EndWait(saved);
        QCOMPARE(steps, 1);
        QVERIFY(ended);
        QCOMPARE(w.state.ContinueFlag, 1);
        QVERIFY(!w.window.talkBox()->marker()->isVisible());
        QVERIFY(!QApplication::overrideCursor());
        // And now the same click is answered.
        w.clickAt(w.halfCentre(55, 0));
        QCOMPARE(w.lower(), QStringLiteral("You can't take that."));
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
        w.window.actionButton(0)->click();
        w.state.Progress[9] = 2;  // the swamp drowns at the next build...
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
        QList<QWidget*> buttons;
        for (int i = 0; i < 3; ++i)
            buttons << w.window.actionButton(i);
        buttons << w.window.useButton() << w.window.saveButton();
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
                w.window.panBar()->setValue(static_cast<int>(dice.Next() * 3) - 1);
            } else {
                w.clickAt(QPoint(static_cast<int>(dice.Next() * w.window.width()),
                                 static_cast<int>(dice.Next() * w.window.height())));
            }
            QVERIFY(w.state.CurrentRoom >= 0 && w.state.CurrentRoom <= 16);
            QVERIFY(w.state.CurrentAction <= 4);
            QCOMPARE(w.state.ContinueFlag, 1);
            QCOMPARE(w.window.floor()->room().room, w.state.CurrentRoom);
            visited << w.state.CurrentRoom;
        }
        QVERIFY2(visited.size() >= 6, "the walk should get around the world");
    }

private:
    static void LoadRoomForTest(Window& w)
    {
        // Through a real arrow click would need a route; the logic's own
        // LoadRoom is what the window runs after every move.
        Context ctx{w.state, w.window, w.random};
        LoadRoom(ctx, w.state.CurrentRoom);
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
