#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

#include "drawing/scale.h"
#include "speech/announcements.h"

class QLabel;

namespace bramble {

// The closing credits: who made the game and when, and a panel of thanks
// that scrolls up through a small black viewport for as long as the box is
// open. Closing the box ends the program; so do Esc, Enter, Space and a
// click anywhere in it, which is all a player has where no window manager
// draws a close control.
//
// With calm screens nothing scrolls: the thanks show a page at a time, as
// many whole lines as the viewport holds. The arrows and Page Up and Down
// turn the pages, and so does a click in the viewport; the last page turns
// to the first.
//
// Every piece carries its name as its object name: the header with its
// byline, season, creature and rule; the viewport and its thanksPanel of
// lines thanks0 to thanks9; the notice at the foot.
//
// A screen reader finds the credits whole as the box's text, told as it
// opens; the box's press closes it.
class AboutBox : public QWidget, public ToldScene {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);

    // Moves the panel up one pixel; while the box is shown the timer runs
    // kScrollTicksPerPaint of them every kScrollPaintMs, so it keeps a tick's pace.
    void tick();
    // The panel's top in the viewport, in twips.
    int panelTop() const { return panelTop_; }
    QTimer* timer() { return &timer_; }
    // The layout's scale: the screen's, grown for a language's longer words.
    Scale scale() const { return scale_; }

    // Calm: the page shown (from 0), how many there are, and a turn of
    // `by` pages, round from the last to the first.
    int page() const { return page_; }
    static int pageCount();
    void turnPage(int by);
    // The part of the viewport that shows the thanks: all of it, but for
    // a calm page, which ends under its last whole line.
    QRect pageShown() const;

    // Header, thanks and notice, a line each.
    QStringList toldLines() const override { return {credits().join(QLatin1Char('\n'))}; }
    void goOn() override { close(); }

    // Layout, in twips.
    static constexpr int kWidth = 3990, kHeight = 2325;  // inside the frame
    static constexpr int kPanelLeft = 120, kPanelStartTop = 840;
    static constexpr int kPanelWidth = 3495, kPanelHeight = 4335;
    static constexpr int kViewportHeight = 975;
    static constexpr int kStepTwips = 15;

signals:
    void closed();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Its words in the language chosen now, and the panel's picture of them.
    void retranslate();
    // Every place in the box, at the screen's scale times the room the
    // language's words need.
    void layOut();
    void drawPictures();
    QStringList credits() const;

    Scale screen_;  // the screen's, before any room for longer words
    Scale scale_;
    QWidget* panel_ = nullptr;
    class Viewport;
    Viewport* viewport_ = nullptr;
    QImage panelPicture_;  // the panel as the viewport shows it
    QLabel* image_ = nullptr;
    QTimer timer_;
    int panelTop_ = kPanelStartTop;
    bool pressed_ = false;  // a click is a press and a release in the box
    bool pressedOnPage_ = false;  // calm: the press was in the viewport
    int page_ = 0;
};

}  // namespace bramble
