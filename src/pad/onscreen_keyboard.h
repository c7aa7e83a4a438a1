#pragma once

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace bramble {

// Keys on the screen for a player with a pad and no keyboard: letters,
// digits and a few marks, the language's own letters (é, ç in French),
// Shift, Space, a key that rubs out and Done. Each key types into the text
// box as the real key would, so the box's own rules (its length, its
// selection) hold; it opens with the box's text chosen, so the first key
// replaces a name put there in advance. A small window of the box's own
// window, beneath it where the screen has room, so a modal dialog still
// lets it be clicked; it never takes the keyboard focus from the box.
class OnscreenKeyboard : public QWidget {
    Q_OBJECT
public:
    explicit OnscreenKeyboard(QLineEdit* into);

    QLineEdit* into() const { return into_; }
    // The key that says `text` ("a", "Shift", "Space", "Rub out", "Done" in
    // English).
    QPushButton* key(const QString& text) const;
    bool shifted() const { return shifted_; }

signals:
    // Done, or closed: the window hides and the box keeps what was typed.
    void finished();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The words on its keys in the language chosen now.
    void retranslate();
    void type(int key, const QString& text);
    void setShifted(bool on);
    // Its keys at the player's text size, and its place for that size.
    void fitText();
    void place();

    QPointer<QLineEdit> into_;
    QList<QPushButton*> letters_;
    QList<QPushButton*> ownLetters_;  // the language's own, hidden where it has none
    QPushButton* shift_ = nullptr;
    QPushButton* space_ = nullptr;
    QPushButton* rubOut_ = nullptr;
    QPushButton* done_ = nullptr;
    bool shifted_ = false;
};

}  // namespace bramble
