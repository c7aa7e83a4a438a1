#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>

namespace bramble {

// Runs `answer` on the next modal window of type T that opens.
template <typename T>
void whenModal(std::function<void(T*)> answer)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            answer(w);
        }
    });
    timer->start();
}

// Presses `button` in the next message box.
inline void answerBox(QMessageBox::StandardButton button)
{
    whenModal<QMessageBox>([button](QMessageBox* box) { box->button(button)->click(); });
}

}  // namespace bramble
