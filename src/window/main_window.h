#pragma once

#include <QEventLoop>
#include <QPointer>
#include <QWidget>
#include <array>

#include "core/stage.h"
#include "interaction/context.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace bramble {

class ArrowBox;
class FloorView;
class TalkBox;

// Form1, the main game window: the side bar, the floor with its props, the
// arrow box and the talk box. It shows what the logic decides and hands every
// click to the logic; it holds no game rule of its own.
class MainWindow : public QWidget, public Stage {
    Q_OBJECT
public:
    MainWindow(GameState& state, Random& random, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Stage
    void Say(int slot, const QString& text, const QString& name, Bgr colour) override;
    int BeginWait() override;
    void EndWait(int savedPointer) override;
    bool WaitForContinue() override;
    void ShowRoom(const RoomView& view) override;
    void SetPointer(int kind) override;

    // The layout (the window's Resize event), also run by the pan bar.
    void layOut();
    bool waiting() const { return waitLoop_ != nullptr; }
    int pointerKind() const { return pointerKind_; }

    // Parts for tests and tools.
    FloorView* floor() const { return floor_; }
    TalkBox* talkBox() const { return talk_; }
    ArrowBox* arrowBox() const { return arrows_; }
    QWidget* sideBar() const { return sideBar_; }
    QScrollBar* panBar() const { return pan_; }
    QPushButton* actionButton(int index) const { return actions_[index % 3]; }
    QPushButton* useButton() const { return use_; }
    QPushButton* saveButton() const { return save_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildSideBar();
    void continueClicked();

    GameState& state_;
    Random& random_;
    Context ctx_;
    FloorView* floor_ = nullptr;
    QWidget* sideBar_ = nullptr;
    std::array<QPushButton*, 3> actions_{};
    QGroupBox* objectFrame_ = nullptr;
    QLabel* currentItem_ = nullptr;
    QPushButton* use_ = nullptr;
    QGroupBox* inventoryFrame_ = nullptr;
    QWidget* slots_ = nullptr;
    std::array<QLabel*, 16> itemPics_{};
    QScrollBar* itemScroll_ = nullptr;
    QScrollBar* pan_ = nullptr;
    QPushButton* save_ = nullptr;
    ArrowBox* arrows_ = nullptr;
    TalkBox* talk_ = nullptr;
    int pointerKind_ = kPointerArrow;
    int waitCursors_ = 0;
    QPointer<QEventLoop> waitLoop_;
    bool abandoned_ = false;
};

}  // namespace bramble
