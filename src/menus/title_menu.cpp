#include "menus/title_menu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QShowEvent>
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/clock.h"
#include "core/game_state.h"
#include "core/random.h"
#include "drawing/comfort.h"
#include "drawing/desktop.h"
#include "drawing/fonts.h"
#include "drawing/picture_store.h"
#include "game_window/accessibility.h"
#include "menus/new_game_dialog.h"
#include "panels/caption_bar.h"
#include "panels/message_box.h"
#include "speech/reading_aloud.h"
#include "world/floor.h"

namespace bramble {

namespace {
constexpr int kTops[3] = {240, 960, 1680};  // twips
// The menu's words, translated each time they are laid out. The window is
// 3930 twips wide (262 pixels at 96 dpi) and the lit word is drawn at 24
// points, bold and italic: a word much past 14 letters overruns it.
const char* const kWords[3] = {
    //: The title menu's first word, drawn large in the window's middle.
    //: About 14 letters at most: the lit word is 24 points.
    QT_TRANSLATE_NOOP("bramble::TitleMenu", "New Game"),
    //: The title menu's second word. About 14 letters at most.
    QT_TRANSLATE_NOOP("bramble::TitleMenu", "Load Game"),
    //: The title menu's third word. About 14 letters at most.
    QT_TRANSLATE_NOOP("bramble::TitleMenu", "Quit"),
};
// The key that chooses each word at once: its word's first letter, in the
// language the words are in, so that the key is the one the player reads.
const char* const kKeys[3] = {
    //: The letter key that chooses the title menu's first word ("New
    //: Game") at once: one letter, best that word's first. The three
    //: title menu keys must differ.
    QT_TRANSLATE_NOOP("bramble::TitleMenu", "N"),
    //: The letter key that chooses the title menu's second word ("Load
    //: Game") at once: one letter, best that word's first.
    QT_TRANSLATE_NOOP("bramble::TitleMenu", "L"),
    //: The letter key that chooses the title menu's third word ("Quit") at
    //: once: one letter, best that word's first.
    QT_TRANSLATE_NOOP("bramble::TitleMenu", "Q"),
};
// As long as the splash waits before it says how to go on.
constexpr int kHintAfterMs = 6000;
constexpr double kHintPoints = 8;
// Paler than the words' blue and small: readable on the black, its thin
// strokes too, without calling as loud as the words.
constexpr Bgr kHintColour = 0x00F0A0A0;
}  // namespace

int TitleLeft(int windowWidth, int labelWidth, bool hover, double jitter)
{
    const int h = hover ? 1 : 0;
    return static_cast<int>(std::lround((windowWidth - labelWidth) / 2.0 + 50.0 * (h + 1) * jitter - 25));
}

void TitleColour(bool hover, double r1, double r2, int* red, int* green, int* blue)
{
    double b = 64 + 64 * r1;
    if (hover)
        b += 128;
    const double d = 1 + 10 * r2;
    auto clamp = [](double v) { return std::min(255, static_cast<int>(std::lround(v))); };
    *red = clamp(b / d);
    *green = clamp(b / d);
    *blue = clamp(b);
}

QColor CalmTitleColour(bool hover)
{
    // The New Game word's colour before its first flicker, and the light
    // the flicker reaches at its brightest.
    return hover ? QColor(224, 224, 255) : FromBgr(0x00FF8080);
}

TitleMenu::TitleMenu(GameState& state, Clock& clock, Random& random, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      state_(state), clock_(clock), random_(random), scale_(ScreenScale(this))
{
    // A blank caption: an empty one would have the window system show the
    // program's name there instead.
    setWindowTitle(QStringLiteral(" "));
    setWindowIcon(PictureStore::instance().windowIcon(QStringLiteral("title")));
    // The boxes it opens come at its size.
    SetWindowScale(this, scale_);
    setFont(scale_.font(8));
    // Every pixel is painted here, black where no word is: one painter a
    // tick.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette pal;
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setFixedSize(scale_.size(3930, 2475));
    setMouseTracking(true);
    QuitKeyCloses(this);
    retranslate();
    // New Game is lit from the first picture on, so Enter's choice is seen
    // before anything is pressed; a screen reader hears it as focused once
    // the menu shows.
    setHover(chosen_);
    // The words are a picture of the moment's clock, so the ticks between
    // two paints would only be drawn over unseen: one tick a paint.
    timer_.setInterval(kPaintMs);
    connect(&timer_, &QTimer::timeout, this, &TitleMenu::tick);
    // The first tick runs before the window is shown: the words are already
    // centred and coloured when it appears.
    tick();
    followCalm();
    connect(ComfortNotice::instance(), &ComfortNotice::changed, this, &TitleMenu::followCalm);
    quiet_.setSingleShot(true);
    quiet_.setInterval(kHintAfterMs);
    connect(&quiet_, &QTimer::timeout, this, &TitleMenu::showSettingsHint);
}

void TitleMenu::setBindings(const ActionBindings& bindings)
{
    bindings_ = bindings;
    placeSettingsHint();
}

void TitleMenu::setPadPlugged(bool plugged)
{
    padPlugged_ = plugged;
    placeSettingsHint();
}

QString TitleMenu::settingsHint() const
{
    const QString keys = KeyList(bindings_, PlayerAction::Settings);
    // At the title the pad's help button opens the settings: there is no help.
    const std::vector<PadButton> pad = bindings_.pad(PlayerAction::Help);
    if (padPlugged_ && !pad.empty() && !keys.isEmpty())
        //: At the foot of the title menu, dim, once the player has left it
        //: alone a while, with a game pad plugged in: the settings' key (%1,
        //: "F9"), the pad's button (%2, "Back") or a right-click opens the
        //: settings. One short line, the title window's width (about 35
        //: letters) at 8 points.
        return tr("%1, %2 or right-click: settings").arg(keys, PadName(pad.front()));
    if (keys.isEmpty())
        //: At the foot of the title menu, dim, once the player has left it
        //: alone a while: a right-click opens the settings. One short line,
        //: the title window's width (about 35 letters) at 8 points.
        return tr("Right-click: settings");
    //: At the foot of the title menu, dim, once the player has left it
    //: alone a while: the settings' key (%1, "F9") or a right-click opens
    //: the settings. One short line, the title window's width (about 35
    //: letters) at 8 points.
    return tr("%1 or right-click: settings").arg(keys);
}

QFont TitleMenu::settingsHintFont() const { return scale_.font(kHintPoints); }

void TitleMenu::placeSettingsHint()
{
    // Centred at the foot, under the lowest word's line: it is never one
    // of the words.
    const QFontMetrics metrics(settingsHintFont());
    hintText_ = settingsHint();
    const QSize size(metrics.horizontalAdvance(hintText_), metrics.height());
    const QRect was = hintPlace_;
    hintPlace_ = QRect(QPoint((width() - size.width()) / 2, height() - size.height() - scale_.px(30)), size);
    setAccessibleDescription(hintText_);
    if (hintShown_)
        update(was.united(hintPlace_));
}

void TitleMenu::putOffSettingsHint()
{
    if (!hintShown_ && !leaving_ && isVisible())
        quiet_.start();
}

void TitleMenu::showSettingsHint()
{
    if (hintShown_ || leaving_ || !isVisible())
        return;
    hintShown_ = true;
    placeSettingsHint();
    update(hintPlace_);
    ReadHintAloud(this, hintText_);
}

void TitleMenu::retranslate()
{
    for (int k = 0; k < 3; ++k) {
        const auto i = static_cast<std::size_t>(k);
        words_[i].text = tr(kWords[k]);
        const QString key = tr(kKeys[k]).trimmed();
        keys_[i] = key.isEmpty() ? QChar(QLatin1Char(kKeys[k][0])) : key.at(0).toUpper();
    }
    //: What a screen reader calls the title window.
    setAccessibleName(tr("Title menu"));
    placeSettingsHint();
}

void TitleMenu::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // The settings chose a language over the menu: its words are measured
    // and lit again at once, in their new places.
    retranslate();
    tick();
    if (isVisible())
        TellFocus({this, chosen_, {}});
}

void TitleMenu::followCalm()
{
    if (leaving_)
        return;
    // Calm, the words change only when the light moves, and each change is
    // drawn as it happens. A menu made ready behind the splash waits to be
    // shown before it flickers.
    if (Comforts().calm || !isVisible())
        timer_.stop();
    else if (!timer_.isActive())
        timer_.start();
    tick();
    // High contrast turned on or off lights the hint's words too.
    if (hintShown_)
        update(hintPlace_);
}

void TitleMenu::tick()
{
    // Every draw of a tick is seeded from the same moment: one look at the
    // clock, which costs a look at the time zone each time.
    const double now = clock_.SecondsSinceMidnight();
    random_.Reseed(now);
    const int windowWidth = scale_.twips(OuterPlace(this).width());
    QRegion dirty;
    for (int k = 0; k < 3; ++k) {
        random_.Reseed(now);
        const auto i = static_cast<std::size_t>(k);
        Word& word = words_[i];
        const QRect wasInk = ink_[i].translated(word.place.topLeft());
        const bool hover = state_.TitleHover[i] == 1;
        const double points = hover ? 24 : 18;
        // A new size or a new language: the word is measured again.
        if (word.font.pointSizeF() != points * scale_.factor() || shown_[i].text() != word.text) {
            word.font = scale_.font(points, true, true);
            const QFontMetrics metrics(word.font);
            word.place.setSize(QSize(metrics.horizontalAdvance(word.text), metrics.height()));
            // The glyphs as drawn, with a pixel around them for their
            // smoothed edges: what a move must paint again.
            ink_[i] = metrics.boundingRect(word.text).translated(0, metrics.ascent()).adjusted(-1, -1, 1, 1);
            shown_[i].setText(word.text);
            shown_[i].prepare(QTransform(), word.font);
        }
        const double jitter = random_.Next();
        // Calm, each word stands centred: the draw a centred word would take.
        const int left = Comforts().calm ? TitleLeft(windowWidth, scale_.twips(word.place.width()), false, 0.5)
                                         : TitleLeft(windowWidth, scale_.twips(word.place.width()), hover, jitter);
        word.place.moveTopLeft(QPoint(scale_.px(left), scale_.px(kTops[k])));
        dirty += wasInk;
        dirty += ink_[i].translated(word.place.topLeft());
    }
    for (int k = 0; k < 3; ++k) {
        random_.Reseed(now);
        const double r1 = random_.Next(), r2 = random_.Next();
        int red = 0, green = 0, blue = 0;
        const bool hover = state_.TitleHover[static_cast<std::size_t>(k)] == 1;
        TitleColour(hover, r1, r2, &red, &green, &blue);
        words_[static_cast<std::size_t>(k)].colour =
            Legible(Comforts().calm ? CalmTitleColour(hover) : QColor(red, green, blue));
    }
    // One paint for the three words, where they were and where they are.
    update(dirty);
}

void TitleMenu::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.fillRect(event->rect(), Qt::black);
    for (std::size_t k = 0; k < 3; ++k) {
        p.setFont(words_[k].font);
        p.setPen(words_[k].colour);
        p.drawStaticText(words_[k].place.topLeft(), shown_[k]);
    }
    if (hintShown_ && event->rect().intersects(hintPlace_)) {
        p.setFont(settingsHintFont());
        p.setPen(Legible(FromBgr(kHintColour)));
        p.drawText(hintPlace_, Qt::AlignCenter, hintText_);
    }
}

int TitleMenu::wordAt(QPointF pos) const
{
    for (int k = 0; k < 3; ++k)
        if (words_[static_cast<std::size_t>(k)].place.contains(pos.toPoint()))
            return k;
    return -1;
}

void TitleMenu::setHover(int index)
{
    state_.TitleHover = {0, 0, 0};
    if (index >= 0 && index < 3)
        state_.TitleHover[static_cast<std::size_t>(index)] = 1;
    // A word is read as it is lit, once: the pointer moving over it or
    // coming back to it off the bare window says it again.
    if (index != heard_ && isVisible()) {
        heard_ = index;
        if (index >= 0 && index < 3)
            ReadAloud(word(index).text, Heard::Name);
    }
}

void TitleMenu::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    followCalm();
    TellFocus({this, chosen_, {}});
    heard_ = chosen_;  // the lit word is the first said
    QStringList words;
    for (int k = 0; k < 3; ++k)
        words << word((chosen_ + k) % 3).text;
    ReadAloud(words.join(QLatin1String(", ")), Heard::Screen);
    quiet_.start();
}

void TitleMenu::mouseMoveEvent(QMouseEvent* event)
{
    // Over a word it is hovered, and stays so until the mouse is over the
    // bare window or another word.
    const int over = wordAt(event->position());
    const auto was = state_.TitleHover;
    setHover(over);
    if (over >= 0 && over != chosen_) {
        chosen_ = over;
        TellFocus({this, chosen_, {}});
    }
    // Calm, no timer draws the light where the mouse took it.
    if (Comforts().calm && state_.TitleHover != was)
        tick();
    QWidget::mouseMoveEvent(event);
}

void TitleMenu::keyPressEvent(QKeyEvent* event)
{
    putOffSettingsHint();
    const auto light = [this](int index) {
        chosen_ = (index + 3) % 3;
        setHover(chosen_);
        TellFocus({this, chosen_, {}});
        tick();  // lit at once, not at the next paint's tick
    };
    // The menu's own keys come first; the settings' key is any other.
    const auto elsewhere = [this, event] {
        if (bindings_.forKey(event->keyCombination()) == PlayerAction::Settings)
            askForSettings();
        else
            QWidget::keyPressEvent(event);
    };
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        elsewhere();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
    case Qt::Key_Backtab:
        light(chosen_ - 1);
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        light(chosen_ + 1);
        break;
    case Qt::Key_Tab:
        light(event->modifiers() & Qt::ShiftModifier ? chosen_ - 1 : chosen_ + 1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        light(chosen_);
        choose(chosen_);
        break;
    default:
        if (const int index = wordForKey(event); index >= 0) {
            light(index);
            choose(index);
        } else {
            elsewhere();
        }
    }
}

int TitleMenu::wordForKey(const QKeyEvent* event) const
{
    // A letter's key code is its capital where Qt has one (Key_C, Key_Eacute);
    // for other scripts the text typed tells the letter.
    const QString typed = event->text().toUpper();
    for (int k = 0; k < 3; ++k) {
        const QChar key = keys_[static_cast<std::size_t>(k)];
        if (event->key() == key.unicode() || (typed.size() == 1 && typed.at(0) == key))
            return k;
    }
    return -1;
}

void TitleMenu::rescale()
{
    scale_ = ScreenScale(this);
    SetWindowScale(this, scale_);
    setFont(scale_.font(8));
    setFixedSize(scale_.size(3930, 2475));
    placeSettingsHint();
    tick();  // the words take their faces at the new size
    update();
}

void TitleMenu::contextMenuEvent(QContextMenuEvent*)
{
    askForSettings();
}

void TitleMenu::askForSettings()
{
    if (!leaving_)
        emit settingsRequested();
}

bool TitleMenu::busy() const
{
    const QList<QWidget*> children = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    return std::any_of(children.begin(), children.end(), [](const QWidget* w) { return w->isWindow() && w->isVisible(); });
}

bool TitleMenu::focusNextPrevChild(bool)
{
    return false;  // Tab moves between the words, which are no widgets
}

void TitleMenu::mousePressEvent(QMouseEvent* event)
{
    putOffSettingsHint();
    pressed_ = event->button() == Qt::LeftButton ? wordAt(event->position()) : -1;
}

void TitleMenu::mouseReleaseEvent(QMouseEvent* event)
{
    // A click is a press and a release on the same word.
    const int pressed = std::exchange(pressed_, -1);
    if (pressed >= 0 && event->button() == Qt::LeftButton && wordAt(event->position()) == pressed)
        choose(pressed);
}

void TitleMenu::choose(int index)
{
    // A game is on its way, or a window of the menu's is open: the keys of
    // a quick player that come in between choose nothing.
    if (leaving_ || busy())
        return;
    switch (index) {
    case 0: {
        // Opened and answered by its signal, never waited on in a loop of
        // its own: keys that come after the answer and before the game
        // takes over find no loop under them to pull the menu from.
        auto* dialog = new NewGameDialog(this);
        connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
        connect(dialog, &QDialog::accepted, this, [this, dialog] {
            StartNewGame(state_, dialog->answer());
            leave();
            emit newGameStarted();
        });
        dialog->show();
        break;
    }
    case 1:
        emit loadGameRequested();
        break;
    case 2: {
        //: The question of the box the title menu's Quit asks; Yes or No
        //: answer it.
        const QString question = tr("Quit?");
        //: The caption of the box the title menu's Quit asks.
        const QString caption = tr("Confirm");
        if (AskBox(this, question, caption, Buttons::YesNo) == Answer::Yes)
            QApplication::exit(0);  // at once: no other window is asked
        break;
    }
    }
}

void TitleMenu::leave()
{
    leaving_ = true;
    timer_.stop();
    quiet_.stop();
}

void TitleMenu::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (!leaving_)
        QApplication::exit(0);  // closing the title window ends the program
}

}  // namespace bramble
