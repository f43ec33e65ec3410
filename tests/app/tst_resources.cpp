#include <QFile>
#include <QImage>
#include <QtTest>

// The compiled-in pictures: present at their paths and sizes, ink where it should be.
class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void pictureIsCompiledIn_data();
    void pictureIsCompiledIn();
    void marksHaveTheirColours_data();
    void marksHaveTheirColours();
    void densePicturesAreTheSameDrawing_data();
    void densePicturesAreTheSameDrawing();
};

namespace {

// Every compiled-in picture, with its size in device-independent pixels.
const struct {
    const char *path;
    int width;
    int height;
} kPictures[] = {
    {":/Kelvane/formulars/lambda1.png", 143, 46}, {":/Kelvane/formulars/lambda2.png", 144, 56},
    {":/Kelvane/formulars/x1.png", 197, 25},      {":/Kelvane/formulars/x2.png", 158, 25},
    {":/Kelvane/formulars/y.png", 232, 24},       {":/Kelvane/formulars/invse1.png", 86, 52},
    {":/Kelvane/formulars/x12.png", 84, 27},      {":/Kelvane/formulars/x121.png", 83, 14},
    {":/Kelvane/formulars/y12.png", 78, 27},      {":/Kelvane/formulars/y121.png", 80, 15},
    {":/Kelvane/formulars/yTP.png", 190, 28},     {":/Kelvane/Resources/tick.png", 30, 30},
    {":/Kelvane/Resources/cross.png", 30, 30},
};

QString densePath(const QString &path, int density)
{
    return QString(path).replace(QLatin1String(".png"), QStringLiteral("@%1x.png").arg(density));
}

} // namespace

void TestResources::pictureIsCompiledIn_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("paletted");

    for (const auto &picture : kPictures) {
        const QString path = QString::fromLatin1(picture.path);
        QTest::newRow(picture.path) << path << QSize(picture.width, picture.height)
                                    << path.endsWith(QLatin1String("yTP.png"));
    }
}

void TestResources::pictureIsCompiledIn()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(bool, paletted);

    QVERIFY(QFile::exists(path));
    const QImage image(path);
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), size);
    QCOMPARE(image.format() == QImage::Format_Indexed8, paletted);
    QVERIFY(image.hasAlphaChannel());

    // Transparent corners, and some opaque ink inside.
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(image.pixelColor(size.width() - 1, size.height() - 1).alpha(), 0);
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            inked += image.pixelColor(x, y).alpha() > 200;
    }
    QVERIFY2(inked > 20, qPrintable(QString::number(inked)));
}

void TestResources::marksHaveTheirColours_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("green");

    QTest::newRow("tick is green") << ":/Kelvane/Resources/tick.png" << true;
    QTest::newRow("cross is red") << ":/Kelvane/Resources/cross.png" << false;
}

void TestResources::marksHaveTheirColours()
{
    QFETCH(QString, path);
    QFETCH(bool, green);

    const QImage image(path);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() < 255)
                continue;
            QVERIFY(green ? c.green() > 2 * c.red() : c.red() > 2 * c.green());
        }
    }
}

void TestResources::densePicturesAreTheSameDrawing_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("density");
    for (const auto &picture : kPictures) {
        for (int density : {2, 3})
            QTest::addRow("%s at %dx", picture.path, density) << QString::fromLatin1(picture.path) << density;
    }
}

// For screens scaled to 150 % and more: twice and three times the pixels of the same drawing,
// which shrunk back gives the picture itself.
void TestResources::densePicturesAreTheSameDrawing()
{
    QFETCH(QString, path);
    QFETCH(int, density);

    const QImage plain(path);
    const QImage dense(densePath(path, density));
    QVERIFY(!dense.isNull());
    QCOMPARE(dense.size(), plain.size() * density);
    QCOMPARE(dense.format(), plain.format());

    // Where the ink lies, in picture pixels: its bounds and its centre of mass.
    struct Ink { QRectF bounds; QPointF centre; double amount = 0; };
    auto inkOf = [](const QImage &image, int density) {
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        Ink ink;
        QPointF weighted;
        int left = argb.width(), top = argb.height(), right = -1, bottom = -1;
        for (int y = 0; y < argb.height(); ++y) {
            for (int x = 0; x < argb.width(); ++x) {
                const int alpha = qAlpha(argb.pixel(x, y));
                ink.amount += alpha;
                weighted += QPointF(x + 0.5, y + 0.5) * alpha;
                if (alpha > 64) {
                    left = qMin(left, x);
                    right = qMax(right, x);
                    top = qMin(top, y);
                    bottom = qMax(bottom, y);
                }
            }
        }
        ink.centre = weighted / ink.amount / density;
        ink.bounds = QRectF(QPointF(left, top) / density, QPointF(right + 1, bottom + 1) / density);
        ink.amount /= density * density;
        return ink;
    };
    const Ink plainInk = inkOf(plain, 1);
    const Ink denseInk = inkOf(dense, density);
    const QString report = QStringLiteral("centre %1,%2 against %3,%4")
                               .arg(denseInk.centre.x()).arg(denseInk.centre.y())
                               .arg(plainInk.centre.x()).arg(plainInk.centre.y());
    QVERIFY2(QLineF(plainInk.centre, denseInk.centre).length() < 0.5, qPrintable(report));
    for (qreal edge : {denseInk.bounds.left() - plainInk.bounds.left(),
                       denseInk.bounds.right() - plainInk.bounds.right(),
                       denseInk.bounds.top() - plainInk.bounds.top(),
                       denseInk.bounds.bottom() - plainInk.bounds.bottom()})
        QVERIFY2(qAbs(edge) <= 1, qPrintable(report));
    QVERIFY(qAbs(denseInk.amount - plainInk.amount) < 0.15 * plainInk.amount);
}

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
