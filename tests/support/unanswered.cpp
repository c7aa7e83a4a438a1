// Linked into every test program with windows: a box, a dialog or a
// conversation that waits while nobody answers it fails the running test
// function at once, naming what waited, and is closed, so that the function
// ends and the program goes on to its next one. Without this, a wait that a
// test did not expect holds the whole program until the watchdog ends it,
// and every later function goes unrun.
//
// A test answers what it expects within milliseconds: its helpers (modal.h)
// look every few milliseconds, and a pad or a mouse it plays sends input.
// So whatever waits with no input reaching the program for three seconds is
// taken for unexpected: three seconds times as much as the machine is busy
// (support/wait.h), in which the program looked at it every 20 ms, as a
// busy machine may hold the whole program back longer still.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

#include "game_window/main_window.h"
#include "game_window/talk_box.h"
#include "support/wait.h"

namespace bramble {
namespace {

class Unanswered : public QObject {
public:
    Unanswered() : QObject(qApp)
    {
        qApp->installEventFilter(this);
        connect(&look_, &QTimer::timeout, this, &Unanswered::look);
        look_.start(kLookMs);
        quiet_.start();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            quiet_.restart();
            looks_ = 0;
            break;
        default: break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static constexpr int kLookMs = 20;
    // Three seconds, or the program's own limit (the check of this watch
    // keeps its run short).
    static int UnansweredLimitMs()
    {
        static const int limit = [] {
            bool ok = false;
            const int ms = qEnvironmentVariableIntValue("BRAMBLE_UNANSWERED_MS", &ok);
            return ok && ms > 0 ? ms : 3000;
        }();
        return limit;
    }

    // What waits now: the modal dialog in front, or else a window's
    // conversation; its name for a failure's message, and how to end it.
    struct Waiting {
        QPointer<QObject> what;
        QString name;
        std::function<void()> end;
    };
    static Waiting waiting()
    {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            QPointer<QMessageBox> b(box);
            return {box, QStringLiteral("the box \"%1\" saying \"%2\"").arg(box->windowTitle(), box->text()), [b] {
                        if (b)
                            b->reject();
                    }};
        }
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            QPointer<QDialog> d(dialog);
            return {dialog, QStringLiteral("the dialog \"%1\"").arg(dialog->windowTitle()), [d] {
                        if (d)
                            d->reject();
                    }};
        }
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* window = qobject_cast<MainWindow*>(w);
            if (!window || !window->stage().waiting())
                continue;
            TalkBox* talk = window->talkBox();
            QStringList lines;
            for (int slot = 0; slot < 2; ++slot)
                if (!talk->speechLabel(slot)->text().isEmpty())
                    lines << talk->nameLabel(slot)->text() + QStringLiteral(": ") + talk->speechLabel(slot)->text();
            QPointer<TalkBox> t(talk);
            return {window, QStringLiteral("the conversation at \"%1\"").arg(lines.join(QLatin1String(" / "))), [t] {
                        if (t)
                            emit t->continueClicked();
                    }};
        }
        return {};
    }

    void look()
    {
        // Between test functions nothing is anyone's to answer.
        if (!QTest::currentTestFunction())
            return;
        const Waiting now = waiting();
        if (!now.what) {
            seen_ = nullptr;
            return;
        }
        if (now.what != seen_ || now.name != seenName_) {
            seen_ = now.what;
            seenName_ = now.name;
            quiet_.restart();
            looks_ = 0;
        }
        ++looks_;
        // A function that has failed already gets no more time: whatever it
        // waits on next is closed as soon as it shows.
        if (!QTest::currentTestFailed()) {
            if (quiet_.elapsed() < UnansweredLimitMs() || looks_ < UnansweredLimitMs() / kLookMs ||
                quiet_.elapsed() < WaitMs(UnansweredLimitMs()))
                return;
            QTest::qFail(qPrintable(QStringLiteral("Nobody answered %1 for %2 ms: a wait the test did not expect")
                                        .arg(now.name)
                                        .arg(quiet_.elapsed())),
                         __FILE__, __LINE__);
        }
        seen_ = nullptr;
        now.end();
    }

    QTimer look_;
    QElapsedTimer quiet_;  // since the last input, or since what waits changed
    int looks_ = 0;        // taken since then
    QPointer<QObject> seen_;
    QString seenName_;
};

}  // namespace
}  // namespace bramble

namespace {

void WatchUnanswered()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        new bramble::Unanswered;  // the application's, to its end
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchUnanswered)
