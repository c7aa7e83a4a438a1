#include "keys/target_focus.h"

#include <QAbstractButton>
#include <QChildEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <algorithm>

#include "drawing/comfort.h"

namespace bramble {

namespace {

constexpr int kRingWidth = 3;    // the bright line
constexpr int kRingMargin = 5;   // from the thing to the ring's outer edge
const QColor kRingColour(255, 220, 64);  // as the names Tab shows

QList<ClickTarget> onLayer(const QList<ClickTarget>& targets, TargetLayer layer)
{
    QList<ClickTarget> out;
    std::copy_if(targets.begin(), targets.end(), std::back_inserter(out),
                 [layer](const ClickTarget& t) { return OnLayer(t, layer); });
    return out;
}

}  // namespace

FocusRing::FocusRing(QWidget* window) : QWidget(window)
{
    // Clicks go through it to what it rings; the pad's and the keyboard's
    // targets do not count it as covering anything.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusRing::ring(QRect area, const QString& name, QRect room, const QList<QRect>& others)
{
    // The window's small bold, at the player's text size.
    const QFont face = TextFont(WindowScale(parentWidget()), 8, true);
    setFont(face);
    const QRect outer = area.adjusted(-kRingMargin, -kRingMargin, kRingMargin, kRingMargin);
    const QFontMetrics metrics(face);
    QRect label = metrics.boundingRect(name).adjusted(-4, -2, 4, 2);
    label.moveTo(0, 0);
    // Under the ring, over it, right or left of it, within its room: the
    // first that hides no other thing (the next gnome), else the one that
    // hides least.
    const QRect window = room.isNull() ? parentWidget()->rect() : room;
    const auto within = [&window, &label](int left, int top) {
        return QRect(std::clamp(left, window.left(), std::max(window.left(), window.right() + 1 - label.width())),
                     std::clamp(top, window.top(), std::max(window.top(), window.bottom() + 1 - label.height())),
                     label.width(), label.height());
    };
    const int middleX = outer.center().x() - label.width() / 2, middleY = outer.center().y() - label.height() / 2;
    const QRect places[] = {
        within(middleX, outer.bottom() + 2), within(middleX, outer.top() - 2 - label.height()),
        within(outer.right() + 2, middleY), within(outer.left() - 2 - label.width(), middleY)};
    const auto hidden = [&others, &outer](const QRect& place) {
        // A place pushed back over the ring by the room's edge hides it.
        long long covered = place.intersects(outer) ? 1LL << 40 : 0;
        for (const QRect& other : others) {
            const QRect both = place.intersected(other);
            covered += both.isEmpty() ? 0 : qint64(both.width()) * both.height();
        }
        return covered;
    };
    label = *std::min_element(std::begin(places), std::end(places),
                              [&hidden](const QRect& a, const QRect& b) { return hidden(a) < hidden(b); });
    if (name.isEmpty())
        label = QRect();
    const QRect whole = label.isNull() ? outer : outer.united(label);
    area_ = outer.translated(-whole.topLeft());
    label_ = label.isNull() ? QRect() : label.translated(-whole.topLeft());
    name_ = name;
    if (geometry() != whole)
        setGeometry(whole);
    else
        update();
}

void FocusRing::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Dark on either side of the bright line: it shows on any floor.
    const QRectF line = QRectF(area_).adjusted(2.5, 2.5, -2.5, -2.5);
    p.setPen(QPen(Qt::black, kRingWidth + 2));
    p.drawRoundedRect(line, 4, 4);
    p.setPen(QPen(kRingColour, kRingWidth));
    p.drawRoundedRect(line, 4, 4);
    if (!label_.isNull()) {
        // With high contrast nothing of the floor shows through the name's
        // ground.
        p.fillRect(label_, QColor(0, 0, 0, Comforts().highContrast ? 255 : 200));
        p.setPen(kRingColour);
        p.drawText(label_, Qt::AlignCenter, name_);
    }
}

TargetFocus::TargetFocus(QWidget* window) : QObject(window), window_(window), ring_(new FocusRing(window))
{
    // A new text size or contrast redraws the name at once.
    connect(ComfortNotice::instance(), &ComfortNotice::changed, this, &TargetFocus::follow);
}

std::optional<ClickTarget> TargetFocus::target() const
{
    if (!shown_ || !on_.widget)
        return std::nullopt;
    const QList<ClickTarget> targets = ClickTargets(window_);
    const int i = IndexOf(targets, on_);
    if (i < 0)
        return std::nullopt;
    return targets[i];
}

void TargetFocus::watch(QWidget* w)
{
    if (w == ring_ || w->isWindow())
        return;
    w->removeEventFilter(this);
    w->installEventFilter(this);
}

void TargetFocus::show()
{
    if (!shown_) {
        // Only from now on is anything followed: a player who never shows
        // the focus pays nothing for it.
        shown_ = true;
        watch(window_);
        for (QWidget* w : window_->findChildren<QWidget*>())
            watch(w);
    }
    followNow();
}

void TargetFocus::step(QPoint direction, TargetLayer layer)
{
    const QList<ClickTarget> targets = ClickTargets(window_);
    const int i = shown_ ? IndexOf(targets, on_) : -1;
    if (i < 0) {
        // Not on anything yet: the focus shows first, on its way's first
        // thing, and the next step moves it.
        layer_ = layer;
        show();
        if (!on_.widget || !OnLayer(on_, layer)) {
            const QList<ClickTarget> among = onLayer(targets, layer);
            if (!among.isEmpty())
                moveTo(among.first());
        }
        return;
    }
    // Onto the floor and off it again from where the focus stands, as the
    // pad's pointer steps.
    if (const int j = StepToward(targets, targets[i].at, direction, layer); j >= 0)
        moveTo(targets[j]);
}

void TargetFocus::focusOn(const ClickTarget& target)
{
    if (!shown_)
        show();
    moveTo(target);
}

bool TargetFocus::click()
{
    const std::optional<ClickTarget> now = target();
    if (!now) {
        show();
        return false;
    }
    Click(*now);
    return true;
}

void TargetFocus::follow()
{
    if (!shown_ || followQueued_)
        return;
    followQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        followQueued_ = false;
        followNow();
    });
}

void TargetFocus::followNow()
{
    if (!shown_)
        return;
    const QList<ClickTarget> targets = ClickTargets(window_);
    if (const int i = IndexOf(targets, on_); i >= 0 && TargetName(targets[i]) == name_) {
        on_ = targets[i];
        place();
        return;
    }
    // Gone, or something else now stands there: the nearest thing of the
    // same kind, then of any, to where it stood; in the room, if it was.
    QList<ClickTarget> among = onLayer(targets, layer_);
    if (on_.widget && inRoom(on_)) {
        QList<ClickTarget> room;
        std::copy_if(among.begin(), among.end(), std::back_inserter(room),
                     [this](const ClickTarget& t) { return inRoom(t); });
        if (!room.isEmpty())
            among = room;
    }
    if (among.isEmpty())
        among = targets;
    const QPoint from = on_.widget ? on_.at : QPoint(window_->geometry().topLeft());
    if (const int j = NearestTarget(among, from); j >= 0) {
        moveTo(among[j]);
    } else {
        on_.widget = nullptr;
        name_.clear();
        ring_->hide();
    }
}

bool TargetFocus::inRoom(const ClickTarget& target) const
{
    return std::any_of(room_.begin(), room_.end(), [&target](const QWidget* part) {
        return target.widget == part || (target.widget && part->isAncestorOf(target.widget));
    });
}

void TargetFocus::moveTo(const ClickTarget& target)
{
    on_ = target;
    name_ = TargetName(target);
    layer_ = OnLayer(target, TargetLayer::Floor) ? TargetLayer::Floor : TargetLayer::Things;
    place();
    emit moved(on_, name_);
}

void TargetFocus::place()
{
    const QRect area = TargetRect(on_);
    // A button already says what it is: its name written under it again
    // would only hide the button below.
    const auto* button = qobject_cast<const QAbstractButton*>(on_.widget.data());
    const bool saysItself = button && on_.part < 0 && ButtonWords(button) == name_;
    const QRect ringed(WindowPoint(window_, area.topLeft()), area.size());
    // A name kept to the room its thing stands in covers nothing beside it.
    QRect room = nameRoom_ ? nameRoom_() : QRect();
    if (!room.contains(ringed.center()))
        room = QRect();
    QList<QRect> others;
    for (const ClickTarget& t : ClickTargets(window_))
        if (!t.sameAs(on_) && !OnLayer(t, TargetLayer::Floor)) {
            const QRect r = TargetRect(t);
            others << QRect(WindowPoint(window_, r.topLeft()), r.size());
        }
    ring_->ring(ringed, saysItself ? QString() : name_, room, others);
    ring_->raise();
    ring_->show();
}

bool TargetFocus::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
        if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
            watch(child);
        break;
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
        if (watched != ring_)
            follow();
        break;
    default: break;
    }
    return false;
}

}  // namespace bramble
