#include "sharppicture.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cmath>

namespace {

constexpr int kDensestPicture = 3;

QString densityPath(const QString &path, int density)
{
    if (density == 1)
        return path;
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    return path.left(dot) + QStringLiteral("@%1x").arg(density) + path.mid(dot);
}

// The picture at the device pixel ratio, fitted to its device pixels.
QImage sharpImage(const QString &path, qreal devicePixelRatio)
{
    const QImage plain(path);
    if (plain.isNull() || devicePixelRatio <= 1)
        return plain;
    // A fractional ratio is brought down from the densest picture: from the next density up
    // (2x for 175 %) the thin strokes of a formula come out visibly soft.
    const bool whole = devicePixelRatio == std::floor(devicePixelRatio);
    int density = whole ? qMin(kDensestPicture, int(devicePixelRatio)) : kDensestPicture;
    while (density > 1 && !QFile::exists(densityPath(path, density)))
        --density;
    QImage image = density == 1 ? plain : QImage(densityPath(path, density));
    // An @Nx file is read with ratio N; scaling it with that ratio to a fractional one
    // (125 %, 150 %, 175 %) makes the raster engine read past the image. Scale plain pixels.
    image.setDevicePixelRatio(1);
    const QSize devicePixels(qRound(plain.width() * devicePixelRatio),
                             qRound(plain.height() * devicePixelRatio));
    if (image.size() != devicePixels)
        image = image.scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

} // namespace

QPixmap sharpPixmap(const QString &path, qreal devicePixelRatio)
{
    return QPixmap::fromImage(sharpImage(path, devicePixelRatio));
}

QPixmap inkPixmap(const QString &path, const QColor &ink, qreal devicePixelRatio)
{
    QImage image = sharpImage(path, devicePixelRatio);
    if (image.isNull())
        return QPixmap();
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRectF(QPointF(), image.deviceIndependentSize()), ink);
    painter.end();
    return QPixmap::fromImage(image);
}
