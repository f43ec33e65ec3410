// The challenge curves' published parameters, checked with PARI/GP: p and n prime, #E = n (SEA),
// P and Q on the curve, P of order n, and the published k·P = Q.

#include "challenges.h"

#include <QProcess>
#include <QtTest>

using namespace ecdlp;

class TestChallengeCurves : public QObject
{
    Q_OBJECT

private slots:
    void parametersHoldInPari_data();
    void parametersHoldInPari();
    void namesAreFoundInAnyCase();
};

void TestChallengeCurves::parametersHoldInPari_data()
{
    QTest::addColumn<int>("index");
    // Each row carries an index and is named after its curve, so a failure says which curve is
    // wrong.
    for (size_t i = 0; i < challengeCurves().size(); ++i)
        QTest::newRow(challengeCurves()[i].name) << int(i);
}

void TestChallengeCurves::parametersHoldInPari()
{
    QFETCH(int, index);
    const ChallengeCurve &curve = challengeCurves()[size_t(index)];
    mpz_class gx, gy;
    challengeBase(curve, gx, gy);
    // gp reads 0x as a hexadecimal number; without the prefix the digits would be taken as decimal
    // or as names.
    const auto hex = [](const char *text) { return QStringLiteral("0x%1").arg(QString::fromLatin1(text)); };
    QString script = QStringLiteral("p=%1; n=%2; E=ellinit([%3,%4],p); G=[%5,%6];\n")
                         .arg(hex(curve.p), hex(curve.n), hex(curve.a), hex(curve.b),
                              QString::fromStdString(gx.get_str()), QString::fromStdString(gy.get_str()));
    // print() puts nothing between its arguments, so five true answers come out as 11111, and the
    // place of a 0 tells which test failed.
    script += QStringLiteral("print(isprime(p), isprime(n), ellcard(E)==n, ellisoncurve(E,G), ellorder(E,G)==n);\n");
    QString expected = QStringLiteral("11111");
    // Q and k are optional, and each adds one line to the script and to the expected output. The
    // check of k uses the Q defined here, so an entry with k needs qx and qy as well.
    if (curve.qx) {
        script += QStringLiteral("Q=[%1,%2]; print(ellisoncurve(E,Q));\n").arg(hex(curve.qx), hex(curve.qy));
        expected += QStringLiteral("\n1");
    }
    if (curve.k) {
        script += QStringLiteral("print(ellmul(E,G,%1)==Q*Mod(1,p));\n").arg(hex(curve.k));
        expected += QStringLiteral("\n1");
    }
    QProcess gp;
    gp.start(QStringLiteral("gp"), {QStringLiteral("-q"), QStringLiteral("-f")});
    QVERIFY2(gp.waitForStarted(), "PARI/GP (gp) is needed: scripts/bootstrap installs pari-gp");
    gp.write(script.toUtf8());
    // The end of the input is what makes gp quit; with the channel left open the wait below would
    // run into its 60 seconds.
    gp.closeWriteChannel();
    QVERIFY(gp.waitForFinished(60000));
    QCOMPARE(QString::fromUtf8(gp.readAllStandardOutput()).trimmed(), expected);
    // The bit length of p is read from the name: five characters are skipped, so ECCp-97 gives 97.
    // Names containing 112 do not follow that pattern and are handled apart.
    QCOMPARE(mpz_sizeinbase(challengeNumber(curve.p).get_mpz_t(), 2), size_t(QByteArray(curve.name).contains("112")
                                                                                   ? 112
                                                                                   : QByteArray(curve.name).mid(5).toInt()));
}

void TestChallengeCurves::namesAreFoundInAnyCase()
{
    QVERIFY(findChallengeCurve("eccp-97"));
    QCOMPARE(QString::fromLatin1(findChallengeCurve("ECCP-109")->name), QStringLiteral("ECCp-109"));
    // An unknown name and an empty one both give null, so callers have to test the result before
    // using it.
    QVERIFY(!findChallengeCurve("ECCp-80"));
    QVERIFY(!findChallengeCurve(""));
}

QTEST_APPLESS_MAIN(TestChallengeCurves)
#include "tst_challengecurves.moc"
