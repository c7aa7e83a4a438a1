#include "speech/announcements.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <vector>

namespace bramble {

Announcements* Announcements::instance()
{
    static Announcements* the = new Announcements(qApp);
    return the;
}

void Tell(QAccessibleInterface* face, QAccessible::Event what)
{
    if (!face || !QAccessible::isActive())
        return;
    QAccessibleEvent event(face, what);
    QAccessible::updateAccessibility(&event);
}

void Announce(QAccessibleInterface* notification)
{
    if (!notification)
        return;
    emit Announcements::instance()->made(notification->text(QAccessible::Name));
    if (!QAccessible::isActive())
        return;
    // Qt 6.4 has no announcement of its own. Over AT-SPI the name's change
    // comes first, carrying the new words, which a reader that keeps names
    // (Orca does) takes in; then the line shows, and a notification that
    // shows is what Orca speaks, with the name it now has. The name's change
    // alone is spoken only for what has the focus, so the line is heard once.
    QAccessibleEvent named(notification, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

namespace {

ToldScene* told(QWidget* w) { return dynamic_cast<ToldScene*>(w); }

// One line a scene shows in words: a card's captions, a caption of the
// dream, the way on once it shows, the credits.
class ToldLineFace : public QAccessibleInterface {
public:
    ToldLineFace(QWidget* scene, int line) : scene_(scene), line_(line) {}

    bool isValid() const override { return scene_; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return scene_ ? scene_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(scene_); }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !scene_)
            return {};
        const QStringList lines = told(scene_)->toldLines();
        return line_ < lines.size() ? lines[line_] : QString();
    }
    QRect rect() const override
    {
        return scene_ ? QRect(scene_->mapToGlobal(QPoint(0, 0)), scene_->size()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = !scene_ || !scene_->isVisible() || text(QAccessible::Name).isEmpty();
        return s;
    }

private:
    QPointer<QWidget> scene_;
    int line_;
};

// The scene's window: named by its title, described by its way on, its
// lines of words after any widgets it holds, and a press that goes on.
class ToldSceneWindow : public QAccessibleWidget {
public:
    explicit ToldSceneWindow(QWidget* w) : QAccessibleWidget(w, w->isWindow() ? QAccessible::Window : QAccessible::Grouping) {}
    ~ToldSceneWindow() override
    {
        for (QAccessible::Id id : lines_)
            QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return told(widget())->wayOn();
        if (t == QAccessible::Name)
            return widget()->windowTitle();
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return widgets() + static_cast<int>(lines_.size()); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < widgets())
            return QAccessibleWidget::child(index);
        const auto line = static_cast<std::size_t>(index - widgets());
        return line < lines_.size() ? QAccessible::accessibleInterface(lines_[line]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int i = 0; i < static_cast<int>(lines_.size()); ++i)
            if (QAccessible::accessibleInterface(lines_[static_cast<std::size_t>(i)]) == child)
                return widgets() + i;
        return QAccessibleWidget::indexOfChild(child);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name != pressAction())
            return;
        // From the event loop, so that the reader's call comes back at once
        // even where going on starts what waits for the player.
        QTimer::singleShot(0, widget(), [w = QPointer<QWidget>(widget())] {
            if (w)
                told(w)->goOn();
        });
    }
    QStringList keyBindingsForAction(const QString& name) const override
    {
        return name == pressAction() ? QStringList{QStringLiteral("Esc")} : QStringList{};
    }

    // Tells a reader what changed in the lines since it was last told:
    // a line's place made once, kept from then on (hidden while it says
    // nothing), so that a reader that keeps the tree has it as it is; a
    // line with new words is announced.
    void retell()
    {
        const QStringList now = told(widget())->toldLines();
        while (lines_.size() < static_cast<std::size_t>(now.size())) {
            lines_.push_back(QAccessible::registerAccessibleInterface(
                new ToldLineFace(widget(), static_cast<int>(lines_.size()))));
            Tell(QAccessible::accessibleInterface(lines_.back()), QAccessible::ObjectCreated);
        }
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            const QString is = now.value(static_cast<qsizetype>(i)), was = told_.value(static_cast<qsizetype>(i));
            QAccessibleInterface* face = QAccessible::accessibleInterface(lines_[i]);
            if (is == was)
                continue;
            if (is.isEmpty()) {
                Tell(face, QAccessible::NameChanged);
                Tell(face, QAccessible::ObjectHide);
            } else {
                Announce(face);
            }
        }
        told_ = now;
    }

private:
    int widgets() const { return QAccessibleWidget::childCount(); }

    std::vector<QAccessible::Id> lines_;
    QStringList told_;  // the lines as last told
};

}  // namespace

QAccessibleInterface* ToldSceneFace(QWidget* widget)
{
    return widget && told(widget) ? new ToldSceneWindow(widget) : nullptr;
}

void TellSceneLines(QWidget* scene)
{
    if (!scene || !told(scene))
        return;
    if (auto* face = dynamic_cast<ToldSceneWindow*>(QAccessible::queryAccessibleInterface(scene)))
        face->retell();
}

}  // namespace bramble
