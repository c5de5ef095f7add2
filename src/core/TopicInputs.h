#pragma once

#include "NumberProfile.h"

#include <QString>

#include <array>
#include <optional>

namespace zifarion {

// What a topic window reads from the main window: each number as the decimal
// text its field shows (empty when the field is empty), the name, and the
// birth date written as dd.MM.yyyy. The texts are converted where they are
// used, so a field without a number fails exactly where it is read.
struct TopicInputs {
    QString name;
    QString birthDate;
    QString destiny;
    QString birthForce;
    QString heart;
    QString appearance;
    QString reality;
    std::array<QString, 9> digitCount;
    std::array<QString, kPlaneCount> planes;
    QString planeTotal;
};

// The fields the main window shows for a calculation (all empty without one).
TopicInputs InputsFor(const QString& name, const QString& dateText,
                      const std::optional<NumberProfile>& profile);

} // namespace zifarion
