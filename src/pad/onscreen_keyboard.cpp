#include "pad/onscreen_keyboard.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "drawing/comfort.h"
#include "drawing/desktop.h"
#include "drawing/scale.h"
#include "panels/caption_bar.h"

namespace bramble {

namespace {

// Letters first: the pointer begins on the top row.
const char* const kRows[] = {"qwertyuiop", "asdfghjkl'", "zxcvbnm-.,", "1234567890"};
constexpr int kColumns = 10;
constexpr int kOwnRow = 4;  // the language's own letters, under the digits
constexpr int kGap = 8;  // pixels between the box's window and the keys

int keyCode(QChar c)
{
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        return Qt::Key_A + (c.unicode() - 'a');
    if (c.isDigit())
        return Qt::Key_0 + (c.unicode() - '0');
    switch (c.unicode()) {
    case '\'': return Qt::Key_Apostrophe;
    case '-': return Qt::Key_Minus;
    case '.': return Qt::Key_Period;
    default: return Qt::Key_Comma;
    }
}

// A key's letter in the case Shift gives it, letter by letter: a whole
// word's mapping turns German's ß into "SS", and back down into "ss", so
// the key would type two letters, and the wrong ones, after one Shift.
QString cased(QString text, bool upper)
{
    for (QChar& c : text)
        c = upper ? c.toUpper() : c.toLower();
    return text;
}

}  // namespace

OnscreenKeyboard::OnscreenKeyboard(QLineEdit* into)
    : QWidget(into->window(), Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus), into_(into)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette pal;
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::ButtonText, Qt::black);
    setPalette(pal);
    auto* grid = new QGridLayout(this);
    auto makeKey = [this, grid](const QString& caption, int row, int column, int span) {
        auto* key = new QPushButton(caption, this);
        key->setFocusPolicy(Qt::NoFocus);
        key->setAutoDefault(false);
        grid->addWidget(key, row, column, 1, span);
        return key;
    };
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < kColumns; ++column) {
            const QChar c = QLatin1Char(kRows[row][column]);
            QPushButton* key = makeKey(QString(c), row, column, 1);
            connect(key, &QPushButton::clicked, this, [this, c] {
                const QString text = shifted_ ? QString(c.toUpper()) : QString(c);
                type(keyCode(c), text);
                setShifted(false);
            });
            if (c.isLetter())
                letters_ << key;
        }
    // A name in French wants its é and ç: a row for the letters a language
    // writes beyond a to z, made for the widest and filled by retranslate(),
    // so a language chosen while the keys show brings its own.
    for (int column = 0; column < kColumns; ++column) {
        QPushButton* key = makeKey(QString(), kOwnRow, column, 1);
        connect(key, &QPushButton::clicked, this, [this, key] {
            type(Qt::Key_unknown, key->text());
            setShifted(false);
        });
        ownLetters_ << key;
    }
    const int last = kOwnRow + 1;
    shift_ = makeKey(QString(), last, 0, 2);
    connect(shift_, &QPushButton::clicked, this, [this] { setShifted(!shifted_); });
    space_ = makeKey(QString(), last, 2, 4);
    connect(space_, &QPushButton::clicked, this, [this] { type(Qt::Key_Space, QStringLiteral(" ")); });
    rubOut_ = makeKey(QString(), last, 6, 2);
    connect(rubOut_, &QPushButton::clicked, this, [this] { type(Qt::Key_Backspace, QString()); });
    done_ = makeKey(QString(), last, 8, 2);
    connect(done_, &QPushButton::clicked, this, &QWidget::close);
    setShifted(true);  // a name begins with a capital
    retranslate();
    // A text size chosen while the keys show takes them at once.
    connect(ComfortNotice::instance(), &ComfortNotice::changed, this, &OnscreenKeyboard::fitText);

    into->selectAll();
}

void OnscreenKeyboard::fitText()
{
    // At the size of the dialog it types into, its keys' letters at the
    // player's text size; the grid grows round them.
    const Scale scale = into_ ? WindowScale(into_) : Scale();
    setFont(TextFont(scale, 10));
    const int margin = scale.px(90);
    layout()->setContentsMargins(margin, margin, margin, margin);
    layout()->setSpacing(scale.px(45));
    // A key at least twice as wide as its letters are high, and as wide as
    // its words (a longer language's, larger text's) with the bevel beside.
    const int bevel = 2 * (style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, this) +
                           style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this));
    for (QPushButton* key : findChildren<QPushButton*>())
        key->setMinimumWidth(std::max(key->fontMetrics().height() * 2,
                                      key->fontMetrics().horizontalAdvance(key->text()) + bevel));
    // The keys' new sizes count now, not at the events that would tell the
    // grid later: shown or not, the keys stand inside at once.
    layout()->invalidate();
    adjustSize();
    if (into_)
        place();
    layout()->setGeometry(rect());
}

void OnscreenKeyboard::retranslate()
{
    //: The on-screen keyboard's window caption (a pad's player types a
    //: name with it).
    setWindowTitle(tr("Keys"));
    //: The on-screen keyboard's key that makes the next letter a capital:
    //: two letter keys wide.
    shift_->setText(tr("Shift"));
    //: The on-screen keyboard's space bar: four letter keys wide.
    space_->setText(tr("Space"));
    //: The on-screen keyboard's key that rubs out the letter before the
    //: cursor: two letter keys wide.
    rubOut_->setText(tr("Rub out"));
    //: The on-screen keyboard's key that puts it away, the name typed:
    //: two letter keys wide.
    done_->setText(tr("Done"));

    //: The on-screen keyboard's row of this language's own letters, those
    //: its names are written with beyond a to z, in lower case, at most ten
    //: ("éèêëàâçîïô"); anything but letters, as the English "-", leaves the
    //: row out.
    const QString own = tr("-", "letters beyond a to z");
    QString letters;
    for (const QChar c : own)
        if (c.isLetter() && letters.size() < kColumns)
            letters += c.toLower();
    for (int column = 0; column < kColumns; ++column) {
        QPushButton* key = ownLetters_[column];
        const QString letter = column < letters.size() ? letters.mid(column, 1) : QString();
        key->setText(cased(letter, shifted_));
        key->setVisible(!letter.isEmpty());
    }
    fitText();
}

void OnscreenKeyboard::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

QPushButton* OnscreenKeyboard::key(const QString& text) const
{
    for (QPushButton* key : findChildren<QPushButton*>())
        if (!key->isHidden() && key->text().compare(text, Qt::CaseInsensitive) == 0)
            return key;
    return nullptr;
}

void OnscreenKeyboard::type(int key, const QString& text)
{
    if (!into_)
        return;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(into_, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(into_, &release);
}

void OnscreenKeyboard::setShifted(bool on)
{
    shifted_ = on;
    for (QPushButton* key : letters_ + ownLetters_)
        key->setText(cased(key->text(), on));
}

void OnscreenKeyboard::place()
{
    // Beneath the box's window, else above it, else over its foot: always
    // on the screen, and the box itself in sight where there is room.
    const QRect owner = OuterPlace(into_->window());
    QScreen* screen = into_->screen() ? into_->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : owner;
    QRect place(QPoint(0, 0), size());
    place.moveLeft(std::clamp(owner.center().x() - width() / 2, area.left(), std::max(area.left(), area.right() - width())));
    if (owner.bottom() + kGap + height() <= area.bottom())
        place.moveTop(owner.bottom() + kGap);
    else if (owner.top() - kGap - height() >= area.top())
        place.moveTop(owner.top() - kGap - height());
    else
        place.moveBottom(area.bottom());
    setGeometry(place);  // frameless: its inside is all of it
}

void OnscreenKeyboard::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

void OnscreenKeyboard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(kFrameColour);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void OnscreenKeyboard::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    emit finished();
}

}  // namespace bramble
