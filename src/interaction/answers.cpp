/*
 * Checks, before the game starts, that each scene named by a world kind's look, take, interact or
 * use has a matching scene in the story's answers. It reports the first gap.
 */
#include "interaction/answers.h"

#include "world/catalogue.h"

namespace bramble {

QString MissingScene(const Catalogue& world, const PropAnswers& answers)
{
    for (int k = 1; k <= world.kindCount(); ++k) {
        const KindData& kind = *world.kind(k);
        const std::pair<const char*, const QString&> named[] = {
            {"look", kind.look.scene}, {"take", kind.take.scene}, {"interact", kind.interact}, {"use", kind.use}};
        // Empty names mean no scene and are skipped. Kinds are walked from 1 to kindCount.
        for (const auto& [action, scene] : named)
            if (!scene.isEmpty() && !answers.hasScene(scene))
                return QStringLiteral("kind %1: its %2 names the scene %3, which the story does not have")
                    .arg(kind.word, QLatin1String(action), scene);
    }
    return {};
}

}  // namespace bramble
