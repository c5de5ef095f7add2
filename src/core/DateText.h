#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace zifarion {

// A date as the program writes it: dd.MM.yyyy with a zero-padded four-digit
// year, so the digits always stand at the same places.
QString DateText(QDate date);
// The same into `text`, which keeps its memory from one date to the next.
void WriteDateText(QDate date, QString& text);

// A date whose year has four digits (1 to 9999): the program computes only
// with such dates, since it reads the digits at fixed places. A system clock
// beyond them is refused, not cut to its first four year digits.
bool HasFourDigitYear(QDate date);

// Reads one character of a date text as a number; position counts from 1.
// A character that is no digit, or a position past the end (empty text),
// throws ConversionError naming it.
int DateDigitAt(const QString& dateText, int position);

// The digit sums of the three parts of a date text. Each appends the digits
// it adds to `digits` when it is given.
int DaySum(const QString& dateText, QList<int>* digits = nullptr);
int MonthSum(const QString& dateText, QList<int>* digits = nullptr);
int YearSum(const QString& dateText, QList<int>* digits = nullptr);

} // namespace zifarion
