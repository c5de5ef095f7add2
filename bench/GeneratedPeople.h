#pragma once

#include <QByteArray>
#include <QList>

// Batch lines "NAME;DD.MM.YYYY" in UTF-8: names of 1 to 12 random Cyrillic
// capitals and real dates of 1900 to 2099, the same every run.
QList<QByteArray> GeneratedPeople(int count);
