#include "menus/new_game_dialog.h"

#include <QButtonGroup>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "drawing/comfort.h"
#include "drawing/fonts.h"
#include "drawing/picture_store.h"
#include "drawing/scale.h"
#include "drawing/word_room.h"
#include "panels/caption_bar.h"
#include "panels/held_inside.h"
#include "panels/message_box.h"
#include "world/floor.h"

namespace bramble {

namespace {

QLabel* teaser(QRect place, QFont font, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Legible(FromBgr(0x00FF8080)));
    label->setPalette(pal);
    label->setFont(font);
    label->setGeometry(place);
    return label;
}

// Its words, and its size for them: the width stays, the height follows the
// wrapped text, at least the height it was given.
void setTeaser(QLabel* label, const QString& text, QRect place)
{
    label->setText(text);
    label->resize(place.width(), std::max(place.height(), label->heightForWidth(place.width())));
}

}  // namespace

NewGameDialog::NewGameDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setWindowIcon(PictureStore::instance().windowIcon(QStringLiteral("newgame")));
    setModal(true);
    // At the size of the menu that opens it, and its boxes too; larger
    // text makes the whole dialog larger, so that nothing in it is cut.
    SetWindowScale(this, WindowScale(parent));
    const Scale s = DialogScale(parent, QSize(2295, 2955));
    setFont(s.font(8));
    // Its caption is its own, above the layout, with no control at all.
    QWidget* body = DrawnFrame(this, s.size(2295, 2955), false, s);
    body_ = body;
    setAutoFillBackground(true);
    const QColor light = FromBgr(0x00FFC0C0);
    QPalette pal;
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::white);
    pal.setColor(QPalette::Base, Qt::black);
    pal.setColor(QPalette::Text, light);
    pal.setColor(QPalette::ButtonText, Qt::black);
    setPalette(pal);

    const QFont font = s.font(8);
    askedAt_ = s.rect(360, 120, 1590, 375);
    asked_ = teaser(askedAt_, font, body);
    name_ = new QLineEdit(body);
    // The question names the box, for whatever reads the dialog out.
    asked_->setBuddy(name_);
    name_->setGeometry(s.rect(120, 600, 2055, 285));
    name_->setFont(font);
    genderAt_ = s.rect(120, 960, 1995, 390);
    gender_ = teaser(genderAt_, font, body);

    QPalette optionPal = pal;
    optionPal.setColor(QPalette::WindowText, light);
    optionPal.setColor(QPalette::Base, QColor(224, 224, 240));  // the round indicator stays visible on black
    male_ = new QRadioButton(body);
    female_ = new QRadioButton(body);
    for (QRadioButton* option : {male_, female_}) {
        option->setPalette(optionPal);
        option->setFont(font);
    }
    male_->setGeometry(s.rect(120, 1440, 975, 255));
    female_->setGeometry(s.rect(1200, 1440, 975, 255));
    auto* group = new QButtonGroup(this);
    group->addButton(male_);
    group->addButton(female_);

    sureAt_ = s.rect(480, 1800, 1335, 435);
    sure_ = teaser(sureAt_, font, body);
    go_ = new QPushButton(body);
    go_->setGeometry(s.rect(120, 2280, 2055, 255));
    go_->setFont(font);
    // Enter starts the game from the name box and the choices; on a button
    // with the focus it presses that button (autoDefault, as on "scared").
    go_->setDefault(true);
    go_->setAutoDefault(true);
    scared_ = new QPushButton(body);
    scared_->setGeometry(s.rect(120, 2550, 2055, 255));
    scared_->setFont(font);
    scared_->setAutoDefault(true);
    KeepMadePlaces(this, body);
    retranslate();
    connect(go_, &QPushButton::clicked, this, &NewGameDialog::go);
    connect(scared_, &QPushButton::clicked, this, &QDialog::reject);
    name_->setFocus();
    HoldInside(this, HeldAs::Modal);
}

void NewGameDialog::retranslate()
{
    //: The New Game dialog's caption, drawn in its own frame.
    setWindowTitle(tr("New Game"));
    //: Over the name box of the New Game dialog: the narrator teases the
    //: player. Two lines at most, in a box narrower than the dialog.
    setTeaser(asked_, tr("What is your name,  unfortunate one?"), askedAt_);
    //: Over the two gender choices of the New Game dialog. Two lines at most.
    setTeaser(gender_, tr("...and what is your gender?   I can't tell by your face."), genderAt_);
    //: The first of the two gender choices, a round button half the
    //: dialog wide.
    male_->setText(tr("Male"));
    //: The second of the two gender choices, a round button half the
    //: dialog wide.
    female_->setText(tr("Female"));
    //: Over the New Game dialog's two buttons. Two short lines at most.
    setTeaser(sure_, tr("Are you sure you want to do this?"), sureAt_);
    //: The New Game dialog's button that starts the game: one line, the
    //: dialog's width.
    go_->setText(tr("Just get on with it,  Freak!"));
    //: The New Game dialog's button that goes back to the title menu: one
    //: line, the dialog's width.
    scared_->setText(tr("It's too scary mummy."));
    // Words longer than the English the dialog was laid out for get the
    // room they need: the dialog grows, the words keep their size.
    GrowForWords(this, body_);
}

void NewGameDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void NewGameDialog::go()
{
    answer_ = CheckNewGame(name_->text(), male_->isChecked(), female_->isChecked());
    for (const Notice& notice : answer_.notices)
        AskBox(this, notice.text, notice.title, Buttons::Ok);
    if (answer_.accepted)
        accept();
}

}  // namespace bramble
