#include "speech/reading_aloud.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSpinBox>
#include <algorithm>
#include <cmath>

#include "floor/floor_view.h"
#include "panels/held_inside.h"
#include "settings/preferences.h"

namespace bramble {

namespace {

QPointer<ReadingAloud> theRun;

constexpr int kPointerRestMs = 60;

// A list's line, every column of it: an action and its keys.
QString RowWords(const QModelIndex& index)
{
    QString words;
    for (int c = 0; index.isValid() && c < index.model()->columnCount(index.parent()); ++c)
        if (const QString text = index.siblingAtColumn(c).data().toString().simplified(); !text.isEmpty())
            //: Read aloud: a list's row, column after column. %1 is what came before ("Look"), %2 the next
            //: column ("L").
            words = words.isEmpty() ? text : ReadingAloud::tr("%1: %2").arg(words, text);
    return words;
}

bool IsDialog(const QWidget* widget) { return widget && qobject_cast<const QDialog*>(widget->window()); }

}  // namespace

ReadingAloud::ReadingAloud(QObject* parent) : QObject(parent)
{
    if (!theRun)
        theRun = this;
    // A pointer swept across the floor names only where it stops: the
    // names of all it passed over would be cut off one by one anyway.
    pointerRest_.setSingleShot(true);
    pointerRest_.setInterval(kPointerRestMs);
    connect(&pointerRest_, &QTimer::timeout, this, &ReadingAloud::namePointed);
}

ReadingAloud::~ReadingAloud() = default;

ReadingAloud* ReadingAloud::ofTheRun() { return theRun; }

void ReadingAloud::setPreferences(Preferences* preferences)
{
    if (preferences_)
        disconnect(preferences_, nullptr, this, nullptr);
    preferences_ = preferences;
    if (!preferences_)
        return;
    applyRate();
    // Reading aloud and its rate follow the choices wherever they are made.
    connect(preferences_, &Preferences::changed, this, [this](Preferences::Choice which) {
        if (which == Preferences::Choice::ReadingRate) {
            applyRate();
            // Said at the new pace, so the player hears what they chose.
            //: Read aloud as the reading rate changes, at the new rate. %1 is the rate in percent ("110").
            say(tr("Reading rate %1 %").arg(preferences_->readingRate()), Heard::Name);
        } else if (which == Preferences::Choice::ReadAloud && preferences_->readAloud() != isOn()) {
            toggle();
        } else if (which == Preferences::Choice::Speech) {
            applyRate();
        }
    });
    if (preferences_->readAloud() && !isOn()) {
        if (!speech_)
            setSpokenLines(new SpokenLines);
        speech_->toggle();
        watchWindows();
    }
}

void ReadingAloud::applyRate()
{
    if (!speech_ || !preferences_)
        return;
    speech_->setRate(RateOf(preferences_->readingRate()));
    // The mute key leaves the reading alone: a player who reads by ear
    // would be left with nothing, and F2 switches reading off.
    using S = Preferences::Sound;
    speech_->setVolume(preferences_->soundOn(S::Speech) ? preferences_->volume(S::Speech) / 100.0 : 0.0);
}

void ReadingAloud::setSpokenLines(SpokenLines* lines)
{
    delete speech_;
    speech_ = lines;
    speech_->setParent(this);
    connect(speech_, &SpokenLines::unavailable, this, &ReadingAloud::unavailable);
    applyRate();
}

void ReadingAloud::toggle()
{
    if (!speech_)
        setSpokenLines(new SpokenLines);  // the engine starts only now
    const bool on = speech_->toggle();
    if (preferences_)
        preferences_->setReadAloud(on);
    if (on)
        watchWindows();
}

void ReadingAloud::follow(int slot, const QString& text, Speaker who)
{
    if (speech_)
        speech_->follow(slot, text, who);
}

void ReadingAloud::say(const QString& text, Heard what, Speaker who)
{
    if (isOn())
        speech_->say(text, who, what);
}

void ReadingAloud::hush(std::initializer_list<Heard> what)
{
    if (isOn())
        speech_->hush(what);
}

void ReadingAloud::watchWindows()
{
    // A player who never reads aloud pays nothing: the watch starts with
    // the first switch on, and while reading is off it only looks at an
    // event's type. Every move of the pointer passes through here, the
    // moves no widget follows too.
    if (watching_ || !qApp)
        return;
    watching_ = true;
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusMoved(now); });
}

void ReadingAloud::namePointedIn(QWidget* window) { pointedWindow_ = window; }

void ReadingAloud::namePointed()
{
    QWidget* over = pointedWidget_;
    if (!isOn() || !over || !over->window()->isVisible())
        return;
    QWidget* window = over->window();
    // What a click there would reach: on the floor, a prop over the tiles,
    // else the half tile; elsewhere the thing to click the pointer is in.
    ClickTarget under;
    if (auto* floor = qobject_cast<FloorView*>(over)) {
        const FloorView::Target hit = floor->targetAt(pointerAt_);
        if (hit.prop >= 0)
            under = {floor, hit.prop};
        else if (hit.half)
            under = {floor, kFloorHalf + 2 * hit.half->cell + hit.half->half};
    } else if (auto* list = qobject_cast<QAbstractItemView*>(over->parentWidget()); list && over == list->viewport()) {
        if (const QModelIndex row = list->indexAt(pointerAt_.toPoint()); row.isValid())
            under = {list, row.row()};
    } else {
        const QList<ClickTarget> targets = ClickTargets(window);
        for (QWidget* w = over; w && w != window && !under.widget; w = w->parentWidget())
            if (const int i = IndexOf(targets, {w, -1}); i >= 0)
                under = targets[i];
    }
    if (under.widget && under.sameAs(pointed_))
        return;
    pointed_ = under;
    if (under.widget)
        say(TargetName(under), Heard::Name);
}

bool ReadingAloud::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::MouseMove || type == QEvent::Enter) && isOn() && watched->isWidgetType() &&
        (static_cast<QWidget*>(watched)->window() == pointedWindow_ || IsDialog(static_cast<QWidget*>(watched)))) {
        auto* widget = static_cast<QWidget*>(watched);
        const QPointF at = type == QEvent::MouseMove ? static_cast<QMouseEvent*>(event)->position()
                                                     : static_cast<QEnterEvent*>(event)->position();
        // A move the widget under the pointer left to its parents is that
        // widget's, already seen.
        if (!widget->childAt(at.toPoint())) {
            pointedWidget_ = widget;
            pointerAt_ = at;
            pointerRest_.start();
        }
    }
    if ((type == QEvent::Show || type == QEvent::Hide) && watched->isWidgetType() && isOn()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && IsDialog(widget) && !event->spontaneous()) {
            if (type == QEvent::Show) {
                say(WindowWords(widget).join(QLatin1Char('\n')), Heard::Screen);
            } else {
                // The player has answered or gone: what it said is over.
                hush({Heard::Screen, Heard::Name});
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void ReadingAloud::focusMoved(QWidget* now)
{
    if (followed_)
        followed_->disconnect(this);
    followed_ = nullptr;
    // A box already answered may still be handed the focus on its way out.
    if (!isOn() || !IsDialog(now) || !now->window()->isVisible())
        return;
    // What the keys change in the focused widget is read as it changes: a
    // list's current line, a value, a box ticked.
    const QPointer<QWidget> widget = now;
    const auto readAgain = [this, widget] {
        if (widget)
            say(WidgetWords(widget), Heard::Name);
    };
    if (auto* view = qobject_cast<QAbstractItemView*>(now); view && view->selectionModel()) {
        followed_ = view->selectionModel();
        connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this](const QModelIndex& current) { say(RowWords(current), Heard::Name); });
    } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(now)) {
        followed_ = spin;
        if (auto* numbers = qobject_cast<QSpinBox*>(now))
            connect(numbers, &QSpinBox::valueChanged, this, readAgain);
        else if (auto* fractions = qobject_cast<QDoubleSpinBox*>(now))
            connect(fractions, &QDoubleSpinBox::valueChanged, this, readAgain);
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(now)) {
        followed_ = slider;
        connect(slider, &QAbstractSlider::valueChanged, this, readAgain);
    } else if (auto* combo = qobject_cast<QComboBox*>(now)) {
        followed_ = combo;
        connect(combo, &QComboBox::currentIndexChanged, this, readAgain);
    } else if (auto* button = qobject_cast<QAbstractButton*>(now); button && button->isCheckable()) {
        followed_ = button;
        connect(button, &QAbstractButton::toggled, this, readAgain);
    }
    say(WidgetWords(now), Heard::Name);
}

namespace {

QString Joined(const QString& name, const QString& value)
{
    //: Read aloud: a choice of a dialog and its value. %1 is its name ("Calm screens"), %2 its value ("on").
    return name.isEmpty() ? value : value.isEmpty() ? name : ReadingAloud::tr("%1: %2").arg(name, value);
}

}  // namespace

QString WidgetWords(const QWidget* widget)
{
    if (!widget)
        return {};
    const QString name = LabelledName(widget);
    if (auto* box = qobject_cast<const QCheckBox*>(widget)) {
        //: Read aloud: a box that is ticked.
        const QString on = ReadingAloud::tr("on");
        //: Read aloud: a box that is not ticked.
        const QString off = ReadingAloud::tr("off");
        return Joined(name.isEmpty() ? ButtonWords(box).simplified() : name, box->isChecked() ? on : off);
    }
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        const QString text = name.isEmpty() ? ButtonWords(button).simplified() : name;
        //: Read aloud: a button that stays pressed, pressed. %1 is its words.
        return button->isCheckable() && button->isChecked() ? ReadingAloud::tr("%1, chosen").arg(text) : text;
    }
    if (auto* field = qobject_cast<const QLineEdit*>(widget))
        return Joined(name, field->echoMode() == QLineEdit::Normal ? field->text() : QString());
    if (auto* view = qobject_cast<const QAbstractItemView*>(widget))
        return Joined(name, RowWords(view->currentIndex()));
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(widget))
        return Joined(name, spin->text());
    if (auto* slider = qobject_cast<const QAbstractSlider*>(widget))
        return Joined(name, QString::number(slider->value()));
    if (auto* combo = qobject_cast<const QComboBox*>(widget))
        return Joined(name, combo->currentText());
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return LabelWords(label);
    return name;
}

QStringList WindowWords(const QWidget* window)
{
    QStringList lines;
    if (!window)
        return lines;
    // A box's title is the game's or "Confirm": its question says it all.
    const bool box = qobject_cast<const QMessageBox*>(window);
    if (!box && !window->windowTitle().trimmed().isEmpty())
        lines << window->windowTitle().trimmed();
    struct Word {
        QPoint at;
        QString text;
    };
    std::vector<Word> words;
    const QList<QWidget*> children = window->findChildren<QWidget*>();
    for (const QWidget* child : children) {
        if (!child->isVisibleTo(window))
            continue;
        QString text;
        if (auto* label = qobject_cast<const QLabel*>(child))
            text = LabelWords(label);
        else if (auto* button = qobject_cast<const QAbstractButton*>(child))
            text = ButtonWords(button).simplified();
        if (!text.isEmpty())
            words.push_back({child->mapTo(window, QPoint(0, 0)), text});
    }
    // Top to bottom, then left to right on a row.
    std::stable_sort(words.begin(), words.end(), [](const Word& a, const Word& b) {
        return a.at.y() != b.at.y() ? a.at.y() < b.at.y() : a.at.x() < b.at.x();
    });
    for (const Word& word : words)
        lines << word.text;
    return lines;
}

double RateOf(int percent)
{
    // Half the pace is the engines' slowest, twice it their fastest.
    return std::clamp(std::log2(percent / 100.0), -1.0, 1.0);
}

void ReadAloud(const QString& text, Heard what, Speaker who)
{
    if (ReadingAloud* reader = ReadingAloud::ofTheRun())
        reader->say(text, what, who);
}

void HushAloud(Heard what)
{
    if (ReadingAloud* reader = ReadingAloud::ofTheRun())
        reader->hush({what});
}

void ReadHintAloud(const QWidget* window, const QString& text)
{
    const QWidget* modal = QApplication::activeModalWidget();
    if (!window || !window->isActiveWindow() || (modal && modal != window))
        return;
    // Where windows are held inside, a box over it is a part of it.
    const QList<QWidget*> parts = window->window()->findChildren<QWidget*>();
    if (std::any_of(parts.begin(), parts.end(), [window](const QWidget* w) { return w != window && HeldInside(w) && w->isVisible(); }))
        return;
    ReadAloud(text, Heard::Screen);
}

}  // namespace bramble
