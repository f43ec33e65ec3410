#include "picturefile.h"

#include "picture.h"
#include "wholefile.h"

#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>

namespace {

// A screen pixel is a point, 72 to the inch: PDF pages are whole points, so a picture's
// page is exactly its size, and a line one pixel wide is 1 pt.
constexpr int kPixelsPerInch = 72;

void drawSvg(const Picture &picture, QIODevice &device)
{
    QSvgGenerator generator;
    generator.setOutputDevice(&device);
    generator.setResolution(kPixelsPerInch);
    generator.setSize(picture.size);
    generator.setViewBox(QRect(QPoint(), picture.size));
    generator.setTitle(QStringLiteral("Kelvane"));
    QPainter painter(&generator);
    picture.draw(painter);
}

// One page of the picture's size.
bool drawPdf(const Picture &picture, QIODevice &device)
{
    QPdfWriter writer(&device);
    writer.setCreator(QStringLiteral("Kelvane"));
    writer.setTitle(QStringLiteral("Kelvane"));
    writer.setResolution(kPixelsPerInch);
    if (!writer.setPageSize(QPageSize(QSizeF(picture.size), QPageSize::Point, QString(),
                                      QPageSize::ExactMatch))
        || !writer.setPageMargins(QMarginsF()))
        return false;
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    picture.draw(painter);
    return painter.end();
}

} // namespace

std::optional<PictureFile::Format> PictureFile::formatOf(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return Format::Png;
    if (suffix == QLatin1String("svg"))
        return Format::Svg;
    if (suffix == QLatin1String("pdf"))
        return Format::Pdf;
    return std::nullopt;
}

bool PictureFile::isScale(int scale)
{
    return std::find(std::begin(kScales), std::end(kScales), scale) != std::end(kScales);
}

// A scaled painter rather than a device pixel ratio: lines drawn one device pixel wide then
// stay one pixel wide instead of growing with the ratio.
QImage PictureFile::image(const Picture &picture, int scale)
{
    if (picture.isNull() || scale < 1)
        return QImage();
    QImage image(picture.size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(scale, scale);
    picture.draw(painter);
    painter.end();
    return image;
}

QString PictureFile::print(const Picture &picture, QPagedPaintDevice &device)
{
    if (picture.isNull())
        return tr("There is no picture to print.");
    QPainter painter;
    if (!painter.begin(&device))
        return tr("The printer cannot be used.");
    // The painter's page is the printable area, margins left round it.
    const qreal scale = qMin(qreal(device.width()) / picture.size.width(), qreal(device.height()) / picture.size.height());
    painter.translate((device.width() - scale * picture.size.width()) / 2, 0);
    painter.scale(scale, scale);
    picture.draw(painter);
    return painter.end() ? QString() : tr("The picture could not be printed.");
}

QString PictureFile::save(const Picture &picture, const QString &fileName, Format format, int scale)
{
    if (picture.isNull())
        return tr("There is no picture to save.");
    return WholeFile::write(fileName, [&](QIODevice &device) {
        switch (format) {
        case Format::Png:
            return image(picture, scale).save(&device, "PNG");
        case Format::Svg:
            drawSvg(picture, device);
            return true;
        case Format::Pdf:
            return drawPdf(picture, device);
        }
        return false;
    });
}
