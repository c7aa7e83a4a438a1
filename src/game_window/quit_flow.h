#pragma once

#include <QString>

namespace bramble {

struct Session;

// Whether the game window may close. The player's close (the close
// control, Ctrl+Q, the pad's Start) asks "Quit?" and "Save?"; the story's
// ending closes it without a word. Once closed it is gone for good: no
// wait, card or question goes on against it.
class QuitFlow {
public:
    explicit QuitFlow(Session& session) : session_(session) {}

    // The ending: the next close asks nothing.
    void endGame() { ending_ = true; }
    // Asks the player where it must; true when the window is to close, and
    // from then on it is gone.
    bool agree(const QString& saveDirectory);
    // The window went, or is going: a script stops at its next wait.
    bool gone() const { return gone_; }
    void abandon() { gone_ = true; }

private:
    Session& session_;
    bool ending_ = false;
    bool gone_ = false;
};

}  // namespace bramble
