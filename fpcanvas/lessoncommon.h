#pragma once

#include <cstdlib>

// What the encryption window's lessons share.
namespace lesson {

// lessonMode: the tab whose practice form is up; a solved practice adds kSolved.
constexpr int kNoPractice = -1;
constexpr int kEncPractice = 0;
constexpr int kDecPractice = 1;
constexpr int kTPPractice = 2;
constexpr int kSolved = 100;

// The examples were designed for a generator of 15-bit draws (the plaintext
// lesson takes a whole draw as its modulus), whatever RAND_MAX is here.
constexpr int kDrawRange = 32768;

inline int draw()
{
    return std::rand() % kDrawRange;
}

} // namespace lesson
