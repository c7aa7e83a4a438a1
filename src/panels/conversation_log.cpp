#include "panels/conversation_log.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include "drawing/comfort.h"
#include "drawing/fonts.h"
#include "drawing/scale.h"
#include "world/floor.h"

namespace bramble {

namespace {
constexpr int kWidth = 7200;   // twips
constexpr int kHeight = 4500;
// Each line keeps the colour it was said in, beside the one it shows:
// high contrast turned on or off recolours what is there.
constexpr int kSaidColour = QTextFormat::UserProperty;
}  // namespace

ConversationLog::ConversationLog(QWidget* parent) : FloatingPanel(QString(), parent)
{
    // A plain text view: a name such as "<b>Bob</b>" is shown as typed, and
    // the document drops its oldest lines by itself past the limit.
    view_ = new QPlainTextEdit(this);
    view_->setReadOnly(true);
    view_->setFrameShape(QFrame::NoFrame);
    view_->setPalette(inkPalette());
    view_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    view_->document()->setMaximumBlockCount(kMaxLines);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    rescale(Scale());
    passKeysOn();
    connect(ComfortNotice::instance(), &ComfortNotice::changed, this, &ConversationLog::recolour);
    retranslate();
}

void ConversationLog::retranslate()
{
    //: The conversation log's title, in its caption (H opens it).
    setWindowTitle(tr("Conversation"));
    //: A screen reader's name for the conversation log's text.
    view_->setAccessibleName(tr("The talk so far"));
}

void ConversationLog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    FloatingPanel::changeEvent(event);
}

void ConversationLog::recolour()
{
    QTextCursor cursor(view_->document());
    for (QTextBlock block = view_->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment part = it.fragment();
            QTextCharFormat format = part.charFormat();
            if (!format.hasProperty(kSaidColour))
                continue;
            const QColor shown = SpokenColour(static_cast<Bgr>(format.intProperty(kSaidColour)));
            if (format.foreground().color() == shown)
                continue;
            format.setForeground(shown);
            cursor.setPosition(part.position());
            cursor.setPosition(part.position() + part.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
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
    textFormat.setForeground(SpokenColour(colour));
    textFormat.setProperty(kSaidColour, static_cast<int>(colour));
    QTextCharFormat nameFormat = textFormat;
    nameFormat.setFontWeight(QFont::Bold);

    QTextCursor cursor(view_->document());
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    if (count() > 0)
        cursor.insertBlock();
    if (name.isEmpty()) {
        cursor.insertText(shown, textFormat);
    } else {
        // The name in bold and the words as the language orders them; each
        // part goes in as its own text, so nothing in a name or a line is
        // taken for a placeholder.
        //: A line of the conversation log. %1 is who speaks (a character, or the player's own name, in bold),
        //: %2 what they say.
        const QString line = tr("%1: %2");
        static const QRegularExpression marks(QStringLiteral("%[12]"));
        qsizetype from = 0;
        for (const QRegularExpressionMatch& mark : marks.globalMatch(line)) {
            cursor.insertText(line.mid(from, mark.capturedStart() - from), textFormat);
            if (mark.captured() == QLatin1String("%1"))
                cursor.insertText(name, nameFormat);
            else
                cursor.insertText(shown, textFormat);
            from = mark.capturedEnd();
        }
        cursor.insertText(line.mid(from), textFormat);
    }
    cursor.endEditBlock();
    scrollToNewest();
}

void ConversationLog::follow(int, const QString& text, Speaker, const QString& name, quint32 colour)
{
    add(text, name, colour);
}

void ConversationLog::rescale(Scale scale)
{
    view_->setFont(TextFont(scale, 10));
    view_->document()->setDocumentMargin(scale.px(120));
    setBodySize(grownBody(scale.size(kWidth, kHeight)));
}

void ConversationLog::toggle()
{
    if (isVisible()) {
        hide();
        return;
    }
    // At the game's size as the log opens.
    followGameScale();
    showPlaced();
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

void ConversationLog::showEvent(QShowEvent* event)
{
    FloatingPanel::showEvent(event);
    scrollToNewest();
}

void ConversationLog::scrollToNewest()
{
    QScrollBar* bar = view_->verticalScrollBar();
    bar->setValue(bar->maximum());
}

}  // namespace bramble
