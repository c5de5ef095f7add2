#include "LetterTables.h"

namespace zifarion {

namespace {
constexpr LetterCode kCapitalA = 192;  // А
constexpr LetterCode kCapitalYa = 223; // Я
constexpr LetterCode kCapitalYo = 168; // Ё

constexpr bool IsVowel(LetterCode code)
{
    switch (code) {
    case 192: // А
    case 197: // Е
    case kCapitalYo:
    case 200: // И
    case 206: // О
    case 211: // У
    case 219: // Ы
    case 221: // Э
    case 222: // Ю
    case 223: // Я
        return true;
    default:
        return false;
    }
}

// А..Я without Ё are numbered 1..9 over and over in alphabetical order; Ё is
// left out of that count and is worth what Е is worth.
constexpr int ValueOf(LetterCode code)
{
    if (code == kCapitalYo)
        return 6;
    if (code >= kCapitalA && code <= kCapitalYa)
        return (code - kCapitalA) % 9 + 1;
    return 0;
}
} // namespace

const std::array<LetterClass, 256>& LetterClasses()
{
    static constexpr std::array<LetterClass, 256> classes = [] {
        std::array<LetterClass, 256> table{};
        for (int code = 0; code < 256; ++code) {
            const auto letter = static_cast<LetterCode>(code);
            table[static_cast<std::size_t>(code)] = {ValueOf(letter), IsVowel(letter)};
        }
        return table;
    }();
    return classes;
}

} // namespace zifarion
