/*
 * Counts full years as the difference of the years, less one before the birthday.
 */
#include "Age.h"

#include <utility>

namespace zifarion {

std::optional<int> AgeOn(QDate birth, QDate day)
{
    if (!birth.isValid() || !day.isValid() || day < birth)
        return std::nullopt;
    // Month decides before day: from 29 February 2000 to 28 February 2001 is 1 − 1 = 0 years.
    const bool birthdayReached =
        std::pair(day.month(), day.day()) >= std::pair(birth.month(), birth.day());
    return day.year() - birth.year() - (birthdayReached ? 0 : 1);
}

} // namespace zifarion
