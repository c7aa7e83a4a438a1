// Writes the pseudo-language's catalogue from a real one's source texts:
//   pseudo_ts <catalogue.ts> <pseudo.ts>
// The tests read it, to find where a longer language would not fit; it is
// never offered to players.
#include <QCoreApplication>
#include <QTextStream>

#include "catalogue.h"
#include "pseudo.h"

using namespace bramble;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() != 3) {
        err << "usage: pseudo_ts <catalogue.ts> <pseudo.ts>\n";
        return 2;
    }
    QString error;
    std::optional<Catalogue> catalogue = ReadCatalogue(args[1], &error);
    if (!catalogue) {
        err << error << '\n';
        return 1;
    }
    catalogue->language = QString::fromLatin1(kPseudoLanguage);
    for (CatalogueMessage& m : catalogue->messages) {
        const QString text = PseudoText(m.source);
        // A count's message: the same text for its one and its many, as
        // the source has one text for both.
        m.translations = m.numerus ? QStringList{text, text} : QStringList{text};
        m.finished = true;
    }
    if (!WriteCatalogue(*catalogue, args[2], &error)) {
        err << error << '\n';
        return 1;
    }
    return 0;
}
