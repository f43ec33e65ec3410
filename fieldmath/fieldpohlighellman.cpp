#include "fieldpohlighellman.h"

#include "fieldcurve.h"

std::vector<std::pair<int, int>> primePowers(int n)
{
    std::vector<std::pair<int, int>> powers;
    for (int q = 2; q * q <= n; ++q) {
        int e = 0;
        while (n % q == 0) {
            n /= q;
            ++e;
        }
        if (e > 0)
            powers.emplace_back(q, e);
    }
    if (n > 1)
        powers.emplace_back(n, 1);
    return powers;
}

FieldLogarithm pohligHellman(const FieldCurve &curve, CurvePoint P, CurvePoint Q)
{
    FieldLogarithm result;
    result.order = curve.order(P);
    if (result.order < 1)
        return result;
    const int n = result.order;
    bool solved = true;
    for (const auto &[q, e] : primePowers(n)) {
        FieldSubgroupStep step;
        step.prime = q;
        step.exponent = e;
        step.modulus = 1;
        for (int i = 0; i < e; ++i)
            step.modulus *= q;
        step.base = curve.multiple(n / step.modulus, P);
        step.target = curve.multiple(n / step.modulus, Q);
        // Walk O, P′, 2P′, … until Q′.
        CurvePoint walk = makePoint(kInfinity, 0);
        for (int j = 0; j < step.modulus; ++j) {
            if (walk == step.target) {
                step.residue = j;
                break;
            }
            walk = curve.add(walk, step.base);
        }
        solved = solved && step.residue >= 0;
        result.steps.push_back(step);
    }
    if (!solved)
        return result;
    // The Chinese remainder theorem, by search: n is at most a few dozen here.
    for (int k = 0; k < n; ++k) {
        bool fits = true;
        for (const FieldSubgroupStep &step : result.steps)
            fits = fits && k % step.modulus == step.residue;
        if (fits) {
            result.k = curve.multiple(k, P) == Q ? k : -1;
            break;
        }
    }
    return result;
}
