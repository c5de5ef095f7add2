#include "NumberProfile.h"

#include "AnsiCodec.h"
#include "DateText.h"
#include "LetterTables.h"
#include "Reduction.h"

#include <numeric>

namespace zifarion {

namespace {
using LetterTable = int (*)(LetterCode);
using LetterRow = std::array<int, kMaxNameLength>;

LetterRow FillRow(const LetterCodes& codes, LetterTable table)
{
    LetterRow row{};
    const auto length = std::min<qsizetype>(codes.size(), kMaxNameLength);
    for (qsizetype i = 0; i < length; ++i)
        row[static_cast<std::size_t>(i)] = table(static_cast<LetterCode>(codes[i]));
    return row;
}

int RowSum(const LetterRow& row)
{
    return std::accumulate(row.begin(), row.end(), 0);
}

int NameNumber(const LetterCodes& codes, LetterTable table)
{
    return ReduceToDigit(RowSum(FillRow(codes, table)), SecondStep::FoldToDigit);
}

// Each digit feeds one plane, weighted by its own value.
constexpr std::array<std::array<int, 3>, kPlaneCount> kPlaneDigits = {{
    {4, 5, 0},
    {1, 8, 0},
    {2, 3, 6},
    {7, 9, 0},
}};
} // namespace

LetterCodes NameLetterCodes(const QString& name)
{
    return ToAnsi(name).left(kMaxNameLength);
}

int DestinyNumber(const LetterCodes& codes)
{
    return NameNumber(codes, LetterValue);
}

int HeartNumber(const LetterCodes& codes)
{
    return NameNumber(codes, VowelValue);
}

int AppearanceNumber(const LetterCodes& codes)
{
    return NameNumber(codes, ConsonantValue);
}

int BirthForceNumber(const QString& dateText)
{
    const int sum = DaySum(dateText) + MonthSum(dateText) + YearSum(dateText);
    return ReduceToDigit(sum, SecondStep::SumFirstTwoDigits);
}

int RealityNumber(int destiny, int birthForce)
{
    return ReduceToDigit(destiny + birthForce, SecondStep::FoldToDigit);
}

DigitCounts CountDigits(const LetterCodes& codes)
{
    DigitCounts counts{};
    for (const int value : FillRow(codes, LetterValue)) {
        if (value >= 1 && value <= 9)
            ++counts[static_cast<std::size_t>(value - 1)];
    }
    return counts;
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
    const LetterCodes codes = NameLetterCodes(name);
    if (codes.isEmpty())
        return std::nullopt;
    NumberProfile profile;
    profile.destiny = DestinyNumber(codes);
    profile.heart = HeartNumber(codes);
    profile.birthForce = BirthForceNumber(dateText);
    profile.appearance = AppearanceNumber(codes);
    profile.reality = RealityNumber(profile.destiny, profile.birthForce);
    profile.digitCount = CountDigits(codes);
    profile.planes = PlanesOfExpression(profile.digitCount);
    profile.planeTotal = PlaneTotal(profile.planes);
    return profile;
}

} // namespace zifarion
