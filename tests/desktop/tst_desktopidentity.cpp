/*
 * Holds the icon that DesktopIdentity hands out against a reference built here from the
 * compiled-in PNGs. pngIcon() makes that reference afresh on each call, and the tests put the same
 * question to both icons, about sizes, pixmaps or painting, and want the same answer down to the
 * pixel.
 */
#include "desktopidentity.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QtTest>

// The program's icon is decoded only when first asked for; whatever is asked, it answers as
// the icon made straight from the compiled-in PNGs does.
class TestDesktopIdentity : public QObject
{
    Q_OBJECT

private slots:
    void applyNamesTheDesktopEntryAndSetsTheIcon();
    void iconHasEveryPngSize();
    void iconDrawsAsItsPngs_data();
    void iconDrawsAsItsPngs();
    void iconPaintsAsItsPngs();

private:
    static QIcon pngIcon();
};

QIcon TestDesktopIdentity::pngIcon()
{
    QIcon icon;
    const QDir sizes(QStringLiteral(":/Kelvane/icons"));
    // Each size has a folder of its own with a PNG of the same name inside. The folders are
    // listed, not spelled out, so a size added to the resources enters the reference by itself.
    for (const QString &size : sizes.entryList(QDir::Dirs))
        icon.addFile(sizes.filePath(size + QStringLiteral("/org.kelvane.kelvane.png")));
    return icon;
}

void TestDesktopIdentity::applyNamesTheDesktopEntryAndSetsTheIcon()
{
    DesktopIdentity::apply();
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.kelvane.kelvane"));
    QVERIFY(!QGuiApplication::windowIcon().isNull());
    QCOMPARE(QGuiApplication::windowIcon().pixmap(48, 48).toImage(), pngIcon().pixmap(48, 48).toImage());
}

void TestDesktopIdentity::iconHasEveryPngSize()
{
    const QList<QSize> sizes = pngIcon().availableSizes();
    // Without a fixed count, two empty lists would pass as equal if the resources were not linked
    // in. The number has to change with the set of PNGs.
    QCOMPARE(sizes.size(), 9);
    QCOMPARE(DesktopIdentity::programIcon().availableSizes(), sizes);
    QCOMPARE(DesktopIdentity::programIcon().actualSize(QSize(40, 40)), pngIcon().actualSize(QSize(40, 40)));
}

void TestDesktopIdentity::iconDrawsAsItsPngs_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QIcon::Mode>("mode");

    QTest::newRow("one of its sizes") << QSize(32, 32) << 1.0 << QIcon::Normal;
    QTest::newRow("between two sizes, from the larger") << QSize(40, 40) << 1.0 << QIcon::Normal;
    QTest::newRow("beyond the largest size") << QSize(600, 600) << 1.0 << QIcon::Normal;
    // 16 × 2.0 asks for 32 pixels, so a larger PNG has to be chosen than the size alone suggests.
    QTest::newRow("a frame's icon on a screen at 200 %") << QSize(16, 16) << 2.0 << QIcon::Normal;
    QTest::newRow("a frame's icon on a screen at 150 %") << QSize(22, 22) << 1.5 << QIcon::Normal;
    // 27 × 1.25 is 33.75, no whole number of pixels, so the rounding has to agree too.
    QTest::newRow("an odd size at 125 %") << QSize(27, 27) << 1.25 << QIcon::Normal;
    QTest::newRow("greyed out") << QSize(64, 64) << 1.0 << QIcon::Disabled;
}

void TestDesktopIdentity::iconDrawsAsItsPngs()
{
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    QFETCH(QIcon::Mode, mode);

    const QPixmap shown = DesktopIdentity::programIcon().pixmap(size, ratio, mode);
    const QPixmap expected = pngIcon().pixmap(size, ratio, mode);
    // Two null pixmaps would compare equal below, so an empty reference is ruled out first.
    QVERIFY(!expected.isNull());
    // Size and ratio come before the pixels, so that a mismatch there is reported as what it is.
    QCOMPARE(shown.size(), expected.size());
    QCOMPARE(shown.devicePixelRatio(), expected.devicePixelRatio());
    QCOMPARE(shown.toImage(), expected.toImage());
}

void TestDesktopIdentity::iconPaintsAsItsPngs()
{
    const auto painted = [](const QIcon &icon) {
        QImage image(100, 60, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        // The target is wider than high and away from the origin, so the centring of the square
        // icon is compared as well.
        icon.paint(&painter, QRect(10, 5, 70, 50));
        return image;
    };
    QCOMPARE(painted(DesktopIdentity::programIcon()), painted(pngIcon()));
}

QTEST_MAIN(TestDesktopIdentity)
#include "tst_desktopidentity.moc"
