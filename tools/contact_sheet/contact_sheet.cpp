// contact-sheet OUT.png: every picture of the game's stores at 1x and 2x on
// black, labelled with its store, index and name, in one picture for review.

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <functional>
#include <vector>

#include "core/flight.h"
#include "core/language.h"
#include "core/names.h"
#include "drawing/picture_store.h"
#include "world/catalogue.h"

using namespace bramble;

namespace {

// Each picture's label paired with a function that draws it at a device pixel ratio; layout calls
// it at 1 and at 2.
struct Entry {
    QString label;
    std::function<QImage(qreal)> picture;
};

// Indexed by tile code, so the tile loop's bound of 25 must match this table's length.
const char* const kTileNames[25] = {
    "black", "door", "tiles", "bath floor", "bath wall /", "bath wall \\", "grey wall /", "grey wall \\",
    "blue tiles", "grass", "grey floor", "road", "red wall /", "red wall \\", "hay", "water", "roof",
    "rainbow", "wood wall", "swamp", "sauna wood", "sauna wood 2", "ice", "ice seam", "ice seam 2"};

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: contact-sheet OUT.png\n");
        return 2;
    }
    // Set before QApplication is built so Qt starts without a display; it replaces any platform
    // already set in the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PictureStore& s = PictureStore::instance();
    std::vector<std::vector<Entry>> sections;

    std::vector<Entry> tiles;
    for (int code = 0; code < 25; ++code) {
        const QString name = QStringLiteral("tile %1 %2").arg(code).arg(QLatin1String(kTileNames[code]));
        // A tile is drawn as two halves, 0 and 1, shown as separate cells labelled L and R.
        tiles.push_back({name + QStringLiteral(" L"), [&s, code](qreal d) { return s.tileHalf(code, 0, d); }});
        tiles.push_back({name + QStringLiteral(" R"), [&s, code](qreal d) { return s.tileHalf(code, 1, d); }});
    }
    sections.push_back(tiles);
    std::vector<Entry> props;
    const Catalogue& world = WorldCatalogue();
    // Prop kinds are numbered from 1 up to kindCount inclusive.
    for (int k = 1; k <= world.kindCount(); ++k)
        props.push_back({QStringLiteral("prop %1 %2").arg(k).arg(world.kind(k)->word), [&s, k](qreal d) { return s.prop(k, d); }});
    sections.push_back(props);
    std::vector<Entry> small;
    // Slots that IsItem rejects get no cell.
    for (int k = 0; k < kItemSlots; ++k)
        if (IsItem(k))
            small.push_back({QStringLiteral("item %1 %2").arg(k).arg(QLatin1String(kItemNames[k])),
                             [&s, k](qreal d) { return s.item(k, d); }});
    for (int k = 0; k < 4; ++k)
        small.push_back({QStringLiteral("pointer %1").arg(k), [&s, k](qreal d) { return s.pointer(k, d); }});
    small.push_back({QStringLiteral("pan pointer"), [&s](qreal d) { return s.panPointer(d); }});
    small.push_back({QStringLiteral("no pointer"), [&s](qreal d) { return s.noPointer(d); }});
    for (int k = 0; k < 4; ++k) {
        small.push_back({QStringLiteral("arrow %1").arg(k), [&s, k](qreal d) { return s.arrow(k, d); }});
        small.push_back({QStringLiteral("blocked %1").arg(k), [&s, k](qreal d) { return s.blocked(k, d); }});
    }
    small.push_back({QStringLiteral("continue"), [&s](qreal d) { return s.continueMarker(d); }});
    // Icons are fetched by name rather than index.
    for (const char* icon : {"creature", "creature_shadow", "title", "newgame", "main"}) {
        const QString name = QString::fromLatin1(icon);
        small.push_back({QStringLiteral("icon ") + name, [&s, name](qreal d) { return s.icon(name, d); }});
    }
    sections.push_back(small);
    std::vector<Entry> splash;
    for (int k = 0; k < kSplashPictures; ++k)
        splash.push_back({QStringLiteral("splash %1").arg(k), [&s, k](qreal d) { return s.splash(k, d); }});
    // And the pieces another language letters in its own words.
    for (const QString& code : Languages())
        for (int k = 0; k < kSplashPictures; ++k)
            if (code != QLatin1String("en") &&
                QFile::exists(QStringLiteral(":/assets/splash/%1/vibe_%2.svg").arg(code).arg(k, 2, 10, QLatin1Char('0'))))
                splash.push_back({QStringLiteral("splash %1 %2").arg(code).arg(k),
                                  [&s, k, code](qreal d) { return s.splash(k, d, QSize(), code); }});
    sections.push_back(splash);

    // The width is fixed; rows wrap to it, and the height follows from the layout.
    const int sheetWidth = 1800;
    // Lay out first to know the height.
    struct Placed {
        QPoint at;
        QString label;
        QImage one, two;
    };
    std::vector<Placed> placed;
    // y runs down the sheet from an 8-pixel margin; missing counts entries whose 1x picture is
    // null.
    int y = 8, missing = 0;
    for (const auto& section : sections) {
        int x = 8, rowHeight = 0;
        for (const Entry& e : section) {
            // Both sizes are rendered once here and kept for the drawing pass below.
            Placed p{{}, e.label, e.picture(1), e.picture(2)};
            if (p.one.isNull()) {
                ++missing;
                std::fprintf(stderr, "missing: %s\n", qPrintable(e.label));
            }
            // This is the 1x width in logical pixels; a null picture counts as 0.
            const int small = p.one.isNull() ? 0 : static_cast<int>(p.one.deviceIndependentSize().width());
            // The cell holds the 1x picture (w), the 2x one (2w) and gaps. For example, w = 40
            // gives 144, and anything under w = 32 gets the 120 minimum, so the label has room.
            const int cellW = std::max(120, small * 3 + 24);
            // A cell that would cross the right edge starts a new row 8 pixels below the tallest
            // cell of the current one.
            if (x + cellW > sheetWidth) {
                x = 8;
                y += rowHeight + 8;
                rowHeight = 0;
            }
            p.at = QPoint(x, y);
            // The 2x image has twice the logical height in real pixels, which is what is drawn. A
            // null picture needs only 16 for its MISSING text.
            const int h = p.two.isNull() ? 16 : static_cast<int>(p.two.deviceIndependentSize().height() * 2);
            // The extra 18 leaves room for the label line above the picture, which starts 16 down.
            rowHeight = std::max(rowHeight, h + 18);
            x += cellW;
            placed.push_back(p);
        }
        // Each section ends its last row and leaves a 24-pixel gap, so the next one starts on a
        // fresh row.
        y += rowHeight + 24;
    }
    // After layout, y is the full height the sheet needs.
    QImage sheet(sheetWidth, y, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    QPainter painter(&sheet);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 7));
    for (const Placed& p : placed) {
        painter.setPen(QColor(192, 192, 255));
        painter.drawText(p.at + QPoint(0, 10), p.label);
        if (p.one.isNull()) {
            painter.setPen(Qt::red);
            painter.drawText(p.at + QPoint(0, 24), QStringLiteral("MISSING"));
            continue;
        }
        // 1x as the player sees it, then 2x at the high-density size.
        QImage one = p.one;
        // With a ratio of 1, drawImage paints raw pixels. The 2x image therefore shows at double
        // size instead of being scaled back to its logical size.
        one.setDevicePixelRatio(1);
        painter.drawImage(p.at + QPoint(0, 16), one);
        QImage two = p.two;
        two.setDevicePixelRatio(1);
        // The 2x picture sits 8 pixels right of the 1x one, as the cell width allowed.
        painter.drawImage(p.at + QPoint(one.width() + 8, 16), two);
    }
    painter.end();
    if (!sheet.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "contact-sheet: cannot write %s\n", argv[1]);
        return 1;
    }
    // The sheet is still written when pictures are missing, but the exit status is 1 so a script
    // notices.
    return missing ? 1 : 0;
}
