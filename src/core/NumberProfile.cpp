#include "NumberProfile.h"

#include "AnsiCodec.h"
#include "DateText.h"
#include "LetterTables.h"
#include "Reduction.h"

#include <numeric>

namespace zifarion {

namespace {
// Each digit feeds one plane, weighted by its own value.
constexpr std::array<std::array<int, 3>, kPlaneCount> kPlaneDigits = {{
    {4, 5, 0},
    {1, 8, 0},
    {2, 3, 6},
    {7, 9, 0},
}};
} // namespace

NameSums SumNameLetters(QStringView name)
{
    char codes[kMaxNameLength];
    NameSums sums;
    sums.letters = static_cast<int>(ToAnsiPrefix(name, codes, kMaxNameLength));
    const std::array<LetterClass, 256>& classes = LetterClasses();
    for (int i = 0; i < sums.letters; ++i) {
        const LetterClass letter = classes[static_cast<LetterCode>(codes[i])];
        sums.whole += letter.value;
        (letter.vowel ? sums.vowels : sums.consonants) += letter.value;
        if (letter.value != 0)
            ++sums.digitCount[static_cast<std::size_t>(letter.value - 1)];
    }
    return sums;
}

int NameNumber(int letterSum)
{
    return ReduceToDigit(letterSum, SecondStep::FoldToDigit);
}

int BirthDateDigitSum(const QString& dateText)
{
    return DaySum(dateText) + MonthSum(dateText) + YearSum(dateText);
}

int BirthForceNumber(const QString& dateText)
{
    return ReduceToDigit(BirthDateDigitSum(dateText), SecondStep::SumFirstTwoDigits);
}

int RealityNumber(int destiny, int birthForce)
{
    return ReduceToDigit(destiny + birthForce, SecondStep::FoldToDigit);
}

PlaneValues PlanesOfExpression(const DigitCounts& counts)
{
    PlaneValues planes{};
    for (std::size_t plane = 0; plane < kPlaneDigits.size(); ++plane) {
        int raw = 0;
        for (const int digit : kPlaneDigits[plane]) {
            if (digit != 0)
                raw += digit * counts[static_cast<std::size_t>(digit - 1)];
        }
        planes[plane] = ReduceToDigit(raw, SecondStep::FoldToDigit);
    }
    return planes;
}

int PlaneTotal(const PlaneValues& planes)
{
    const int sum = std::accumulate(planes.begin(), planes.end(), 0);
    return ReduceToDigit(sum, SecondStep::SumFirstTwoDigits);
}

std::optional<NumberProfile> CalculateNumberProfile(const QString& name, const QString& dateText)
{
    const NameSums sums = SumNameLetters(name);
    if (sums.letters == 0)
        return std::nullopt;
    NumberProfile profile;
    profile.destiny = NameNumber(sums.whole);
    profile.heart = NameNumber(sums.vowels);
    profile.birthForce = BirthForceNumber(dateText);
    profile.appearance = NameNumber(sums.consonants);
    profile.reality = RealityNumber(profile.destiny, profile.birthForce);
    profile.digitCount = sums.digitCount;
    profile.planes = PlanesOfExpression(profile.digitCount);
    profile.planeTotal = PlaneTotal(profile.planes);
    return profile;
}

} // namespace zifarion
