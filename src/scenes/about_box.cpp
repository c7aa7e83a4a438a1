#include "scenes/about_box.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <iterator>

#include "core/clock.h"
#include "core/game_state.h"
#include "window/caption_bar.h"
#include "window/fonts.h"
#include "window/picture_store.h"
#include "world/floor.h"

namespace bramble {

namespace {

constexpr Bgr kTitleColour = 0x00FF8080;
constexpr Bgr kThanksColour = 0x00FFC0C0;
constexpr Bgr kNoticeColour = 0x0080FFFF;

// The panel of thanks, top to bottom: twips from the panel's top, and the
// width and height of the label where it is not one plain line.
struct ThanksLine {
    int top;
    const char* text;
    int width = 3255;
    int height = 255;
};
constexpr ThanksLine kThanks[] = {
    {120, "Big thanks go out to..."},
    {600, "my best mate, for the maddest ideas"},
    {840, "my other best mate, for always saying \"cool\""},
    {1080, "anyone who ever liked one of my ideas"},
    {1560, "and, yes, I really mean this... my teachers!"},
    {2040, "Mr. Teacher-of-the-Year, who let me draw"},
    {2280, "Mrs. Red-Pen, for all the gold stars"},
    {2520, "and all my other teachers, for putting up with me", 2055, 495},
    {3720, "Oh, and Mum & Dad, of course,"},
    {3960, "for calling me down for tea. Thanks!"},
};

QWidget* BlackBox(QWidget* parent, const char* name, QRect pixels)
{
    auto* box = new QWidget(parent);
    box->setObjectName(QLatin1String(name));
    box->setAutoFillBackground(true);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Window, Qt::black);
    box->setPalette(pal);
    box->setGeometry(pixels);
    return box;
}

QLabel* Caption(QWidget* parent, const QString& name, const QString& text, QRect pixels, Bgr colour)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(GameFont(8));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The texts are ours, never markup.
    label->setTextFormat(Qt::PlainText);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, FromBgr(colour));
    label->setPalette(pal);
    label->setGeometry(pixels);
    return label;
}

}  // namespace

AboutBox::AboutBox(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("About"));
    setWindowIcon(PictureStore::instance().windowIcon(QStringLiteral("creature")));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);

    QWidget* header = BlackBox(this, "header", TwipsRect(480, 120, 3015, 615));
    Caption(header, QStringLiteral("byline"), QStringLiteral("by Pelwin Maskel"), TwipsRect(0, 0, 3255, 255),
            kTitleColour);
    Caption(header, QStringLiteral("season"), QStringLiteral("Summer 2003"), TwipsRect(0, 240, 3255, 255),
            kTitleColour);
    image_ = new QLabel(header);
    image_->setObjectName(QStringLiteral("creature"));
    image_->setGeometry(TwipsRect(480, 0, 480, 480));
    auto* rule = new QWidget(header);
    rule->setObjectName(QStringLiteral("rule"));
    rule->setAutoFillBackground(true);
    QPalette rulePal = rule->palette();
    rulePal.setColor(QPalette::Window, FromBgr(kTitleColour));
    rule->setPalette(rulePal);
    rule->setGeometry(QRect(QPoint(ToPixels(960), ToPixels(480)), QPoint(ToPixels(2280), ToPixels(480))));

    QWidget* viewport = BlackBox(this, "viewport", TwipsRect(120, 960, 3735, kViewportHeight));
    panel_ = BlackBox(viewport, "thanksPanel", TwipsRect(kPanelLeft, kPanelStartTop, kPanelWidth, kPanelHeight));
    for (int k = 0; k < int(std::size(kThanks)); ++k) {
        const ThanksLine& line = kThanks[k];
        QLabel* label = Caption(panel_, QStringLiteral("thanks%1").arg(k), QString::fromUtf8(line.text),
                                TwipsRect(120, line.top, line.width, line.height), kThanksColour);
        label->setWordWrap(line.height > 255);
    }

    Caption(this, QStringLiteral("notice"), QStringLiteral("Freeware: make a copy for all your friends!"),
            TwipsRect(120, 2040, 3720, 195), kNoticeColour);

    drawPictures();
    // The box's own inside is the size the layout was made for, so the
    // notice line at its foot shows under any window frame.
    setFixedSize(ToPixels(kWidth), ToPixels(kHeight));
    CentreOnScreen(this);
    // The credits end the game; with no window manager this is their close.
    QuitKeyCloses(this);

    timer_.setInterval(kFastTickMs);
    connect(&timer_, &QTimer::timeout, this, &AboutBox::tick);
}

void AboutBox::tick()
{
    panelTop_ -= kStepTwips;
    // Wholly above the viewport: round again from below it.
    if (panelTop_ < -kPanelHeight)
        panelTop_ = kViewportHeight;
    panel_->move(ToPixels(kPanelLeft), ToPixels(panelTop_));
}

void AboutBox::drawPictures()
{
    // Drawn for the screen the box is on, so the creature stays sharp there.
    const qreal dpr = screen() ? screen()->devicePixelRatio() : 1.0;
    image_->setPixmap(QPixmap::fromImage(PictureStore::instance().icon(QStringLiteral("creature"), dpr)));
}

void AboutBox::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    drawPictures();
    timer_.start();
}

void AboutBox::hideEvent(QHideEvent* event)
{
    timer_.stop();
    QWidget::hideEvent(event);
}

void AboutBox::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit closed();
    QApplication::quit();
}

}  // namespace bramble
