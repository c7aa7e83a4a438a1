#include "window/side_bar.h"

#include <QEvent>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionGroupBox>
#include <QWheelEvent>

#include "interaction/actions.h"
#include "interaction/session.h"
#include "world/floor.h"
#include "window/click_targets.h"
#include "window/fonts.h"
#include "window/picture_button.h"
#include "window/picture_store.h"
#include "window/player_actions.h"

namespace bramble {

namespace {

constexpr int kInventoryRefreshMs = 2500;
constexpr int kSlotLeft = 105;  // twips, inside the slot area

// The side bar's buttons answer a click once: left to Qt, the second press
// of a double-click presses a button again.
class SideButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
};

std::size_t slotOf(int item) { return static_cast<std::size_t>(item) % kItemSlots; }

}  // namespace

QPalette BlackPalette(QColor text)
{
    QPalette pal;
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Base, Qt::black);
    pal.setColor(QPalette::Text, text);
    return pal;
}

SideBar::SideBar(Session& session, QWidget* parent) : QWidget(parent), session_(session)
{
    PictureStore& store = PictureStore::instance();
    setAutoFillBackground(true);
    setPalette(BlackPalette());
    setCursor(store.pointerCursor(0));

    for (int i = 0; i < 3; ++i) {
        auto* b = new SideButton(this);
        b->setCursor(store.pointerCursor(i + 1));
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, [this, i] { ChooseAction(session_, i); });
        actions_[static_cast<std::size_t>(i)] = b;
    }

    const QPalette framePal = BlackPalette(FromBgr(0x00FFC0C0));
    objectFrame_ = new QGroupBox(this);
    objectFrame_->setPalette(framePal);
    // The current object is drawn at the frame's size, not stretched from
    // the small slot picture, so it stays sharp.
    currentItem_ = new PictureButton(
        [this](QSize box, qreal dpr) {
            return inventory_.current >= 0 ? PictureStore::instance().item(inventory_.current, dpr, box) : QImage();
        },
        objectFrame_);
    use_ = new SideButton(objectFrame_);
    use_->setFocusPolicy(Qt::NoFocus);
    connect(use_, &QPushButton::clicked, this, [this] { ChooseUse(session_); });

    inventoryFrame_ = new QGroupBox(this);
    inventoryFrame_->setPalette(framePal);
    slots_ = new QWidget(inventoryFrame_);
    slots_->setAutoFillBackground(true);
    QPalette slotPal;
    slotPal.setColor(QPalette::Window, FromBgr(0x00400000));
    slots_->setPalette(slotPal);
    for (int k = 0; k < kItemSlots; ++k) {
        auto* pic =
            new PictureButton([k](QSize box, qreal dpr) { return PictureStore::instance().item(k, dpr, box); }, slots_);
        // One column at 720-twip steps until the first refresh places them.
        pic->move(ToPixels(kSlotLeft), ToPixels(120 + kSlotHeight * k));
        pic->hide();
        // Choosing the current object stays possible during a conversation.
        connect(pic, &PictureButton::clicked, this, [this, k] { SelectItem(session_, k); });
        itemPics_[slotOf(k)] = pic;
    }
    itemScroll_ = new QScrollBar(Qt::Vertical, inventoryFrame_);
    itemScroll_->setRange(0, kItemScrollMax);
    itemScroll_->setSingleStep(1);
    itemScroll_->setPageStep(10);
    itemScroll_->setFocusPolicy(Qt::NoFocus);
    // valueChanged also comes while the thumb is dragged: the column follows it.
    connect(itemScroll_, &QScrollBar::valueChanged, this, [this](int value) { ScrollInventory(session_, value); });
    // The arrows move the column by a whole item, where the bar's step of 1
    // would move it by a pixel or two.
    connect(itemScroll_, &QScrollBar::actionTriggered, this, [this](int action) {
        if (action == QAbstractSlider::SliderSingleStepAdd || action == QAbstractSlider::SliderSingleStepSub)
            itemScroll_->setSliderPosition(ScrollByItems(itemScroll_->value(), inventory_.count,
                                                         action == QAbstractSlider::SliderSingleStepAdd ? 1 : -1));
    });
    // So does each notch of the wheel, over the bar or the slots.
    itemScroll_->installEventFilter(this);
    slots_->installEventFilter(this);
    for (PictureButton* pic : itemPics_)
        pic->installEventFilter(this);

    pan_ = new QScrollBar(Qt::Horizontal, this);
    pan_->setRange(-1, 1);
    pan_->setPageStep(1);
    pan_->setValue(0);
    pan_->setCursor(store.panCursor());
    pan_->setFocusPolicy(Qt::NoFocus);
    connect(pan_, &QScrollBar::valueChanged, this, &SideBar::panned);

    save_ = new SideButton(this);
    save_->setFocusPolicy(Qt::NoFocus);
    connect(save_, &QPushButton::clicked, this, &SideBar::saveClicked);

    itemTimer_.setInterval(kInventoryRefreshMs);
    connect(&itemTimer_, &QTimer::timeout, this, [this] { RefreshInventory(session_); });
    retranslate();
}

void SideBar::retranslate()
{
    //: The side bar's first action button (at most 10 characters).
    actions_[0]->setText(tr("Look"));
    //: The side bar's second action button (at most 10 characters).
    actions_[1]->setText(tr("Take"));
    //: The side bar's third action button: talk to someone or use something in the room (at most 10 characters).
    actions_[2]->setText(tr("Interact"));
    //: The title of the side bar's frame round the object chosen from the inventory (at most 16 characters).
    objectFrame_->setTitle(tr("Current Object"));
    //: The button under the current object: use it on something in the room (at most 8 characters).
    use_->setText(tr("Use"));
    //: The title of the side bar's frame round what the player carries (at most 16 characters).
    inventoryFrame_->setTitle(tr("Inventory"));
    placeFrames();
    for (int k = 0; k < kItemSlots; ++k)
        itemPics_[slotOf(k)]->setAccessibleName(ItemLabel(k));
    //: A screen reader's name for the inventory's scroll bar.
    itemScroll_->setAccessibleName(tr("Scroll the inventory"));
    //: A screen reader's name for the scroll bar that moves the floor left and right.
    pan_->setAccessibleName(tr("Pan the floor"));
    //: The side bar's lowest button (at most 12 characters, a small font).
    save_->setText(tr("Save Game"));
    if (bindings_)
        tellKeys(*bindings_);
}

void SideBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

PictureButton* SideBar::itemSlot(int item) const { return itemPics_[slotOf(item)]; }

void SideBar::tellKeys(const ActionBindings& bindings)
{
    if (!bindings_ || &bindings != &*bindings_)
        bindings_ = bindings;
    actions_[0]->setToolTip(KeyTip(bindings, PlayerAction::Look));
    actions_[1]->setToolTip(KeyTip(bindings, PlayerAction::Take));
    //: The Interact button's tool tip: what it does, then a line of its keys. %1 is that line ("Key: I").
    actions_[2]->setToolTip(tr("Talk / Use\n%1").arg(KeyTip(bindings, PlayerAction::Interact)));
    use_->setToolTip(KeyTip(bindings, PlayerAction::Use));
}

void SideBar::placeFrames()
{
    // A title longer than its frame (a language longer than English) widens
    // the frame, centred on the bar, as far as the bar's edges.
    const auto place = [this](QGroupBox* frame, QRect made) {
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        const QRect label = frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
        const int needs = frame->fontMetrics().size(Qt::TextShowMnemonic, frame->title()).width() + 2 * label.left();
        if (needs > made.width()) {
            const int bar = scale_.px(kWidth);
            made.setWidth(std::min(needs, bar));
            made.moveLeft((bar - made.width()) / 2);
        }
        frame->setGeometry(made);
    };
    place(objectFrame_, scale_.rect(120, 1560, 1335, 1815));
    place(inventoryFrame_, scale_.rect(120, 3480, 1335, 2415));
}

void SideBar::setScale(const Scale& scale)
{
    scale_ = scale;
    const Scale& s = scale_;
    for (int i = 0; i < 3; ++i) {
        actions_[static_cast<std::size_t>(i)]->setFont(s.font(13.5));
        actions_[static_cast<std::size_t>(i)]->setGeometry(s.rect(120, 120 + 480 * i, 1335, 375));
    }
    placeFrames();
    currentItem_->setGeometry(s.rect(120, 240, 1065, 1065));
    use_->setFont(s.font(13.5));
    use_->setGeometry(s.rect(120, 1335, 1095, 360));
    slots_->setGeometry(s.rect(90, 240, 990, kSlotAreaHeight));
    for (PictureButton* pic : itemPics_)
        pic->resize(s.size(kSlotHeight, kSlotHeight));
    itemScroll_->setGeometry(s.rect(1125, 240, 135, kSlotAreaHeight));
    pan_->setGeometry(s.rect(120, 6000, 1335, 255));
    save_->setGeometry(s.rect(120, 6360, 1335, 255));
    showInventory(inventory_);
}

void SideBar::showInventory(const InventoryView& view)
{
    std::array<bool, kItemSlots> shown{};
    for (int n = 0; n < view.count; ++n) {
        const InventoryView::Slot& slot = view.column[static_cast<std::size_t>(n)];
        PictureButton* pic = itemPics_[slotOf(slot.item)];
        pic->move(scale_.px(kSlotLeft), scale_.px(slot.top));
        pic->show();
        shown[slotOf(slot.item)] = true;
    }
    for (int k = 0; k < kItemSlots; ++k)
        if (!shown[slotOf(k)])
            itemPics_[slotOf(k)]->hide();
    if (view.current != inventory_.current)
        currentItem_->update();
    inventory_ = view;
}

bool SideBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel && (watched == itemScroll_ || watched == slots_ || watched->parent() == slots_)) {
        // A notch is 120; a fine wheel or a touch pad sends parts of one.
        wheelRest_ += static_cast<QWheelEvent*>(event)->angleDelta().y();
        const int notches = wheelRest_ / 120;
        wheelRest_ -= notches * 120;
        if (notches != 0)
            itemScroll_->setValue(ScrollByItems(itemScroll_->value(), inventory_.count, -notches));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace bramble
