#pragma once

#include <QColor>
#include <QList>
#include <QStringList>

#include "panels/floating_panel.h"

#include "core/speakers.h"

class QPlainTextEdit;

namespace bramble {

// The talk of this run so far, for a player who clicked on too fast: a tool
// window over the main window, every line with its speaker's name in the
// speaker's colour, the newest at the bottom. It keeps the last lines only
// and is never saved.
class ConversationLog : public FloatingPanel {
    Q_OBJECT
public:
    static constexpr int kMaxLines = 200;

    // The parent is the main window: the log floats over it and keys it
    // does not use go to it, so the game's keys work while the log is open.
    explicit ConversationLog(QWidget* parent = nullptr);

    // A line of the talk box (shaped like MainWindow::lineSaid less the
    // slot). Cleared lines and lines that say nothing are not kept.
    void add(const QString& text, const QString& name, quint32 colour);
    // The same, shaped like MainWindow::lineSaid to be connected to it.
    void follow(int slot, const QString& text, Speaker who, const QString& name, quint32 colour);
    // Opens or closes the log, at the size of the game as it opens;
    // playing goes on either way.
    void toggle();
    // A new run starts with an empty log.
    void clear();

    int count() const;
    // "name: text" for each line, oldest first, as shown.
    QStringList lines() const;
    // The colour each line's name is shown in, oldest first.
    QList<QColor> colours() const;
    QPlainTextEdit* view() const { return view_; }

protected:
    void showEvent(QShowEvent* event) override;
    void rescale(Scale scale) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void scrollToNewest();
    // Every line in its colour as high contrast now shows it.
    void recolour();

    QPlainTextEdit* view_ = nullptr;
};

}  // namespace bramble
