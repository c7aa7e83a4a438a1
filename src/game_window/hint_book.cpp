#include "game_window/hint_book.h"

#include <QCoreApplication>
#include <QHideEvent>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "core/speakers.h"
#include "drawing/comfort.h"
#include "drawing/fonts.h"
#include "panels/caption_bar.h"
#include "speech/reading_aloud.h"
#include "world/floor.h"

namespace bramble {

namespace {
constexpr int kWidth = 6600;  // twips
constexpr int kHeight = 4800;

// What the player asks for, by how much has been given already: the
// button under the page, translated as it is shown.
const char* const kAsk[] = {
    //: The hint book's button for the first hint of a goal (a nudge). A short button under the page.
    QT_TRANSLATE_NOOP("bramble::HintBook", "Give me a nudge"),
    //: The hint book's button for the second hint of a goal (where to go). A short button under the page.
    QT_TRANSLATE_NOOP("bramble::HintBook", "Point me somewhere"),
    //: The hint book's button for the third and last hint of a goal (the answer). A short button under the page.
    QT_TRANSLATE_NOOP("bramble::HintBook", "Just tell me"),
};

QString paragraph(const QString& text, Bgr colour, bool bold = false)
{
    // Pelwin's spacing (two blanks after a comma, three after a sentence)
    // is kept as he wrote it.
    return QStringLiteral("<p style='white-space:pre-wrap; color:%1'>%2%3%4</p>")
        .arg(Legible(FromBgr(colour)).name(), bold ? QStringLiteral("<b>") : QString(), text.toHtmlEscaped(),
             bold ? QStringLiteral("</b>") : QString());
}

constexpr Bgr kHeading = 0x00FF8080;  // as the load dialog's chapter line
}  // namespace

HintBook::HintBook(QWidget* parent) : FloatingPanel(QString(), parent)
{
    page_ = new QTextBrowser(this);
    page_->setFrameShape(QFrame::NoFrame);
    page_->setPalette(inkPalette());
    page_->setOpenLinks(false);

    more_ = new QPushButton(this);
    more_->setFocusPolicy(Qt::NoFocus);
    connect(more_, &QPushButton::clicked, this, &HintBook::askMore);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(page_);
    layout->addWidget(more_, 0, Qt::AlignHCenter);
    rescale(Scale());
    // High contrast turned on or off: the page in its new colours.
    connect(ComfortNotice::instance(), &ComfortNotice::changed, this, &HintBook::render);
    passKeysOn();
    retranslate();
}

void HintBook::retranslate()
{
    //: The hint book's title, in its caption bar; the screen reader says it as the window's name.
    setWindowTitle(tr("Hints"));
    caption()->update();
    //: What the screen reader calls the hint book's page.
    page_->setAccessibleName(tr("The story so far and what to do next"));
    // The goal and the story so far come in the new language from the
    // book's control, which asks for the page again.
    render();
}

void HintBook::changeEvent(QEvent* event)
{
    FloatingPanel::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void HintBook::rescale(Scale scale)
{
    page_->setFont(TextFont(scale, 10));
    page_->document()->setDocumentMargin(scale.px(120));
    more_->setFont(TextFont(scale, 9));
    layout()->setContentsMargins(0, 0, 0, scale.px(120));
    setBodySize(grownBody(scale.size(kWidth, kHeight)));
}

bool HintBook::setPage(const std::optional<Goal>& goal, const QStringList& recap)
{
    const bool sameGoal = goal && goal_ && goal->id == goal_->id;
    if (!sameGoal)
        revealed_ = 0;  // a new goal starts with its hints unasked for
    const bool changed = !sameGoal || goal->text != goal_->text || goal->others != goal_->others ||
                         goal->hints != goal_->hints || recap != recap_;
    goal_ = goal;
    recap_ = recap;
    if (changed)
        render();
    // An open book turns to the next goal as the story reaches it: the
    // last goal's reading is over.
    if (!sameGoal && isVisible()) {
        HushAloud(Heard::Screen);
        ReadAloud(lines().mid(lines().indexOf(whatNow())).join(QLatin1Char('\n')), Heard::Screen);
    }
    return !sameGoal;
}

void HintBook::open()
{
    const bool opening = !isVisible();
    followGameScale();
    showPlaced();
    if (opening)
        ReadAloud((lines() << (more_->isVisible() ? more_->text() : QString())).join(QLatin1Char('\n')), Heard::Screen);
}

void HintBook::hideEvent(QHideEvent* event)
{
    FloatingPanel::hideEvent(event);
    if (!event->spontaneous())
        HushAloud(Heard::Screen);  // put away: its page is over
}

int HintBook::hintCount() const
{
    if (!goal_)
        return 0;
    int n = 0;
    for (const QString& hint : goal_->hints)
        n += hint.isEmpty() ? 0 : 1;
    return n;
}

void HintBook::askMore()
{
    if (revealed_ >= hintCount()) {
        hide();
        return;
    }
    ++revealed_;
    render();
    // The player asked on: the page read so far is behind them.
    HushAloud(Heard::Screen);
    ReadAloud(goal_->hints[static_cast<std::size_t>(revealed_ - 1)], Heard::Screen);
}

QStringList HintBook::lines() const
{
    QStringList out;
    for (QTextBlock block = page_->document()->begin(); block.isValid(); block = block.next())
        if (!block.text().isEmpty())
            out << block.text();
    return out;
}

void HintBook::render()
{
    QString html;
    if (!recap_.isEmpty()) {
        //: The hint book's first heading, over the lines of what the player has done so far.
        html += paragraph(tr("The story so far"), kHeading, true);
        for (const QString& line : recap_)
            html += paragraph(line, kNarratorColour);
    }
    html += paragraph(whatNow(), kHeading, true);
    // The goal is Pelwin's word, as the hints are: his white, not the
    // player's colour.
    if (goal_)
        html += paragraph(GoalLine(*goal_), kNarratorColour);
    else
        // Only a save that no game could have written gets here.
        //: Pelwin in the hint book, under "What now?", when a damaged save leaves the story in a state no game
        //: reaches: he has no goal to give. Keep his three blanks after a sentence, two after a comma.
        html += paragraph(tr("I've lost the plot.   However you got here,  it wasn't in my story."), kNarratorColour);
    for (int i = 0; i < revealed_; ++i)
        html += paragraph(goal_->hints[static_cast<std::size_t>(i)], kNarratorColour);
    page_->setHtml(html);
    // The newest hint in sight.
    page_->moveCursor(QTextCursor::End);
    page_->ensureCursorVisible();

    const bool more = revealed_ < hintCount();
    more_->setVisible(more);
    if (more)
        more_->setText(QCoreApplication::translate("bramble::HintBook", kAsk[revealed_]));
}

QString HintBook::whatNow()
{
    //: The hint book's heading over the goal and its hints.
    return tr("What now?");
}

}  // namespace bramble
