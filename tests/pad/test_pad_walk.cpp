#include <QtTest>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "app/game_app.h"
#include "menus/new_game_dialog.h"
#include "pad/onscreen_keyboard.h"
#include "scenes/intro_scene.h"
#include "scenes/startup_scene.h"
#include "window/floor_view.h"
#include "window/main_window.h"
#include "window/talk_box.h"
#include "support/fake_clock.h"
#include "support/pad_player.h"

using namespace bramble;

namespace {

// Where the pad would click `w` (or its part), if it can.
std::optional<PadTarget> targetOf(QWidget* w, int part = -1)
{
    if (!w)
        return std::nullopt;
    for (const PadTarget& t : PadTargets(w->window()))
        if (t.widget == w && t.part == part)
            return t;
    return std::nullopt;
}

StartupScene* scenePlaying()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* scene = qobject_cast<StartupScene*>(w); scene && scene->playing() && scene->isVisible())
            return scene;
    return nullptr;
}

NewGameDialog* newGameDialog() { return qobject_cast<NewGameDialog*>(QApplication::activeModalWidget()); }

}  // namespace

// The whole way in with a pad and nothing else: the splash, the title,
// New Game with a name typed on the screen's keys, the dream, the first
// card, and the bathroom's first conversation to its end.
class TestPadWalk : public QObject {
    Q_OBJECT
private slots:
    void fromTheSplashThroughTheFirstConversation()
    {
        QTemporaryDir saves;
        FakeClock clock;
        VirtualPad pad;
        GameApp app(clock, saves.path());
        PadControl& control = app.padControl();
        PadPlayer player(pad, app.gamepad(), control);
        auto title = [&] { return app.titleMenu() && app.titleMenu()->isVisible() ? app.titleMenu() : nullptr; };
        auto keyboard = [&] { return control.keyboard() && control.keyboard()->isVisible() ? control.keyboard() : nullptr; };
        auto typeKey = [&](const QString& key) {
            const QString what = QStringLiteral("the key ") + key;
            player.walkTo(what, keyboard, [=] { return keyboard() ? targetOf(keyboard()->key(key)) : std::nullopt; })
                .tap(what, keyboard, PadButton::South);
        };
        MainWindow* main = nullptr;
        auto mainReady = [&] {
            main = app.mainWindow();
            return main && main->isVisible() && !main->scene() && !scenePlaying();
        };

        player.tap("the splash", [] { return scenePlaying() != nullptr; }, PadButton::East)
            .tap("New Game", [&] { return title() && control.target() && control.target()->widget == title() && control.target()->part == 0; },
                 PadButton::South)
            .tap("the name offered, to change it",
                 [&] {
                     NewGameDialog* d = newGameDialog();
                     return d && d->nameBox()->text() == PadControl::offeredName() && control.target() &&
                            control.target()->widget == d->nameBox();
                 },
                 PadButton::South);
        typeKey(QStringLiteral("a"));
        typeKey(QStringLiteral("d"));
        typeKey(QStringLiteral("a"));
        typeKey(QStringLiteral("done"));
        auto dialogAlone = [&] { return newGameDialog() && !keyboard(); };
        player.walkTo("Female", dialogAlone, [&] { return targetOf(newGameDialog() ? newGameDialog()->female() : nullptr); })
            .tap("Female", dialogAlone, PadButton::South)
            .walkTo("Just get on with it", dialogAlone,
                    [&] { return targetOf(newGameDialog() ? newGameDialog()->goButton() : nullptr); })
            .tap("Just get on with it", dialogAlone, PadButton::South)
            .tap("the dream and the first card",
                 [&] { return (app.intro() && app.intro()->running()) || scenePlaying(); }, PadButton::East, mainReady)
            .tap("Interact", mainReady, PadButton::LeftTrigger)
            .leanTo("the toilet", mainReady, [&] { return targetOf(main ? main->floor() : nullptr, 0); })
            .tap("the toilet", mainReady, PadButton::South)
            .tap("the conversation", [&] { return main && main->waiting(); }, PadButton::East,
                 [&] { return app.state().CurrentRoom == 1 && main && !main->waiting(); });
        player.start();

        app.start();
        QTRY_VERIFY2_WITH_TIMEOUT(player.finished(), qPrintable(player.where()), 45000);
        QCOMPARE(app.state().PlayerName, QStringLiteral("Ada"));
        QCOMPARE(int(app.state().PlayerGender), 0);
        QCOMPARE(int(app.state().CurrentPart), 1);
        QCOMPARE(int(app.state().CurrentAction), int(kInteract));
        QCOMPARE(app.state().CurrentRoom, 1);
        QCOMPARE(app.mainWindow()->floor()->room().room, 1);
    }
};

QTEST_MAIN(TestPadWalk)
#include "test_pad_walk.moc"
