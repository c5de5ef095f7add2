#include "PlaneTopics.h"

#include "LibraryCatalogue.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <vector>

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
                sink.appendTextLines(FileOn(kPlaneShelves[plane], QString::number(value)));
        }
    }
}

// The bands of a digit's count: 3 or 4 its plain text, 5 or more its "-5"
// text, 0 its "-0" text. Digit 1 takes "-0" for any count below 3 and digit 8
// takes "-5" for a count of 2 as well.
std::optional<QString> IntensitySuffix(int digit, int count)
{
    if (count == 3 || count == 4)
        return QString();
    if (count > 4 || (digit == 8 && count == 2))
        return QStringLiteral("-5");
    if ((digit == 1 && count < 3) || count == 0)
        return QStringLiteral("-0");
    return std::nullopt;
}

void SelectIntensityText(int digit, int count, TopicSink& sink)
{
    if (const std::optional<QString> suffix = IntensitySuffix(digit, count))
        sink.appendTextLines(FileOn(Shelf::Intensity, QString::number(digit) + *suffix));
}

void SelectGroupSummary(const TopicInputs& inputs, std::initializer_list<int> digits,
                        const QString& key, TopicSink& sink)
{
    // All counts of the group are read before any is tested.
    std::vector<int> counts;
    for (const int digit : digits)
        counts.push_back(inputs.digitCountOf(digit));
    if (std::any_of(counts.begin(), counts.end(), [](int count) { return count > 4; }))
        sink.appendTextLines(FileOn(Shelf::GroupSummary, key));
}
} // namespace

void SelectPlaneAndIntensityTexts(const TopicInputs& inputs, TopicSink& sink)
{
    SelectPlaneTexts(inputs, sink);
    for (int digit = 1; digit <= 9; ++digit)
        SelectIntensityText(digit, inputs.digitCountOf(digit), sink);
    SelectGroupSummary(inputs, {1, 8}, QStringLiteral("1-8"), sink);
    SelectGroupSummary(inputs, {2, 3, 6}, QStringLiteral("2-3-6"), sink);
    SelectGroupSummary(inputs, {5}, QStringLiteral("5"), sink);
    SelectGroupSummary(inputs, {7, 9}, QStringLiteral("7-9"), sink);
    SelectGroupSummary(inputs, {8}, QStringLiteral("8"), sink);
}

} // namespace zifarion
