// kelvane-calc as a teacher runs it: the built program, its lines and exit statuses.
// Results of the word-size verbs are checked with the full-size library.

#include "calcrun.h"
#include "opensslref.h"
#include "order.h"
#include "randomcurve.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

using Run = CalcRun;

using bigcurve::Integer;

Integer integer(const QString &text)
{
    return *bigcurve::parseInteger(text.toStdString());
}

QString decimal(const Integer &value)
{
    return QString::fromStdString(value.get_str());
}

// The value of a hex line, read back as kelvane-calc reads numbers.
Integer hexValue(const Run &run, const QString &name)
{
    return integer("0x" + valueOf(run, name));
}

// p,a,b for the command line.
QString curveText(const bigcurve::Curve &curve)
{
    return QStringList{decimal(curve.p()), decimal(curve.a()), decimal(curve.b())}.join(',');
}

QString pointText(const bigcurve::Point &P)
{
    return P.infinity ? QStringLiteral("infinity") : decimal(P.x) + ',' + decimal(P.y);
}

// 1 + Σ over x of (1 + the Legendre symbol of x³ + ax + b): the points, O included.
Integer naiveCount(const bigcurve::Curve &curve)
{
    const Integer &p = curve.p();
    Integer count = 1;
    for (Integer x = 0; x < p; ++x) {
        const Integer rhs = ((x * x + curve.a()) * x + curve.b()) % p;
        count += 1 + mpz_legendre(rhs.get_mpz_t(), p.get_mpz_t());
    }
    return count;
}

const QString kRfcKey = QStringLiteral("0xc9afa9d845ba75166b5c215767b1d6934e50c3db36e89b127b8a622b120f6721");
const QString kRfcX = QStringLiteral("0x60fed4ba255a9d31c961eb74c6356d68c049b8923b61fa6ce669622e60f29fb6");
const QString kRfcY = QStringLiteral("0x7903fe1008b8bc99a41ae9e95628bc64f2f1b20c2d7e9f5177a3c294d4462299");
const QString kRfcR = QStringLiteral("efd48b2aacb6a8fd1140dd9cd45e81d69d2c877b56aaf991c34d0ea84eaf3716");
const QString kRfcS = QStringLiteral("f7cb1c942d657c41d436c7a1b6e29f65f3e900dbb9aff4064dc4ab2f843acda8");

} // namespace

class TestMainWindowCalc : public QObject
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
    void resultsThatCannotBeWrittenAreAFailure_data();
    void resultsThatCannotBeWrittenAreAFailure();
    void messagesAsBytesAgreeWithOpenSsl();
    void lowSRefusesTheHighS();
    void countsAgreeWithTheFullSizeLibrary_data();
    void countsAgreeWithTheFullSizeLibrary();
    void countsPastTwoToThe64();
    void dlogFindsK_data();
    void dlogFindsK();
    void mkcurveMakesAPrimeOrderExercise_data();
    void mkcurveMakesAPrimeOrderExercise();
    void curve25519VerbsPrintTheRfcValues_data();
    void curve25519VerbsPrintTheRfcValues();
    void curve25519KeysWorkAcrossVerbs();
    void curve25519BadInputIsOneLineAndExitTwo_data();
    void curve25519BadInputIsOneLineAndExitTwo();
};

void TestMainWindowCalc::printsResultLines_data()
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
    QTest::newRow("count: the teaching curve y² = x³ + 2x + 2 over F_17 has 19 points")
        << QStringList{"count", "--curve", "17,2,2", "--dec"} << QStringList{"order: 19"} << 0;
    QTest::newRow("count in hex by default, G ignored: 28 points over F_23")
        << QStringList{"count", "--curve", "23,1,1,13,7"} << QStringList{"order: 1c"} << 0;
    QTest::newRow("count of a supersingular curve: p + 1 points, p just below 2^64")
        << QStringList{"count", "--curve", "18446744073709551557,0,5", "--dec"}
        << QStringList{"order: 18446744073709551558"} << 0;
    QTest::newRow("order of (5,1) on the teaching curve, hex input")
        << QStringList{"order", "--curve", "0x11,2,2", "--point", "0x5,1", "--dec"} << QStringList{"order: 19"} << 0;
    QTest::newRow("order of a point with y = 0") << QStringList{"order", "--curve", "23,1,1", "--point", "4,0"}
                                                  << QStringList{"order: 2"} << 0;
    QTest::newRow("order of O") << QStringList{"order", "--curve", "23,1,1", "--point", "infinity"}
                                << QStringList{"order: 1"} << 0;
    QTest::newRow("dlog of O: k = 0 without a step")
        << QStringList{"dlog", "--curve", "17,2,2", "--point", "5,1", "--target", "infinity"}
        << QStringList{"k: 0", "steps: 0"} << 0;
    QTest::newRow("verify r = 0: invalid, not bad input")
        << QStringList{"verify", "--curve", "P-256", "--public", kRfcX + "," + kRfcY, "--message", "sample",
                       "--r", "0", "--s", "0x" + kRfcS}
        << QStringList{"valid: no"} << 1;
}

void TestMainWindowCalc::printsResultLines()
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
void TestMainWindowCalc::keysAgreeAcrossVerbs()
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

void TestMainWindowCalc::signaturesVerifyUnlessTampered()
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

void TestMainWindowCalc::badInputIsOneLineAndExitTwo_data()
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
    QTest::newRow("kelvane's order a,b,p: the message shows kelvane-calc's")
        << QStringList{"info", "--curve", "2, 2, 17"}
        << "--curve: p is not an odd prime; kelvane-calc takes p,a,b, where kelvane takes a,b,p: for a = 2, b = 2 "
           "and p = 17 give --curve 17,2,2";
    // A newline from a script's variable, or an escape that would clear the screen, is shown as such.
    QTest::newRow("a newline in a verb") << QStringList{"in\nfo"} << "unknown verb \"in\\nfo\"";
    QTest::newRow("a newline in a curve's name") << QStringList{"info", "--curve", "P-2\n56"}
                                                 << "--curve: no named curve \"P-2\\n56\"";
    QTest::newRow("an escape sequence in a number") << QStringList{"mul", "--curve", "P-256", "--k", "1\x1b[2J"}
                                                    << "--k: \"1\\x1b[2J\" is not a number";
    QTest::newRow("a C1 control in an option's name") << QStringList{"info", "--curve", "P-256", QString::fromUtf8("--x\xc2\x9b")}
                                                       << "info takes no option \"--x\\x9b\"";
    QTest::newRow("no message") << QStringList{"sign", "--curve", "P-256", "--key", "1"}
                                << "--message: give one of --message, --message-hex and --message-file";
    QTest::newRow("two messages") << QStringList{"sign", "--curve", "P-256", "--key", "1", "--message", "a",
                                                 "--message-hex", "61"}
                                  << "--message: give only one of --message, --message-hex and --message-file";
    QTest::newRow("an odd number of hex digits")
        << QStringList{"sign", "--curve", "P-256", "--key", "1", "--message-hex", "616"}
        << "--message-hex: not hex bytes: an even number of the digits 0-9 and a-f";
    QTest::newRow("a message file that is not there")
        << QStringList{"verify", "--curve", "P-256", "--public", kRfcX + "," + kRfcY, "--r", "1", "--s", "1",
                       "--message-file", "/nonexistent/message.bin"}
        << "--message-file: cannot read \"/nonexistent/message.bin\": No such file or directory";
    // Refused by its size at once, never put to a primality test of many seconds.
    QTest::newRow("p of 20,000 digits") << QStringList{"info", "--curve", QString(20000, '9') + ",1,1"}
                                        << "--curve: p has more than 576 bits";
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
    QTest::newRow("count on a named curve")
        << QStringList{"count", "--curve", "P-256"}
        << "--curve: p has 256 bits; counting points here reaches p of at most 100 bits";
    QTest::newRow("count with p of 101 bits")
        << QStringList{"count", "--curve", "1267650600228229401496703205653,1,1"}
        << "--curve: p has 101 bits; counting points here reaches p of at most 100 bits";
    QTest::newRow("count with p not prime") << QStringList{"count", "--curve", "4586830187,0,4"}
                                            << "--curve: p is not an odd prime";
    QTest::newRow("count on a singular curve") << QStringList{"count", "--curve", "4586830189,0,0"}
                                               << QString::fromUtf8("--curve: the curve is singular");
    QTest::newRow("order of a point off the curve") << QStringList{"order", "--curve", "17,2,2", "--point", "5,2"}
                                                    << "--point: the point is not on the curve";
    QTest::newRow("order of a point on a large curve")
        << QStringList{"order", "--curve", "P-256", "--point", "infinity"}
        << "--curve: p has 256 bits; counting points here reaches p of at most 100 bits";
    QTest::newRow("dlog without a target") << QStringList{"dlog", "--curve", "17,2,2", "--point", "5,1"}
                                           << "--target: dlog needs --target X,Y";
    QTest::newRow("dlog with P = O")
        << QStringList{"dlog", "--curve", "17,2,2", "--point", "infinity", "--target", "5,1"}
        << "--point: the point at infinity is not allowed here";
    QTest::newRow("dlog with Q off the curve")
        << QStringList{"dlog", "--curve", "17,2,2", "--point", "5,1", "--target", "5,2"}
        << "--target: the point is not on the curve";
    QTest::newRow("dlog with n·Q != O: Q outside <P> at once")
        << QStringList{"dlog", "--curve", "23,1,1", "--point", "13,7", "--target", "4,0"}
        << "--target: Q is not in the subgroup generated by P (n·Q is not O)";
    // y² = x³ + 4 over 4586830189 has 4099² · 273 points: Q of order 4099 outside <P>.
    const QStringList outside{"dlog", "--curve", "4586830189,0,4", "--point", "4010719520,4227560735", "--target",
                              "1680038641,1275621858"};
    QTest::newRow("Q outside <P> though n·Q = O: rho gives up after many times the expected work")
        << outside + QStringList{"--method", "rho"}
        << "--target: Q is not in the subgroup generated by P (no collision after";
    QTest::newRow("the same, baby-step giant-step after its whole search")
        << outside + QStringList{"--method", "bsgs"}
        << "--target: Q is not in the subgroup generated by P (no giant step met a baby step)";
    QTest::newRow("the same, brute force")
        << outside + QStringList{"--method", "brute"}
        << "--target: Q is not in the subgroup generated by P (no multiple of P equals it)";
    QTest::newRow("brute force on an order of 40 bits")
        << QStringList{"dlog", "--curve", "886917048487,712005795527,24593885498", "--point",
                       "453199246257,776623989128", "--target", "301203324020,525502409404", "--method", "brute"}
        << "--method: brute force takes P of an order of at most 32 bits, and this one has 40: use bsgs or rho";
    QTest::newRow("unknown method") << QStringList{"dlog", "--curve", "17,2,2", "--point", "5,1", "--target", "6,3",
                                                   "--method", "kangaroo"}
                                    << "--method: \"kangaroo\" is not a method: use brute, bsgs, rho or ph";
    QTest::newRow("no threads") << QStringList{"dlog", "--curve", "17,2,2", "--point", "5,1", "--target", "6,3",
                                               "--threads", "0"}
                                << "--threads: the number of threads must lie in [1, 256]";
    QTest::newRow("too many threads") << QStringList{"dlog", "--curve", "17,2,2", "--point", "5,1", "--target",
                                                     "6,3", "--threads", "257"}
                                      << "--threads: the number of threads must lie in [1, 256]";
    QTest::newRow("mkcurve without a size") << QStringList{"mkcurve"} << "mkcurve needs --bits N";
    QTest::newRow("mkcurve below 8 bits") << QStringList{"mkcurve", "--bits", "7"}
                                          << "--bits: the size must lie in [8, 128]";
    QTest::newRow("mkcurve past two words") << QStringList{"mkcurve", "--bits", "129"}
                                            << "--bits: the size must lie in [8, 128]";
    QTest::newRow("mkcurve with a negative seed") << QStringList{"mkcurve", "--bits", "16", "--seed", "-1"}
                                                  << QString::fromUtf8("--seed: the seed must lie in [0, 2^64 − 1]");
    QTest::newRow("mkcurve with a seed of 2^64")
        << QStringList{"mkcurve", "--bits", "16", "--seed", "0x10000000000000000"}
        << QString::fromUtf8("--seed: the seed must lie in [0, 2^64 − 1]");
    QTest::newRow("mkcurve with a malformed size") << QStringList{"mkcurve", "--bits", "sixteen"}
                                                   << "--bits: \"sixteen\" is not a number";
    QTest::newRow("malformed r") << QStringList{"verify", "--curve", "P-256", "--public", kRfcX + "," + kRfcY,
                                                "--message", "m", "--r", "0x", "--s", "1"}
                                 << "--r: \"0x\" is not a number: use decimal digits, or hex digits after 0x";
}

void TestMainWindowCalc::badInputIsOneLineAndExitTwo()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    const Run run = calc(arguments);
    QCOMPARE(run.status, 2);
    QCOMPARE(run.lines, QStringList());
    QVERIFY2(run.error.endsWith('\n') && run.error.count('\n') == 1, qPrintable(run.error));
    QVERIFY2(run.error.startsWith("kelvane-calc: " + error), qPrintable(run.error));
}

void TestMainWindowCalc::helpDocumentsEveryVerb()
{
    const Run help = calc({"--help"});
    QCOMPARE(help.status, 0);
    const QString text = help.lines.join('\n');
    for (const char *verb : {"info", "mul", "add", "double", "keygen", "ecdh", "sign", "verify", "count", "order"})
        QVERIFY2(text.contains(QStringLiteral("kelvane-calc %1 --curve C").arg(verb)), verb);
    QVERIFY(text.contains("kelvane-calc dlog --curve C [--point X,Y] [--target X,Y] [--method M] [--threads N] "
                          "[--order N] [--checkpoint FILE] [--stop-after STEPS] [--mpi N] [--hostfile FILE] [--dec]"));
    QVERIFY(text.contains("kelvane-calc mkcurve --bits N [--seed S] [--smooth B] [--weak-twist] [--anomalous] "
                          "[--supersingular] [--order-bits M] [--dec]"));
    for (const char *option : {"--dec", "--point2", "--peer", "--rfc6979", "--nonce", "--low-s", "--public",
                               "--message-hex HEX", "--message-file FILE"})
        QVERIFY2(text.contains(option), option);
    const QString flowing = QString(text).replace('\n', ' ');
    QVERIFY(flowing.contains("verify accepts a high s (s > n/2), as standard ECDSA does"));
    QVERIFY(flowing.contains("--low-s refuses it, as Bitcoin does"));
    QVERIFY(text.contains("Exit status: 0 on success, 1 when verify finds the signature invalid"));
    QVERIFY(text.contains("brainpoolP512r1"));

    const Run verbHelp = calc({"mul", "--help"});
    QCOMPARE(verbHelp.status, 0);
    QCOMPARE(verbHelp.lines.first(), QStringLiteral("kelvane-calc mul --curve C --k K [--point X,Y] [--dec]"));
    QVERIFY(!verbHelp.lines.join('\n').contains("keygen"));
}

void TestMainWindowCalc::resultsThatCannotBeWrittenAreAFailure_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("a private key lost on a full disk") << QStringList{"keygen", "--curve", "P-256"};
    QTest::newRow("a signature") << QStringList{"sign", "--curve", "P-256", "--key", "1", "--message", "m"};
    QTest::newRow("the help") << QStringList{"--help"};
    QTest::newRow("a verb's help") << QStringList{"mul", "--help"};
}

// Results that never arrive are no success: the status says so, and a line on stderr why.
void TestMainWindowCalc::resultsThatCannotBeWrittenAreAFailure()
{
    QFETCH(QStringList, arguments);
    const Run run = calc(arguments, QStringLiteral("/dev/full"));
    QCOMPARE(run.status, 2);
    QCOMPARE(run.error, QStringLiteral("kelvane-calc: cannot write the results to standard output: No space left on "
                                       "device\n"));
}

// Bytes that are no text (a zero, a lone continuation byte, a newline) signed and verified as
// --message-hex and --message-file, against OpenSSL's SHA-256 and ECDSA; and RFC 6979's
// "sample" given as hex still gives the RFC's signature.
void TestMainWindowCalc::messagesAsBytesAgreeWithOpenSsl()
{
    const QStringList rfc{"sign", "--curve", "P-256", "--key", kRfcKey, "--rfc6979"};
    const Run sample = calc(rfc + QStringList{"--message-hex", "73 61 6d 70 6c 65"});
    QCOMPARE(sample.status, 0);
    QCOMPARE(valueOf(sample, "r"), kRfcR);
    QCOMPARE(valueOf(sample, "s"), kRfcS);

    const QByteArray binary = QByteArray::fromHex("00ff800a7e0d");
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("message.bin"));
    QFile written(file);
    QVERIFY(written.open(QIODevice::WriteOnly));
    written.write(binary);
    written.close();

    const Run byHex = calc(rfc + QStringList{"--message-hex", QString::fromLatin1(binary.toHex())});
    const Run byFile = calc(rfc + QStringList{"--message-file", file});
    QCOMPARE(byHex.status, 0);
    QCOMPARE(byFile.lines, byHex.lines);
    const bigcurve::Bytes digest = opensslref::digest(bigcurve::HashAlgorithm::Sha256, binary.toStdString());
    QCOMPARE(valueOf(byHex, "hash"), QString::fromStdString(bigcurve::hexOfBytes(digest)).remove(QRegularExpression("^0+")));
    const bigcurve::Point Q = bigcurve::Point::affine(integer(kRfcX), integer(kRfcY));
    const opensslref::EvpKey publicKey = opensslref::publicKey(bigcurve::CurveId::P256, Q);
    QVERIFY(opensslref::verifyDigest(publicKey, digest, hexValue(byHex, "r"), hexValue(byHex, "s")));

    // OpenSSL's own signature of the bytes verifies from either option, and not for other bytes.
    const opensslref::EvpKey pair = opensslref::keyPair(bigcurve::CurveId::P256, {integer(kRfcKey), Q});
    const auto [r, s] = opensslref::signDigest(pair, digest);
    const QStringList verify{"verify", "--curve", "P-256", "--public", kRfcX + "," + kRfcY, "--r", decimal(r),
                             "--s", decimal(s)};
    QCOMPARE(calc(verify + QStringList{"--message-hex", QString::fromLatin1(binary.toHex())}).lines,
             QStringList{"valid: yes"});
    QCOMPARE(calc(verify + QStringList{"--message-file", file}).lines, QStringList{"valid: yes"});
    const Run other = calc(verify + QStringList{"--message-hex", "00ff800a7e"});
    QCOMPARE(other.status, 1);
    QCOMPARE(other.lines, QStringList{"valid: no"});
}

// Standard ECDSA takes s and n − s alike; with --low-s only the lower one verifies.
void TestMainWindowCalc::lowSRefusesTheHighS()
{
    const bigcurve::Integer n = integer(QStringLiteral("0xffffffff00000000ffffffffffffffffbce6faada7179e84f3b9cac2fc632551"));
    const bigcurve::Integer s = integer("0x" + kRfcS);
    const bigcurve::Integer high = 2 * s > n ? s : n - s;
    const bigcurve::Integer low = n - high;
    const QStringList verify{"verify", "--curve", "P-256", "--public", kRfcX + "," + kRfcY, "--message", "sample",
                             "--r", "0x" + kRfcR};
    for (const bigcurve::Integer &either : {high, low})
        QCOMPARE(calc(verify + QStringList{"--s", decimal(either)}).lines, QStringList{"valid: yes"});
    const Run refused = calc(verify + QStringList{"--s", decimal(high), "--low-s"});
    QCOMPARE(refused.status, 1);
    QCOMPARE(refused.lines, QStringList({"valid: no", "reason: s is above n/2, a high s, which --low-s refuses"}));
    QCOMPARE(calc(verify + QStringList{"--s", decimal(low), "--low-s"}).lines, QStringList{"valid: yes"});
}

void TestMainWindowCalc::countsAgreeWithTheFullSizeLibrary_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("curves");
    QTest::addColumn<int>("points"); // whose order is checked; none: the count is checked naively
    QTest::newRow("10-bit primes, against a naive count") << 10 << 6 << 0;
    QTest::newRow("16-bit primes, against a naive count") << 16 << 3 << 0;
    QTest::newRow("32-bit primes, against the orders of points") << 32 << 3 << 3;
    // The full-size order search takes a third of a second here.
    QTest::newRow("64-bit primes, against the orders of points") << 64 << 2 << 1;
}

// Each count N is the naive one, or lies in the Hasse interval with N·P = O for
// random points P whose orders, as the full-size library's search finds them,
// are the ones `order` prints.
void TestMainWindowCalc::countsAgreeWithTheFullSizeLibrary()
{
    QFETCH(int, bits);
    QFETCH(int, curves);
    QFETCH(int, points);
    for (int i = 0; i < curves; ++i) {
        const bigcurve::Curve curve = randomCurve(bits);
        const Run count = calc({"count", "--curve", curveText(curve)});
        QCOMPARE(count.status, 0);
        const Integer N = hexValue(count, "order");
        const QByteArray which = (curveText(curve) + " N = " + decimal(N)).toUtf8();
        if (points == 0) {
            QVERIFY2(N == naiveCount(curve), which);
            continue;
        }
        QVERIFY2(withinHasse(N, curve.p()), which);
        for (int j = 0; j < 3; ++j)
            QVERIFY2(curve.multiply(N, curve.randomPoint())->infinity, which);
        for (int j = 0; j < points; ++j) {
            const bigcurve::Point P = curve.randomPoint();
            const Run order = calc({"order", "--curve", curveText(curve), "--point", pointText(P), "--dec"});
            QCOMPARE(order.status, 0);
            QCOMPARE(valueOf(order, "order"), decimal(*bigcurve::findPointOrder(curve, P)));
        }
    }
}

// Over p just below 2^64 about half the curves have more than 2^64 points.
void TestMainWindowCalc::countsPastTwoToThe64()
{
    const Integer p = *bigcurve::parseInteger("18446744073709551557");
    const Integer twoTo64 = Integer(1) << 64;
    for (int b = 1;; ++b) {
        const bigcurve::Curve curve = *bigcurve::Curve::create(p, 3, b);
        const Run count = calc({"count", "--curve", curveText(curve), "--dec"});
        QCOMPARE(count.status, 0);
        const Integer N = integer(valueOf(count, "order"));
        QVERIFY(withinHasse(N, p));
        for (int j = 0; j < 3; ++j)
            QVERIFY(curve.multiply(N, curve.randomPoint())->infinity);
        if (N > twoTo64)
            break;
        QVERIFY2(b < 40, "no curve with more than 2^64 points");
    }
}

void TestMainWindowCalc::dlogFindsK_data()
{
    QTest::addColumn<QStringList>("options"); // --method and --threads
    QTest::addColumn<QString>("curve");
    QTest::addColumn<QString>("point");
    QTest::addColumn<QString>("secret");

    // Lab curves of prime order from mkcurve, in its hex.
    const auto lab = [](int bits, int seed) {
        const Run made = calc({"mkcurve", "--bits", QString::number(bits), "--seed", QString::number(seed)});
        const auto hex = [&made](const char *name) { return "0x" + valueOf(made, name); };
        return QStringList{hex("p") + ',' + hex("a") + ',' + hex("b"), hex("gx") + ',' + hex("gy"), hex("k")};
    };
    const struct
    {
        const char *name;
        QStringList options;
        int bits;
    } rows[] = {
        {"brute force at 16 bits", {"--method", "brute"}, 16},
        {"brute force at 28 bits on 2 threads", {"--method", "brute", "--threads", "2"}, 28},
        {"baby-step giant-step at 24 bits", {"--method", "bsgs"}, 24},
        {"baby-step giant-step at 40 bits", {"--method", "bsgs"}, 40},
        {"rho at 24 bits, the default method", {}, 24},
        {"rho at 40 bits on 1 thread", {"--method", "rho", "--threads", "1"}, 40},
        {"rho at 48 bits on every core", {"--method", "rho"}, 48},
    };
    for (const auto &row : rows) {
        const QStringList made = lab(row.bits, row.bits);
        QTest::newRow(row.name) << row.options << made[0] << made[1] << made[2];
    }
    // G of order 14 on 28 points, and of order 7: Pohlig-Hellman for rho.
    for (const char *method : {"brute", "bsgs", "rho"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, P of composite order 14").arg(method)))
            << QStringList{"--method", method} << "23,1,1" << "6,4" << "11";
        QTest::newRow(qPrintable(QStringLiteral("%1, P of order 7 among 28 points").arg(method)))
            << QStringList{"--method", method} << "23,1,1" << "13,7" << "5";
    }
}

// Q = secret·P by the full-size library; dlog's k must give Q back.
void TestMainWindowCalc::dlogFindsK()
{
    QFETCH(QStringList, options);
    QFETCH(QString, curve);
    QFETCH(QString, point);
    QFETCH(QString, secret);
    const QStringList pqr = curve.split(',');
    const bigcurve::Curve full = *bigcurve::Curve::create(integer(pqr[0]), integer(pqr[1]), integer(pqr[2]));
    const QStringList xy = point.split(',');
    const bigcurve::Point P = bigcurve::Point::affine(integer(xy[0]), integer(xy[1]));
    const bigcurve::Point Q = *full.multiply(integer(secret), P);

    const Run run = calc(QStringList{"dlog", "--curve", curve, "--point", point, "--target", pointText(Q)} + options);
    QCOMPARE(run.error, QString());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.lines.size(), 2);
    const Integer k = hexValue(run, "k");
    QVERIFY(*full.multiply(k, P) == Q);
    const Integer n = *bigcurve::findPointOrder(full, P);
    QVERIFY(k >= 0 && k < n);
    QCOMPARE(decimal(k), decimal(Integer(integer(secret) % n)));
    QVERIFY(hexValue(run, "steps") > 0);
}

void TestMainWindowCalc::mkcurveMakesAPrimeOrderExercise_data()
{
    QTest::addColumn<int>("bits");
    // Past 64 bits counted up to 100 bits, then by complex multiplication up to two words.
    for (int bits : {8, 17, 32, 53, 64, 65, 80, 128})
        QTest::newRow(qPrintable(QStringLiteral("%1 bits").arg(bits))) << bits;
}

// p of exactly that size, n prime with n·G = O within the Hasse interval (so
// n is the number of points), Q = k·G, and the same for the same seed.
void TestMainWindowCalc::mkcurveMakesAPrimeOrderExercise()
{
    QFETCH(int, bits);
    const QStringList make{"mkcurve", "--bits", QString::number(bits), "--seed", "0x2a"};
    const Run made = calc(make + QStringList{"--dec"});
    QCOMPARE(made.status, 0);
    QStringList names;
    for (const QString &line : made.lines)
        names << line.section(':', 0, 0);
    QCOMPARE(names, QStringList({"p", "a", "b", "n", "gx", "gy", "k", "qx", "qy"}));
    const auto value = [&made](const char *name) { return integer(valueOf(made, name)); };
    const Integer p = value("p"), n = value("n");
    QCOMPARE(bigcurve::bitLength(p), std::size_t(bits));
    QVERIFY(mpz_probab_prime_p(p.get_mpz_t(), 30) > 0);
    QVERIFY(mpz_probab_prime_p(n.get_mpz_t(), 30) > 0);
    QVERIFY(withinHasse(n, p));
    const bigcurve::Curve curve = *bigcurve::Curve::create(p, value("a"), value("b"));
    const bigcurve::Point G = bigcurve::Point::affine(value("gx"), value("gy"));
    QVERIFY(curve.contains(G));
    QVERIFY(curve.multiply(n, G)->infinity);
    QVERIFY(value("k") >= 1 && value("k") < n);
    QVERIFY(*curve.multiply(value("k"), G) == bigcurve::Point::affine(value("qx"), value("qy")));

    // The same seed in decimal and in hex output; another seed, or none, another exercise.
    const Run again = calc(make);
    for (const char *name : {"p", "a", "b", "n", "gx", "gy", "k", "qx", "qy"})
        QCOMPARE(hexValue(again, name), value(name));
    QVERIFY(calc({"mkcurve", "--bits", QString::number(bits), "--seed", "43", "--dec"}).lines != made.lines);
    const Run random1 = calc({"mkcurve", "--bits", QString::number(bits)});
    const Run random2 = calc({"mkcurve", "--bits", QString::number(bits)});
    QCOMPARE(random1.lines.size(), 9);
    QVERIFY(random1.lines != random2.lines);
}

// The values are RFC 7748's and RFC 8032's published vectors.
void TestMainWindowCalc::curve25519VerbsPrintTheRfcValues_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("status");

    const QString ed25519Public = "fc51cd8e6218a1a38da47ed00230f0580816ed13ba3303ac5deb911548908025";
    const QString ed25519Signature = "6291d657deec24024827e69c3abe01a30ce548a284743a445e3680d7db5ac3ac"
                                     "18ff9b538d16f290ae67f760984dc6594a7c15e9716ed28dc027beceea1ec40a";
    const QString ed448Key = "c4eab05d357007c632f3dbb48489924d552b08fe0c353a0d4a1f00acda2c463a"
                             "fbea67c5e8d2877c5e3bc397a659949ef8021e954e0a12274e";
    const QString ed448Public = "43ba28f430cdff456ae531545f7ecd0ac834a55d9358c0372bfa0c6c6798c086"
                                "6aea01eb00742802b8438ea4cb82169c235160627b4c3a9480";
    const QString ed448Signature = "d4f8f6131770dd46f40867d6fd5d5055de43541f8c5e35abbcd001b32a89f7d2"
                                   "151f7647f11d8ca2ae279fb842d607217fce6e042f6815ea000c85741de5c8da"
                                   "1144a6a1aba7f96de42505d7a7298524fda538fccbbb754f578c1cad10d54d0d"
                                   "5428407e85dcbc98a49155c13764e66c3c00";
    QTest::newRow("x25519, RFC 7748 5.2")
        << QStringList{"x25519", "--key", "a546e36bf0527c9d3b16154b82465edd62144c0ac1fc5a18506a2244ba449ac4",
                       "--peer", "e6db6867583030db3594c1a424b15f7c726624ec26b3353b10a903a6d0ab1c4c"}
        << QStringList{"shared: c3da55379de9c6908e94ea4df28d084f32eccf03491c71f754b4075577a28552"} << 0;
    QTest::newRow("x448, RFC 7748 5.2, upper-case hex in")
        << QStringList{"x448", "--key",
                       "203D494428B8399352665DDCA42F9DE8FEF600908E0D461CB021F8C538345DD77C3E4806E25F46D3315C44E0A5B4371282DD2C8D5BE3095F",
                       "--peer",
                       "0fbcc2f993cd56d3305b0b7d9e55d4c1a8fb5dbb52f8e9a1e9b6201b165d015894e56c4d3570bee52fe205e28a78b91cdfbde71ce8d157db"}
        << QStringList{"shared: 884a02576239ff7a2f2f63b2db6a9ff37047ac13568e1e30fe63c4a7ad1b3ee3a5700df34321d62077e63633c575c1c954514e99da7c179d"}
        << 0;
    QTest::newRow("ed25519-sign, RFC 8032 TEST 3, a binary message")
        << QStringList{"ed25519-sign", "--key", "c5aa8df43f9f837bedb7442f31dcb7b166d38535076f094b85ce3a2e0b4458f7",
                       "--message-hex", "af82"}
        << QStringList{"signature: " + ed25519Signature} << 0;
    QTest::newRow("ed25519-sign, RFC 8032 TEST 1, the empty message")
        << QStringList{"ed25519-sign", "--key", "9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60",
                       "--message", ""}
        << QStringList{"signature: e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e06522490155"
                       "5fb8821590a33bacc61e39701cf9b46bd25bf5f0595bbe24655141438e7a100b"}
        << 0;
    QTest::newRow("ed25519-verify, the RFC's signature")
        << QStringList{"ed25519-verify", "--public", ed25519Public, "--message-hex", "af82", "--signature",
                       ed25519Signature}
        << QStringList{"valid: yes"} << 0;
    QTest::newRow("ed25519-verify, one bit of the message changed")
        << QStringList{"ed25519-verify", "--public", ed25519Public, "--message-hex", "af83", "--signature",
                       ed25519Signature}
        << QStringList{"valid: no"} << 1;
    QTest::newRow("ed448-sign, RFC 8032 7.4 with the context foo")
        << QStringList{"ed448-sign", "--key", ed448Key, "--message-hex", "03", "--context", "foo"}
        << QStringList{"signature: " + ed448Signature} << 0;
    QTest::newRow("ed448-verify, the context as hex")
        << QStringList{"ed448-verify", "--public", ed448Public, "--message-hex", "03", "--context-hex", "666f6f",
                       "--signature", ed448Signature}
        << QStringList{"valid: yes"} << 0;
    QTest::newRow("ed448-verify without the context it was signed with")
        << QStringList{"ed448-verify", "--public", ed448Public, "--message-hex", "03", "--signature", ed448Signature}
        << QStringList{"valid: no"} << 1;
}

void TestMainWindowCalc::curve25519VerbsPrintTheRfcValues()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, lines);
    QFETCH(int, status);
    const Run run = calc(arguments);
    QCOMPARE(run.error, QString());
    QCOMPARE(run.lines, lines);
    QCOMPARE(run.status, status);
}

// A keygen's key is the one the other verbs take: X25519 gives both sides one secret,
// and a file's signature verifies with the same bytes typed as text.
void TestMainWindowCalc::curve25519KeysWorkAcrossVerbs()
{
    for (const QString curve : {"x25519", "x448"}) {
        const Run alice = calc({curve + "-keygen"}), bob = calc({curve + "-keygen"});
        QCOMPARE(alice.status, 0);
        QCOMPARE(alice.lines.size(), 2);
        QVERIFY(valueOf(alice, "private") != valueOf(bob, "private"));
        const Run aliceSide = calc({curve, "--key", valueOf(alice, "private"), "--peer", valueOf(bob, "public")});
        const Run bobSide = calc({curve, "--key", valueOf(bob, "private"), "--peer", valueOf(alice, "public")});
        QCOMPARE(aliceSide.status, 0);
        QVERIFY(aliceSide.lines[0].startsWith("shared: "));
        QCOMPARE(aliceSide.lines, bobSide.lines);
    }

    QTemporaryDir folder;
    const QString file = folder.filePath("message.txt");
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write("pay 10");
    out.close();
    for (const QString scheme : {"ed25519", "ed448"}) {
        const Run key = calc({scheme + "-keygen"});
        QCOMPARE(key.status, 0);
        const Run signing = calc({scheme + "-sign", "--key", valueOf(key, "private"), "--message-file", file});
        QCOMPARE(signing.status, 0);
        const QStringList verify{scheme + "-verify", "--public", valueOf(key, "public"), "--signature",
                                 valueOf(signing, "signature"), "--message"};
        QCOMPARE(calc(verify + QStringList{"pay 10"}).lines, QStringList{"valid: yes"});
        const Run tampered = calc(verify + QStringList{"pay 100"});
        QCOMPARE(tampered.lines, QStringList{"valid: no"});
        QCOMPARE(tampered.status, 1);
    }
}

void TestMainWindowCalc::curve25519BadInputIsOneLineAndExitTwo_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    const QString key = "c5aa8df43f9f837bedb7442f31dcb7b166d38535076f094b85ce3a2e0b4458f7";
    const QString zero = QString(64, '0');
    QTest::newRow("a key one byte short")
        << QStringList{"x25519", "--key", key.left(62), "--peer", key}
        << "--key: a private key is 64 hex digits (32 bytes, little-endian as the RFC writes them)";
    QTest::newRow("a peer with a 0x prefix")
        << QStringList{"x25519", "--key", key, "--peer", "0x" + key.left(62)}
        << "--peer: a public key (u-coordinate) is 64 hex digits (32 bytes, little-endian as the RFC writes them)";
    QTest::newRow("a peer of small order: the secret would be zero")
        << QStringList{"x25519", "--key", key, "--peer", zero}
        << "--peer: the shared secret is all zero: the peer's public key is a point of small order";
    QTest::newRow("an X25519 key given to x448")
        << QStringList{"x448", "--key", key, "--peer", key}
        << "--key: a private key is 112 hex digits (56 bytes, little-endian as the RFC writes them)";
    QTest::newRow("no message") << QStringList{"ed25519-sign", "--key", key}
                                << "--message: give one of --message, --message-hex and --message-file";
    QTest::newRow("two messages") << QStringList{"ed25519-sign", "--key", key, "--message", "a", "--message-hex", "62"}
                                  << "--message: give only one of --message, --message-hex and --message-file";
    QTest::newRow("a message of odd hex") << QStringList{"ed25519-sign", "--key", key, "--message-hex", "abc"}
                                          << "--message-hex: not hex bytes: an even number of the digits 0-9 and a-f";
    QTest::newRow("a message file that is not there")
        << QStringList{"ed25519-sign", "--key", key, "--message-file", "/nonexistent/m.txt"}
        << "--message-file: cannot read \"/nonexistent/m.txt\": No such file or directory";
    QTest::newRow("a public key that is no point (y = 2 has no x)")
        << QStringList{"ed25519-verify", "--public", "02" + QString(62, '0'), "--message", "m", "--signature",
                       QString(128, '0')}
        << "--public: not the encoding of a point on Edwards25519";
    QTest::newRow("a signature one byte short")
        << QStringList{"ed25519-verify", "--public", "fc51cd8e6218a1a38da47ed00230f0580816ed13ba3303ac5deb911548908025",
                       "--message", "m", "--signature", QString(126, '0')}
        << "--signature: a signature is 128 hex digits (64 bytes, little-endian as the RFC writes them)";
    QTest::newRow("an Ed448 context of 256 bytes")
        << QStringList{"ed448-sign", "--key", QString(114, '1'), "--message", "m", "--context", QString(256, 'c')}
        << "--context: a context has at most 255 bytes";
    QTest::newRow("ed25519 takes no context")
        << QStringList{"ed25519-sign", "--key", key, "--message", "m", "--context", "foo"}
        << "ed25519-sign takes no option \"--context\" (see kelvane-calc --help)";
}

void TestMainWindowCalc::curve25519BadInputIsOneLineAndExitTwo()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    const Run run = calc(arguments);
    QCOMPARE(run.status, 2);
    QCOMPARE(run.lines, QStringList());
    QCOMPARE(run.error.trimmed(), "kelvane-calc: " + error);
}

QTEST_GUILESS_MAIN(TestMainWindowCalc)
#include "tst_kelvanecalc.moc"
