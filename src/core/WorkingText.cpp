/*
 * Writes the steps noted during a calculation as a plain-text report in Russian. WorkingText
 * creates one WorkingWriter and hands it to six section writers in turn; each appends to the same
 * text, so the order of the calls is the order of the report. StepsLine turns a single NumberSteps
 * into a formula and serves nearly all the sections. Numbers are taken from the calculation as
 * noted, not worked out again. `calculation.steps` is dereferenced without a check, so it must be
 * set before the call.
 */
#include "WorkingText.h"

#include <QStringList>

namespace zifarion {

namespace {
// Separates the values of a reduction, as in "19 → 10 → 1".
const QString kArrow = QStringLiteral(" → ");
// The longest captions given to steps(), such as "Число силы рождения", take 20 characters with
// their colon, which leaves two spaces. The plane rows add 6 to make room for their digits.
constexpr int kCaptionWidth = 22;
constexpr int kCellWidth = 3;

QString Joined(const QList<int>& numbers, const QString& separator)
{
    QStringList texts;
    for (const int number : numbers)
        texts << QString::number(number);
    return texts.join(separator);
}

// A line of a small table: its caption, then one narrow cell a column.
QString TableRow(const QString& caption, const QStringList& cells)
{
    // Cells are padded to a common width, so an empty one still holds its column and the rows of a
    // table stay aligned.
    QString row = QStringLiteral("  ") + caption.leftJustified(12);
    for (const QString& cell : cells)
        row += cell.leftJustified(kCellWidth);
    // Trimming is meant for the padding after the last cell but also takes the indent, which is
    // therefore put back.
    return row.trimmed().prepend(QStringLiteral("  ")) + u'\n';
}

// Collects the report. heading() puts a blank line before its text and line() indents by two
// spaces, while raw() adds nothing, so its text must bring its own indent and line end.
class WorkingWriter {
public:
    void heading(const QString& text) { m_text += u'\n' + text + u'\n'; }
    void line(const QString& text) { m_text += QStringLiteral("  ") + text + u'\n'; }
    // `after` follows the formula directly and so carries its own leading spaces.
    void steps(const QString& caption, const NumberSteps& steps, const QString& after = QString())
    {
        line((caption + u':').leftJustified(kCaptionWidth) + StepsLine(steps) + after);
    }
    void raw(const QString& text) { m_text += text; }
    QString text() const { return m_text; }

private:
    QString m_text;
};

// The three lists get one entry for each letter, even where there is nothing to show, because a
// column is matched by position alone.
void WriteLetters(WorkingWriter& out, const ProfileWorking& steps)
{
    QStringList letters;
    QStringList values;
    QStringList vowels;
    for (const LetterStep& letter : steps.letters) {
        letters << QString(letter.character);
        values << QString::number(letter.value);
        // The zero value is tested first: such a character counts neither as vowel nor as
        // consonant, whatever its flag says.
        vowels << (letter.value == 0 ? QString()
                   : letter.vowel    ? QStringLiteral("г")
                                     : QStringLiteral("с"));
    }
    out.heading(QStringLiteral("БУКВЫ ИМЕНИ"));
    out.raw(TableRow(QStringLiteral("Буква"), letters));
    out.raw(TableRow(QStringLiteral("Число"), values));
    out.raw(TableRow(QStringLiteral("Звук"), vowels));
    out.line(QStringLiteral("г — гласная, с — согласная; буква с числом 0 не считается."));
}

void WriteNameNumbers(WorkingWriter& out, const Calculation& calculation)
{
    const ProfileWorking& steps = calculation.steps->profile;
    out.heading(QStringLiteral("ЧИСЛА ИМЕНИ И ДАТЫ"));
    out.steps(QStringLiteral("Число судьбы"), steps.destiny, QStringLiteral("   (все буквы)"));
    out.steps(QStringLiteral("Число сердца"), steps.heart, QStringLiteral("   (гласные)"));
    out.steps(QStringLiteral("Внешний облик"), steps.appearance, QStringLiteral("   (согласные)"));
    out.steps(QStringLiteral("Число силы рождения"), steps.birthForce,
              QStringLiteral("   (цифры даты %1)").arg(calculation.request.birthDate));
    out.steps(QStringLiteral("Число реальности"), steps.reality,
              QStringLiteral("   (судьба + сила рождения)"));
}

void WriteDigitsAndPlanes(WorkingWriter& out, const Calculation& calculation)
{
    QStringList digits;
    QStringList counts;
    for (std::size_t i = 0; i < calculation.profile.digitCount.size(); ++i) {
        // Index 0 holds the count of digit 1.
        digits << QString::number(i + 1);
        counts << QString::number(calculation.profile.digitCount[i]);
    }
    out.heading(QStringLiteral("КОЛИЧЕСТВО ЦИФР В ИМЕНИ"));
    out.raw(TableRow(QStringLiteral("Цифра"), digits));
    out.raw(TableRow(QStringLiteral("Букв"), counts));

    // Matched to the planes by index, so the order must follow that of the noted planes, and there
    // must be no more than four of them.
    const QString captions[] = {QStringLiteral("Физический"), QStringLiteral("Ментальный"),
                                QStringLiteral("Эмоциональный"), QStringLiteral("Интуитивный")};
    out.heading(QStringLiteral("ПЛАНЫ ВЫРАЖЕНИЯ (цифра × число букв с ней)"));
    for (std::size_t i = 0; i < calculation.steps->profile.planes.size(); ++i) {
        const PlaneSteps& plane = calculation.steps->profile.planes[i];
        QStringList products;
        // `digits` and `counts` run in parallel, so `counts` must be at least as long. Digits 4
        // and 5 with counts 2 and 1 give "4×2 + 5×1 = 13 → 4".
        for (qsizetype d = 0; d < plane.digits.size(); ++d)
            products << QStringLiteral("%1×%2").arg(plane.digits[d]).arg(plane.counts[d]);
        const QString caption =
            QStringLiteral("%1 (%2)").arg(captions[i], Joined(plane.digits, QStringLiteral(", ")));
        // StepsLine is not used here because it would print the plain terms; the products take
        // their place and only the values come from the steps.
        out.line((caption + u':').leftJustified(kCaptionWidth + 6) +
                 products.join(QStringLiteral(" + ")) + QStringLiteral(" = ") +
                 Joined(plane.steps.values, kArrow));
    }
    out.line(QStringLiteral("Суммарный итог:").leftJustified(kCaptionWidth + 6) +
             StepsLine(calculation.steps->profile.planeTotal));
}

// Shared by the challenges and the life stages. Each passes its own steps, since the same date may
// be reduced differently in the two.
void WriteBirthDateSums(WorkingWriter& out, const NumberSteps& day, const NumberSteps& month,
                        const NumberSteps& year)
{
    out.steps(QStringLiteral("День рождения"), day);
    out.steps(QStringLiteral("Месяц рождения"), month);
    out.steps(QStringLiteral("Год рождения"), year);
}

void WriteChallenges(WorkingWriter& out, const Calculation& calculation)
{
    const DateCycleSteps& steps = calculation.steps->challenges;
    out.heading(QStringLiteral("ИСПЫТАНИЯ (суммы цифр, свёрнутые не более двух раз)"));
    WriteBirthDateSums(out, steps.day, steps.month, steps.year);
    const QString ordinals[] = {
        QStringLiteral("Первое испытание"), QStringLiteral("Второе испытание"),
        QStringLiteral("Третье испытание"), QStringLiteral("Четвёртое испытание")};
    // The ordinals go by position, so there must be one for each entry of `results`.
    for (std::size_t i = 0; i < steps.results.size(); ++i)
        out.steps(ordinals[i], steps.results[i]);
}

void WriteLifeStages(WorkingWriter& out, const Calculation& calculation)
{
    const DateCycleSteps& steps = calculation.steps->lifeStages;
    out.heading(QStringLiteral("ЖИЗНЕННЫЕ ЭТАПЫ"));
    WriteBirthDateSums(out, steps.day, steps.month, steps.year);
    const QString ordinals[] = {QStringLiteral("Первый этап"), QStringLiteral("Второй этап"),
                                QStringLiteral("Третий этап"), QStringLiteral("Четвёртый этап")};
    for (std::size_t i = 0; i < steps.results.size(); ++i) {
        const QString line =
            (ordinals[i] + u':').leftJustified(kCaptionWidth) + StepsLine(steps.results[i]);
        // Padding the finished formula to 40 columns lines up the ages behind it; a longer formula
        // is not cut.
        out.line(line.leftJustified(kCaptionWidth + 18) +
                 LifeStageAgeText(calculation.cycles.stageAges, i));
    }
    out.steps(QStringLiteral("Конец первого этапа"), calculation.steps->firstStageEnd,
              QStringLiteral("   (36 − число силы рождения; дальше этапы по 9 лет)"));
}

void WritePersonal(WorkingWriter& out, const Calculation& calculation)
{
    const PersonalSteps& steps = calculation.steps->personal;
    out.heading(QStringLiteral("ЛИЧНЫЕ ЧИСЛА НА %1").arg(calculation.request.today));
    // The reduced parts of both dates come first, because the year, month and day numbers below
    // are explained as sums of them.
    out.steps(QStringLiteral("День рождения"), steps.birthDay);
    out.steps(QStringLiteral("Месяц рождения"), steps.birthMonth);
    out.steps(QStringLiteral("Сегодняшний день"), steps.todayDay);
    out.steps(QStringLiteral("Сегодняшний месяц"), steps.todayMonth);
    out.steps(QStringLiteral("Текущий год"), steps.todayYear);
    out.steps(QStringLiteral("Годичное число"), steps.year,
              QStringLiteral("   (день + месяц рождения + год)"));
    out.steps(QStringLiteral("Число месяца"), steps.month, QStringLiteral("   (годичное + месяц)"));
    out.steps(QStringLiteral("Число дня"), steps.day,
              QStringLiteral("   (годичное + день + месяц)"));
}
} // namespace

QString StepsLine(const NumberSteps& steps)
{
    // Differences and subtractions have exactly two terms and a fixed form: 3 and 8 give "|3 − 8|
    // = 5" as a difference, where the bars show that the sign was dropped. value() yields 0 for a
    // missing term instead of failing.
    if (steps.operation != NumberSteps::Operation::Sum) {
        const QString form = steps.operation == NumberSteps::Operation::Difference
                                 ? QStringLiteral("|%1 − %2| = %3")
                                 : QStringLiteral("%1 − %2 = %3");
        return form.arg(steps.terms.value(0))
            .arg(steps.terms.value(1))
            .arg(Joined(steps.values, kArrow));
    }
    // A number that is its only term needs no sum in front of it.
    if (steps.terms.size() == 1 && steps.terms.constFirst() == steps.values.value(0))
        return Joined(steps.values, kArrow);
    // With no terms noted the sum is written as 0, so the equals sign has something before it.
    // Terms 1, 9, 9, 0 with values 19, 10, 1 give "1 + 9 + 9 + 0 = 19 → 10 → 1".
    const QString sum =
        steps.terms.isEmpty() ? QStringLiteral("0") : Joined(steps.terms, QStringLiteral(" + "));
    return sum + QStringLiteral(" = ") + Joined(steps.values, kArrow);
}

QString WorkingText(const Calculation& calculation)
{
    WorkingWriter out;
    // Both strings go into one arg() call, which replaces the markers in a single pass. With
    // chained calls, a "%2" typed in the name would be taken for the date's place.
    out.raw(QStringLiteral("Ход расчёта для имени %1, дата рождения %2\n")
                .arg(calculation.request.name, calculation.request.birthDate));
    WriteLetters(out, calculation.steps->profile);
    WriteNameNumbers(out, calculation);
    WriteDigitsAndPlanes(out, calculation);
    WriteChallenges(out, calculation);
    WriteLifeStages(out, calculation);
    WritePersonal(out, calculation);
    return out.text();
}

} // namespace zifarion
