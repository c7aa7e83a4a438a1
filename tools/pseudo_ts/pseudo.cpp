#include "pseudo.h"

#include <QRegularExpression>

namespace bramble {

namespace {

// How much longer the pseudo-language is than its source.
constexpr double kGrowth = 0.4;

QChar Accented(QChar c)
{
    static const QString plain = QStringLiteral("aeiouycnAEIOUYCN");
    static const QString accented = QStringLiteral("áëïöüÿçñÁËÏÖÜŸÇÑ");
    const qsizetype at = plain.indexOf(c);
    return at < 0 ? c : accented.at(at);
}

// What must come through untouched: placeholders, tags, entities.
const QRegularExpression& Kept()
{
    static const QRegularExpression kept(QStringLiteral("%L?(?:[1-9][0-9]?|n)|<[^>]*>|&[#A-Za-z0-9]+;"));
    return kept;
}

}  // namespace

QString PseudoText(const QString& source)
{
    // The growth is owed by the text a reader sees, and paid in letters.
    qsizetype visible = 0, letters = 0;
    QList<QPair<qsizetype, qsizetype>> free;  // spans outside what is kept
    qsizetype from = 0;
    for (auto it = Kept().globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        free.append({from, m.capturedStart() - from});
        from = m.capturedEnd();
    }
    free.append({from, source.size() - from});
    for (const auto& [start, length] : free)
        for (qsizetype i = start; i < start + length; ++i) {
            ++visible;
            if (source.at(i).isLetter())
                ++letters;
        }
    const double perLetter = letters ? kGrowth * double(visible) / double(letters) : 0;

    QString out;
    out.reserve(source.size() * 2);
    double owed = 0;
    qsizetype at = 0;
    for (const auto& [start, length] : free) {
        out += QStringView(source).mid(at, start - at);  // a kept piece
        for (qsizetype i = start; i < start + length; ++i) {
            const QChar c = source.at(i);
            out += Accented(c);
            if (!c.isLetter())
                continue;
            for (owed += perLetter; owed >= 1; owed -= 1)
                out += Accented(c);
        }
        at = start + length;
    }
    return out;
}

}  // namespace bramble
