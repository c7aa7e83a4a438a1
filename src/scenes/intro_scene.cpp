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
#include "window/desktop.h"
#include "window/fonts.h"
#include "window/picture_store.h"
#include "world/floor.h"

namespace bramble {

namespace {
constexpr int kPictureTwips = 1920;
}  // namespace

IntroScene::IntroScene(const QString& name, int gender, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), name_(name), gender_(gender)
{
    setWindowTitle(QStringLiteral("Dream"));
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
    timer_.start();
}

void IntroScene::abandon()
{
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
    case IntroFrame::Show::Caption: {
        const QString text = IntroCaption(frame.step, name_, gender_);
        const QColor colour(frame.level, frame.level, 0);
        const QRect was = captionRect();
        const bool changed = !captionShown_ || caption_.text() != text;
        if (changed) {
            caption_.setText(text);
            caption_.prepare(QTransform(), captionFont_);
        }
        if (changed || colour != captionColour_) {
            captionColour_ = colour;
            captionShown_ = true;
            // Italic glyphs reach a little past the text's box.
            const int bleed = scale_.px(150);
            update(was.adjusted(-bleed, -bleed, bleed, bleed) | captionRect().adjusted(-bleed, -bleed, bleed, bleed));
        }
        break;
    }
    case IntroFrame::Show::Grey:
        if (captionShown_ || !pictureShown_) {
            captionShown_ = false;
            pictureShown_ = true;
            update();
        }
        setBackground(frame.grey);
        break;
    case IntroFrame::Show::End:
        finish();
        return;
    case IntroFrame::Show::Nothing:
        break;
    }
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

QRect IntroScene::centred(QSize size) const
{
    return QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

void IntroScene::mousePressEvent(QMouseEvent* event)
{
    if (running_)
        IntroPress(state_);
    event->accept();
}

void IntroScene::keyPressEvent(QKeyEvent* event)
{
    // Esc hurries the fade as a mouse press does.
    if (event->key() == Qt::Key_Escape && running_)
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
