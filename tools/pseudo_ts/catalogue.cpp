/*
 * Reads and writes Qt Linguist .ts catalogues as XML. ReadCatalogue walks TS, then context, then
 * message elements. ReadMessage and ReadText gather each message's texts, turning lupdate's <byte>
 * elements back into characters, and any message whose translation is typed vanished or obsolete
 * is left out. WriteCatalogue writes the messages back, opening a new context element wherever the
 * context changes from one message to the next. It writes through QSaveFile, so the file at the
 * path is replaced only when the commit succeeds, and WriteCharacters turns control characters
 * back into <byte> elements.
 */
#include "catalogue.h"

#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace bramble {

namespace {

// An element's text. lupdate writes a control character that XML cannot
// hold (a carriage return) as <byte value="xd"/> within it.
QString ReadText(QXmlStreamReader& xml)
{
    // Expects the reader on the element's start; the first end element reached is the element's
    // own, because nested elements are each skipped whole.
    QString text;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::EntityReference:
            text += xml.text();
            break;
        case QXmlStreamReader::StartElement:
            // The value "xd" loses its leading "x" and the rest is read as hexadecimal: "d" gives
            // 13, the carriage return.
            if (xml.name() == QLatin1String("byte"))
                text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
            // Skips past the child's end element, so that it does not end the text.
            xml.skipCurrentElement();
            break;
        case QXmlStreamReader::EndElement:
            return text;
        default:
            break;
        }
    }
    return text;
}

// Writes text as lupdate does: a control character XML cannot hold as a
// <byte> element, which a reader would otherwise take for a line break.
void WriteCharacters(QXmlStreamWriter& xml, const QString& text)
{
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Only characters below 0x20 other than line feed and tab are escaped; "a\rb" goes out as
        // "a", <byte value="xd"/>, "b".
        if (text[i].unicode() >= 0x20 || text[i] == u'\n' || text[i] == u'\t')
            continue;
        xml.writeCharacters(text.mid(from, i - from));
        xml.writeEmptyElement(QStringLiteral("byte"));
        // arg in base 16 gives "d" for 13, so the attribute reads "xd", as ReadText expects.
        xml.writeAttribute(QStringLiteral("value"), QStringLiteral("x%1").arg(text[i].unicode(), 0, 16));
        from = i + 1;
    }
    xml.writeCharacters(text.mid(from));
}

// Unlike QXmlStreamWriter::writeTextElement, this routes the text through WriteCharacters, so
// control characters become <byte> elements.
void WriteTextElement(QXmlStreamWriter& xml, const QString& element, const QString& text)
{
    xml.writeStartElement(element);
    WriteCharacters(xml, text);
    xml.writeEndElement();
}

// Reads one <message>; the reader stands on its start element.
CatalogueMessage ReadMessage(QXmlStreamReader& xml, const QString& context, bool* dropped)
{
    CatalogueMessage m;
    m.context = context;
    // Only the exact value "yes" marks a message with plural forms.
    m.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
    // Returns false at the message's end element and leaves the reader there, so the caller's loop
    // goes on with the next sibling.
    while (xml.readNextStartElement()) {
        const auto name = xml.name();
        if (name == QLatin1String("source")) {
            m.source = ReadText(xml);
        } else if (name == QLatin1String("comment")) {
            m.comment = ReadText(xml);
        } else if (name == QLatin1String("extracomment")) {
            m.extraComment = ReadText(xml);
        } else if (name == QLatin1String("translation")) {
            const auto type = xml.attributes().value(QLatin1String("type"));
            *dropped = type == QLatin1String("vanished") || type == QLatin1String("obsolete");
            // Finished only when there is no type attribute at all; "unfinished" or any other type
            // leaves it false.
            m.finished = type.isEmpty();
            if (m.numerus) {
                // Each numerusform becomes one entry, in order; anything else inside the
                // translation is skipped.
                while (xml.readNextStartElement()) {
                    if (xml.name() == QLatin1String("numerusform"))
                        m.translations << ReadText(xml);
                    else
                        xml.skipCurrentElement();
                }
            } else {
                m.translations << ReadText(xml);
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    return m;
}

}  // namespace

std::optional<Catalogue> ReadCatalogue(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    Catalogue catalogue;
    QXmlStreamReader xml(&file);
    // The root element must be TS; anything else is refused before any message is read.
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("TS")) {
        *error = QStringLiteral("%1: not a translation catalogue").arg(path);
        return std::nullopt;
    }
    catalogue.language = xml.attributes().value(QLatin1String("language")).toString();
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("context")) {
            xml.skipCurrentElement();
            continue;
        }
        // Reset for each context element; a message read before that context's <name> gets an
        // empty context.
        QString context;
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("name")) {
                // Read with readElementText, so a context name gets none of ReadText's <byte>
                // handling.
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("message")) {
                bool dropped = false;
                CatalogueMessage m = ReadMessage(xml, context, &dropped);
                if (!dropped)
                    catalogue.messages.append(m);
            } else {
                xml.skipCurrentElement();
            }
        }
    }
    // After a parse error readNextStartElement returns false, so the loops above end early and the
    // error is reported here with its line.
    if (xml.hasError()) {
        *error = QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
        return std::nullopt;
    }
    return catalogue;
}

bool WriteCatalogue(const Catalogue& catalogue, const QString& path, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    xml.writeStartElement(QStringLiteral("TS"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    xml.writeAttribute(QStringLiteral("language"), catalogue.language);
    // A null string means no context element is open yet; it stays distinct from an open context
    // whose name is empty.
    QString open;  // the context being written
    for (const CatalogueMessage& m : catalogue.messages) {
        // Messages of one context share an element only while they stand together in the list;
        // each time the context changes, the open one is closed and a new one begins.
        if (open.isNull() || m.context != open) {
            if (!open.isNull())
                xml.writeEndElement();
            xml.writeStartElement(QStringLiteral("context"));
            xml.writeTextElement(QStringLiteral("name"), m.context);
            open = m.context;
        }
        xml.writeStartElement(QStringLiteral("message"));
        if (m.numerus)
            xml.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
        WriteTextElement(xml, QStringLiteral("source"), m.source);
        if (!m.comment.isEmpty())
            xml.writeTextElement(QStringLiteral("comment"), m.comment);
        xml.writeStartElement(QStringLiteral("translation"));
        // Any message not marked finished is written as unfinished.
        if (!m.finished)
            xml.writeAttribute(QStringLiteral("type"), QStringLiteral("unfinished"));
        if (m.numerus) {
            for (const QString& form : m.translations)
                WriteTextElement(xml, QStringLiteral("numerusform"), form);
        } else {
            // value(0) gives an empty text when there is no translation.
            WriteCharacters(xml, m.translations.value(0));
        }
        xml.writeEndElement();
        xml.writeEndElement();
    }
    if (!open.isNull())
        xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    // commit replaces the file only now; on any earlier return the QSaveFile discards what was
    // written.
    if (xml.hasError() || !file.commit()) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

}  // namespace bramble
