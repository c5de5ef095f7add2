/*
 * Lays out an already calculated Square as Russian text, either as the full working or as a
 * one-line list of its working numbers. SquareWorkingText builds the long form from top to bottom:
 * date digits, working numbers, cells, lines. The sums are never worked out here: each is read
 * from the Square and printed after its terms, so the text is right only if the Square's fields
 * agree with one another. Both entry points look at the Square's rule to decide whether 19 is
 * mentioned.
 */
#include "SquareWorking.h"

#include "DateText.h"

#include <QStringList>

namespace zifarion {

namespace {
// The longest caption set to this width, "Четвёртое:", takes 10 characters, so at least two spaces
// precede the text.
constexpr int kSquareCaptionWidth = 12;
// "Стабильность (3-6-9):" takes 21 characters and still leaves a gap before the sum.
constexpr int kLineCaptionWidth = 25;

QString WorkingLine(const QString& text)
{
    return QStringLiteral("  ") + text + u'\n';
}

// "0 + 5 + 1 = 6".
template <typename Digits> QString SumLine(const Digits& digits, int sum)
{
    // A template because the date digits come as a std::array and the other callers pass a QList.
    // The sum is printed as given, not checked against the terms.
    QStringList terms;
    for (const int digit : digits)
        terms << QString::number(digit);
    return terms.join(QStringLiteral(" + ")) + QStringLiteral(" = ") + QString::number(sum);
}

// The digit sum of `number` as a step: "3 + 4 = 7", or the number alone when
// it has one digit and so stays.
QString DigitSumLine(int number, int sum)
{
    // Digits are added in one step only, so 29 gives "2 + 9 = 11" and stops there. Below 10 `sum`
    // is not used, and a minus sign cannot reach the digit loop.
    if (number < 10)
        return QStringLiteral("%1 (одна цифра остаётся)").arg(number);
    QList<int> digits;
    for (const QChar c : QString::number(number))
        digits << c.digitValue();
    return SumLine(digits, sum);
}

QString Captioned(const QString& caption, const QString& text)
{
    return WorkingLine((caption + u':').leftJustified(kSquareCaptionWidth) + text);
}

// The text depends on the rule. For 01.02.2003 the digits add up to 8 and the line reads "8 + 19 =
// 27"; for 05.01.1990 they add up to 25 and it reads "25 − 2 × 5 = 15".
QString ThirdNumberText(const Square& square)
{
    const int first = square.workingNumbers[0];
    const int third = square.workingNumbers[2];
    QString text;
    if (square.rule == ThirdNumberRule::NineteenAdded) {
        text += Captioned(QStringLiteral("Третье"),
                          QStringLiteral("%1 + %2 = %3").arg(first).arg(kSquareAddend).arg(third));
        text += WorkingLine(QStringLiteral("Рождение в %1 году или позже: к первому числу "
                                           "прибавляется %2,")
                                .arg(kSquareRuleYear)
                                .arg(kSquareAddend));
        text += WorkingLine(QStringLiteral("и цифры числа %1 тоже считаются: вычитание дало бы "
                                           "многим таким датам")
                                .arg(kSquareAddend));
        text += WorkingLine(QStringLiteral("ноль или меньше."));
        return text;
    }
    text +=
        Captioned(QStringLiteral("Третье"),
                  QStringLiteral("%1 − 2 × %2 = %3").arg(first).arg(square.dayDigit).arg(third));
    text += WorkingLine(QStringLiteral("Рождение до %1 года: из первого числа вычитается "
                                       "удвоенная первая")
                            .arg(kSquareRuleYear));
    // Both day digits are shown so that the skipped zero can be seen: "05 → 5", but "12 → 1".
    text += WorkingLine(QStringLiteral("цифра дня, не считая нуля: %1%2 → %3.")
                            .arg(square.dateDigits[0])
                            .arg(square.dateDigits[1])
                            .arg(square.dayDigit));
    return text;
}
} // namespace

// For 01.02.2003 this gives "8, 8, 27, 9 и 19". The 19 stands apart because it is counted without
// being a working number.
QString WorkingNumbersText(const Square& square)
{
    QStringList numbers;
    for (const int number : square.workingNumbers)
        numbers << QString::number(number);
    QString text = numbers.join(QStringLiteral(", "));
    if (square.rule == ThirdNumberRule::NineteenAdded)
        text += QStringLiteral(" и %1").arg(kSquareAddend);
    return text;
}

QString SquareWorkingText(const Square& square)
{
    QString text =
        QStringLiteral("Ход расчёта квадрата Пифагора: %1\n").arg(DateText(square.birthDate));

    text += QStringLiteral("\nЦИФРЫ ДАТЫ\n");
    QStringList digits;
    for (const int digit : square.dateDigits)
        digits << QString::number(digit);
    // Zeros stay in the row because the reader should recognise the whole date, though no cell
    // exists for them.
    text += WorkingLine(digits.join(u' ') + QStringLiteral("   (ДД ММ ГГГГ; нули не считаются)"));

    const std::array<int, 4>& numbers = square.workingNumbers;
    text += QStringLiteral("\nРАБОЧИЕ ЧИСЛА\n");
    text += Captioned(QStringLiteral("Первое"),
                      SumLine(square.dateDigits, numbers[0]) + QStringLiteral("   (цифры даты)"));
    // The second number is explained from the first, and the fourth below from the third, hence
    // the index pairs 0, 1 and 2, 3.
    text += Captioned(QStringLiteral("Второе"), DigitSumLine(numbers[0], numbers[1]));
    text += ThirdNumberText(square);
    text += Captioned(QStringLiteral("Четвёртое"), DigitSumLine(numbers[2], numbers[3]));

    text += QStringLiteral("\nКЛЕТКИ\n");
    QStringList counted;
    for (const int number : square.countedNumbers())
        counted << QString::number(number);
    text += WorkingLine(
        QStringLiteral("Считаются цифры даты и чисел %1.").arg(counted.join(QStringLiteral(", "))));
    for (int digit = 1; digit <= 9; ++digit) {
        // The count follows the repeated digits, so an empty cell reads "— (0)".
        text += Captioned(QStringLiteral("Клетка %1").arg(digit),
                          QStringLiteral("%1 (%2)")
                              .arg(CellText(digit, square.cell(digit)))
                              .arg(square.cell(digit)));
    }

    text += QStringLiteral("\nЛИНИИ\n");
    for (const SquareLineEntry& entry : kSquareLines) {
        // Empty cells stay in as zeros, so each line shows three terms, as in "3 + 0 + 1 = 4".
        QList<int> counts;
        for (const int digit : entry.digits)
            counts << square.cell(digit);
        QString caption = CaptionOf(entry.line);
        // Captions are kept in lower case for use inside a sentence. Here one opens a row, and
        // indexing its first character needs it not to be empty.
        caption[0] = caption[0].toUpper();
        caption += QStringLiteral(" (%1):").arg(DigitsOf(entry.line));
        text += WorkingLine(caption.leftJustified(kLineCaptionWidth) +
                            SumLine(counts, square.line(entry.line)));
    }
    return text;
}

} // namespace zifarion
