#include "menus/load_dialog.h"

#include <QDir>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

#include "core/save_file.h"
#include "window/caption_bar.h"
#include "window/fonts.h"
#include "window/message_box.h"
#include "window/picture_store.h"

namespace bramble {

LoadDialog::LoadDialog(const QString& saveDir, QWidget* parent)
    // Its caption, with a close control and nothing else, is its own: a
    // window manager's frame would add a minimise control.
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), dir_(saveDir)
{
    setWindowTitle(QStringLiteral("Load Game"));
    setWindowIcon(PictureStore::instance().windowIcon(QStringLiteral("title")));
    setModal(true);
    setAutoFillBackground(true);
    QPalette pal;
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setFixedSize(TwipsRect(0, 0, 3495, 2475).size() + QSize(2, CaptionBar::kHeight + 1));
    auto* caption = new CaptionBar(this, true);
    caption->setGeometry(1, 1, width() - 2, CaptionBar::kHeight - 1);
    auto* body = new QWidget(this);
    body->setGeometry(1, CaptionBar::kHeight, width() - 2, height() - CaptionBar::kHeight - 1);

    files_ = new QListWidget(body);
    files_->setGeometry(TwipsRect(120, 120, 3255, 1845));
    files_->setSelectionMode(QAbstractItemView::SingleSelection);
    const QStringList names = QDir(dir_).entryList({QStringLiteral("*") + kSaveExtension}, QDir::Files,
                                                   QDir::Name | QDir::IgnoreCase);
    files_->addItems(names);

    load_ = new QPushButton(QStringLiteral("Load"), body);
    load_->setGeometry(TwipsRect(2400, 2040, 975, 375));
    load_->setAutoDefault(false);
    connect(load_, &QPushButton::clicked, this, &LoadDialog::load);
    // A double-click on a file is the same as choosing it and pressing Load.
    connect(files_, &QListWidget::itemDoubleClicked, this, &LoadDialog::load);
    CentreOnScreen(this);
}

void LoadDialog::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter p(this);
    p.setPen(QColor(16, 132, 208));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void LoadDialog::load()
{
    const QListWidgetItem* chosen = files_->currentItem();
    if (!chosen || !chosen->isSelected())
        return;  // nothing chosen: nothing happens
    QString why;
    std::optional<StoryState> story = ReadSaveFile(dir_, chosen->text(), &why);
    if (!story) {
        AskBox(this, QStringLiteral("%1 cannot be loaded.\n%2").arg(chosen->text(), why), QStringLiteral("Not Loaded"),
               Buttons::Ok);
        return;
    }
    loaded_ = std::move(story);
    accept();
}

}  // namespace bramble
