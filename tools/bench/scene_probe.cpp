// scene_probe: plays one cut scene on the real clock until it is dismissed or
// the process is stopped. tools/bench/run_all.sh measures it.
//   scene_probe [part] [calm]   0 the opening splash (the default), 1..4 a
//                               chapter card; calm: with calm screens

#include <QApplication>

#include "core/clock.h"
#include "core/random.h"
#include "drawing/comfort.h"
#include "scenes/startup_scene.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int part = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 0;
    if (argc > 2 && QString::fromLocal8Bit(argv[2]) == QLatin1String("calm"))
        bramble::SetComforts({1, true, false});
    bramble::SystemClock clock;
    bramble::Random random(0);
    bramble::StartupScene scene(clock, random);
    return scene.play(part) ? 0 : 1;
}
