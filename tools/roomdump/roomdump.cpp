// roomdump: builds the world for a game state given on the command line and
// prints every room as the grid notation of the room data, with its props.
//
//   roomdump [P<i>=<v>] [SaunaLit=<v>] [ScarecrowTorn=<v>] [LeprechaunCaught=<v>]
//            [seed=<n>] [--png DIR]
//
// Any field of one value in the table of the story's state may be given, by
// its word or by the play tool's name for it (sauna=1 is SaunaLit=1).
//
// With --png it also renders each room (floor and props, real pictures,
// centred floor on black) to DIR/room<n>.png.

#include <QDir>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <cstdio>

#include "core/game_state.h"
#include "core/random.h"
#include "core/state_fields.h"
#include "floor/floor_view.h"
#include "world/builder.h"
#include "world/catalogue.h"
#include "world/room_view.h"

using namespace bramble;

namespace {

int usage(const char* why)
{
    std::fprintf(stderr,
                 "roomdump: %s\nusage: roomdump [P<i>=<v>] [SaunaLit=<v>] [ScarecrowTorn=<v>] "
                 "[LeprechaunCaught=<v>] [seed=<n>] [--png DIR]\n",
                 why);
    return 2;
}

}  // namespace

int main(int argc, char* argv[])
{
    GameState g;
    double seed = 0;
    QString pngDir;
    static const QRegularExpression number(QStringLiteral("^-?\\d+$"));
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a == QLatin1String("--png")) {
            if (++i >= argc)
                return usage("--png needs a folder");
            pngDir = QString::fromLocal8Bit(argv[i]);
            continue;
        }
        const FieldSetting setting = SettingOf(a);
        if (!number.match(setting.value).hasMatch())
            return usage("unknown argument");
        const int v = setting.value.toInt();
        if (setting.name == QLatin1String("seed")) {
            seed = v;
            continue;
        }
        // Any byte may be dumped, also what no game would hold.
        const StateField* f = setting.field;
        if (!f || f->shape == FieldShape::Digits || setting.index < 0)
            return usage("unknown argument");
        if (v < 0 || v > 255 || !Apply(g, setting))
            return usage(f->shape == FieldShape::Flags ? "Progress index is 0..15 and values 0..255"
                                                       : "state values are 0..255");
    }

    Random random(seed);
    BuildWorld(g, random);
    for (int room = 0; room < WorldCatalogue().roomCount(); ++room) {
        std::printf("room %d\n", room);
        for (int row = 0; row < 10; ++row) {
            QString line;
            for (int col = 0; col < 10; ++col) {
                const int cell = 10 * row + col;
                if (col)
                    line += QLatin1Char(' ');
                line += LabelOfCode(g.Tiles.at(room, 0, 2 * cell));
                line += LabelOfCode(g.Tiles.at(room, 0, 2 * cell + 1));
            }
            std::printf("%s\n", qPrintable(line));
        }
        QString props;
        for (int cell = 0; cell < kCells; ++cell)
            if (const int k = g.Props.at(room, cell))
                props += QStringLiteral(" %1:%2").arg(cell).arg(k);
        std::printf("props%s\n", props.isEmpty() ? " -" : qPrintable(props));
    }

    if (pngDir.isEmpty())
        return 0;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!QDir().mkpath(pngDir))
        return usage("cannot create the --png folder");
    for (int room = 0; room < WorldCatalogue().roomCount(); ++room) {
        GameState copy = g;
        const RoomView view = ComputeRoomView(copy, room);
        // A floor centred in a picture a little larger than the diamond.
        FloorView floor;
        floor.resize(1040, 640);
        floor.showRoom(view);
        floor.positionFloorTiles(ToTwips((1040 - 48) / 2.0), ToTwips(72));
        QImage image(floor.size(), QImage::Format_RGB32);
        floor.render(&image);
        const QString path = QDir(pngDir).filePath(QStringLiteral("room%1.png").arg(room));
        if (!image.save(path)) {
            std::fprintf(stderr, "roomdump: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
