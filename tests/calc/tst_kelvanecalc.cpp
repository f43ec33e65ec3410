// kelvane-calc as a teacher runs it: the built program, its lines and exit statuses.

#include <QProcess>
#include <QtTest>

namespace {

struct Run
{
    int status = -1;
    QStringList lines; // stdout
    QString error;     // stderr
};

Run calc(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(KELVANE_CALC), arguments);
    if (!process.waitForFinished(30000))
        return {};
    Run run;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    run.error = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The value of "name: value" in the output.
QString valueOf(const Run &run, const QString &name)
{
    for (const QString &line : run.lines) {
        if (line.startsWith(name + ": "))
            return line.mid(name.size() + 2);
    }
    return {};
}

const QString kRfcKey = QStringLiteral("0xc9afa9d845ba75166b5c215767b1d6934e50c3db36e89b127b8a622b120f6721");
const QString kRfcX = QStringLiteral("0x60fed4ba255a9d31c961eb74c6356d68c049b8923b61fa6ce669622e60f29fb6");
const QString kRfcY = QStringLiteral("0x7903fe1008b8bc99a41ae9e95628bc64f2f1b20c2d7e9f5177a3c294d4462299");
const QString kRfcR = QStringLiteral("efd48b2aacb6a8fd1140dd9cd45e81d69d2c877b56aaf991c34d0ea84eaf3716");
const QString kRfcS = QStringLiteral("f7cb1c942d657c41d436c7a1b6e29f65f3e900dbb9aff4064dc4ab2f843acda8");

} // namespace

class TestKelvaneCalc : public QObject
{
    Q_OBJECT

private slots:
    void printsResultLines_data();
    void printsResultLines();
    void keysAgreeAcrossVerbs();
    void signaturesVerifyUnlessTampered();
    void badInputIsOneLineAndExitTwo_data();
    void badInputIsOneLineAndExitTwo();
    void helpDocumentsEveryVerb();
};

void TestKelvaneCalc::printsResultLines_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("status");

    QTest::newRow("info on P-256, lower-case hex without prefix")
        << QStringList{"info", "--curve", "P-256"}
        << QStringList{"p: ffffffff00000001000000000000000000000000ffffffffffffffffffffffff",
                       "a: ffffffff00000001000000000000000000000000fffffffffffffffffffffffc",
                       "b: 5ac635d8aa3a93e7b3ebbd55769886bc651d06b0cc53b0f63bce3c3e27d2604b",
                       "gx: 6b17d1f2e12c4247f8bce6e563a440f277037d812deb33a0f4a13945d898c296",
                       "gy: 4fe342e2fe1a7f9b8ee7eb4a7c0f9e162bce33576b315ececbb6406837bf51f5",
                       "n: ffffffff00000000ffffffffffffffffbce6faada7179e84f3b9cac2fc632551",
                       "h: 1"}
        << 0;
    QTest::newRow("info by an alias, ignoring case")
        << QStringList{"info", "--curve", "PRIME256V1"} << QStringList() << 0;
    QTest::newRow("info on a small curve finds n and h, in decimal")
        << QStringList{"info", "--curve", "17,2,2,5,1", "--dec"}
        << QStringList{"p: 17", "a: 2", "b: 2", "gx: 5", "gy: 1", "n: 19", "h: 1"} << 0;
    QTest::newRow("info reduces a and b, and prints hex by default")
        << QStringList{"info", "--curve", "17,-15,36,5,1"}
        << QStringList{"p: 11", "a: 2", "b: 2", "gx: 5", "gy: 1", "n: 13", "h: 1"} << 0;
    QTest::newRow("info without a base point")
        << QStringList{"info", "--curve", "17,2,2", "--dec"}
        << QStringList{"p: 17", "a: 2", "b: 2", "gx: none", "gy: none", "n: unknown", "h: unknown"} << 0;
    QTest::newRow("info with a cofactor: G of order 7 among 28 points, h not unique")
        << QStringList{"info", "--curve", "23,1,1,13,7", "--dec"}
        << QStringList{"p: 23", "a: 1", "b: 1", "gx: 13", "gy: 7", "n: 7", "h: unknown"} << 0;
    QTest::newRow("mul: 2G on P-256 loses its leading zero")
        << QStringList{"mul", "--curve", "P-256", "--k", "2"}
        << QStringList{"x: 7cf27b188d034f7e8a52380304b51ac3c08969e277f21b35a60b48fc47669978",
                       "y: 7775510db8ed040293d9ac69f7430dbba7dade63ce982299e04b79d227873d1"}
        << 0;
    QTest::newRow("mul: nG is the point at infinity")
        << QStringList{"mul", "--curve", "17,2,2,5,1", "--k", "19"} << QStringList{"point: infinity"} << 0;
    QTest::newRow("mul: -1·G is -G")
        << QStringList{"mul", "--curve", "17,2,2,5,1", "--k", "-1", "--dec"} << QStringList{"x: 5", "y: 16"} << 0;
    QTest::newRow("mul of a given point, hex k, --option=value")
        << QStringList{"mul", "--curve=17,2,2", "--k=0x3", "--point=5,1", "--dec"}
        << QStringList{"x: 10", "y: 6"} << 0;
    QTest::newRow("add: (5,1) + (6,3) = (10,6), spaces around the numbers")
        << QStringList{"add", "--curve", "17,2,2", "--point", "5, 1", "--point2", " 6 ,3", "--dec"}
        << QStringList{"x: 10", "y: 6"} << 0;
    QTest::newRow("add: P + (-P) = O")
        << QStringList{"add", "--curve", "17,2,2", "--point", "5,1", "--point2", "5,16"}
        << QStringList{"point: infinity"} << 0;
    QTest::newRow("add: P + O = P")
        << QStringList{"add", "--curve", "17,2,2", "--point", "5,1", "--point2", "infinity", "--dec"}
        << QStringList{"x: 5", "y: 1"} << 0;
    QTest::newRow("double: 2·(5,1) = (6,3)")
        << QStringList{"double", "--curve", "17,2,2", "--point", "0x5,0x1", "--dec"}
        << QStringList{"x: 6", "y: 3"} << 0;
    QTest::newRow("double: a point with y = 0 gives O")
        << QStringList{"double", "--curve", "5,-1,0", "--point", "0,0"} << QStringList{"point: infinity"} << 0;
    QTest::newRow("sign by RFC 6979 (appendix A.2.5)")
        << QStringList{"sign", "--curve", "P-256", "--key", kRfcKey, "--message", "sample", "--rfc6979"}
        << QStringList{"hash: af2bdbe1aa9b6ec1e2ade1d694f41fc71a831d0268e9891562113d8a62add1bf", "r: " + kRfcR,
                       "s: " + kRfcS}
        << 0;
    QTest::newRow("sign with a given nonce, the RFC's")
        << QStringList{"sign", "--curve", "P-256", "--key", kRfcKey, "--message", "sample", "--nonce",
                       "0xa6e3c57dd01abe90086538398355dd4c3b17aa873382b0f24d6129493d8aad60"}
        << QStringList{"hash: af2bdbe1aa9b6ec1e2ade1d694f41fc71a831d0268e9891562113d8a62add1bf", "r: " + kRfcR,
                       "s: " + kRfcS}
        << 0;
    QTest::newRow("verify the RFC's signature")
        << QStringList{"verify", "--curve", "P-256", "--public", kRfcX + "," + kRfcY, "--message", "sample",
                       "--r", "0x" + kRfcR, "--s", "0x" + kRfcS}
        << QStringList{"valid: yes"} << 0;
    QTest::newRow("verify it for another message: exit 1")
        << QStringList{"verify", "--curve", "P-256", "--public", kRfcX + "," + kRfcY, "--message", "samplf",
                       "--r", "0x" + kRfcR, "--s", "0x" + kRfcS}
        << QStringList{"valid: no"} << 1;
    QTest::newRow("verify r = 0: invalid, not bad input")
        << QStringList{"verify", "--curve", "P-256", "--public", kRfcX + "," + kRfcY, "--message", "sample",
                       "--r", "0", "--s", "0x" + kRfcS}
        << QStringList{"valid: no"} << 1;
}

void TestKelvaneCalc::printsResultLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, lines);
    QFETCH(int, status);
    const Run run = calc(arguments);
    QCOMPARE(run.status, status);
    QCOMPARE(run.error, QString());
    if (lines.isEmpty())
        QCOMPARE(run.lines.size(), 7);
    else
        QCOMPARE(run.lines, lines);
}

// keygen's key is the one mul and ecdh compute with: both sides share one secret.
void TestKelvaneCalc::keysAgreeAcrossVerbs()
{
    const Run alice = calc({"keygen", "--curve", "secp256k1"});
    const Run bob = calc({"keygen", "--curve", "secp256k1"});
    QCOMPARE(alice.status, 0);
    QCOMPARE(alice.lines.size(), 3);
    QVERIFY(valueOf(alice, "private") != valueOf(bob, "private"));
    const Run again = calc({"mul", "--curve", "secp256k1", "--k", "0x" + valueOf(alice, "private")});
    QCOMPARE(again.lines, alice.lines.mid(1));

    const auto point = [](const Run &run) { return "0x" + valueOf(run, "x") + ",0x" + valueOf(run, "y"); };
    const Run aliceSide = calc({"ecdh", "--curve", "secp256k1", "--key", "0x" + valueOf(alice, "private"), "--peer",
                                point(bob)});
    const Run bobSide = calc({"ecdh", "--curve", "secp256k1", "--key", "0x" + valueOf(bob, "private"), "--peer",
                              point(alice)});
    QCOMPARE(aliceSide.status, 0);
    QCOMPARE(aliceSide.lines.size(), 1);
    QVERIFY(aliceSide.lines[0].startsWith("shared: "));
    QCOMPARE(aliceSide.lines, bobSide.lines);
}

void TestKelvaneCalc::signaturesVerifyUnlessTampered()
{
    const Run key = calc({"keygen", "--curve", "brainpoolP256r1"});
    const QString privateKey = "0x" + valueOf(key, "private");
    const QString publicKey = "0x" + valueOf(key, "x") + ",0x" + valueOf(key, "y");
    const QStringList signArguments{"sign", "--curve", "brainpoolP256r1", "--key", privateKey, "--message", "pay 10"};

    const Run random1 = calc(signArguments), random2 = calc(signArguments);
    QVERIFY(valueOf(random1, "r") != valueOf(random2, "r"));
    QCOMPARE(valueOf(random1, "hash"), valueOf(random2, "hash"));
    QCOMPARE(calc(signArguments + QStringList{"--rfc6979"}).lines, calc(signArguments + QStringList{"--rfc6979"}).lines);

    // s <= ⌊n/2⌋ for brainpoolP256r1's n, compared as 64 hex digits.
    const Run lowS = calc(signArguments + QStringList{"--low-s"});
    QVERIFY(valueOf(lowS, "s").rightJustified(64, '0')
            <= QStringLiteral("54fdabedd0f754de1f3305484ec1c6b8c61cbd51dab0d37bc80f07414ba42b53"));

    for (const Run &signature : {random1, lowS}) {
        const QStringList verifyArguments{"verify", "--curve", "brainpoolP256r1", "--public", publicKey,
                                          "--r", "0x" + valueOf(signature, "r"), "--s", "0x" + valueOf(signature, "s")};
        const Run valid = calc(verifyArguments + QStringList{"--message", "pay 10"});
        QCOMPARE(valid.status, 0);
        QCOMPARE(valid.lines, QStringList{"valid: yes"});
        const Run tampered = calc(verifyArguments + QStringList{"--message", "pay 90"});
        QCOMPARE(tampered.status, 1);
        QCOMPARE(tampered.lines, QStringList{"valid: no"});
        QCOMPARE(tampered.error, QString());
    }
}

void TestKelvaneCalc::badInputIsOneLineAndExitTwo_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");

    QTest::newRow("no verb") << QStringList() << "no verb given";
    QTest::newRow("unknown verb") << QStringList{"divide"} << "unknown verb \"divide\"";
    QTest::newRow("unknown option") << QStringList{"info", "--curve", "P-256", "--k", "1"} << "info takes no option \"--k\"";
    QTest::newRow("stray argument") << QStringList{"info", "P-256"} << "info takes no argument \"P-256\"";
    QTest::newRow("missing required option") << QStringList{"mul", "--curve", "P-256"} << "mul needs --k K";
    QTest::newRow("option without its value") << QStringList{"mul", "--curve", "P-256", "--k"} << "--k needs a value K";
    QTest::newRow("option given twice") << QStringList{"mul", "--curve", "P-256", "--k", "1", "--k", "2"}
                                        << "--k is given twice";
    QTest::newRow("a flag with a value") << QStringList{"sign", "--curve", "P-256", "--key", "1", "--message", "m",
                                                        "--rfc6979=yes"}
                                         << "--rfc6979 takes no value";
    QTest::newRow("unknown curve name") << QStringList{"info", "--curve", "P-255"} << "--curve: no named curve \"P-255\"";
    QTest::newRow("curve with four numbers") << QStringList{"info", "--curve", "17,2,2,5"}
                                             << "--curve: a curve is a name, or p,a,b or p,a,b,gx,gy";
    QTest::newRow("p not prime") << QStringList{"info", "--curve", "15,2,2"} << "--curve: p is not an odd prime";
    QTest::newRow("p even") << QStringList{"info", "--curve", "2,1,1"} << "--curve: p is not an odd prime";
    QTest::newRow("singular curve") << QStringList{"info", "--curve", "17,0,0"}
                                    << QString::fromUtf8("--curve: the curve is singular: 4a³ + 27b² ≡ 0 (mod p)");
    QTest::newRow("base point off the curve") << QStringList{"info", "--curve", "17,2,2,5,2"}
                                              << "--curve: the point is not on the curve";
    QTest::newRow("malformed decimal") << QStringList{"mul", "--curve", "P-256", "--k", "12x"}
                                       << "--k: \"12x\" is not a number: use decimal digits, or hex digits after 0x";
    QTest::newRow("malformed hex") << QStringList{"mul", "--curve", "P-256", "--k", "0xfg"}
                                   << "--k: \"0xfg\" is not a number: use decimal digits, or hex digits after 0x";
    QTest::newRow("hex without its prefix") << QStringList{"mul", "--curve", "P-256", "--k", "ff"}
                                            << "--k: \"ff\" is not a number: use decimal digits, or hex digits after 0x";
    QTest::newRow("point with one number") << QStringList{"double", "--curve", "17,2,2", "--point", "5"}
                                           << "--point: a point is written X,Y (or infinity)";
    QTest::newRow("point with three numbers") << QStringList{"double", "--curve", "17,2,2", "--point", "5,1,1"}
                                              << "--point: a point is written X,Y (or infinity)";
    QTest::newRow("point off the curve") << QStringList{"double", "--curve", "17,2,2", "--point", "5,2"}
                                         << "--point: the point is not on the curve";
    QTest::newRow("coordinate not below p") << QStringList{"double", "--curve", "17,2,2", "--point", "22,1"}
                                            << QString::fromUtf8("--point: x lies outside [0, p − 1]");
    QTest::newRow("mul on a curve without G, no --point") << QStringList{"mul", "--curve", "17,2,2", "--k", "2"}
                                                          << "--curve: the curve has no base point G; give --point";
    QTest::newRow("keygen without G") << QStringList{"keygen", "--curve", "17,2,2"}
                                      << "--curve: the curve has no base point G";
    QTest::newRow("keygen with G of composite order 14")
        << QStringList{"keygen", "--curve", "23,1,1,6,4"} << "--curve: the order n of G is not prime";
    QTest::newRow("keygen when n cannot be found (p of 66 bits)")
        << QStringList{"keygen", "--curve", "73786976294838206473,1,1,0,1"} << "--curve: the order n of G is unknown";
    QTest::newRow("private key 0") << QStringList{"ecdh", "--curve", "17,2,2,5,1", "--key", "0", "--peer", "6,3"}
                                   << QString::fromUtf8("--key: the private key must lie in [1, n − 1]");
    QTest::newRow("private key n") << QStringList{"sign", "--curve", "17,2,2,5,1", "--key", "19", "--message", "m"}
                                   << QString::fromUtf8("--key: the private key must lie in [1, n − 1]");
    QTest::newRow("peer at infinity") << QStringList{"ecdh", "--curve", "P-256", "--key", "5", "--peer", "infinity"}
                                      << "--peer: the point at infinity is not allowed here";
    QTest::newRow("peer outside the subgroup")
        << QStringList{"ecdh", "--curve", "23,1,1,13,7", "--key", "3", "--peer", "4,0"}
        << "--peer: the point is not in the subgroup of order n generated by G";
    QTest::newRow("public key at infinity")
        << QStringList{"verify", "--curve", "P-256", "--public", "infinity", "--message", "m", "--r", "1", "--s", "1"}
        << "--public: the point at infinity is not allowed here";
    QTest::newRow("nonce out of range")
        << QStringList{"sign", "--curve", "17,2,2,5,1", "--key", "5", "--message", "m", "--nonce", "19"}
        << QString::fromUtf8("--nonce: the nonce must lie in [1, n − 1]");
    QTest::newRow("nonce and RFC 6979 together")
        << QStringList{"sign", "--curve", "P-256", "--key", "5", "--message", "m", "--nonce", "3", "--rfc6979"}
        << "--nonce: cannot be given together with --rfc6979";
    QTest::newRow("malformed r") << QStringList{"verify", "--curve", "P-256", "--public", kRfcX + "," + kRfcY,
                                                "--message", "m", "--r", "0x", "--s", "1"}
                                 << "--r: \"0x\" is not a number: use decimal digits, or hex digits after 0x";
}

void TestKelvaneCalc::badInputIsOneLineAndExitTwo()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    const Run run = calc(arguments);
    QCOMPARE(run.status, 2);
    QCOMPARE(run.lines, QStringList());
    QVERIFY2(run.error.endsWith('\n') && run.error.count('\n') == 1, qPrintable(run.error));
    QVERIFY2(run.error.startsWith("kelvane-calc: " + error), qPrintable(run.error));
}

void TestKelvaneCalc::helpDocumentsEveryVerb()
{
    const Run help = calc({"--help"});
    QCOMPARE(help.status, 0);
    const QString text = help.lines.join('\n');
    for (const char *verb : {"info", "mul", "add", "double", "keygen", "ecdh", "sign", "verify"})
        QVERIFY2(text.contains(QStringLiteral("kelvane-calc %1 --curve C").arg(verb)), verb);
    for (const char *option : {"--dec", "--point2", "--peer", "--rfc6979", "--nonce", "--low-s", "--public"})
        QVERIFY2(text.contains(option), option);
    QVERIFY(text.contains("Exit status: 0 on success, 1 when verify finds the signature invalid"));
    QVERIFY(text.contains("brainpoolP512r1"));

    const Run verbHelp = calc({"mul", "--help"});
    QCOMPARE(verbHelp.status, 0);
    QCOMPARE(verbHelp.lines.first(), QStringLiteral("kelvane-calc mul --curve C --k K [--point X,Y] [--dec]"));
    QVERIFY(!verbHelp.lines.join('\n').contains("keygen"));
}

QTEST_GUILESS_MAIN(TestKelvaneCalc)
#include "tst_kelvanecalc.moc"
