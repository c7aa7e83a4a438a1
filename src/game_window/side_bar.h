#pragma once

#include <QTimer>
#include <QWidget>
#include <array>
#include <optional>

#include "core/names.h"
#include "drawing/scale.h"
#include "interaction/inventory.h"
#include "keys/player_actions.h"

class QGroupBox;
class QPushButton;
class QScrollBar;

namespace bramble {

class PictureButton;
struct Session;

// The side bar on the window's left: the action buttons, the current
// object with its Use button, the inventory with its scroll bar, the pan
// bar and Save Game. Its buttons go straight to the logic; the inventory
// refreshes on its own timer once started.
class SideBar : public QWidget {
    Q_OBJECT
public:
    // The width it takes at the made text size, in twips.
    static constexpr int kWidth = 1620;
    // The width it takes now, in twips: wider where larger text (or a
    // language's longer words) needs it.
    int widthTwips() const;

    SideBar(Session& session, QWidget* parent);

    // Lays its controls out at `scale` and the player's text size, the
    // inventory's slots with them.
    void setScale(const Scale& scale);
    // Shows the inventory the logic computed.
    void showInventory(const InventoryView& view);
    const InventoryView& inventory() const { return inventory_; }
    // Each button's tool tip names its keys as they are bound.
    void tellKeys(const ActionBindings& bindings);
    // Its words in the player's language, the tool tips' too.
    void retranslate();

    QPushButton* actionButton(int index) const { return actions_[static_cast<std::size_t>(index % 3)]; }
    QPushButton* useButton() const { return use_; }
    QPushButton* saveButton() const { return save_; }
    QScrollBar* panBar() const { return pan_; }
    QScrollBar* itemScroll() const { return itemScroll_; }
    QWidget* slotArea() const { return slots_; }
    PictureButton* itemSlot(int item) const;
    PictureButton* currentItem() const { return currentItem_; }
    QTimer* inventoryTimer() { return &itemTimer_; }

signals:
    void saveClicked();
    // Its width changed (widthTwips()): larger text, or another language.
    void widened();
    // The pan bar moved: the floor moves with it.
    void panned();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The frames where they were laid out, or wider for their titles.
    void placeFrames();

    Session& session_;
    std::optional<ActionBindings> bindings_;  // as last told
    Scale scale_;
    std::array<QPushButton*, 3> actions_{};
    QGroupBox* objectFrame_ = nullptr;
    PictureButton* currentItem_ = nullptr;
    QPushButton* use_ = nullptr;
    QGroupBox* inventoryFrame_ = nullptr;
    QWidget* slots_ = nullptr;
    std::array<PictureButton*, kItemSlots> itemPics_{};
    QScrollBar* itemScroll_ = nullptr;
    int wheelRest_ = 0;  // a wheel's turn short of a notch, kept for the next
    QTimer itemTimer_;
    InventoryView inventory_;
    QScrollBar* pan_ = nullptr;
    QPushButton* save_ = nullptr;
    int width_ = kWidth;  // as last laid out, in twips
    QRect objectPlace_, inventoryPlace_;  // the frames as laid out, before their titles widen them
};

// The black the game's parts are drawn on, with text in `text`.
QPalette BlackPalette(QColor text = Qt::white);

}  // namespace bramble
