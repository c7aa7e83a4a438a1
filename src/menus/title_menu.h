#pragma once

#include <QChar>
#include <QColor>
#include <QFont>
#include <QStaticText>
#include <QTimer>
#include <QWidget>
#include <array>

#include "drawing/scale.h"
#include "keys/click_targets.h"
#include "keys/player_actions.h"

class QKeyEvent;

namespace bramble {

class Clock;
class Random;
struct GameState;

// The title menu: "New Game", "Load Game" and "Quit", jittering and
// flickering in shades of blue; the word under the mouse larger and
// brighter. The window paints the three words itself, in one paint a tick.
//
// At the keyboard the lit word is the chosen one, as a focused button is:
// the arrows and Tab move the light, Enter and Space choose the word last
// lit, and each word's first letter chooses it at once (N, L and Q in
// English, the language's own letters in another). New Game is lit when
// the menu opens, as a default button would be. Its words are the things
// to click in it: the pad, the keyboard and a screen reader find them as
// its parts.
//
// Read aloud, the menu says its three words as it shows, and then each word
// as it is lit, by the mouse or a key.
//
// The settings are asked for beside the words, never among them: by the
// game's key for them (F9, or the player's own), by the pad's Back and by
// a right click.
class TitleMenu : public QWidget, public PaintedParts {
    Q_OBJECT
public:
    TitleMenu(GameState& state, Clock& clock, Random& random, QWidget* parent = nullptr);

    // One animation tick; the timer runs it at each paint, every kPaintMs.
    void tick();
    QTimer* timer() { return &timer_; }
    // The menu has done its work (a game starts): it stops animating, its
    // words and the settings are no longer chosen, and going away no longer
    // ends the program.
    void leave();

    // Word k (0 New Game, 1 Load Game, 2 Quit) as the last tick left it:
    // its text, where it stands in the window's pixels (its advance wide,
    // its line high), its face and its colour.
    struct Word {
        QString text;
        QRect place;
        QFont font;
        QColor colour;
    };
    const Word& word(int k) const { return words_[static_cast<std::size_t>(k % 3)]; }
    Scale scale() const { return scale_; }
    // Scale to fit switched while the menu shows: it takes the new size.
    void rescale();
    // The keys as the player has them: the settings' key is asked here too.
    void setBindings(const ActionBindings& bindings);

    // Once the menu has been left alone a while, a dim line at its foot says
    // how to open the settings, where the language is chosen: a player new
    // to the game finds them before it starts. A key or a click puts it off.
    QString settingsHint() const;
    // With a pad plugged in, the line names the pad's button too.
    void setPadPlugged(bool plugged);
    bool settingsHintShown() const { return hintShown_; }
    QRect settingsHintPlace() const { return hintPlace_; }
    QFont settingsHintFont() const;
    QTimer* quietTimer() { return &quiet_; }

    int paintedParts() const override { return 3; }
    QRect partPlace(int part) const override { return word(part).place; }
    QString partName(int part) const override { return word(part).text; }
    QString partKey(int part) const override { return keys_[static_cast<std::size_t>(part % 3)]; }

signals:
    void newGameStarted();
    void loadGameRequested();
    void settingsRequested();

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The words in the language chosen now.
    void retranslate();
    void setHover(int index);
    // The animation runs, or with calm screens stands, as chosen now.
    void followCalm();
    void choose(int index);
    void askForSettings();
    // A window the menu opened (New Game, Load Game, the settings) is up.
    bool busy() const;
    int wordAt(QPointF pos) const;
    int wordForKey(const QKeyEvent* event) const;  // -1: no word's key
    void showSettingsHint();
    void putOffSettingsHint();  // the player did something: the wait starts again
    void placeSettingsHint();

    GameState& state_;
    Clock& clock_;
    Random& random_;
    Scale scale_;
    std::array<Word, 3> words_{};
    std::array<QChar, 3> keys_{};  // each word's letter key, a capital
    std::array<QStaticText, 3> shown_{};  // the words laid out once per face
    std::array<QRect, 3> ink_{};         // their glyphs, from each word's corner
    int pressed_ = -1;  // the word a press started on
    // The word Enter chooses: the one last lit, by the mouse or a key. The
    // mouse off every word puts out the light but leaves the choice.
    int chosen_ = 0;
    QTimer timer_;
    bool leaving_ = false;
    int heard_ = -1;  // the lit word last read aloud
    ActionBindings bindings_;
    QTimer quiet_;  // how long the menu has been left alone
    bool hintShown_ = false;
    bool padPlugged_ = false;
    QRect hintPlace_;
    QString hintText_;  // as last placed: the keys, the pad and the language it names
};

// The title menu's formulas, apart from the widgets so tests can check them.
// labelWidth: the word's width in twips at its new size; windowWidth in twips;
// jitter, r1 and r2 the generator's draws in [0, 1).
int TitleLeft(int windowWidth, int labelWidth, bool hover, double jitter);
void TitleColour(bool hover, double r1, double r2, int* red, int* green, int* blue);
// The words' steady colours with calm screens: the lit word's and the others'.
QColor CalmTitleColour(bool hover);

}  // namespace bramble
