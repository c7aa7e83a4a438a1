#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>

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

}  // namespace bramble
