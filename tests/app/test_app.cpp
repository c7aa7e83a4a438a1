#include <QtTest>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "app/game_app.h"
#include "core/save_file.h"
#include "menus/load_dialog.h"
#include "menus/new_game_dialog.h"
#include "window/arrow_box.h"
#include "window/floor_view.h"
#include "window/talk_box.h"
#include "support/cards.h"
#include "support/fake_clock.h"
#include "support/modal.h"

using namespace bramble;

namespace {

// A new game through the title menu, named `name`.
void newGame(TitleMenu* title, const QString& name)
{
    whenModal<NewGameDialog>([name](NewGameDialog* d) {
        d->nameBox()->setText(name);
        d->female()->click();
        d->goButton()->click();
    });
    QTest::mouseClick(title->label(0), Qt::LeftButton);
}

}  // namespace

// The real application's windows, from the splash to the credits.
class TestApp : public QObject {
    Q_OBJECT
private slots:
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
        QTest::mouseClick(title->label(2), Qt::LeftButton);
        QVERIFY(title->isVisible());

        // Scared once: back at the animated menu.
        whenModal<NewGameDialog>([](NewGameDialog* d) { d->scaredButton()->click(); });
        QTest::mouseClick(title->label(0), Qt::LeftButton);
        QVERIFY(title->isVisible());
        QVERIFY(title->timer()->isActive());
        QVERIFY(!app.mainWindow());

        newGame(title, QStringLiteral("  Ada "));
        QTRY_VERIFY(app.mainWindow() && app.mainWindow()->isVisible());
        QCOMPARE(dreamer.skipped, 1);   // the dream came first
        QCOMPARE(player.dismissed, 2);  // and the Part I card
        QCOMPARE(int(app.state().CurrentPart), 1);
        QCOMPARE(app.state().PlayerName, QStringLiteral("Ada"));
        QCOMPARE(int(app.state().PlayerGender), 0);
        QVERIFY(app.mainWindow()->windowState() & Qt::WindowMaximized);
        QTRY_VERIFY(!title);  // the title menu is gone for good
        QCOMPARE(app.mainWindow()->talkBox()->speechLabel(1)->text(),
                 QStringLiteral("Welcome to Pelwin Maskel's Bramblecap  -  Episode I: Copperknot."));

        // A conversation, and a few rooms: the toilet's sequence ends in the
        // haystack meadow, and the arrows lead on.
        {
            ContinueClicker listener(*app.mainWindow());
            app.mainWindow()->actionButton(2)->click();
            FloorView* floor = app.mainWindow()->floor();
            QTest::mouseClick(floor, Qt::LeftButton, {}, floor->propRect(0).center());
            QCOMPARE(listener.clicks, 7);
        }
        QCOMPARE(app.state().CurrentRoom, 1);
        for (int room : {2, 3}) {
            ArrowButton* upRight = app.mainWindow()->arrowBox()->arrow(2);
            QTest::mouseMove(upRight, QPoint(28, 4));
            QTest::mouseClick(upRight, Qt::LeftButton, {}, QPoint(28, 4));
            QCOMPARE(app.state().CurrentRoom, room);
        }

        // The Save Game button asks, and saves on Yes.
        QStringList seen;
        answerBoxes({QMessageBox::Yes}, &seen);
        app.mainWindow()->saveButton()->click();
        QCOMPARE(seen, QStringList{QStringLiteral("Save?|There is only one Save Game File for each player.   This will "
                                                  "overwrite any Save File with the same player name.\n\rContinue with save?")});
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
        const PointerStyle saved = window->BeginWait();
        QVERIFY(!window->WaitForContinue());
        window->EndWait(saved);
        QCOMPARE(seen, (QStringList{QStringLiteral("Confirm|Quit?"), QStringLiteral("Quitting|Save?")}));
        QVERIFY(!window->isVisible());
        QVERIFY(!QApplication::overrideCursor());
        QTRY_VERIFY(app.aboutBox() && app.aboutBox()->isVisible());
        QTRY_VERIFY(!app.mainWindow());
        QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
        bool quitAsked = false;
        connect(app.aboutBox(), &AboutBox::closed, this, [&] { quitAsked = true; });
        app.aboutBox()->close();
        QVERIFY(quitAsked);
    }

    // Loading from the title menu: a damaged file is refused and the dialog
    // stays; a good one opens the game as it was saved, with no current object.
    void loadingAGame()
    {
        QTemporaryDir saves;
        QFile::copy(QStringLiteral(BRAMBLE_SAVE_FIXTURES "/Late Game.QSV"), saves.filePath(QStringLiteral("Late Game.QSV")));
        QFile damaged(saves.filePath(QStringLiteral("Broken.QSV")));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("too short");
        damaged.close();
        FakeClock clock;
        CardDismisser player;
        GameApp app(clock, saves.path());
        app.start();

        QStringList seen;
        whenModal<LoadDialog>([&](LoadDialog* d) {
            QCOMPARE(d->fileList()->count(), 2);
            d->loadButton()->click();  // nothing chosen: nothing happens
            QVERIFY(d->isVisible());
            answerBoxes({QMessageBox::Ok}, &seen);
            d->fileList()->setCurrentRow(0);  // Broken.QSV
            d->loadButton()->click();
            QVERIFY(d->isVisible());
            d->fileList()->setCurrentRow(1);
            d->loadButton()->click();
        });
        QTest::mouseClick(app.titleMenu()->label(1), Qt::LeftButton);
        QCOMPARE(seen.size(), 1);
        QVERIFY(seen[0].startsWith(QStringLiteral("Not Loaded|Broken.QSV cannot be loaded.")));
        QTRY_VERIFY(app.mainWindow() && app.mainWindow()->isVisible());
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
};

QTEST_MAIN(TestApp)
#include "test_app.moc"
