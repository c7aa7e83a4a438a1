#pragma once

#include <QCursor>
#include <QEventLoop>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/flight.h"
#include "drawing/scale.h"
#include "game_window/card_view.h"
#include "speech/announcements.h"

class QMouseEvent;
class QRegion;

namespace bramble {

class Clock;
class Random;

// The chapter face: a geometric display face with tall, thin capitals in the
// manner of the 1930s posters the cards were drawn after. It has no glyph for
// some letters and marks of other languages (ç, œ, « », dashes, the
// ellipsis): the game's own face stands in for each of those, and for the
// whole face where it is not installed.
QFont ChapterFont(double points);

// The cut-scene window: the opening splash (part 0), whose pictures fly in
// from off the screen and tremble at home, and the chapter cards (parts 1 to
// 4), whose two captions fly to the middle of the screen. A black, borderless
// window over the whole screen; one widget paints every picture and caption.
//
// With calm screens nothing flies or trembles: the pictures and captions
// stand in their places from the first picture on, until the player
// dismisses the scene as ever.
//
// A screen reader finds the card's captions, read as words ("Part one. Not
// Really Down The S-Bend"), and the way on once it shows, each told as it
// comes; the window is named for the card, and its press goes on as Esc.
class StartupScene : public CardView, public ToldScene {
    Q_OBJECT
public:
    StartupScene(Clock& clock, Random& random, QWidget* parent = nullptr);
    ~StartupScene() override;

    // Plays a scene to its end: true when the player dismissed it, false when
    // abandon() ended it (or the window was destroyed) while it played. The
    // window is hidden again when it returns.
    bool play(int part) override;
    // Starts a card or the splash and returns: `ended` says when it ends.
    void start(int part) override;
    // Ends a scene that plays without the player's word; the game is going
    // away. Does nothing when no scene plays.
    void abandon() override;

    bool playing() const { return running_; }
    // Played calm: everything stands where it comes to rest, and no frame
    // runs.
    bool calm() const { return calm_; }
    // The scale of the last scene: 1, or scaled to fit, the one at which
    // its own area fills the screen.
    Scale scale() const { return scale_; }
    // Where picture (splash) or caption (card) i of the last scene is drawn,
    // in the window's pixels; an empty rectangle when there is none.
    QRect flyerRect(int i) const;
    // How often a frame comes now, in ms: 0 while a still moment lasts.
    int frameInterval() const { return holding_ || calm_ ? 0 : frameTimer_.interval(); }
    // The line that tells a player who has done nothing that works for a
    // while how to go on; empty while it is not shown.
    QString hint() const { return hintShown_ ? hintText() : QString(); }
    QRect hintRect() const { return hintShown_ ? hintRect_ : QRect(); }
    static QString hintText();

    QStringList toldLines() const override;
    QString wayOn() const override { return hintText(); }
    void goOn() override { end(End::Dismissed); }

    // The flight runs at this many steps a second on any machine.
    static constexpr int kStepMs = 2;

signals:
    // The scene's first picture has been painted: what comes after it can
    // be made ready meanwhile without keeping the player from that picture.
    void firstPictureShown();

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class Phase { Opening, Flying };
    enum class End { None, Dismissed, Abandoned };

    // A picture of the splash or a caption of a card.
    struct Flyer {
        FlightPoint at;       // twips
        FlightPoint home;               // the splash's; a card finds its own place
        double width = 0, height = 0;   // twips
        QImage image;                   // a splash picture
        QString text;                   // a card's caption
        QFont font;
        int align = 0;
        QRect shown;                    // where it is painted, in pixels
    };

    void retranslate();
    void setUpSplash(qreal dpr, double screenW, double screenH);
    void setUpCard(int part, double screenW, double screenH);
    void drawPictures();
    void frame();
    // Runs one motion step; for a card, true when both captions have arrived.
    bool step();
    // A still moment of `seconds`: the black screen the scene opens on, a
    // card's rest between its last steps. No frame runs: a timer ends it,
    // and meanwhile the window paints and hears Esc at once; clicks wait.
    void hold(double seconds);
    void holdOver();
    // The steps due, the frame's paint, and what follows from them; `held`
    // after a still moment, whose kept clicks count now.
    void runSteps(bool held);
    // Input from the player: the hint waits for quiet to show.
    void heard();
    void showHint();
    // Keeps a click made during a still moment; true when it was kept.
    bool holdClick(QMouseEvent* event);
    // The clicks kept, handled now; false once one of them ended the scene.
    bool letHeldClicksIn();
    void rebase();
    // Every splash picture has flown home and trembles there.
    bool splashHome() const;
    QRegion moved();
    int flyerAt(QPoint pos) const;
    void followPointer();
    void end(End how);
    // Calm: every picture or caption at rest in the window as it is now.
    void standStill();

    Clock& clock_;
    Random& random_;
    std::vector<Flyer> flyers_;
    qreal pictureDpr_ = 1;  // the splash pictures are drawn at this ratio
    QString lettering_;     // the language the splash's title is lettered in
    Scale scale_;           // the scene's, on the screen it plays on
    bool card_ = false;
    int part_ = 0;
    Phase phase_ = Phase::Opening;
    End end_ = End::None;
    QEventLoop* loop_ = nullptr;  // play()'s, while it waits for the end
    bool running_ = false;
    QTimer frameTimer_;
    QTimer holdTimer_;
    QTimer calmHint_;           // calm, the hint's one wake-up
    bool calm_ = false;
    std::int64_t baseMs_ = 0;   // when step 0 of the current run was due
    std::int64_t stepsRun_ = 0;
    int framesWaited_ = 0;
    bool painted_ = false;
    QPoint pointer_{-1, -1};
    bool pointerInside_ = false;
    bool hidingPointer_ = false;
    int pressed_ = -1;          // the caption a press started on
    bool holding_ = false;
    bool hintShown_ = false;
    std::int64_t quietSince_ = 0;  // the last input, or the end of the opening
    QRect hintRect_;
    QFont hintFont_;
    std::vector<std::unique_ptr<QMouseEvent>> heldClicks_;
};

// The chapter cards, as the main window makes them.
inline CardView* MakeCard(Clock& clock, Random& random) { return new StartupScene(clock, random); }

}  // namespace bramble
