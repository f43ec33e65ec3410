#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QString>

#include <optional>

class QPagedPaintDevice;
struct Picture;

// A picture written to a file or made an image. A file appears only once it is written
// whole: a failure leaves nothing behind, and an existing file as it was.
class PictureFile
{
    Q_DECLARE_TR_FUNCTIONS(PictureFile)

public:
    enum class Format { Png, Svg, Pdf };

    // The resolutions a PNG is offered at, in image pixels per screen pixel.
    static constexpr int kScales[] = {1, 2, 4};

    // From the file name's extension, in any case; none for another extension.
    static std::optional<Format> formatOf(const QString &fileName);
    static bool isScale(int scale);

    // The picture at scale × its size. Lines drawn one pixel wide stay one image pixel wide.
    static QImage image(const Picture &picture, int scale = 1);

    // Writes the picture; scale applies to PNG only. Returns what went wrong, empty on success.
    static QString save(const Picture &picture, const QString &fileName, Format format,
                        int scale = 1);
    // Prints the picture on one page of a printer or a PDF, as large as the page allows,
    // keeping its proportions, centred at the top. Returns what went wrong, empty on success.
    static QString print(const Picture &picture, QPagedPaintDevice &device);
};
