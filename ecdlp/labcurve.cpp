#include "labcurve.h"

#include "counting.h"
#include "numbertheory.h"
#include "wordrandom.h"

namespace ecdlp {

bool makeLabInstance(int bits, Random &random, LabInstance &instance, const std::function<bool()> &stopped)
{
    if (bits < kLabMinBits || bits > kLabMaxBits)
        return false;
    const u64 top = u64(1) << (bits - 1);
    for (;;) {
        if (stopped && stopped())
            return false;
        // A prime with exactly `bits` bits.
        const u64 span = bits == 64 ? ~top + 1 : top; // [top, 2·top)
        const u64 p = top + random.below(span);
        if (!isPrime(p))
            continue;
        // Several curves per prime: testing p costs more than drawing a, b.
        for (int attempt = 0; attempt < 32; ++attempt) {
            const u64 a = random.below(p), b = random.below(p);
            if (Curve::check(p, a, b) != CurveError::None)
                continue;
            const Curve curve(p, a, b);
            // A point of order 2 makes the order even: skip the count.
            if (twoTorsionPoints(curve) != 0)
                continue;
            const u128 n = countPoints(curve);
            if (!isPrime(n))
                continue;
            instance.curve = curve;
            instance.order = n;
            instance.base = curve.randomPoint(random);
            instance.secret = 1 + random.belowWide(n - 1);
            instance.target = curve.multiply(instance.secret, instance.base);
            return true;
        }
    }
}

} // namespace ecdlp
