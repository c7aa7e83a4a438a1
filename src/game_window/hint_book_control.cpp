#include "game_window/hint_book_control.h"

#include <QEvent>

#include "game_window/hint_book.h"
#include "interaction/session.h"
#include "story/hints.h"

namespace bramble {

HintBookControl::HintBookControl(Session& session, HintBook* book) : QObject(book), session_(session), book_(book) {}

void HintBookControl::ask()
{
    // A page behind the story turns first, and that F3 gives no hint: the
    // player asked about the goal on the page, and it is done.
    const bool turned = refresh();
    if (book_->isVisible()) {
        if (!turned)
            book_->askMore();
        return;
    }
    book_->open();
}

void HintBookControl::follow()
{
    if (book_->isVisible())
        refresh();
}

bool HintBookControl::event(QEvent* event)
{
    // A closed book's page is asked for again as it opens.
    if (event->type() == QEvent::LanguageChange)
        follow();
    return QObject::event(event);
}

bool HintBookControl::refresh()
{
    const StoryState& story = StoryToSave(session_);
    return book_->setPage(CurrentGoal(story), StorySoFar(story));
}

}  // namespace bramble
