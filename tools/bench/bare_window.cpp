// bare_window: the yardsticks of the figures, plain Qt with its defaults.
//   bare_window            a 400 x 300 QLabel that stays open; run_all.sh
//                          times the game's start-up against it with map_watch
//   bare_window repaint [MS]
//                          a window that repaints one word every MS ms (16,
//                          64 times a second, unless told), at the pace of
//                          the moving screen it stands beside: the price of
//                          a frame on this machine

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPaintEvent>
#include <QTimer>

namespace {

class Flicker : public QWidget {
public:
    explicit Flicker(int ms)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(262, 165);
        timer_.setInterval(ms);
        connect(&timer_, &QTimer::timeout, this, [this] {
            ++frame_;
            update(word_);
        });
        timer_.start();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter p(this);
        p.fillRect(event->rect(), Qt::black);
        p.setPen(QColor(frame_ % 128, frame_ % 128, 128 + frame_ % 128));
        p.drawText(word_.translated(frame_ % 4, 0), QStringLiteral("New Game"));
    }

private:
    QTimer timer_;
    QRect word_{20, 20, 140, 40};
    int frame_ = 0;
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "repaint") {
        Flicker flicker(argc > 2 ? QByteArray(argv[2]).toInt() : 16);
        flicker.show();
        return QApplication::exec();
    }
    QLabel label(QStringLiteral("Hello"));
    label.resize(400, 300);
    label.show();
    return QApplication::exec();
}
