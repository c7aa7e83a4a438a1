#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>
#include <QStringList>

class QAccessibleInterface;
class QWidget;

namespace bramble {

// A window that tells the story by itself, with nothing in it to click: the
// splash, a chapter card, the dream, the credits. A screen reader finds what
// it shows in words as lines of text in it, hears each line as it appears,
// hears how to go on as the window's description, and goes on with the
// window's press, as Esc does.
class ToldScene {
public:
    ToldScene() = default;
    ToldScene(const ToldScene&) = delete;
    ToldScene& operator=(const ToldScene&) = delete;
    virtual ~ToldScene() = default;

    // What the window shows now in words, a line each, in the order they
    // appeared; none while it shows only pictures.
    virtual QStringList toldLines() const = 0;
    // How to go on, as the player is told it ("Seen enough? Double-click,
    // or press Esc.").
    virtual QString wayOn() const { return {}; }
    // Goes on as Esc does.
    virtual void goOn() = 0;
};

// `scene` (a ToldScene) shows other toldLines(): a reader is told each new
// line once, and of each line gone.
void TellSceneLines(QWidget* scene);

// The reader's face of a window that is a ToldScene; null for any other.
QAccessibleInterface* ToldSceneFace(QWidget* widget);

// Tells a listening reader of one change to `face`; nothing while none
// listens, and nothing of no face.
void Tell(QAccessibleInterface* face, QAccessible::Event what);

// Tells a listening reader, once, what `notification` (a face of the
// notification role) says now: the announcement a reader speaks as it
// comes.
void Announce(QAccessibleInterface* notification);

// Every announcement as it is made, in its words, for whoever in the
// program keeps count of them; what reaches a reader is Qt's to send, and
// Qt sends nothing while none listens.
class Announcements : public QObject {
    Q_OBJECT
public:
    static Announcements* instance();

signals:
    void made(const QString& words);

private:
    using QObject::QObject;
};

}  // namespace bramble
