#pragma once

// A screen reader that keeps the tree, as the desktop's readers do: it
// reads a window whole once, as it comes, and from then on knows of a
// change only from what the game tells it. After any step, stale() lists
// what it believes that is no longer so: a name, a state, a child gone or
// come unheard.
//
// What it hears is what Qt 6.4 passes on to the desktop's bus: a child
// made (at the end: Qt gives the parent's count for its place) or gone
// (ObjectCreated, ObjectDestroyed: children-changed), a name, a state,
// showing and hiding, the focus. ObjectReorder says nothing over that bus,
// and tells this reader nothing either.

#include <QAccessible>
#include <QHash>
#include <QStringList>
#include <QWidget>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace bramble {

class ReaderCache {
public:
    // Qt tells nothing while no reader is said to listen: this one says so
    // to the platform, as the desktop's accessibility bus does for one there.
    ReaderCache()
    {
        self() = this;
        QAccessible::installUpdateHandler(&ReaderCache::hear);
        if (QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
            platform->setActive(true);
    }
    ~ReaderCache()
    {
        if (QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
            platform->setActive(false);
        QAccessible::installUpdateHandler(nullptr);
        self() = nullptr;
    }
    ReaderCache(const ReaderCache&) = delete;
    ReaderCache& operator=(const ReaderCache&) = delete;

    // Everything told, in order, as "what: role 'name'".
    QStringList told;

    // What the reader believes that is so no more, one line each.
    QStringList stale() const
    {
        QStringList out;
        for (QAccessible::Id root : roots_) {
            QAccessibleInterface* face = QAccessible::accessibleInterface(root);
            const Entry& kept = entries_.value(root);
            if (face && face->isValid() && !kept.invisible)
                compare(root, face, QString(), out);
        }
        // The keyboard's focus on the things of the game, which the game
        // tells itself; a widget's focus, and a window's, are Qt's to tell,
        // and a window that goes inactive takes its focus with it untold.
        if (focused_) {
            QAccessibleInterface* face = QAccessible::accessibleInterface(focused_);
            if (face && face->isValid() && !face->object() && !face->state().focused && !face->state().invisible)
                out << QStringLiteral("%1: heard as focused, focused no more").arg(describe(face));
        }
        return out;
    }

    // Reads `window` whole, as a reader does with a window it finds.
    void read(QWidget* window)
    {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window);
        const QAccessible::Id id = QAccessible::uniqueId(face);
        if (!roots_.contains(id))
            roots_ << id;
        readTree(face);
    }
    bool knows(QWidget* window) const
    {
        return roots_.contains(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(window)));
    }

    static QString describe(QAccessibleInterface* face)
    {
        return QStringLiteral("%1 '%2'").arg(qAccessibleRoleString(face->role()), face->text(QAccessible::Name));
    }

private:
    struct Entry {
        QString name;
        QAccessible::Role role = QAccessible::NoRole;
        bool invisible = false;
        bool checked = false;
        bool disabled = false;
        QList<QAccessible::Id> children;
    };

    static ReaderCache*& self()
    {
        static ReaderCache* cache = nullptr;
        return cache;
    }

    static QAccessible::Id idOf(QAccessibleInterface* face) { return face ? QAccessible::uniqueId(face) : 0; }

    void readOwn(QAccessibleInterface* face)
    {
        Entry& e = entries_[idOf(face)];
        e.name = face->text(QAccessible::Name);
        e.role = face->role();
        const QAccessible::State s = face->state();
        e.invisible = s.invisible;
        e.checked = s.checked;
        e.disabled = s.disabled;
    }
    void readTree(QAccessibleInterface* face)
    {
        readOwn(face);
        QList<QAccessible::Id> children;
        for (int i = 0; i < face->childCount(); ++i)
            if (QAccessibleInterface* child = face->child(i)) {
                children << idOf(child);
                readTree(child);
            }
        entries_[idOf(face)].children = children;
    }
    void forget(QAccessible::Id id)
    {
        const Entry gone = entries_.take(id);
        for (QAccessible::Id child : gone.children)
            forget(child);
    }

    void compare(QAccessible::Id id, QAccessibleInterface* face, const QString& path, QStringList& out) const
    {
        const Entry kept = entries_.value(id);
        const QAccessible::State s = face->state();
        const QString here = path.isEmpty() ? describe(face) : path + QStringLiteral(" > ") + describe(face);
        if (kept.invisible != bool(s.invisible)) {
            out << QStringLiteral("%1: heard as %2").arg(here, kept.invisible ? "hidden" : "shown");
            return;
        }
        if (s.invisible)
            return;
        if (kept.name != face->text(QAccessible::Name))
            out << QStringLiteral("%1: heard as '%2'").arg(here, kept.name);
        if (kept.role != face->role())
            out << QStringLiteral("%1: heard as a %2").arg(here, qAccessibleRoleString(kept.role));
        if (kept.checked != bool(s.checked))
            out << QStringLiteral("%1: heard as %2").arg(here, kept.checked ? "checked" : "not checked");
        if (kept.disabled != bool(s.disabled))
            out << QStringLiteral("%1: heard as %2").arg(here, kept.disabled ? "disabled" : "enabled");
        QList<QAccessible::Id> live;
        for (int i = 0; i < face->childCount(); ++i)
            if (QAccessibleInterface* child = face->child(i))
                live << idOf(child);
        if (live != kept.children) {
            QStringList gone, come;
            for (QAccessible::Id child : kept.children)
                if (!live.contains(child))
                    gone << entries_.value(child).name;
            for (QAccessible::Id child : live)
                if (!kept.children.contains(child))
                    come << describe(QAccessible::accessibleInterface(child));
            out << QStringLiteral("%1: %2 children heard, %3 now; heard but gone: [%4]; come unheard: [%5]%6")
                       .arg(here)
                       .arg(kept.children.size())
                       .arg(live.size())
                       .arg(gone.join(QStringLiteral(", ")), come.join(QStringLiteral(", ")),
                            gone.isEmpty() && come.isEmpty() ? QStringLiteral("; in another order") : QString());
            return;
        }
        for (QAccessible::Id child : live)
            compare(child, QAccessible::accessibleInterface(child), here, out);
    }

    static void hear(QAccessibleEvent* event)
    {
        ReaderCache* cache = self();
        QAccessibleInterface* face = event->accessibleInterface();
        if (!cache || !face || !face->isValid())
            return;
        cache->heard(event->type(), face);
    }

    void heard(QAccessible::Event type, QAccessibleInterface* face)
    {
        const QAccessible::Id id = idOf(face);
        told << QStringLiteral("%1: %2").arg(eventName(type), describe(face));
        switch (type) {
        case QAccessible::ObjectCreated: {
            QAccessibleInterface* parent = face->parent();
            const QAccessible::Id up = idOf(parent);
            if (!entries_.contains(up) || entries_[up].children.contains(id))
                return;
            // Where it stands, Qt 6.4 tells as the parent's count of children,
            // which puts it last, as a reader takes it.
            QList<QAccessible::Id>& children = entries_[up].children;
            children.insert(std::clamp<qsizetype>(parent->childCount(), 0, children.size()), id);
            readTree(face);
            return;
        }
        case QAccessible::ObjectDestroyed:
            for (Entry& e : entries_)
                e.children.removeAll(id);
            forget(id);
            return;
        case QAccessible::ObjectShow:
            // A window that shows is read whole; a thing in one, its own self.
            if (face->object() && face->object()->isWidgetType() && static_cast<QWidget*>(face->object())->isWindow()) {
                if (!roots_.contains(id))
                    roots_ << id;
                readTree(face);
            } else if (entries_.contains(id)) {
                entries_[id].invisible = false;
            }
            return;
        case QAccessible::ObjectHide:
            if (entries_.contains(id))
                entries_[id].invisible = true;
            return;
        case QAccessible::NameChanged:
            if (entries_.contains(id))
                entries_[id].name = face->text(QAccessible::Name);
            return;
        case QAccessible::StateChanged:
            if (entries_.contains(id)) {
                const QAccessible::State s = face->state();
                entries_[id].checked = s.checked;
                entries_[id].disabled = s.disabled;
            }
            return;
        case QAccessible::Focus: focused_ = id; return;
        default: return;
        }
    }

    static QString eventName(QAccessible::Event type)
    {
        switch (type) {
        case QAccessible::ObjectCreated: return QStringLiteral("created");
        case QAccessible::ObjectDestroyed: return QStringLiteral("destroyed");
        case QAccessible::ObjectShow: return QStringLiteral("shown");
        case QAccessible::ObjectHide: return QStringLiteral("hidden");
        case QAccessible::NameChanged: return QStringLiteral("name");
        case QAccessible::StateChanged: return QStringLiteral("state");
        case QAccessible::Focus: return QStringLiteral("focus");
        default: return QStringLiteral("event 0x%1").arg(int(type), 0, 16);
        }
    }

    QList<QAccessible::Id> roots_;
    QHash<QAccessible::Id, Entry> entries_;
    QAccessible::Id focused_ = 0;
};

}  // namespace bramble
