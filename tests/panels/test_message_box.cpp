#include <QtTest>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>

#include "drawing/desktop.h"
#include "panels/caption_bar.h"
#include "panels/message_box.h"
#include "support/modal.h"
#include "support/wait.h"

using namespace bramble;

class TestMessageBox : public QObject {
    Q_OBJECT
private slots:
    // A message box draws its own caption with its title, as the game's
    // dialogs do: with no window manager the title still shows and the box
    // can still be closed; under any, it looks the same. Its text and
    // buttons lie clear of the caption and the border, and its close control
    // answers as closing always did.
    void drawsItsOwnCaption_data()
    {
        QTest::addColumn<bool>("question");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("whenClosed");
        QTest::newRow("a question") << true << "Confirm" << "Quit?" << int(Answer::No);
        QTest::newRow("a notice") << false << "Not Pleased" << "Tell me your gender, precious." << int(Answer::Ok);
        QTest::newRow("a long notice") << false << "Not Saved"
                                       << "The disk is full.\nYour game has not been saved." << int(Answer::Ok);
    }
    void drawsItsOwnCaption()
    {
        QFETCH(bool, question);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(int, whenClosed);
        QWidget parent;
        parent.resize(640, 480);
        parent.show();
        QVERIFY(Exposed(&parent));

        // Seen while the box is up, checked once it has gone, so that a
        // failing check never leaves a modal box waiting.
        bool frameless = false, closed = false;
        QRect box, caption, label, buttons;
        QString captionTitle;
        int titlePixels = 0;
        whenModal<QMessageBox>([&](QMessageBox* shown) {
            frameless = shown->windowFlags() & Qt::FramelessWindowHint;
            box = shown->rect();
            if (auto* l = shown->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
                label = l->geometry();
            if (auto* b = shown->findChild<QDialogButtonBox*>())
                buttons = b->geometry();
            auto* bar = shown->findChild<CaptionBar*>();
            if (!bar) {
                shown->reject();
                return;
            }
            caption = bar->isVisible() ? bar->geometry() : QRect();
            captionTitle = bar->window()->windowTitle();
            // The title is written in white on the blue strip, left of the
            // close control.
            const QImage strip = bar->grab().toImage();
            for (int y = 0; y < strip.height(); ++y)
                for (int x = 0; x < bar->closeRect().left() * strip.width() / bar->width(); ++x) {
                    const QColor c = strip.pixelColor(x, y);
                    titlePixels += c.red() > 200 && c.green() > 200 && c.blue() > 200;
                }
            closed = true;
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->closeRect().center());
        });
        const Answer answer = AskBox(&parent, text, title, question ? Buttons::YesNo : Buttons::Ok);

        QVERIFY(closed);
        QCOMPARE(int(answer), whenClosed);
        QVERIFY(frameless);
        QCOMPARE(captionTitle, title);
        QCOMPARE(caption, QRect(1, 1, box.width() - 2, CaptionBar::kHeight - 1));
        QVERIFY2(titlePixels > 20, qPrintable(QString::number(titlePixels)));
        const QRect inside = box.adjusted(1, CaptionBar::kHeight, -1, -1);
        QVERIFY(!label.isEmpty() && !buttons.isEmpty());
        QVERIFY2(inside.contains(label), qPrintable(QStringLiteral("label %1,%2 %3x%4")
                                                        .arg(label.x()).arg(label.y()).arg(label.width()).arg(label.height())));
        QVERIFY(inside.contains(buttons));
    }

    // A box opens over the middle of the window that asks, as its transient,
    // so that any window system keeps it there. A window manager may still
    // be framing a window that has only just been mapped, and move it after
    // the box has opened: the box goes with it, until the player takes the
    // box by its caption.
    void staysOverTheWindowThatAsks()
    {
        QWidget asker;
        asker.setGeometry(100, 80, 640, 480);
        asker.show();
        QVERIFY(Exposed(&asker));

        // Seen while the box is up, checked once it has gone.
        QPoint openedOver, followed, kept, askerCentre;
        QWindow* transientFor = nullptr;
        whenModal<QMessageBox>([&](QMessageBox* box) {
            transientFor = box->windowHandle() ? box->windowHandle()->transientParent() : nullptr;
            openedOver = box->frameGeometry().center();
            asker.move(300, 200);
            followed = box->frameGeometry().center();
            askerCentre = asker.frameGeometry().center();
            auto* bar = box->findChild<CaptionBar*>();
            if (bar) {
                QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(10, 5));
                QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(10, 5));
            }
            asker.move(20, 20);
            kept = box->frameGeometry().center();
            box->reject();
        });
        AskBox(&asker, QStringLiteral("Surely you have a name."), QStringLiteral("No Name?"), Buttons::Ok);

        QCOMPARE(transientFor, asker.windowHandle());
        QCOMPARE(openedOver, QRect(100, 80, 640, 480).center());
        QCOMPARE(followed, askerCentre);
        QCOMPARE(kept, askerCentre);
    }

    // What a box centres on: the window with its frame. A window manager
    // framing a window that has just been mapped may let Qt read its frame
    // half made, one pixel square at the window's corner under openbox; a
    // box centred on that opened over the dialog's corner.
    void aWindowsPlaceWithItsFrame_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<bool>("frameless");
        QTest::addColumn<QRect>("place");
        const QRect inside(562, 402, 155, 218);
        QTest::newRow("framed") << QRect(558, 380, 163, 244) << false << QRect(558, 380, 163, 244);
        QTest::newRow("no frame yet") << inside << false << inside;
        QTest::newRow("a frame half made") << QRect(562, 402, 1, 1) << false << inside;
        QTest::newRow("a frame left elsewhere") << QRect(485, 293, 155, 218) << false << inside;
        QTest::newRow("its own caption") << QRect(558, 380, 163, 244) << true << inside;
    }
    void aWindowsPlaceWithItsFrame()
    {
        QFETCH(QRect, frame);
        QFETCH(bool, frameless);
        QFETCH(QRect, place);
        QCOMPARE(OuterPlace(frame, QRect(562, 402, 155, 218), frameless), place);
    }

    // The two boxes written with a line feed and a carriage return between
    // their sentences break their lines alike: the second sentence on the
    // next line, no blank line between.
    void aLineFeedAndACarriageReturnAreOneBreak_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("the screen warning")
            << "This would run better in a larger screen resolution.\n\rIt was made for 800x600 or greater."
            << QStringList{"This would run better in a larger screen resolution.", "It was made for 800x600 or greater."};
        QTest::newRow("the Save Game box")
            << "There is only one Save Game File for each player.   This will overwrite any Save File with the same "
               "player name.\n\rContinue with save?"
            << QStringList{"There is only one Save Game File for each player.   This will overwrite any Save File "
                           "with the same player name.",
                           "Continue with save?"};
        QTest::newRow("a plain line feed") << "Surely you have a name.\nTry again." << QStringList{"Surely you have a name.", "Try again."};
    }
    void aLineFeedAndACarriageReturnAreOneBreak()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QString shown;
        whenModal<QMessageBox>([&shown](QMessageBox* box) {
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
                shown = label->text();
            box->reject();
        });
        AskBox(nullptr, text, QStringLiteral("Pelwin's Bramblecap"), Buttons::Ok);
        // Either character alone breaks a line where the box lays its text out.
        QCOMPARE(shown.split(QRegularExpression(QStringLiteral("[\n\r]"))), lines);
    }
};

QTEST_MAIN(TestMessageBox)
#include "test_message_box.moc"
