#include "menus/new_game_dialog.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "window/caption_bar.h"
#include "window/comfort.h"
#include "window/fonts.h"
#include "window/message_box.h"
#include "window/picture_store.h"
#include "window/scale.h"
#include "world/floor.h"

namespace bramble {

namespace {

QLabel* teaser(const QString& text, QRect place, QFont font, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, FromBgr(0x00FF8080));
    label->setPalette(pal);
    label->setFont(font);
    label->setGeometry(place);
    // Sizes itself: the width stays, the height follows the wrapped text.
    label->resize(place.width(), std::max(place.height(), label->heightForWidth(place.width())));
    return label;
}

}  // namespace

NewGameDialog::NewGameDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("New Game"));
    setWindowIcon(PictureStore::instance().windowIcon(QStringLiteral("newgame")));
    setModal(true);
    // At the size of the menu that opens it, and its boxes too; larger
    // text makes the whole dialog larger, so that nothing in it is cut.
    SetWindowScale(this, WindowScale(parent));
    const Scale s = DialogScale(parent, QSize(2295, 2955));
    setFont(s.font(8));
    // Its caption is its own, above the layout, with no control at all.
    QWidget* body = DrawnFrame(this, s.size(2295, 2955), false, s);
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
    QLabel* asked = teaser(QStringLiteral("What is your name,  unfortunate one?"), s.rect(360, 120, 1590, 375), font, body);
    name_ = new QLineEdit(body);
    // The question names the box, for whatever reads the dialog out.
    asked->setBuddy(name_);
    name_->setGeometry(s.rect(120, 600, 2055, 285));
    name_->setFont(font);
    teaser(QStringLiteral("...and what is your gender?   I can't tell by your face."), s.rect(120, 960, 1995, 390),
           font, body);

    QPalette optionPal = pal;
    optionPal.setColor(QPalette::WindowText, light);
    optionPal.setColor(QPalette::Base, QColor(224, 224, 240));  // the round indicator stays visible on black
    male_ = new QRadioButton(QStringLiteral("Male"), body);
    female_ = new QRadioButton(QStringLiteral("Female"), body);
    for (QRadioButton* option : {male_, female_}) {
        option->setPalette(optionPal);
        option->setFont(font);
    }
    male_->setGeometry(s.rect(120, 1440, 975, 255));
    female_->setGeometry(s.rect(1200, 1440, 975, 255));
    auto* group = new QButtonGroup(this);
    group->addButton(male_);
    group->addButton(female_);

    teaser(QStringLiteral("Are you sure you want to do this?"), s.rect(480, 1800, 1335, 435), font, body);
    go_ = new QPushButton(QStringLiteral("Just get on with it,  Freak!"), body);
    go_->setGeometry(s.rect(120, 2280, 2055, 255));
    go_->setFont(font);
    go_->setDefault(true);
    go_->setAutoDefault(true);
    scared_ = new QPushButton(QStringLiteral("It's too scary mummy."), body);
    scared_->setGeometry(s.rect(120, 2550, 2055, 255));
    scared_->setFont(font);
    scared_->setAutoDefault(false);
    connect(go_, &QPushButton::clicked, this, &NewGameDialog::go);
    connect(scared_, &QPushButton::clicked, this, &QDialog::reject);
    name_->setFocus();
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
