#pragma once

#include <QHash>
#include <QList>
#include <Qt>

#include "keys/click_targets.h"

namespace bramble {

// The arrow key that starts the fewest presses taking the keyboard's focus
// from target `from` to target `to`, stepping as the focus steps over
// `layer`; Key_unknown when no presses get there. A player watching the
// ring finds the way; a test must not go round in circles.
inline Qt::Key FirstArrowToward(const QList<ClickTarget>& targets, int from, int to, TargetLayer layer)
{
    static const std::pair<QPoint, Qt::Key> ways[] = {
        {{0, -1}, Qt::Key_Up}, {{0, 1}, Qt::Key_Down}, {{-1, 0}, Qt::Key_Left}, {{1, 0}, Qt::Key_Right}};
    QHash<int, Qt::Key> first{{from, Qt::Key_unknown}};
    QList<int> queue{from};
    while (!queue.isEmpty()) {
        const int at = queue.takeFirst();
        if (at == to)
            return first[at];
        for (const auto& [way, key] : ways)
            if (const int next = StepToward(targets, targets[at].at, way, layer); next >= 0 && !first.contains(next)) {
                first[next] = at == from ? key : first[at];
                queue << next;
            }
    }
    return Qt::Key_unknown;
}

}  // namespace bramble
