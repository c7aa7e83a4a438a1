#include "scenes/about_box.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "core/clock.h"
#include "core/game_state.h"
#include "drawing/comfort.h"
#include "drawing/fonts.h"
#include "drawing/picture_store.h"
#include "panels/caption_bar.h"
#include "speech/reading_aloud.h"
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
// Each line is one label of the panel, one line of small text: about 45
// letters, but for the two-line one.
constexpr ThanksLine kThanks[] = {
    //: The credits' scrolling panel of thanks, its heading. Each of its
    //: lines is one line of about 45 letters at most.
    {120, QT_TRANSLATE_NOOP("bramble::AboutBox", "Big thanks go out to...")},
    //: The credits' thanks, one line of about 45 letters at most.
    {600, QT_TRANSLATE_NOOP("bramble::AboutBox", "my best mate, for the maddest ideas")},
    //: The credits' thanks, one line of about 45 letters at most.
    {840, QT_TRANSLATE_NOOP("bramble::AboutBox", "my other best mate, for always saying \"cool\"")},
    //: The credits' thanks, one line of about 45 letters at most.
    {1080, QT_TRANSLATE_NOOP("bramble::AboutBox", "anyone who ever liked one of my ideas")},
    //: The credits' thanks, one line of about 45 letters at most.
    {1560, QT_TRANSLATE_NOOP("bramble::AboutBox", "and, yes, I really mean this... my teachers!")},
    //: The credits' thanks: a teacher's nickname, and why. One line of
    //: about 45 letters at most.
    {2040, QT_TRANSLATE_NOOP("bramble::AboutBox", "Mr. Teacher-of-the-Year, who let me draw")},
    //: The credits' thanks: a teacher's nickname, and why. One line of
    //: about 45 letters at most.
    {2280, QT_TRANSLATE_NOOP("bramble::AboutBox", "Mrs. Red-Pen, for all the gold stars")},
    //: The credits' thanks: two lines of about 30 letters at most.
    {2520, QT_TRANSLATE_NOOP("bramble::AboutBox", "and all my other teachers, for putting up with me"), 2055, 495},
    //: The credits' thanks, the last two lines: this is the first, one
    //: line of about 45 letters at most.
    {3720, QT_TRANSLATE_NOOP("bramble::AboutBox", "Oh, and Mum & Dad, of course,")},
    //: The credits' thanks, the very last line, going on from "Oh, and Mum
    //: & Dad, of course,". About 45 letters at most.
    {3960, QT_TRANSLATE_NOOP("bramble::AboutBox", "for calling me down for tea. Thanks!")},
};

// Calm, a page begins this far above its first line, as the panel's own
// first line stands below its top, and ends where a line would come this
// near the viewport's foot.
constexpr int kPageMargin = 120;
constexpr int kPageFoot = 60;

// The pages of the thanks, in twips down the panel: each begins above its
// first line and holds the whole lines that fit in the viewport after the
// last page's; it ends under its last, before the next page's first.
struct Page {
    int top, end;
};
std::vector<Page> Pages()
{
    std::vector<Page> pages;
    int limit = -1;
    for (const ThanksLine& line : kThanks) {
        const int bottom = line.top + line.height;
        if (bottom > limit) {
            if (!pages.empty())
                pages.back().end = std::min(pages.back().end, line.top);
            pages.push_back({line.top - kPageMargin, 0});
            limit = pages.back().top + AboutBox::kViewportHeight - kPageFoot;
        }
        pages.back().end = bottom + kPageMargin / 2;
    }
    return pages;
}

// The foot of the box.
QString Notice()
{
    //: The credits' foot, one line of about 45 letters at most: the game's
    //: terms, free to copy.
    return QCoreApplication::translate("bramble::AboutBox", "Freeware: make a copy for all your friends!");
}
constexpr QRect kNotice(120, 2040, 3720, 195);  // twips

// How much larger than `made` the box must be laid out for its words to
// fit their lines (the thanks and the notice) in `font`: 1 in English; more
// in a language whose words are longer. The words keep their size.
double RoomForThanks(const Scale& made, const QFont& font)
{
    const QFontMetrics metrics(font);
    const auto fits = [&](const QString& text, int width, int height, bool wraps, double room) {
        const QSize box(made.px(width * room), made.px(height * room));
        const QRect needs = metrics.boundingRect(QRect(QPoint(), box), wraps ? Qt::TextWordWrap : 0, text);
        return needs.width() <= box.width() && needs.height() <= box.height();
    };
    double room = 1;
    constexpr double kStep = 0.02;
    for (; room < 3; room += kStep) {
        bool all = fits(Notice(), kNotice.width(), kNotice.height(), false, room);
        for (const ThanksLine& line : kThanks)
            all = all && fits(QCoreApplication::translate("bramble::AboutBox", line.text), line.width, line.height,
                              line.height > 255, room);
        if (all)
            break;
    }
    return room;
}

QWidget* BlackBox(QWidget* parent, const char* name, QRect pixels, QWidget* box = nullptr)
{
    if (!box)
        box = new QWidget(parent);
    box->setObjectName(QLatin1String(name));
    box->setAutoFillBackground(true);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Window, Qt::black);
    box->setPalette(pal);
    box->setGeometry(pixels);
    return box;
}

QLabel* Caption(QWidget* parent, const QString& name, QRect pixels, Bgr colour, QFont font)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The texts are ours, never markup.
    label->setTextFormat(Qt::PlainText);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Legible(FromBgr(colour)));
    label->setPalette(pal);
    label->setGeometry(pixels);
    return label;
}

}  // namespace

// The viewport of the thanks: it shows a picture of the panel, taken once,
// at the panel's place. Scrolling the panel itself would lay out every line
// of it again at every step.
class AboutBox::Viewport : public QWidget {
public:
    using QWidget::QWidget;
    // The panel's picture with its top left corner at `at`, drawn again
    // whole at every step: the viewport is a small strip, and moving what
    // shows on the window system's side (QWidget::scroll) costs the game and
    // the X server more than that, a copy there and then the strip uncovered
    // as a piece of its own (measured with tools/bench).
    void show(const QImage& picture, QPoint at)
    {
        picture_ = picture;
        at_ = at;
        update();
    }
    // Only this band of the viewport shows the panel: a page begins with
    // its first whole line and ends with its last.
    void showBetween(int top, int bottom)
    {
        band_ = QRect(0, top, width(), bottom - top) & rect();
        update();
    }
    QRect shown() const { return band_.isNull() ? rect() : band_; }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter p(this);
        p.fillRect(event->rect(), Qt::black);
        p.setClipRect(shown());
        DrawInBands(p, at_, picture_, picture_.devicePixelRatio());
    }

private:
    QImage picture_;
    QPoint at_;
    QRect band_;
};

AboutBox::AboutBox(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      screen_(ScreenScale(this)),
      scale_(screen_)
{
    setWindowIcon(PictureStore::instance().windowIcon(QStringLiteral("creature")));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    // The words at the screen's scale, whatever the language; the places
    // (layOut) as much larger as its words need.
    const QFont font = screen_.font(8);
    setFont(font);

    QWidget* header = BlackBox(this, "header", QRect());
    Caption(header, QStringLiteral("byline"), QRect(), kTitleColour, font);
    Caption(header, QStringLiteral("season"), QRect(), kTitleColour, font);
    image_ = new QLabel(header);
    image_->setObjectName(QStringLiteral("creature"));
    auto* rule = new QWidget(header);
    rule->setObjectName(QStringLiteral("rule"));
    rule->setAutoFillBackground(true);
    QPalette rulePal = rule->palette();
    rulePal.setColor(QPalette::Window, FromBgr(kTitleColour));
    rule->setPalette(rulePal);

    viewport_ = new Viewport(this);
    BlackBox(this, "viewport", QRect(), viewport_);
    // It paints every pixel itself, a step at a time: no background first.
    viewport_->setAttribute(Qt::WA_OpaquePaintEvent);
    // The panel and its lines are laid out, never shown themselves: the
    // viewport shows their picture.
    panel_ = BlackBox(viewport_, "thanksPanel", QRect());
    for (int k = 0; k < int(std::size(kThanks)); ++k) {
        QLabel* label = Caption(panel_, QStringLiteral("thanks%1").arg(k), QRect(), kThanksColour, font);
        label->setWordWrap(kThanks[k].height > 255);
    }
    panel_->hide();

    Caption(this, QStringLiteral("notice"), QRect(), kNoticeColour, font);

    retranslate();
    CentreOnScreen(this);
    // The credits end the game; with no window manager this is their close.
    QuitKeyCloses(this);

    timer_.setInterval(kScrollPaintMs);
    connect(&timer_, &QTimer::timeout, this, [this] {
        for (int k = 0; k < kScrollTicksPerPaint; ++k)
            tick();
    });
}

void AboutBox::layOut()
{
    scale_ = Scale(screen_.factor() * RoomForThanks(screen_, font()));
    const Scale s = scale_;
    auto* header = findChild<QWidget*>(QStringLiteral("header"));
    header->setGeometry(s.rect(480, 120, 3015, 615));
    header->findChild<QLabel*>(QStringLiteral("byline"))->setGeometry(s.rect(0, 0, 3255, 255));
    header->findChild<QLabel*>(QStringLiteral("season"))->setGeometry(s.rect(0, 240, 3255, 255));
    image_->setGeometry(s.rect(480, 0, 480, 480));
    header->findChild<QWidget*>(QStringLiteral("rule"))
        ->setGeometry(QRect(QPoint(s.px(960), s.px(480)), QPoint(s.px(2280), s.px(480))));
    viewport_->setGeometry(s.rect(120, 960, 3735, kViewportHeight));
    panel_->setGeometry(s.rect(kPanelLeft, panelTop_, kPanelWidth, kPanelHeight));
    for (int k = 0; k < int(std::size(kThanks)); ++k) {
        const ThanksLine& line = kThanks[k];
        panel_->findChild<QLabel*>(QStringLiteral("thanks%1").arg(k))->setGeometry(s.rect(120, line.top, line.width, line.height));
    }
    findChild<QLabel*>(QStringLiteral("notice"))->setGeometry(s.rect(kNotice.x(), kNotice.y(), kNotice.width(), kNotice.height()));
    // The box's own inside is the size the layout was made for, so the
    // notice line at its foot shows under any window frame; grown while it
    // shows, it stays centred where it was.
    const QPoint centre = geometry().center();
    setFixedSize(s.size(kWidth, kHeight));
    if (isVisible())
        move(pos() + centre - geometry().center());
}

void AboutBox::retranslate()
{
    //: The credits' window caption.
    setWindowTitle(tr("About"));
    //: The credits' header, under the game's title: who made it. The name
    //: stays as it is.
    findChild<QLabel*>(QStringLiteral("byline"))->setText(tr("by Pelwin Maskel"));
    //: The credits' header, under the byline: when the game was made.
    findChild<QLabel*>(QStringLiteral("season"))->setText(tr("Summer 2003"));
    for (int k = 0; k < int(std::size(kThanks)); ++k)
        findChild<QLabel*>(QStringLiteral("thanks%1").arg(k))->setText(tr(kThanks[k].text));
    findChild<QLabel*>(QStringLiteral("notice"))->setText(Notice());
    // A language's longer words take more room: laid out again for them, and
    // the viewport's picture of the panel taken again in the new words.
    layOut();
    drawPictures();
    if (isVisible() && Comforts().calm)
        turnPage(0);  // the page's band, measured in the new scale
}

void AboutBox::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void AboutBox::tick()
{
    panelTop_ -= kStepTwips;
    // Wholly above the viewport: round again from below it.
    if (panelTop_ < -kPanelHeight)
        panelTop_ = kViewportHeight;
    const QPoint at(scale_.px(kPanelLeft), scale_.px(panelTop_));
    viewport_->show(panelPicture_, at);
    panel_->move(at);
}

int AboutBox::pageCount() { return static_cast<int>(Pages().size()); }

void AboutBox::turnPage(int by)
{
    const std::vector<Page> pages = Pages();
    const int count = static_cast<int>(pages.size());
    page_ = ((page_ + by) % count + count) % count;
    const Page& page = pages[static_cast<std::size_t>(page_)];
    panelTop_ = -page.top;
    const QPoint at(scale_.px(kPanelLeft), scale_.px(panelTop_));
    viewport_->show(panelPicture_, at);
    viewport_->showBetween(scale_.px(kPageMargin), scale_.px(page.end - page.top));
    panel_->move(at);
}

QRect AboutBox::pageShown() const { return viewport_->shown(); }

void AboutBox::drawPictures()
{
    // Drawn for the screen the box is on, so the creature stays sharp there.
    const qreal dpr = screen() ? screen()->devicePixelRatio() : 1.0;
    image_->setPixmap(QPixmap::fromImage(
        PictureStore::instance().icon(QStringLiteral("creature"), dpr, scale_.size(480, 480))));
    QImage panel(panel_->size() * dpr, QImage::Format_RGB32);
    panel.setDevicePixelRatio(dpr);
    panel_->render(&panel);
    panelPicture_ = panel;
    viewport_->show(panelPicture_, panel_->pos());
}

void AboutBox::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    drawPictures();
    if (Comforts().calm)
        turnPage(0);
    else
        timer_.start();
    if (event->spontaneous())
        return;
    // Read aloud once through, each line a line: the panel goes round for
    // the eye, not for the ear.
    ReadAloud(credits().join(QLatin1Char('\n')), Heard::Screen);
    TellSceneLines(this);
}

QStringList AboutBox::credits() const
{
    QStringList lines;
    for (const char* name : {"byline", "season"})
        lines << findChild<QLabel*>(QLatin1String(name))->text();
    for (const ThanksLine& line : kThanks)
        lines << tr(line.text);
    lines << findChild<QLabel*>(QStringLiteral("notice"))->text();
    return lines;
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

void AboutBox::keyPressEvent(QKeyEvent* event)
{
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (Comforts().calm && plain) {
        switch (event->key()) {
        case Qt::Key_Down:
        case Qt::Key_Right:
        case Qt::Key_PageDown:
            turnPage(1);
            return;
        case Qt::Key_Up:
        case Qt::Key_Left:
        case Qt::Key_PageUp:
            turnPage(-1);
            return;
        default:
            break;
        }
    }
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            close();
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void AboutBox::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    pressedOnPage_ = pressed_ && Comforts().calm && viewport_->geometry().contains(event->position().toPoint());
}

void AboutBox::mouseReleaseEvent(QMouseEvent* event)
{
    // Let go outside the box, the press was taken back.
    const QPoint at = event->position().toPoint();
    if (!std::exchange(pressed_, false) || event->button() != Qt::LeftButton || !rect().contains(at))
        return;
    // Calm, a click on the thanks turns their page.
    if (std::exchange(pressedOnPage_, false) && viewport_->geometry().contains(at))
        turnPage(1);
    else
        close();
}

}  // namespace bramble
