#include "wordrandom.h"

#include "numbertheory.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdio>

namespace ecdlp {

namespace {

u64 splitMix(u64 &state)
{
    u64 z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

u64 rotl(u64 x, int k)
{
    return (x << k) | (x >> (64 - k));
}

} // namespace

u64 Random::below(u64 bound)
{
    const u64 threshold = (0 - bound) % bound; // 2^64 mod bound
    for (;;) {
        const u64 r = next();
        if (r >= threshold)
            return r % bound;
    }
}

u128 Random::belowWide(u128 bound)
{
    if (bound >> 64 == 0)
        return below(static_cast<u64>(bound));
    const int bits = bitLength(bound - 1);
    const u128 mask = bits >= 128 ? ~static_cast<u128>(0) : (static_cast<u128>(1) << bits) - 1;
    for (;;) {
        const u128 r = ((static_cast<u128>(next()) << 64) | next()) & mask;
        if (r < bound)
            return r;
    }
}

SeededRandom::SeededRandom(u64 seed)
{
    for (u64 &word : s_)
        word = splitMix(seed);
}

u64 SeededRandom::next()
{
    const u64 result = rotl(s_[1] * 5, 7) * 9;
    const u64 t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

u64 SystemRandom::next()
{
    u64 value = 0;
    auto *bytes = reinterpret_cast<unsigned char *>(&value);
    size_t filled = 0;
    while (filled < sizeof value) {
        const ssize_t got = getrandom(bytes + filled, sizeof value - filled, 0);
        if (got > 0) {
            filled += static_cast<size_t>(got);
        } else if (got < 0 && errno != EINTR) {
            // Kernels without getrandom: the same generator through its device.
            if (FILE *device = std::fopen("/dev/urandom", "rb")) {
                filled += std::fread(bytes + filled, 1, sizeof value - filled, device);
                std::fclose(device);
            }
        }
    }
    return value;
}

} // namespace ecdlp
