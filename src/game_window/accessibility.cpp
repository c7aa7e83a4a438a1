#include "game_window/accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "drawing/picture_button.h"
#include "floor/arrow_box.h"
#include "floor/floor_view.h"
#include "game_window/caption_line.h"
#include "game_window/main_window.h"
#include "game_window/side_bar.h"
#include "game_window/talk_box.h"
#include "keys/click_targets.h"
#include "speech/announcements.h"
#include "world/room_names.h"

namespace bramble {

namespace {

// What a screen reader hears of the game, beside the things' own names.
struct Accessibility {
    Q_DECLARE_TR_FUNCTIONS(Accessibility)
};

// What the keyboard's focus was last said to be on.
struct Focused {
    QPointer<QWidget> widget;
    int part = -1;
};
Focused& focused()
{
    static Focused f;
    return f;
}
bool hasFocus(const QWidget* w, int part) { return focused().widget == w && focused().part == part; }

// A press clicks the thing as the mouse would, where a click would reach it
// now: nothing covered, hidden or shut off by a box. It waits for the event
// loop, so that the reader's call comes back at once even when the click
// starts a scene that waits for the player.
void press(QWidget* w, int part)
{
    QTimer::singleShot(0, w, [w = QPointer<QWidget>(w), part] {
        if (!w)
            return;
        const QList<ClickTarget> targets = ClickTargets(w->window());
        if (const int i = IndexOf(targets, {w, part}); i >= 0)
            Click(targets[i]);
    });
}

QString pressName() { return QAccessibleActionInterface::pressAction(); }

bool listening() { return QAccessible::isActive(); }

void tellState(QAccessibleInterface* iface, QAccessible::State changed)
{
    if (!iface || !listening())
        return;
    QAccessibleStateChangeEvent event(iface, changed);
    QAccessible::updateAccessibility(&event);
}

// The children a reader was last told of, made what they are now: each
// one gone is told gone, each new one told made, once all stand in their
// places. A reader hears of a child made, never where it stands (Qt tells
// the parent's count for its place), nor of one moved: those that stay
// keep their order and the new ones come after them. Gives the ones gone,
// for their owner to let go of once told.
QList<QAccessibleInterface*> tellChildren(QList<QAccessibleInterface*>& told, const QList<QAccessibleInterface*>& now,
                                          bool quiet)
{
    QList<QAccessibleInterface*> kept, gone, made;
    for (QAccessibleInterface* child : std::as_const(told))
        (now.contains(child) ? kept : gone) << child;
    for (QAccessibleInterface* child : now)
        if (!told.contains(child))
            made << child;
    told = kept + made;
    if (quiet)
        return gone;
    for (QAccessibleInterface* child : std::as_const(gone))
        Tell(child, QAccessible::ObjectDestroyed);
    for (QAccessibleInterface* child : std::as_const(made))
        Tell(child, QAccessible::ObjectCreated);
    return gone;
}

// What a reader was last told of one thing of a face (its name, its
// state): a reader's own look does not count as telling, as that look may
// be another reader's, or a passing one.
template <typename T>
class Known {
public:
    // The thing as first read is what the reader knows.
    void read(const T& now) const
    {
        if (!known_)
            known_ = now;
    }
    // What the reader knew before `now`, which it knows from here on once
    // told; nothing if it never read the thing.
    std::optional<T> update(const T& now) const
    {
        if (!known_)
            return std::nullopt;
        return std::exchange(*known_, now);
    }

private:
    mutable std::optional<T> known_;
};

// A face that remembers what the reader last heard of it, so that a change
// is told: each face of the game that changes without an event of Qt's own.
class Told {
public:
    Told() { all().insert(this); }
    virtual ~Told() { all().remove(this); }
    Told(const Told&) = delete;
    Told& operator=(const Told&) = delete;
    // Tells the reader what has changed since it last asked.
    virtual void review() = 0;

    // Every face the reader has heard of looks again, once the events in
    // hand are done.
    static void reviewSoon()
    {
        static bool queued = false;
        if (queued)
            return;
        queued = true;
        QTimer::singleShot(0, qApp, [] {
            queued = false;
            for (Told* told : QSet<Told*>(all()))
                if (all().contains(told))
                    told->review();
        });
    }

private:
    static QSet<Told*>& all()
    {
        static QSet<Told*> faces;
        return faces;
    }
};

// Once a reader listens and has heard a name, a repaint of the floor, an
// arrow or a picture is where the room, the ways out or the current object
// may have changed, and a new pointer where the action has.
class Watch : public QObject {
public:
    static void start()
    {
        static Watch* watch = nullptr;
        if (watch || !listening())
            return;
        watch = new Watch(qApp);
        qApp->installEventFilter(watch);
    }

protected:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Paint || type == QEvent::Show || type == QEvent::Hide) &&
            (qobject_cast<FloorView*>(watched) || qobject_cast<ArrowButton*>(watched) ||
             qobject_cast<PictureButton*>(watched)))
            Told::reviewSoon();
        // The pointer shows the action chosen and the object in hand.
        else if (type == QEvent::CursorChange && qobject_cast<MainWindow*>(watched))
            Told::reviewSoon();
        return false;
    }
};

// A face for something inside a widget that is no widget of its own: it
// has no children, and belongs to its widget's face.
class InnerFace : public QAccessibleInterface {
public:
    explicit InnerFace(QWidget* owner) : owner_(owner) {}

    bool isValid() const override { return owner_; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return owner_ ? owner_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(owner_); }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    QWidget* owner() const { return owner_; }

private:
    QPointer<QWidget> owner_;
};

// One thing painted inside a widget: a prop, a floor half, a title word.
class PartFace : public InnerFace, public QAccessibleActionInterface {
public:
    PartFace(QWidget* widget, int part) : InnerFace(widget), part_(part) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Accelerator)
            return key();
        if (t != QAccessible::Name)
            return {};
        const QString name = TargetName(target());
        heard_.read(name);
        return name;
    }
    QRect rect() const override { return TargetRect(target()); }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.focusable = true;
        s.focused = hasFocus(owner(), part_);
        s.invisible = !owner() || !owner()->isVisible();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressName()}; }
    void doAction(const QString& name) override
    {
        if (name == pressName() && owner())
            press(owner(), part_);
    }
    QStringList keyBindingsForAction(const QString& name) const override
    {
        const QString k = key();
        return name == pressName() && !k.isEmpty() ? QStringList{k} : QStringList{};
    }

    int part() const { return part_; }
    // The same part in a new room is another prop or tile: its new name told.
    void review()
    {
        const QString name = text(QAccessible::Name);
        if (const std::optional<QString> was = heard_.update(name); was && *was != name)
            Tell(this, QAccessible::NameChanged);
    }

private:
    ClickTarget target() const { return ClickTarget{owner(), part_, {}}; }
    QString key() const
    {
        const auto* painted = dynamic_cast<const PaintedParts*>(owner());
        return painted ? painted->partKey(part_) : QString();
    }

    int part_;
    Known<QString> heard_;
};

// A widget whose things to click are painted parts of it: the floor with its
// props and tiles, the title menu with its words. The parts are found when
// a reader first asks, and again once something may have changed.
// A widget's face whose children are not its child widgets but what it
// works out, looked at again as a reader asks; once a reader has them,
// each change is told.
class KeptFace : public QAccessibleWidget, public Told {
public:
    using QAccessibleWidget::QAccessibleWidget;

    int childCount() const override
    {
        refresh();
        return static_cast<int>(faces_.size());
    }
    QAccessibleInterface* child(int index) const override
    {
        refresh();
        return faces_.value(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        refresh();
        return static_cast<int>(faces_.indexOf(child));
    }

protected:
    // Brings faces_ up to date, telling what changed once asked_.
    virtual void refresh() const = 0;

    mutable QList<QAccessibleInterface*> faces_;
    mutable bool asked_ = false;
};

class PartsFace : public KeptFace {
public:
    PartsFace(QWidget* w, QAccessible::Role role) : KeptFace(w, role) {}
    ~PartsFace() override
    {
        for (QAccessibleInterface* face : std::as_const(faces_))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The front one first: props stand over the floor.
        refresh();
        for (bool tiles : {false, true})
            for (int i = 0; i < parts_.size(); ++i)
                if ((parts_[i] >= kFloorHalf) == tiles && faces_[i]->rect().contains(x, y))
                    return faces_[i];
        return nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        QString name = widget()->accessibleName();
        if (const auto* floor = qobject_cast<const FloorView*>(widget()))
            name = RoomName(floor->room().room);
        else if (name.isEmpty())
            name = widget()->windowTitle().trimmed();
        heard_.read(name);
        Watch::start();
        return name;
    }
    QStringList actionNames() const override { return {}; }

    void review() override
    {
        const QString name = text(QAccessible::Name);
        if (const std::optional<QString> was = heard_.update(name); was && *was != name)
            Tell(this, QAccessible::NameChanged);
        if (asked_) {
            stale_ = true;
            refresh();
        }
    }

private:
    // The parts a click reaches now; on the floor the props first, as they
    // stand in front of it.
    QList<int> partsNow() const
    {
        QList<int> props, tiles;
        for (const ClickTarget& target : ClickTargets(widget()->window()))
            if (target.widget == widget() && target.part >= 0)
                (target.part >= kFloorHalf ? tiles : props) << target.part;
        return props + tiles;
    }

    // The parts again, once per turn of the event loop at most: a reader
    // asks for every child in turn. Once a reader has them, what changes is
    // told, whoever looked first: a reader that keeps the tree asks no more.
    void refresh() const override
    {
        if (!stale_ && asked_)
            return;
        const bool first = !asked_;
        asked_ = true;
        stale_ = false;
        QTimer::singleShot(0, widget(), [this] { stale_ = true; });
        Watch::start();
        const QList<int> now = partsNow();
        // A part that stays keeps its face, which the reader may hold on to.
        QList<QAccessibleInterface*> faces;
        for (int part : now) {
            const qsizetype was = parts_.indexOf(part);
            faces << (was >= 0 ? faces_[was]
                               : QAccessible::accessibleInterface(
                                     QAccessible::registerAccessibleInterface(new PartFace(widget(), part))));
        }
        for (QAccessibleInterface* gone : tellChildren(faces_, faces, first))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(gone));
        parts_.clear();
        for (QAccessibleInterface* face : std::as_const(faces_))
            parts_ << static_cast<PartFace*>(face)->part();
        if (!first)
            for (QAccessibleInterface* face : std::as_const(faces_))
                static_cast<PartFace*>(face)->review();
    }

    mutable QList<int> parts_;
    mutable bool stale_ = false;
    Known<QString> heard_;
};

SideBar* sideBarOf(const QObject* object)
{
    for (QObject* up = object->parent(); up; up = up->parent())
        if (auto* bar = qobject_cast<SideBar*>(up))
            return bar;
    return nullptr;
}

// The action a side bar button chooses, or none.
int verbOf(const QWidget* w)
{
    const SideBar* bar = sideBarOf(w);
    if (!bar)
        return kNoAction;
    for (int i = 0; i < 3; ++i)
        if (bar->actionButton(i) == w)
            return kLook + i;
    return bar->useButton() == w ? kUse : kNoAction;
}

// The action chosen now in the window that holds `w`.
int chosenVerb(const QWidget* w)
{
    auto* main = qobject_cast<MainWindow*>(w->window());
    return main ? int(main->session().state.CurrentAction) : int(kNoAction);
}

QString currentObjectName(const SideBar* bar)
{
    const QString item = ItemLabel(bar->inventory().current);
    if (item.isEmpty())
        //: A screen reader's name for the side bar's current object when none is chosen.
        return Accessibility::tr("No current object");
    //: A screen reader's name for the side bar's current object. %1 is the item ("bike chain").
    return Accessibility::tr("Current object: %1").arg(item);
}

// A thing that is a widget of its own: a way out, "...", an inventory slot,
// a side bar button; and the pictures that are nothing to click, the
// current object and a blocked way, named for what they show.
class ThingFace : public QAccessibleWidget, public Told {
public:
    explicit ThingFace(QWidget* w) : QAccessibleWidget(w, QAccessible::Button) {}

    QAccessible::Role role() const override { return clickable() ? QAccessible::Button : QAccessible::Graphic; }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return widget()->toolTip();
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const QString name = clickable() ? TargetName(ClickTarget{widget(), -1, {}}) : pictureName();
        heard_.read(name);
        Watch::start();  // a name heard is told again when it changes
        return name;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // An inventory slot scrolled out of its frame, or anything another
        // part of the window covers, is nothing a reader finds.
        QWidget* w = widget();
        QWidget* hit = w->window()->childAt(w->mapTo(w->window(), w->rect().center()));
        if (!hit || (hit != w && !w->isAncestorOf(hit)))
            s.invisible = s.offscreen = true;
        s.focusable = clickable();
        s.focused = hasFocus(widget(), -1);
        // An action button is down while its action is the one chosen.
        if (const int verb = verbOf(w); verb != kNoAction) {
            s.checkable = true;
            s.checked = s.pressed = verb == chosenVerb(w);
        }
        // So is the thing in the inventory that is the current object.
        if (const SideBar* bar = sideBarOf(w); bar && w->parentWidget() == bar->slotArea()) {
            s.checkable = true;
            s.checked = bar->inventory().current >= 0 && bar->itemSlot(bar->inventory().current) == w;
        }
        heardState_.read(s);
        return s;
    }
    QStringList actionNames() const override { return clickable() ? QStringList{pressName()} : QStringList(); }
    void doAction(const QString& name) override
    {
        Watch::start();
        if (name == pressName() && clickable())
            press(widget(), -1);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    void review() override
    {
        const QString name = text(QAccessible::Name);
        if (const std::optional<QString> was = heard_.update(name); was && *was != name)
            Tell(this, QAccessible::NameChanged);
        // Qt tells a widget shown or hidden, not one uncovered (a blocked
        // way once its arrow has gone) nor an action chosen.
        const QAccessible::State now = state();
        const std::optional<QAccessible::State> known = heardState_.update(now);
        if (!known)
            return;
        const QAccessible::State was = *known;
        if (was.invisible != now.invisible)
            Tell(this, now.invisible ? QAccessible::ObjectHide : QAccessible::ObjectShow);
        if (was.checked != now.checked) {
            QAccessible::State changed;
            changed.checked = changed.pressed = true;
            tellState(this, changed);
        }
    }

private:
    bool clickable() const
    {
        const auto* picture = qobject_cast<const PictureButton*>(widget());
        return !picture || picture->clickable();
    }
    QString pictureName() const
    {
        QWidget* w = widget();
        if (auto* box = qobject_cast<ArrowBox*>(w->parentWidget()))
            for (int i = 0; i < 4; ++i)
                if (box->blocked(i) == w)
                    //: A screen reader's name for a blocked way out's picture. %1 is its direction ("up-left").
                    return Accessibility::tr("No way out %1").arg(WayWord(i));
        if (const SideBar* bar = sideBarOf(w); bar && bar->currentItem() == w)
            return currentObjectName(bar);
        return w->accessibleName();
    }

    Known<QString> heard_;
    Known<QAccessible::State> heardState_;
};

// One of the two talk lines: who says it and what. Each new line is told
// as one announcement (Announce), which a reader speaks as it comes.
class LineFace : public InnerFace {
public:
    LineFace(TalkBox* box, int slot) : InnerFace(box), slot_(slot) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !box())
            return {};
        // As said: a reader has no use for where the box broke it.
        const QString said = box()->said(slot_);
        const QString who = box()->nameLabel(slot_)->text();
        //: A talk line as a screen reader hears it. %1 is who speaks (a character, or the player's own name),
        //: %2 what they say.
        return who.isEmpty() || said.isEmpty() ? said : Accessibility::tr("%1: %2").arg(who, said);
    }
    QRect rect() const override
    {
        if (!box())
            return {};
        const QRect line = box()->nameLabel(slot_)->geometry() | box()->speechLabel(slot_)->geometry();
        return QRect(box()->mapToGlobal(line.topLeft()), line.size());
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = !box() || !box()->isVisible() || text(QAccessible::Name).isEmpty();
        return s;
    }

private:
    TalkBox* box() const { return static_cast<TalkBox*>(owner()); }

    int slot_;
};

// Calls back when the widget it watches shows.
class ShowWatch : public QObject {
public:
    explicit ShowWatch(QWidget* watched, std::function<void()> shown) : shown_(std::move(shown))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            shown_();
        return false;
    }

private:
    std::function<void()> shown_;
};

// The talk box: its two lines and "...".
class TalkFace : public QAccessibleWidget {
public:
    explicit TalkFace(TalkBox* box)
        : QAccessibleWidget(box, QAccessible::Grouping), hook_(std::make_unique<ShowWatch>(box, [this] { tellUntold(); }))
    {
        // Told from the face's making on (Qt makes it as the box first
        // shows); a reader hears it only while one listens. A new line is
        // one announcement, also when it says what the line said before; a
        // line cleared is told hidden. A line said while the box is
        // hidden (the welcome, said as the game opens behind the cards) is
        // told as the box shows.
        untold_ = {true, true};
        QObject::connect(box, &TalkBox::lineShown, hook_.get(), [this](int slot) {
            untold_[static_cast<std::size_t>(slot & 1)] = true;
            QAccessibleInterface* line = lineFace(slot);
            if (line->text(QAccessible::Name).isEmpty()) {
                // A line emptied is hidden, and a reader must hear that too.
                Tell(line, QAccessible::NameChanged);
                Tell(line, QAccessible::ObjectHide);
            }
            tellUntold();
        });
        QTimer::singleShot(0, hook_.get(), [this] { tellUntold(); });
    }
    ~TalkFace() override
    {
        for (QAccessible::Id id : lines_)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text t) const override
    {
        //: A screen reader's name for the talk box.
        return t == QAccessible::Name ? Accessibility::tr("Talk") : QAccessibleWidget::text(t);
    }
    int childCount() const override { return 3; }
    QAccessibleInterface* child(int index) const override
    {
        if (index == 0 || index == 1)
            return lineFace(index);
        return index == 2 ? QAccessible::queryAccessibleInterface(box()->marker()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int i = 0; i < 3; ++i)
            if (this->child(i) == child)
                return i;
        return -1;
    }
    QStringList actionNames() const override { return {}; }

private:
    TalkBox* box() const { return static_cast<TalkBox*>(widget()); }
    void tellUntold()
    {
        if (!box()->isVisible())
            return;
        for (int slot = 0; slot < 2; ++slot) {
            QAccessibleInterface* line = lineFace(slot);
            if (std::exchange(untold_[static_cast<std::size_t>(slot)], false) && !line->text(QAccessible::Name).isEmpty())
                Announce(line);
        }
    }
    QAccessibleInterface* lineFace(int slot) const
    {
        QAccessible::Id& id = lines_[static_cast<std::size_t>(slot & 1)];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new LineFace(box(), slot & 1));
        return QAccessible::accessibleInterface(id);
    }

    mutable std::array<QAccessible::Id, 2> lines_{};
    std::array<bool, 2> untold_{};  // said and not yet told: the box was hidden
    std::unique_ptr<ShowWatch> hook_;  // the connections go with the face
};

// A part of the main window named for what it holds, in the player's
// language as they ask.
class NamedFace : public QAccessibleWidget {
public:
    NamedFace(QWidget* w, const char* name) : QAccessibleWidget(w, QAccessible::Grouping), name_(name) {}
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? QCoreApplication::translate("Accessibility", name_) : QAccessibleWidget::text(t);
    }

private:
    const char* name_;
};

// What a reader is told of its own accord in the side bar: the action
// chosen and the object in hand, each as it changes, as a notification
// that shows, as a new talk line is.
class NoticeFace : public InnerFace {
public:
    using InnerFace::InnerFace;
    QString said;

    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? said : QString(); }
    QRect rect() const override { return owner() ? QRect(owner()->mapToGlobal(QPoint()), owner()->size()) : QRect(); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = !owner() || !owner()->isVisible() || said.isEmpty();
        return s;
    }
};

// The side bar: its widgets, and last the notice of what was chosen.
class SideBarFace : public NamedFace, public Told {
public:
    explicit SideBarFace(SideBar* bar)
        //: A screen reader's name for the side bar.
        : NamedFace(bar, QT_TRANSLATE_NOOP("Accessibility", "Actions and inventory")),
          notice_(QAccessible::registerAccessibleInterface(new NoticeFace(bar)))
    {
        Watch::start();
    }
    ~SideBarFace() override { QAccessible::deleteAccessibleInterface(notice_); }

    int childCount() const override { return QAccessibleWidget::childCount() + 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == QAccessibleWidget::childCount() ? notice() : QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child == notice() ? QAccessibleWidget::childCount() : QAccessibleWidget::indexOfChild(child);
    }

    void review() override
    {
        auto* bar = static_cast<SideBar*>(widget());
        const std::pair<int, int> now{chosenVerb(bar), bar->inventory().current};
        const std::pair<int, int> was = std::exchange(chosen_, now);
        if (was.first == -2 || was == now)
            return;  // the first look: what the reader finds, not news
        QStringList news;
        if (now.first != was.first && now.first != kNoAction) {
            const QAbstractButton* button = now.first == kUse ? bar->useButton() : bar->actionButton(now.first - kLook);
            //: What a screen reader says as an action is chosen. %1 is the action ("Look").
            news << Accessibility::tr("Action: %1").arg(button->text().remove(QLatin1Char('&')));
        }
        if (now.second != was.second)
            news << currentObjectName(bar);
        if (news.isEmpty())
            return;
        notice()->said = news.join(QStringLiteral(". "));
        Tell(notice(), QAccessible::NameChanged);
        Tell(notice(), QAccessible::ObjectShow);
    }

private:
    NoticeFace* notice() const { return static_cast<NoticeFace*>(QAccessible::accessibleInterface(notice_)); }

    QAccessible::Id notice_;
    std::pair<int, int> chosen_{-2, -2};
};

// The inventory's slots: only what is carried. A slot hidden is no child
// of the tree, so that nothing not found yet is given away by its name.
class SlotsFace : public KeptFace {
public:
    explicit SlotsFace(QWidget* area) : KeptFace(area, QAccessible::Grouping) {}

    void review() override
    {
        if (asked_)
            refresh();
    }

private:
    void refresh() const override
    {
        QList<QWidget*> shown;
        for (QObject* child : widget()->children())
            if (auto* slot = qobject_cast<QWidget*>(child); slot && !slot->isHidden())
                shown << slot;
        // Top to bottom, as the column shows them.
        std::stable_sort(shown.begin(), shown.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
        QList<QAccessibleInterface*> faces;
        for (QWidget* slot : std::as_const(shown))
            faces << QAccessible::queryAccessibleInterface(slot);
        const bool first = !std::exchange(asked_, true);
        if (first)
            Watch::start();
        if (faces != faces_)
            tellChildren(faces_, faces, first);
    }
};

// A part of a window whose question labels a field: the field is named by
// it, and the label itself is no second copy of those words in the tree.
class LabelledFace : public QAccessibleWidget {
public:
    LabelledFace(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}
    int childCount() const override { return static_cast<int>(shown().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = shown();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? static_cast<int>(shown().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }

    // Whether `w` holds a label that names a field.
    static bool labels(const QWidget* w)
    {
        for (QObject* child : w->children())
            if (auto* label = qobject_cast<QLabel*>(child); label && label->buddy())
                return true;
        return false;
    }

private:
    QList<QWidget*> shown() const
    {
        QList<QWidget*> out;
        for (QObject* child : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(child);
            auto* label = qobject_cast<QLabel*>(child);
            if (w && !w->isWindow() && !(label && label->buddy()))
                out << w;
        }
        return out;
    }
};

// The line of a sound's caption: a notification, told as it comes.
class CaptionFace : public QAccessibleWidget {
public:
    explicit CaptionFace(CaptionLine* line) : QAccessibleWidget(line, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<CaptionLine*>(widget())->text() : QString();
    }
};

QAccessibleInterface* gameFace(const QString&, QObject* object)
{
    // Asked for each class from the object's own up: the first answer counts.
    auto* w = qobject_cast<QWidget*>(object);
    if (!w)
        return nullptr;
    if (QAccessibleInterface* scene = ToldSceneFace(w))
        return scene;
    if (qobject_cast<FloorView*>(w))
        return new PartsFace(w, QAccessible::Pane);
    if (dynamic_cast<PaintedParts*>(w))
        return new PartsFace(w, w->isWindow() ? QAccessible::Window : QAccessible::Pane);
    if (auto* talk = qobject_cast<TalkBox*>(w))
        return new TalkFace(talk);
    if (auto* line = qobject_cast<CaptionLine*>(w))
        return new CaptionFace(line);
    if (qobject_cast<PictureButton*>(w) || qobject_cast<ArrowButton*>(w) ||
        (qobject_cast<QAbstractButton*>(w) && sideBarOf(w)))
        return new ThingFace(w);
    if (auto* bar = qobject_cast<SideBar*>(w))
        return new SideBarFace(bar);
    if (const SideBar* bar = sideBarOf(w); bar && bar->slotArea() == w)
        return new SlotsFace(w);
    if (qobject_cast<ArrowBox*>(w))
        //: A screen reader's name for the box of the ways out's arrows.
        return new NamedFace(w, QT_TRANSLATE_NOOP("Accessibility", "Ways out"));
    if (LabelledFace::labels(w))
        return new LabelledFace(w, qobject_cast<QDialog*>(w) ? QAccessible::Dialog
                                   : w->isWindow()            ? QAccessible::Window
                                                              : QAccessible::Client);
    return nullptr;
}

}  // namespace

namespace {
// Everything Qt tells a reader, on to the desktop's bus but for one kind.
// A window's own focus coming or going is told as its "active" state
// changing, read from the window as it is at that moment: before the
// application has moved its activation. The bus then heard the window left
// as activated again and the window come back to as left, beside the true
// activation, told on its own: a reader heard "Title menu" come twice each
// time a box opened over it or closed.
void PassOn(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::StateChanged) {
        QAccessible::State others = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
        others.active = false;
        if (others == QAccessible::State())
            return;
    }
    if (QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration())
        if (QPlatformAccessibility* bus = platform->accessibility())
            bus->notifyAccessibilityUpdate(event);
}
}  // namespace

void InstallAccessibility()
{
    QAccessible::installFactory(gameFace);
    QAccessible::installUpdateHandler(PassOn);
}

void TellFocus(const ClickTarget& target)
{
    focused() = {target.widget, target.part};
    if (!target.widget || !listening())
        return;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(target.widget);
    if (target.part >= 0 && face) {
        const int index = [&] {
            for (int i = 0; i < face->childCount(); ++i)
                if (auto* part = dynamic_cast<PartFace*>(face->child(i)); part && part->part() == target.part)
                    return i;
            return -1;
        }();
        face = index >= 0 ? face->child(index) : nullptr;
    }
    Tell(face, QAccessible::Focus);
}

}  // namespace bramble
