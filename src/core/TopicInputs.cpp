/*
 * Lets topics read the same numbers from a calculated profile or from text fields. The two
 * templates pick the field by name, which works because both sources name their fields alike;
 * FieldTexts then passes the chosen text through StrToInt, so a bad field throws only when it is
 * read.
 */
#include "TopicInputs.h"

#include "StrictInt.h"

namespace zifarion {

namespace {
template <typename Fields> const auto& NumberOf(const Fields& fields, ProfileNumber which)
{
    switch (which) {
    case ProfileNumber::BirthForce:
        return fields.birthForce;
    case ProfileNumber::Heart:
        return fields.heart;
    case ProfileNumber::Appearance:
        return fields.appearance;
    case ProfileNumber::Reality:
        return fields.reality;
    case ProfileNumber::Destiny:
        break;
    }
    // Destiny leaves the switch to return here, so control cannot run off the end.
    return fields.destiny;
}

// An index past the last plane selects the total.
template <typename Fields> const auto& PlaneOf(const Fields& fields, std::size_t plane)
{
    return plane < fields.planes.size() ? fields.planes[plane] : fields.planeTotal;
}
} // namespace

int ProfileInputs::number(ProfileNumber which) const
{
    return NumberOf(m_profile, which);
}

int ProfileInputs::digitCountOf(int digit) const
{
    // Digit 1 sits at index 0; `digit` must be 1..9, as nothing checks it.
    return m_profile.digitCount[static_cast<std::size_t>(digit - 1)];
}

int ProfileInputs::planeNumber(std::size_t plane) const
{
    return PlaneOf(m_profile, plane);
}

int FieldTexts::number(ProfileNumber which) const
{
    return StrToInt(NumberOf(*this, which));
}

int FieldTexts::digitCountOf(int digit) const
{
    return StrToInt(digitCount[static_cast<std::size_t>(digit - 1)]);
}

int FieldTexts::planeNumber(std::size_t plane) const
{
    return StrToInt(PlaneOf(*this, plane));
}

} // namespace zifarion
