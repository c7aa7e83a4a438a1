// startup_probe: the game's own start (GameApp) that quits at the first paint
// of its first window and prints "<nanoseconds since the epoch> <peak kB>".
// tools/bench/startup.sh compares it with bare_label.

#include <QApplication>

#include "app/game_app.h"
#include "drawing/fonts.h"
#include "interaction/saving.h"

#include "first_paint.h"

namespace {

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
            seen_ = true;
            ReportFirstPaintAndQuit();
        }
        return false;
    }
private:
    bool seen_ = false;
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setFont(bramble::GameFont(8));
    FirstPaint probe;
    app.installEventFilter(&probe);
    bramble::SystemClock clock;
    bramble::GameApp game(clock, bramble::SaveDirectory());
    game.start();
    return QApplication::exec();
}
