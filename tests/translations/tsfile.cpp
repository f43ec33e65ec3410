/*
 * Streams a .ts file once, front to back. readTsFile keeps the latest context name and source text
 * and, at a translation element, hands the same reader to readTranslation, which completes the
 * message before it is appended.
 */
#include "tsfile.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {

// A translation and whether it is finished: no "unfinished" mark and no empty form.
void readTranslation(QXmlStreamReader &xml, TsMessage &message)
{
    // Read before the loop, since readNext() moves on from the start tag and its attributes.
    // Whatever the type says, its presence counts as a mark.
    const bool marked = !xml.attributes().value(QLatin1String("type")).isEmpty();
    QString text;
    QStringList forms;
    while (!xml.atEnd() && !(xml.readNext() == QXmlStreamReader::EndElement && xml.name() == QLatin1String("translation"))) {
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
            forms << xml.readElementText();
    }
    // The line breaks between plural forms also collect in text, so forms win; without forms an
    // empty translation becomes one empty string, not an empty list.
    message.translations = forms.isEmpty() ? QStringList{text} : forms;
    message.finished = !marked;
    for (const QString &translation : std::as_const(message.translations))
        message.finished = message.finished && !translation.isEmpty();
}

} // namespace

QList<TsMessage> readTsFile(const QString &path)
{
    QList<TsMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            message = TsMessage{context, {}, {}, false};
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            readTranslation(xml, message);
            messages << message;
        }
    }
    return messages;
}
