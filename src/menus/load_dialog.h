#pragma once

#include <QDialog>
#include <QList>
#include <QTimer>
#include <array>
#include <atomic>
#include <optional>

#include "core/game_state.h"

class QLabel;
class QListWidget;
class QPushButton;
class QThread;

namespace bramble {

struct SaveEntry;

// Load Game: the players with a save in the save folder that would load,
// and a Load button. The folder is listed on a thread of its own, the list
// growing in order as saves are found, so that the dialog answers at once
// however full the folder is. The keys that move through the list choose
// the row they reach, as a click does. A file that no longer loads when it
// is chosen is refused with a message box that says why; the dialog stays
// open for another choice. Beside the list, the chosen file is previewed:
// its chapter, its room and when it was saved over a small picture of that
// room, and under it the story so far; or why it cannot be read.
class LoadDialog : public QDialog {
    Q_OBJECT
public:
    explicit LoadDialog(const QString& saveDir, QWidget* parent = nullptr);
    ~LoadDialog() override;

    // Whether the folder is still being listed.
    bool listing() const { return listing_; }

    // The story read from the chosen file, once the dialog is accepted.
    const std::optional<StoryState>& loaded() const { return loaded_; }

    QListWidget* fileList() const { return files_; }
    QPushButton* loadButton() const { return load_; }

    // The preview's parts. The picture label holds no pixmap unless a
    // readable file is chosen; the note carries the hint when nothing is
    // chosen, and the refusal (with the reason under it) for a damaged file.
    QLabel* chapterLabel() const { return chapter_; }
    QLabel* roomLabel() const { return room_; }
    QLabel* savedLabel() const { return saved_; }
    QLabel* pictureLabel() const { return picture_; }
    QLabel* noteLabel() const { return note_; }
    QLabel* reasonLabel() const { return reason_; }
    QLabel* recapLabel() const { return recap_; }

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Its words in the language chosen now, the preview's too.
    void retranslate();
    // The file the list's choice stands for.
    std::optional<QString> chosen() const;
    void load();
    void showPreview();
    void showHint();
    // The note as high as its words, the reason under it.
    void placeNote();
    // The chapter, room and saved lines each as high as its words, one
    // under the other: how much lower the last ends than laid out.
    int placeHead();
    void addSaves(const QList<SaveEntry>& saves);
    // Puts rows of the saves found into the list, a frame's share at a time.
    void fill();
    void endListing();

    QString dir_;
    QThread* lister_ = nullptr;
    std::atomic<bool> stopListing_{false};
    bool listing_ = true;
    bool found_ = false;           // the lister has handed over its last
    QList<SaveEntry> waiting_;     // found, not yet in the list from waited_ on
    qsizetype waited_ = 0;
    QTimer filling_;
    QListWidget* files_ = nullptr;
    QPushButton* load_ = nullptr;
    QLabel* chapter_ = nullptr;
    QLabel* room_ = nullptr;
    QLabel* saved_ = nullptr;
    QLabel* picture_ = nullptr;
    QLabel* note_ = nullptr;
    QLabel* reason_ = nullptr;
    QLabel* recap_ = nullptr;
    // Where the picture and the story so far stand when the story is short.
    QRect pictureAt_, recapAt_;
    QRect noteAt_, reasonAt_;  // as laid out, for a note of one line
    std::array<QRect, 3> headAt_;  // the chapter, room and saved lines, as laid out
    std::optional<QString> previewed_;  // the file the preview shows; empty name: none
    std::optional<StoryState> loaded_;
};

}  // namespace bramble
