#pragma once

#include <QObject>

namespace bramble {

class HintBook;
struct Session;

// F3 and the hint book: the book opens on the story so far and the goal,
// each F3 more asks for the next hint, and an open book keeps up with the
// story as it moves.
class HintBookControl : public QObject {
    Q_OBJECT
public:
    HintBookControl(Session& session, HintBook* book);

    HintBook* book() const { return book_; }
    // F3: opens the book; pressed again, the next hint, and once all are
    // given, away with the book.
    void ask();
    // The story may have moved: an open book turns to where it stands.
    void follow();

protected:
    // A language chosen while the book is open: the page again, in it. The
    // book passes its LanguageChange on to its children, this among them.
    bool event(QEvent* event) override;

private:
    // The book's page for the story as it stands; true when its goal changed.
    bool refresh();

    Session& session_;
    HintBook* book_;
};

}  // namespace bramble
