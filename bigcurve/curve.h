#pragma once

#include "hash.h"
#include "point.h"
#include "result.h"

#include <memory>
#include <optional>
#include <string>

namespace bigcurve {

namespace detail {
class CurveEngine;
}

// The curve y² = x³ + ax + b over F_p for an odd prime p, optionally with a
// base point G of order n and cofactor h. A Curve is an immutable value that
// is cheap to copy and safe to share between threads.
//
// Every operation checks its points (coordinates in [0, p − 1], on the curve)
// and answers bad input with an Error, never with undefined behaviour. Points
// come back reduced, O as Point::atInfinity().
class Curve
{
public:
    // Refuses p that is not an odd prime (ModulusNotPrime), p of more than
    // maxFieldBits() bits (ModulusTooLarge) and a singular curve
    // (SingularCurve). a and b may be any integers; they are reduced modulo p.
    static Result<Curve> create(const Integer &p, const Integer &a, const Integer &b);

    // The same curve with base point G. G must be finite and on the curve. When
    // n > 0 is given, n·G must be O (else WrongOrder); when h > 0 is given too,
    // h·n must lie in the Hasse interval [p + 1 − 2√p, p + 1 + 2√p]. n = 0 and
    // h = 0 mean "unknown"; withFoundOrder() in order.h can often fill them in.
    Result<Curve> withBasePoint(const Point &g, const Integer &n = 0, const Integer &h = 0) const;

    static std::size_t maxFieldBits();

    const Integer &p() const;
    const Integer &a() const;
    const Integer &b() const;
    std::size_t fieldBits() const;
    // The standard name of a named curve, empty for one built by create().
    const std::string &name() const;

    bool hasBasePoint() const;
    const Point &g() const; // O when there is no base point
    const Integer &n() const; // 0 when unknown
    const Integer &h() const; // 0 when unknown
    // The group order h·n, or 0 when either is unknown.
    Integer groupOrder() const;
    // Keys and signatures need G with a known prime order n.
    bool supportsKeys() const;
    // Why supportsKeys() is false: NoBasePoint, OrderUnknown or OrderNotPrime.
    std::optional<Error> keysUnsupportedReason() const;

    // The hash ECDSA uses on this curve: the named curve's own, otherwise
    // SHA-256 for n of up to 256 bits, SHA-384 up to 384 and SHA-512 beyond.
    HashAlgorithm hashAlgorithm() const;

    // P itself when it is O or a point of the curve; CoordinateOutOfRange or
    // NotOnCurve otherwise.
    Result<Point> check(const Point &P) const;
    // As check(), and refusing O with PointAtInfinity.
    Result<Point> checkFinite(const Point &P) const;
    bool contains(const Point &P) const;

    // The point with coordinate x and a y of the given parity (SEC 1
    // decompression): CoordinateOutOfRange, or NotOnCurve when x³ + ax + b is
    // not a square modulo p.
    Result<Point> liftX(const Integer &x, bool oddY) const;

    // A uniformly chosen finite point: random x until x³ + ax + b is a square,
    // then a random one of its two roots.
    Point randomPoint() const;

    Result<Point> negate(const Point &P) const;
    // Affine formulas: one inversion and a few multiplications, as on paper.
    Result<Point> add(const Point &P, const Point &Q, OpCount *count = nullptr) const;
    Result<Point> twice(const Point &P, OpCount *count = nullptr) const;

    // k·P for any integer k (negative k gives −(|k|·P)). For a k that is not
    // secret: its time depends on k. k is first reduced modulo the group order
    // when that is known.
    Result<Point> multiply(const Integer &k, const Point &P, OpCount *count = nullptr) const;

    // k·P for a secret k: fixed windows on complete formulas, whose operations,
    // branches and memory accesses do not depend on k (of up to groupOrder()
    // bits, or p's bit length + 1 when the order is unknown). Used for keys, ECDH
    // and nonces. Points of even order, never keys, take the ordinary way.
    Result<Point> multiplySecret(const Integer &k, const Point &P, OpCount *count = nullptr) const;

    // u·P + v·Q for public u, v (ECDSA verification), doublings shared.
    Result<Point> combination(const Integer &u, const Point &P, const Integer &v, const Point &Q,
                              OpCount *count = nullptr) const;

private:
    struct Data;
    explicit Curve(std::shared_ptr<const Data> data);
    friend class NamedCurveFactory;

    // A named curve's published parameters, taken as they stand; the tests
    // verify them (checkDomain in order.h) against the standards' properties.
    static Curve published(const std::string &name, HashAlgorithm hash, const Integer &p, const Integer &a,
                           const Integer &b, const Point &g, const Integer &n, const Integer &h);

    Integer reducedScalar(const Integer &k) const;

    std::shared_ptr<const Data> d;
};

} // namespace bigcurve
