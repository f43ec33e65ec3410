#pragma once

#include <QByteArray>
#include <QMap>
#include <QRegularExpression>
#include <QSizeF>
#include <QStringList>
#include <QXmlStreamReader>
#include <QtEndian>

#include <cctype>

// What a saved SVG or PDF is made of, read back as a viewer would meet it.
namespace SavedPicture {

struct SvgContent
{
    QMap<QString, int> elements; // how many of each element name
    QStringList texts;           // the text of every <text>
    int nonScalingStrokes = 0;   // strokes that stay one screen pixel at any zoom
    bool wellFormed = false;
};

inline SvgContent readSvg(const QByteArray &svg)
{
    SvgContent content;
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = reader.name().toString();
        ++content.elements[name];
        if (reader.attributes().value(QLatin1String("vector-effect")) == QLatin1String("non-scaling-stroke"))
            ++content.nonScalingStrokes;
        if (name == QLatin1String("text"))
            content.texts << reader.readElementText();
    }
    content.wellFormed = !reader.hasError();
    return content;
}

// The vector shapes an SVG can hold, as opposed to an embedded <image>.
inline int svgShapes(const SvgContent &content)
{
    int shapes = 0;
    for (const char *name : {"path", "polyline", "polygon", "line", "rect", "circle", "ellipse"})
        shapes += content.elements.value(QLatin1String(name));
    return shapes;
}

struct PdfPage
{
    QSizeF mediaBox;   // in points
    QByteArray content; // the page's drawing operators, inflated
};

// The first page of a PDF as QPdfWriter writes it: one content stream, compressed or not.
inline PdfPage readPdf(const QByteArray &pdf)
{
    PdfPage page;
    const QRegularExpression box(QStringLiteral("/MediaBox \\[\\s*0 0 ([\\d.]+) ([\\d.]+)\\s*\\]"));
    const QRegularExpressionMatch boxMatch = box.match(QString::fromLatin1(pdf));
    if (boxMatch.hasMatch())
        page.mediaBox = QSizeF(boxMatch.captured(1).toDouble(), boxMatch.captured(2).toDouble());
    const QRegularExpressionMatch contents =
        QRegularExpression(QStringLiteral("/Contents (\\d+) 0 R")).match(QString::fromLatin1(pdf));
    if (!contents.hasMatch())
        return page;
    const QByteArray object = "\n" + contents.captured(1).toLatin1() + " 0 obj";
    const qsizetype objectAt = pdf.indexOf(object);
    const qsizetype streamAt = pdf.indexOf("stream\n", objectAt);
    const qsizetype endAt = pdf.indexOf("endstream", streamAt);
    if (objectAt < 0 || streamAt < 0 || endAt < 0)
        return page;
    const QByteArray dictionary = pdf.mid(objectAt, streamAt - objectAt);
    QByteArray data = pdf.mid(streamAt + 7, endAt - streamAt - 7);
    if (!dictionary.contains("/FlateDecode")) {
        page.content = data;
        return page;
    }
    // qUncompress wants the inflated size in front; a guess too small only costs a retry.
    QByteArray sized(4, '\0');
    qToBigEndian(quint32(data.size() * 8), sized.data());
    page.content = qUncompress(sized + data);
    return page;
}

// How often each operator of a content stream occurs.
inline QMap<QByteArray, int> pdfOperators(const QByteArray &content)
{
    QMap<QByteArray, int> operators;
    for (const QByteArray &token : content.simplified().split(' ')) {
        if (!token.isEmpty() && (std::isalpha(uchar(token.front())) || token == "'" || token == "\""))
            ++operators[token];
    }
    return operators;
}

} // namespace SavedPicture
