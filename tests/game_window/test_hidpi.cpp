#include <QtTest>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "core/random.h"
#include "floor/arrow_box.h"
#include "floor/floor_view.h"
#include "game_window/main_window.h"
#include "game_window/side_bar.h"
#include "game_window/talk_box.h"
#include "support/cards.h"
#include "support/fake_clock.h"
#include "support/scaled.h"
#include "support/shown_game.h"

using namespace bramble;

namespace {

// A game under way with two things carried and the matches chosen, in a
// window of `size`.
struct Shown : ShownGame {
    explicit Shown(QSize size) : ShownGame(size, [](GameState& g) { g[Item::Matches] = kCarried; })
    {
        SelectItem(window.session(), Index(Item::Matches));
    }
    // Where the things to look at are painted, in the window's own units.
    QList<QPair<const char*, QRect>> places() const
    {
        auto where = [this](const QWidget* w) { return QRect(w->mapTo(&window, QPoint(0, 0)), w->size()); };
        // The text's own ink, from the top left of its label.
        auto ink = [&where](const QLabel* label) {
            const QRect text = label->fontMetrics().boundingRect(label->text());
            return QRect(where(label).topLeft(), QSize(std::min(text.width(), label->width()), label->fontMetrics().height()));
        };
        return {{"toilet", window.floor()->propRect(0)},
                {"matches", where(window.sideBar()->itemSlot(2))},
                {"current object", where(window.sideBar()->currentItem())},
                {"up-right arrow", where(window.arrowBox()->arrow(2))},
                {"talk", ink(window.talkBox()->speechLabel(1))},
                {"speaker", ink(window.talkBox()->nameLabel(1))}};
    }
};

// The painted pixels of a place given in logical units.
QImage Painted(const QImage& shot, QRect logical, qreal dpr)
{
    return shot.copy(QRectF(QPointF(logical.topLeft()) * dpr, QSizeF(logical.size()) * dpr).toRect())
        .convertToFormat(QImage::Format_RGB32);
}

// Fine detail: the mean squared difference of each pixel from its four
// neighbours. An edge spread over more pixels, as a picture blown up
// smoothly spreads it, has less.
double Detail(const QImage& image)
{
    double sum = 0;
    int n = 0;
    for (int y = 1; y + 1 < image.height(); ++y)
        for (int x = 1; x + 1 < image.width(); ++x) {
            const double around = (qGray(image.pixel(x - 1, y)) + qGray(image.pixel(x + 1, y)) +
                                   qGray(image.pixel(x, y - 1)) + qGray(image.pixel(x, y + 1))) / 4.0;
            const double d = qGray(image.pixel(x, y)) - around;
            sum += d * d;
            ++n;
        }
    return n ? sum / n : 0;
}

// The share of columns that repeat the one before them, among the columns
// that show anything: a picture blown up 1.6 times pixel by pixel repeats
// three columns in eight; a drawing's straight stems repeat a few.
double RepeatedColumns(const QImage& image)
{
    int shown = 0, repeated = 0;
    for (int x = 1; x < image.width(); ++x) {
        bool same = true, blank = true;
        for (int y = 0; y < image.height(); ++y) {
            same = same && image.pixel(x, y) == image.pixel(x - 1, y);
            blank = blank && image.pixel(x, y) == image.pixel(x, 0);
        }
        if (blank)
            continue;
        ++shown;
        repeated += same;
    }
    return shown ? double(repeated) / shown : 0;
}

}  // namespace

// Run at QT_SCALE_FACTOR 1 and 2 (see tests/CMakeLists.txt): the window lays
// out the same in its own units at both, and at 2 every picture is drawn at
// twice the pixels, not blown up from a picture made for 1.
class TestHiDpi : public QObject {
    Q_OBJECT
private slots:
    void sameLayoutSharpPictures()
    {
        ShownGame shown(QSize(1000, 700), [](GameState& g) {
            g.PlayerName = QStringLiteral("Robin");
            g[Item::Matches] = kCarried;
        });
        MainWindow& window = shown.window;
        SelectItem(window.session(), Index(Item::Matches));
        const qreal dpr = window.devicePixelRatioF();
        QCOMPARE(dpr, qEnvironmentVariableIntValue("QT_SCALE_FACTOR") == 2 ? 2.0 : 1.0);

        // Where everything stands, in the window's own units.
        QStringList layout;
        auto place = [&](const char* what, const QWidget* w) {
            const QRect r(w->mapTo(&window, QPoint(0, 0)), w->size());
            layout << QStringLiteral("%1 %2,%3 %4x%5").arg(QLatin1String(what)).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        place("side bar", window.sideBar());
        for (int i = 0; i < 3; ++i)
            place("action", window.sideBar()->actionButton(i));
        place("use", window.sideBar()->useButton());
        place("current object", window.sideBar()->currentItem());
        place("slots", window.sideBar()->slotArea());
        place("needle", window.sideBar()->itemSlot(0));
        place("matches", window.sideBar()->itemSlot(2));
        place("item scroll", window.sideBar()->itemScroll());
        place("pan bar", window.sideBar()->panBar());
        place("save", window.sideBar()->saveButton());
        place("talk box", window.talkBox());
        place("marker", window.talkBox()->marker());
        for (int i = 0; i < 4; ++i)
            place("arrow", window.arrowBox()->arrow(i));
        const FloorView* floor = window.floor();
        for (QRect r : {floor->leftTileRect(0), floor->rightTileRect(99), floor->propRect(0)})
            layout << QStringLiteral("floor %1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        const QString golden = QStringLiteral(BRAMBLE_LAYOUT_GOLDEN);
        if (qEnvironmentVariableIsSet("BRAMBLE_WRITE_GOLDEN")) {  // after a deliberate change of layout
            QFile out(golden);
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Text));
            out.write(layout.join(QLatin1Char('\n')).toUtf8() + '\n');
        }
        QFile file(golden);
        QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(golden));
        QCOMPARE(layout.join(QLatin1Char('\n')), QString::fromUtf8(file.readAll()).trimmed());

        // The pictures, as painted: at 2 the toilet, the matches, the arrows
        // and the marker have detail between the pixels of a picture made for
        // 1. A picture blown up from 1 paints every pixel of it as a 2 x 2
        // block of one colour.
        const QImage shot = window.grab().toImage();
        QCOMPARE(shot.size(), window.size() * dpr);
        auto detail = [&](QRect logical) {
            const QRect r(logical.topLeft() * dpr, logical.size() * dpr);
            int blocks = 0, fine = 0;
            for (int y = r.top() & ~1; y + 1 <= r.bottom(); y += 2)
                for (int x = r.left() & ~1; x + 1 <= r.right(); x += 2) {
                    const QRgb a = shot.pixel(x, y);
                    if (qGray(a) < 8 && qGray(shot.pixel(x + 1, y + 1)) < 8)
                        continue;  // black background says nothing
                    ++blocks;
                    fine += a != shot.pixel(x + 1, y) || a != shot.pixel(x, y + 1) || a != shot.pixel(x + 1, y + 1);
                }
            return blocks ? double(fine) / blocks : 0.0;
        };
        auto where = [&](const QWidget* w) { return QRect(w->mapTo(&window, QPoint(0, 0)), w->size()); };
        const QList<QPair<const char*, QRect>> pictures = {
            {"toilet", floor->propRect(0)},
            {"matches", where(window.sideBar()->itemSlot(2))},
            {"current object", where(window.sideBar()->currentItem())},
            {"up-right arrow", where(window.arrowBox()->arrow(2))},
        };
        for (const auto& [what, rect] : pictures) {
            const double share = detail(rect);
            if (dpr > 1)
                QVERIFY2(share > 0.2, qPrintable(QStringLiteral("%1: only %2 of its 2 x 2 blocks have detail").arg(QLatin1String(what)).arg(share)));
        }
    }

    // Scaled to fit at 1.6, every picture is rendered from its drawing and
    // every text set at 1.6 times its size: each has detail that the same
    // thing at scale 1, blown up, cannot have. Blown up smoothly its edges
    // spread over more pixels; blown up pixel by pixel it repeats columns.
    void scaledToFitIsDrawnSharp()
    {
        Shown plain(QSize(1000, 700));
        ScaledToFit fit;
        Shown scaled(QSize(qCeil(kGameArea.width() * 1.6), qCeil(kGameArea.height() * 1.6)));
        QVERIFY(qFuzzyCompare(scaled.window.scale().factor(), 1.6));
        QVERIFY(qFuzzyCompare(plain.window.scale().factor(), 1.0));
        const qreal dpr = scaled.window.devicePixelRatioF();
        const QImage big = scaled.window.grab().toImage(), small = plain.window.grab().toImage();
        const auto bigPlaces = scaled.places(), smallPlaces = plain.places();
        for (int i = 0; i < bigPlaces.size(); ++i) {
            const char* what = bigPlaces[i].first;
            const QImage painted = Painted(big, bigPlaces[i].second, dpr);
            const QImage blownUp = Painted(small, smallPlaces[i].second, dpr)
                                       .scaled(painted.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            QVERIFY2(Detail(painted) > 2 * Detail(blownUp),
                     qPrintable(QStringLiteral("%1: detail %2, blown up %3").arg(QLatin1String(what)).arg(Detail(painted)).arg(Detail(blownUp))));
            QVERIFY2(RepeatedColumns(painted) < 0.25,
                     qPrintable(QStringLiteral("%1: %2 of its columns repeat").arg(QLatin1String(what)).arg(RepeatedColumns(painted))));
        }
    }
};

QTEST_MAIN(TestHiDpi)
#include "test_hidpi.moc"
