#include <QSvgRenderer>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

#include "core/clock.h"
#include "core/flight.h"
#include "core/language.h"
#include "core/random.h"
#include "drawing/picture_store.h"
#include "scenes/startup_scene.h"
#include "story/chapters.h"
#include "support/comforted.h"
#include "support/fake_clock.h"
#include "support/wait.h"
#include "world/floor.h"

using namespace bramble;

namespace {

// An 800 x 600 screen in twips.
constexpr double kW = 12000, kH = 9000;


// A running clock that can stall once: the next read jumps `stall` ms on,
// as a busy machine or a dragged window holds the scene's frames back.
// `read` sees each read first, told whether it is the stalled one.
class StallingClock : public RunningClock {
public:
    int stall = 0;
    std::function<void(bool stalled)> read;
    std::int64_t MonotonicMs() override
    {
        if (read)
            read(stall != 0);
        now += std::exchange(stall, 0);
        return RunningClock::MonotonicMs();
    }
};

// Runs a callback the first time anyone waits on it: "during the pause".
class PauseClock : public FakeClock {
public:
    std::function<void()> duringFirstWait;
    int TimerMs(int ms) override
    {
        const int real = FakeClock::TimerMs(ms);
        if (auto f = std::exchange(duringFirstWait, nullptr))
            f();
        return real;
    }
};

// A running clock whose waits last as long as `realMs` says, in real time.
class WaitClock : public RunningClock {
public:
    std::function<int(int ms)> realMs = [](int) { return 0; };
    int TimerMs(int ms) override { return realMs(ms); }
};

// One thing the player does once `ready` holds.
struct Cue {
    std::function<bool()> ready;
    std::function<void()> act;
};

std::function<bool()> Always() { return [] { return true; }; }
// Ready after a number of polls (5 ms apart): time for the scene to run
// frames and handle what the last cue did.
std::function<bool()> AfterPolls(int polls)
{
    return [polls]() mutable { return --polls < 0; };
}

// Plays a part while the cues run in turn from inside the scene's own loop. A
// scene still playing after a wait's deadline (support/wait.h) is abandoned,
// so a fault fails the test instead of hanging it. Returns what play()
// returned.
bool PlayScripted(StartupScene& scene, int part, std::vector<Cue> cues)
{
    std::size_t next = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (next < cues.size() && scene.playing() && cues[next].ready())
            cues[next++].act();
    });
    poll.start(5);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] { scene.abandon(); });
    guard.start(WaitMs());
    const bool result = scene.play(part);
    [&] { QCOMPARE(next, cues.size()); }();  // every cue ran
    return result;
}

FlightPoint HomeOnScreen(int i, QSize screen, const QString& language = QString())
{
    const QRectF home = SplashHome(i, language);
    return {home.x() + (ToTwips(screen.width()) - kDesignWidth) / 2,
            home.y() + (ToTwips(screen.height()) - kDesignHeight) / 2};
}

// Every splash picture is within a few pixels of its home, as the title is
// lettered in `language`.
bool PicturesHome(const StartupScene& scene, const QString& language = QString())
{
    for (int i = 0; i < kSplashPictures; ++i) {
        const FlightPoint home = HomeOnScreen(i, scene.size(), language);
        const QPoint at = scene.flyerRect(i).topLeft();
        if (std::abs(at.x() - ToPixels(home.x)) > 3 || std::abs(at.y() - ToPixels(home.y)) > 3)
            return false;
    }
    return true;
}

// The splash at rest, on calm screens, as a player of `language` sees it:
// every picture checked at that language's home first.
QImage SplashAtRest(const QString& language)
{
    if (!UseLanguage(language))
        return {};
    Comforted calm(Calm());
    RunningClock clock;
    Random random(6);
    StartupScene scene(clock, random);
    QImage shot;
    PlayScripted(scene, 0,
                 {{Always(), [&] {
                       if (PicturesHome(scene, language))
                           shot = scene.grab().toImage();
                       QTest::mouseDClick(&scene, Qt::LeftButton, {}, scene.rect().center());
                   }}});
    return shot;
}

// Both captions have come to rest within the arrival margin (4 pixels).
bool CaptionsHome(const StartupScene& scene)
{
    for (int i = 0; i < 2; ++i) {
        const QRect r = scene.flyerRect(i);
        const FlightPoint target = CardTarget(i, ToTwips(r.width()), ToTwips(scene.width()), ToTwips(scene.height()));
        if (std::abs(r.x() - ToPixels(target.x)) > 4 || std::abs(r.y() - ToPixels(target.y)) > 4)
            return false;
    }
    return true;
}

void MoveOver(QWidget* widget, QPoint pos)
{
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// The horizontal middle of the lit pixels inside a rectangle of a grab.
double InkMiddle(const QImage& image, QRect area)
{
    int left = area.right() + 1, right = area.left() - 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) > 40) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return (left + right) / 2.0;
}

}  // namespace

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void mov_data()
    {
        QTest::addColumn<double>("n");
        QTest::addColumn<double>("r");
        QTest::newRow("none") << 0.0 << 0.0;
        QTest::newRow("a sliver") << 0.25 << 1.0;
        QTest::newRow("just short of 300") << 299.0 << 1.0;
        QTest::newRow("a sliver back") << -0.25 << -1.0;
        QTest::newRow("just short of 300 back") << -299.0 << -1.0;
        QTest::newRow("exactly 300") << 300.0 << 1.0;
        QTest::newRow("exactly 300 back") << -300.0 << -1.0;
        QTest::newRow("past 300") << 450.0 << 1.5;
        QTest::newRow("far back") << -9000.0 << -30.0;
    }
    void mov()
    {
        QFETCH(double, n);
        QFETCH(double, r);
        QCOMPARE(Mov(n), r);
    }

    void startFromDraws_data()
    {
        QTest::addColumn<double>("leftDraw");
        QTest::addColumn<double>("topDraw");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::newRow("farthest left and up") << 0.0 << 0.0 << -2 * kW << -2 * kH;
        QTest::newRow("left, below") << 0.25 << 0.75 << -kW << 3 * kH;
        QTest::newRow("right, above") << 0.75 << 0.25 << 3 * kW << -kH;
        QTest::newRow("farthest right and down") << 0.99 << 0.99 << 3.96 * kW << 3.96 * kH;
        QTest::newRow("halfway: on the corner") << 0.5 << 0.5 << 0.0 << 0.0;
    }
    void startFromDraws()
    {
        QFETCH(double, leftDraw);
        QFETCH(double, topDraw);
        QFETCH(double, x);
        QFETCH(double, y);
        const FlightPoint p = StartFromDraws(leftDraw, topDraw, kW, kH);
        QVERIFY(qFuzzyCompare(1 + p.x, 1 + x));
        QVERIFY(qFuzzyCompare(1 + p.y, 1 + y));
    }

    // The generator is reseeded from the clock times two of its own draws,
    // and two more draws place the start.
    void randomStartReseedsWithTheProduct()
    {
        FixedClock clock;
        Random random(7), twin(7);
        const double a = twin.Next(), b = twin.Next();
        twin.Reseed(clock.seconds * a * b);
        const double leftDraw = twin.Next(), topDraw = twin.Next();
        const FlightPoint expected = StartFromDraws(leftDraw, topDraw, kW, kH);
        const FlightPoint p = RandomStart(random, clock, kW, kH);
        QCOMPARE(p.x, expected.x);
        QCOMPARE(p.y, expected.y);
        QCOMPARE(random.Next(), twin.Next());  // four draws, no more

        // Over many starts: never on the screen itself, and from all sides.
        bool left = false, right = false, above = false, below = false;
        for (int k = 0; k < 400; ++k) {
            clock.seconds = 1000 + 37.5 * k;
            const FlightPoint s = RandomStart(random, clock, kW, kH);
            QVERIFY2((s.x >= -2 * kW && s.x <= 0) || (s.x > 2 * kW && s.x < 4 * kW), qPrintable(QString::number(s.x)));
            QVERIFY2((s.y >= -2 * kH && s.y <= 0) || (s.y > 2 * kH && s.y < 4 * kH), qPrintable(QString::number(s.y)));
            left |= s.x <= 0;
            right |= s.x > 0;
            above |= s.y <= 0;
            below |= s.y > 0;
        }
        QVERIFY(left && right && above && below);
    }

    void chapterTexts_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("name");
        QTest::newRow("1") << 1 << "P a r t   I" << "Not Really Down The S-Bend";
        QTest::newRow("2") << 2 << "P a r t   II" << "The Wonderful Land Of Aus'";
        QTest::newRow("3") << 3 << "P a r t   III" << "The First Rip of The Fabric";
        QTest::newRow("4, trailing blank") << 4 << "P a r t   IV " << "There's No Toilet Like Your Own";
        QTest::newRow("unknown 5") << 5 << "P a r t   I" << "The First Rip of The Fabric";
        QTest::newRow("unknown -1") << -1 << "P a r t   I" << "The First Rip of The Fabric";
    }
    void chapterTexts()
    {
        QFETCH(int, part);
        QFETCH(QString, number);
        QFETCH(QString, name);
        QCOMPARE(ChapterNumber(part), number);
        QCOMPARE(ChapterName(part), name);
    }

    // The layout and the pictures were drawn for each other, in every
    // language: every picture, the language's own or the English one it
    // borrows, is exactly its place's size, so none is stretched, and the
    // title stays on the design area. A language lettered nowhere is
    // lettered as the English.
    void splashLayoutFitsThePictures_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lettered");
        for (const QString& code : Languages())
            QTest::addRow("%s", qPrintable(code)) << code << code;
        QTest::newRow("a language lettered nowhere") << "xx" << "en";
    }
    void splashLayoutFitsThePictures()
    {
        QFETCH(QString, language);
        QFETCH(QString, lettered);
        QRectF all;
        for (int i = 0; i < kSplashPictures; ++i) {
            const QRectF home = SplashHome(i, language);
            QCOMPARE(home, SplashHome(i, lettered));
            const QSize size(ToPixels(home.width()), ToPixels(home.height()));
            const QString own =
                QStringLiteral(":/assets/splash/%1/vibe_%2.svg").arg(language).arg(i, 2, 10, QLatin1Char('0'));
            const QString english = QStringLiteral(":/assets/splash/vibe_%1.svg").arg(i, 2, 10, QLatin1Char('0'));
            const bool drawsItsOwn = QFile::exists(own);
            QCOMPARE(QSvgRenderer(drawsItsOwn ? own : english).defaultSize(), size);
            // The store gives the language's own picture where it has one.
            PictureStore& store = PictureStore::instance();
            QCOMPARE(store.splash(i, 1, QSize(), language).size(), size);
            QCOMPARE(store.splash(i, 1, size, language) != store.splash(i, 1, size), drawsItsOwn);
            all |= home;
        }
        QVERIFY(QRectF(0, 0, kDesignWidth, kDesignHeight).contains(all));
        QVERIFY(SplashHome(-1, language).isEmpty());
        QVERIFY(SplashHome(kSplashPictures, language).isEmpty());
    }

    // A player sees the title lettered in the language they play in: each
    // piece flies to that language's place, and the assembled title differs
    // from the English just where its words do. `same` and `changed` are
    // English pieces, whose places on the screen show the same pixels as the
    // English title, or other ones.
    void splashIsLetteredInThePlayersLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QList<int>>("same");
        QTest::addColumn<QList<int>>("changed");
        QList<int> all;
        for (int i = 0; i < kSplashPictures; ++i)
            all << i;
        QList<int> allButTheApostrophe = all;
        allButTheApostrophe.removeOne(11);
        QTest::newRow("en") << "en" << all << QList<int>();
        QTest::newRow("de: Maskels, no apostrophe") << "de" << allButTheApostrophe << QList<int>{11};
        // The big word goes to the top, the byline under it; the subtitle
        // stays where it was.
        QTest::newRow("es: de Pelwin Maskel, Episodio") << "es" << QList<int>{14, 15} << QList<int>{0, 5, 9, 10, 12};
        QTest::newRow("fr: de Pelwin Maskel, Épisode I :") << "fr" << QList<int>{14, 15} << QList<int>{0, 5, 9, 10, 12, 13};
    }
    void splashIsLetteredInThePlayersLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QList<int>, same);
        QFETCH(QList<int>, changed);
        auto english = qScopeGuard([] { UseLanguage(QStringLiteral("en")); });
        const QImage inEnglish = SplashAtRest(QStringLiteral("en"));
        const QImage inLanguage = SplashAtRest(language);
        QVERIFY(!inEnglish.isNull() && !inLanguage.isNull());
        QCOMPARE(inLanguage.size(), inEnglish.size());
        const auto onScreen = [&](int i) {
            const FlightPoint at = HomeOnScreen(i, inEnglish.size());
            const QRectF home = SplashHome(i);
            return QRect(ToPixels(at.x), ToPixels(at.y), ToPixels(home.width()), ToPixels(home.height()));
        };
        for (int i : same)
            QVERIFY2(inLanguage.copy(onScreen(i)) == inEnglish.copy(onScreen(i)), qPrintable(QString::number(i)));
        for (int i : changed)
            QVERIFY2(inLanguage.copy(onScreen(i)) != inEnglish.copy(onScreen(i)), qPrintable(QString::number(i)));
    }

    void splashStep_data()
    {
        QTest::addColumn<int>("picture");
        QTest::addColumn<QPointF>("from");  // home is at the origin
        QTest::addColumn<QPointF>("to");
        QTest::newRow("letter, far: 12 % of the way") << 0 << QPointF(-10000, 5000) << QPointF(-8800, 4400);
        QTest::newRow("letter, near: 36 twips") << 8 << QPointF(-100, 250) << QPointF(-64, 214);
        QTest::newRow("letter, overshoots") << 4 << QPointF(20, -10) << QPointF(-16, 26);
        QTest::newRow("credit, far: 2 % of the way") << 9 << QPointF(-10000, 5000) << QPointF(-9800, 4900);
        QTest::newRow("credit, near: 6 twips") << 15 << QPointF(-100, 250) << QPointF(-94, 244);
        QTest::newRow("home: stays") << 3 << QPointF(0, 0) << QPointF(0, 0);
    }
    void splashStep()
    {
        QFETCH(int, picture);
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        const FlightPoint p = SplashStep(picture, {from.x(), from.y()}, {0, 0});
        QCOMPARE(QPointF(p.x, p.y), to);
    }

    // Near home a picture never settles: it jumps across home every step
    // and never strays further than one jump.
    void splashTrembles_data()
    {
        QTest::addColumn<int>("picture");
        QTest::addColumn<double>("jump");
        QTest::newRow("letter") << 2 << 36.0;
        QTest::newRow("credit") << 12 << 6.0;
    }
    void splashTrembles()
    {
        QFETCH(int, picture);
        QFETCH(double, jump);
        const FlightPoint home{5000, 3000};
        FlightPoint at{5000 - 2000, 3000 + 700};
        for (int k = 0; k < 2000; ++k)
            at = SplashStep(picture, at, home);
        for (int k = 0; k < 50; ++k) {
            const FlightPoint next = SplashStep(picture, at, home);
            QVERIFY(std::abs(next.x - home.x) < jump && std::abs(next.y - home.y) < jump);
            QVERIFY((next.x - home.x) * (at.x - home.x) < 0);  // crossed home
            QVERIFY((next.y - home.y) * (at.y - home.y) < 0);
            at = next;
        }
    }

    void cardStep_data()
    {
        // A 3000-twip caption on a 12000 x 9000 form rests at x 4500, at y
        // 3000 (the number) or 6000 (the name).
        QTest::addColumn<int>("caption");
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<bool>("arrived");
        QTest::newRow("number, far") << 0 << QPointF(-19500, 12000) << QPointF(-19420, 11970) << false;
        QTest::newRow("name, far") << 1 << QPointF(34500, -3000) << QPointF(34400, -2970) << false;
        QTest::newRow("61 off: 60 after, not there") << 0 << QPointF(4439, 3000) << QPointF(4440, 3000) << false;
        QTest::newRow("60.5 off: 59.5 after, there") << 1 << QPointF(4560.5, 5939.5) << QPointF(4559.5, 5940.5) << true;
        QTest::newRow("across there, down not") << 0 << QPointF(4500, 3300) << QPointF(4500, 3299) << false;
        QTest::newRow("in place: stays, there") << 1 << QPointF(4500, 6000) << QPointF(4500, 6000) << true;
    }
    void cardStep()
    {
        QFETCH(int, caption);
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        QFETCH(bool, arrived);
        const CardMove m = CardStep(caption, {from.x(), from.y()}, 3000, 12000, 9000);
        QCOMPARE(QPointF(m.at.x, m.at.y), to);
        QCOMPARE(m.arrived, arrived);
    }

    // The window opens on a still black screen for three seconds, handles
    // what the player did meanwhile after one step, and every picture made
    // that step from its own random start towards its centred home.
    void inputDuringTheOpeningPauseCountsAfterOneStep()
    {
        PauseClock clock;
        clock.startOfDay = 5000;
        Random random(3);
        StartupScene scene(clock, random);
        clock.duringFirstWait = [&scene] {
            const QPointF pos(10, 10);
            QCoreApplication::postEvent(&scene, new QMouseEvent(QEvent::MouseButtonDblClick, pos, scene.mapToGlobal(pos),
                                                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        };
        QVERIFY(scene.play(0));
        QVERIFY(!scene.isVisible());
        QCOMPARE(clock.now, std::int64_t(3000));

        const QSize screen = scene.screen()->geometry().size();
        QCOMPARE(scene.size(), screen);
        FakeClock sameStart;
        sameStart.startOfDay = 5000;
        Random twin(3);
        for (int i = 0; i < kSplashPictures; ++i) {
            const FlightPoint start = RandomStart(twin, sameStart, ToTwips(screen.width()), ToTwips(screen.height()));
            const FlightPoint after = SplashStep(i, start, HomeOnScreen(i, screen));
            QCOMPARE(scene.flyerRect(i), QRect(ToPixels(after.x), ToPixels(after.y), PictureStore::splashSize(i).width(),
                                               PictureStore::splashSize(i).height()));
        }
    }

    void splashEndings_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("dismissed");
        QTest::newRow("double-click") << "double-click" << true;
        QTest::newRow("Esc") << "Esc" << true;
        QTest::newRow("closed by the window system") << "close" << true;
        QTest::newRow("abandoned") << "abandon" << false;
        // A single click does nothing: the scene plays on until abandoned.
        QTest::newRow("single clicks") << "clicks" << false;
    }
    void splashEndings()
    {
        QFETCH(QString, how);
        QFETCH(bool, dismissed);
        RunningClock clock;
        Random random(11);
        StartupScene scene(clock, random);
        std::vector<Cue> cues{{[&scene] { return PicturesHome(scene); }, [] {}}};
        if (how == "double-click")
            cues.push_back({Always(), [&scene] { QTest::mouseDClick(&scene, Qt::LeftButton, {}, QPoint(5, 5)); }});
        if (how == "Esc")
            cues.push_back({Always(), [&scene] { QTest::keyClick(&scene, Qt::Key_Escape); }});
        if (how == "close")
            cues.push_back({Always(), [&scene] { scene.close(); }});
        if (how == "abandon")
            cues.push_back({Always(), [&scene] { scene.abandon(); }});
        if (how == "clicks") {
            cues.push_back({Always(), [&scene] {
                                QTest::mouseClick(&scene, Qt::LeftButton, {}, QPoint(5, 5));
                                QTest::mouseClick(&scene, Qt::LeftButton, {}, scene.flyerRect(0).center());
                            }});
            cues.push_back({AfterPolls(10), [&scene] {
                                QVERIFY(scene.playing() && scene.isVisible());
                                scene.abandon();
                            }});
        }
        QCOMPARE(PlayScripted(scene, 0, cues), dismissed);
        QVERIFY(!scene.isVisible());
        QVERIFY(!scene.playing());
    }

    // Esc ends a scene at once, also in its still moments: the black screen
    // it opens on (3 s) and a card's rest between its last steps (0.5 s).
    // Those moments no longer freeze the window: it paints while they last.
    // Here they would last a minute: only Esc can end them in time.
    void escEndsTheScene_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<QString>("moment");
        QTest::newRow("the splash, in its opening black") << 0 << "opening";
        QTest::newRow("the splash, trembling") << 0 << "moving";
        QTest::newRow("a card, in its opening black") << 2 << "opening";
        QTest::newRow("a card, flying") << 3 << "moving";
        QTest::newRow("a card, at rest") << 1 << "rest";
    }
    void escEndsTheScene()
    {
        QFETCH(int, part);
        QFETCH(QString, moment);
        WaitClock clock;
        Random random(part + 5);
        StartupScene scene(clock, random);
        int paints = 0;
        struct PaintWatch : QObject {
            int* seen = nullptr;
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::Paint)
                    ++*seen;
                return false;
            }
        } watch;
        watch.seen = &paints;
        scene.installEventFilter(&watch);
        const bool still = moment != "moving";
        if (still)
            clock.realMs = [&scene, moment](int) { return moment == "rest" && !CaptionsHome(scene) ? 0 : 60000; };

        std::vector<Cue> cues;
        if (still) {
            // In the still moment: a repaint asked for, then, once it is
            // seen, Esc, both through the event queue as the window system
            // sends them.
            // At rest means once the captions are home: the opening black
            // is still too, for no time at all here, and a slow turn of the
            // loop can catch it.
            auto before = std::make_shared<int>(0);
            cues.push_back({[&scene, moment] { return scene.frameInterval() == 0 && (moment != "rest" || CaptionsHome(scene)); },
                            [&scene, &paints, before] {
                                *before = paints;
                                scene.update();
                            }});
            cues.push_back({[&paints, before] { return paints > *before; }, [&scene] {
                                QCOMPARE(scene.frameInterval(), 0);  // still in the moment
                                QCoreApplication::postEvent(&scene, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape,
                                                                                  Qt::NoModifier));
                            }});
        } else {
            auto first = std::make_shared<QRect>();
            cues.push_back({[&scene, first] {
                                // Moving: the first caption or picture has left where it was first seen.
                                if (first->isNull())
                                    *first = scene.flyerRect(0);
                                return scene.flyerRect(0) != *first;
                            },
                            [&scene] { QTest::keyClick(&scene, Qt::Key_Escape); }});
        }
        QVERIFY(PlayScripted(scene, part, cues));
        QVERIFY(!scene.isVisible());
    }

    // A player who does nothing that works for a few seconds is told, at the
    // foot of the screen and in a quiet colour, how to go on.
    void aHintTellsHowToGoOn_data()
    {
        QTest::addColumn<int>("part");
        QTest::newRow("the splash") << 0;
        QTest::newRow("a card") << 3;
    }
    void aHintTellsHowToGoOn()
    {
        QFETCH(int, part);
        RunningClock clock;
        clock.tick = 200;
        Random random(part + 1);
        StartupScene scene(clock, random);
        PlayScripted(scene, part,
                     {// A key that does nothing: the hint waits for quiet after it.
                      {[&scene] { return scene.frameInterval() > 0; },
                       [&scene] {
                           QVERIFY(scene.hint().isEmpty());
                           QTest::keyClick(&scene, Qt::Key_Space);
                       }},
                      {[&scene] { return !scene.hint().isEmpty(); },
                       [&scene, part] {
                           QCOMPARE(scene.hint(), QStringLiteral("Seen enough? Double-click, or press Esc."));
                           const QRect r = scene.hintRect();
                           QVERIFY(scene.rect().contains(r));
                           QVERIFY2(r.top() > scene.height() * 3 / 4, qPrintable(QString::number(r.top())));
                           QVERIFY(std::abs(r.center().x() - scene.width() / 2) <= 1);
                           for (int i = 0; i < (part == 0 ? kSplashPictures : 2); ++i)
                               QVERIFY(!r.intersects(scene.flyerRect(i)));
                           // Drawn, dimmer than the captions' colour.
                           const QImage shot = scene.grab(r).toImage();
                           int brightest = 0;
                           for (int y = 0; y < shot.height(); ++y)
                               for (int x = 0; x < shot.width(); ++x)
                                   brightest = std::max(brightest, qBlue(shot.pixel(x, y)));
                           QVERIFY2(brightest > 60 && brightest < 200, qPrintable(QString::number(brightest)));
                           scene.abandon();
                       }}});
    }

    // The pointer vanishes over the pictures, trembling or not, and is the
    // plain arrow over the black.
    void splashHidesThePointerOverPictures()
    {
        RunningClock clock;
        Random random(2);
        StartupScene scene(clock, random);
        PlayScripted(scene, 0,
                     {{[&scene] { return PicturesHome(scene); },
                       [&scene] {
                           MoveOver(&scene, QPoint(2, 2));
                           QCOMPARE(scene.cursor().shape(), Qt::ArrowCursor);
                           MoveOver(&scene, scene.flyerRect(12).center());
                           QCOMPARE(scene.cursor().shape(), Qt::BitmapCursor);
                       }},
                      // The frames go on under a still pointer.
                      {AfterPolls(10),
                       [&scene] {
                           QCOMPARE(scene.cursor().shape(), Qt::BitmapCursor);
                           MoveOver(&scene, QPoint(2, 2));
                           QCOMPARE(scene.cursor().shape(), Qt::ArrowCursor);
                           scene.abandon();
                       }}});
    }

    // Pictures in flight are shown at the display's pace; once all of them
    // only tremble at home, a frame in two or three is enough, with an odd
    // count of steps between frames so the tremble still shows.
    void splashFramesSlowOnceHome()
    {
        RunningClock clock;
        Random random(2);
        StartupScene scene(clock, random);
        int flying = 0;
        PlayScripted(scene, 0,
                     {{[&scene] { return scene.frameInterval() > 0 && !PicturesHome(scene); },
                       [&] { flying = scene.frameInterval(); }},
                      {[&scene] { return PicturesHome(scene); },
                       [&] {
                           QVERIFY2(scene.frameInterval() >= 2 * flying && scene.frameInterval() <= 3 * flying,
                                    qPrintable(QStringLiteral("%1 ms a frame").arg(scene.frameInterval())));
                           QCOMPARE(scene.frameInterval() / StartupScene::kStepMs % 2, 1);
                           scene.abandon();
                       }}});
        QVERIFY(flying > 0 && flying <= 17);
    }

    // The captions fly to their places, a click on either ends the card, and
    // a blank behind the number moves its lettering left of centre. A click
    // is pressed and let go on the same caption.
    void clickOnACaptionEndsTheCard_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("caption");
        QTest::addColumn<int>("letGoOn");  // the caption the press is let go on
        QTest::newRow("Part I, the number") << 1 << 0 << 0;
        QTest::newRow("Part IV, the name") << 4 << 1 << 1;
        QTest::newRow("Part II, pressed on the number, let go on the name") << 2 << 0 << 1;
    }
    void clickOnACaptionEndsTheCard()
    {
        QFETCH(int, part);
        QFETCH(int, caption);
        QFETCH(int, letGoOn);
        RunningClock clock;
        Random random(part);
        StartupScene scene(clock, random);
        const bool click = caption == letGoOn;
        std::vector<Cue> cues{{[&scene] { return CaptionsHome(scene); },
                               [&] {
                                   QCOMPARE(scene.cursor().shape(), Qt::ArrowCursor);
                                   const QImage shot = scene.grab().toImage();
                                   const QRect number = scene.flyerRect(0);
                                   const double offCentre = InkMiddle(shot, number) - (number.left() + number.right()) / 2.0;
                                   if (part == 4)
                                       QVERIFY2(offCentre < -3, qPrintable(QString::number(offCentre)));
                                   else
                                       QVERIFY2(std::abs(offCentre) <= 2, qPrintable(QString::number(offCentre)));
                                   QTest::mousePress(&scene, Qt::LeftButton, {}, scene.flyerRect(caption).center());
                                   QTest::mouseRelease(&scene, Qt::LeftButton, {}, scene.flyerRect(letGoOn).center());
                               }}};
        if (!click)
            cues.push_back({AfterPolls(10), [&scene] {
                                QVERIFY(scene.playing() && scene.isVisible());
                                scene.abandon();
                            }});
        QCOMPARE(PlayScripted(scene, part, cues), click);
        QVERIFY(!scene.isVisible());
    }

    // After a stall a caption in flight picks up where it was: the frame
    // after it moves the caption no further than a frame before it did,
    // rather than racing through every step the stall missed.
    void aStallPicksUpWhereItWas_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("caption");
        QTest::newRow("Part I, the number") << 1 << 0;
        QTest::newRow("Part III, the name") << 3 << 1;
    }
    void aStallPicksUpWhereItWas()
    {
        QFETCH(int, part);
        QFETCH(int, caption);
        StallingClock clock;
        Random random(part);
        StartupScene scene(clock, random);
        // Where the caption stands at each read of the clock, from its
        // first move on: a frame reads it before its steps, so the caption's
        // moves between reads are its moves frame by frame, however late a
        // busy machine lets the test look.
        std::vector<QPoint> at;
        std::size_t stalledRead = 0;
        clock.read = [&](bool stalled) {
            if (!at.empty())
                at.push_back(scene.flyerRect(caption).topLeft());
            if (stalled)
                stalledRead = at.size() - 1;
        };
        auto moved = [&](QPoint from) { return scene.frameInterval() > 0 && scene.flyerRect(caption).topLeft() != from; };
        PlayScripted(scene, part,
                     {{[&] { return moved(QPoint()); }, [&] { at.push_back(scene.flyerRect(caption).topLeft()); }},
                      {[&] { return moved(at.front()); }, [&] { clock.stall = 5000; }},
                      {[&] { return stalledRead > 0 && at.back() != at[stalledRead]; }, [&] { scene.abandon(); }}});
        // The last frame's move before the stall, and the first after it.
        double beforeStall = 0, afterStall = 0;
        for (std::size_t i = 1; i <= stalledRead; ++i)
            if (at[i] != at[i - 1])
                beforeStall = QLineF(at[i - 1], at[i]).length();
        for (std::size_t i = stalledRead + 1; i < at.size() && afterStall == 0; ++i)
            afterStall = QLineF(at[i - 1], at[i]).length();
        QVERIFY(beforeStall > 0);
        QVERIFY2(afterStall <= 1.5 * beforeStall,
                 qPrintable(QStringLiteral("%1 pixels before the stall, %2 after").arg(beforeStall).arg(afterStall)));
    }

    // A click beside the captions leaves the card playing; abandoning it
    // hides it at once and play() says so.
    void clickBesideTheCaptionsKeepsTheCard()
    {
        RunningClock clock;
        Random random(9);
        StartupScene scene(clock, random);
        QVERIFY(!PlayScripted(scene, 3,
                              {{[&scene] { return CaptionsHome(scene); },
                                [&scene] { QTest::mouseClick(&scene, Qt::LeftButton, {}, QPoint(5, 5)); }},
                               {AfterPolls(10), [&scene] {
                                    QVERIFY(scene.playing() && scene.isVisible());
                                    scene.abandon();
                                    QVERIFY(!scene.isVisible());
                                }}}));
        QVERIFY(!scene.isVisible());
    }

    // abandon() ends only a scene that plays: called beforehand it leaves
    // the next scene to be dismissed as usual.
    void abandonBetweenScenesDoesNothing()
    {
        FakeClock clock;
        Random random(4);
        StartupScene scene(clock, random);
        scene.abandon();
        QVERIFY(!PlayScripted(scene, 2, {{Always(), [&scene] { scene.abandon(); }}}));
        scene.abandon();
        QVERIFY(PlayScripted(scene, 2, {{Always(), [&scene] {
                                              QTest::mouseDClick(&scene, Qt::LeftButton, {}, QPoint(5, 5));
                                          }}}));
    }

    // The window may go while its scene plays (its owner is torn down):
    // play() returns without touching it, and nothing is left behind.
    void destroyedWhilePlaying_data()
    {
        QTest::addColumn<int>("part");
        QTest::newRow("splash") << 0;
        QTest::newRow("card") << 3;
    }
    void destroyedWhilePlaying()
    {
        QFETCH(int, part);
        RunningClock clock;
        Random random(6);
        auto* scene = new StartupScene(clock, random);
        const QPointer<StartupScene> watch(scene);
        QTimer::singleShot(60, [scene] { delete scene; });
        QVERIFY(!scene->play(part));
        QVERIFY(watch.isNull());
    }

    // Calm screens: the splash and every card show at rest from their first
    // picture, and stay so with no frame running, until the player's
    // double-click.
    void calmScenesStandStill_data()
    {
        QTest::addColumn<int>("part");
        QTest::newRow("splash") << 0;
        QTest::newRow("card I") << 1;
        QTest::newRow("card IV, its trailing blank") << 4;
    }
    void calmScenesStandStill()
    {
        QFETCH(int, part);
        Comforted calm(Calm());
        RunningClock clock;
        Random random(6);
        StartupScene scene(clock, random);
        const auto atRest = [&] { return part == 0 ? PicturesHome(scene) : CaptionsHome(scene); };
        std::vector<QRect> first;
        const bool dismissed = PlayScripted(
            scene, part,
            {{Always(),
              [&] {
                  QVERIFY(scene.calm());
                  QVERIFY(atRest());
                  QCOMPARE(scene.frameInterval(), 0);
                  for (int i = 0; i < (part == 0 ? kSplashPictures : 2); ++i)
                      first.push_back(scene.flyerRect(i));
              }},
             {AfterPolls(20),
              [&] {
                  for (std::size_t i = 0; i < first.size(); ++i)
                      QCOMPARE(scene.flyerRect(static_cast<int>(i)), first[i]);
                  QTest::mouseDClick(&scene, Qt::LeftButton, {}, scene.rect().center());
              }}});
        QVERIFY(dismissed);
    }
};

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
