/*
 * Shows the current key and pad bindings as a rich-text table on a framed, dark-blue label that
 * starts hidden. The constructor fills the text once, and tell refills it when the bindings
 * change. Toggle flips the panel's visibility. Place sizes and centres it in an area, but only
 * while it shows, so it must be called after toggle to lay out a panel just made visible.
 */
#include "window/help_panel.h"

#include "window/fonts.h"
#include "window/player_actions.h"

namespace bramble {

HelpPanel::HelpPanel(const ActionBindings& bindings, QWidget* parent) : QLabel(parent)
{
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
    setText(QStringLiteral("<p><b>Keys</b></p><table cellspacing='2'>%1"
                           "<tr><td colspan='2' style='padding-top:10px'><b>Pad</b></td></tr>%2</table>")
                .arg(rows(KeyHelp(bindings)), rows(PadHelp(bindings))));
    // A hidden panel is sized later by place, so only a showing one resizes to its new text here.
    if (isVisible())
        adjustSize();
}

void HelpPanel::toggle() { setVisible(!isVisible()); }

void HelpPanel::place(const Scale& scale, QRect area)
{
    if (!isVisible())
        return;
    setFont(scale.font(9));
    setMargin(scale.px(180));
    adjustSize();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    raise();
}

}  // namespace bramble
