/*
 * Words Pythagorean squares in two ways: a full reading of one person's square, and a list of
 * lines comparing two. The full reading goes into a memo, figures first and library texts after,
 * so it needs a reader; the comparison uses only the calculated outcomes. Both label a square's
 * lines through LineName, so the labels agree. A date without a square appears only in the
 * comparison, as dashes and a closing explanation.
 */
#include "SquareReading.h"

#include "LibraryReader.h"
#include "MemoText.h"

#include "core/DateText.h"
#include "core/SquareWorking.h"

#include <algorithm>

namespace zifarion {

namespace {
// "Цель (1-4-7)".
QString LineName(SquareLine line)
{
    QString name = CaptionOf(line);
    // The caption must not be empty, as its first letter is replaced in place.
    name[0] = name[0].toUpper();
    return name + QStringLiteral(" (%1)").arg(DigitsOf(line));
}

// Three rows of the columns 1-2-3, 4-5-6, 7-8-9, so the first reads 1 4 7;
// each cell padded to the widest, for a fixed-width font.
void AppendGridLines(MemoText& memo, const Square& square)
{
    qsizetype width = 0;
    for (int digit = 1; digit <= 9; ++digit)
        width = std::max(width, CellText(digit, square.cell(digit)).size());
    for (int row = 1; row <= 3; ++row) {
        QString line;
        // Each row steps by three from its own number, so row 2 takes digits 2, 5 and 8. With a
        // widest cell of four characters, each cell is padded to seven.
        for (int digit = row; digit <= 9; digit += 3)
            line += CellText(digit, square.cell(digit)).leftJustified(width + 3);
        memo.appendLine(line.trimmed());
    }
}

// The whole text, which opens with its own heading, and an empty line after it.
void AppendText(MemoText& memo, const LibraryFile& file, LibraryReader& reader)
{
    MemoText text;
    reader.loadWholeText(text, file);
    // Going in as one line, a text that already ends with a break gets an empty line after it.
    memo.appendLine(text.text());
}

QString SideBySide(const QString& caption, const QString& firstName, const QString& first,
                   const QString& secondName, const QString& second)
{
    // All five strings go in through one call, so a name containing something like %3 is not taken
    // for a marker.
    return QStringLiteral("%1: %2 — %3, %4 — %5.")
        .arg(caption, firstName, first, secondName, second);
}
} // namespace

QString ComposeSquareReading(const QString& name, const Square& square, LibraryReader& reader,
                             SquareGrid grid)
{
    MemoText memo;
    memo.appendLine(
        QStringLiteral("КВАДРАТ ПИФАГОРА: %1, %2").arg(name, DateText(square.birthDate)));
    memo.appendLine(QString());
    // The empty line belongs to the grid, so leaving the grid out does not leave two empty lines
    // together.
    if (grid == SquareGrid::AsText) {
        AppendGridLines(memo, square);
        memo.appendLine(QString());
    }
    for (const SquareLineEntry& entry : kSquareLines)
        memo.appendLine(
            QStringLiteral("%1: %2").arg(LineName(entry.line)).arg(square.line(entry.line)));
    memo.appendLine(QString());
    memo.appendLine(QStringLiteral("Рабочие числа: %1.").arg(WorkingNumbersText(square)));
    memo.appendLine(QString());

    for (const LibraryFile& file : square.texts())
        AppendText(memo, file, reader);
    return memo.text();
}

// The figures are taken from the refusal as they are: 5, 3 and -1 read as 5 minus twice 3 equals
// -1.
QString SquareRefusalText(const SquareRefusal& refusal)
{
    // In words rather than − and ×, which a reading saved as Windows-1251 cannot hold.
    return QStringLiteral("Для даты %1 квадрат Пифагора не определён: по правилу для рождённых "
                          "до %2 года третье рабочее число, %3 минус дважды %4, равно %5, а оно "
                          "должно быть не меньше единицы.")
        .arg(DateText(refusal.birthDate))
        .arg(kSquareRuleYear)
        .arg(refusal.firstNumber)
        .arg(refusal.dayDigit)
        .arg(refusal.thirdNumber);
}

QStringList PairSquareLines(const QString& firstName, const SquareOutcome& first,
                            const QString& secondName, const SquareOutcome& second)
{
    const Square* firstSquare = std::get_if<Square>(&first);
    const Square* secondSquare = std::get_if<Square>(&second);
    // The pointer is null when the outcome is a refusal, and value is then not called.
    const auto shown = [](const Square* square, auto value) {
        return square ? QString::number(value(*square)) : QStringLiteral("—");
    };
    QStringList lines{QStringLiteral("КВАДРАТЫ ПИФАГОРА")};
    for (int digit = 1; digit <= 9; ++digit) {
        const auto count = [digit](const Square& square) { return square.cell(digit); };
        lines << SideBySide(QStringLiteral("Клетка %1").arg(digit), firstName,
                            shown(firstSquare, count), secondName, shown(secondSquare, count));
    }
    for (const SquareLineEntry& entry : kSquareLines) {
        const auto sum = [&entry](const Square& square) { return square.line(entry.line); };
        lines << SideBySide(LineName(entry.line), firstName, shown(firstSquare, sum), secondName,
                            shown(secondSquare, sum));
    }
    for (const SquareOutcome* outcome : {&first, &second}) {
        if (const SquareRefusal* refusal = std::get_if<SquareRefusal>(outcome))
            lines << SquareRefusalText(*refusal);
    }
    return lines;
}

} // namespace zifarion
