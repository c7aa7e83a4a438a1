#include "panels/message_box.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QShowEvent>
#include <memory>

#include "drawing/comfort.h"
#include "drawing/desktop.h"
#include "drawing/scale.h"
#include "panels/caption_bar.h"
#include "panels/held_inside.h"

namespace bramble {

namespace {

// A box opens over the middle of the window that asks. Qt's own placement
// counts as no placement at all to a window manager, which may then put the
// box in the screen's corner, and without one Qt leaves it above the middle
// by its guess at a caption's height. Where the window that asks has only
// just been mapped, a window manager may still be framing it and Qt may not
// yet know where it stands: the box follows it until it stands still or the
// player takes the box somewhere else. On Wayland the compositor places the
// box over the window it belongs to.
class CentredBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);  // the box takes its size here
        if (event->spontaneous() || !parentWidget() || !PlacesOwnWindows() || HeldInside(this))
            return;
        asker_ = parentWidget()->window();
        asker_->installEventFilter(this);
        if (auto* caption = findChild<CaptionBar*>())
            connect(caption, &CaptionBar::grabbed, this, [this] { asker_ = nullptr; });
        centre();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == asker_ && isVisible() && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
            centre();
        return QMessageBox::eventFilter(watched, event);
    }

private:
    void centre()
    {
        // The box draws its own caption: its place is its inside, set as
        // such, whatever Qt has made of a frame around it.
        QRect place = geometry();
        place.moveCenter(OuterPlace(asker_).center());
        setGeometry(place);
    }

    QPointer<QWidget> asker_;  // the window the box stays over
};

// A line feed and a carriage return together, either way round, are one
// line break.
QString OneBreak(QString text)
{
    text.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

}  // namespace

QString AppTitle()
{
    //: The game window's title, and the title of its message boxes.
    return QCoreApplication::translate("MessageBox", "Pelwin's Bramblecap");
}

namespace {

// The box, its words and its buttons, ready to show.
CentredBox* makeBox(QWidget* parent, const QString& text, const QString& title, Buttons buttons)
{
    auto* box = new CentredBox(parent);
    HoldInside(box, HeldAs::Modal);
    box->setWindowTitle(title);
    // Its caption is drawn like the game's dialogs, so the title shows with
    // no window manager too and the box looks the same under any; its close
    // control answers as the window manager's did.
    if (parent)
        box->setWindowIcon(parent->window()->windowIcon());
    // At the size of the window that asks.
    const Scale scale = WindowScale(parent);
    box->setFont(TextFont(scale, 8));
    DrawnCaption(box, true, scale);
    // The text may hold a player's name or a file's: shown as typed. A line
    // feed with a carriage return is one break, as its writer meant: shown
    // as they come, the two made a blank line.
    box->setTextFormat(Qt::PlainText);
    box->setText(OneBreak(text));
    // No icon, not even on a question: the words speak for themselves.
    box->setIcon(QMessageBox::NoIcon);
    // The buttons' words in the player's language, whatever catalogues of
    // Qt's the machine has; in English they stay the desktop's own ("OK"
    // here, "&OK" there).
    const auto word = [box](QMessageBox::StandardButton button, const char* english, const QString& said) {
        if (said != QLatin1String(english))
            box->button(button)->setText(said);
    };
    if (buttons == Buttons::YesNo) {
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        //: A message box's button (the quit flow, the save questions). The & marks its key (Alt+Y).
        word(QMessageBox::Yes, "&Yes", QCoreApplication::translate("MessageBox", "&Yes"));
        //: A message box's button (the quit flow, the save questions). The & marks its key (Alt+N).
        word(QMessageBox::No, "&No", QCoreApplication::translate("MessageBox", "&No"));
        box->setDefaultButton(QMessageBox::Yes);
        box->setEscapeButton(QMessageBox::No);
        return box;
    }
    box->setStandardButtons(QMessageBox::Ok);
    //: A message box's only button, under a notice.
    word(QMessageBox::Ok, "OK", QCoreApplication::translate("MessageBox", "OK"));
    return box;
}

}  // namespace

Answer AskBox(QWidget* parent, const QString& text, const QString& title, Buttons buttons)
{
    const std::unique_ptr<CentredBox> box(makeBox(parent, text, title, buttons));
    const int answer = box->exec();
    return buttons == Buttons::YesNo ? (answer == QMessageBox::Yes ? Answer::Yes : Answer::No) : Answer::Ok;
}

QWidget* TellBox(QWidget* parent, const QString& text, const QString& title, std::function<void()> done)
{
    CentredBox* box = makeBox(parent, text, title, Buttons::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Over the game and nothing under it, yet no loop of its own.
    box->setWindowModality(Qt::ApplicationModal);
    QObject::connect(box, &QDialog::finished, box, [done = std::move(done)] {
        if (done)
            done();
    });
    box->show();
    return box;
}

}  // namespace bramble
