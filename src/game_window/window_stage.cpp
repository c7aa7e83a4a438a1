#include "game_window/window_stage.h"

#include <QApplication>
#include <QWidget>
#include <cmath>
#include <utility>

#include "core/clock.h"
#include "core/pause.h"
#include "drawing/comfort.h"
#include "drawing/picture_store.h"
#include "floor/arrow_box.h"
#include "floor/floor_view.h"
#include "game_window/hint_book_control.h"
#include "game_window/quit_flow.h"
#include "game_window/side_bar.h"
#include "game_window/talk_box.h"
#include "panels/conversation_log.h"
#include "panels/message_box.h"
#include "sound/sound_player.h"
#include "speech/reading_aloud.h"
#include "world/catalogue.h"
#include "world/room_names.h"
#include "world/room_view.h"

namespace bramble {

WindowStage::WindowStage(Clock& clock, Random& random) : clock_(clock), random_(random) {}

WindowStage::~WindowStage()
{
    // A card under way ends without a word back: nothing is left to hear it.
    if (scene_) {
        scene_->ended = nullptr;
        scene_->abandon();
        delete scene_;
    }
    // Never leave the program with the hourglass if the window goes mid-wait.
    dropWaitCursors();
}

void WindowStage::dropWaitCursors()
{
    while (waitCursors_ > 0) {
        QApplication::restoreOverrideCursor();
        --waitCursors_;
    }
}

bool WindowStage::gone() const { return parts_.quit->gone(); }

void WindowStage::abandon()
{
    // The window is going: nothing more will be told, and the hourglass
    // goes with it; the scene waiting on "..." or a card ends.
    dropWaitCursors();
    if (std::exchange(waiting_, false))
        emit waitOver(Waited::Gone);
    if (scene_)
        scene_->abandon();
}

void WindowStage::holdNotice(const QString& notice)
{
    parts_.log->add(notice, kNarrator, kNarratorColour);
    heldNotice_ = notice;
}

void WindowStage::Say(int slot, const QString& text, Speaker who, const QString& name, Bgr colour)
{
    parts_.talk->say(slot, text, name, colour);
    emit lineSaid(slot, text, who, name, colour);
}

void WindowStage::SetPointer(Pointer pointer)
{
    pointer_ = pointer;
    PictureStore& store = PictureStore::instance();
    switch (pointer.picture) {
    case Pointer::System: parts_.window->setCursor(Qt::ArrowCursor); break;
    case Pointer::Arrow: parts_.window->setCursor(store.pointerCursor(0)); break;
    case Pointer::Eye: parts_.window->setCursor(store.pointerCursor(1)); break;
    case Pointer::OpenHand: parts_.window->setCursor(store.pointerCursor(2)); break;
    case Pointer::PointingHand: parts_.window->setCursor(store.pointerCursor(3)); break;
    case Pointer::Item: parts_.window->setCursor(store.itemCursor(pointer.item)); break;
    }
}

PointerStyle WindowStage::BeginWait()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ++waitCursors_;
    parts_.talk->setMarkerVisible(true);
    return pointerStyle_;
}

void WindowStage::EndWait(PointerStyle saved)
{
    // Only the style comes back: the picture is whatever the player chose
    // meanwhile.
    pointerStyle_ = saved;
    if (saved == PointerStyle::Plain)
        parts_.window->setCursor(Qt::ArrowCursor);
    if (waitCursors_ > 0) {
        QApplication::restoreOverrideCursor();
        --waitCursors_;
    }
    parts_.talk->setMarkerVisible(false);
    if (waitCursors_ == 0 && !heldNotice_.isEmpty()) {
        // Already in the log: the talk box only.
        parts_.talk->say(0, QString(), QString(), 0);
        parts_.talk->say(1, std::exchange(heldNotice_, QString()), kNarrator, kNarratorColour);
    }
}

Waited WindowStage::WaitForContinue()
{
    if (gone())
        return Waited::Gone;
    waiting_ = true;
    return Waited::Later;
}

void WindowStage::goOn()
{
    if (!waiting_)
        return;
    // The floor, the props and the arrows stay shut until the scene has
    // taken up its story again: it does so here, before this returns.
    waiting_ = false;
    emit continued();
    emit waitOver(Waited::Over);
}

Waited WindowStage::Sleep(double seconds)
{
    if (gone())
        return Waited::Gone;
    parts_.window->repaint();  // what the script has just changed shows during the pause
    Pause(clock_, seconds);
    return gone() ? Waited::Gone : Waited::Over;
}

std::optional<Answer> WindowStage::Ask(const QString& text, const QString& title, Buttons buttons)
{
    if (gone())
        return std::nullopt;
    QPointer<WindowStage> self(this);
    const Answer answer = AskBox(parts_.window, text, title, buttons);
    if (!self || gone())
        return std::nullopt;
    return answer;
}

Waited WindowStage::Tell(const QString& text, const QString& title)
{
    if (gone())
        return Waited::Gone;
    QPointer<WindowStage> self(this);
    TellBox(parts_.window, text, title, [self] {
        if (self)
            emit self->waitOver(self->gone() ? Waited::Gone : Waited::Over);
    });
    return Waited::Later;
}

Waited WindowStage::PlayCard(int part)
{
    if (gone() || scene_)
        return Waited::Gone;
    if (!makeCard_)
        return Waited::Over;
    CardView* card = makeCard_(clock_, random_);
    scene_ = card;
    card->ended = [this, card](bool dismissed) {
        // Told from inside the card's own handling of a key or a click.
        card->deleteLater();
        scene_ = nullptr;
        emit waitOver(dismissed && !gone() ? Waited::Over : Waited::Gone);
    };
    // The music dips under the card for as long as it shows, however it goes.
    HoldMusic(true);
    connect(card, &QObject::destroyed, [] { HoldMusic(false); });
    card->start(part);
    return Waited::Later;
}

Waited WindowStage::ShakeFloor(const std::array<double, 11>& jitter)
{
    if (gone())
        return Waited::Gone;
    // One display frame per layout, painted at once: the shake lasts about
    // a fifth of a second, and no click can start anything meanwhile.
    // With calm screens the floor stands still through the same moment.
    shaking_ = true;
    const int x = parts_.floorOriginX();
    const bool calm = Comforts().calm;
    for (double dx : jitter) {
        if (!calm) {
            parts_.floor->positionFloorTiles(static_cast<int>(std::lround(x + dx)), 0);
            parts_.floor->repaint();
        }
        clock_.SleepMs(kFastTickMs);
    }
    parts_.floor->positionFloorTiles(x, 0);
    parts_.floor->repaint();
    shaking_ = false;
    return gone() ? Waited::Gone : Waited::Over;
}

void WindowStage::ShowRoom(const RoomView& view)
{
    parts_.floor->showRoom(view);
    if (view.room != shownRoom_) {
        shownRoom_ = view.room;
        ReadAloud(RoomName(view.room), Heard::Room);
    }
    parts_.arrows->setVisibleArrows(view.arrows);
    parts_.hints->follow();
}

void WindowStage::ShowInventory(const InventoryView& view)
{
    parts_.sideBar->showInventory(view);
    parts_.hints->follow();  // given and taken things change the goal
}

void WindowStage::EndGame()
{
    parts_.quit->endGame();
    parts_.window->close();
}

void WindowStage::PlaySound(const SoundCue& sound)
{
    bramble::PlaySound(sound);
    // Whether or not it is heard: a player with the sound off reads it.
    if (!sound.caption.isEmpty())
        emit captioned(WorldText(world_context::kSoundCaption, sound.caption));
}

}  // namespace bramble
