#include "scenes/intro_scene.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPointer>
#include <QScreen>

#include "core/clock.h"
#include "drawing/comfort.h"
#include "drawing/desktop.h"
#include "drawing/fonts.h"
#include "drawing/picture_store.h"
#include "speech/reading_aloud.h"
#include "world/floor.h"

namespace bramble {

namespace {
constexpr int kPictureTwips = 1920;
// Calm, the silhouette stands in the light the dream's grey reaches at its
// brightest, the step it is seen at.
constexpr int kCalmPictureStep = 15;
constexpr int kCalmGrey = (kCalmPictureStep - kIntroCaptions) * 25;
}  // namespace

IntroScene::IntroScene(const QString& name, int gender, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), name_(name), gender_(gender)
{
    retranslate();
    // Every pixel is painted here: the background, then the caption or the
    // silhouette.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(PictureStore::instance().noCursor());
    // The captions carry the player's name, shown as typed: "<i>Zed</i>"
    // keeps its tags.
    caption_.setTextFormat(Qt::PlainText);
    caption_.setPerformanceHint(QStaticText::AggressiveCaching);

    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kPaintMs);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // The last step ends the dream, and whoever hears of it may be done
        // with this window.
        const QPointer<IntroScene> alive(this);
        for (int k = 0; k < kTicksPerPaint && alive && running_; ++k)
            tick();
    });
}

void IntroScene::retranslate()
{
    //: The dream's window caption: never seen, the window has no frame,
    //: but a screen reader names the window by it.
    setWindowTitle(tr("Dream"));
}

void IntroScene::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    retranslate();
    // A caption standing still (calm) says itself again in the new words;
    // a fading one does at its next tick.
    if (captionShown_ && state_.action >= 0 && state_.action < kIntroCaptions)
        showCaption(IntroCaption(state_.action, name_, gender_), captionColour_);
}

void IntroScene::start()
{
    QScreen* shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect area = shownOn ? shownOn->geometry() : QRect(0, 0, 800, 600);
    const int width = std::min(area.width(), area.height() * 4 / 3);
    const QRect place(area.topLeft(), QSize(width, area.height()));
    scale_ = FitScale(kSceneArea, place.size());
    captionFont_ = scale_.font(24, true, true);

    // The silhouette is drawn for the screen it will be seen on and at the
    // scene's scale, so it stays sharp on a dense screen and a large one.
    const qreal dpr = shownOn ? shownOn->devicePixelRatio() : 1.0;
    const QSize pictureSize = scale_.size(kPictureTwips, kPictureTwips);
    picture_ = PictureStore::instance().render(QStringLiteral(":/assets/icons/creature_shadow.svg"), pictureSize, dpr);
    pictureShown_ = false;
    captionShown_ = false;
    caption_.setText(QString());

    state_ = IntroState();
    grey_ = 0;
    running_ = true;
    ShowOverScreen(this, place);
    activateWindow();  // so Esc reaches it
    calm_ = Comforts().calm;
    if (calm_)
        calmStep();
    else
        timer_.start();
}

void IntroScene::calmStep()
{
    // From the first caption through the last, the silhouette, and the end.
    state_.action = state_.action < kIntroCaptions - 1 ? state_.action + 1
                    : state_.action < kCalmPictureStep   ? kCalmPictureStep
                                                         : kIntroEndStep;
    if (state_.action < kIntroCaptions)
        showCaption(IntroCaption(state_.action, name_, gender_), QColor(255, 255, 0));
    else if (state_.action == kCalmPictureStep)
        showPicture(kCalmGrey);
    else
        finish();
}

void IntroScene::abandon()
{
    if (running_)
        HushAloud(Heard::Screen);
    running_ = false;
    timer_.stop();
    hide();
}

void IntroScene::tick()
{
    if (!running_)
        return;
    const IntroFrame frame = IntroTick(state_);
    switch (frame.show) {
    case IntroFrame::Show::Caption:
        showCaption(IntroCaption(frame.step, name_, gender_), QColor(frame.level, frame.level, 0));
        break;
    case IntroFrame::Show::Grey:
        showPicture(frame.grey);
        break;
    case IntroFrame::Show::End:
        finish();
        return;
    case IntroFrame::Show::Nothing:
        break;
    }
}

void IntroScene::showCaption(const QString& text, QColor colour)
{
    const QRect was = captionShown_ ? captionInk_ : QRect();
    const bool changed = !captionShown_ || caption_.text() != text;
    if (changed) {
        // Read as it comes: the dream goes at its own pace, and a caption
        // read on past its fade cuts nothing off.
        ReadAloud(text, Heard::Screen);
        caption_.setText(text);
        caption_.prepare(QTransform(), captionFont_);
        captionInk_ = inkOfCaption();
    }
    if (changed || colour != captionColour_) {
        captionColour_ = colour;
        captionShown_ = true;
        if (changed)
            TellSceneLines(this);
        // A fade changes the glyphs' pixels only: the black between and
        // around them, most of the caption's box, stays as it is.
        update(was | captionInk_);
    }
}

void IntroScene::showPicture(int grey)
{
    if (captionShown_ || !pictureShown_) {
        captionShown_ = false;
        pictureShown_ = true;
        update();
        TellSceneLines(this);  // the caption has gone
    }
    setBackground(grey);
}

void IntroScene::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.fillRect(event->rect(), background());
    if (captionShown_) {
        p.setFont(captionFont_);
        p.setPen(captionColour_);
        p.drawStaticText(captionRect().topLeft(), caption_);
    }
    if (pictureShown_)
        DrawInBands(p, pictureRect().topLeft(), picture_, picture_.devicePixelRatio());
}

void IntroScene::finish()
{
    running_ = false;
    timer_.stop();
    hide();
    emit finished();
}

void IntroScene::setBackground(int grey)
{
    if (grey == grey_)
        return;
    grey_ = grey;
    update();
}

QRect IntroScene::inkOfCaption() const
{
    // Drawn once as the window draws it, on a clear picture with room
    // around the caption's box for what its glyphs reach past it.
    const QRect box = captionRect();
    const int room = box.height();
    const qreal dpr = devicePixelRatioF();
    QImage picture((box.size() + QSize(2 * room, 2 * room)) * dpr, QImage::Format_Alpha8);
    picture.setDevicePixelRatio(dpr);
    picture.fill(0);
    QPainter p(&picture);
    p.setFont(captionFont_);
    p.setPen(Qt::white);
    p.drawStaticText(QPoint(room, room), caption_);
    p.end();
    int left = picture.width(), right = -1, top = picture.height(), bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
        const uchar* line = picture.constScanLine(y);
        for (int x = 0; x < picture.width(); ++x)
            if (line[x]) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    if (right < 0)
        return {};
    // Device pixels back to the window's, rounded outwards, and a pixel
    // more all round.
    const QRectF ink(left / dpr, top / dpr, (right + 1 - left) / dpr, (bottom + 1 - top) / dpr);
    return ink.toAlignedRect().translated(box.topLeft() - QPoint(room, room)).adjusted(-1, -1, 1, 1);
}

QRect IntroScene::centred(QSize size) const
{
    return QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

void IntroScene::mousePressEvent(QMouseEvent* event)
{
    if (running_ && calm_)
        calmStep();
    else if (running_)
        IntroPress(state_);
    event->accept();
}

QStringList IntroScene::toldLines() const
{
    return captionShown_ ? QStringList{caption_.text()} : QStringList();
}

void IntroScene::goOn()
{
    if (running_ && calm_)
        calmStep();
    else if (running_)
        IntroPress(state_);
}

void IntroScene::keyPressEvent(QKeyEvent* event)
{
    // Calm, any key but a held one or a modifier alone goes on.
    const bool modifier = event->key() == Qt::Key_Shift || event->key() == Qt::Key_Control ||
                          event->key() == Qt::Key_Alt || event->key() == Qt::Key_Meta ||
                          event->key() == Qt::Key_AltGr;
    if (running_ && calm_ && !event->isAutoRepeat() && !modifier)
        calmStep();
    // Esc hurries the fade as a mouse press does.
    else if (event->key() == Qt::Key_Escape && running_ && !calm_)
        IntroPress(state_);
    else
        QWidget::keyPressEvent(event);
}

void IntroScene::closeEvent(QCloseEvent* event)
{
    // Only the window system closes a borderless window: the player wants
    // the game now, so the dream ends as if it had run its course.
    event->accept();
    if (running_)
        finish();
}

}  // namespace bramble
