/*
 * Turns a name and a date text into the numbers of a profile. One pass over the letters yields
 * three sums and a count of each value; the sums are reduced to destiny, heart and appearance, and
 * the counts feed the planes, whose digits make the plane total. Reality needs destiny and birth
 * force first. Steps are noted only where a caller passes somewhere to put them, and the results
 * are the same either way.
 */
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

NameSums SumNameLetters(QStringView name, ProfileWorking* working)
{
    // The buffer has room for the longest row of letters, so the limit handed to ToAnsiPrefix must
    // not exceed its size.
    char codes[kMaxNameLength];
    NameSums sums;
    sums.letters = static_cast<int>(ToAnsiPrefix(name, codes, kMaxNameLength));
    const std::array<LetterClass, 256>& classes = LetterClasses();
    for (int i = 0; i < sums.letters; ++i) {
        const LetterClass letter = classes[static_cast<LetterCode>(codes[i])];
        sums.whole += letter.value;
        (letter.vowel ? sums.vowels : sums.consonants) += letter.value;
        // A character of value 0 adds nothing to the sums and must be skipped here, where it would
        // index the place before the first.
        if (letter.value != 0)
            ++sums.digitCount[static_cast<std::size_t>(letter.value - 1)];
        // These notes are appended, so `working` has to come in empty to describe a single
        // calculation. Characters of value 0 are noted too, as terms that add nothing.
        if (working) {
            working->letters.append(
                {FromAnsi(QByteArrayView(codes + i, 1)).at(0), letter.value, letter.vowel});
            working->destiny.terms.append(letter.value);
            (letter.vowel ? working->heart : working->appearance).terms.append(letter.value);
        }
    }
    return sums;
}

int NameNumber(int letterSum, QList<int>* values)
{
    // Twelve letters of at most 9 each add up to 108, the top of the range ReduceToDigit takes; a
    // higher kMaxNameLength would break that bound.
    return ReduceToDigit(letterSum, SecondStep::FoldToDigit, values);
}

int BirthDateDigitSum(const QString& dateText, QList<int>* digits)
{
    return DaySum(dateText, digits) + MonthSum(dateText, digits) + YearSum(dateText, digits);
}

int BirthForceNumber(const QString& dateText, NumberSteps* steps)
{
    // A valid date with a four-digit year stays well inside the range: 29.09.1999 adds up to 48,
    // then 12, then 3.
    return ReduceToDigit(BirthDateDigitSum(dateText, TermsOf(steps)), SecondStep::SumFirstTwoDigits,
                         ValuesOf(steps));
}

int RealityNumber(int destiny, int birthForce, NumberSteps* steps)
{
    NoteTerms(steps, {destiny, birthForce});
    // Two single digits make at most 18, so the first digit sum already ends it: 9 + 8 = 17 gives
    // 8.
    return ReduceToDigit(destiny + birthForce, SecondStep::FoldToDigit, ValuesOf(steps));
}

PlaneValues PlanesOfExpression(const DigitCounts& counts,
                               std::array<PlaneSteps, kPlaneCount>* steps)
{
    PlaneValues planes{};
    for (std::size_t plane = 0; plane < kPlaneDigits.size(); ++plane) {
        PlaneSteps* noted = steps ? &(*steps)[plane] : nullptr;
        int raw = 0;
        for (const int digit : kPlaneDigits[plane]) {
            // A 0 only fills up a row that has fewer than three digits, and has no count to read.
            if (digit == 0)
                continue;
            const int count = counts[static_cast<std::size_t>(digit - 1)];
            // One 7 and two 9s make 7 + 18 = 25, which reduces to 7; a plane whose digits are all
            // absent stays 0.
            raw += digit * count;
            if (noted) {
                noted->digits.append(digit);
                noted->counts.append(count);
                noted->steps.terms.append(digit * count);
            }
        }
        planes[plane] =
            ReduceToDigit(raw, SecondStep::FoldToDigit, noted ? &noted->steps.values : nullptr);
    }
    return planes;
}

int PlaneTotal(const PlaneValues& planes, NumberSteps* steps)
{
    if (steps)
        steps->terms = QList<int>(planes.begin(), planes.end());
    const int sum = std::accumulate(planes.begin(), planes.end(), 0);
    // Four digits make at most 36, and a sum of 29 goes by way of 11 to 2.
    return ReduceToDigit(sum, SecondStep::SumFirstTwoDigits, ValuesOf(steps));
}

std::optional<NumberProfile> CalculateNumberProfile(const QString& name, const QString& dateText,
                                                    ProfileWorking* working)
{
    const NameSums sums = SumNameLetters(name, working);
    // Only a name from which no character was taken ends here, before the date text is read.
    // Characters that all lack a value still give a profile, with destiny 0.
    if (sums.letters == 0)
        return std::nullopt;
    // Picks one member of `working`, or null when no steps are wanted.
    const auto noted = [working](NumberSteps ProfileWorking::*steps) {
        return working ? &(working->*steps) : nullptr;
    };
    NumberProfile profile;
    profile.destiny = NameNumber(sums.whole, ValuesOf(noted(&ProfileWorking::destiny)));
    profile.heart = NameNumber(sums.vowels, ValuesOf(noted(&ProfileWorking::heart)));
    profile.birthForce = BirthForceNumber(dateText, noted(&ProfileWorking::birthForce));
    profile.appearance = NameNumber(sums.consonants, ValuesOf(noted(&ProfileWorking::appearance)));
    profile.reality =
        RealityNumber(profile.destiny, profile.birthForce, noted(&ProfileWorking::reality));
    profile.digitCount = sums.digitCount;
    profile.planes = PlanesOfExpression(profile.digitCount, working ? &working->planes : nullptr);
    profile.planeTotal = PlaneTotal(profile.planes, noted(&ProfileWorking::planeTotal));
    return profile;
}

} // namespace zifarion
