/*
 * Writes the working of a pair as plain text in three parts: the rule, a line for each paired
 * number, and the text chosen. It calculates no number itself but prints the steps that Compare
 * left in each PairedValue.
 */
#include "CompatibilityWorking.h"

#include "WorkingText.h"

namespace zifarion {

namespace {
// The longest caption takes 20 characters with its colon, so at least two spaces stand before the
// steps.
constexpr int kCaptionWidth = 22;

QString Line(const QString& text)
{
    return QStringLiteral("  ") + text + u'\n';
}

QString Person(const Calculation& calculation)
{
    // Both places are filled in one call, so a "%2" typed in a name stays as it is.
    return QStringLiteral("%1, %2").arg(calculation.request.name, calculation.request.birthDate);
}
} // namespace

QString CompatibilityWorkingText(const Compatibility& pair)
{
    QString text = QStringLiteral("Ход расчёта совместимости: %1 и %2\n")
                       .arg(Person(pair.first), Person(pair.second));
    text += QStringLiteral("\nПРАВИЛО\n");
    text += Line(QStringLiteral("Число пары — сумма одноимённых чисел двоих, сведённая к одной"));
    text += Line(QStringLiteral("цифре, как число реальности: 10 → 1, 11 → 2, … 18 → 9."));
    text += Line(QStringLiteral("Число 0 (нет гласных или согласных) ничего не прибавляет."));

    text += QStringLiteral("\nЧИСЛА ПАРЫ (%1 + %2)\n")
                .arg(pair.first.request.name, pair.second.request.name);
    for (const PairedNumberEntry& entry : kPairedNumbers) {
        QString line = (CaptionOf(entry.number) + u':').leftJustified(kCaptionWidth) +
                       StepsLine(pair.valueOf(entry.number).steps);
        // Only the personal year depends on the day; the first person's day serves both, as the
        // two calculations are made for the same one.
        if (entry.number == PairedNumber::PersonalYear)
            line += QStringLiteral("   (на %1)").arg(pair.first.request.today);
        text += Line(line);
    }

    const PairedValue& forces = pair.valueOf(PairedNumber::BirthForce);
    text += QStringLiteral("\nТЕКСТ ПАРЫ\n");
    text += Line(QStringLiteral("Выбран по числам силы рождения %1 и %2, меньшее первым:")
                     .arg(forces.first)
                     .arg(forces.second));
    text += Line(pair.pairText().relativePath());
    return text;
}

} // namespace zifarion
