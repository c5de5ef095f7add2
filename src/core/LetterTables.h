#pragma once

namespace zifarion {

// A letter code is the Windows-1251 byte of one character of the name. The
// tables know the 33 Cyrillic capitals; every other code is worth 0.
using LetterCode = unsigned char;

int LetterValue(LetterCode code);
int VowelValue(LetterCode code);
int ConsonantValue(LetterCode code);

} // namespace zifarion
