#include <QtTest>
#include <QFile>

#include "drawing/scale.h"
#include "interaction/saving.h"
#include "keys/click_targets.h"
#include "support/shown_game.h"
#include "world/catalogue.h"

using namespace bramble;

namespace {

const QPoint kWays[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};

// The targets of `among` that are not reached from every other by steps
// of `step` (from, way) -> next: those that the first cannot reach, or
// that cannot reach the first back. Named for a failure's message.
template <typename Step>
QStringList unreachable(const QList<ClickTarget>& targets, const QList<int>& among, Step step)
{
    QHash<int, QList<int>> ahead, behind;
    for (int at : among)
        for (QPoint way : kWays)
            if (const int next = step(at, way); next >= 0) {
                ahead[at] << next;
                behind[next] << at;
            }
    auto from = [&](const QHash<int, QList<int>>& edges) {
        QSet<int> seen{among.first()};
        QList<int> queue{among.first()};
        while (!queue.isEmpty())
            for (int next : edges.value(queue.takeFirst()))
                if (!seen.contains(next)) {
                    seen << next;
                    queue << next;
                }
        return seen;
    };
    const QSet<int> there = from(ahead), back = from(behind);
    QStringList out;
    for (int i : among)
        if (!there.contains(i) || !back.contains(i))
            out << QStringLiteral("%1 %2 at %3,%4%5")
                       .arg(QString::fromLatin1(targets[i].widget->metaObject()->className()))
                       .arg(targets[i].part)
                       .arg(targets[i].at.x())
                       .arg(targets[i].at.y())
                       .arg(there.contains(i) ? QStringLiteral(" (no way back)") : QString());
    return out;
}

bool isFloorHalf(const ClickTarget& t) { return t.part >= kFloorHalf; }

}  // namespace

// The d-pad and the right stick step from target to target: in every room,
// at every screen size the game fits, each target is reached from each.
class TestPadReach : public QObject {
    Q_OBJECT
private slots:
    void everyTargetFromEveryOther_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("room");
        QTest::addColumn<bool>("late");  // the story near its end, else at its start
        QTest::addColumn<bool>("fit");   // scaled to fit (F10)
        // Each screen whole, and 800 x 600 less what a window manager's
        // frame and panel take.
        const QSize sizes[] = {{800, 600}, {790, 560}, {780, 576}, {1024, 768}, {1280, 1024}};
        for (const QSize size : sizes)
            for (bool fit : {false, true})
                for (int room = 0; room < WorldCatalogue().roomCount(); ++room)
                    for (bool late : {false, true})
                        QTest::addRow("%dx%d%s, room %d%s", size.width(), size.height(), fit ? " fit" : "", room,
                                      late ? ", late" : "")
                            << size << room << late << fit;
    }
    void everyTargetFromEveryOther()
    {
        QFETCH(QSize, size);
        QFETCH(int, room);
        QFETCH(bool, late);
        QFETCH(bool, fit);
        SetScalingToFit(fit);
        ShownGame game(size, [&](GameState& state) {
            if (late) {
                QFile file(QStringLiteral(BRAMBLE_SAVE_FIXTURES "/Late Game.QSV"));
                QVERIFY(file.open(QIODevice::ReadOnly));
                const std::optional<StoryState> story = DecodeSave(file.readAll(), nullptr);
                QVERIFY(story);
                static_cast<StoryState&>(state) = *story;
            }
            state.CurrentRoom = room;
        });
        QVERIFY(game.window.isVisible());
        const QList<ClickTarget> targets = ClickTargets(&game.window);
        QList<int> main, floor;
        for (int i = 0; i < targets.size(); ++i)
            (isFloorHalf(targets[i]) ? floor : main) << i;
        QVERIFY(!main.isEmpty());
        QVERIFY(!floor.isEmpty());

        // The d-pad among the props, the ways out and the side bar; from a
        // floor half, it steps back among them.
        auto dpad = [&](int at, QPoint way) { return StepToward(targets, targets[at].at, way, TargetLayer::Things); };
        QStringList lost = unreachable(targets, main, dpad);
        QVERIFY2(lost.isEmpty(), qPrintable(lost.mid(0, 8).join(QLatin1String("; "))));
        for (int i : floor)
            for (QPoint way : kWays)
                if (const int next = dpad(i, way); next >= 0)
                    QVERIFY(!isFloorHalf(targets[next]));

        // The right stick across the floor's tiles, from anywhere onto them.
        auto stick = [&](int at, QPoint way) { return StepToward(targets, targets[at].at, way, TargetLayer::Floor); };
        lost = unreachable(targets, floor, stick);
        QVERIFY2(lost.isEmpty(), qPrintable(lost.mid(0, 8).join(QLatin1String("; "))));
        for (int i : main) {
            bool onto = false;
            for (QPoint way : kWays)
                if (const int next = stick(i, way); next >= 0)
                    onto = onto || isFloorHalf(targets[next]);
            QVERIFY(onto);
        }
    }
};

QTEST_MAIN(TestPadReach)
#include "test_pad_reach.moc"
