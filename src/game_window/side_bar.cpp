#include "game_window/side_bar.h"

#include <QEvent>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleOptionGroupBox>
#include <QWheelEvent>

#include "drawing/comfort.h"
#include "drawing/fonts.h"
#include "drawing/picture_button.h"
#include "drawing/picture_store.h"
#include "interaction/actions.h"
#include "interaction/session.h"
#include "keys/click_targets.h"
#include "keys/player_actions.h"
#include "world/floor.h"

namespace bramble {

namespace {

constexpr int kInventoryRefreshMs = 2500;
constexpr int kSlotLeft = 105;  // twips, inside the slot area
// The made layout's places, in twips: the bar's controls stand this far in
// from its left, and reach this far short of its right.
constexpr int kLeft = 120, kRightMargin = kLeft + 45;
constexpr int kGap = 105;  // between one control and the next, down the bar
constexpr int kButtonHigh = 375, kUseHigh = 360, kSaveHigh = 255;
// Room beside a button's words for its bevel, in twips.
constexpr int kButtonPadding = 240;
constexpr double kButtonPoints = 13.5, kSmallPoints = 8;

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

    connect(ComfortNotice::instance(), &ComfortNotice::changed, this, [this] { setScale(scale_); });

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
    for (int k = 0; k < kItemSlots; ++k)
        itemPics_[slotOf(k)]->setAccessibleName(ItemLabel(k));
    //: A screen reader's name for the inventory's scroll bar.
    itemScroll_->setAccessibleName(tr("Scroll the inventory"));
    //: A screen reader's name for the scroll bar that moves the floor left and right.
    pan_->setAccessibleName(tr("Pan the floor"));
    //: The side bar's lowest button (at most 12 characters, a small font).
    save_->setText(tr("Save Game"));
    // Longer words may want a wider bar.
    setScale(scale_);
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

int SideBar::widthTwips() const
{
    // Measured at the game's own scale, where a pixel is 15 twips.
    const double text = Comforts().textScale;
    const QFontMetrics big(GameFont(kButtonPoints * text)), small(GameFont(kSmallPoints * text));
    int words = 0;
    for (const QPushButton* b : {actions_[0], actions_[1], actions_[2], use_})
        words = std::max(words, big.horizontalAdvance(b->text()) + ToPixels(kButtonPadding));
    words = std::max(words, small.horizontalAdvance(save_->text()) + ToPixels(kButtonPadding));
    return std::max(kWidth, words * kTwipsPerPixel + kLeft + kRightMargin);
}

void SideBar::placeFrames()
{
    // A title longer than its frame (a language longer than English) widens
    // the frame, centred on the bar, as far as the bar's edges.
    const int bar = scale_.px(widthTwips());
    const auto place = [bar](QGroupBox* frame, QRect made) {
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        const QRect label = frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
        const int needs = frame->fontMetrics().size(Qt::TextShowMnemonic, frame->title()).width() + 2 * label.left();
        if (needs > made.width()) {
            made.setWidth(std::min(needs, bar));
            made.moveLeft((bar - made.width()) / 2);
        }
        frame->setGeometry(made);
    };
    place(objectFrame_, objectPlace_);
    place(inventoryFrame_, inventoryPlace_);
}

void SideBar::setScale(const Scale& scale)
{
    scale_ = scale;
    const Scale& s = scale_;
    // Larger text makes each control higher and, where its words need it,
    // the bar wider; at the made size every place is the layout's own.
    const double text = Comforts().textScale;
    const int wider = widthTwips() - kWidth;
    const bool widened = wider != width_ - kWidth;
    width_ = kWidth + wider;
    const int button = qRound(kButtonHigh * text);
    const QFont words = TextFont(s, kButtonPoints), small = TextFont(s, kSmallPoints);
    int top = kLeft;
    for (int i = 0; i < 3; ++i) {
        QPushButton* b = actions_[static_cast<std::size_t>(i)];
        b->setFont(words);
        b->setGeometry(s.rect(kLeft, top, 1335 + wider, button));
        top += button + kGap;
    }
    // The frames' titles grow with the text: what is inside them moves down
    // by as much.
    objectFrame_->setFont(small);
    inventoryFrame_->setFont(small);
    const int title = s.twips(QFontMetrics(small).height() - QFontMetrics(s.font(kSmallPoints)).height());
    const int useHigh = qRound(kUseHigh * text);
    objectPlace_ = s.rect(kLeft, top, 1335 + wider, 1815 + title + useHigh - kUseHigh);
    top += 1815 + title + useHigh - kUseHigh + kGap;
    inventoryPlace_ = s.rect(kLeft, top, 1335 + wider, 2415 + title);
    top += 2415 + title + kGap;
    placeFrames();
    currentItem_->setGeometry(s.rect(kLeft + wider / 2, 240 + title, 1065, 1065));
    use_->setFont(words);
    use_->setGeometry(s.rect(kLeft, 1335 + title, 1095 + wider, useHigh));
    slots_->setGeometry(s.rect(90 + wider / 2, 240 + title, 990, kSlotAreaHeight));
    for (PictureButton* pic : itemPics_)
        pic->resize(s.size(kSlotHeight, kSlotHeight));
    itemScroll_->setGeometry(s.rect(1125 + wider, 240 + title, 135, kSlotAreaHeight));
    pan_->setGeometry(s.rect(kLeft, top, 1335 + wider, 255));
    top += 255 + kGap;
    save_->setFont(small);
    save_->setGeometry(s.rect(kLeft, top, 1335 + wider, qRound(kSaveHigh * text)));
    showInventory(inventory_);
    if (widened)
        emit this->widened();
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
    // The bar follows where the game scrolled the column to show an item.
    if (itemScroll_->value() != session_.itemScroll) {
        const QSignalBlocker quiet(itemScroll_);
        itemScroll_->setValue(session_.itemScroll);
    }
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
