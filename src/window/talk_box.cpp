/*
 * Shows two talk lines on a black widget, each a speaker's name followed by a word-wrapped speech
 * label in the speaker's colour, plus a continue marker button that starts hidden and whose clicks
 * are passed on as continueClicked. say fills one line: it sizes the name label to its text and
 * lets the speech label take the width left between the name and the marker's column. resizeEvent
 * runs say again for both lines from the labels' current texts and the stored colours, so the
 * layout follows the width. Places are kept in twip constants and passed through ToPixels and
 * ToTwips.
 */
#include "window/talk_box.h"

#include <QMouseEvent>
#include <QPainter>

#include "window/fonts.h"
#include "window/picture_store.h"
#include "world/floor.h"

namespace bramble {

namespace {
constexpr int kNameLeft = 120;       // twips
constexpr int kGap = 255;            // between the name and the text
constexpr int kRightMargin = 510;
constexpr int kMarkerSize = 300;
constexpr int kSpeechHeight = 495;
constexpr int kLineTop[2] = {120, 720};
}  // namespace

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
        name->setFont(GameFont(13.5));
        name->move(ToPixels(kNameLeft), ToPixels(kLineTop[slot]));
        names_[slot] = name;
        auto* speech = new QLabel(this);
        speech->setTextFormat(Qt::PlainText);
        speech->setWordWrap(true);
        speech->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        speech->setFont(GameFont(8));
        speech->setAutoFillBackground(true);
        speech->setPalette(pal);
        // Zero width until the first say places it beside the name.
        speech->setGeometry(0, ToPixels(kLineTop[slot]), 0, ToPixels(kSpeechHeight));
        speech_[slot] = speech;
    }
    marker_ = new PictureButton([](qreal dpr) { return PictureStore::instance().continueMarker(dpr); }, this);
    marker_->setGeometry(0, ToPixels(840), ToPixels(kMarkerSize), ToPixels(kMarkerSize));
    marker_->setCursor(Qt::PointingHandCursor);
    marker_->hide();
    connect(marker_, &PictureButton::clicked, this, &TalkBox::continueClicked);
}

void TalkBox::say(int slot, const QString& text, const QString& name, Bgr colour)
{
    // Any slot is folded onto 0 or 1: slot 3 becomes 1 and slot -1 becomes 1, so the arrays are
    // never indexed out of range.
    slot &= 1;
    QLabel* nameLabel = names_[slot];
    QLabel* speech = speech_[slot];
    nameLabel->setText(name);
    nameLabel->adjustSize();
    // An empty name gives the label no width, so the speech starts at kNameLeft + kGap.
    if (name.isEmpty())
        nameLabel->resize(0, nameLabel->height());
    speech->setText(text);
    // Name at 120 twips, 900 twips wide: the speech starts at 120 + 900 + 255 = 1275.
    const int left = ToTwips(nameLabel->x()) + ToTwips(nameLabel->width()) + kGap;
    // At a width of 9000 twips: 9000 - 510 - 1275 - 300 = 6915 twips for the text, leaving room
    // for the marker on the right.
    int w = ToTwips(width()) - kRightMargin - left - kMarkerSize;
    if (w < 0)
        w = 0;  // a name too long leaves no room: the text shows nothing
    speech->setGeometry(ToPixels(left), ToPixels(kLineTop[slot]), ToPixels(w), ToPixels(kSpeechHeight));
    QPalette pal = speech->palette();
    pal.setColor(QPalette::WindowText, FromBgr(colour));
    speech->setPalette(pal);
    QPalette namePal = nameLabel->palette();
    namePal.setColor(QPalette::WindowText, FromBgr(colour));
    nameLabel->setPalette(namePal);
    // Kept so resizeEvent can lay the line out again in the same colour.
    colours_[slot] = colour;
}

void TalkBox::setMarkerVisible(bool visible) { marker_->setVisible(visible); }

void TalkBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    for (int slot = 0; slot < 2; ++slot)
        say(slot, speech_[slot]->text(), names_[slot]->text(), colours_[slot]);
    // Keeps the marker's right edge kGap in from the widget's right edge, at the height set in the
    // constructor.
    marker_->move(ToPixels(ToTwips(width()) - kMarkerSize - kGap), marker_->y());
}

}  // namespace bramble
