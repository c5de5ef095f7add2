/*
 * Compares CalculateNumberProfile with a second, step-by-step calculation on 100,000 random names
 * and dates. Inputs makes the names and dates, reference::Calculate works out the profile from the
 * code page bytes of the name and the characters of the date, and Outcome turns either result into
 * one line of text. Two results agree when these lines are equal, which also covers a missing
 * profile and the message of a failed conversion.
 */
#include "core/AnsiCodec.h"
#include "core/Error.h"
#include "core/NumberProfile.h"
#include "core/StrictInt.h"

#include <QDate>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace zifarion;

namespace {

// The calculation written out step by step as the main window describes it:
// rows of twelve letter values, decimal texts read back digit by digit.
namespace reference {

// Numbers the capitals from code 192 on in runs of 1 to 9, so code 223 gives 31 % 9 + 1 = 5. Ё
// lies outside that block and gets the value that Е has by the formula, 5 % 9 + 1 = 6. Other codes
// give 0, among them small letters and the '?' of a character the code page lacks.
int LetterValue(unsigned char code)
{
    if (code == 168) // Ё
        return 6;
    return code >= 192 && code <= 223 ? (code - 192) % 9 + 1 : 0;
}

bool IsVowel(unsigned char code)
{
    return QByteArray("\xc0\xc5\xa8\xc8\xce\xd3\xdb\xdd\xde\xdf").contains(static_cast<char>(code));
}

// Reads no further than the second digit, so 108 gives 1 + 0 = 1. A one-digit x would leave an
// empty second text and make StrToInt throw, so callers pass 10 or more.
int SumFirstTwoDigits(int x)
{
    const QString digits = QString::number(x);
    return StrToInt(digits.mid(0, 1)) + StrToInt(digits.mid(1, 1));
}

// Gives the repeated digit sum in one step for 10 to 108, the most that twelve letters of value 9
// can reach: 18 gives 17 % 9 + 1 = 9. Other values come back unchanged.
int FoldToDigit(int x)
{
    return x >= 10 && x <= 108 ? (x - 1) % 9 + 1 : x;
}

int ReduceFolding(int x)
{
    if (x <= 9)
        return x;
    const int r = SumFirstTwoDigits(x);
    return r > 9 ? FoldToDigit(r) : r;
}

// Two digits add up to 18 at most, so a second sum is enough to reach one digit: 19 gives 10 and
// then 1.
int ReduceSumming(int x)
{
    if (x <= 9)
        return x;
    const int r = SumFirstTwoDigits(x);
    return r > 9 ? SumFirstTwoDigits(r) : r;
}

std::optional<NumberProfile> Calculate(const QString& name, const QString& date)
{
    // ToAnsi gives one byte per character, also outside the basic plane, so the cut falls after
    // twelve characters.
    const QByteArray codes = ToAnsi(name).left(12);
    // This is decided before the date is read, so an empty name gives no profile even when the
    // date is unreadable.
    if (codes.isEmpty())
        return std::nullopt;
    // Cells beyond a short name stay 0, which adds nothing to the sums and is not among the digits
    // counted below.
    int whole[12] = {}, vowels[12] = {}, consonants[12] = {};
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const auto code = static_cast<unsigned char>(codes[i]);
        whole[i] = LetterValue(code);
        vowels[i] = IsVowel(code) ? LetterValue(code) : 0;
        consonants[i] = IsVowel(code) ? 0 : LetterValue(code);
    }
    const auto sum = [](const int(&row)[12]) {
        int s = 0;
        for (const int value : row)
            s += value;
        return s;
    };
    NumberProfile p;
    p.destiny = ReduceFolding(sum(whole));
    p.heart = ReduceFolding(sum(vowels));
    int dateSum = 0;
    // Positions count from 1 and pass over the dots at 3 and 6, so what stands there is never
    // read. In a date cut short mid() gives an empty text, and StrToInt throws.
    for (const int position : {1, 2, 4, 5, 7, 8, 9, 10})
        dateSum += StrToInt(date.mid(position - 1, 1));
    p.birthForce = ReduceSumming(dateSum);
    p.appearance = ReduceFolding(sum(consonants));
    p.reality = ReduceFolding(p.destiny + p.birthForce);
    for (int k = 1; k <= 9; ++k)
        p.digitCount[k - 1] = static_cast<int>(std::count(std::begin(whole), std::end(whole), k));
    const auto c = [&p](int digit) { return p.digitCount[digit - 1]; };
    // A digit times its count is the sum of the letters with that value. Two letters of value 5
    // and none of value 4 give 10, which the loop below turns into 1.
    const int raw[] = {4 * c(4) + 5 * c(5), 1 * c(1) + 8 * c(8), 2 * c(2) + 3 * c(3) + 6 * c(6),
                       7 * c(7) + 9 * c(9)};
    for (int plane = 0; plane < 4; ++plane)
        p.planes[plane] = raw[plane] > 9 ? FoldToDigit(SumFirstTwoDigits(raw[plane])) : raw[plane];
    p.planeTotal = ReduceSumming(p.planes[0] + p.planes[1] + p.planes[2] + p.planes[3]);
    return p;
}

} // namespace reference

// What a calculation gave, written out: its numbers, that there were none,
// or the message of the conversion that failed.
template <typename Calculation> std::string Outcome(Calculation calculate)
{
    try {
        const std::optional<NumberProfile> p = calculate();
        if (!p)
            return "no profile";
        QString text = QStringLiteral("%1 %2 %3 %4 %5 |")
                           .arg(p->destiny)
                           .arg(p->birthForce)
                           .arg(p->heart)
                           .arg(p->appearance)
                           .arg(p->reality);
        for (const int count : p->digitCount)
            text += QStringLiteral(" %1").arg(count);
        text += QStringLiteral(" |");
        for (const int plane : p->planes)
            text += QStringLiteral(" %1").arg(plane);
        return (text + QStringLiteral(" | %1").arg(p->planeTotal)).toStdString();
    } catch (const ConversionError& error) {
        return "error " + error.message().toStdString();
    }
}

// Names mostly of capitals, with everything else a name field can hold mixed
// in: small letters, Latin, digits, signs, characters outside the code page
// (one of them outside the basic plane) and a lone surrogate.
class Inputs {
public:
    QString name()
    {
        static const QString capitals = QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
        static const QStringList others = {
            QStringLiteral("а"),      QStringLiteral("ё"), QStringLiteral("я"),
            QStringLiteral("A"),      QStringLiteral("z"), QStringLiteral("7"),
            QStringLiteral("-"),      QStringLiteral(" "), QStringLiteral("€"),
            QStringLiteral("\u4e00"), QStringLiteral("😀"), QString(QChar(0xd800))};
        QString text;
        // The length is 0 to 15, so empty names and names beyond the twelve characters that count
        // both occur.
        const int length = pick(16);
        for (int i = 0; i < length; ++i)
            text += pick(4) > 0 ? QString(capitals[pick(capitals.size())])
                                : others[pick(others.size())];
        return text;
    }

    QString date()
    {
        // 3,650,000 days are a little under 9,994 years, so the year keeps four digits and the
        // text ten characters.
        const QString text = QDate(1, 1, 1).addDays(pick(3'650'000)).toString("dd.MM.yyyy");
        switch (pick(40)) {
        case 0: // one character spoilt
            return QString(text).replace(pick(text.size()), 1, QString("x.-+ ٣9"[pick(7)]));
        case 1: // cut short
            return text.left(pick(text.size()));
        default:
            return text;
        }
    }

private:
    int pick(qsizetype below)
    {
        // Both bounds of the distribution are included, hence the - 1. below must be at least 1.
        return std::uniform_int_distribution<int>(0, static_cast<int>(below) - 1)(m_random);
    }
    // The fixed seed repeats the same inputs on each run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 m_random{1960};
};

TEST(NumberProfileReference, AgreesOnAHundredThousandRandomNamesAndDates)
{
    Inputs inputs;
    int failures = 0;
    for (int i = 0; i < 100'000; ++i) {
        const QString name = inputs.name();
        const QString date = inputs.date();
        const std::string expected = Outcome([&] { return reference::Calculate(name, date); });
        const std::string actual = Outcome([&] { return CalculateNumberProfile(name, date); });
        // Each mismatch is counted, but only the first five are printed.
        if (expected != actual && ++failures <= 5)
            ADD_FAILURE() << name.toStdString() << ";" << date.toStdString() << ": " << actual
                          << " where the reference gives " << expected;
    }
    EXPECT_EQ(failures, 0);
}

} // namespace
