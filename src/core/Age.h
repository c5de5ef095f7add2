#pragma once

#include <QDate>

#include <optional>

namespace zifarion {

// The full years of someone born on `birth` on the day `day`; a person born
// on 29 February has their birthday on 1 March in other years. Nothing for a
// day before the birth.
std::optional<int> AgeOn(QDate birth, QDate day);

} // namespace zifarion
