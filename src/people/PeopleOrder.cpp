/*
 * Sorts people in place by Russian collation of their names, then by birth date.
 */
#include "PeopleOrder.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace zifarion {

void SortByName(QList<Person>& people)
{
    const QCollator collator{QLocale(QLocale::Russian, QLocale::Russia)};
    // Entries equal in both name and date keep their order.
    std::stable_sort(people.begin(), people.end(), [&collator](const Person& a, const Person& b) {
        const int order = collator.compare(a.name, b.name);
        return order != 0 ? order < 0 : a.birthDate < b.birthDate;
    });
}

} // namespace zifarion
