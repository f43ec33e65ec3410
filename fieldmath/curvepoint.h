#pragma once

#include <vector>

// A point (x, y) of y² = x³ + ax + b over F_p, or one of two special values.
struct CurvePoint
{
    int x;
    int y;
};

// x coordinates that mark the two special points.
constexpr int kInfinity = -1;     // the point at infinity O, returned as (-1, 0)
constexpr int kInvalidPoint = -2; // an operand out of range, returned as (-2, 0)

CurvePoint makePoint(int x, int y);
bool isInfinity(CurvePoint point);
bool operator==(CurvePoint lhs, CurvePoint rhs);
bool operator!=(CurvePoint lhs, CurvePoint rhs);

// Whether (x, y) satisfies y² ≡ x³ + ax + b (mod p).
bool onCurve(int x, int y, long long a, long long b, int p);

// The points of the curve, x ascending and for equal x y ascending.
// Empty when p < 1.
std::vector<CurvePoint> curvePoints(long long a, long long b, int p);

// The group law: P + Q, or 2P when P and Q are equal.
CurvePoint pointAdd(int x1, int y1, int x2, int y2, long long a, int p);
CurvePoint pointAdd(CurvePoint P, CurvePoint Q, long long a, int p);

// k·P, formed as P + (k - 1)·P; O for k < 1.
CurvePoint pointMultiple(int k, CurvePoint P, long long a, int p);

// The smallest k >= 1 with k·P = O, found by walking the multiples.
int pointOrder(CurvePoint P, long long a, int p);
