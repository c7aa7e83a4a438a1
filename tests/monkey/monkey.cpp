// A monkey at the real windows: random clicks, double-clicks, drags, wheel
// turns, resizes and closing attempts against the main window, also in the
// middle of its conversations, its chapter cards and its message boxes
// (answered by click, Escape or Return); hasty clicks that reach the game
// queued behind one another; from a new game and from a game saved late in
// the story. After every action the game's invariants are checked. A broken
// invariant, a hang, a crash or a sanitizer report ends the run with the
// seed and the last actions.
//
//   monkey [--seed N] [--actions N] [--trace] [--no-queued]
//
// The first half of the actions plays new games, the second half games
// opened from the late save; whenever the window closes (a quit or the
// ending) a fresh game of the same kind takes its place. --trace prints
// every action as it happens, and the talk box whenever its lines change.
// --no-queued leaves out the queued hasty clicks (to look past a fault they
// keep finding).
//
// A run is repeatable from its seed: the monkey draws every choice from its
// own generator, the game's pauses run on a fake clock, and the side bar's
// inventory refresh ticks in monkey time instead of real time. A chapter
// card's captions fly on real frames, so the monkey aims at them only once
// they rest, and the clock is set to a fixed time after every card.

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMetaObject>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <vector>

#include "core/game_state.h"
#include "core/random.h"
#include "floor/arrow_box.h"
#include "floor/floor_view.h"
#include "game_window/main_window.h"
#include "game_window/side_bar.h"
#include "game_window/talk_box.h"
#include "interaction/movement.h"
#include "interaction/new_game.h"
#include "interaction/saving.h"
#include "monkey/recorder.h"
#include "scenes/startup_scene.h"
#include "story/hints.h"
#include "support/fake_clock.h"
#include "support/shown_game.h"
#include "world/catalogue.h"

namespace bramble::monkey {
namespace {

constexpr std::uint64_t kDefaultSeed = 20240611;
constexpr long kDefaultActions = 3000;
constexpr int kHangMs = 10000;
const QString kLateSave = QStringLiteral("Late Game.QSV");

struct Options {
    std::uint64_t seed = kDefaultSeed;
    long actions = kDefaultActions;
    bool trace = false;
    bool queued = true;  // hasty clicks, queued before the game handles the first
};

// One game on the screen: its story, its generator and clock, its window.
struct Game {
    explicit Game(double seed) : random(seed) {}
    GameState state;
    Random random;
    FakeClock clock;
    QPointer<MainWindow> window;
    int number = 0;
    bool late = false;    // opened from the late save
    bool shown = false;   // open() has returned and the window is up
    bool closed = false;  // the window said closed()
};

// One thing the monkey may do next: how likely, what it is, doing it.
struct Candidate {
    Candidate() = default;
    Candidate(double w, QString text, std::function<void()> action) : weight(w), what(std::move(text)), run(std::move(action)) {}
    double weight = 0;
    QString what;
    std::function<void()> run;
    QPoint at;            // where a click lands, in its window
    bool counted = true;  // a player's input, counted against the run's length
    std::function<void()> makePlan;  // instead of run: the first of several actions
};

// The next step of a plan; nothing when it cannot be done as things are.
using PlanStep = std::function<std::optional<Candidate>()>;

// Messages from Qt: the "not accepted" note of a click on a widget that
// takes no clicks is expected all the time; anything else is shown once
// and counted.
std::map<QString, int> g_messages;
long g_currentStep = 0;

void onQtMessage(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (text.startsWith(QLatin1String("Mouse event")) && text.contains(QLatin1String("not accepted")))
        return;
    if (g_messages[text]++ == 0)
        std::fprintf(stderr, "monkey: Qt said at step %ld: %s\n", g_currentStep, qPrintable(text));
    if (type == QtFatalMsg) {
        TheRecorder().dump("a fatal message from Qt");
        std::abort();
    }
}

// Where a widget can be clicked, in the window's pixels: its rectangle cut
// by every parent's and by the window's; empty when it is hidden.
QRect ShownRect(QWidget* window, QWidget* widget)
{
    if (!widget || !widget->isVisible())
        return {};
    QRect r(widget->mapTo(window, QPoint(0, 0)), widget->size());
    for (QWidget* p = widget->parentWidget(); p && p != window; p = p->parentWidget())
        r &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    return r & window->rect();
}

// A scroll bar's page area on one side of its thumb, or the thumb.
QRect ScrollPart(QScrollBar* bar, QStyle::SubControl part)
{
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.subControls = QStyle::SC_All;
    opt.orientation = bar->orientation();
    if (bar->orientation() == Qt::Horizontal)
        opt.state |= QStyle::State_Horizontal;
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    opt.upsideDown = bar->invertedAppearance();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, bar);
}

// Clicks the window system has queued: the player clicked again before the
// game got round to the last click. Each press or release is posted, and
// delivered through the window system's own path (modal windows, grabs,
// double-clicks made of two quick presses) when the game next turns its
// event loop, maybe as the last turn of a loop that a click before it has
// just ended.
class InputQueue : public QObject {
public:
    void post(QWindow* window, QPoint local, Qt::MouseButton button, bool press)
    {
        // A double-click needs two presses within the system's interval; two
        // separate gestures are kept well apart.
        timestamp_ += 10;
        QCoreApplication::postEvent(this, new Queued(window, local, button, press, timestamp_));
    }
    // The next gesture is no double-click of the last.
    void pause() { timestamp_ += 5000; }

protected:
    void customEvent(QEvent* event) override
    {
        auto* e = static_cast<Queued*>(event);
        buttons_.setFlag(e->button, e->press);
        QWindow* w = e->window;
        if (!w || !w->isExposed())
            return;  // gone meanwhile: the click lands on nothing of the game
        qt_handleMouseEvent(w, QPointF(e->local), w->mapToGlobal(QPointF(e->local)), buttons_, e->button,
                            e->press ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, Qt::NoModifier,
                            static_cast<int>(e->timestamp));
    }

private:
    struct Queued : QEvent {
        Queued(QWindow* w, QPoint at, Qt::MouseButton b, bool down, qint64 t)
            : QEvent(QEvent::User), window(w), local(at), button(b), press(down), timestamp(t)
        {
        }
        QPointer<QWindow> window;
        QPoint local;
        Qt::MouseButton button;
        bool press;
        qint64 timestamp;
    };
    Qt::MouseButtons buttons_;
    qint64 timestamp_ = 1000000;
};

class Monkey : public QObject {
public:
    Monkey(const Options& options, const QString& saveDir) : options_(options), rng_(options.seed), saveDir_(saveDir)
    {
        driver_.setInterval(0);
        connect(&driver_, &QTimer::timeout, this, &Monkey::tick);
    }

    int run()
    {
        started_ = RealMs();
        driver_.start();
        qApp->exec();
        driver_.stop();
        // The last window was closed and handed to deleteLater; nothing of
        // it may outlive the run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (auto& g : games_)
            delete g->window.data();
        games_.clear();
        report();
        return 0;
    }

private:
    // ---- the monkey's dice ----------------------------------------------

    double uniform() { return static_cast<double>(rng_() >> 11) * 0x1.0p-53; }
    int below(int n) { return n <= 1 ? 0 : static_cast<int>(uniform() * n); }
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    bool chance(double p) { return uniform() < p; }
    QPoint pointIn(const QRect& r) { return {r.x() + below(r.width()), r.y() + below(r.height())}; }
    // Where a player aims at a thing: its middle half.
    QPoint nearCentre(const QRect& r)
    {
        return {r.x() + r.width() / 4 + below(std::max(1, r.width() / 2)),
                r.y() + r.height() / 4 + below(std::max(1, r.height() / 2))};
    }

    // ---- the driver -------------------------------------------------------

    // Runs from zero timers, so it also runs inside every loop the game
    // nests: a conversation's wait, a chapter card, a message box. It acts
    // only when such a loop has opened since the action that is still on
    // its way; an action that merely processes events (a mouse move) must
    // not act again from inside itself.
    void tick()
    {
        const int level = QThread::currentThread()->loopLevel();
        if (!open_.empty() && level <= open_.back())
            return;
        Game* g = current_;
        if (g && g->window && !g->closed) {
            checkTurn(*g, level);
            settleClockAfterCard(*g);
            g->clock.now += between(5, 40);  // the player's moment between two clicks
            if (g->shown && chance(0.25))
                refreshInventory(*g);
            const bool halfway = phase_ == 0 && actions_ >= options_.actions / 2;
            if (actions_ >= options_.actions || halfway)
                windDown(*g);
            else
                act(*g);
            return;
        }
        // No game on the screen: the next one, once everything of the last
        // has unwound, or the end of the run.
        if (!open_.empty())
            return;
        bury();
        if (actions_ >= options_.actions) {
            driver_.stop();
            qApp->quit();
            return;
        }
        if (actions_ >= options_.actions / 2)
            phase_ = 1;
        startGame();
    }

    // What must hold whenever the game turns its event loop to take input.
    void checkTurn(Game& g, int level)
    {
        if (!g.shown || !g.window->isVisible())
            return;
        // The game takes input again: a conversation answered just
        // before must have handed back by now, or every click would be
        // ignored for good.
        if (g.state.ContinueFlag == 0 && !g.window->stage().waiting())
            fail(QStringLiteral("the game takes input with ContinueFlag 0 and no conversation waiting: every click is ignored"));
        // A conversation that "..." does not move on holds the game for
        // good, though the monkey could still quit its way out of it.
        // Each new line waits anew.
        const QString said = g.window->stage().waiting() ? talkLines(*g.window) : QString();
        if (said != saidInWait_) {
            saidInWait_ = said;
            continuesInWait_ = 0;
        } else if (continuesInWait_ >= 5) {
            fail(QStringLiteral("the conversation waits on, its lines unchanged, after %1 clicks on \"...\"").arg(continuesInWait_));
        }
        // Every loop the game opens answers one of the monkey's clicks;
        // a conversation one loop deeper than that began while another
        // loop took its last turn: two scripts at once, the first one
        // suspended under the second.
        const int base = open_.empty() ? 1 : open_.back();
        if (g.window->stage().waiting() && !QApplication::activeModalWidget() &&
            !(g.window->stage().scene() && g.window->stage().scene()->isVisible()) && level > base + 1)
            fail(QStringLiteral("a conversation waits inside another loop's last turn (loop level %1, expected %2): "
                                "a second script runs while the first is suspended")
                     .arg(level)
                     .arg(base + 1));
    }

    static QString talkLines(MainWindow& w)
    {
        QStringList lines;
        for (int slot = 0; slot < 2; ++slot)
            lines << w.talkBox()->nameLabel(slot)->text() << w.talkBox()->speechLabel(slot)->text();
        return lines.join(QLatin1Char('|'));
    }

    // The side bar's inventory refresh, every 2.5 s of play: fired here in
    // monkey time, so a seed plays the same game however fast the machine.
    void refreshInventory(Game& g)
    {
        QMetaObject::invokeMethod(g.window->sideBar()->inventoryTimer(), "timeout", Qt::DirectConnection);
    }

    void startGame()
    {
        auto owned = std::make_unique<Game>(static_cast<double>(rng_() % 1000000));
        Game& g = *owned;
        g.number = static_cast<int>(games_.size()) + gamesBuried_ + 1;
        g.late = phase_ == 1;
        g.clock.startOfDay = uniform() * 86400.0;
        if (g.late) {
            QString why;
            const auto story = ReadSaveFile(QStringLiteral(BRAMBLE_SAVE_FIXTURES), kLateSave, &why);
            if (!story)
                fail(QStringLiteral("the late save does not load: ") + why);
            static_cast<StoryState&>(g.state) = *story;
            ++lateGames_;
        } else {
            const bool male = chance(0.5);
            StartNewGame(g.state, CheckNewGame(QStringLiteral("Monkey"), male, !male));
            ++newGames_;
        }
        g.window = new MainWindow(g.state, g.random, g.clock);
        g.window->setSaveDirectory(saveDir_);
        connect(g.window, &MainWindow::closed, this, [this, game = &g] {
            game->closed = true;
            if (closing_ > 0)
                ++quits_;
            else
                ++endings_;  // nobody asked it to close: the story ended
            // As the game's own application does: the window goes once the
            // loops it is waiting in have unwound.
            if (game->window)
                game->window->deleteLater();
        });
        current_ = &g;
        games_.push_back(std::move(owned));
        windDownSteps_ = 0;
        plan_.clear();
        cardGame_ = nullptr;

        const QSize size(between(300, 1600), between(200, 1200));
        Candidate start;
        start.counted = false;
        start.what = QStringLiteral("start game %1 (%2), %3x%4")
                         .arg(g.number)
                         .arg(g.late ? QStringLiteral("from the late save") : QStringLiteral("new, \"Monkey\""))
                         .arg(size.width())
                         .arg(size.height());
        start.run = [this, &g, size] {
            MainWindow* w = g.window;
            if (!OpenWindow(*w)) {
                fail(QStringLiteral("open() says the game went away, though nobody closed it"));
                return;
            }
            // The refresh ticks in monkey time (see refreshInventory).
            w->sideBar()->inventoryTimer()->stop();
            w->resize(size);
            w->show();
            g.shown = true;
        };
        perform(start, QStringLiteral("start"));
    }

    // Games whose windows have gone are dropped; the one on the screen and
    // those whose windows still wait for deleteLater stay.
    void bury()
    {
        for (auto it = games_.begin(); it != games_.end();) {
            if (it->get() != current_ && !(*it)->window) {
                it = games_.erase(it);
                ++gamesBuried_;
            } else {
                ++it;
            }
        }
    }

    void act(Game& g)
    {
        MainWindow* w = g.window;
        if (auto* modal = QApplication::activeModalWidget()) {
            actOnModal(g, modal);
            return;
        }
        StartupScene* scene = qobject_cast<StartupScene*>(w->stage().scene());
        if (scene && scene->isVisible()) {
            actOnCard(g, scene);
            return;
        }
        if (!w->isVisible())
            return;  // nothing a player can reach; the watchdog tells if it stays so
        if (runPlanStep(g))
            return;
        std::vector<Candidate> candidates;
        mainCandidates(g, candidates, 1.0, true);
        if (candidates.empty())
            return;
        Candidate pick = choose(candidates);
        if (pick.makePlan) {
            pick.makePlan();
            runPlanStep(g);  // its first step is this action
            return;
        }
        perform(pick, w->stage().waiting() ? QStringLiteral("wait") : QStringLiteral("play"));
    }

    Candidate choose(std::vector<Candidate>& candidates)
    {
        double total = 0;
        for (const Candidate& c : candidates)
            total += c.weight;
        double roll = uniform() * total;
        for (Candidate& c : candidates) {
            if (roll < c.weight)
                return std::move(c);
            roll -= c.weight;
        }
        return std::move(candidates.back());
    }

    // ---- the main window ------------------------------------------------------

    void mainCandidates(Game& g, std::vector<Candidate>& c, double scale, bool plans)
    {
        MainWindow* w = g.window;
        const bool waiting = w->stage().waiting();
        const QRect all = w->rect();

        // The story's own moves: an action, then a prop. Planned, so that the
        // walk reaches into the story instead of mostly clicking the floor.
        if (plans) {
            const double p = waiting ? 0.3 : 1.0;
            c.push_back(plan(18 * p * scale, [this, &g] { planUse(g); }));
            c.push_back(plan(12 * p * scale, [this] { planAction(2); }));
            c.push_back(plan(6 * p * scale, [this] { planAction(1); }));
            c.push_back(plan(2 * p * scale, [this] { planAction(0); }));
        }

        for (int i = 0; i < 3; ++i)
            if (const QRect r = ShownRect(w, w->sideBar()->actionButton(i)); !r.isEmpty())
                c.push_back(clickAt(w, pointIn(r), QStringLiteral("button"), 1.3 * scale));
        if (const QRect r = ShownRect(w, w->sideBar()->useButton()); !r.isEmpty())
            c.push_back(clickAt(w, pointIn(r), QStringLiteral("button"), 2 * scale));
        if (const QRect r = ShownRect(w, w->sideBar()->saveButton()); !r.isEmpty())
            c.push_back(clickAt(w, pointIn(r), QStringLiteral("button"), 1 * scale));

        std::vector<QRect> shownSlots;
        for (int k = 0; k < kItemSlots; ++k)
            if (const QRect r = ShownRect(w, w->sideBar()->itemSlot(k)); !r.isEmpty())
                shownSlots.push_back(r);
        if (!shownSlots.empty())
            c.push_back(clickAt(w, nearCentre(shownSlots[static_cast<std::size_t>(below(int(shownSlots.size())))]),
                                QStringLiteral("item"), 4 * scale));
        for (QScrollBar* bar : {w->sideBar()->itemScroll(), w->sideBar()->panBar()}) {
            const QRect r = ShownRect(w, bar);
            if (r.isEmpty())
                continue;
            const double weight = (bar == w->sideBar()->itemScroll() ? 3 : 2) * scale;
            if (chance(0.7))
                c.push_back(clickAt(w, pointIn(r), QStringLiteral("scroll"), weight));
            else
                c.push_back(drag(w, bar, weight));
        }

        // The floor: anywhere, and the middle of a half.
        c.push_back(clickAt(w, pointIn(all), QStringLiteral("anywhere"), 6 * scale));
        c.push_back(dragAcross(w, pointIn(all), pointIn(all), 2 * scale));
        c.push_back(wheelAt(w, pointIn(all), 1 * scale));
        {
            const int cell = below(100), half = below(2);
            const QRect t = half ? w->floor()->rightTileRect(cell) : w->floor()->leftTileRect(cell);
            const QPoint p = w->floor()->mapTo(w, t.center() + QPoint(half ? -8 : 8, 0));
            if (all.contains(p))
                c.push_back(clickAt(w, p, QStringLiteral("half centre"), 5 * scale));
        }
        if (const auto prop = propClick(g, QStringLiteral("prop"), 6 * scale))
            c.push_back(*prop);

        // The exit arrows, mostly on the half that moves.
        for (int i = 0; i < 4; ++i) {
            ArrowButton* a = w->arrowBox()->arrow(i);
            const QRect r = ShownRect(w, a);
            if (r.isEmpty())
                continue;
            const bool outer = chance(0.8);
            QPoint p = pointIn(r);
            for (int tries = 0; tries < 20; ++tries) {
                const QPoint local = a->mapFrom(w, p);
                if (OnOuterHalf(i, local.x(), local.y(), a->width()) == outer)
                    break;
                p = pointIn(r);
            }
            Candidate m = clickAt(w, p, outer ? QStringLiteral("arrow, outer half") : QStringLiteral("arrow, inner half"),
                                  4 * scale, true);
            c.push_back(m);
        }

        if (const QRect r = ShownRect(w, w->talkBox()->marker()); !r.isEmpty())
            c.push_back(clickAt(w, nearCentre(r), QStringLiteral("continue"), (waiting ? 60 : 2) * scale));

        // Hasty clicks, queued before the game has handled the first: "..."
        // and at once something else, or a quick double-click.
        if (options_.queued) {
            const QRect marker = ShownRect(w, w->talkBox()->marker());
            QPoint first = pointIn(all);
            if (!marker.isEmpty() && chance(0.7))
                first = nearCentre(marker);
            QPoint second = pointIn(all);
            if (const auto prop = propClick(g, QString(), 0, true); prop && chance(0.6))
                second = prop->at;
            c.push_back(hasty(w, {first, second}, (waiting ? 8 : 2) * scale));
            const QPoint twice = chance(0.5) && !marker.isEmpty() ? nearCentre(marker) : pointIn(all);
            c.push_back(hasty(w, {twice, twice}, 2 * scale));
        }

        {
            const QSize size(between(300, 1600), between(200, 1200));
            QPointer<MainWindow> pw = w;
            c.push_back({1.5 * scale, QStringLiteral("resize to %1x%2").arg(size.width()).arg(size.height()),
                         [pw, size] {
                             if (pw)
                                 pw->resize(size);
                         }});
        }
        c.push_back(closeAttempt(w, 0.08 * scale));
    }

    // A plan is made only when it is chosen.
    static Candidate plan(double weight, std::function<void()> make)
    {
        Candidate c;
        c.weight = weight;
        c.what = QStringLiteral("plan");
        c.makePlan = std::move(make);
        return c;
    }

    // Any prop of the room on screen. The player aims at its drawn pixels,
    // mostly with success; a click on its transparent surroundings reaches
    // the floor beneath.
    std::optional<Candidate> propClick(Game& g, const QString& label, double weight, bool plain = false)
    {
        MainWindow* w = g.window;
        if (!w)
            return std::nullopt;
        FloorView* floor = w->floor();
        const int count = floor->room().propCount;
        if (count <= 0)
            return std::nullopt;
        const int n = below(count);
        const QRect r = QRect(floor->mapTo(w, floor->propRect(n).topLeft()), floor->propRect(n).size()) & w->rect();
        if (r.isEmpty())
            return std::nullopt;
        QPoint p = nearCentre(r);
        if (chance(0.85)) {
            for (int tries = 0; tries < 24; ++tries) {
                const QPoint q = tries < 8 ? nearCentre(r) : pointIn(r);
                if (w->childAt(q) == floor && floor->targetAt(QPointF(floor->mapFrom(w, q))).prop == n) {
                    p = q;
                    break;
                }
            }
        }
        return clickAt(w, p, label + QStringLiteral(" %1").arg(n), weight, false, plain);
    }

    // A click at a point of the window, on whatever lies there. Unless the
    // click is part of a plan, now and then it is a double-click (which
    // most widgets take as a second press) or another button's.
    Candidate clickAt(MainWindow* w, QPoint p, const QString& label, double weight, bool moveFirst = false,
                      bool plain = false)
    {
        QWidget* target = w->childAt(p);
        if (!target)
            target = w;
        const double roll = plain ? 0 : uniform();
        const bool twice = roll >= 0.86 && roll < 0.96;
        const Qt::MouseButton button = roll >= 0.99 ? Qt::MiddleButton : roll >= 0.96 ? Qt::RightButton : Qt::LeftButton;
        QString what = QStringLiteral("%1: %2 (%3,%4) on %5")
                           .arg(label,
                                twice                            ? QStringLiteral("double-click")
                                : button == Qt::RightButton  ? QStringLiteral("right-click")
                                : button == Qt::MiddleButton ? QStringLiteral("middle-click")
                                                             : QStringLiteral("click"))
                           .arg(p.x())
                           .arg(p.y())
                           .arg(nameOf(w, target));
        if (target == w->floor())
            what += QLatin1Char(' ') + floorAt(w, p);
        const QPointer<QWidget> t = target;
        const QPoint local = target->mapFrom(w, p);
        const bool continues = target == w->talkBox()->marker() && button == Qt::LeftButton && w->stage().waiting();
        Candidate c{weight, what, [this, t, local, moveFirst, twice, button, continues] {
                    if (continues)
                        ++continuesInWait_;
                    if (t && moveFirst)
                        QTest::mouseMove(t, local);
                    if (t)
                        QTest::mouseClick(t, button, {}, local);
                    if (!twice)
                        return;
                    // The rest of the double-click comes after whatever the
                    // first click started, and only to a widget still there.
                    if (t && t->isVisible())
                        QTest::mouseDClick(t, button, {}, local);
                    if (t && t->isVisible())
                        QTest::mouseRelease(t, button, {}, local);
                }};
        c.at = p;
        return c;
    }

    // Left clicks at window points, queued one after the other; the same
    // point twice is a double-click.
    Candidate hasty(QWidget* w, const std::vector<QPoint>& points, double weight)
    {
        QStringList where;
        for (const QPoint& p : points) {
            QWidget* t = w->childAt(p);
            auto* mw = qobject_cast<MainWindow*>(w);
            QString name = mw ? nameOf(mw, t ? t : w) : QStringLiteral("the card");
            if (mw && t == mw->floor())
                name += QLatin1Char(' ') + floorAt(mw, p);
            where << QStringLiteral("(%1,%2) on %3").arg(p.x()).arg(p.y()).arg(name);
        }
        const bool twice = points.size() == 2 && points[0] == points[1];
        const QPointer<QWidget> pw = w;
        return {weight,
                QStringLiteral("hasty %1: %2").arg(twice ? QStringLiteral("double-click") : QStringLiteral("clicks"),
                                                    twice ? where[0] : where.join(QStringLiteral(", then "))),
                [this, pw, points] {
                    QWindow* window = pw ? pw->windowHandle() : nullptr;
                    if (!window)
                        return;
                    queue_.pause();
                    for (const QPoint& p : points) {
                        queue_.post(window, p, Qt::LeftButton, true);
                        queue_.post(window, p, Qt::LeftButton, false);
                    }
                }};
    }

    // Pressed on one place and let go on another: the release goes to the
    // widget that took the press, as the window system delivers it.
    Candidate dragAcross(MainWindow* w, QPoint from, QPoint to, double weight)
    {
        QWidget* target = w->childAt(from);
        if (!target)
            target = w;
        QString what = QStringLiteral("drag from (%1,%2) on %3 to (%4,%5)")
                           .arg(from.x())
                           .arg(from.y())
                           .arg(nameOf(w, target))
                           .arg(to.x())
                           .arg(to.y());
        if (target == w->floor())
            what += QLatin1Char(' ') + floorAt(w, from) + QStringLiteral(" -> ") + floorAt(w, to);
        const QPointer<QWidget> t = target;
        const QPoint a = target->mapFrom(w, from), b = target->mapFrom(w, to);
        return {weight, what, [t, a, b] {
                    if (t)
                        QTest::mousePress(t, Qt::LeftButton, {}, a);
                    if (t)
                        QTest::mouseMove(t, b);
                    if (t)
                        QTest::mouseRelease(t, Qt::LeftButton, {}, b);
                }};
    }

    // A turn of the mouse wheel over a point of the window.
    Candidate wheelAt(MainWindow* w, QPoint p, double weight)
    {
        QWidget* target = w->childAt(p);
        if (!target)
            target = w;
        const int delta = chance(0.5) ? 120 : -120;
        const QPointer<QWidget> t = target;
        const QPoint local = target->mapFrom(w, p);
        return {weight,
                QStringLiteral("wheel %1 at (%2,%3) on %4").arg(delta).arg(p.x()).arg(p.y()).arg(nameOf(w, target)),
                [t, local, delta] {
                    if (!t)
                        return;
                    QWheelEvent turn(QPointF(local), QPointF(t->mapToGlobal(local)), QPoint(), QPoint(0, delta),
                                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                    QApplication::sendEvent(t, &turn);
                }};
    }

    // A scroll bar's thumb dragged somewhere along it.
    Candidate drag(MainWindow* w, QScrollBar* bar, double weight)
    {
        const QRect thumb = ScrollPart(bar, QStyle::SC_ScrollBarSlider);
        const QPoint from = thumb.isEmpty() ? bar->rect().center() : thumb.center();
        const QPoint to = pointIn(bar->rect().adjusted(-10, -10, 10, 10));
        const QPointer<QScrollBar> b = bar;
        return {weight,
                QStringLiteral("drag %1 from (%2,%3) to (%4,%5)")
                    .arg(nameOf(w, bar))
                    .arg(from.x())
                    .arg(from.y())
                    .arg(to.x())
                    .arg(to.y()),
                [b, from, to] {
                    if (b)
                        QTest::mousePress(b, Qt::LeftButton, {}, from);
                    if (b)
                        QTest::mouseMove(b, to);
                    if (b)
                        QTest::mouseRelease(b, Qt::LeftButton, {}, to);
                }};
    }

    Candidate closeAttempt(MainWindow* w, double weight)
    {
        const QPointer<MainWindow> pw = w;
        return {weight, QStringLiteral("close the window"), [this, pw] {
                    if (!pw)
                        return;
                    ++closing_;
                    pw->close();
                    --closing_;
                }};
    }

    QString nameOf(MainWindow* w, QWidget* t) const
    {
        static const char* const actions[3] = {"Look", "Take", "Interact"};
        if (t == w)
            return QStringLiteral("the window");
        for (int i = 0; i < 3; ++i)
            if (t == w->sideBar()->actionButton(i))
                return QString::fromLatin1(actions[i]);
        if (t == w->sideBar()->useButton())
            return QStringLiteral("Use");
        if (t == w->sideBar()->saveButton())
            return QStringLiteral("Save Game");
        if (t == w->sideBar()->itemScroll())
            return QStringLiteral("the inventory scroll bar");
        if (t == w->sideBar()->panBar())
            return QStringLiteral("the pan bar");
        if (t == w->talkBox()->marker())
            return QStringLiteral("\"...\"");
        if (t == w->floor())
            return QStringLiteral("the floor");
        if (t == w->sideBar()->currentItem())
            return QStringLiteral("the current object");
        for (int k = 0; k < kItemSlots; ++k)
            if (t == w->sideBar()->itemSlot(k))
                return QStringLiteral("slot %1").arg(k);
        for (int i = 0; i < 4; ++i) {
            if (t == w->arrowBox()->arrow(i))
                return QStringLiteral("arrow %1").arg(i);
            if (t == w->arrowBox()->blocked(i))
                return QStringLiteral("blocked way %1").arg(i);
        }
        const QString cls = QString::fromLatin1(t->metaObject()->className());
        return t->parentWidget() && t->parentWidget() != w ? cls + QStringLiteral(" in ") + nameOf(w, t->parentWidget())
                                                          : cls;
    }

    // What a click at a window point reaches on the floor.
    static QString floorAt(MainWindow* w, QPoint p)
    {
        const FloorView::Target t = w->floor()->targetAt(QPointF(w->floor()->mapFrom(w, p)));
        if (t.prop >= 0)
            return QStringLiteral("(prop %1, kind %2)").arg(t.prop).arg(w->floor()->room().kindOf(t.prop));
        if (t.half)
            return QStringLiteral("(cell %1 half %2)").arg(t.half->cell).arg(t.half->half);
        return QStringLiteral("(nothing)");
    }

    // ---- plans: an action, then a prop --------------------------------------

    // An action button (0..2) or Use (3), wherever it can be clicked.
    PlanStep buttonStep(int index)
    {
        return [this, index]() -> std::optional<Candidate> {
            MainWindow* w = current_ ? current_->window.data() : nullptr;
            if (!w)
                return std::nullopt;
            QWidget* b = index < 3 ? static_cast<QWidget*>(w->sideBar()->actionButton(index)) : w->sideBar()->useButton();
            const QRect r = ShownRect(w, b);
            if (r.isEmpty())
                return std::nullopt;
            return clickAt(w, pointIn(r), QStringLiteral("planned"), 1, false, true);
        };
    }

    PlanStep propStep()
    {
        return [this]() -> std::optional<Candidate> {
            return current_ ? propClick(*current_, QStringLiteral("planned prop"), 1, true) : std::nullopt;
        };
    }

    // Makes carried item k the current object: scrolls the inventory until
    // its slot shows, then clicks it.
    PlanStep selectStep(int k, int tries)
    {
        return [this, k, tries]() -> std::optional<Candidate> {
            MainWindow* w = current_ ? current_->window.data() : nullptr;
            if (!w)
                return std::nullopt;
            const QRect r = ShownRect(w, w->sideBar()->itemSlot(k));
            if (r.width() >= 6 && r.height() >= 6)
                return clickAt(w, nearCentre(r), QStringLiteral("planned item %1").arg(k), 1, false, true);
            QScrollBar* bar = w->sideBar()->itemScroll();
            const QRect barRect = ShownRect(w, bar);
            if (tries <= 0 || barRect.isEmpty())
                return std::nullopt;
            // Not placed yet (the refresh has not come) or scrolled away.
            const bool down = !w->sideBar()->itemSlot(k)->isVisible() || w->sideBar()->itemSlot(k)->y() > 0;
            const QRect page = ScrollPart(bar, down ? QStyle::SC_ScrollBarAddPage : QStyle::SC_ScrollBarSubPage);
            QRect at = QRect(bar->mapTo(w, page.topLeft()), page.size()) & barRect;
            if (at.isEmpty())
                at = barRect;
            plan_.push_front(selectStep(k, tries - 1));
            return clickAt(w, pointIn(at), QStringLiteral("planned scroll toward item %1").arg(k), 1, false, true);
        };
    }

    void planUse(Game& g)
    {
        std::vector<int> carried;
        for (int k = 0; k < kItemSlots; ++k)
            if (IsItem(k) && g.state.Progress[static_cast<std::size_t>(k)] == kCarried)
                carried.push_back(k);
        const bool keep = IsItem(g.state.SelectedItem) && chance(0.3);
        if (!carried.empty() && !keep)
            plan_.push_back(selectStep(carried[static_cast<std::size_t>(below(int(carried.size())))], 6));
        plan_.push_back(buttonStep(3));
        plan_.push_back(propStep());
    }

    void planAction(int index)
    {
        plan_.push_back(buttonStep(index));
        plan_.push_back(propStep());
    }

    bool runPlanStep(Game& g)
    {
        while (!plan_.empty()) {
            PlanStep step = std::move(plan_.front());
            plan_.pop_front();
            if (auto c = step()) {
                perform(*c, g.window && g.window->stage().waiting() ? QStringLiteral("wait") : QStringLiteral("play"));
                return true;
            }
        }
        return false;
    }

    // ---- a chapter card ---------------------------------------------------------

    void actOnCard(Game& g, StartupScene* scene)
    {
        if (card_ != scene) {
            card_ = scene;
            cardGame_ = &g;
            cardClock_ = g.clock.now;
            ++cards_[g.state.CurrentPart];
        }
        // Now and then the player sits through the flight until the captions
        // rest; otherwise they are still far off the screen.
        if (chance(0.15)) {
            Candidate watch(0, QStringLiteral("card: watch until the captions rest"), [this, &g, scene] { watchCard(g, scene); });
            watch.counted = false;
            perform(watch, QStringLiteral("card"));
            return;
        }
        const QPointer<StartupScene> s = scene;
        const QRect area = scene->rect();
        std::vector<Candidate> c;
        {
            const QPoint p = pointIn(area);
            c.push_back({25, QStringLiteral("card: click (%1,%2)").arg(p.x()).arg(p.y()), [s, p] { cardClick(s, p, p); }});
        }
        {
            const QPoint p = pointIn(area);
            c.push_back({8, QStringLiteral("card: double-click (%1,%2)").arg(p.x()).arg(p.y()),
                         [s, p] { cardDoubleClick(s, p); }});
        }
        for (int i = 0; i < 2; ++i) {
            const QRect r = scene->flyerRect(i) & area;
            if (r.isEmpty())
                continue;
            const QPoint p = nearCentre(r);
            // Told from the caption's corner: a resting caption still
            // creeps to and fro by a pixel.
            const QPoint in = p - r.topLeft();
            c.push_back({20, QStringLiteral("card: click caption %1, %2,%3 into it").arg(i).arg(in.x()).arg(in.y()),
                         [s, p] { cardClick(s, p, p); }});
            const QPoint away = pointIn(area);
            c.push_back({4, QStringLiteral("card: press caption %1, %2,%3 into it, let go at (%4,%5)")
                                .arg(i)
                                .arg(in.x())
                                .arg(in.y())
                                .arg(away.x())
                                .arg(away.y()),
                         [s, p, away] { cardClick(s, p, away); }});
        }
        if (options_.queued) {
            const QPoint p = pointIn(area);
            c.push_back(hasty(scene, {p, p}, 6));
        }
        MainWindow* w = g.window;
        if (w->isVisible()) {
            // The card covers one screen; the window may stand on another.
            mainCandidates(g, c, 0.2, false);
            c.push_back(closeAttempt(w, 3));
        }
        Candidate pick = choose(c);
        perform(pick, QStringLiteral("card"));
    }

    // The captions fly on real frames and the fake clock's time: a frame
    // runs at most 25 steps, 50 ms of the flight. The watch ends once both
    // captions have stood still on the screen for a few frames (give or
    // take the pixel they creep by), so where they rest does not depend on
    // the machine's speed.
    void watchCard(Game& g, StartupScene* scene)
    {
        const QPointer<StartupScene> s = scene;
        QRect last[2];
        int still = 0;
        for (int frame = 0; frame < 200 && s && s->isVisible() && !g.closed; ++frame) {
            g.clock.now += 50;
            QTest::qWait(17);
            if (!s)
                break;
            const QRect now[2] = {s->flyerRect(0), s->flyerRect(1)};
            const auto near = [](const QRect& a, const QRect& b) { return (a.topLeft() - b.topLeft()).manhattanLength() <= 2; };
            const bool shown = s->rect().intersects(now[0]) && s->rect().intersects(now[1]);
            still = shown && near(now[0], last[0]) && near(now[1], last[1]) ? still + 1 : 0;
            if (still >= 3)
                break;
            last[0] = now[0];
            last[1] = now[1];
            if (options_.trace && frame % 50 == 49) {
                std::fprintf(stdout, "   frame %d: captions at (%d,%d) (%d,%d)\n", frame, now[0].x(), now[0].y(),
                             now[1].x(), now[1].y());
                std::fflush(stdout);
            }
        }
    }

    // A card's frames run on real time and rest the fake clock half a
    // second at each arrival, so after a card the clock is set to a time
    // that does not depend on how many frames ran: the story reseeds from
    // it (the gnomes' code, the next card's start).
    void settleClockAfterCard(Game& g)
    {
        if (cardGame_ != &g || (card_ && card_->isVisible()))
            return;
        cardGame_ = nullptr;
        g.clock.now = std::max(g.clock.now, cardClock_ + 120000);
    }

    static void cardClick(const QPointer<StartupScene>& s, QPoint press, QPoint release)
    {
        if (s && s->isVisible())
            QTest::mousePress(s, Qt::LeftButton, {}, press);
        if (s && s->isVisible())
            QTest::mouseRelease(s, Qt::LeftButton, {}, release);
    }

    static void cardDoubleClick(const QPointer<StartupScene>& s, QPoint p)
    {
        // As the window system delivers one: press, release, double-click,
        // release.
        cardClick(s, p, p);
        if (s && s->isVisible())
            QTest::mouseDClick(s, Qt::LeftButton, {}, p);
        if (s && s->isVisible())
            QTest::mouseRelease(s, Qt::LeftButton, {}, p);
    }

    // ---- a message box --------------------------------------------------------

    static QString boxName(QMessageBox* box)
    {
        QString text = box->text().simplified();
        if (text.size() > 48)
            text = text.left(45) + QStringLiteral("...");
        return QStringLiteral("box \"%1|%2\"").arg(box->windowTitle(), text);
    }

    void actOnModal(Game& g, QWidget* modal)
    {
        auto* box = qobject_cast<QMessageBox*>(modal);
        const QPointer<QWidget> m = modal;
        std::vector<Candidate> c;
        if (!box) {
            // No other modal window belongs to a game in progress.
            c.push_back({1, QStringLiteral("escape from an unexpected %1").arg(modal->metaObject()->className()),
                         [m] {
                             if (m)
                                 QTest::keyClick(m, Qt::Key_Escape);
                         }});
        } else {
            const QList<QAbstractButton*> buttons = box->buttons();
            for (QAbstractButton* b : buttons) {
                const QPoint p = pointIn(b->rect());
                const QPointer<QAbstractButton> pb = b;
                const QString key = box->windowTitle() + QLatin1Char('|') + b->text();
                c.push_back({30.0 / buttons.size(), boxName(box) + QStringLiteral(": click %1").arg(b->text()),
                             [this, pb, p, key] {
                                 ++answers_[key];
                                 if (pb)
                                     QTest::mouseClick(pb, Qt::LeftButton, {}, p);
                             }});
            }
            const QString title = box->windowTitle();
            c.push_back({3, boxName(box) + QStringLiteral(": Escape"), [this, m, title] {
                             ++answers_[title + QStringLiteral("|Escape")];
                             if (m)
                                 QTest::keyClick(m, Qt::Key_Escape);
                         }});
            c.push_back({3, boxName(box) + QStringLiteral(": Return"), [this, m, title] {
                             ++answers_[title + QStringLiteral("|Return")];
                             if (m)
                                 QTest::keyClick(m, Qt::Key_Return);
                         }});
        }
        if (g.window && g.window->isVisible()) {
            // The window system may still resize a window a box blocks.
            const QSize size(between(300, 1600), between(200, 1200));
            const QPointer<MainWindow> pw = g.window;
            c.push_back({2, QStringLiteral("resize to %1x%2 under the box").arg(size.width()).arg(size.height()),
                         [pw, size] {
                             if (pw)
                                 pw->resize(size);
                         }});
        }
        Candidate pick = choose(c);
        perform(pick, QStringLiteral("box"));
    }

    // ---- the end of a phase or of the run: quit, without saving -------------

    void windDown(Game& g)
    {
        if (++windDownSteps_ > 200)
            fail(QStringLiteral("the window would not close"));
        MainWindow* w = g.window;
        Candidate c;
        c.counted = false;
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            const bool quit = box->text() == QLatin1String("Quit?");
            QAbstractButton* b = box->button(quit ? QMessageBox::Yes : QMessageBox::No);
            if (!b)
                b = box->button(QMessageBox::Ok);
            if (!b)
                b = box->buttons().value(0);
            const QPointer<QAbstractButton> pb = b;
            c.what = boxName(box) + QStringLiteral(": click %1").arg(b ? b->text() : QStringLiteral("nothing"));
            c.run = [pb] {
                if (pb)
                    QTest::mouseClick(pb, Qt::LeftButton);
            };
        } else if (QWidget* modal = QApplication::activeModalWidget()) {
            const QPointer<QWidget> m = modal;
            c.what = QStringLiteral("escape from an unexpected %1").arg(modal->metaObject()->className());
            c.run = [m] {
                if (m)
                    QTest::keyClick(m, Qt::Key_Escape);
            };
        } else if (w->isVisible()) {
            c = closeAttempt(w, 1);
            c.counted = false;
        } else if (StartupScene* scene = qobject_cast<StartupScene*>(w->stage().scene()); scene && scene->isVisible()) {
            const QPointer<StartupScene> s = scene;
            c.what = QStringLiteral("card: double-click to get to the window");
            c.run = [s] { cardDoubleClick(s, s ? s->rect().center() : QPoint()); };
        } else {
            return;
        }
        perform(c, QStringLiteral("wind down"));
    }

    // ---- doing, recording, checking ---------------------------------------------

    QString summary(const Game& g) const
    {
        const GameState& s = g.state;
        const MainWindow* w = g.window;
        return QStringLiteral("room %1 shown %2 part %3 act %4 sel %5 flag %6%7")
            .arg(s.CurrentRoom)
            .arg(w ? w->floor()->room().room : -1)
            .arg(int(s.CurrentPart))
            .arg(int(s.CurrentAction))
            .arg(int(s.SelectedItem))
            .arg(s.ContinueFlag)
            .arg(w && w->stage().waiting() ? QStringLiteral(" waiting") : QString());
    }

    void perform(const Candidate& c, const QString& context)
    {
        const long number = ++steps_;
        g_currentStep = number;
        if (c.counted)
            ++actions_;
        const QString line = QStringLiteral("#%1 g%2 [%3] %4 | %5")
                                 .arg(number)
                                 .arg(current_ ? current_->number : 0)
                                 .arg(context, c.what, current_ ? summary(*current_) : QString());
        const QByteArray bytes = line.toUtf8();
        TheRecorder().note(number, bytes.constData());
        if (options_.trace) {
            std::fprintf(stdout, "%s\n", bytes.constData());
            std::fflush(stdout);
        }
        const bool wasWaiting = current_ && current_->window && current_->window->stage().waiting();
        TheRecorder().enter(number);
        open_.push_back(QThread::currentThread()->loopLevel());
        {
            // A timer never fires again while its own timeout runs, so the
            // loops this action may open get a driver of their own.
            QTimer inner;
            inner.setInterval(0);
            connect(&inner, &QTimer::timeout, this, &Monkey::tick);
            inner.start();
            c.run();
        }
        open_.pop_back();
        TheRecorder().leave();
        if (options_.trace && current_ && current_->window && !current_->closed) {
            const QString said = talkLines(*current_->window);
            if (said != traced_) {
                traced_ = said;
                std::fprintf(stdout, "   talk: %s\n", qPrintable(said));
                std::fflush(stdout);
            }
        }
        check(wasWaiting);
        TheRecorder().progressed();
        if (options_.actions >= 20000 && c.counted && actions_ % 10000 == 0)
            std::fprintf(stderr, "monkey: %ld actions, %.0f s\n", actions_, (RealMs() - started_) / 1000.0);
    }

    [[noreturn]] void fail(const QString& why)
    {
        QString text = why;
        if (current_)
            text += QStringLiteral("\n==== game %1 (%2): %3")
                        .arg(current_->number)
                        .arg(current_->late ? QStringLiteral("from the late save") : QStringLiteral("new"))
                        .arg(summary(*current_));
        TheRecorder().dump(text.toUtf8().constData());
        std::abort();
    }

    // What must hold after every action. `answered`: a conversation waited
    // before the action; if the action answered it, its loop unwinds only
    // once control gets back to it, so the script has not yet set the flag
    // back.
    void check(bool answered)
    {
        Game* g = current_;
        if (!g)
            return;
        const GameState& s = g->state;
        if (const int rooms = WorldCatalogue().roomCount(); s.CurrentRoom < 0 || s.CurrentRoom >= rooms)
            fail(QStringLiteral("CurrentRoom %1 is outside 0..%2").arg(s.CurrentRoom).arg(rooms - 1));
        if (s.CurrentAction > kUse)
            fail(QStringLiteral("CurrentAction %1 is outside 0..%2").arg(int(s.CurrentAction)).arg(int(kUse)));
        if (s.SelectedItem < -1 || s.SelectedItem >= kItemSlots)
            fail(QStringLiteral("SelectedItem %1 is outside -1..%2").arg(int(s.SelectedItem)).arg(kItemSlots - 1));
        for (int k = 0; k < kItemSlots; ++k)
            if (s.Progress[static_cast<std::size_t>(k)] > 2)
                fail(QStringLiteral("Progress(%1) is %2").arg(k).arg(int(s.Progress[static_cast<std::size_t>(k)])));
        partsReached_[g->late] = std::max(partsReached_[g->late], int(s.CurrentPart));
        for (int k = 0; k < kItemSlots; ++k)
            if (const int v = s.Progress[static_cast<std::size_t>(k)]; v > 0)
                (v == kCarried ? carried_ : gone_)[g->late].insert(k);
        MainWindow* w = g->window;
        if (!w || g->closed || !g->shown || !w->isVisible())
            return;  // nothing on the screen to hold to anything
        // Wherever the monkey has got to, the hint book knows what comes
        // next (in a scene, what the scene completes).
        if (!CurrentGoal(StoryToSave(w->session())))
            fail(QStringLiteral("the hint book has no goal for this state"));
        if (s.ContinueFlag == 0 && !w->stage().waiting() && !(answered && !open_.empty()))
            fail(QStringLiteral("ContinueFlag is 0 but no conversation waits"));
        if (w->stage().waiting() && s.ContinueFlag != 0)
            fail(QStringLiteral("a conversation waits but ContinueFlag is %1").arg(s.ContinueFlag));
        if (w->stage().waiting() && !wasWaiting_)
            ++waits_;
        wasWaiting_ = w->stage().waiting();
        if (!open_.empty() || ScenePlaying(w->session()) || QThread::currentThread()->loopLevel() > 1)
            return;  // a script is on its way: its room, its hourglass
        const int shown = w->floor()->room().room;
        if (shown != s.CurrentRoom)
            fail(QStringLiteral("the room on screen is %1 but the current room is %2, and no script runs").arg(shown).arg(s.CurrentRoom));
        if (s.ContinueFlag != 1)
            fail(QStringLiteral("ContinueFlag is %1 with no script running").arg(s.ContinueFlag));
        if (QApplication::overrideCursor())
            fail(QStringLiteral("the hourglass stays with no script running"));
        if (w->talkBox()->marker()->isVisible())
            fail(QStringLiteral("the \"...\" marker shows with no conversation waiting"));
        rooms_[g->late].insert(shown);
    }

    void report() const
    {
        auto rooms = [](const std::set<int>& set) {
            QStringList list;
            for (int r : set)
                list << QString::number(r);
            return QStringLiteral("%1 (%2)").arg(set.size()).arg(list.join(QLatin1Char(' ')));
        };
        QStringList cards, answers;
        for (const auto& [part, n] : cards_)
            cards << QStringLiteral("chapter %1 x%2").arg(part).arg(n);
        for (const auto& [key, n] : answers_)
            answers << QStringLiteral("%1 x%2").arg(key).arg(n);
        long messages = 0;
        for (const auto& [text, n] : g_messages)
            messages += n;
        const QString text =
            QStringLiteral("monkey: seed %1: %2 actions (%3 steps) in %4 s, no failure\n"
                           "  games: %5 new, %6 from the late save; %7 quits, %8 endings\n"
                           "  rooms visited: new games %9; late games %10\n"
                           "  furthest chapter: new games %11, late games %12; chapter cards: %13\n"
                           "  items ever carried / gone: new games %16 / %17; late games %18 / %19; conversation waits: %20\n"
                           "  answers: %14\n"
                           "  other Qt messages: %15")
                .arg(options_.seed)
                .arg(actions_)
                .arg(steps_)
                .arg((RealMs() - started_) / 1000.0, 0, 'f', 1)
                .arg(newGames_)
                .arg(lateGames_)
                .arg(quits_)
                .arg(endings_)
                .arg(rooms(rooms_[0]), rooms(rooms_[1]))
                .arg(partsReached_[0])
                .arg(partsReached_[1])
                .arg(cards.join(QStringLiteral(", ")), answers.join(QStringLiteral(", ")))
                .arg(messages)
                .arg(rooms(carried_[0]), rooms(gone_[0]), rooms(carried_[1]), rooms(gone_[1]))
                .arg(waits_);
        std::fprintf(stdout, "%s\n", qPrintable(text));
    }

    Options options_;
    std::mt19937_64 rng_;
    QString saveDir_;
    QTimer driver_;
    InputQueue queue_;
    std::int64_t started_ = 0;

    std::vector<std::unique_ptr<Game>> games_;
    Game* current_ = nullptr;
    int gamesBuried_ = 0;
    int phase_ = 0;  // 0 new games, 1 games from the late save
    std::vector<int> open_;  // the loop level each running action started at
    std::deque<PlanStep> plan_;
    int closing_ = 0;
    int windDownSteps_ = 0;
    long actions_ = 0;
    long steps_ = 0;

    // What the run got to see.
    int newGames_ = 0, lateGames_ = 0, quits_ = 0, endings_ = 0;
    std::set<int> rooms_[2];
    int partsReached_[2] = {0, 0};
    std::set<int> carried_[2], gone_[2];  // items ever carried, ever given away or used
    long waits_ = 0;
    QString traced_;  // the talk box as the trace last printed it
    int continuesInWait_ = 0;  // left clicks on "..." since the talk last changed in a wait
    QString saidInWait_;
    bool wasWaiting_ = false;
    std::map<int, int> cards_;
    std::map<QString, int> answers_;
    QPointer<StartupScene> card_;  // the card on the screen, once seen
    Game* cardGame_ = nullptr;
    std::int64_t cardClock_ = 0;
};

}  // namespace
}  // namespace bramble::monkey

int main(int argc, char** argv)
{
    using namespace bramble::monkey;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Options options;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg = argv[i];
        if (arg == "--seed" && i + 1 < argc) {
            options.seed = QByteArray(argv[++i]).toULongLong();
        } else if (arg == "--actions" && i + 1 < argc) {
            options.actions = QByteArray(argv[++i]).toLong();
        } else if (arg == "--trace") {
            options.trace = true;
        } else if (arg == "--no-queued") {
            options.queued = false;
        } else {
            std::fprintf(stderr, "usage: %s [--seed N] [--actions N] [--trace] [--no-queued]\n", argv[0]);
            return 2;
        }
    }
    std::fprintf(stdout, "monkey: seed %llu, %ld actions\n", static_cast<unsigned long long>(options.seed), options.actions);
    std::fflush(stdout);

    TheRecorder().seed = options.seed;
    TheRecorder().total = options.actions;
    PrintRecorderOnDeath();
    qInstallMessageHandler(onQtMessage);

    QApplication app(argc, argv);
    // A closed game is followed by the next one, as the real program
    // follows it with its credits.
    QApplication::setQuitOnLastWindowClosed(false);
    QTemporaryDir saves;
    if (!saves.isValid()) {
        std::fprintf(stderr, "monkey: no temporary folder for the saves\n");
        return 1;
    }
    Watchdog watchdog(kHangMs);
    Monkey monkey(options, saves.path());
    return monkey.run();
}
