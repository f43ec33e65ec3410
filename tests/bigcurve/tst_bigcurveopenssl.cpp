// The full-size curve library against OpenSSL's libcrypto, an independent
// implementation: parameters, multiples, sums, encodings, square roots, ECDH
// and ECDSA on every named curve.

#include "ecdsa.h"
#include "encoding.h"
#include "keys.h"
#include "modular.h"
#include "namedcurves.h"
#include "opensslref.h"
#include "order.h"
#include "random.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <QtTest>

using namespace bigcurve;

Q_DECLARE_METATYPE(bigcurve::CurveId)

namespace {

QByteArray hexOf(const Integer &value)
{
    return QByteArray::fromStdString(formatInteger(value, NumberBase::Hex));
}

Integer integerOfHex(const QByteArray &hex)
{
    return *parseInteger("0x" + hex.toStdString());
}

QByteArray describe(const Point &P)
{
    if (P.infinity)
        return "O";
    return "(" + hexOf(P.x) + ", " + hexOf(P.y) + ")";
}

// One row per named curve, named after it, for the tables that take the curve alone.
void addCurveRows()
{
    QTest::addColumn<CurveId>("id");
    for (CurveId id : namedCurveIds())
        QTest::newRow(curveName(id).c_str()) << id;
}

Point randomMultipleOfG(const Curve &curve)
{
    return *curve.multiply(randomInRange(1, curve.n() - 1), curve.g());
}

} // namespace

class TestBigCurveOpenSsl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void parametersMatchOpenSsl_data();
    void parametersMatchOpenSsl();
    void multiplesMatch_data();
    void multiplesMatch();
    void sumsAndDoublingsMatch_data();
    void sumsAndDoublingsMatch();
    void encodingsMatch_data();
    void encodingsMatch();
    void badEncodingsRefusedByBoth_data();
    void badEncodingsRefusedByBoth();
    void squareRootsMatch_data();
    void squareRootsMatch();
    void sharedSecretsMatchBothWays_data();
    void sharedSecretsMatchBothWays();
    void signaturesVerifyBothWays_data();
    void signaturesVerifyBothWays();
    void deterministicNoncesFollowRfc6979_data();
    void deterministicNoncesFollowRfc6979();
    void hashesMatch_data();
    void hashesMatch();
};

// The published parameters must have the properties their standards promise;
// every other test here relies on them.
void TestBigCurveOpenSsl::initTestCase()
{
    for (CurveId id : namedCurveIds()) {
        const DomainCheck check = checkDomain(namedCurve(id));
        const QByteArray name = QByteArray::fromStdString(curveName(id));
        QVERIFY2(check.baseOnCurve, name + ": G is not on the curve");
        QVERIFY2(check.orderPrime, name + ": n is not prime");
        QVERIFY2(check.orderAnnihilatesBase, name + ": n·G is not O");
        QVERIFY2(check.withinHasseBound, name + ": h·n is outside the Hasse bound");
    }
}

void TestBigCurveOpenSsl::parametersMatchOpenSsl_data()
{
    addCurveRows();
}

void TestBigCurveOpenSsl::parametersMatchOpenSsl()
{
    QFETCH(CurveId, id);
    const Curve &curve = namedCurve(id);
    const opensslref::Group group(id);
    QCOMPARE(hexOf(curve.p()), hexOf(group.p()));
    QCOMPARE(hexOf(curve.a()), hexOf(group.a()));
    QCOMPARE(hexOf(curve.b()), hexOf(group.b()));
    QCOMPARE(describe(curve.g()), describe(group.generator()));
    QCOMPARE(hexOf(curve.n()), hexOf(group.order()));
    QCOMPARE(hexOf(curve.h()), hexOf(group.cofactor()));
}

void TestBigCurveOpenSsl::multiplesMatch_data()
{
    QTest::addColumn<CurveId>("id");
    QTest::addColumn<QByteArray>("k");
    for (CurveId id : namedCurveIds()) {
        const Curve &curve = namedCurve(id);
        const Integer &n = curve.n();
        const std::size_t bits = bitLength(n);
        const std::string name = curveName(id);
        const std::pair<const char *, Integer> edges[] = {
            {"k = 1", 1},
            {"k = 2", 2},
            {"k = 15, one full window", 15},
            {"k = n − 1", n - 1},
            {"k = n", n},
            {"k = n + 1", n + 1},
            {"k = 2^(bits/2)", Integer(1) << (bits / 2)},
            {"k = 2^(bits − 1)", Integer(1) << (bits - 1)},
            {"k = 2^bits, beyond n", Integer(1) << bits},
            {"k = 2^bits − 1, all ones", (Integer(1) << bits) - 1},
        };
        for (const auto &[what, k] : edges)
            QTest::addRow("%s: %s", name.c_str(), what) << id << hexOf(k);
        for (int i = 1; i <= 4; ++i)
            QTest::addRow("%s: random k #%d", name.c_str(), i) << id << hexOf(randomInRange(1, n - 1));
    }
}

// k·G and k·P for a random point P, by the public and the secret method.
void TestBigCurveOpenSsl::multiplesMatch()
{
    QFETCH(CurveId, id);
    QFETCH(QByteArray, k);
    const Curve &curve = namedCurve(id);
    const opensslref::Group group(id);
    const Integer scalar = integerOfHex(k);
    const Point P = curve.randomPoint();

    const QByteArray expectedG = describe(group.multiply(scalar, curve.g()));
    QCOMPARE(describe(*curve.multiply(scalar, curve.g())), expectedG);
    QCOMPARE(describe(*curve.multiplySecret(scalar, curve.g())), expectedG);
    const QByteArray expectedP = describe(group.multiply(scalar, P));
    QCOMPARE(describe(*curve.multiply(scalar, P)), expectedP);
    QCOMPARE(describe(*curve.multiplySecret(scalar, P)), expectedP);
    // −k·P is the negative of k·P.
    QCOMPARE(describe(*curve.multiply(-scalar, P)), describe(*curve.negate(group.multiply(scalar, P))));
}

void TestBigCurveOpenSsl::sumsAndDoublingsMatch_data()
{
    QTest::addColumn<CurveId>("id");
    QTest::addColumn<QString>("pair");
    for (CurveId id : namedCurveIds()) {
        const std::string name = curveName(id);
        for (const char *pair : {"P + Q", "P + P", "P + (−P)", "P + O", "O + O"})
            QTest::addRow("%s: %s", name.c_str(), pair) << id << QString::fromUtf8(pair);
    }
}

void TestBigCurveOpenSsl::sumsAndDoublingsMatch()
{
    QFETCH(CurveId, id);
    QFETCH(QString, pair);
    const Curve &curve = namedCurve(id);
    const opensslref::Group group(id);
    const Point P = pair == "O + O" ? Point::atInfinity() : randomMultipleOfG(curve);
    Point Q = curve.randomPoint();
    if (pair == "P + P")
        Q = P;
    else if (pair == QString::fromUtf8("P + (−P)"))
        Q = *curve.negate(P);
    else if (pair.endsWith('O'))
        Q = Point::atInfinity();

    QCOMPARE(describe(*curve.add(P, Q)), describe(group.add(P, Q)));
    QCOMPARE(describe(*curve.add(Q, P)), describe(group.add(P, Q)));
    QCOMPARE(describe(*curve.twice(P)), describe(group.twice(P)));
    const Integer u = randomBelow(curve.n()), v = randomBelow(curve.n());
    QCOMPARE(describe(*curve.combination(u, P, v, Q)), describe(group.add(group.multiply(u, P), group.multiply(v, Q))));
}

void TestBigCurveOpenSsl::encodingsMatch_data()
{
    addCurveRows();
}

// Both forms, both directions, including a point with even and one with odd y.
void TestBigCurveOpenSsl::encodingsMatch()
{
    QFETCH(CurveId, id);
    const Curve &curve = namedCurve(id);
    const opensslref::Group group(id);
    bool sawEven = false, sawOdd = false;
    for (int i = 0; i < 12 || !(sawEven && sawOdd); ++i) {
        const Point P = curve.randomPoint();
        (mpz_odd_p(P.y.get_mpz_t()) ? sawOdd : sawEven) = true;
        for (bool compressed : {true, false}) {
            const Bytes ours = encodePoint(curve, P, compressed);
            QCOMPARE(QByteArray::fromStdString(hexOfBytes(ours)),
                     QByteArray::fromStdString(hexOfBytes(group.encode(P, compressed))));
            const std::optional<Point> theirs = group.decode(ours);
            QVERIFY(theirs);
            QCOMPARE(describe(*theirs), describe(P));
            QCOMPARE(describe(*decodePoint(curve, group.encode(P, compressed))), describe(P));
        }
    }
}

void TestBigCurveOpenSsl::badEncodingsRefusedByBoth_data()
{
    QTest::addColumn<CurveId>("id");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("code");
    for (CurveId id : namedCurveIds()) {
        const std::string name = curveName(id);
        const std::pair<const char *, ErrorCode> faults[] = {
            {"y + 1, off the curve", ErrorCode::NotOnCurve},
            {"x = p", ErrorCode::CoordinateOutOfRange},
            {"compressed x with no square", ErrorCode::NotOnCurve},
            {"one byte short", ErrorCode::EncodingLength},
            {"one byte too many", ErrorCode::EncodingLength},
            {"first byte 05", ErrorCode::EncodingFormat},
            {"empty", ErrorCode::EncodingLength},
        };
        for (const auto &[fault, code] : faults)
            QTest::addRow("%s: %s", name.c_str(), fault) << id << QString::fromUtf8(fault) << int(code);
    }
}

void TestBigCurveOpenSsl::badEncodingsRefusedByBoth()
{
    QFETCH(CurveId, id);
    QFETCH(QString, fault);
    QFETCH(int, code);
    const Curve &curve = namedCurve(id);
    const opensslref::Group group(id);
    const std::size_t length = (curve.fieldBits() + 7) / 8;
    const Point P = curve.randomPoint();
    Bytes encoding = encodePoint(curve, P, false);
    if (fault.startsWith("y + 1")) {
        encoding = encodePoint(curve, Point::affine(P.x, (P.y + 1) % curve.p()), false);
    } else if (fault == "x = p") {
        const Bytes x = toBytes(curve.p(), length);
        std::copy(x.begin(), x.end(), encoding.begin() + 1);
    } else if (fault.startsWith("compressed")) {
        Integer x = randomBelow(curve.p());
        while (curve.liftX(x, false))
            x = randomBelow(curve.p());
        encoding = toBytes(x, length);
        encoding.insert(encoding.begin(), 0x02);
    } else if (fault == "one byte short") {
        encoding.pop_back();
    } else if (fault == "one byte too many") {
        encoding.push_back(0);
    } else if (fault == "first byte 05") {
        encoding[0] = 0x05;
    } else {
        encoding.clear();
    }
    const Result<Point> ours = decodePoint(curve, encoding);
    QVERIFY(!ours);
    QCOMPARE(int(ours.error().code), code);
    QVERIFY(!group.decode(encoding));
}

void TestBigCurveOpenSsl::squareRootsMatch_data()
{
    addCurveRows();
}

// Square roots modulo each p (P-224's p − 1 has 2^96 as a factor, the long Tonelli–Shanks walk).
void TestBigCurveOpenSsl::squareRootsMatch()
{
    QFETCH(CurveId, id);
    const Integer &p = namedCurve(id).p();
    opensslref::BigNum modulus = opensslref::bigNumOf(p);
    BN_CTX *context = BN_CTX_new();
    for (int i = 0; i < 8; ++i) {
        const Integer root = randomBelow(p);
        const Integer square = root * root % p;
        const std::optional<Integer> ours = sqrtMod(square, p);
        QVERIFY(ours);
        QCOMPARE(hexOf(*ours * *ours % p), hexOf(square));
        opensslref::BigNum theirs(BN_mod_sqrt(nullptr, opensslref::bigNumOf(square).get(), modulus.get(), context));
        QVERIFY(theirs);
        const Integer other = opensslref::integerOf(theirs.get());
        QCOMPARE(hexOf(*ours), hexOf(std::min(other, Integer(p - other))));

        Integer nonSquare = randomBelow(p);
        while (mpz_legendre(nonSquare.get_mpz_t(), p.get_mpz_t()) != -1)
            ++nonSquare;
        QVERIFY(!sqrtMod(nonSquare, p));
        ERR_set_mark();
        QVERIFY(!opensslref::BigNum(BN_mod_sqrt(nullptr, opensslref::bigNumOf(nonSquare).get(), modulus.get(), context)));
        ERR_pop_to_mark();
    }
    BN_CTX_free(context);
}

void TestBigCurveOpenSsl::sharedSecretsMatchBothWays_data()
{
    addCurveRows();
}

void TestBigCurveOpenSsl::sharedSecretsMatchBothWays()
{
    QFETCH(CurveId, id);
    const Curve &curve = namedCurve(id);
    const KeyPair ours = *generateKeyPair(curve);
    auto [theirKey, theirs] = opensslref::generatedKeyPair(id);
    const opensslref::EvpKey ourKey = opensslref::keyPair(id, ours);

    // The same secret on Kelvane's side, on OpenSSL's side, and with the roles swapped.
    const Integer expected = opensslref::derive(theirKey, opensslref::publicKey(id, ours.publicKey));
    QCOMPARE(hexOf(*ecdhSharedSecret(curve, ours.privateKey, theirs.publicKey)), hexOf(expected));
    QCOMPARE(hexOf(*ecdhSharedSecret(curve, theirs.privateKey, ours.publicKey)), hexOf(expected));
    QCOMPARE(hexOf(opensslref::derive(ourKey, opensslref::publicKey(id, theirs.publicKey))), hexOf(expected));
    // OpenSSL's key pair is one Kelvane derives from its private key too.
    QCOMPARE(describe(keyPairFromPrivate(curve, theirs.privateKey)->publicKey), describe(theirs.publicKey));
}

void TestBigCurveOpenSsl::signaturesVerifyBothWays_data()
{
    addCurveRows();
}

void TestBigCurveOpenSsl::signaturesVerifyBothWays()
{
    QFETCH(CurveId, id);
    const Curve &curve = namedCurve(id);
    const std::string message = "Transfer 10 coins to Bob";
    const std::string tampered = "Transfer 90 coins to Bob";
    const Bytes digest = bigcurve::digest(curve.hashAlgorithm(), message);
    const Bytes tamperedDigest = bigcurve::digest(curve.hashAlgorithm(), tampered);
    auto [theirKey, theirs] = opensslref::generatedKeyPair(id);

    SignOptions lowS;
    lowS.lowS = true;
    SignOptions deterministic;
    deterministic.source = NonceSource::Deterministic;
    for (const SignOptions &options : {SignOptions{}, lowS, deterministic}) {
        const Signing signing = *sign(curve, theirs.privateKey, message, options);
        const Signature &signature = signing.signature;
        QVERIFY(opensslref::verifyDigest(theirKey, digest, signature.r, signature.s));
        QVERIFY(!opensslref::verifyDigest(theirKey, tamperedDigest, signature.r, signature.s));
        QVERIFY(verify(curve, theirs.publicKey, message, signature)->valid);
        QVERIFY(!verify(curve, theirs.publicKey, tampered, signature)->valid);
        if (options.lowS)
            QVERIFY(2 * signature.s < curve.n());
    }

    const auto [r, s] = opensslref::signDigest(theirKey, digest);
    const Verification verification = *verify(curve, theirs.publicKey, message, Signature{r, s});
    QVERIFY(verification.valid);
    QCOMPARE(hexOf(verification.v), hexOf(r));
    QVERIFY(!verify(curve, theirs.publicKey, tampered, Signature{r, s})->valid);
    QVERIFY(!verify(curve, theirs.publicKey, message, Signature{s, r})->valid);
}

void TestBigCurveOpenSsl::deterministicNoncesFollowRfc6979_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("k");
    QTest::addColumn<QByteArray>("r");
    QTest::addColumn<QByteArray>("s");
    // RFC 6979 appendix A.2.5: P-256 with SHA-256.
    QTest::newRow("P-256, SHA-256, \"sample\"")
        << QByteArray("sample") << QByteArray("a6e3c57dd01abe90086538398355dd4c3b17aa873382b0f24d6129493d8aad60")
        << QByteArray("efd48b2aacb6a8fd1140dd9cd45e81d69d2c877b56aaf991c34d0ea84eaf3716")
        << QByteArray("f7cb1c942d657c41d436c7a1b6e29f65f3e900dbb9aff4064dc4ab2f843acda8");
    QTest::newRow("P-256, SHA-256, \"test\"")
        << QByteArray("test") << QByteArray("d16b6ae827f17175e040871a1c7ec3500192c4c92677336ec2537acaee0008e0")
        << QByteArray("f1abb023518351cd71d881567b1ea663ed3efcf6c5132b354f28d3b0b7d38367")
        << QByteArray("19f4113742a2b14bd25926b49c649155f267e60d3814b4c0cc84250e46f0083");
}

void TestBigCurveOpenSsl::deterministicNoncesFollowRfc6979()
{
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, k);
    QFETCH(QByteArray, r);
    QFETCH(QByteArray, s);
    const Curve &curve = namedCurve(CurveId::P256);
    const Integer key = integerOfHex("c9afa9d845ba75166b5c215767b1d6934e50c3db36e89b127b8a622b120f6721");
    QCOMPARE(hexOf(deterministicNonce(curve, key, message.toStdString())), k);
    SignOptions options;
    options.source = NonceSource::Deterministic;
    const Signing signing = *sign(curve, key, message.toStdString(), options);
    QCOMPARE(hexOf(signing.nonce), k);
    QCOMPARE(hexOf(signing.signature.r), r);
    QCOMPARE(hexOf(signing.signature.s), s);
    // OpenSSL accepts it too.
    const KeyPair pair = *keyPairFromPrivate(curve, key);
    QVERIFY(opensslref::verifyDigest(opensslref::publicKey(CurveId::P256, pair.publicKey),
                                     digest(HashAlgorithm::Sha256, message.toStdString()), signing.signature.r,
                                     signing.signature.s));
}

void TestBigCurveOpenSsl::hashesMatch_data()
{
    QTest::addColumn<int>("algorithm");
    QTest::addColumn<QByteArray>("message");
    const std::pair<const char *, HashAlgorithm> algorithms[] = {{"SHA-224", HashAlgorithm::Sha224},
                                                                  {"SHA-256", HashAlgorithm::Sha256},
                                                                  {"SHA-384", HashAlgorithm::Sha384},
                                                                  {"SHA-512", HashAlgorithm::Sha512}};
    for (const auto &[name, algorithm] : algorithms) {
        QTest::addRow("%s of nothing", name) << int(algorithm) << QByteArray();
        QTest::addRow("%s of \"abc\"", name) << int(algorithm) << QByteArray("abc");
        QTest::addRow("%s of 1000 bytes, several blocks", name) << int(algorithm) << QByteArray(1000, 'a');
    }
}

void TestBigCurveOpenSsl::hashesMatch()
{
    QFETCH(int, algorithm);
    QFETCH(QByteArray, message);
    const auto hash = HashAlgorithm(algorithm);
    const std::string text = message.toStdString();
    QCOMPARE(QByteArray::fromStdString(hexOfBytes(digest(hash, text))),
             QByteArray::fromStdString(hexOfBytes(opensslref::digest(hash, text))));

    const Bytes key = digest(HashAlgorithm::Sha256, "key");
    const Bytes data(text.begin(), text.end());
    unsigned char mac[EVP_MAX_MD_SIZE];
    std::size_t macLength = 0;
    const std::string mdName = hashName(hash);
    QVERIFY(EVP_Q_mac(nullptr, "HMAC", nullptr, mdName.c_str(), nullptr, key.data(), key.size(), data.data(),
                      data.size(), mac, sizeof mac, &macLength));
    QCOMPARE(QByteArray::fromStdString(hexOfBytes(hmac(hash, key, data))),
             QByteArray::fromStdString(hexOfBytes(Bytes(mac, mac + macLength))));
}

QTEST_GUILESS_MAIN(TestBigCurveOpenSsl)
#include "tst_bigcurveopenssl.moc"
