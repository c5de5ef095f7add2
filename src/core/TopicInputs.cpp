#include "TopicInputs.h"

namespace zifarion {

TopicInputs InputsFor(const QString& name, const QString& dateText,
                      const std::optional<NumberProfile>& profile)
{
    TopicInputs inputs;
    inputs.name = name;
    inputs.birthDate = dateText;
    if (!profile)
        return inputs;
    inputs.destiny = QString::number(profile->destiny);
    inputs.birthForce = QString::number(profile->birthForce);
    inputs.heart = QString::number(profile->heart);
    inputs.appearance = QString::number(profile->appearance);
    inputs.reality = QString::number(profile->reality);
    for (std::size_t i = 0; i < inputs.digitCount.size(); ++i)
        inputs.digitCount[i] = QString::number(profile->digitCount[i]);
    for (std::size_t i = 0; i < inputs.planes.size(); ++i)
        inputs.planes[i] = QString::number(profile->planes[i]);
    inputs.planeTotal = QString::number(profile->planeTotal);
    return inputs;
}

} // namespace zifarion
