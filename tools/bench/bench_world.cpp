// bench_world: how long a world build and a painted room change take.
//   QT_QPA_PLATFORM=offscreen build/tools/bench/bench_world

#include <QtTest>

#include "core/clock.h"
#include "core/random.h"
#include "drawing/scale.h"
#include "game_window/main_window.h"
#include "interaction/inventory.h"
#include "interaction/session.h"
#include "story/story.h"
#include "world/builder.h"

using namespace bramble;

namespace {

// A screen that shows nothing: the logic's own cost, without painting.
class NullStage : public Stage {
public:
    void Say(int, const QString&, Speaker, const QString&, Bgr) override {}
    PointerStyle BeginWait() override { return PointerStyle::Custom; }
    void EndWait(PointerStyle) override {}
    Waited WaitForContinue() override { return Waited::Over; }
    Waited Sleep(double) override { return Waited::Over; }
    Waited Tell(const QString&, const QString&) override { return Waited::Over; }
    std::optional<Answer> Ask(const QString&, const QString&, Buttons) override { return Answer::No; }
    Waited PlayCard(int) override { return Waited::Over; }
    Waited ShakeFloor(const std::array<double, 11>&) override { return Waited::Over; }
    void ShowRoom(const RoomView&) override {}
    void ShowInventory(const InventoryView&) override {}
    void SetPointer(Pointer) override {}
    void EndGame() override {}
    void PlaySound(const SoundCue&) override {}
};

}  // namespace

class BenchWorld : public QObject {
    Q_OBJECT
private slots:
    void buildWorld()
    {
        GameState g;
        g.Progress[15] = 2;
        g.SaunaLit = 1;
        Random random(1);
        QBENCHMARK {
            BuildWorld(g, random);
        }
    }

    // One refresh of the inventory, world rebuild included, with a few
    // items carried and one chosen.
    void inventoryRefresh()
    {
        GameState g;
        for (Item item : {Item::Needle, Item::Thermometer, Item::Matches, Item::Banana, Item::Funnel})
            g[item] = kCarried;
        g.SelectedItem = 3;
        g.CurrentAction = kUse;
        Random random(1);
        SystemClock clock;
        NullStage stage;
        Session s(g, stage, random, clock, StoryAnswers());
        s.itemScroll = 40;
        QBENCHMARK {
            RefreshInventory(s);
        }
    }

    // A room change as the player sees it: build, work out the room, compose
    // its picture and paint the window; at the layout's size, or scaled to
    // fit at 2 (a window twice the game's own area), where every picture is
    // drawn from its drawing at four times the pixels.
    void loadRoomAndPaint()
    {
        QFETCH(double, scale);
        const bool wasFitting = ScalingToFit();
        SetScalingToFit(scale != 1);
        GameState g;
        Random random(1);
        SystemClock clock;
        MainWindow window(g, random, clock);
        window.resize(scale == 1 ? QSize(1280, 800) : kGameArea * scale);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Session& ctx = window.session();
        int room = 0;
        QFETCH(QString, paint);
        QCOMPARE(window.scale().factor(), scale);
        QBENCHMARK {
            room = room == 1 ? 2 : 1;
            LoadRoom(ctx, room);
            if (paint == QLatin1String("window"))
                window.repaint();
            else if (paint == QLatin1String("changed"))
                QCoreApplication::processEvents();  // what a room change repaints
        }
        SetScalingToFit(wasFitting);
    }
    void loadRoomAndPaint_data()
    {
        QTest::addColumn<QString>("paint");
        QTest::addColumn<double>("scale");
        QTest::newRow("worked out, not painted") << "none" << 1.0;
        QTest::newRow("painted as it happens") << "changed" << 1.0;
        QTest::newRow("whole window repainted") << "window" << 1.0;
        QTest::newRow("scaled 2, painted as it happens") << "changed" << 2.0;
    }
};

QTEST_MAIN(BenchWorld)
#include "bench_world.moc"
