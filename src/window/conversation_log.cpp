#include "window/conversation_log.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include "window/fonts.h"
#include "world/floor.h"

namespace bramble {

namespace {
constexpr int kWidth = 7200;   // twips
constexpr int kHeight = 4500;
constexpr int kInset = 240;    // from the main window's top right corner
}  // namespace

ConversationLog::ConversationLog(QWidget* parent) : QWidget(parent, Qt::Tool)
{
    setWindowTitle(QStringLiteral("Conversation"));
    // Opening the log must not take the keys away from the game.
    setAttribute(Qt::WA_ShowWithoutActivating);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::Base, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::white);
    pal.setColor(QPalette::Text, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    // A plain text view: a name such as "<b>Bob</b>" is shown as typed, and
    // the document drops its oldest lines by itself past the limit.
    view_ = new QPlainTextEdit(this);
    view_->setReadOnly(true);
    view_->setFrameShape(QFrame::NoFrame);
    view_->setPalette(pal);
    view_->setFont(GameFont(10));
    view_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    view_->document()->setMaximumBlockCount(kMaxLines);
    view_->document()->setDocumentMargin(ToPixels(120));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    resize(ToPixels(kWidth), ToPixels(kHeight));

    // The log reads no keys of its own, wherever the focus is in it: a read
    // only view would take Space to turn a page, and the player means "go
    // on".
    installEventFilter(this);
    for (QWidget* part : findChildren<QWidget*>())
        part->installEventFilter(this);
}

void ConversationLog::add(const QString& text, const QString& name, quint32 colour)
{
    // A cleared line, or a name over nothing (the narrator's empty line, the
    // player's blank line before the gnome code), is no line of the talk.
    if (text.trimmed().isEmpty())
        return;
    // One talk line stays one line of the log, whatever breaks it holds.
    QString shown = text;
    for (QChar& c : shown) {
        if (c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u' ';
    }

    QTextCharFormat textFormat;
    textFormat.setForeground(FromBgr(colour));
    QTextCharFormat nameFormat = textFormat;
    nameFormat.setFontWeight(QFont::Bold);

    QTextCursor cursor(view_->document());
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    if (count() > 0)
        cursor.insertBlock();
    if (!name.isEmpty()) {
        cursor.insertText(name, nameFormat);
        cursor.insertText(QStringLiteral(": "), textFormat);
    }
    cursor.insertText(shown, textFormat);
    cursor.endEditBlock();
    scrollToNewest();
}

void ConversationLog::follow(int, const QString& text, Speaker, const QString& name, quint32 colour)
{
    add(text, name, colour);
}

void ConversationLog::toggle()
{
    if (isVisible()) {
        hide();
        return;
    }
    if (!placed_ && parentWidget()) {
        // First opened over the top right of the game, clear of the talk
        // box and the side bar; after that wherever the player left it.
        const QWidget* game = parentWidget()->window();
        const QPoint corner = game->mapToGlobal(QPoint(game->width(), 0));
        move(corner + QPoint(-width() - ToPixels(kInset), ToPixels(kInset)));
        placed_ = true;
    }
    show();
    raise();
}

void ConversationLog::clear() { view_->clear(); }

int ConversationLog::count() const
{
    const QTextDocument* doc = view_->document();
    return doc->isEmpty() ? 0 : doc->blockCount();
}

QStringList ConversationLog::lines() const
{
    QStringList out;
    if (count() == 0)
        return out;
    for (QTextBlock block = view_->document()->begin(); block.isValid(); block = block.next())
        out << block.text();
    return out;
}

QList<QColor> ConversationLog::colours() const
{
    QList<QColor> out;
    if (count() == 0)
        return out;
    for (QTextBlock block = view_->document()->begin(); block.isValid(); block = block.next())
        out << block.begin().fragment().charFormat().foreground().color();
    return out;
}

bool ConversationLog::eventFilter(QObject* watched, QEvent* event)
{
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
        passOn(static_cast<QKeyEvent*>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

bool ConversationLog::passOn(QKeyEvent* key)
{
    QWidget* game = parentWidget() ? parentWidget()->window() : nullptr;
    if (key->type() == QEvent::KeyPress && key->key() == Qt::Key_Escape) {
        hide();
        if (game)
            game->activateWindow();
        return true;
    }
    // The game's keys (the one that closes the log among them) work while
    // the player is in the log.
    if (!game)
        return false;
    QCoreApplication::sendEvent(game, key);
    return true;
}

void ConversationLog::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    scrollToNewest();
}

void ConversationLog::scrollToNewest()
{
    QScrollBar* bar = view_->verticalScrollBar();
    bar->setValue(bar->maximum());
}

}  // namespace bramble
