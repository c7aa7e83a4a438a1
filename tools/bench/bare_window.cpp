// bare_window: the yardstick for the game's start-up, a plain 400 x 300
// QLabel that stays open. tools/bench/run_all.sh times both with map_watch.

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Hello"));
    label.resize(400, 300);
    label.show();
    return QApplication::exec();
}
