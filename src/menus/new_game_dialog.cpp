#include "menus/new_game_dialog.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "window/caption_bar.h"
#include "window/fonts.h"
#include "window/message_box.h"
#include "window/picture_store.h"
#include "world/floor.h"

namespace bramble {

namespace {

QLabel* teaser(const QString& text, QRect place, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, FromBgr(0x00FF8080));
    label->setPalette(pal);
    label->setFont(GameFont(8));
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
    // Its caption is its own, above the layout, with no control at all.
    QWidget* body = DrawnFrame(this, QSize(ToPixels(2295), ToPixels(2955)), false);
    setAutoFillBackground(true);
    const QColor light = FromBgr(0x00FFC0C0);
    QPalette pal;
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::white);
    pal.setColor(QPalette::Base, Qt::black);
    pal.setColor(QPalette::Text, light);
    pal.setColor(QPalette::ButtonText, Qt::black);
    setPalette(pal);

    teaser(QStringLiteral("What is your name,  unfortunate one?"), TwipsRect(360, 120, 1590, 375), body);
    name_ = new QLineEdit(body);
    name_->setGeometry(TwipsRect(120, 600, 2055, 285));
    name_->setFont(GameFont(8));
    teaser(QStringLiteral("...and what is your gender?   I can't tell by your face."), TwipsRect(120, 960, 1995, 390),
           body);

    QPalette optionPal = pal;
    optionPal.setColor(QPalette::WindowText, light);
    optionPal.setColor(QPalette::Base, QColor(224, 224, 240));  // the round indicator stays visible on black
    male_ = new QRadioButton(QStringLiteral("Male"), body);
    female_ = new QRadioButton(QStringLiteral("Female"), body);
    for (QRadioButton* option : {male_, female_}) {
        option->setPalette(optionPal);
        option->setFont(GameFont(8));
    }
    male_->setGeometry(TwipsRect(120, 1440, 975, 255));
    female_->setGeometry(TwipsRect(1200, 1440, 975, 255));
    auto* group = new QButtonGroup(this);
    group->addButton(male_);
    group->addButton(female_);

    teaser(QStringLiteral("Are you sure you want to do this?"), TwipsRect(480, 1800, 1335, 435), body);
    go_ = new QPushButton(QStringLiteral("Just get on with it,  Freak!"), body);
    go_->setGeometry(TwipsRect(120, 2280, 2055, 255));
    go_->setFont(GameFont(8));
    go_->setDefault(true);
    go_->setAutoDefault(true);
    scared_ = new QPushButton(QStringLiteral("It's too scary mummy."), body);
    scared_->setGeometry(TwipsRect(120, 2550, 2055, 255));
    scared_->setFont(GameFont(8));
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
