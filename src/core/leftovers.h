#pragma once

#include <QString>
#include <functional>

namespace bramble {

// A file written all or nothing (QSaveFile, and QSettings through it) is
// first written as "<file>.XXXXXX" beside its place, six letters or digits,
// then renamed over it. A game killed in between leaves that temporary file
// for good. Removes, from folder `dir`, every plain file so named whose
// `<file>` part `isOurs` accepts; links, folders and every other name stay.
void RemoveLeftoverTemporaries(const QString& dir, const std::function<bool(const QString& file)>& isOurs);

}  // namespace bramble
