#pragma once

#include <QString>

namespace bramble {

// A catalogue's source text as the pseudo-language writes it: every letter
// accented where an accented twin exists, and about 40 % longer, the length
// made of doubled letters inside the words so that lines wrap as a longer
// language's would. Placeholders (%1, %L2, %n), markup tags, entities and
// line feeds come through untouched, so a box that holds the pseudo-language
// has room for the next real one, and any place that drops a placeholder or
// mangles a tag shows it.
QString PseudoText(const QString& source);

// The language code the pseudo-catalogue carries: in the range kept for
// local use, so no real language has it.
inline constexpr char kPseudoLanguage[] = "qps";

}  // namespace bramble
