/*
 * Pairs the finished calculations of two people into one Compatibility. Compare takes both over,
 * computes the square of each birth date and then fills one PairedValue per row of kPairedNumbers,
 * with NumberOf fetching the number a row stands for. The text of the pair is not stored but
 * looked up from the two birth forces when asked for.
 */
#include "Compatibility.h"

#include "BirthDate.h"
#include "LibraryCatalogue.h"
#include "Reduction.h"

#include <algorithm>
#include <utility>

namespace zifarion {

QString CaptionOf(PairedNumber number)
{
    // The enumerator's value is the index, so the rows of kPairedNumbers must stay in the order of
    // PairedNumber.
    const std::u16string_view caption = kPairedNumbers[static_cast<std::size_t>(number)].caption;
    return QString::fromUtf16(caption.data(), static_cast<qsizetype>(caption.size()));
}

int NumberOf(const Calculation& calculation, PairedNumber number)
{
    const NumberProfile& profile = calculation.profile;
    switch (number) {
    case PairedNumber::Destiny:
        return profile.destiny;
    case PairedNumber::BirthForce:
        return profile.birthForce;
    case PairedNumber::Heart:
        return profile.heart;
    case PairedNumber::Appearance:
        return profile.appearance;
    case PairedNumber::Reality:
        return profile.reality;
    case PairedNumber::PersonalYear:
        return calculation.cycles.personal.year;
    }
    // Only a value outside the enumeration gets here.
    return 0;
}

Compatibility Compare(Calculation first, Calculation second)
{
    // Both arguments are moved from here, so everything below reads pair.first and pair.second.
    Compatibility pair{std::move(first), std::move(second), {}, {}, {}};
    pair.firstSquare = SquareOf(BirthDate::Read(pair.first.request.birthDate).date());
    pair.secondSquare = SquareOf(BirthDate::Read(pair.second.request.birthDate).date());
    for (const PairedNumberEntry& entry : kPairedNumbers) {
        PairedValue& value = pair.numbers[static_cast<std::size_t>(entry.number)];
        value.first = NumberOf(pair.first, entry.number);
        value.second = NumberOf(pair.second, entry.number);
        // For 7 and 8 the sum is 15, which folds to 6.
        NoteTerms(&value.steps, {value.first, value.second});
        value.together =
            ReduceToDigit(value.first + value.second, SecondStep::FoldToDigit, &value.steps.values);
    }
    return pair;
}

QString PairTextKey(int firstBirthForce, int secondBirthForce)
{
    // The shelf lists each unordered pair once, smaller first, so "9-3" would match no entry.
    return QStringLiteral("%1-%2")
        .arg(std::min(firstBirthForce, secondBirthForce))
        .arg(std::max(firstBirthForce, secondBirthForce));
}

LibraryFile Compatibility::pairText() const
{
    return FileOn(Shelf::Pair, PairTextKey(first.profile.birthForce, second.profile.birthForce));
}

} // namespace zifarion
