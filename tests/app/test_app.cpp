#include <QtTest>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "app/game_app.h"
#include "core/random.h"
#include "drawing/comfort.h"
#include "floor/arrow_box.h"
#include "floor/floor_view.h"
#include "game_window/main_window.h"
#include "game_window/side_bar.h"
#include "game_window/talk_box.h"
#include "interaction/saving.h"
#include "menus/load_dialog.h"
#include "menus/new_game_dialog.h"
#include "scenes/intro_scene.h"
#include "settings/settings_window.h"
#include "support/cards.h"
#include "support/fake_clock.h"
#include "support/modal.h"
#include "support/scaled.h"
#include "support/wait.h"
#include "support/scene_wait.h"

using namespace bramble;

namespace {

// A click on word k of the title menu, where it is drawn.
void clickWord(TitleMenu* title, int k)
{
    QTest::mouseClick(title, Qt::LeftButton, {}, title->word(k).place.center());
}

// A new game through the title menu, named `name`.
void newGame(TitleMenu* title, const QString& name)
{
    whenModal<NewGameDialog>([name](NewGameDialog* d) {
        d->nameBox()->setText(name);
        d->female()->click();
        d->goButton()->click();
    });
    clickWord(title, 0);
}

// Load Game from the title menu, and the first save in its list.
void loadFirstSave(TitleMenu* title)
{
    whenModal<LoadDialog>([](LoadDialog* d) {
        WAIT_VERIFY(!d->listing());
        d->fileList()->setCurrentRow(0);
        d->loadButton()->click();
    });
    clickWord(title, 1);
}

// What a label or a message box shows, and how it reads its text.
struct Shown {
    QString text;
    Qt::TextFormat format = Qt::AutoText;
};
Shown shownBy(const QLabel* label) { return {label->text(), label->textFormat()}; }

// The next message box's text and format; it is answered with OK.
QTimer* noteBox(Shown* seen)
{
    return whenModal<QMessageBox>([seen](QMessageBox* box) {
        *seen = {box->text(), box->textFormat()};
        box->button(QMessageBox::Ok)->click();
    });
}

// A settings file in `config` as a last run left it, holding `text`; empty
// when it cannot be written.
QString KeptChoices(const QTemporaryDir& config, const QByteArray& text)
{
    const QString file = config.filePath(QStringLiteral("bramblecap.conf"));
    QFile kept(file);
    if (!kept.open(QIODevice::WriteOnly) || kept.write(text) != text.size())
        return QString();
    return file;
}

// A player quicker than the screen: one key a turn of the event loop,
// whatever the screen shows by then and whatever a key opens. Each goes
// where a keyboard's would when it comes: to the modal window in front,
// else to the title menu while it shows, else to the window in charge;
// there, to the part with the focus.
class QuickPlayer : public QObject {
public:
    explicit QuickPlayer(GameApp& app) : app_(app) {}

    void send(const QList<Qt::Key>& keys)
    {
        chain_ += keys;
        QMetaObject::invokeMethod(this, &QuickPlayer::next, Qt::QueuedConnection);
    }
    bool done() const { return chain_.isEmpty(); }

private:
    void next()
    {
        if (chain_.isEmpty())
            return;
        const Qt::Key key = chain_.takeFirst();
        // Already on its way, behind this one: it comes in a box's or a
        // dialog's own loop as well.
        QMetaObject::invokeMethod(this, &QuickPlayer::next, Qt::QueuedConnection);
        press(key);
    }
    QWidget* keyboard() const
    {
        QWidget* window = QApplication::activeModalWidget();
        if (!window && app_.titleMenu() && app_.titleMenu()->isVisible())
            window = app_.titleMenu();
        if (!window)
            window = app_.padControl().windowInCharge();
        if (!window)
            return nullptr;
        return window->focusWidget() ? window->focusWidget() : window;
    }
    void press(Qt::Key key)
    {
        const QPointer<QWidget> to = keyboard();
        if (!to)
            return;
        const QString text = key >= Qt::Key_A && key <= Qt::Key_Z ? QString(QChar(key)).toLower()
                           : key == Qt::Key_Space                 ? QStringLiteral(" ")
                           : key == Qt::Key_Return                ? QStringLiteral("\r")
                           : key == Qt::Key_Escape                ? QStringLiteral("\x1b")
                                                                  : QString();
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(to, &down);
        if (to)
            QCoreApplication::sendEvent(to, &up);
    }

    GameApp& app_;
    QList<Qt::Key> chain_;
};

// The captions of the title menu's dialogs and boxes shown while it lives,
// in order.
class DialogsShown : public QObject {
public:
    QStringList captions;
    DialogsShown() { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* dialog = qobject_cast<QDialog*>(watched);
                dialog && dialog->isWindow() && qobject_cast<TitleMenu*>(dialog->parentWidget()))
                captions << dialog->windowTitle();
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

// The real application's windows, from the splash to the credits.
class TestApp : public QObject {
    Q_OBJECT
private slots:
    // The warning at start is for screens below 800 x 600 either way, and
    // for nothing at that size or above.
    void smallScreenWarned_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("warned");
        QTest::newRow("800 x 600 exactly") << QSize(800, 600) << false;
        QTest::newRow("a pixel narrower") << QSize(799, 600) << true;
        QTest::newRow("a pixel lower") << QSize(800, 599) << true;
        QTest::newRow("wide but low") << QSize(1920, 599) << true;
        QTest::newRow("tall but narrow") << QSize(799, 1200) << true;
        QTest::newRow("1024 x 768") << QSize(1024, 768) << false;
    }
    void smallScreenWarned()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, warned);
        QCOMPARE(ScreenTooSmall(screen.width(), screen.height()), warned);
    }

    void fromTheTitleIntoTheGame()
    {
        QTemporaryDir saves;
        FakeClock clock;
        CardDismisser player;
        IntroSkipper dreamer;
        GameApp app(clock, saves.path());
        app.start();
        QCOMPARE(player.dismissed, 1);  // the splash, before the menu
        QPointer<TitleMenu> title = app.titleMenu();
        QVERIFY(title && title->isVisible());

        // "Quit" asks first; No keeps the menu.
        answerBox(QMessageBox::No);
        clickWord(title, 2);
        QVERIFY(title->isVisible());

        // Scared once: back at the animated menu.
        whenModal<NewGameDialog>([](NewGameDialog* d) { d->scaredButton()->click(); });
        clickWord(title, 0);
        WAIT_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(title->isVisible());
        QVERIFY(title->timer()->isActive());
        QVERIFY(!app.mainWindow());

        newGame(title, QStringLiteral("  Ada "));
        WAIT_VERIFY(app.mainWindow() && app.mainWindow()->isVisible());
        QCOMPARE(dreamer.skipped, 1);   // the dream came first
        QCOMPARE(player.dismissed, 2);  // and the Part I card
        QCOMPARE(int(app.state().CurrentPart), 1);
        QCOMPARE(app.state().PlayerName, QStringLiteral("Ada"));
        QCOMPARE(int(app.state().PlayerGender), 0);
        QVERIFY(app.mainWindow()->windowState() & Qt::WindowMaximized);
        WAIT_VERIFY(!title);  // the title menu is gone for good
        QCOMPARE(app.mainWindow()->talkBox()->speechLabel(1)->text(),
                 QStringLiteral("Welcome to Pelwin Maskel's Bramblecap  -  Episode I: Copperknot."));

        // A conversation, and a few rooms: the toilet's sequence ends in the
        // haystack meadow, and the arrows lead on.
        {
            ContinueClicker listener(*app.mainWindow());
            app.mainWindow()->sideBar()->actionButton(2)->click();
            FloorView* floor = app.mainWindow()->floor();
            QTest::mouseClick(floor, Qt::LeftButton, {}, floor->propRect(0).center());
            WAIT_VERIFY(!ScenePlaying(app.mainWindow()->session()));
            QCOMPARE(listener.clicks, 7);
        }
        QCOMPARE(app.state().CurrentRoom, 1);
        for (int room : {2, 3}) {
            ArrowButton* upRight = app.mainWindow()->arrowBox()->arrow(2);
            QTest::mouseMove(upRight, QPoint(28, 4));
            QTest::mouseClick(upRight, Qt::LeftButton, {}, QPoint(28, 4));
            QCOMPARE(app.state().CurrentRoom, room);
        }

        // The Save Game button asks, and saves on Yes. Its line feed and
        // carriage return show as one break.
        QStringList seen;
        answerBoxes({QMessageBox::Yes}, &seen);
        app.mainWindow()->sideBar()->saveButton()->click();
        QCOMPARE(seen, QStringList{QStringLiteral("Save?|There is only one Save Game File for each player.   This will "
                                                  "overwrite any Save File with the same player name.\nContinue with save?")});
        QVERIFY(QFile::exists(saves.filePath(QStringLiteral("Ada.QSV"))));

        // Closing the game asks; No keeps playing.
        answerBox(QMessageBox::No);
        app.mainWindow()->close();
        QVERIFY(app.mainWindow()->isVisible());
        // Quitting in the middle of a conversation ends the wait cleanly: the
        // script is told to stop, nothing runs on against a closed window;
        // the credits follow, and closing them ends the program.
        MainWindow* window = app.mainWindow();
        seen.clear();
        QTimer::singleShot(0, window, [window, &seen] {
            answerBoxes({QMessageBox::Yes, QMessageBox::No}, &seen);  // quit, without saving
            window->close();
        });
        const QPointer<MainWindow> alive(window);
        QVERIFY(PlayAWait(window->session(), window));
        // The window may be gone already: it is deleted once closed.
        QVERIFY(!alive || (window->session().over && !window->isVisible()));
        QCOMPARE(seen, (QStringList{QStringLiteral("Confirm|Quit?"), QStringLiteral("Quitting|Save?")}));
        QVERIFY(!QApplication::overrideCursor());
        WAIT_VERIFY(app.aboutBox() && app.aboutBox()->isVisible());
        WAIT_VERIFY(!app.mainWindow());
        QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
        bool quitAsked = false;
        connect(app.aboutBox(), &AboutBox::closed, this, [&] { quitAsked = true; });
        app.aboutBox()->close();
        QVERIFY(quitAsked);
    }

    // A game killed in the middle of a save, or of writing its settings,
    // leaves a temporary file beside the file it was writing. The next start
    // clears those, in the save folder and the settings folder, and nothing
    // else: not another program's file, a folder, a link, or a name that
    // only looks like one.
    void leftoversGoAtStart()
    {
        QTemporaryDir saves, config;
        auto put = [](const QString& path) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("leftover");
        };
        const QStringList leftSaves = {QStringLiteral("Robin.QSV.qqwkIL"), QStringLiteral("%2Ehidden.QSV.a1B2c3"),
                                       QString::fromUtf8("Zo\xc3\xab.QSV.ZZZZZZ")};
        const QStringList otherSaves = {QStringLiteral("Robin.QSV"), QStringLiteral("Robin.QSV.keep"),
                                        QStringLiteral("robin.qsv.qqwkIL"), QStringLiteral("Robin.QSV.qqwkIL.old"),
                                        QStringLiteral("notes.txt.qqwkIL"), QStringLiteral("Robin.QSV.abc12")};
        for (const QString& name : leftSaves + otherSaves)
            put(saves.filePath(name));
        QVERIFY(QDir(saves.path()).mkdir(QStringLiteral("Robin.QSV.Folder")));
        QVERIFY(QFile::link(saves.filePath(QStringLiteral("Robin.QSV")), saves.filePath(QStringLiteral("Link.QSV.qqwkIL"))));
        const QStringList otherSettings = {QStringLiteral("bramblecap.conf"), QStringLiteral("bramblecap.conf.lock"),
                                           QStringLiteral("other.conf.x7Yz01")};
        for (const QString& name : otherSettings + QStringList{QStringLiteral("bramblecap.conf.x7Yz01")})
            put(config.filePath(name));

        FakeClock clock;
        GameApp app(clock, saves.path(), config.filePath(QStringLiteral("bramblecap.conf")));
        auto left = [](const QTemporaryDir& dir) {
            return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                              QDir::Name);
        };
        QStringList keptSaves = otherSaves + QStringList{QStringLiteral("Robin.QSV.Folder"), QStringLiteral("Link.QSV.qqwkIL")};
        keptSaves.sort();
        QCOMPARE(left(saves), keptSaves);
        QStringList keptSettings = otherSettings;
        keptSettings.sort();
        QCOMPARE(left(config), keptSettings);
    }

    // Loading from the title menu: a file damaged since the list was made is
    // refused and the dialog stays; a good one opens the game as it was
    // saved, with no current object.
    void loadingAGame()
    {
        QTemporaryDir saves;
        QFile::copy(QStringLiteral(BRAMBLE_SAVE_FIXTURES "/Late Game.QSV"), saves.filePath(QStringLiteral("Late Game.QSV")));
        QFile::copy(QStringLiteral(BRAMBLE_SAVE_FIXTURES "/Robin.QSV"), saves.filePath(QStringLiteral("Broken.QSV")));
        FakeClock clock;
        CardDismisser player;
        GameApp app(clock, saves.path());
        app.start();

        QStringList seen;
        whenModal<LoadDialog>([&](LoadDialog* d) {
            WAIT_VERIFY(!d->listing());
            QCOMPARE(d->fileList()->count(), 2);
            d->loadButton()->click();  // nothing chosen: nothing happens
            QVERIFY(d->isVisible());
            QFile damaged(saves.filePath(QStringLiteral("Broken.QSV")));
            QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
            damaged.write("too short");
            damaged.close();
            answerBoxes({QMessageBox::Ok}, &seen);
            d->fileList()->setCurrentRow(0);  // Broken.QSV
            d->loadButton()->click();
            QVERIFY(d->isVisible());
            d->fileList()->setCurrentRow(1);
            d->loadButton()->click();
        });
        clickWord(app.titleMenu(), 1);
        WAIT_COMPARE(seen.size(), 1);
        QVERIFY(seen[0].startsWith(QStringLiteral("Not Loaded|Broken.QSV cannot be loaded.")));
        WAIT_VERIFY(app.mainWindow() && app.mainWindow()->isVisible());
        const GameState& g = app.state();
        QCOMPARE(g.PlayerName, QStringLiteral("Late Game"));
        QCOMPARE(g.CurrentRoom, 2);
        QCOMPARE(int(g.SelectedItem), -1);
        QCOMPARE(int(g.CurrentAction), int(kInteract));
        QCOMPARE(g.GnomeEntry, QStringLiteral("320000"));
        QCOMPARE(int(g.CurrentPart), 3);     // the needle is found: no Part I card
        QCOMPARE(player.dismissed, 1);       // only the splash
        QCOMPARE(app.mainWindow()->floor()->room().room, 2);
    }

    // The choices kept from the last run hold from the first window on: the
    // title menu comes scaled to fit, and the game opens full screen and
    // scaled.
    void aRunStartsWithTheLastChoices()
    {
        ScaledToFit before(false);
        QTemporaryDir saves, config;
        QFile::copy(QStringLiteral(BRAMBLE_SAVE_FIXTURES "/Late Game.QSV"), saves.filePath(QStringLiteral("Late Game.QSV")));
        const QString file = KeptChoices(config, "[window]\nfullScreen=true\nscaleToFit=true\n");
        QVERIFY(!file.isEmpty());
        FakeClock clock;
        CardDismisser player;
        GameApp app(clock, saves.path(), file);
        app.start();
        TitleMenu* title = app.titleMenu();
        QVERIFY(title->scale().factor() != 1.0);
        QCOMPARE(title->scale(), ScreenScale(title));
        QCOMPARE(title->size(), title->scale().size(3930, 2475));

        loadFirstSave(title);
        WAIT_VERIFY(app.mainWindow() && app.mainWindow()->isVisible());
        MainWindow* window = app.mainWindow();
        QVERIFY(window->isFullScreen());
        QCOMPARE(window->scale(), FitScale(kGameArea, window->size()));
        QVERIFY(window->scale().factor() != 1.0);
        QCOMPARE(Preferences(file).fullScreen(), true);  // kept as it was
    }

    // Text size, calm screens and high contrast kept from the last run hold
    // from the splash on; a change to them shows at once, and the next game
    // starts from its own.
    void aRunIsAsCalmAsTheLastLeftIt()
    {
        QTemporaryDir saves, config;
        const QString file = KeptChoices(config, "[text]\nsize=150\n[screens]\ncalm=true\nhighContrast=true\n");
        QVERIFY(!file.isEmpty());
        {
            FakeClock clock;
            CardDismisser player;
            GameApp app(clock, saves.path(), file);
            QCOMPARE(Comforts(), (Comfort{1.5, true, true}));
            app.start();
            QCOMPARE(player.dismissed, 1);
            TitleMenu* title = app.titleMenu();
            QVERIFY(!title->timer()->isActive());
            app.preferences().setCalmScreens(false);
            QVERIFY(title->timer()->isActive());
            QCOMPARE(Comforts(), (Comfort{1.5, false, true}));
            app.preferences().setTextSize(200);
            QCOMPARE(Comforts().textScale, 2.0);
        }
        QCOMPARE(Comforts(), Comfort());
    }

    // At the title the words stay as they are: the settings come beside
    // them, by the game's key for them, the player's own if chosen, or a
    // right click. Scale to fit chosen there holds for the game that
    // follows, and is kept.
    void settingsFromTheTitle_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("F9") << QStringLiteral("F9");
        QTest::newRow("the player's own key") << QStringLiteral("own");
        QTest::newRow("a right click") << QStringLiteral("right");
    }
    void settingsFromTheTitle()
    {
        QFETCH(QString, how);
        ScaledToFit before(false);
        QTemporaryDir saves, config;
        QFile::copy(QStringLiteral(BRAMBLE_SAVE_FIXTURES "/Late Game.QSV"), saves.filePath(QStringLiteral("Late Game.QSV")));
        const QString file = config.filePath(QStringLiteral("bramblecap.conf"));
        if (how == QLatin1String("own"))
            Preferences(file).setOwnKeys({{QStringLiteral("settings"), {Qt::CTRL | Qt::Key_Comma}}});
        FakeClock clock;
        CardDismisser player;
        GameApp app(clock, saves.path(), file);
        app.start();
        TitleMenu* title = app.titleMenu();
        QVERIFY(Exposed(title));
        if (how == QLatin1String("F9")) {
            QTest::keyClick(title, Qt::Key_F9);
        } else if (how == QLatin1String("own")) {
            QTest::keyClick(title, Qt::Key_F9);  // no longer the settings' key
            QVERIFY(!title->findChild<SettingsWindow*>());
            QTest::keyClick(title, Qt::Key_Comma, Qt::ControlModifier);
        } else {
            QContextMenuEvent right(QContextMenuEvent::Mouse, title->rect().center(), title->mapToGlobal(title->rect().center()));
            QCoreApplication::sendEvent(title, &right);
        }
        auto* settings = title->findChild<SettingsWindow*>();
        QVERIFY(settings);
        QVERIFY(Exposed(settings));
        // Beside the menu, as far as the screen has room: it covered it whole.
        const QRect menu = title->frameGeometry();
        const QRect hidden = settings->frameGeometry().intersected(menu);
        QVERIFY2(hidden.width() * hidden.height() * 2 < menu.width() * menu.height(), "the settings hide the title menu");
        QCOMPARE(title->word(0).text, QStringLiteral("New Game"));
        QCOMPARE(title->word(1).text, QStringLiteral("Load Game"));
        QCOMPARE(title->word(2).text, QStringLiteral("Quit"));
        QCOMPARE(title->scale().factor(), 1.0);
        settings->scaleToFit()->click();
        QVERIFY(ScalingToFit());
        // The title itself at once, as it would have come.
        QVERIFY(title->scale().factor() != 1.0);
        QCOMPARE(title->scale(), ScreenScale(title));
        QCOMPARE(title->size(), title->scale().size(3930, 2475));
        QCOMPARE(title->word(0).font.pointSizeF(), title->scale().font(24).pointSizeF());
        settings->closeButton()->click();
        WAIT_VERIFY(!title->findChild<SettingsWindow*>());

        loadFirstSave(title);
        WAIT_VERIFY(app.mainWindow() && app.mainWindow()->isVisible());
        QVERIFY(app.mainWindow()->scale().factor() != 1.0);
        QCOMPARE(Preferences(file).scaleToFit(), true);
    }

    // The title menu is made while the splash shows, once its first picture
    // is on the screen, and waits hidden and still behind it (no flicker,
    // no focus told to a screen reader); Esc shows that same menu.
    void theTitleIsReadyBehindTheSplash()
    {
        QTemporaryDir saves;
        FakeClock clock;
        GameApp app(clock, saves.path());
        QPointer<TitleMenu> behind;
        bool hidden = false, still = false;
        QTimer look;
        connect(&look, &QTimer::timeout, &app, [&] {
            StartupScene* splash = ScenePlaying();
            if (!splash || !app.titleMenu())
                return;
            look.stop();
            behind = app.titleMenu();
            hidden = !behind->isVisible();
            still = !behind->timer()->isActive();
            QTest::keyClick(splash, Qt::Key_Escape);
        });
        look.start(5);
        app.start();  // returns once the splash has gone
        QVERIFY2(behind, "the splash ended with no title menu made behind it");
        QVERIFY(hidden);
        QVERIFY(still);
        QCOMPARE(app.titleMenu(), behind.data());
        QVERIFY(behind->isVisible());
        QVERIFY(behind->timer()->isActive());
    }

    // The keys a quick player presses right after answering New Game or
    // Load Game come before the game has taken over from the title menu:
    // they choose nothing there (no second dialog, no box, no settings),
    // and the game opens as answered.
    void keysRightAfterTheAnswer_data()
    {
        QTest::addColumn<bool>("load");
        QTest::addColumn<int>("key");
        for (const bool load : {false, true})
            for (const auto& [name, key] : {std::pair{"Return", Qt::Key_Return}, {"N", Qt::Key_N}, {"L", Qt::Key_L},
                                            {"Q", Qt::Key_Q}, {"F9", Qt::Key_F9}})
                QTest::addRow("%s, then %s", load ? "Load Game" : "New Game", name) << load << int(key);
    }
    void keysRightAfterTheAnswer()
    {
        QFETCH(bool, load);
        QFETCH(int, key);
        QTemporaryDir saves;
        QFile::copy(QStringLiteral(BRAMBLE_SAVE_FIXTURES "/Late Game.QSV"), saves.filePath(QStringLiteral("Late Game.QSV")));
        FakeClock clock;
        CardDismisser player;
        IntroSkipper dreamer;
        DialogsShown shown;
        GameApp app(clock, saves.path());
        QuickPlayer quick(app);
        app.start();
        const QPointer<TitleMenu> title = app.titleMenu();
        const QList<Qt::Key> keys{Qt::Key_Return, Qt::Key(key), Qt::Key(key)};
        if (load) {
            whenModal<LoadDialog>([&](LoadDialog* d) {
                WAIT_VERIFY(!d->listing());
                d->fileList()->setCurrentRow(0);
                quick.send(keys);
            });
            clickWord(title, 1);
        } else {
            whenModal<NewGameDialog>([&](NewGameDialog* d) {
                d->nameBox()->setText(QStringLiteral("Ada"));
                d->female()->click();
                quick.send(keys);
            });
            clickWord(title, 0);
        }
        WAIT_VERIFY(app.mainWindow() && app.mainWindow()->isVisible());
        WAIT_VERIFY(quick.done());
        QVERIFY(!title);
        QCOMPARE(app.state().PlayerName, load ? QStringLiteral("Late Game") : QStringLiteral("Ada"));
        QCOMPARE(shown.captions, QStringList{load ? QStringLiteral("Load Game") : QStringLiteral("New Game")});
    }

    // A burst of keys faster than the screen, from the splash on: Return,
    // Esc, N and L mashed, then a name's letters, a gender and Return. The
    // menu's windows open and close under them one at a time, and the game
    // starts once, as answered, with the keys that follow reaching the game.
    void aBurstOfKeysThroughTheTitle()
    {
        QTemporaryDir saves;  // none: Load Game offers nothing to load
        FakeClock clock;
        CardDismisser player;
        IntroSkipper dreamer;
        GameApp app(clock, saves.path());
        QuickPlayer quick(app);
        QList<Qt::Key> keys;
        for (int i = 0; i < 40; ++i)
            keys << Qt::Key_Return << Qt::Key_Escape << Qt::Key_N << Qt::Key_L;
        // Into New Game, a name, Tab to the first gender, Space, Return; and
        // on, as a player who has not seen the game start.
        keys << Qt::Key_Escape << Qt::Key_Escape << Qt::Key_N << Qt::Key_B << Qt::Key_O << Qt::Key_Tab
             << Qt::Key_Space << Qt::Key_Return << Qt::Key_Return << Qt::Key_N << Qt::Key_L << Qt::Key_Escape
             << Qt::Key_Return;
        quick.send(keys);
        app.start();
        WAIT_VERIFY(quick.done());
        WAIT_VERIFY(app.mainWindow() && app.mainWindow()->isVisible());
        QVERIFY(!app.titleMenu());
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(int(app.state().PlayerGender), 1);
        QVERIFY2(app.state().PlayerName.endsWith(QStringLiteral("bo")), qPrintable(app.state().PlayerName));
    }

    // A player's name and a file's name are shown as typed, wherever they
    // show: never read as markup, so no tag vanishes into italics.
    void typedTextIsNeverMarkup_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("markup");  // what must be seen as it is
        QTest::newRow("the dream's caption") << "dream" << "<i>Zed</i>";
        QTest::newRow("the talk box's name") << "name" << "<i>Zed</i>";
        QTest::newRow("the talk box's line") << "line" << "<i>Zed</i>";
        QTest::newRow("the Not Saved box") << "not saved" << "<i>Zed<%2Fi>.QSV";
        QTest::newRow("the Not Loaded box") << "not loaded" << "<u>Zed.QSV";
        QTest::newRow("the load preview's reason") << "reason" << "";
    }
    void typedTextIsNeverMarkup()
    {
        QFETCH(QString, where);
        QFETCH(QString, markup);
        const QString name = QStringLiteral("<i>Zed</i>");
        QTemporaryDir saves;
        Shown seen;
        if (where == "dream") {
            IntroScene dream(name, 1);
            dream.start();
            dream.timer()->stop();
            for (int k = 0; k < 1000 && !dream.caption().text().contains(name); ++k)
                dream.tick();
            seen = {dream.caption().text(), dream.caption().textFormat()};
        } else if (where == "reason" || where == "not loaded") {
            // Listed while it loaded, damaged since.
            const QString path = saves.filePath(QStringLiteral("<u>Zed.QSV"));
            QVERIFY(QFile::copy(QStringLiteral(BRAMBLE_SAVE_FIXTURES "/Robin.QSV"), path));
            LoadDialog dialog(saves.path());
            dialog.show();
            QVERIFY(Exposed(&dialog));
            WAIT_VERIFY(!dialog.listing());
            QFile broken(path);
            QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
            broken.write("too short");
            broken.close();
            dialog.fileList()->setCurrentRow(0);
            if (where == "reason") {
                QVERIFY(!dialog.reasonLabel()->text().isEmpty());
                seen = shownBy(dialog.reasonLabel());
            } else {
                QPointer<QTimer> watch = noteBox(&seen);
                dialog.loadButton()->click();
                delete watch;
            }
        } else {
            GameState state;
            state.PlayerName = name;
            state[Item::Needle] = kCarried;  // under way: no card
            Random random(1);
            FakeClock clock;
            MainWindow window(state, random, clock);
            QVERIFY(window.open());
            window.show();
            QVERIFY(Exposed(&window));
            if (where == "name" || where == "line") {
                window.stage().Say(0, QStringLiteral("Hello monkey,  I'm ") + name + QLatin1Char('.'), Speaker::Player, name, kPlayerColour);
                seen = shownBy(where == "name" ? window.talkBox()->nameLabel(0) : window.talkBox()->speechLabel(0));
            } else {
                // The player's file is held by a folder of that name.
                QVERIFY(QDir(saves.path()).mkdir(SaveFileName(name)));
                window.setSaveDirectory(saves.path());
                QPointer<QTimer> notSaved;
                QPointer<QTimer> watch = whenModal<QMessageBox>([&](QMessageBox* box) {
                    notSaved = noteBox(&seen);  // "Not Saved" follows "Save?"
                    box->button(QMessageBox::Yes)->click();
                });
                window.sideBar()->saveButton()->click();
                delete watch;
                delete notSaved;
            }
        }
        QVERIFY2(seen.text.contains(markup), qPrintable(seen.text));
        QCOMPARE(seen.format, Qt::PlainText);
    }
};

QTEST_MAIN(TestApp)
#include "test_app.moc"
