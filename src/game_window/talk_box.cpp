#include "game_window/talk_box.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>

#include "drawing/comfort.h"
#include "drawing/fonts.h"
#include "drawing/picture_store.h"
#include "story/chapters.h"
#include "world/floor.h"

namespace bramble {

namespace {
constexpr int kNameLeft = 120;       // twips
constexpr int kGap = 255;            // between the name and the text
constexpr int kRightMargin = 510;
constexpr int kMarkerSize = 300;
constexpr int kSpeechHeight = 495;
constexpr int kLineTop[2] = {120, 720};
constexpr int kBoxHeight = 1335;
constexpr int kMarkerTop = 840;
constexpr int kLineGap = kLineTop[1] - kLineTop[0] - kSpeechHeight;
constexpr int kMarkerBelowLine = kMarkerTop - kLineTop[1];

// A dash with a space on either side, as the game's full title has between
// its name and its episode ("Bramblecap  -  Episode I: Copperknot").
const QRegularExpression& TitleDash()
{
    static const QRegularExpression dash(QStringLiteral(" +[-\\x{2013}] +"));
    return dash;
}
}  // namespace

QString BrokenAtTheTitle(const QString& text, const QString& title, const QFont& font, int width)
{
    // A line that fits its row keeps its dash. One that wraps breaks at the
    // title's dash, as a title page sets a title over its subtitle: left to
    // the wrapping, the dash would end a row ("Maskel -") and read as a word
    // cut in two. Only the dash that follows the title's name: a player
    // called "Jean - Luc" keeps theirs.
    // A pixel to spare, lest the label and the metrics round a line that
    // only just fits differently.
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(text) < width)
        return text;
    // The line may have the name in capitals.
    const QString name = title.section(TitleDash(), 0, 0);
    const qsizetype at = name.isEmpty() ? -1 : text.indexOf(name, 0, Qt::CaseInsensitive);
    if (at < 0)
        return text;
    QString broken = text;
    const QRegularExpressionMatch dash = TitleDash().match(text, at + name.size(), QRegularExpression::NormalMatch,
                                                           QRegularExpression::AnchorAtOffsetMatchOption);
    if (dash.hasMatch())
        broken.replace(dash.capturedStart(), dash.capturedLength(), QStringLiteral("\n"));
    // Nor does the title's name break where a row can hold it whole: not
    // "Pelwin" on one row and "Maskel" on the next.
    if (name.contains(u' ') && metrics.horizontalAdvance(name) <= width) {
        QString whole = broken.mid(at, name.size());
        broken.replace(at, name.size(), whole.replace(u' ', QChar::Nbsp));
    }
    return broken;
}

TalkBox::TalkBox(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    for (int slot = 0; slot < 2; ++slot) {
        // A player's name is shown as typed, never read as markup.
        auto* name = new QLabel(this);
        name->setTextFormat(Qt::PlainText);
        names_[slot] = name;
        auto* speech = new QLabel(this);
        speech->setTextFormat(Qt::PlainText);
        speech->setWordWrap(true);
        speech->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        speech->setAutoFillBackground(true);
        speech->setPalette(pal);
        speech_[slot] = speech;
    }
    // The marker fills four fifths of its box.
    marker_ = new PictureButton(
        [](QSize box, qreal dpr) { return PictureStore::instance().continueMarker(dpr, box * 4 / 5); }, this);
    marker_->setCursor(Qt::PointingHandCursor);
    marker_->hide();
    connect(marker_, &PictureButton::clicked, this, &TalkBox::continueClicked);
    connect(ComfortNotice::instance(), &ComfortNotice::changed, this, [this] { setScale(scale_); });
    setScale(Scale());
    retranslate();
}

void TalkBox::retranslate()
{
    // "..." says what clicking it does.
    //: The name of the talk box's "..." marker that goes on with the talk (the focus ring, reading aloud, a
    //: screen reader).
    marker_->setAccessibleName(tr("Go on"));
}

void TalkBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void TalkBox::setScale(Scale scale)
{
    scale_ = scale;
    tallest_ = 0;  // a new scale or text size finds its own height
    for (int slot = 0; slot < 2; ++slot) {
        names_[slot]->setFont(TextFont(scale_, 13.5));
        speech_[slot]->setFont(TextFont(scale_, 8));
    }
    marker_->resize(scale_.px(kMarkerSize), scale_.px(kMarkerSize));
    relayLines();
}

void TalkBox::say(int slot, const QString& text, const QString& name, Bgr colour)
{
    placeLine(slot & 1, text, name, colour);
    emit lineShown(slot & 1);
}

void TalkBox::placeLine(int slot, const QString& text, const QString& name, Bgr colour)
{
    QLabel* nameLabel = names_[slot];
    QLabel* speech = speech_[slot];
    nameLabel->setText(name);
    nameLabel->adjustSize();
    if (name.isEmpty())
        nameLabel->resize(0, nameLabel->height());
    said_[slot] = text;
    const int left = scale_.twips(nameLabel->x()) + scale_.twips(nameLabel->width()) + kGap;
    int w = scale_.twips(width()) - kRightMargin - left - kMarkerSize;
    if (w < 0)
        w = 0;  // a name too long leaves no room: the text shows nothing
    speech->setGeometry(scale_.rect(left, kLineTop[slot], w, kSpeechHeight));
    speech->setText(BrokenAtTheTitle(text, GameTitle(), speech->font(), speech->contentsRect().width()));
    QPalette pal = speech->palette();
    pal.setColor(QPalette::WindowText, SpokenColour(colour));
    speech->setPalette(pal);
    QPalette namePal = nameLabel->palette();
    namePal.setColor(QPalette::WindowText, SpokenColour(colour));
    nameLabel->setPalette(namePal);
    colours_[slot] = colour;
    stack();
}

bool TalkBox::overflows() const
{
    for (const QLabel* speech : speech_)
        if (speech->width() > 0 && !speech->text().isEmpty() &&
            speech->heightForWidth(speech->width()) > scale_.px(kSpeechHeight))
            return true;
    return false;
}

void TalkBox::stack()
{
    const double text = Comforts().textScale;
    // At the made size the lines stand where the layout has them, unless a
    // line needs more than its two rows (a language longer than English):
    // then the box grows for it as for larger text, and stays grown.
    const bool made = text == 1 && tallest_ <= scale_.px(kBoxHeight) && !overflows();
    int top = scale_.px(kLineTop[0]);
    for (int slot = 0; slot < 2; ++slot) {
        QLabel* speech = speech_[slot];
        int high = scale_.px(kSpeechHeight);
        if (!made) {
            // Larger text wraps sooner: the line is as high as its words
            // need, and never lower than the larger text's two lines.
            high = scale_.px(kSpeechHeight * text);
            if (speech->width() > 0 && !speech->text().isEmpty())
                high = std::max(high, speech->heightForWidth(speech->width()));
        }
        // At the made size the places are the layout's own, each rounded
        // from its twips.
        if (made)
            top = scale_.px(kLineTop[slot]);
        speech->setGeometry(speech->x(), top, speech->width(), high);
        names_[slot]->move(scale_.px(kNameLeft), top);
        if (slot == 1)
            marker_->move(marker_->x(), made ? scale_.px(kMarkerTop) : top + scale_.px(kMarkerBelowLine * text));
        top += high + scale_.px(kLineGap * text);
    }
    constexpr int kBelow = kBoxHeight - kLineTop[1] - kSpeechHeight;
    int wanted = made ? scale_.px(kBoxHeight) : top - scale_.px(kLineGap * text) + scale_.px(kBelow * text);
    // Grown for a long line, the box stays grown: a box breathing with
    // every line would bob the exits and the floor's foot up and down.
    if (!made)
        wanted = std::max(wanted, tallest_);
    tallest_ = wanted;
    if (wanted != height_) {
        height_ = wanted;
        resize(width(), height_);
        emit heightChanged();
    }
}

int TalkBox::grownBy(double text)
{
    // The lines' first top stays; the rest grows with the text.
    return ToPixels((kBoxHeight - kLineTop[0]) * (text - 1));
}

void TalkBox::setMarkerVisible(bool visible) { marker_->setVisible(visible); }

void TalkBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    relayLines();
}

void TalkBox::relayLines()
{
    for (int slot = 0; slot < 2; ++slot)
        placeLine(slot, said_[slot], names_[slot]->text(), colours_[slot]);
    marker_->move(scale_.px(scale_.twips(width()) - kMarkerSize - kGap), marker_->y());
}

}  // namespace bramble
