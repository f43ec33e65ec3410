#include "challenges.h"

#include "montfield.h"

#include <strings.h>

namespace ecdlp {

namespace {

constexpr double kDay = 24 * 3600.0;
// Harley gives no duration: 1.4·10^12 iterations at the peak rate he reports (25·10^9 a day on
// one machine, six times that on all) take about 9.3 days, a lower bound.
constexpr double kEccp79Seconds = 1.4e12 / (6 * 25e9) * kDay;

} // namespace

// Sources: Certicom's challenge document (p, a, b, n of every ECCp curve), the solvers'
// announcements (ECCp-79: Harley, 6 December 1997, k modulo n, "about 1400 billion iterations";
// ECCp-97: 16 March 1998, 53 days, 1288 machines, with P and Q as the solving client carried
// them; ECCp-109: November 2002, 549 days), and EPFL's announcement of the 112-bit record
// (secp112r1's curve, P and Q with x(Q) = ⌊(π − 3)·10^34⌋, 13 January to 8 July 2009, about
// 8.5·10^16 additions).
const std::vector<ChallengeCurve> &challengeCurves()
{
    static const std::vector<ChallengeCurve> curves = {
        {"ECCp-79", "62CE5177412ACA899CF5", "39C95E6DDDB1BC45733C", "1F16D880E89D5A1C0ED1", "62CE5177407B7258DC31",
         "315D4B201C208475057D", "035F3DF5AB370252450A", "0679834CEFB7215DC365", "4084BC50388C4E6FDFAB",
         "138756822DD5FB093766", "1997-12-06", 1.4e12, kEccp79Seconds},
        {"ECCp-89", "0158685C903F1643908BA955", "0C8AE4F7DE8918AA9FAB2260", "00647E7EA1062AE69A7D1037",
         "0158685C903EF906D7F58D47", nullptr, nullptr, nullptr, nullptr, nullptr, "1998-01-12", 0, 0},
        {"ECCp-97", "016EA1595ED21AE4D8D8420E35", "0047370916A603B07657C305C4", "01124DF86D04064F503D9925AF",
         "016EA1595ED21AE98FB6CCA20D", "D5D9E9DFF58A9232A2749EBC", "011B34AE5AAB7C7AE55D6ABDB5",
         "DF7E84C42FEF50C5316C508A", "F259BC583729DA0FE8B97336", "016C86AA7CACF69F1DD28B3E2F", "1998-03-16", 0,
         53 * kDay},
        {"ECCp-109", "1BD579792B380B5B521E6D9FB599", "0FD4C926FD178E9805E663021744", "153D3CBB508FFE3A7F31FF4FAFFD",
         "1BD579792B380B049C4D13A75AE5", nullptr, nullptr, nullptr, nullptr, nullptr, "2002-11-06", 0, 549 * kDay},
        {"secp112r1", "DB7C2ABF62E35E668076BEAD208B", "DB7C2ABF62E35E668076BEAD2088", "659EF8BA043916EEDE8911702B22",
         "DB7C2ABF62E35E7628DFAC6561C5", "09487239995A5EE76B55F9C2F098", "A89CE5AF8724C0A23E0E0FF77500",
         "45CF81634B4CA4C6AAC505843B94", "BDA8EEA7A5004255FA03C48D4AE8", "F6893DE509504E9BE7E85B7AE3B", "2009-07-08",
         8.5e16, 176 * kDay},
        {"ECCp-131", "048E1D43F293469E33194C43186B3ABC0B", "041CB121CE2B31F608A76FC8F23D73CB66",
         "02F74F717E8DEC90991E5EA9B2FF03DA58", "048E1D43F293469E317F7ED728F6B8E6F1", nullptr, nullptr, nullptr,
         nullptr, nullptr, nullptr, 0, 0},
    };
    return curves;
}

const ChallengeCurve *findChallengeCurve(const std::string &name)
{
    for (const ChallengeCurve &curve : challengeCurves()) {
        if (strcasecmp(curve.name, name.c_str()) == 0)
            return &curve;
    }
    return nullptr;
}

} // namespace ecdlp

namespace ecdlp {

mpz_class challengeNumber(const char *hex)
{
    return mpz_class(hex, 16);
}

namespace {

template <int W>
void leastPoint(const ChallengeCurve &curve, mpz_class &x, mpz_class &y)
{
    const mpz_class p = challengeNumber(curve.p);
    const MontField<W> f(p);
    const auto a = f.toMont(challengeNumber(curve.a)), b = f.toMont(challengeNumber(curve.b));
    for (x = 1;; ++x) {
        const auto xm = f.toMont(x);
        Limbs<W> root;
        if (f.sqrt(f.add(f.mul(f.add(f.sqr(xm), a), xm), b), root)) {
            y = f.fromMont(root);
            if (y > p / 2)
                y = p - y;
            return;
        }
    }
}

} // namespace

void challengeBase(const ChallengeCurve &curve, mpz_class &x, mpz_class &y)
{
    if (curve.px) {
        x = challengeNumber(curve.px);
        y = challengeNumber(curve.py);
        return;
    }
    if (mpz_sizeinbase(challengeNumber(curve.p).get_mpz_t(), 2) <= 128)
        leastPoint<2>(curve, x, y);
    else
        leastPoint<3>(curve, x, y);
}

} // namespace ecdlp
