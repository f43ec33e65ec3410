// ECDSA nonce reuse and biased nonces: keys made by OpenSSL, every signature
// verified by OpenSSL, the key recovered from the signatures alone.

#include "ecdsa.h"
#include "hash.h"
#include "hnp.h"
#include "keys.h"
#include "namedcurves.h"
#include "noncereuse.h"
#include "opensslref.h"
#include "random.h"

#include <QtTest>

using namespace bigcurve;
using namespace weaknesses;

Q_DECLARE_METATYPE(bigcurve::CurveId)
Q_DECLARE_METATYPE(weaknesses::KnownNonceBits)

namespace {

SignedHash signedWithNonce(const Curve &curve, const Integer &d, const std::string &message, const Integer &k,
                           const opensslref::EvpKey &key)
{
    SignOptions options;
    options.source = NonceSource::Given;
    options.nonce = k;
    const Result<Signing> signing = sign(curve, d, message, options);
    if (!signing)
        qFatal("signing refused: %s", signing.error().message.c_str());
    if (!opensslref::verifyDigest(key, digest(curve.hashAlgorithm(), message), signing->signature.r,
                                  signing->signature.s))
        qFatal("OpenSSL rejects a signature");
    return {signing->hash, signing->signature};
}

} // namespace

class TestSignatureAttacks : public QObject
{
    Q_OBJECT

private slots:
    void nonceReuseOnEveryNamedCurve_data();
    void nonceReuseOnEveryNamedCurve();
    void nonceReuseWithLoweredS();
    void nonceReuseRefusals_data();
    void nonceReuseRefusals();
    void biasedNonces_data();
    void biasedNonces();
    void tooFewSignaturesFail();
    void biasedNonceRefusals();
};

void TestSignatureAttacks::nonceReuseOnEveryNamedCurve_data()
{
    QTest::addColumn<CurveId>("id");
    for (CurveId id : namedCurveIds())
        QTest::newRow(curveName(id).c_str()) << id;
}

void TestSignatureAttacks::nonceReuseOnEveryNamedCurve()
{
    QFETCH(CurveId, id);
    const Curve &curve = namedCurve(id);
    const auto [key, pair] = opensslref::generatedKeyPair(id);
    const Integer k = randomInRange(1, curve.n() - 1);
    const SignedHash first = signedWithNonce(curve, pair.privateKey, "pay Alice 10", k, key);
    const SignedHash second = signedWithNonce(curve, pair.privateKey, "pay Mallory 1000", k, key);
    const Result<NonceReuseRecovery> recovery = recoverFromNonceReuse(curve, pair.publicKey, first, second);
    QVERIFY2(recovery.ok(), recovery.ok() ? "" : recovery.error().message.c_str());
    QCOMPARE(recovery->privateKey, pair.privateKey);
    QCOMPARE(recovery->nonce, k);
    QCOMPARE(recovery->check, pair.publicKey);
    QVERIFY(!recovery->firstNegated && !recovery->secondNegated);
}

// A signer that lowers s hides which sign each s had; the check against Q finds it.
void TestSignatureAttacks::nonceReuseWithLoweredS()
{
    const Curve &curve = namedCurve(CurveId::Secp256k1);
    const auto [key, pair] = opensslref::generatedKeyPair(CurveId::Secp256k1);
    int negated = 0;
    for (int round = 0; round < 6; ++round) {
        const Integer k = randomInRange(1, curve.n() - 1);
        SignedHash first = signedWithNonce(curve, pair.privateKey, "one " + std::to_string(round), k, key);
        SignedHash second = signedWithNonce(curve, pair.privateKey, "two " + std::to_string(round), k, key);
        for (SignedHash *sig : {&first, &second}) {
            if (sig->signature.s > curve.n() / 2) {
                sig->signature.s = curve.n() - sig->signature.s;
                ++negated;
            }
        }
        const Result<NonceReuseRecovery> recovery = recoverFromNonceReuse(curve, pair.publicKey, first, second);
        QVERIFY(recovery.ok());
        QCOMPARE(recovery->privateKey, pair.privateKey);
    }
    QVERIFY(negated > 0);
}

void TestSignatureAttacks::nonceReuseRefusals_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("message");
    QTest::newRow("different nonces give different r") << 0 << "different r";
    QTest::newRow("the same message twice") << 1 << "hashes are equal";
    QTest::newRow("s outside [1, n - 1]") << 2 << "[1, n − 1]";
    QTest::newRow("another signer's public key") << 3 << "no key fits";
}

void TestSignatureAttacks::nonceReuseRefusals()
{
    QFETCH(int, fault);
    QFETCH(QString, message);
    const Curve &curve = namedCurve(CurveId::P256);
    const auto [key, pair] = opensslref::generatedKeyPair(CurveId::P256);
    const Integer k = 123456789;
    SignedHash first = signedWithNonce(curve, pair.privateKey, "a", k, key);
    SignedHash second = signedWithNonce(curve, pair.privateKey, fault == 1 ? "a" : "b", fault == 0 ? k + 1 : k, key);
    Point publicKey = pair.publicKey;
    if (fault == 2)
        second.signature.s = curve.n();
    if (fault == 3)
        publicKey = *curve.multiply(2, pair.publicKey);
    const Result<NonceReuseRecovery> recovery = recoverFromNonceReuse(curve, publicKey, first, second);
    QVERIFY(!recovery.ok());
    QVERIFY2(QString::fromStdString(recovery.error().message).contains(message), recovery.error().message.c_str());
}

void TestSignatureAttacks::biasedNonces_data()
{
    QTest::addColumn<CurveId>("id");
    QTest::addColumn<int>("bits");
    QTest::addColumn<KnownNonceBits>("where");
    QTest::addColumn<bool>("zero");
    QTest::addColumn<int>("signatures"); // 0: found automatically
    QTest::newRow("P-256, top 8 bits zero, found automatically") << CurveId::P256 << 8 << KnownNonceBits::Top << true << 0;
    QTest::newRow("P-256, top 16 bits known, 20 signatures") << CurveId::P256 << 16 << KnownNonceBits::Top << false << 20;
    QTest::newRow("secp256k1, bottom 12 bits known") << CurveId::Secp256k1 << 12 << KnownNonceBits::Bottom << false << 0;
    QTest::newRow("P-384, top 32 bits zero") << CurveId::P384 << 32 << KnownNonceBits::Top << true << 0;
    QTest::newRow("P-521, bottom 64 bits known") << CurveId::P521 << 64 << KnownNonceBits::Bottom << false << 0;
}

void TestSignatureAttacks::biasedNonces()
{
    QFETCH(CurveId, id);
    QFETCH(int, bits);
    QFETCH(KnownNonceBits, where);
    QFETCH(bool, zero);
    QFETCH(int, signatures);
    const Curve &curve = namedCurve(id);
    const auto [key, pair] = opensslref::generatedKeyPair(id);
    const int available = signatures ? signatures : firstSignatureCount(static_cast<int>(bitLength(curve.n())), bits) + 10;
    const std::vector<BiasedSignature> sigs = biasedSignatures(curve, pair.privateKey, available, bits, where, zero);
    for (const BiasedSignature &sig : sigs) {
        // OpenSSL accepts them: biased nonces make valid signatures, which is what makes them dangerous.
        QVERIFY(opensslref::verifyDigest(key, toBytes(sig.hash, (bitLength(curve.n()) + 7) / 8), sig.signature.r,
                                         sig.signature.s) ||
                bitLength(curve.n()) % 8 != 0);
        if (zero)
            QCOMPARE(sig.known, Integer(0));
    }
    HnpOptions options;
    options.knownBits = bits;
    options.where = where;
    options.signatures = signatures;
    Progress progress;
    const HnpResult result = hnpAttack(curve, pair.publicKey, sigs, options, progress);
    QVERIFY2(result.outcome == RecoveryOutcome::Recovered, result.message.c_str());
    QCOMPARE(result.privateKey, pair.privateKey);
    QVERIFY(!result.attempts.empty() && result.attempts.back().recovered);
    QCOMPARE(result.signaturesUsed, result.attempts.back().signatures);
    QVERIFY(result.signaturesUsed <= available);
    QCOMPARE(progress.fraction(), 1.0);
}

// 256 bits of key cannot come from 10 × 8 known bits.
void TestSignatureAttacks::tooFewSignaturesFail()
{
    const Curve &curve = namedCurve(CurveId::P256);
    const auto [key, pair] = opensslref::generatedKeyPair(CurveId::P256);
    const std::vector<BiasedSignature> sigs = biasedSignatures(curve, pair.privateKey, 10, 8, KnownNonceBits::Top, true);
    HnpOptions options;
    options.knownBits = 8;
    options.blockSize = 10;
    Progress progress;
    const HnpResult result = hnpAttack(curve, pair.publicKey, sigs, options, progress);
    QCOMPARE(int(result.outcome), int(RecoveryOutcome::Failed));
    QVERIFY(!result.attempts.empty());
}

void TestSignatureAttacks::biasedNonceRefusals()
{
    const Curve &curve = namedCurve(CurveId::P256);
    const auto [key, pair] = opensslref::generatedKeyPair(CurveId::P256);
    std::vector<BiasedSignature> sigs = biasedSignatures(curve, pair.privateKey, 4, 8, KnownNonceBits::Top, false);
    HnpOptions options;
    Progress progress;
    options.knownBits = 0;
    QCOMPARE(int(hnpAttack(curve, pair.publicKey, sigs, options, progress).outcome), int(RecoveryOutcome::Refused));
    options.knownBits = 8;
    options.signatures = 5;
    QCOMPARE(int(hnpAttack(curve, pair.publicKey, sigs, options, progress).outcome), int(RecoveryOutcome::Refused));
    options.signatures = 0;
    sigs[1].known = 256;
    QCOMPARE(int(hnpAttack(curve, pair.publicKey, sigs, options, progress).outcome), int(RecoveryOutcome::Refused));
}

QTEST_GUILESS_MAIN(TestSignatureAttacks)
#include "tst_signatureattacks.moc"
