#include <QtTest>

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "menus/new_game_dialog.h"
#include "panels/caption_bar.h"
#include "panels/conversation_log.h"
#include "panels/held_inside.h"
#include "panels/message_box.h"
#include "support/wait.h"

using namespace bramble;

namespace {

// Counts the keys that reach a window, as the game's keys would take them.
class KeyCount : public QObject {
public:
    int keys = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            ++keys;
        return false;
    }
};

// Runs `look` on the next box drawn inside `host`, once it shows with the
// keys in it. A box that never gets there is closed, so the test goes on to
// say what it saw: `*lost` tells.
void whenBoxInside(QWidget* host, std::function<void(QMessageBox*)> look, QString* lost)
{
    auto* timer = new QTimer(host);
    timer->setInterval(5);
    QElapsedTimer since;
    since.start();
    QObject::connect(timer, &QTimer::timeout, host, [timer, host, look, since, lost] {
        auto* box = host->findChild<QMessageBox*>();
        const bool ready = box && box->isVisible() && box->isAncestorOf(QApplication::focusWidget());
        if (!ready && since.elapsed() < 20000)
            return;
        timer->stop();
        timer->deleteLater();
        if (ready) {
            look(box);
        } else {
            *lost = box ? QStringLiteral("the box never took the keys") : QStringLiteral("no box opened inside");
            if (box)
                box->reject();
        }
    });
    timer->start();
}

}  // namespace

// Where a compositor places new windows itself, boxes and panels are drawn
// inside the window that asks: here on the offscreen platform, as a test
// asks it to.
class TestHeldInside : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { HoldWindowsInsideForTests(true); }
    void cleanupTestCase() { HoldWindowsInsideForTests(false); }

    // A box opens over the middle of what asked (the game, or a dialog held
    // inside it), a part of the game's window; while it waits the game
    // beneath takes no click, no key and no shortcut; answered, it goes and
    // the keys go back where they were.
    void aBoxOpensOverWhatAsked_data()
    {
        QTest::addColumn<QRect>("asker");  // inside the game; empty: the game itself
        QTest::newRow("the game") << QRect();
        QTest::newRow("a dialog in the game's corner") << QRect(40, 30, 300, 200);
    }
    void aBoxOpensOverWhatAsked()
    {
        QFETCH(QRect, asker);
        QWidget game;
        game.resize(900, 700);
        auto* button = new QPushButton(QStringLiteral("Look"), &game);
        button->setGeometry(800, 600, 80, 40);  // beside where the box opens
        auto* field = new QLineEdit(&game);
        field->setGeometry(10, 650, 200, 30);
        int quits = 0;
        auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), &game);
        connect(quit, &QShortcut::activated, &game, [&quits] { ++quits; });
        KeyCount count;
        game.installEventFilter(&count);
        int looks = 0;
        connect(button, &QPushButton::clicked, &game, [&looks] { ++looks; });
        game.show();
        QVERIFY(Active(&game));
        field->setFocus();

        QWidget* asking = &game;
        if (!asker.isEmpty()) {
            asking = new QDialog(&game);
            asking->resize(asker.size());
            QVERIFY(HoldInside(asking, HeldAs::Modal));
            asking->show();
            asking->move(asker.topLeft());
        }
        QRect seen;
        bool wasWindow = true, lookedThrough = false, keyThrough = false, shortcutThrough = false;
        QString lost;
        whenBoxInside(&game, [&](QMessageBox* box) {
            wasWindow = box->isWindow();
            seen = QRect(box->mapTo(&game, QPoint()), box->size());
            QTest::mouseClick(game.childAt(button->geometry().center()), Qt::LeftButton, {},
                              game.childAt(button->geometry().center())->mapFrom(&game, button->geometry().center()));
            lookedThrough = looks > 0;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_L);
            keyThrough = count.keys > 0;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
            shortcutThrough = quits > 0;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }, &lost);
        const Answer answer = AskBox(asking, QStringLiteral("Quit?"), QStringLiteral("Confirm"), Buttons::YesNo);
        QVERIFY2(lost.isEmpty(), qPrintable(lost));
        QCOMPARE(answer, Answer::Yes);
        QVERIFY2(!wasWindow, "the box opened as a window of its own");
        const QRect over = asker.isEmpty() ? game.rect() : asker;
        QVERIFY2((seen.center() - over.center()).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("the box's middle at %1,%2, not over what asked (%3,%4)")
                                .arg(seen.center().x()).arg(seen.center().y()).arg(over.center().x()).arg(over.center().y())));
        QVERIFY2(!lookedThrough, "a click went through the box to the game");
        QVERIFY2(!keyThrough, "a key went through the box to the game");
        QVERIFY2(!shortcutThrough, "the game's shortcut worked while the box waited");
        // Answered, the keys are back where they were and nothing of it
        // stands in the way.
        if (asker.isEmpty()) {
            QCOMPARE(QApplication::focusWidget(), field);
            QTest::keyClick(field, Qt::Key_Q, Qt::ControlModifier);
            QCOMPARE(quits, 1);
        }
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(looks, 1);
    }

    // A panel the player drags by its caption stays inside the game, and
    // opens again where it was left.
    void aPanelComesBackWhereItWasLeft()
    {
        QWidget game;
        game.resize(1000, 700);
        game.show();
        QVERIFY(Exposed(&game));
        auto* log = new ConversationLog(&game);
        QVERIFY(HeldInside(log));
        log->toggle();
        WAIT_VERIFY(log->isVisible());
        QVERIFY(!log->isWindow());
        QVERIFY2(game.rect().contains(log->geometry()), "the panel opened outside the game");
        auto* caption = log->findChild<CaptionBar*>();
        QVERIFY(caption);
        const QPoint from = log->pos();
        const QPoint grip(caption->width() / 2, caption->height() / 2);
        QTest::mousePress(caption, Qt::LeftButton, {}, grip);
        QTest::mouseMove(caption, grip + QPoint(-60, 40));
        QTest::mouseRelease(caption, Qt::LeftButton, {}, grip + QPoint(-60, 40));
        QCOMPARE(log->pos(), from + QPoint(-60, 40));
        // Dragged far beyond the game's edge, it stays whole inside.
        QTest::mousePress(caption, Qt::LeftButton, {}, grip);
        QTest::mouseMove(caption, grip + QPoint(5000, 5000));
        QTest::mouseRelease(caption, Qt::LeftButton, {}, grip + QPoint(5000, 5000));
        QVERIFY2(game.rect().contains(log->geometry()), "dragged, the panel left the game");
        const QPoint corner = log->pos();
        WAIT_VERIFY(log->keptPlace().has_value() && *log->keptPlace() == corner);
        log->toggle();
        WAIT_VERIFY(!log->isVisible());
        log->toggle();
        WAIT_VERIFY(log->isVisible());
        QCOMPARE(log->pos(), corner);
    }

    // Enter in a held dialog's field presses its default button, also once
    // the keys have been round its buttons; Enter on a button presses that
    // one.
    void enterPressesTheDefaultAfterATabRound()
    {
        QWidget game;
        game.resize(900, 700);
        game.show();
        QVERIFY(Active(&game));
        QDialog dialog(&game);
        auto* field = new QLineEdit(&dialog);
        auto* go = new QPushButton(QStringLiteral("Go"), &dialog);
        auto* back = new QPushButton(QStringLiteral("Back"), &dialog);
        auto* column = new QVBoxLayout(&dialog);
        for (QWidget* w : {static_cast<QWidget*>(field), static_cast<QWidget*>(go), static_cast<QWidget*>(back)})
            column->addWidget(w);
        go->setDefault(true);
        go->setAutoDefault(true);
        back->setAutoDefault(true);
        int goes = 0, backs = 0;
        connect(go, &QPushButton::clicked, &dialog, [&goes] { ++goes; });
        connect(back, &QPushButton::clicked, &dialog, [&backs] { ++backs; });
        QVERIFY(HoldInside(&dialog, HeldAs::Modal));
        dialog.show();
        QVERIFY(!dialog.isWindow());
        field->setFocus();
        WAIT_VERIFY(field->hasFocus());
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(goes, 1);
        for (QWidget* w : {static_cast<QWidget*>(go), static_cast<QWidget*>(back), static_cast<QWidget*>(field)})
            w->setFocus(Qt::TabFocusReason);
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(goes, 2);
        QTest::keyClick(field, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(goes, 3);
        back->setFocus(Qt::TabFocusReason);
        QTest::keyClick(back, Qt::Key_Return);
        QCOMPARE(backs, 1);
        QCOMPARE(goes, 3);
    }

    // New Game opens inside the title's stage, over its middle, with the
    // keys in the name's field; the stage covers the screen and goes with
    // what it holds.
    void theTitleHoldsNewGame()
    {
        auto* title = new QWidget;
        title->resize(260, 160);
        PutOnStage(title);
        title->show();
        QWidget* stage = title->window();
        QVERIFY(stage != title);
        WAIT_VERIFY(stage->isVisible());
        QVERIFY(Exposed(stage));
        QCOMPARE(stage->size(), stage->screen()->size());
        WAIT_COMPARE(title->geometry().center(), stage->rect().center());

        {
            NewGameDialog dialog(title);
            dialog.open();
            QVERIFY(!dialog.isWindow());
            QCOMPARE(dialog.window(), stage);
            WAIT_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
            QVERIFY(dialog.isAncestorOf(QApplication::focusWidget()));
            QCOMPARE(dialog.geometry().center(), stage->rect().center());
            dialog.reject();
        }

        QPointer<QWidget> kept = stage;
        title->hide();
        QVERIFY(!stage->isVisible());
        delete title;
        WAIT_VERIFY(!kept);
    }
};

QTEST_MAIN(TestHeldInside)
#include "test_held_inside.moc"
