/*
 * Shows a modal Qt message box with the given text and title, in one of two forms: a Yes/No
 * question or a plain notice with a single Ok button. The function blocks until the player answers
 * and maps the box's result onto the game's Answer.
 */
#include "window/message_box.h"

#include <QMessageBox>

namespace bramble {

QString AppTitle() { return QStringLiteral("Pelwin's Bramblecap"); }

Answer AskBox(QWidget* parent, const QString& text, const QString& title, Buttons buttons)
{
    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setText(text);
    if (buttons == Buttons::YesNo) {
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        // With No as the escape button, Esc and the close control both return No, so only a real
        // Yes press answers Yes.
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
    }
    // A plain notice: no icon, the words speak for themselves.
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return Answer::Ok;
}

}  // namespace bramble
