#include "window/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "interaction/actions.h"
#include "interaction/movement.h"
#include "window/arrow_box.h"
#include "window/floor_view.h"
#include "window/fonts.h"
#include "window/message_box.h"
#include "window/picture_store.h"
#include "window/talk_box.h"
#include "world/builder.h"

namespace bramble {

namespace {

constexpr int kSideBarWidth = 1620;  // twips
constexpr int kTalkBoxHeight = 1335;

QPalette blackPalette(QColor text = Qt::white)
{
    QPalette pal;
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Base, Qt::black);
    pal.setColor(QPalette::Text, text);
    return pal;
}

}  // namespace

MainWindow::MainWindow(GameState& state, Random& random, QWidget* parent)
    : QWidget(parent), state_(state), random_(random), ctx_{state, *this, random}
{
    setWindowTitle(QStringLiteral("Pelwin's Bramblecap"));
    setWindowIcon(PictureStore::instance().windowIcon(QStringLiteral("main")));
    setAutoFillBackground(true);
    setPalette(blackPalette());
    resize(ToPixels(8880), ToPixels(6795));

    floor_ = new FloorView(this);
    buildSideBar();
    arrows_ = new ArrowBox(this);
    arrows_->setCursor(PictureStore::instance().pointerCursor(0));
    talk_ = new TalkBox(this);
    talk_->resize(width(), ToPixels(kTalkBoxHeight));

    connect(talk_, &TalkBox::continueClicked, this, &MainWindow::continueClicked);
    connect(arrows_, &ArrowBox::arrowClicked, this, [this](int index, double x, double y) {
        ClickArrow(ctx_, index, x, y, ToTwips(arrows_->arrow(index)->width()));
    });
    connect(floor_, &FloorView::tileClicked, this,
            [this](int cell, int half, int code) { ClickTile(ctx_, cell, half, code); });
    connect(floor_, &FloorView::propClicked, this, [this](int image, int kind) { ClickProp(ctx_, image, kind); });

    // The window's start, in order.
    state_.ContinueFlag = 1;
    // The plain system arrow until an action button gives the window a
    // picture of its own.
    setCursor(Qt::ArrowCursor);
    Say(0, QString(), QString(), 0);
    Say(1, QStringLiteral("Welcome to Pelwin Maskel's Bramblecap  -  Episode I: Copperknot."), kNarrator,
        kNarratorColour);
    state_.SelectedItem = -1;
    BuildWorld(state_, random_);
    layOut();
    LoadRoom(ctx_, state_.CurrentRoom);
}

MainWindow::~MainWindow()
{
    // Never leave the program with the hourglass if the window goes mid-wait.
    while (waitCursors_ > 0) {
        QApplication::restoreOverrideCursor();
        --waitCursors_;
    }
}

void MainWindow::buildSideBar()
{
    PictureStore& store = PictureStore::instance();
    sideBar_ = new QWidget(this);
    sideBar_->setAutoFillBackground(true);
    sideBar_->setPalette(blackPalette());
    sideBar_->setCursor(store.pointerCursor(0));

    static const char* const captions[3] = {"Look", "Take", "Interact"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(QString::fromLatin1(captions[i]), sideBar_);
        b->setFont(GameFont(13.5));
        b->setGeometry(TwipsRect(120, 120 + 480 * i, 1335, 375));
        b->setCursor(store.pointerCursor(i + 1));
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, [this, i] { ChooseAction(ctx_, i); });
        actions_[i] = b;
    }
    actions_[2]->setToolTip(QStringLiteral("Talk / Use"));

    const QPalette framePal = blackPalette(FromBgr(0x00FFC0C0));
    objectFrame_ = new QGroupBox(QStringLiteral("Current Object"), sideBar_);
    objectFrame_->setPalette(framePal);
    objectFrame_->setGeometry(TwipsRect(120, 1560, 1335, 1815));
    currentItem_ = new QLabel(objectFrame_);
    currentItem_->setGeometry(TwipsRect(120, 240, 1065, 1065));
    currentItem_->setScaledContents(true);
    use_ = new QPushButton(QStringLiteral("Use"), objectFrame_);
    use_->setFont(GameFont(13.5));
    use_->setGeometry(TwipsRect(120, 1335, 1095, 360));
    use_->setFocusPolicy(Qt::NoFocus);
    connect(use_, &QPushButton::clicked, this, [this] { ChooseUse(ctx_); });

    inventoryFrame_ = new QGroupBox(QStringLiteral("Inventory"), sideBar_);
    inventoryFrame_->setPalette(framePal);
    inventoryFrame_->setGeometry(TwipsRect(120, 3480, 1335, 2415));
    slots_ = new QWidget(inventoryFrame_);
    slots_->setAutoFillBackground(true);
    QPalette slotPal;
    slotPal.setColor(QPalette::Window, FromBgr(0x00400000));
    slots_->setPalette(slotPal);
    slots_->setGeometry(TwipsRect(90, 240, 990, 2055));
    for (int k = 0; k < 16; ++k) {
        auto* pic = new QLabel(slots_);
        pic->setGeometry(TwipsRect(105, 120 + 720 * k, 720, 720));
        itemPics_[k] = pic;
    }
    itemScroll_ = new QScrollBar(Qt::Vertical, inventoryFrame_);
    itemScroll_->setGeometry(TwipsRect(1125, 240, 135, 2055));
    itemScroll_->setRange(0, 100);
    itemScroll_->setPageStep(10);

    pan_ = new QScrollBar(Qt::Horizontal, sideBar_);
    pan_->setGeometry(TwipsRect(120, 6000, 1335, 255));
    pan_->setRange(-1, 1);
    pan_->setPageStep(1);
    pan_->setValue(0);
    pan_->setCursor(store.panCursor());
    connect(pan_, &QScrollBar::valueChanged, this, [this] { layOut(); });

    save_ = new QPushButton(QStringLiteral("Save Game"), sideBar_);
    save_->setGeometry(TwipsRect(120, 6360, 1335, 255));
    save_->setFocusPolicy(Qt::NoFocus);
}

void MainWindow::layOut()
{
    const int sideW = ToPixels(kSideBarWidth);
    sideBar_->setGeometry(0, 0, sideW, height());
    floor_->setGeometry(rect());
    const int x0 = FloorOriginX(ToTwips(width()), kSideBarWidth, pan_->value());
    floor_->positionFloorTiles(x0, 0);
    talk_->setGeometry(sideW, height() - talk_->height(), width() - sideW, talk_->height());
    arrows_->move(sideW, talk_->y() - arrows_->height());
    floor_->lower();
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void MainWindow::Say(int slot, const QString& text, const QString& name, Bgr colour)
{
    talk_->say(slot, text, name, colour);
}

void MainWindow::SetPointer(int kind)
{
    pointerKind_ = kind;
    PictureStore& store = PictureStore::instance();
    setCursor(kind >= kPointerItem ? store.itemCursor(kind - kPointerItem) : store.pointerCursor(kind));
}

int MainWindow::BeginWait()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ++waitCursors_;
    talk_->setMarkerVisible(true);
    return pointerKind_;
}

void MainWindow::EndWait(int savedPointer)
{
    SetPointer(savedPointer);
    if (waitCursors_ > 0) {
        QApplication::restoreOverrideCursor();
        --waitCursors_;
    }
    talk_->setMarkerVisible(false);
}

bool MainWindow::WaitForContinue()
{
    if (abandoned_ || waitLoop_)
        return false;
    state_.ContinueFlag = 0;
    QPointer<MainWindow> self(this);
    QEventLoop loop;
    waitLoop_ = &loop;
    loop.exec();
    if (!self)
        return false;  // the window went while we waited: stop the script
    waitLoop_ = nullptr;
    return !abandoned_;
}

void MainWindow::continueClicked()
{
    state_.ContinueFlag = 1;
    if (waitLoop_)
        waitLoop_->quit();
}

void MainWindow::ShowRoom(const RoomView& view)
{
    floor_->showRoom(view);
    arrows_->setVisibleArrows(view.arrows);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (AskBox(this, QStringLiteral("Quit?"), QStringLiteral("Confirm"), Buttons::YesNo) != Answer::Yes) {
        event->ignore();
        return;
    }
    // A conversation still waiting must not go on against a closed window.
    abandoned_ = true;
    if (waitLoop_)
        waitLoop_->quit();
    event->accept();
    QApplication::quit();
}

}  // namespace bramble
