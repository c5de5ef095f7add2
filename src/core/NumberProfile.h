#pragma once

#include "Steps.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace zifarion {

// The main window takes at most this many characters of a name; no row of
// letter values is longer, whatever text arrives.
inline constexpr int kMaxNameLength = 12;

enum class Plane { Physical, Mental, Emotional, Intuitive };
inline constexpr int kPlaneCount = 4;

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

// The steps of one calculation of a profile: each letter that counted, and
// how each number came out of its letters, digits or other numbers.
struct ProfileWorking {
    QList<LetterStep> letters;
    NumberSteps destiny;
    NumberSteps heart;
    NumberSteps appearance;
    NumberSteps birthForce;
    NumberSteps reality;
    std::array<PlaneSteps, kPlaneCount> planes;
    NumberSteps planeTotal;
};

// What the letters of a name add up to, from its first kMaxNameLength
// characters in the code page: how many were taken, the sums of the three
// letter tables, and how many letters have each value 1..9.
struct NameSums {
    int letters = 0;
    int whole = 0;
    int vowels = 0;
    int consonants = 0;
    DigitCounts digitCount{};
};

// One pass over the name; nothing is allocated unless the letters are noted
// in `working`, with the terms of the destiny, heart and appearance sums.
NameSums SumNameLetters(QStringView name, ProfileWorking* working = nullptr);

// The destiny, heart and appearance numbers from their letter sums.
int NameNumber(int letterSum, QList<int>* values = nullptr);
// The sum of the eight digits of a date text (dd.MM.yyyy); a character that
// is no digit throws ConversionError naming it.
int BirthDateDigitSum(const QString& dateText, QList<int>* digits = nullptr);
int BirthForceNumber(const QString& dateText, NumberSteps* steps = nullptr);
int RealityNumber(int destiny, int birthForce, NumberSteps* steps = nullptr);
PlaneValues PlanesOfExpression(const DigitCounts& counts,
                               std::array<PlaneSteps, kPlaneCount>* steps = nullptr);
int PlaneTotal(const PlaneValues& planes, NumberSteps* steps = nullptr);

// The whole calculation for a name and a date text (dd.MM.yyyy). An empty
// name has no numbers. Given `working`, every step is noted there as well.
std::optional<NumberProfile> CalculateNumberProfile(const QString& name, const QString& dateText,
                                                    ProfileWorking* working = nullptr);

} // namespace zifarion
