#include "scenes/startup_scene.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "core/clock.h"
#include "core/language.h"
#include "core/random.h"
#include "drawing/comfort.h"
#include "drawing/desktop.h"
#include "drawing/fonts.h"
#include "drawing/picture_store.h"
#include "speech/reading_aloud.h"
#include "story/chapters.h"
#include "world/floor.h"

namespace bramble {

namespace {

// A frame every 17 ms, near the display's own pace. Frames alternate between
// eight and nine steps: with an even count every frame, a picture trembling
// across home in two-step beats would be caught on the same side each time
// and look frozen.
constexpr int kFrameMs = 17;
// Once every picture of the splash is home, where it only trembles, it is
// shown a third as often: a frame every 50 ms is 25 steps, an odd count, so
// each frame still catches a picture on the other side of home and the
// tremble looks as it did at full pace. The pictures cover much of the
// screen, and each frame sends them all to the window system again.
constexpr int kTremblingFrameMs = 25 * StartupScene::kStepMs;
// A picture this near home (in twips) has stopped flying: it steps across
// home from here on, by less than this.
constexpr double kHomeTwips = 60;
// After a stall (a busy machine, a dragged window) the flight picks up where
// it was instead of racing through the steps it missed.
constexpr int kMostStepsPerFrame = 3 * kFrameMs / StartupScene::kStepMs;
// The still, black screen the scene opens on, and the rest between the
// captions' last creeping steps.
constexpr double kOpeningPause = 3.0;
constexpr double kRestingPause = 0.5;
// A player who has done nothing that works for this long (ms, once the
// opening's black is over) is told how to go on.
constexpr int kHintAfterMs = 6000;
// It is the captions' colour at half their light: there, but quiet.
constexpr int kHintDarker = 200;
// A window the system never shows gets no first paint to wait for.
constexpr int kMostFramesBeforePaint = 30;
// Glyphs may reach a little past their advance; repaints take in this much
// (in twips) around a caption so no sliver of it is left behind.
constexpr int kCaptionBleed = 60;

constexpr Bgr kCaptionColour = 0x00FF8080;

}  // namespace

QFont ChapterFont(double points)
{
    QFont font(QStringLiteral("BetecknaGS"));
    font.setFamilies({QStringLiteral("BetecknaGS"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    return font;
}

StartupScene::StartupScene(Clock& clock, Random& random, QWidget* parent)
    : CardView(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), clock_(clock), random_(random)
{
    retranslate();
    // Every pixel is painted here, black where nothing flies.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette pal;
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
    frameTimer_.setTimerType(Qt::PreciseTimer);
    frameTimer_.setInterval(kFrameMs);
    connect(&frameTimer_, &QTimer::timeout, this, &StartupScene::frame);
    // A still moment is one wait on a timer, not naps: Esc and a repaint
    // are handled the moment they come, and nothing wakes in between.
    holdTimer_.setTimerType(Qt::PreciseTimer);
    holdTimer_.setSingleShot(true);
    connect(&holdTimer_, &QTimer::timeout, this, &StartupScene::holdOver);
    calmHint_.setSingleShot(true);
    calmHint_.setInterval(kHintAfterMs);
    connect(&calmHint_, &QTimer::timeout, this, [this] {
        showHint();
        update(hintRect_);
    });
}

QString StartupScene::hintText()
{
    //: At the foot of the opening splash and of a chapter card, once the
    //: player has done nothing that works for a while: how to go on. One
    //: line, in the cards' tall, thin face.
    return tr("Seen enough? Double-click, or press Esc.");
}

void StartupScene::retranslate() { setWindowTitle(card_ ? ChapterTitle(part_) : GameTitle()); }

QStringList StartupScene::toldLines() const
{
    QStringList lines;
    if (card_)
        lines << ChapterSaid(part_);
    if (hintShown_)
        lines << hintText();
    return lines;
}

void StartupScene::changeEvent(QEvent* event)
{
    CardView::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

StartupScene::~StartupScene()
{
    // play() is still on the stack: let it return; it sees this object gone
    // and touches nothing of it.
    if (loop_) {
        end_ = End::Abandoned;
        loop_->quit();
    }
}

bool StartupScene::play(int part)
{
    if (running_)
        return false;  // one scene at a time
    QEventLoop loop;
    loop_ = &loop;
    const QPointer<StartupScene> alive(this);
    start(part);
    loop.exec();
    if (!alive)
        return false;
    loop_ = nullptr;
    return end_ == End::Dismissed;
}

void StartupScene::start(int part)
{
    if (running_)
        return;
    running_ = true;
    QScreen* shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect area = shownOn ? shownOn->geometry() : QRect(0, 0, 800, 600);
    // Scaled to fit, the scene's own area fills the screen; the flight
    // keeps to twips, and only their pixels grow.
    scale_ = FitScale(kSceneArea, area.size());
    const double screenW = scale_.twips(area.width()), screenH = scale_.twips(area.height());

    flyers_.clear();
    card_ = part != 0;
    part_ = part;
    retranslate();
    phase_ = Phase::Opening;
    end_ = End::None;
    painted_ = false;
    framesWaited_ = 0;
    pressed_ = -1;
    holding_ = false;
    holdTimer_.stop();
    hintShown_ = false;
    heldClicks_.clear();
    frameTimer_.setInterval(kFrameMs);
    calm_ = Comforts().calm;
    hidingPointer_ = false;
    setCursor(Qt::ArrowCursor);
    if (card_)
        setUpCard(part, screenW, screenH);
    else
        setUpSplash(shownOn ? shownOn->devicePixelRatio() : 1.0, screenW, screenH);

    ShowOverScreen(this, area);
    activateWindow();  // so Esc reaches it
    // Its number in words: the card's spaced letters would be spelled.
    if (card_)
        ReadAloud(ChapterSaid(part), Heard::Screen);
    TellSceneLines(this);
    // A pointer resting where a picture will come to rest must vanish then
    // too, before the player ever moves it.
    pointer_ = mapFromGlobal(QCursor::pos());
    pointerInside_ = rect().contains(pointer_);

    if (calm_) {
        if (!card_)
            drawPictures();
        phase_ = Phase::Flying;
        standStill();
        followPointer();
        heard();
    } else {
        frameTimer_.start();
    }
}

void StartupScene::abandon() { end(End::Abandoned); }

void StartupScene::end(End how)
{
    if (!running_ || end_ != End::None)
        return;
    end_ = how;
    running_ = false;
    frameTimer_.stop();
    holdTimer_.stop();
    calmHint_.stop();
    hide();
    if (how == End::Dismissed)
        HushAloud(Heard::Screen);  // the player has gone on: the card is over
    if (loop_)
        loop_->quit();
    else if (ended)
        ended(how == End::Dismissed);
}

void StartupScene::setUpSplash(qreal dpr, double screenW, double screenH)
{
    // The design area sits in the middle of whatever screen there is.
    const double shiftX = (screenW - kDesignWidth) / 2, shiftY = (screenH - kDesignHeight) / 2;
    // The title is lettered in the language the game plays in, which the
    // player chose before the splash.
    lettering_ = CurrentLanguage();
    flyers_.resize(kSplashPictures);
    for (int i = 0; i < kSplashPictures; ++i) {
        Flyer& f = flyers_[static_cast<std::size_t>(i)];
        const QRectF home = SplashHome(i, lettering_);
        f.home = {home.x() + shiftX, home.y() + shiftY};
        f.width = home.width();
        f.height = home.height();
    }
    for (Flyer& f : flyers_) {
        f.at = RandomStart(random_, clock_, screenW, screenH);
        f.shown = QRect(QPoint(scale_.px(f.at.x), scale_.px(f.at.y)), QSize(scale_.px(f.width), scale_.px(f.height)));
    }
    pictureDpr_ = dpr;
}

void StartupScene::drawPictures()
{
    PictureStore& store = PictureStore::instance();
    for (int i = 0; i < int(flyers_.size()); ++i) {
        Flyer& f = flyers_[static_cast<std::size_t>(i)];
        // Drawn at the size the layout gives it on the screen.
        const QImage image = store.splash(i, pictureDpr_, f.shown.size(), lettering_);
        f.image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
}

void StartupScene::setUpCard(int part, double screenW, double screenH)
{
    flyers_.resize(2);
    flyers_[0].text = ChapterNumber(part);
    flyers_[0].font = ChapterFont(36 * scale_.factor());
    // Left-aligned in a box the width of the whole text: a trailing blank
    // keeps its room, and the centred box carries the number that much left.
    flyers_[0].align = Qt::AlignLeft | Qt::AlignVCenter;
    flyers_[1].text = ChapterName(part);
    flyers_[1].font = ChapterFont(27.75 * scale_.factor());
    flyers_[1].align = Qt::AlignHCenter | Qt::AlignVCenter;
    for (Flyer& f : flyers_) {
        const QFontMetrics metrics(f.font, this);
        const QSize size(metrics.horizontalAdvance(f.text), metrics.height());
        f.width = scale_.twips(size.width());
        f.height = scale_.twips(size.height());
        f.at = RandomStart(random_, clock_, screenW, screenH);
        f.shown = QRect(QPoint(scale_.px(f.at.x), scale_.px(f.at.y)), size);
    }
}

void StartupScene::rebase()
{
    baseMs_ = clock_.MonotonicMs();
    stepsRun_ = 0;
}

void StartupScene::frame()
{
    if (phase_ == Phase::Opening && !holding_) {
        // The pause holds the first picture on the screen, so it waits for
        // that picture to have been painted.
        if (!painted_ && ++framesWaited_ < kMostFramesBeforePaint)
            return;
        // Every picture starts off the screen, so the first frame needs none
        // of them: they are drawn now, while the black screen holds, which
        // puts the splash on the screen sooner.
        if (!card_)
            drawPictures();
        hold(kOpeningPause);
        return;
    }
    runSteps(false);
}

void StartupScene::runSteps(bool held)
{
    // Step n is due kStepMs * n after the base.
    const std::int64_t now = clock_.MonotonicMs();
    const std::int64_t due = (now - baseMs_) / kStepMs + 1;
    if (due - stepsRun_ > kMostStepsPerFrame)
        stepsRun_ = due - kMostStepsPerFrame;
    bool arrived = false;
    while (stepsRun_ < due && !arrived) {
        ++stepsRun_;
        arrived = step();
    }
    QRegion dirty = moved();
    if (!card_) {
        const int pace = splashHome() ? kTremblingFrameMs : kFrameMs;
        if (frameTimer_.interval() != pace)
            frameTimer_.setInterval(pace);
    }
    // Looked at once a frame, so it costs no wake-up of its own.
    if (!hintShown_ && now - quietSince_ >= kHintAfterMs) {
        showHint();
        dirty += hintRect_;
    }
    dirty = CheaperToPaint(dirty);
    if (arrived)
        repaint(dirty);  // both captions are home: seen there through the rest
    else if (!dirty.isEmpty())
        update(dirty);
    followPointer();
    // A click made while the scene stood still counts after its first step,
    // before any rest that follows.
    if (held && !letHeldClicksIn())
        return;
    if (arrived)
        hold(kRestingPause);
}

void StartupScene::hold(double seconds)
{
    holding_ = true;
    frameTimer_.stop();
    holdTimer_.start(clock_.TimerMs(static_cast<int>(std::lround(seconds * 1000.0))));
}

void StartupScene::holdOver()
{
    if (!holding_ || end_ != End::None)
        return;
    holding_ = false;
    rebase();  // the first step is due at once, the rest from now on
    if (phase_ == Phase::Opening) {
        // The black screen asks nothing of the player: the quiet that counts
        // begins when the scene does.
        phase_ = Phase::Flying;
        quietSince_ = baseMs_;
    }
    frameTimer_.setInterval(kFrameMs);
    frameTimer_.start();
    runSteps(true);
}

void StartupScene::heard()
{
    quietSince_ = clock_.MonotonicMs();
    if (calm_ && running_ && !hintShown_)
        calmHint_.start();
}

void StartupScene::standStill()
{
    const double windowW = scale_.twips(width()), windowH = scale_.twips(height());
    for (std::size_t i = 0; i < flyers_.size(); ++i) {
        Flyer& f = flyers_[i];
        f.at = card_ ? CardTarget(static_cast<int>(i), f.width, windowW, windowH) : f.home;
    }
    moved();
    update();
}

void StartupScene::resizeEvent(QResizeEvent* event)
{
    CardView::resizeEvent(event);
    // A window system that gives the full screen late moves the captions
    // to its middle.
    if (calm_ && running_ && card_)
        standStill();
}

void StartupScene::showHint()
{
    hintShown_ = true;
    ReadHintAloud(this, hintText());
    TellSceneLines(this);
    // Small and dim at the foot of the screen, below where anything comes
    // to rest: a word from the side, not part of the scene.
    hintFont_ = ChapterFont(12 * scale_.factor());
    const QFontMetrics metrics(hintFont_, this);
    const QSize size(metrics.horizontalAdvance(hintText()) + 2 * metrics.height(), metrics.height());
    hintRect_ = QRect(QPoint((width() - size.width()) / 2, height() - 3 * size.height()), size);
}

bool StartupScene::holdClick(QMouseEvent* event)
{
    if (!holding_)
        return false;
    heldClicks_.emplace_back(static_cast<QMouseEvent*>(event->clone()));
    return true;
}

bool StartupScene::letHeldClicksIn()
{
    std::vector<std::unique_ptr<QMouseEvent>> held;
    held.swap(heldClicks_);
    for (const auto& click : held) {
        QCoreApplication::sendEvent(this, click.get());
        if (end_ != End::None)
            return false;
    }
    return true;
}

bool StartupScene::step()
{
    if (!card_) {
        for (std::size_t i = 0; i < flyers_.size(); ++i)
            flyers_[i].at = SplashStep(static_cast<int>(i), flyers_[i].at, flyers_[i].home);
        return false;  // the splash never ends by itself
    }
    const double windowW = scale_.twips(width()), windowH = scale_.twips(height());
    bool arrived = true;
    for (std::size_t i = 0; i < flyers_.size(); ++i) {
        const CardMove m = CardStep(static_cast<int>(i), flyers_[i].at, flyers_[i].width, windowW, windowH);
        flyers_[i].at = m.at;
        arrived = arrived && m.arrived;
    }
    return arrived;
}

bool StartupScene::splashHome() const
{
    for (const Flyer& f : flyers_)
        if (std::abs(f.at.x - f.home.x) >= kHomeTwips || std::abs(f.at.y - f.home.y) >= kHomeTwips)
            return false;
    return true;
}

QRegion StartupScene::moved()
{
    QRegion dirty;
    const int bleed = card_ ? scale_.px(kCaptionBleed) : 0;
    for (Flyer& f : flyers_) {
        const QPoint topLeft(scale_.px(f.at.x), scale_.px(f.at.y));
        if (topLeft == f.shown.topLeft())
            continue;
        dirty += f.shown.adjusted(-bleed, -bleed, bleed, bleed);
        f.shown.moveTopLeft(topLeft);
        dirty += f.shown.adjusted(-bleed, -bleed, bleed, bleed);
    }
    return dirty & rect();
}

QRect StartupScene::flyerRect(int i) const
{
    if (i < 0 || static_cast<std::size_t>(i) >= flyers_.size())
        return {};
    return flyers_[static_cast<std::size_t>(i)].shown;
}

int StartupScene::flyerAt(QPoint pos) const
{
    for (std::size_t i = 0; i < flyers_.size(); ++i)
        if (flyers_[i].shown.contains(pos))
            return static_cast<int>(i);
    return -1;
}

void StartupScene::followPointer()
{
    // The splash's pictures hide the pointer as they pass under it, still or
    // not; the cards keep the plain arrow.
    if (card_ || !pointerInside_)
        return;
    const bool hide = flyerAt(pointer_) >= 0;
    if (hide == hidingPointer_)
        return;
    hidingPointer_ = hide;
    setCursor(hide ? PictureStore::instance().noCursor() : QCursor(Qt::ArrowCursor));
}

void StartupScene::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    painter.fillRect(area, Qt::black);
    painter.setPen(Legible(FromBgr(kCaptionColour)));
    for (const Flyer& f : flyers_) {
        const int bleed = scale_.px(kCaptionBleed);
        if (!f.shown.adjusted(-bleed, -bleed, bleed, bleed).intersects(area))
            continue;
        if (!f.image.isNull()) {
            DrawInBands(painter, f.shown.topLeft(), f.image, f.image.devicePixelRatio());
        } else if (!f.text.isEmpty()) {
            painter.setFont(f.font);
            painter.drawText(f.shown, f.align, f.text);
        }
    }
    if (hintShown_ && hintRect_.intersects(area)) {
        painter.setFont(hintFont_);
        painter.setPen(Legible(FromBgr(kCaptionColour).darker(kHintDarker)));
        painter.drawText(hintRect_, Qt::AlignCenter, hintText());
    }
    if (!painted_)
        // Told once this paint is on its way to the screen, not within it.
        QMetaObject::invokeMethod(this, [this] { emit firstPictureShown(); }, Qt::QueuedConnection);
    painted_ = true;
}

void StartupScene::mouseMoveEvent(QMouseEvent* event)
{
    pointer_ = event->position().toPoint();
    pointerInside_ = true;
    followPointer();
}

void StartupScene::leaveEvent(QEvent* event)
{
    pointerInside_ = false;
    QWidget::leaveEvent(event);
}

void StartupScene::mousePressEvent(QMouseEvent* event)
{
    if (holdClick(event))
        return;
    heard();
    pressed_ = card_ && event->button() == Qt::LeftButton ? flyerAt(event->position().toPoint()) : -1;
}

void StartupScene::mouseReleaseEvent(QMouseEvent* event)
{
    if (holdClick(event))
        return;
    // A click on a caption: pressed and let go on the same one.
    const bool click = pressed_ >= 0 && event->button() == Qt::LeftButton &&
                       flyerAt(event->position().toPoint()) == pressed_;
    pressed_ = -1;
    if (click)
        end(End::Dismissed);
}

void StartupScene::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (holdClick(event))
        return;
    if (event->button() == Qt::LeftButton)
        end(End::Dismissed);
}

void StartupScene::keyPressEvent(QKeyEvent* event)
{
    // Esc does what the double-click does, for players at the keyboard; it
    // does not wait for a still moment to pass.
    if (event->key() == Qt::Key_Escape) {
        end(End::Dismissed);
    } else {
        heard();
        QWidget::keyPressEvent(event);
    }
}

void StartupScene::closeEvent(QCloseEvent* event)
{
    // Closed by the window system: the player has had enough of the scene.
    event->accept();
    end(End::Dismissed);
}

}  // namespace bramble
