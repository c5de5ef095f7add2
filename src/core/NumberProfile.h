#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

namespace zifarion {

// The main window takes at most this many characters of a name; no row of
// letter values is longer, whatever text arrives.
inline constexpr int kMaxNameLength = 12;

enum class Plane { Physical, Mental, Emotional, Intuitive };
inline constexpr int kPlaneCount = 4;

using LetterCodes = QByteArray;
using DigitCounts = std::array<int, 9>; // [0] counts the digit 1
using PlaneValues = std::array<int, kPlaneCount>;

// The results of one calculation, each a single digit except the counts.
struct NumberProfile {
    int destiny = 0;
    int birthForce = 0;
    int heart = 0;
    int appearance = 0;
    int reality = 0;
    DigitCounts digitCount{};
    PlaneValues planes{};
    int planeTotal = 0;
};

// The name's characters in the code page, cut to kMaxNameLength.
LetterCodes NameLetterCodes(const QString& name);

int DestinyNumber(const LetterCodes& codes);
int HeartNumber(const LetterCodes& codes);
int AppearanceNumber(const LetterCodes& codes);
int BirthForceNumber(const QString& dateText);
int RealityNumber(int destiny, int birthForce);
DigitCounts CountDigits(const LetterCodes& codes);
PlaneValues PlanesOfExpression(const DigitCounts& counts);
int PlaneTotal(const PlaneValues& planes);

// The whole calculation for a name and a date text (dd.MM.yyyy). An empty
// name has no numbers.
std::optional<NumberProfile> CalculateNumberProfile(const QString& name, const QString& dateText);

} // namespace zifarion
