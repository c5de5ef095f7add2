#pragma once

#include <array>

namespace zifarion {

// A letter code is the Windows-1251 byte of one character of the name. The
// tables know the 33 Cyrillic capitals; every other code is worth 0.
using LetterCode = unsigned char;

// The letter values at once: a code's value (А..Я without Ё are numbered
// 1..9 over and over, Ё is worth what Е is worth, every other code 0), and
// whether that value counts with the vowels or, as Й, Ъ and Ь do, with the
// consonants.
struct LetterClass {
    int value = 0;
    bool vowel = false;
};

// Every code's class, indexed by the code.
const std::array<LetterClass, 256>& LetterClasses();

} // namespace zifarion
