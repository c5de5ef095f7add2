#include "TopicInputs.h"

#include <array>

namespace zifarion {

namespace {
// Every field of a calculation holds a small number; their texts are made
// once and shared.
QString NumberText(int number)
{
    static const std::array<QString, 109> texts = [] {
        std::array<QString, 109> made;
        for (std::size_t i = 0; i < made.size(); ++i)
            made[i] = QString::number(i);
        return made;
    }();
    if (number >= 0 && number < static_cast<int>(texts.size()))
        return texts[static_cast<std::size_t>(number)];
    return QString::number(number);
}
} // namespace

TopicInputs InputsFor(const QString& name, const QString& dateText,
                      const std::optional<NumberProfile>& profile)
{
    TopicInputs inputs;
    inputs.name = name;
    inputs.birthDate = dateText;
    if (!profile)
        return inputs;
    inputs.destiny = NumberText(profile->destiny);
    inputs.birthForce = NumberText(profile->birthForce);
    inputs.heart = NumberText(profile->heart);
    inputs.appearance = NumberText(profile->appearance);
    inputs.reality = NumberText(profile->reality);
    for (std::size_t i = 0; i < inputs.digitCount.size(); ++i)
        inputs.digitCount[i] = NumberText(profile->digitCount[i]);
    for (std::size_t i = 0; i < inputs.planes.size(); ++i)
        inputs.planes[i] = NumberText(profile->planes[i]);
    inputs.planeTotal = NumberText(profile->planeTotal);
    return inputs;
}

} // namespace zifarion
