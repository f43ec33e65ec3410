#include "naf.h"

namespace bigcurve {

std::vector<int> nafDigits(const Integer &k, int width)
{
    std::vector<int> digits;
    digits.reserve(bitLength(k) + 1);
    const long modulus = 1L << width;
    Integer rest = k;
    while (sgn(rest) > 0) {
        int digit = 0;
        if (mpz_odd_p(rest.get_mpz_t())) {
            digit = int(mpz_fdiv_ui(rest.get_mpz_t(), modulus));
            if (digit >= modulus / 2)
                digit -= int(modulus);
            rest -= digit;
        }
        digits.push_back(digit);
        rest >>= 1;
    }
    return digits;
}

} // namespace bigcurve
