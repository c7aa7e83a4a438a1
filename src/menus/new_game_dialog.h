#pragma once

#include <QDialog>
#include <QRect>

#include "interaction/new_game.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace bramble {

// NewGame: asks the player's name and gender, teases a little, and accepts
// once both are given.
class NewGameDialog : public QDialog {
    Q_OBJECT
public:
    explicit NewGameDialog(QWidget* parent = nullptr);

    const NewGameAnswer& answer() const { return answer_; }
    QLineEdit* nameBox() const { return name_; }
    QRadioButton* male() const { return male_; }
    QRadioButton* female() const { return female_; }
    QPushButton* goButton() const { return go_; }
    QPushButton* scaredButton() const { return scared_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    // Its words in the language chosen now.
    void retranslate();
    void go();

    // The teasing lines and where each was placed: a line grows down to
    // hold its words, never narrower.
    QLabel* asked_ = nullptr;
    QLabel* gender_ = nullptr;
    QLabel* sure_ = nullptr;
    QRect askedAt_, genderAt_, sureAt_;
    QWidget* body_ = nullptr;  // inside its drawn frame
    QLineEdit* name_ = nullptr;
    QRadioButton* male_ = nullptr;
    QRadioButton* female_ = nullptr;
    QPushButton* go_ = nullptr;
    QPushButton* scared_ = nullptr;
    NewGameAnswer answer_;
};

}  // namespace bramble
