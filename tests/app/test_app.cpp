#include <QtTest>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include "app/game_app.h"
#include "menus/new_game_dialog.h"
#include "window/talk_box.h"
#include "support/cards.h"
#include "support/fake_clock.h"
#include "support/modal.h"

using namespace bramble;

// The real application's windows, from the title menu into the game.
class TestApp : public QObject {
    Q_OBJECT
private slots:
    void fromTheTitleIntoTheGame()
    {
        FakeClock clock;
        CardDismisser player;
        GameApp app(clock);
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

        whenModal<NewGameDialog>([](NewGameDialog* d) {
            d->nameBox()->setText(QStringLiteral("  Ada "));
            d->female()->click();
            d->goButton()->click();
        });
        QTest::mouseClick(title->label(0), Qt::LeftButton);
        QTRY_VERIFY(app.mainWindow() && app.mainWindow()->isVisible());
        QCOMPARE(player.dismissed, 2);  // and the Part I card
        QCOMPARE(int(app.state().CurrentPart), 1);
        QCOMPARE(app.state().PlayerName, QStringLiteral("Ada"));
        QCOMPARE(int(app.state().PlayerGender), 0);
        QVERIFY(app.mainWindow()->isVisible());
        QVERIFY(app.mainWindow()->windowState() & Qt::WindowMaximized);
        QTRY_VERIFY(!title);  // the title menu is gone for good
        QCOMPARE(app.mainWindow()->talkBox()->speechLabel(1)->text(),
                 QStringLiteral("Welcome to Pelwin Maskel's Bramblecap  -  Episode I: Copperknot."));

        // Closing the game asks; No keeps playing.
        answerBox(QMessageBox::No);
        app.mainWindow()->close();
        QVERIFY(app.mainWindow()->isVisible());
        // Quitting in the middle of a conversation ends the wait cleanly: the
        // script is told to stop, nothing runs on against a closed window.
        MainWindow* window = app.mainWindow();
        QTimer::singleShot(0, window, [window] {
            answerBox(QMessageBox::Yes);
            window->close();
        });
        const PointerStyle saved = window->BeginWait();
        QVERIFY(!window->WaitForContinue());
        window->EndWait(saved);
        QVERIFY(!window->isVisible());
        QVERIFY(!QApplication::overrideCursor());
    }
};

QTEST_MAIN(TestApp)
#include "test_app.moc"
