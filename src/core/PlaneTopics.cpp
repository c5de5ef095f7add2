#include "PlaneTopics.h"

#include "LibraryCatalogue.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace zifarion {

namespace {
// The physical, mental, emotional and intuitive planes, then their total.
constexpr Shelf kPlaneShelves[] = {Shelf::PhysicalPlane, Shelf::MentalPlane, Shelf::EmotionalPlane,
                                   Shelf::IntuitivePlane, Shelf::PlaneTotal};

// Each plane is tested for equality with one value per step, in this order.
constexpr int kPlaneValueOrder[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0};

void SelectPlaneTexts(const TopicInputs& inputs, TopicSink& sink)
{
    for (std::size_t plane = 0; plane < std::size(kPlaneShelves); ++plane) {
        for (const int value : kPlaneValueOrder) {
            if (inputs.planeNumber(plane) == value)
                UseFileOn(kPlaneShelves[plane], value, {}, sink.appendingTextLines());
        }
    }
}

// The bands of a digit's count: 3 or 4 its plain text, 5 or more its "-5"
// text, 0 its "-0" text. Digit 1 takes "-0" for any count below 3 and digit 8
// takes "-5" for a count of 2 as well.
std::optional<std::string_view> IntensitySuffix(int digit, int count)
{
    if (count == 3 || count == 4)
        return "";
    if (count > 4 || (digit == 8 && count == 2))
        return "-5";
    if ((digit == 1 && count < 3) || count == 0)
        return "-0";
    return std::nullopt;
}

void SelectIntensityText(int digit, int count, TopicSink& sink)
{
    if (const std::optional<std::string_view> suffix = IntensitySuffix(digit, count))
        UseFileOn(Shelf::Intensity, digit, *suffix, sink.appendingTextLines());
}

void SelectGroupSummary(const TopicInputs& inputs, std::initializer_list<int> digits,
                        QStringView key, TopicSink& sink)
{
    // All counts of the group are read before any is tested.
    std::array<int, 3> counts{};
    std::size_t read = 0;
    for (const int digit : digits)
        counts[read++] = inputs.digitCountOf(digit);
    if (std::any_of(counts.begin(), counts.begin() + read, [](int count) { return count > 4; }))
        UseFileOn(Shelf::GroupSummary, key, sink.appendingTextLines());
}
} // namespace

void SelectPlaneAndIntensityTexts(const TopicInputs& inputs, TopicSink& sink)
{
    SelectPlaneTexts(inputs, sink);
    for (int digit = 1; digit <= 9; ++digit)
        SelectIntensityText(digit, inputs.digitCountOf(digit), sink);
    SelectGroupSummary(inputs, {1, 8}, u"1-8", sink);
    SelectGroupSummary(inputs, {2, 3, 6}, u"2-3-6", sink);
    SelectGroupSummary(inputs, {5}, u"5", sink);
    SelectGroupSummary(inputs, {7, 9}, u"7-9", sink);
    SelectGroupSummary(inputs, {8}, u"8", sink);
}

} // namespace zifarion
