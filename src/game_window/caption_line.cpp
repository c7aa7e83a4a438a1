#include "game_window/caption_line.h"

#include <QAccessible>

#include "core/speakers.h"
#include "drawing/comfort.h"
#include "speech/announcements.h"

namespace bramble {

namespace {
// As the talk box's lines, and the narrator's white.
constexpr double kPoints = 8;
constexpr int kMargin = 120;  // twips, as the talk box's left margin
}  // namespace

CaptionLine::CaptionLine(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("captions"));
    // A sound's words are the game's, but never markup.
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Words over the floor: the clicks go through to what is under them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    shown_.setSingleShot(true);
    connect(&shown_, &QTimer::timeout, this, &QWidget::hide);
    connect(ComfortNotice::instance(), &ComfortNotice::changed, this, [this] { setScale(scale_); });
    setScale(Scale());
    hide();
}

void CaptionLine::setScale(Scale scale)
{
    scale_ = scale;
    setFont(TextFont(scale_, kPoints));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, SpokenColour(kNarratorColour));
    setPalette(pal);
    setContentsMargins(scale_.px(kMargin), 0, scale_.px(kMargin), 0);
}

int CaptionLine::lineHeight() const { return fontMetrics().height() + scale_.px(kMargin); }

void CaptionLine::tell(const QString& words)
{
    setText(words);
    shown_.start(kShownMs + kWordMs * static_cast<int>(words.split(u' ', Qt::SkipEmptyParts).size()));
    // Made over the floor already: raised, it would change the window's
    // order of children under a screen reader that keeps them.
    show();
    Announce(QAccessible::queryAccessibleInterface(this));
}

}  // namespace bramble
