/*
 * Grows a hand-laid window so its one-line labels and buttons hold their text whole.
 * KeepMadePlaces must run first: it records the window, the body and each direct child of the body
 * as laid out, in a widget property. GrowForWords rebuilds every place from those records, scaled
 * by the single largest ratio RoomForWords finds.
 */
#include "drawing/word_room.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QVariant>
#include <algorithm>
#include <cmath>

namespace bramble {

namespace {

// Name of the dynamic property that holds a widget's geometry as KeepMadePlaces recorded it.
constexpr char kMade[] = "bramble_madeGeometry";

// The room a one-line text takes and the room it has in `part`, in pixels
// across; nothing where `part` shows no such text.
bool Widths(const QWidget* part, int* needs, int* has)
{
    // Wrapping labels grow in height instead, and rich text has no single-line width to measure,
    // so both are left out.
    if (auto* label = qobject_cast<const QLabel*>(part)) {
        if (label->wordWrap() || label->text().isEmpty() || label->textFormat() == Qt::RichText)
            return false;
        *needs = label->fontMetrics().size(0, label->text()).width();
        *has = label->contentsRect().width() - 2 * label->margin();
        return true;
    }
    if (auto* button = qobject_cast<const QAbstractButton*>(part)) {
        if (button->text().isEmpty())
            return false;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QStyle::SubElement contents = qobject_cast<const QRadioButton*>(part) ? QStyle::SE_RadioButtonContents
                                            : qobject_cast<const QCheckBox*>(part)  ? QStyle::SE_CheckBoxContents
                                                                                    : QStyle::SE_PushButtonContents;
        *needs = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
        *has = button->style()->subElementRect(contents, &option, button).width();
        return true;
    }
    return false;
}

QRect Made(const QWidget* part) { return part->property(kMade).toRect(); }

QRect Grown(QRect made, double room)
{
    return QRect(qRound(made.x() * room), qRound(made.y() * room), qRound(made.width() * room),
                 qRound(made.height() * room));
}

}  // namespace

double RoomForWords(const QWidget* area)
{
    double room = 1;
    for (const QWidget* part : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        int needs = 0, has = 0;
        // Example: a 100-pixel part whose text needs 90 pixels but has 70 must be 120 wide, so
        // room becomes 1.2; parts that fit leave room at 1.
        if (Widths(part, &needs, &has) && has > 0 && needs > has)
            room = std::max(room, double(part->width() + needs - has) / part->width());
    }
    return room;
}

void KeepMadePlaces(QWidget* window, QWidget* body)
{
    window->setProperty(kMade, QRect(window->pos(), window->size()));
    for (QWidget* part : body->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        part->setProperty(kMade, part->geometry());
    body->setProperty(kMade, body->geometry());
}

void GrowForWords(QWidget* window, QWidget* body)
{
    // Measured as made, so words that once needed room and no longer do
    // give it back.
    const QList<QWidget*> parts = body->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // A body that is off its made geometry was grown before: its children go back to their made
    // places so RoomForWords measures them as made.
    const bool grown = body->geometry() != Made(body);
    if (grown) {
        for (QWidget* part : parts)
            part->setGeometry(Made(part));
    }
    const double room = RoomForWords(body);
    if (room <= 1 && !grown)
        return;
    for (QWidget* part : parts) {
        QRect place = Grown(Made(part), room);
        // A wrapping label may need more lines at its new width, so it takes heightForWidth's
        // height when that is larger.
        if (auto* label = qobject_cast<QLabel*>(part); label && label->wordWrap() && !label->text().isEmpty())
            place.setHeight(std::max(place.height(), label->heightForWidth(place.width())));
        part->setGeometry(place);
    }
    const QRect made = Made(body);
    const QSize size(qRound(made.width() * room), qRound(made.height() * room));
    body->resize(size);
    // The window grows by exactly what the body gained, keeping the made frame around the body.
    window->setFixedSize(Made(window).size() + size - made.size());
}

}  // namespace bramble
