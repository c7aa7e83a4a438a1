#include "window/floating_panel.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace bramble {

FloatingPanel::FloatingPanel(const QString& title, QWidget* parent) : QWidget(parent, Qt::Tool)
{
    setWindowTitle(title);
    // Opening the panel must not take the keys away from the game.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setPalette(inkPalette());
    setAutoFillBackground(true);
}

QPalette FloatingPanel::inkPalette()
{
    QPalette pal;
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::Base, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::white);
    pal.setColor(QPalette::Text, Qt::white);
    return pal;
}

void FloatingPanel::passKeysOn()
{
    // The panel reads no keys of its own, wherever the focus is in it: a
    // read only view would take Space to turn a page, and the player means
    // "go on".
    installEventFilter(this);
    for (QWidget* part : findChildren<QWidget*>())
        part->installEventFilter(this);
}

void FloatingPanel::showAt(QPoint firstPlace)
{
    if (!placed_) {
        move(firstPlace);
        placed_ = true;
    }
    show();
    raise();
}

void FloatingPanel::followGameScale()
{
    const Scale now = game() ? WindowScale(game()) : Scale();
    if (now == scale_)
        return;
    scale_ = now;
    rescale(now);
}

bool FloatingPanel::eventFilter(QObject* watched, QEvent* event)
{
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
        passOn(static_cast<QKeyEvent*>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

bool FloatingPanel::passOn(QKeyEvent* key)
{
    if (key->type() == QEvent::KeyPress && key->key() == Qt::Key_Escape) {
        hide();
        if (game())
            game()->activateWindow();
        return true;
    }
    // The game's keys (the one that closes the panel among them) work while
    // the player is in the panel.
    if (!game())
        return false;
    QCoreApplication::sendEvent(game(), key);
    return true;
}

}  // namespace bramble
