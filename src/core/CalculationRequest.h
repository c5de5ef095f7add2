#pragma once

#include <QString>

namespace zifarion {

// What one calculation started from: the name as typed and the dates written
// dd.MM.yyyy. Whatever shows its results later names it by this.
struct CalculationRequest {
    QString name;
    QString birthDate;
    QString today;
};

} // namespace zifarion
