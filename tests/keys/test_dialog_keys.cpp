#include <QtTest>
#include <QMessageBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "core/contrast.h"
#include "keys/focus_outline.h"
#include "menus/load_dialog.h"
#include "menus/new_game_dialog.h"
#include "panels/message_box.h"
#include "settings/preferences.h"
#include "settings/settings_window.h"
#include "support/modal.h"
#include "support/wait.h"

using namespace bramble;

namespace {

enum class Dialog { NewGame, LoadGame, Settings };

// One of the game's dialogs, shown on its own.
struct Shown {
    explicit Shown(Dialog which)
    {
        switch (which) {
        case Dialog::NewGame: {
            // Answered whole, so that its button starts a game and asks nothing.
            auto* newGame = new NewGameDialog;
            newGame->nameBox()->setText(QStringLiteral("Ada"));
            newGame->female()->setChecked(true);
            dialog.reset(newGame);
            break;
        }
        case Dialog::LoadGame: dialog.reset(new LoadDialog(saves.path())); break;
        case Dialog::Settings: dialog.reset(new SettingsWindow(preferences, nullptr)); break;
        }
        dialog->show();
    }
    QList<QPushButton*> buttons() const
    {
        QList<QPushButton*> out;
        for (QPushButton* b : dialog->findChildren<QPushButton*>())
            if (b->isVisibleTo(dialog.get()) && b->isEnabled() && b->focusPolicy() & Qt::TabFocus)
                out << b;
        return out;
    }

    QTemporaryDir saves;
    Preferences preferences{QString()};
    std::unique_ptr<QDialog> dialog;
};

// Every control of `window` the keyboard's Tab reaches.
QList<QWidget*> Focusable(QWidget* window)
{
    QList<QWidget*> out;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->isVisibleTo(window) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            out << w;
    return out;
}

Bgr BgrOf(QRgb c) { return Bgr(qBlue(c)) << 16 | Bgr(qGreen(c)) << 8 | Bgr(qRed(c)); }

// How much of a ring round `control` shows its focus: the pixels in a band
// along its edge, inside and out, that read at 3:1 or better against what
// the same pixels show without the focus, as a share of a ring two pixels
// wide all round. 1 or more: the whole ring is seen.
double RingShown(QWidget* control)
{
    QWidget* window = control->window();
    control->setFocus(Qt::OtherFocusReason);  // no Tab: shown from the start
    QCoreApplication::processEvents();
    const QImage focused = window->grab().toImage();
    control->clearFocus();
    QCoreApplication::processEvents();
    const QImage unfocused = window->grab().toImage();
    const qreal dpr = focused.devicePixelRatio();
    const QRect area(control->mapTo(window, QPoint(0, 0)), control->size());
    const QRect outer = area.adjusted(-6, -6, 6, 6), inner = area.adjusted(3, 3, -3, -3);
    int seen = 0;
    for (int y = outer.top(); y <= outer.bottom(); ++y)
        for (int x = outer.left(); x <= outer.right(); ++x) {
            const QPoint at = (QPointF(x, y) * dpr).toPoint();
            if (inner.contains(x, y) || !focused.rect().contains(at))
                continue;
            if (ContrastRatio(BgrOf(focused.pixel(at)), BgrOf(unfocused.pixel(at))) >= 3)
                ++seen;
        }
    const double ring = 2.0 * 2 * (area.width() + area.height());
    return seen / ring;
}

}  // namespace

Q_DECLARE_METATYPE(Dialog)

class TestDialogKeys : public QObject {
    Q_OBJECT
private slots:
    // As the game does before its first window.
    void initTestCase() { ShowTheFocus(*qApp); }

    // Tab to a button and Enter presses that button, not the dialog's
    // default: "It's too scary mummy." leaves New Game without a game.
    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<Dialog>("which");
        QTest::newRow("New Game") << Dialog::NewGame;
        QTest::newRow("Load Game") << Dialog::LoadGame;
        QTest::newRow("settings") << Dialog::Settings;
    }
    void enterPressesTheFocusedButton()
    {
        QFETCH(Dialog, which);
        const int count = Shown(which).buttons().size();
        QVERIFY(count >= 1);
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
            for (int n = 0; n < count; ++n) {
                Shown shown(which);
                QVERIFY(Exposed(shown.dialog.get()));
                const QList<QPushButton*> buttons = shown.buttons();
                QList<std::shared_ptr<QSignalSpy>> clicks;
                for (QPushButton* b : buttons)
                    clicks << std::make_shared<QSignalSpy>(b, &QPushButton::clicked);
                buttons[n]->setFocus(Qt::TabFocusReason);
                QCOMPARE(QApplication::focusWidget(), buttons[n]);
                QTest::keyClick(buttons[n], key);
                for (int m = 0; m < count; ++m)
                    QVERIFY2(clicks[m]->count() == (m == n ? 1 : 0),
                             qPrintable(QStringLiteral("Enter on \"%1\" pressed \"%2\" %3 times")
                                            .arg(buttons[n]->text(), buttons[m]->text())
                                            .arg(clicks[m]->count())));
            }
    }

    // Whatever control has the focus shows a ring that reads at 3:1 or
    // better against what is around it, on the dark dialogs and the light,
    // from the start (no Tab pressed): on New Game's buttons the style's
    // mark was a dark grey frame on black, on the settings' languages none.
    void theFocusShows_data() { enterPressesTheFocusedButton_data(); }
    void theFocusShows()
    {
        QFETCH(Dialog, which);
        Shown shown(which);
        QVERIFY(Exposed(shown.dialog.get()));
        QVERIFY(QApplication::focusWidget());
        const QList<QWidget*> controls = Focusable(shown.dialog.get());
        QVERIFY(!controls.isEmpty());
        QStringList faint;
        for (QWidget* control : controls)
            if (const double shows = RingShown(control); shows < 1)
                faint << QStringLiteral("%1 \"%2\" (%3 of a ring)")
                             .arg(QString::fromLatin1(control->metaObject()->className()),
                                  control->property("text").toString())
                             .arg(shows, 0, 'f', 2);
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QLatin1String(", "))));
    }

    // And in a question box, on each answer.
    void theFocusShowsInABox()
    {
        QWidget parent;
        parent.resize(640, 480);
        parent.show();
        QVERIFY(Exposed(&parent));
        QList<double> shows;
        whenModal<QMessageBox>([&shows](QMessageBox* box) {
            for (QAbstractButton* b : box->buttons())
                shows << RingShown(b);
            box->button(QMessageBox::No)->click();
        });
        AskBox(&parent, QStringLiteral("Quit?"), QStringLiteral("Confirm"), Buttons::YesNo);
        QCOMPARE(shows.size(), 2);
        for (const double s : shows)
            QVERIFY2(s >= 1, qPrintable(QStringLiteral("%1 of a ring").arg(s)));
    }

    // In a question box too: Tab to No and Enter answers No.
    void enterInABoxPressesTheFocusedButton_data()
    {
        QTest::addColumn<int>("focused");
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes") << int(QMessageBox::Yes) << int(Answer::Yes);
        QTest::newRow("No") << int(QMessageBox::No) << int(Answer::No);
    }
    void enterInABoxPressesTheFocusedButton()
    {
        QFETCH(int, focused);
        QFETCH(int, answer);
        QWidget parent;
        parent.resize(640, 480);
        parent.show();
        QVERIFY(Exposed(&parent));
        whenModal<QMessageBox>([focused](QMessageBox* box) {
            QAbstractButton* b = box->button(QMessageBox::StandardButton(focused));
            b->setFocus(Qt::TabFocusReason);
            QTest::keyClick(b, Qt::Key_Return);
        });
        QCOMPARE(int(AskBox(&parent, QStringLiteral("Quit?"), QStringLiteral("Confirm"), Buttons::YesNo)), answer);
    }
};

QTEST_MAIN(TestDialogKeys)
#include "test_dialog_keys.moc"
