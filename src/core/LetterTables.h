#pragma once

#include <array>

namespace zifarion {

// A letter code is the Windows-1251 byte of one character of the name. The
// tables know the 33 Cyrillic capitals; every other code is worth 0.
using LetterCode = unsigned char;

int LetterValue(LetterCode code);
int VowelValue(LetterCode code);
int ConsonantValue(LetterCode code);

// The three tables at once: a code's LetterValue, and whether that value
// counts with the vowels or with the consonants.
struct LetterClass {
    int value = 0;
    bool vowel = false;
};

// Every code's class, indexed by the code.
const std::array<LetterClass, 256>& LetterClasses();

} // namespace zifarion
