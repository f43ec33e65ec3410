#include "picturefile.h"

#include "picture.h"
#include "wholefile.h"

#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>

namespace {

// Screen pixels are taken as CSS pixels, 96 to the inch, so that a picture put on a slide or
// a page comes in at the size it has on the screen, a line one pixel wide as 0.75 pt.
constexpr int kScreenDpi = 96;
constexpr qreal kPointsPerInch = 72;

void drawSvg(const Picture &picture, QIODevice &device)
{
    QSvgGenerator generator;
    generator.setOutputDevice(&device);
    generator.setResolution(kScreenDpi);
    generator.setSize(picture.size);
    generator.setViewBox(QRect(QPoint(), picture.size));
    generator.setTitle(QStringLiteral("Kelvane"));
    QPainter painter(&generator);
    picture.draw(painter);
}

// One page of the picture's size, in screen pixels.
bool drawPdf(const Picture &picture, QIODevice &device)
{
    QPdfWriter writer(&device);
    writer.setCreator(QStringLiteral("Kelvane"));
    writer.setTitle(QStringLiteral("Kelvane"));
    writer.setResolution(kScreenDpi);
    const QSizeF points = QSizeF(picture.size) * (kPointsPerInch / kScreenDpi);
    if (!writer.setPageSize(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch))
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
