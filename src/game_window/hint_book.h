#pragma once

#include <QStringList>
#include <optional>

#include "panels/floating_panel.h"
#include "story/hints.h"

class QPushButton;
class QTextBrowser;

namespace bramble {

// Pelwin's hint book: a tool window over the main window, in the look of the
// conversation log. Its page tells the story so far and names the goal the
// logic worked out; the hints for that goal come one at a time, only when
// asked for. The book decides nothing: it shows the page it is given.
class HintBook : public FloatingPanel {
    Q_OBJECT
public:
    // The parent is the main window: the book floats over it and keys it
    // does not use go to it, so the game's keys work while it is open.
    explicit HintBook(QWidget* parent = nullptr);

    // The page for the story as it stands. The hints already asked for
    // stay shown while the goal is the same one. True when the goal changed.
    bool setPage(const std::optional<Goal>& goal, const QStringList& recap);
    // Opens the book at the game's size, where the player left it or
    // else beside the floor.
    void open();
    // The next hint, or, once there is none left to give, away with the book.
    void askMore();

    // How many hints of this goal are shown, 0..3.
    int revealed() const { return revealed_; }
    // The page as the player reads it, a paragraph a line.
    QStringList lines() const;
    QPushButton* moreButton() const { return more_; }

protected:
    void rescale(Scale scale) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The book's own words, in the language of the moment.
    void retranslate();
    static QString whatNow();
    int hintCount() const;
    void render();

    QTextBrowser* page_ = nullptr;
    QPushButton* more_ = nullptr;
    std::optional<Goal> goal_;
    QStringList recap_;
    int revealed_ = 0;
};

}  // namespace bramble
