#include "scenes/intro_scene.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

#include "core/clock.h"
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
    setAutoFillBackground(true);
    setBackground(0);
    setCursor(PictureStore::instance().noCursor());

    // The window takes every press itself, wherever it lands.
    caption_ = new QLabel(this);
    // The captions carry the player's name, shown as typed: "<i>Zed</i>"
    // keeps its tags.
    caption_->setTextFormat(Qt::PlainText);
    caption_->setFont(GameFont(24, true, true));
    caption_->setAttribute(Qt::WA_TransparentForMouseEvents);
    caption_->hide();

    picture_ = new QLabel(this);
    picture_->setAttribute(Qt::WA_TransparentForMouseEvents);
    picture_->resize(ToPixels(kPictureTwips), ToPixels(kPictureTwips));
    picture_->hide();

    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kFastTickMs);
    connect(&timer_, &QTimer::timeout, this, &IntroScene::tick);
}

void IntroScene::start()
{
    QScreen* shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect area = shownOn ? shownOn->geometry() : QRect(0, 0, 800, 600);
    const int width = std::min(area.width(), area.height() * 4 / 3);
    setGeometry(QRect(area.topLeft(), QSize(width, area.height())));

    // The silhouette is drawn for the screen it will be seen on, so it stays
    // sharp on a dense one.
    const qreal dpr = shownOn ? shownOn->devicePixelRatio() : 1.0;
    const QSize size(ToPixels(kPictureTwips), ToPixels(kPictureTwips));
    picture_->setPixmap(QPixmap::fromImage(
        PictureStore::instance().render(QStringLiteral(":/assets/icons/creature_shadow.svg"), size, dpr)));
    picture_->hide();
    caption_->hide();
    caption_->clear();

    state_ = IntroState();
    setBackground(0);
    running_ = true;
    show();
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
        if (caption_->text() != text) {
            caption_->setText(text);
            caption_->adjustSize();
        }
        QPalette pal = caption_->palette();
        pal.setColor(QPalette::WindowText, QColor(frame.level, frame.level, 0));
        caption_->setPalette(pal);
        caption_->show();
        break;
    }
    case IntroFrame::Show::Grey:
        caption_->hide();
        picture_->show();
        setBackground(frame.grey);
        break;
    case IntroFrame::Show::End:
        finish();
        return;
    case IntroFrame::Show::Nothing:
        break;
    }
    centre(caption_);
    centre(picture_);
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
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(grey, grey, grey));
    setPalette(pal);
}

void IntroScene::centre(QWidget* child)
{
    child->move((width() - child->width()) / 2, (height() - child->height()) / 2);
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
