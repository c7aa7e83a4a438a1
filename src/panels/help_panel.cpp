#include "panels/help_panel.h"

#include <QEvent>
#include <QPushButton>

#include "drawing/fonts.h"
#include "keys/player_actions.h"

namespace bramble {

namespace {

constexpr PlayerAction kButtons[2] = {PlayerAction::Settings, PlayerAction::Log};
// The help's words, and the smallest they grow to fit over the floor.
constexpr double kPoints = 9, kSmallestPoints = 6;

}  // namespace

HelpPanel::HelpPanel(const ActionBindings& bindings, QWidget* parent) : QLabel(parent)
{
    for (int i = 0; i < 2; ++i) {
        buttons_[i] = new QPushButton(this);
        // The game window keeps the keyboard: its keys act, not a button's.
        buttons_[i]->setFocusPolicy(Qt::NoFocus);
        connect(buttons_[i], &QPushButton::clicked, this, [this, i] { emit asked(kButtons[i]); });
    }
    tell(bindings);
    setAutoFillBackground(true);
    QPalette pal;
    pal.setColor(QPalette::Window, QColor(0, 0, 48));
    pal.setColor(QPalette::WindowText, FromBgr(0x00FFC0C0));
    setPalette(pal);
    setFrameStyle(QFrame::Box);
    hide();
}

void HelpPanel::tell(const ActionBindings& bindings)
{
    bindings_ = bindings;
    retranslate();
}

void HelpPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QLabel::changeEvent(event);
}

void HelpPanel::retranslate()
{
    const ActionBindings& bindings = bindings_;
    // Our own words only, so a table of rich text is safe here.
    auto rows = [](const std::vector<HelpLine>& lines) {
        QString out;
        for (const HelpLine& line : lines)
            out += QStringLiteral("<tr><td style='padding-right:14px'><b>%1</b></td><td>%2</td></tr>")
                       .arg(line.controls.toHtmlEscaped(), line.help.toHtmlEscaped());
        return out;
    };
    setTextFormat(Qt::RichText);
    // One table, so the pad's lines line up with the keys'.
    //: The help (F1): the heading over the keys and what each does.
    const QString keys = tr("Keys");
    //: The help (F1): the heading over the game pad's controls and what each does.
    const QString pad = tr("Pad");
    setText(QStringLiteral("<p><b>%1</b></p><table cellspacing='2'>%3"
                           "<tr><td colspan='2' style='padding-top:10px'><b>%2</b></td></tr>%4</table>")
                .arg(keys.toHtmlEscaped(), pad.toHtmlEscaped(), rows(KeyHelp(bindings)), rows(PadHelp(bindings))));
    //: A button under the help (F1) that opens the settings window. %1 is its keys ("F9").
    buttons_[0]->setText(tr("Settings (%1)").arg(KeyList(bindings, kButtons[0])));
    //: A button under the help (F1) that opens the conversation log. %1 is its keys ("H").
    buttons_[1]->setText(tr("Conversation log (%1)").arg(KeyList(bindings, kButtons[1])));
}

void HelpPanel::toggle() { setVisible(!isVisible()); }

void HelpPanel::place(const Scale& scale, QRect area)
{
    if (!isVisible())
        return;
    // Over the floor where it fits there; where it does not (a small
    // window, French at 800 x 600), over the whole window, the side bar and
    // the talk box too; and never past the window's top, where its heading
    // and first lines were cut.
    const QRect whole = parentWidget() ? parentWidget()->rect() : area;
    QRect room = area;
    if (!fitIn(scale, room)) {
        room = whole;
        fitIn(scale, room);
    }
    move(room.x() + (room.width() - width()) / 2, std::max(room.y(), room.y() + (room.height() - height()) / 2));
    raise();
}

bool HelpPanel::fitIn(const Scale& scale, QRect area)
{
    const int margin = scale.px(180);
    setMargin(margin);
    // At its size where it fits; where it does not, its lines wrap, and
    // then its words grow smaller, down to a size still read.
    int rowHeight = 0;
    bool stacked = false;
    for (double points = kPoints; points >= kSmallestPoints; points -= 0.5) {
        setFont(scale.font(points));
        // The buttons stand under the text, in room kept for them: in a
        // row, or one over the other where the row is wider than the room.
        rowHeight = 0;
        int rowWidth = 2 * margin;
        for (QPushButton* b : buttons_) {
            b->setFont(font());
            b->adjustSize();
            rowHeight = std::max(rowHeight, b->height());
            rowWidth += b->width() + margin / 2;
        }
        stacked = rowWidth > area.width();
        const int buttonsHeight = stacked ? 2 * rowHeight + margin / 2 : rowHeight;
        setContentsMargins(0, 0, 0, buttonsHeight + margin / 2);
        setWordWrap(false);
        adjustSize();
        if (width() > area.width()) {
            setWordWrap(true);
            resize(area.width(), heightForWidth(area.width()));
        }
        if (height() <= area.height())
            break;
    }
    int x = margin, y = height() - margin - (stacked ? 2 * rowHeight + margin / 2 : rowHeight);
    for (QPushButton* b : buttons_) {
        b->move(x, y);
        if (stacked)
            y += rowHeight + margin / 2;
        else
            x += b->width() + margin / 2;
    }
    return height() <= area.height();
}

}  // namespace bramble
