#pragma once

#include "Person.h"

#include <QList>

namespace zifarion {

// By name in Russian alphabetical order (Ё beside Е), then by birth date.
void SortByName(QList<Person>& people);

} // namespace zifarion
