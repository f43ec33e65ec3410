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
};

void TestResources::pictureIsCompiledIn_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("paletted");

    const struct { const char *path; int width; int height; } pictures[] = {
        {":/Kelvane/formulars/lambda1.png", 143, 46}, {":/Kelvane/formulars/lambda2.png", 144, 56},
        {":/Kelvane/formulars/x1.png", 197, 25},      {":/Kelvane/formulars/x2.png", 158, 25},
        {":/Kelvane/formulars/y.png", 232, 24},       {":/Kelvane/formulars/invse1.png", 86, 52},
        {":/Kelvane/formulars/x12.png", 84, 27},      {":/Kelvane/formulars/x121.png", 83, 14},
        {":/Kelvane/formulars/y12.png", 78, 27},      {":/Kelvane/formulars/y121.png", 80, 15},
        {":/Kelvane/formulars/yTP.png", 190, 28},     {":/Kelvane/Resources/tick.png", 30, 30},
        {":/Kelvane/Resources/cross.png", 30, 30},
    };
    for (const auto &picture : pictures) {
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

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
