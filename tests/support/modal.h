#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <QPointer>
#include <functional>
#include <memory>

namespace bramble {

// Runs `answer` on the next modal window of type T that opens. The watch
// ends with it; delete the returned timer to end it sooner.
template <typename T>
QTimer* whenModal(std::function<void(T*)> answer)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            answer(w);
        }
    });
    timer->start();
    return timer;
}

// Presses `button` in the next message box.
inline void answerBox(QMessageBox::StandardButton button)
{
    whenModal<QMessageBox>([button](QMessageBox* box) { box->button(button)->click(); });
}

// Answers the next message boxes in turn, one button each, and notes their
// titles and texts; `look` sees each box first. The watch ends after the last.
inline QTimer* answerBoxes(QList<QMessageBox::StandardButton> buttons, QStringList* seen = nullptr,
                           std::function<void(QMessageBox*)> look = {})
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    auto last = std::make_shared<QPointer<QMessageBox>>();
    QObject::connect(timer, &QTimer::timeout, [timer, buttons, seen, last, look]() mutable {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box == *last || buttons.isEmpty())
            return;
        *last = box;
        if (seen)
            *seen << box->windowTitle() + QLatin1Char('|') + box->text();
        if (look)
            look(box);
        const QMessageBox::StandardButton button = buttons.takeFirst();
        if (buttons.isEmpty()) {
            timer->stop();
            timer->deleteLater();
        }
        box->button(button)->click();
    });
    timer->start();
    return timer;
}

// Answers every message box that opens while `run` runs (OK, or closes
// it), noting each as "title: text"; `look` sees each box first.
inline QStringList answeringBoxes(const std::function<void()>& run, const std::function<void(QMessageBox*)>& look = {})
{
    QStringList seen;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            seen << box->windowTitle() + QStringLiteral(": ") + box->text();
            if (look)
                look(box);
            box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->reject();
        }
    });
    timer.start();
    run();
    return seen;
}

// Says No to every message box that opens while it lives, and counts them.
class BoxDecliner : public QObject {
public:
    int declined = 0;
    BoxDecliner()
    {
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ++declined;
                QAbstractButton* no = box->button(QMessageBox::No);
                (no ? no : box->button(QMessageBox::Ok))->click();
            }
        });
        timer_.start(5);
    }

private:
    QTimer timer_;
};

}  // namespace bramble
