#pragma once

#include <QDialog>
#include <optional>

#include "core/game_state.h"

class QListWidget;
class QPushButton;

namespace bramble {

// LoadGame: the save files of the save folder, and a Load button. A file
// that cannot be loaded is refused with a message box that says why; the
// dialog stays open for another choice.
class LoadDialog : public QDialog {
    Q_OBJECT
public:
    explicit LoadDialog(const QString& saveDir, QWidget* parent = nullptr);

    // The story read from the chosen file, once the dialog is accepted.
    const std::optional<StoryState>& loaded() const { return loaded_; }

    QListWidget* fileList() const { return files_; }
    QPushButton* loadButton() const { return load_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void load();

    QString dir_;
    QListWidget* files_ = nullptr;
    QPushButton* load_ = nullptr;
    std::optional<StoryState> loaded_;
};

}  // namespace bramble
