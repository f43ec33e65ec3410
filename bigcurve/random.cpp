#include "random.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace bigcurve {

void randomBytes(std::uint8_t *data, std::size_t length)
{
    std::size_t filled = 0;
    while (filled < length) {
        const ssize_t got = getrandom(data + filled, length - filled, 0);
        if (got > 0) {
            filled += static_cast<std::size_t>(got);
        } else if (got < 0 && errno != EINTR && errno != EAGAIN) {
            // Without the kernel's generator no key can be made safely; stopping beats a weak key.
            std::perror("getrandom");
            std::abort();
        }
    }
}

Integer randomBelow(const Integer &bound)
{
    const std::size_t bits = bitLength(bound - 1);
    if (bits == 0)
        return 0;
    const std::size_t length = (bits + 7) / 8;
    Bytes buffer(length);
    const unsigned excessBits = static_cast<unsigned>(8 * length - bits);
    for (;;) {
        randomBytes(buffer.data(), length);
        buffer[0] &= static_cast<std::uint8_t>(0xff >> excessBits);
        Integer candidate = fromBytes(buffer);
        if (candidate < bound)
            return candidate;
    }
}

Integer randomInRange(const Integer &low, const Integer &high)
{
    return low + randomBelow(high - low + 1);
}

} // namespace bigcurve
