#pragma once

#include "Calculation.h"
#include "LibraryFile.h"
#include "Square.h"
#include "Steps.h"

#include <QString>

#include <array>
#include <string_view>

namespace zifarion {

// The numbers two people both have as one digit, which a compatibility
// pairs: the five core numbers and the personal year of today.
enum class PairedNumber { Destiny, BirthForce, Heart, Appearance, Reality, PersonalYear };
inline constexpr int kPairedNumberCount = 6;

struct PairedNumberEntry {
    PairedNumber number;
    std::u16string_view caption; // as the windows and the reading name it
    const char* jsonKey;
};

inline constexpr std::array<PairedNumberEntry, kPairedNumberCount> kPairedNumbers = {{
    {PairedNumber::Destiny, u"Число судьбы", "destiny"},
    {PairedNumber::BirthForce, u"Число силы рождения", "birthForce"},
    {PairedNumber::Heart, u"Число сердца", "heart"},
    {PairedNumber::Appearance, u"Внешний облик", "appearance"},
    {PairedNumber::Reality, u"Число реальности", "reality"},
    {PairedNumber::PersonalYear, u"Годичное число", "personalYear"},
}};

QString CaptionOf(PairedNumber number);

// One number of each person and the number of the pair made of them: their
// sum reduced to one digit as the reality number is (10..18 fold to 1..9),
// with the steps that led there. A 0 (a name without vowels has no heart
// number) adds nothing, and two of them give 0.
struct PairedValue {
    int first = 0;
    int second = 0;
    int together = 0;
    NumberSteps steps;
};

// Two people side by side: the calculation of each, the numbers of the
// pair, in the order of kPairedNumbers, and the square of each birth date.
struct Compatibility {
    Calculation first;
    Calculation second;
    std::array<PairedValue, kPairedNumberCount> numbers;
    SquareOutcome firstSquare;
    SquareOutcome secondSquare;

    const PairedValue& valueOf(PairedNumber number) const
    {
        return numbers[static_cast<std::size_t>(number)];
    }
    // The text of the pair, chosen by the two birth forces whatever their order.
    LibraryFile pairText() const;
};

// The number `number` of one calculation.
int NumberOf(const Calculation& calculation, PairedNumber number);

// The pair of two calculations made for the same day.
Compatibility Compare(Calculation first, Calculation second);

// The key of a pair's text: the smaller birth force, a hyphen, the larger ("3-9").
QString PairTextKey(int firstBirthForce, int secondBirthForce);

} // namespace zifarion
