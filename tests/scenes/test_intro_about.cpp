#include <QtTest>

#include <QLabel>
#include <QScreen>

#include "core/clock.h"
#include "core/intro_text.h"
#include "drawing/fonts.h"
#include "scenes/about_box.h"
#include "scenes/intro_scene.h"
#include "support/comforted.h"
#include "support/on_screen.h"
#include "support/wait.h"
#include "world/floor.h"

using namespace bramble;

namespace {

using Show = IntroFrame::Show;

// Runs a fresh intro to its end: the step each tick showed, in order.
std::vector<IntroFrame> RunIntro(IntroState& state, int mostTicks = 2000)
{
    std::vector<IntroFrame> frames;
    while (int(frames.size()) < mostTicks) {
        frames.push_back(IntroTick(state));
        if (frames.back().show == Show::End)
            break;
    }
    return frames;
}

// How many ticks the first caption is on the screen, with the given presses
// made right after the given ticks of it (0: before the first tick).
int FirstCaptionTicks(const QList<int>& pressAfter)
{
    IntroState state;
    for (int press : pressAfter)
        if (press == 0)
            IntroPress(state);
    int ticks = 0;
    while (IntroTick(state).step == 0) {
        ++ticks;
        for (int press : pressAfter)
            if (press == ticks)
                IntroPress(state);
        if (ticks > 1000)
            break;
    }
    return ticks;
}

QColor TextColour(const QWidget* w) { return w->palette().color(QPalette::WindowText); }
QColor FillColour(const QWidget* w) { return w->palette().color(QPalette::Window); }

// Every pixel of the pointer's picture is see-through.
bool Invisible(const QCursor& cursor)
{
    const QImage image = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    if (cursor.shape() != Qt::BitmapCursor || image.isNull())
        return false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

bool CentredIn(QRect child, const QWidget* parent)
{
    const QPoint gap = child.center() - parent->rect().center();
    return std::abs(gap.x()) <= 1 && std::abs(gap.y()) <= 1;
}

}  // namespace

class TestIntroAbout : public QObject {
    Q_OBJECT
private slots:
    // Each caption is one sentence a gender, the name put in whole; a
    // gender no new game gives leaves the player's word out, as ever.
    void captions_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("gender");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        const QString wren = QStringLiteral("Wren Tully");
        QTest::newRow("0") << 0 << 1 << wren << "a short while ago...";
        QTest::newRow("1") << 1 << 0 << wren << "in Pelwin's imagination...";
        QTest::newRow("2 male") << 2 << 1 << wren << "lived a dude called Wren Tully.";
        QTest::newRow("2 female") << 2 << 0 << wren << "lived a lady called Wren Tully.";
        QTest::newRow("3 male") << 3 << 1 << wren << "One day he was walking around...";
        QTest::newRow("3 female") << 3 << 0 << wren << "One day she was walking around...";
        QTest::newRow("4 male") << 4 << 1 << wren << "and got locked in his bathroom.";
        QTest::newRow("4 female") << 4 << 0 << wren << "and got locked in her bathroom.";
        QTest::newRow("2 gender 2") << 2 << 2 << wren << "lived a  called Wren Tully.";
        QTest::newRow("3 gender -1") << 3 << -1 << wren << "One day  was walking around...";
        QTest::newRow("4 gender 2") << 4 << 2 << wren << "and got locked in  bathroom.";
        QTest::newRow("0 gender 2") << 0 << 2 << wren << "a short while ago...";
        QTest::newRow("a name of markers") << 2 << 0 << "%2 %1" << "lived a lady called %2 %1.";
        QTest::newRow("before") << -1 << 1 << wren << "";
        QTest::newRow("after") << 5 << 0 << wren << "";
    }
    void captions()
    {
        QFETCH(int, step);
        QFETCH(int, gender);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QCOMPARE(IntroCaption(step, name, gender), text);
    }

    // In each language each caption agrees with the player's gender, the
    // name still put in whole.
    void translatedCaptions_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("gender");
        QTest::addColumn<QString>("text");
        QTest::newRow("French, 2 male") << "fr" << 2 << 1 << "vivait un gars nommé %2 %1.";
        QTest::newRow("French, 2 female") << "fr" << 2 << 0 << "vivait une nana nommée %2 %1.";
        QTest::newRow("French, 3 female") << "fr" << 3 << 0 << "Un jour, elle se baladait...";
        QTest::newRow("French, 4 male") << "fr" << 4 << 1 << "et finit bouclé dans sa salle de bain.";
        QTest::newRow("French, 4 female") << "fr" << 4 << 0 << "et finit bouclée dans sa salle de bain.";
        QTest::newRow("German, 2 male") << "de" << 2 << 1 << "lebte ein Typ namens %2 %1.";
        QTest::newRow("German, 2 female") << "de" << 2 << 0 << "lebte eine Dame namens %2 %1.";
        QTest::newRow("German, 3 female") << "de" << 3 << 0 << "Eines Tages lief sie so herum ...";
        QTest::newRow("Spanish, 2 male") << "es" << 2 << 1 << "vivía un chico llamado %2 %1.";
        QTest::newRow("Spanish, 2 female") << "es" << 2 << 0 << "vivía una chica llamada %2 %1.";
        QTest::newRow("Spanish, 3 female") << "es" << 3 << 0 << "Un día iba ella paseando...";
        QTest::newRow("Spanish, 4 male") << "es" << 4 << 1 << "y se quedó encerrado en su baño.";
        QTest::newRow("Spanish, 4 female") << "es" << 4 << 0 << "y se quedó encerrada en su baño.";
    }
    void translatedCaptions()
    {
        QFETCH(QString, language);
        QFETCH(int, step);
        QFETCH(int, gender);
        QFETCH(QString, text);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/i18n/bramblecap_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
        const QString caption = IntroCaption(step, QStringLiteral("%2 %1"), gender);
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(caption, text);
    }

    // Left alone: the first tick starts caption 0, black; each caption then
    // fades up to full yellow and back over 65 ticks.
    void captionsLast65TicksEach()
    {
        IntroState state;
        const std::vector<IntroFrame> frames = RunIntro(state);
        QCOMPARE(frames.front().show, Show::Caption);
        QCOMPARE(frames.front().step, 0);
        QCOMPARE(frames.front().level, 0);
        for (int step = 0; step < kIntroCaptions; ++step) {
            const auto first = std::find_if(frames.begin(), frames.end(), [&](const IntroFrame& f) { return f.step == step; });
            const auto count = std::count_if(frames.begin(), frames.end(), [&](const IntroFrame& f) { return f.step == step; });
            QCOMPARE(first - frames.begin(), 65 * step);
            QCOMPARE(count, 65);
            const auto brightest = std::max_element(first, first + 65, [](auto& a, auto& b) { return a.level < b.level; });
            QCOMPARE(brightest->level, 255);
            QCOMPARE(brightest - first, 32);  // in for 32 ticks, out for 33
            QVERIFY(std::all_of(first, first + 65, [](auto& f) { return f.show == Show::Caption; }));
        }
    }

    void pressesHurryTheFade_data()
    {
        QTest::addColumn<QList<int>>("pressAfter");
        QTest::addColumn<int>("ticks");
        QTest::newRow("left alone") << QList<int>{} << 65;
        QTest::newRow("before the first tick: nothing to hurry yet") << QList<int>{0} << 65;
        QTest::newRow("fading in") << QList<int>{1} << 57;
        QTest::newRow("fading in, twice") << QList<int>{1, 1} << 49;
        QTest::newRow("fading out") << QList<int>{40} << 57;
        QTest::newRow("nearly faded out: gone at the next tick") << QList<int>{60} << 60;
        // Pushed past full brightness, the caption holds at the cap longer.
        QTest::newRow("just below the top: overshoots") << QList<int>{30} << 69;
    }
    void pressesHurryTheFade()
    {
        QFETCH(QList<int>, pressAfter);
        QFETCH(int, ticks);
        QCOMPARE(FirstCaptionTicks(pressAfter), ticks);
    }

    void captionLevel_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<double>("c");
        QTest::addColumn<int>("cgo");
        QTest::addColumn<int>("level");
        QTest::newRow("rising") << 1 << 100.0 << 1 << 108;
        QTest::newRow("falling") << 1 << 100.0 << -1 << 92;
        QTest::newRow("past the cap") << 1 << 250.0 << 1 << 255;
        QTest::newRow("overshot, falling back") << 1 << 400.0 << -1 << 255;
        QTest::newRow("out") << 1 << 8.0 << -1 << 0;
        QTest::newRow("negative: its size") << 9 << -2.0 << -1 << 2;
    }
    void captionLevel()
    {
        QFETCH(int, action);
        QFETCH(double, c);
        QFETCH(int, cgo);
        QFETCH(int, level);
        IntroState state{action, c, cgo};
        QCOMPARE(IntroTick(state).level, level);
    }

    // After the captions every tick is a step: grey up in 25s, down again,
    // and step 27 ends it once.
    void greyFadeAndEnd()
    {
        IntroState state;
        std::vector<IntroFrame> frames = RunIntro(state);
        QCOMPARE(int(frames.size()), 5 * 65 + 22 + 1);
        QCOMPARE(frames.back().show, Show::End);
        QCOMPARE(frames.back().step, kIntroEndStep);
        QList<int> greys, expected;
        for (const IntroFrame& f : frames)
            if (f.show == Show::Grey)
                greys << f.grey;
        for (int g = 0; g <= 250; g += 25)
            expected << g;
        for (int g = 250; g >= 0; g -= 25)
            expected << g;
        QCOMPARE(greys, expected);
        QCOMPARE(frames[5 * 65].step, 5);
        for (int k = 0; k < 3; ++k) {
            const IntroFrame after = IntroTick(state);
            QCOMPARE(after.show, Show::Nothing);
            QCOMPARE(after.step, kIntroEndStep + 1 + k);
        }
    }

    void pressesDuringTheGreyChangeNothing()
    {
        IntroState alone;
        while (alone.action < 5)
            IntroTick(alone);
        IntroState pressed = alone;
        for (int tick = 0; tick < 30; ++tick) {
            IntroPress(pressed);
            IntroPress(pressed);
            const IntroFrame a = IntroTick(alone), b = IntroTick(pressed);
            QCOMPARE(b.show, a.show);
            QCOMPARE(b.step, a.step);
            QCOMPARE(b.grey, a.grey);
        }
    }

    // The real window, ticked by hand from the first caption to the end.
    void introRunsToItsEndOnce()
    {
        IntroScene scene(QStringLiteral("Wren"), 1);
        QSignalSpy finished(&scene, &IntroScene::finished);
        scene.start();
        QVERIFY(scene.isVisible());
        QCOMPARE(scene.windowTitle(), QStringLiteral("Dream"));
        QVERIFY(scene.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(scene.windowFlags() & Qt::WindowType_Mask, Qt::Tool);  // no task bar button
        QVERIFY(Invisible(scene.cursor()));

        // 4:3 from the screen's top-left corner, as high as the screen.
        const QRect screen = scene.screen()->geometry();
        QCOMPARE(scene.geometry(), QRect(screen.topLeft(), QSize(std::min(screen.width(), screen.height() * 4 / 3), screen.height())));
        QCOMPARE(scene.background(), QColor(Qt::black));

        QCOMPARE(scene.timer()->interval(), kTicksPerPaint * kFastTickMs);
        QVERIFY(scene.timer()->isActive());
        scene.timer()->stop();  // ticked by hand from here on

        const QFont font = GameFont(24, true, true);
        QCOMPARE(scene.captionFont(), font);
        QCOMPARE(scene.pictureRect().size(), QSize(128, 128));
        QList<int> stepsWithPicture;
        int ticks = 0;
        while (finished.isEmpty() && ticks < 2000) {
            scene.tick();
            ++ticks;
            const IntroState& s = scene.state();
            if (!finished.isEmpty())
                break;
            const bool captionStep = s.action < kIntroCaptions;
            QCOMPARE(scene.captionShown(), captionStep);
            QCOMPARE(scene.pictureShown(), !captionStep);
            if (!captionStep && !stepsWithPicture.contains(s.action))
                stepsWithPicture << s.action;
            if (captionStep) {
                QCOMPARE(scene.caption().text(), IntroCaption(s.action, QStringLiteral("Wren"), 1));
                QCOMPARE(scene.captionRect().size(), scene.caption().size().toSize());
                QVERIFY(CentredIn(scene.captionRect(), &scene));
                const int level = std::min(255, int(std::abs(s.c)));
                QCOMPARE(scene.captionColour(), QColor(level, level, 0));
                QCOMPARE(scene.background(), QColor(Qt::black));
            } else {
                QVERIFY(CentredIn(scene.pictureRect(), &scene));
                const int grey = s.action <= 15 ? (s.action - 5) * 25 : (26 - s.action) * 25;
                QCOMPARE(scene.background(), QColor(grey, grey, grey));
            }
            // As painted: the caption's brightest yellow in its box and
            // nowhere else; in the light, grey around the silhouette.
            if (ticks == 33 || ticks == 5 * 65 + 6) {
                const QImage shot = scene.grab().toImage();
                const QRect shown = captionStep ? scene.captionRect() : scene.pictureRect();
                int inside = 0, outside = 0;
                for (int y = 0; y < shot.height(); y += 2)
                    for (int x = 0; x < shot.width(); x += 2) {
                        const QColor c = shot.pixelColor(x, y);
                        const bool drawn = captionStep ? c == QColor(255, 255, 0) : c != scene.background();
                        (shown.contains(x, y) ? inside : outside) += drawn;
                    }
                QVERIFY2(inside > 20, qPrintable(QString::number(inside)));
                QCOMPARE(outside, 0);
            }
        }
        QCOMPARE(ticks, 5 * 65 + 22 + 1);
        QCOMPARE(finished.count(), 1);
        QVERIFY(!scene.isVisible());
        QCOMPARE(stepsWithPicture.size(), 22);
        QCOMPARE(stepsWithPicture.front(), 5);
        QCOMPARE(stepsWithPicture.back(), 26);

        // Over: neither more ticks nor the timer bring it back.
        for (int k = 0; k < 10; ++k)
            scene.tick();
        QTest::qWait(3 * kFastTickMs);
        QCOMPARE(finished.count(), 1);
        QVERIFY(!scene.isVisible());
        QVERIFY(!scene.timer()->isActive());
    }

    // A fade paints again only where the caption's glyphs reach: after
    // every paint, through every caption and the light, the screen shows
    // what a paint of the whole window shows; and so it does when a press
    // sends each caption off while it is still half lit.
    void introOnScreenIsTheWholePicture_data()
    {
        QTest::addColumn<bool>("hurried");
        QTest::newRow("left to fade") << false;
        QTest::newRow("hurried off") << true;
    }
    void introOnScreenIsTheWholePicture()
    {
        QFETCH(bool, hurried);
        IntroScene scene(QStringLiteral("Wren"), 1);
        scene.start();
        QVERIFY(Exposed(&scene));
        scene.timer()->stop();
        int paints = 0;
        for (int tick = 1; scene.running(); ++tick) {
            const IntroState& s = scene.state();
            if (hurried && s.action < kIntroCaptions && s.cgo < 0 && s.c > 16 && s.c < 64)
                QTest::mouseClick(&scene, Qt::LeftButton);
            scene.tick();
            if (!scene.running())
                break;
            // A paint after every tick, the hardest case: nothing an earlier
            // tick asked to paint is left to cover what this one missed.
            const QImage shown = OnScreen(&scene);
            if (scene.pictureShown() && ++paints % 4 != 0)
                continue;  // in the light, every fourth is enough
            QVERIFY2(shown == PaintedWhole(&scene), qPrintable(QStringLiteral("tick %1").arg(tick)));
        }
    }

    // A press of any button, over the caption or not, skips 8 ticks of the
    // fade, and so does Esc; presses go through the window as the window
    // system sends them.
    void introPressesHurry_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");  // none: Esc
        QTest::addColumn<bool>("onCaption");
        QTest::newRow("left, on the caption") << Qt::LeftButton << true;
        QTest::newRow("right, beside it") << Qt::RightButton << false;
        QTest::newRow("middle, on the caption") << Qt::MiddleButton << true;
        QTest::newRow("Esc") << Qt::NoButton << false;
    }
    void introPressesHurry()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, onCaption);
        IntroScene scene(QStringLiteral("Wren"), 0);
        scene.start();
        scene.timer()->stop();
        for (int k = 0; k < 10; ++k)
            scene.tick();
        QVERIFY(Exposed(&scene));
        const double before = scene.state().c;
        const QPoint at = onCaption ? scene.captionRect().center() : QPoint(5, 5);
        if (button == Qt::NoButton) {
            QTest::keyClick(scene.windowHandle(), Qt::Key_Escape);
        } else {
            QTest::mousePress(scene.windowHandle(), button, {}, at);
            QTest::mouseRelease(scene.windowHandle(), button, {}, at);
        }
        QCOMPARE(scene.state().c, before + 64);
    }

    void abandonEndsQuietly()
    {
        IntroScene early(QStringLiteral("Wren"), 0);
        early.abandon();  // before it ever started
        QVERIFY(!early.isVisible());

        IntroScene scene(QStringLiteral("Wren"), 0);
        QSignalSpy finished(&scene, &IntroScene::finished);
        scene.start();
        WAIT_VERIFY(scene.state().action >= 0);  // its own timer ticks it
        for (int k = 0; k < 5 * 65 + 10; ++k)  // into the grey
            scene.tick();
        scene.abandon();
        QVERIFY(!scene.isVisible());
        QVERIFY(!scene.timer()->isActive());
        for (int k = 0; k < 100; ++k)
            scene.tick();
        QTest::qWait(3 * kFastTickMs);
        scene.abandon();
        QCOMPARE(finished.count(), 0);
        QVERIFY(!scene.isVisible());
    }

    // The window system closing the dream is the player skipping it: the game
    // opens, once.
    void closingTheDreamSkipsIt()
    {
        IntroScene scene(QStringLiteral("Wren"), 1);
        QSignalSpy finished(&scene, &IntroScene::finished);
        scene.start();
        scene.tick();
        scene.close();
        QCOMPARE(finished.count(), 1);
        QVERIFY(!scene.isVisible());
        QVERIFY(!scene.timer()->isActive());
        scene.close();
        scene.tick();
        QCOMPARE(finished.count(), 1);
    }

    void aboutLayout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parentName");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<uint>("bgr");
        QTest::addColumn<bool>("isText");
        const uint black = 0;
        QTest::newRow("header") << "header" << "" << QRect(480, 120, 3015, 615) << black << false;
        QTest::newRow("creature") << "creature" << "header" << QRect(480, 0, 480, 480) << black << false;
        QTest::newRow("byline") << "byline" << "header" << QRect(0, 0, 3255, 255) << 0x00FF8080u << true;
        QTest::newRow("season") << "season" << "header" << QRect(0, 240, 3255, 255) << 0x00FF8080u << true;
        QTest::newRow("rule") << "rule" << "header" << QRect(960, 480, 1320 + 15, 15) << 0x00FF8080u << false;
        QTest::newRow("viewport") << "viewport" << "" << QRect(120, 960, 3735, 975) << black << false;
        QTest::newRow("thanksPanel") << "thanksPanel" << "viewport" << QRect(120, 840, 3495, 4335) << black << false;
        QTest::newRow("notice") << "notice" << "" << QRect(120, 2040, 3720, 195) << 0x0080FFFFu << true;
    }
    void aboutLayout()
    {
        QFETCH(QString, name);
        QFETCH(QString, parentName);
        QFETCH(QRect, twips);
        QFETCH(uint, bgr);
        QFETCH(bool, isText);
        AboutBox box;
        auto* piece = box.findChild<QWidget*>(name);
        QVERIFY(piece);
        QCOMPARE(piece->parentWidget()->objectName(), parentName);
        QCOMPARE(piece->geometry(), TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
        if (isText) {
            auto* label = qobject_cast<QLabel*>(piece);
            QVERIFY(label && !label->text().isEmpty());
            QCOMPARE(TextColour(label), FromBgr(bgr));
            QVERIFY(!label->autoFillBackground());
            QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        } else if (name != QLatin1String("creature")) {
            QVERIFY(piece->autoFillBackground());
            QCOMPARE(FillColour(piece), FromBgr(bgr));
        }
    }

    // The thanks stack down the panel, one box under the other, each in the
    // panel's colour; every text of the box fits its label whole, and the
    // two header lines keep clear of the creature. In every language too,
    // chosen while the box shows: its words change at once, and so does the
    // picture of the panel that scrolls.
    void aboutTextsFit_data()
    {
        QTest::addColumn<QString>("language");  // "": English
        QTest::addColumn<QString>("byline");
        QTest::addColumn<QString>("title");
        QTest::newRow("English") << QString() << QString() << QString();
        QTest::newRow("French") << "fr" << "de Pelwin Maskel" << QStringLiteral("\u00c0 propos");
        QTest::newRow("German") << "de" << "von Pelwin Maskel" << QStringLiteral("Über");
        QTest::newRow("Spanish") << "es" << "de Pelwin Maskel" << QStringLiteral("Acerca de");
    }
    void aboutTextsFit()
    {
        QFETCH(QString, language);
        QFETCH(QString, byline);
        QFETCH(QString, title);
        AboutBox box;
        QTranslator translator;
        if (!language.isEmpty()) {
            box.show();
            QVERIFY(Exposed(&box));
            box.timer()->stop();
            for (int k = 0; k < 60; ++k)
                box.tick();  // the first lines in sight
            auto* viewport = box.findChild<QWidget*>(QStringLiteral("viewport"));
            const QImage english = viewport->grab().toImage();
            QVERIFY(translator.load(QStringLiteral(":/i18n/bramblecap_%1.qm").arg(language)));
            QCoreApplication::installTranslator(&translator);
            WAIT_COMPARE(box.findChild<QLabel*>(QStringLiteral("byline"))->text(), byline);
            QCOMPARE(box.windowTitle(), title);
            QVERIFY(viewport->grab().toImage() != english);
        }
        const auto english = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
        QWidget* panel = box.findChild<QWidget*>(QStringLiteral("thanksPanel"));
        QVERIFY(panel);
        QList<QLabel*> thanks;
        for (int k = 0;; ++k) {
            auto* label = panel->findChild<QLabel*>(QStringLiteral("thanks%1").arg(k));
            if (!label)
                break;
            thanks << label;
        }
        QVERIFY(thanks.size() >= 9);
        // English at the screen's scale; a language chosen while the box
        // shows lays it out again, every place grown alike, where its longer
        // words need it.
        const Scale s = box.scale();
        QVERIFY(language.isEmpty() ? s == ScreenScale(&box) : s.factor() >= ScreenScale(&box).factor());
        QCOMPARE(box.size(), s.size(AboutBox::kWidth, AboutBox::kHeight));
        QCOMPARE(thanks.front()->geometry().top(), s.px(120));
        QCOMPARE(thanks.back()->geometry().top(), s.px(3960));
        int twoLine = 0;
        for (int k = 0; k < thanks.size(); ++k) {
            QLabel* label = thanks[k];
            QCOMPARE(label->x(), s.px(120));
            if (label->wordWrap()) {
                ++twoLine;
                QCOMPARE(label->size(), s.size(2055, 495));
            } else {
                QCOMPARE(label->size(), s.size(3255, 255));
            }
            if (k > 0) {
                // Under the line before: below its words and, at the layout's
                // own scale, below its box (the boxes overlap by 15 twips, a
                // pixel more once grown; the words never do).
                const QLabel* above = thanks[k - 1];
                const int flags = int(above->alignment()) | (above->wordWrap() ? int(Qt::TextWordWrap) : 0);
                const QRect words = QFontMetrics(above->font()).boundingRect(QRect(0, 0, above->width(), 1000), flags,
                                                                             above->text());
                QVERIFY2(label->y() >= above->y() + words.height(), qPrintable(above->text()));
                QVERIFY(!language.isEmpty() || label->y() >= above->geometry().bottom());
            }
            QVERIFY(panel->rect().contains(label->geometry()));
            QCOMPARE(TextColour(label), FromBgr(0x00FFC0C0));
        }
        QCOMPARE(twoLine, 1);

        const QList<QLabel*> all = box.findChildren<QLabel*>();
        for (QLabel* label : all) {
            if (label->text().isEmpty())
                continue;  // the picture
            const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
            const QRect need = QFontMetrics(label->font()).boundingRect(QRect(0, 0, label->width(), 1000), flags, label->text());
            QVERIFY2(need.width() <= label->width() && need.height() <= label->height(), qPrintable(label->text()));
        }
        const QWidget* header = box.findChild<QWidget*>(QStringLiteral("header"));
        const QWidget* image = box.findChild<QWidget*>(QStringLiteral("creature"));
        for (const char* name : {"byline", "season"}) {
            auto* label = box.findChild<QLabel*>(QLatin1String(name));
            const QRect ink = QFontMetrics(label->font()).boundingRect(label->rect(), int(label->alignment()), label->text());
            QVERIFY2(ink.left() > image->geometry().right() && ink.right() < header->width(), name);
        }
    }

    void aboutWindow()
    {
        AboutBox box;
        box.show();
        QVERIFY(Exposed(&box));
        QCOMPARE(box.windowTitle(), QStringLiteral("About"));
        QCOMPARE(box.size(), QSize(ToPixels(3990), ToPixels(2325)));  // every line of it inside the frame
        QCOMPARE(box.minimumSize(), box.maximumSize());
        const Qt::WindowFlags flags = box.windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(!box.isModal());
        QCOMPARE(FillColour(&box), QColor(Qt::black));
        QVERIFY(!box.windowIcon().isNull());
        const QRect area = box.screen()->availableGeometry();
        // Centred as every window of the game is, give or take its frame.
        const QSize frame = box.frameGeometry().size() - box.size();
        QVERIFY(std::abs(box.geometry().center().x() - area.center().x()) <= frame.width() + 1);
        QVERIFY(std::abs(box.geometry().center().y() - area.center().y()) <= frame.height() + 1);

        // The creature in colour, drawn for the screen's density.
        auto* image = box.findChild<QLabel*>(QStringLiteral("creature"));
        const QPixmap picture = image->pixmap();
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.devicePixelRatio(), box.screen()->devicePixelRatio());
        QCOMPARE(picture.deviceIndependentSize(), QSizeF(32, 32));
        const QImage colours = picture.toImage();
        bool coloured = false;
        for (int y = 0; y < colours.height() && !coloured; ++y)
            for (int x = 0; x < colours.width() && !coloured; ++x) {
                const QColor c = colours.pixelColor(x, y);
                coloured = c.alpha() == 255 && c.saturation() > 100;
            }
        QVERIFY(coloured);

        // It scrolls by itself while shown, at a tick's pace: each paint
        // moves it a tick's step for every tick the paint stands for.
        QCOMPARE(box.timer()->interval(), kScrollTicksPerPaint * kFastTickMs);
        QVERIFY(box.timer()->isActive());
        const int before = box.panelTop();
        QSignalSpy paints(box.timer(), &QTimer::timeout);
        WAIT_VERIFY(!paints.isEmpty());
        QCOMPARE(box.panelTop(), before - int(paints.size()) * kScrollTicksPerPaint * AboutBox::kStepTwips);
        box.hide();
        QVERIFY(!box.timer()->isActive());
    }

    // One pixel a tick; past minus its own height the panel comes round from
    // the viewport's bottom edge.
    void aboutScrollsAndWraps()
    {
        AboutBox box;
        QWidget* panel = box.findChild<QWidget*>(QStringLiteral("thanksPanel"));
        QCOMPARE(box.panelTop(), 840);
        box.tick();
        QCOMPARE(box.panelTop(), 825);
        QCOMPARE(panel->pos(), QPoint(8, 55));
        const int toTheEdge = (825 + 4335) / 15;
        for (int k = 0; k < toTheEdge; ++k)
            box.tick();
        QCOMPARE(box.panelTop(), -4335);  // just gone: not yet round
        QCOMPARE(panel->y(), -289);
        box.tick();
        QCOMPARE(box.panelTop(), 975);
        QCOMPARE(panel->y(), 65);
        box.tick();
        QCOMPARE(box.panelTop(), 960);
        // And round again, for as long as it is open.
        for (int k = 0; k < (960 + 4335) / 15 + 1; ++k)
            box.tick();
        QCOMPARE(box.panelTop(), 975);
    }

    // Calm screens: each caption stands in full yellow, nothing ticks, and
    // only the player's key or press moves on; the silhouette stands in
    // the light the same way before the game opens.
    void calmIntroWaitsForTheWord_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("keys") << true;
        QTest::newRow("presses") << false;
    }
    void calmIntroWaitsForTheWord()
    {
        QFETCH(bool, byKey);
        Comforted calm(Calm());
        IntroScene scene(QStringLiteral("Wren"), 0);
        QSignalSpy finished(&scene, &IntroScene::finished);
        scene.start();
        QVERIFY(Exposed(&scene));
        const auto goOn = [&] {
            if (byKey)
                QTest::keyClick(&scene, Qt::Key_Space);
            else
                QTest::mousePress(&scene, Qt::LeftButton, {}, scene.rect().center());
        };
        for (int step = 0; step < kIntroCaptions; ++step) {
            QVERIFY(!scene.timer()->isActive());
            QVERIFY(scene.captionShown());
            QCOMPARE(scene.caption().text(), IntroCaption(step, QStringLiteral("Wren"), 0));
            QCOMPARE(scene.captionColour(), QColor(255, 255, 0));
            // A modifier alone, or a key held down, is no word to go on.
            QTest::keyClick(&scene, Qt::Key_Shift);
            QKeyEvent held(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
            QApplication::sendEvent(&scene, &held);
            QCOMPARE(scene.caption().text(), IntroCaption(step, QStringLiteral("Wren"), 0));
            goOn();
        }
        QVERIFY(!scene.captionShown());
        QVERIFY(scene.pictureShown());
        QCOMPARE(scene.background(), QColor(250, 250, 250));
        QCOMPARE(finished.count(), 0);
        goOn();
        QCOMPARE(finished.count(), 1);
        QVERIFY(!scene.isVisible());
    }

    // Calm screens: the thanks stand still, a page of whole lines at a
    // time; every line is on a page, the pages turn by key and by a click
    // on the thanks, and the last turns to the first.
    void calmCreditsTurnByThePage()
    {
        Comforted calm(Calm());
        AboutBox box;
        box.show();
        QVERIFY(Exposed(&box));
        QVERIFY(!box.timer()->isActive());
        QWidget* viewport = box.findChild<QWidget*>(QStringLiteral("viewport"));
        QWidget* panel = box.findChild<QWidget*>(QStringLiteral("thanksPanel"));
        const QList<QLabel*> lines = panel->findChildren<QLabel*>();
        QSet<QLabel*> seen;
        QCOMPARE(box.page(), 0);
        QVERIFY(AboutBox::pageCount() > 1);
        for (int page = 0; page < AboutBox::pageCount(); ++page) {
            QCOMPARE(box.page(), page);
            const QRect area = box.pageShown();
            int whole = 0;
            for (QLabel* line : lines) {
                // Where its words are: the label's box reaches past them,
                // into the next line's.
                const QRect box = line->geometry().translated(panel->pos());
                const int high = line->wordWrap() ? line->heightForWidth(box.width()) : line->sizeHint().height();
                const QRect shown(box.topLeft(), QSize(box.width(), high));
                if (!shown.intersects(area))
                    continue;
                QVERIFY2(area.contains(shown), qPrintable(line->text()));  // never half a line
                seen.insert(line);
                ++whole;
            }
            QVERIFY(whole > 0);
            // Around the page the viewport is black: no part of another line.
            const QImage picture = viewport->grab().toImage();
            const qreal dpr = picture.devicePixelRatio();
            for (int y = 0; y < picture.height(); ++y) {
                if (y >= qFloor(area.top() * dpr) && y < qCeil((area.bottom() + 1) * dpr))
                    continue;
                for (int x = 0; x < picture.width(); ++x)
                    QCOMPARE(picture.pixelColor(x, y), QColor(Qt::black));
            }
            if (page % 2 == 0)
                QTest::keyClick(&box, Qt::Key_PageDown);
            else
                QTest::mouseClick(viewport, Qt::LeftButton, {}, viewport->rect().center());
        }
        QCOMPARE(seen.size(), lines.size());
        QCOMPARE(box.page(), 0);  // round to the first
        QTest::keyClick(&box, Qt::Key_Up);
        QCOMPARE(box.page(), AboutBox::pageCount() - 1);
        QVERIFY(box.isVisible());  // a click on the thanks turned, and closed nothing
        QVERIFY(!box.timer()->isActive());
    }

    // Last: it asks the application to quit, closed by the window system,
    // by Ctrl+Q, Esc, Enter or Space, or a click in it: all a player has
    // with no window manager to draw a close control.
    void closingTheAboutBoxQuits_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("closed") << "close";
        QTest::newRow("Ctrl+Q") << "ctrl+q";
        QTest::newRow("Esc") << "esc";
        QTest::newRow("Enter") << "return";
        QTest::newRow("keypad Enter") << "enter";
        QTest::newRow("Space") << "space";
        QTest::newRow("a click on the thanks") << "thanks";
        QTest::newRow("a click on the notice") << "notice";
    }
    void closingTheAboutBoxQuits()
    {
        QFETCH(QString, how);
        AboutBox box;
        box.show();
        box.activateWindow();
        QVERIFY(Active(&box));
        QSignalSpy closed(&box, &AboutBox::closed);
        QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
        // Neither a press let go outside the box nor another key closes it.
        QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(-5, 5));
        QTest::keyClick(&box, Qt::Key_A);
        QTest::keyClick(&box, Qt::Key_Escape, Qt::ShiftModifier | Qt::ControlModifier);
        QCOMPARE(closed.count(), 0);
        QTimer::singleShot(0, &box, [&box, how] {
            const auto clickOn = [&box](const char* name) {
                auto* part = box.findChild<QWidget*>(QLatin1String(name));
                QTest::mouseClick(part, Qt::LeftButton, {}, part->rect().center());
            };
            if (how == "ctrl+q")
                QTest::keyClick(&box, Qt::Key_Q, Qt::ControlModifier);
            else if (how == "esc")
                QTest::keyClick(&box, Qt::Key_Escape);
            else if (how == "return")
                QTest::keyClick(&box, Qt::Key_Return);
            else if (how == "enter")
                QTest::keyClick(&box, Qt::Key_Enter, Qt::KeypadModifier);
            else if (how == "space")
                QTest::keyClick(&box, Qt::Key_Space);
            else if (how == "thanks")
                clickOn("viewport");
            else if (how == "notice")
                clickOn("notice");
            else
                box.close();
        });
        QTimer::singleShot(WaitMs(), &box, [] { QCoreApplication::exit(1); });  // never quit: fail, not hang
        QCOMPARE(QApplication::exec(), 0);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(quitting.count(), 1);
        QVERIFY(!box.isVisible());
    }
};

QTEST_MAIN(TestIntroAbout)
#include "test_intro_about.moc"
