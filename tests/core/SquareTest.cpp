/*
 * Checks the square of digit counts that SquareOf makes from a birth date, or the refusal it
 * returns instead, and the texts drawn from a square. Four working numbers come from the digits of
 * the date, with one rule for the third before 2000 and another from 2000 on. The digits of the
 * date and of these numbers fill nine cells, and each line adds up three cells. The later tests
 * check which library files a square selects and how its working is written out in Russian.
 */
#include "core/Square.h"
#include "core/SquareWorking.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace zifarion;

namespace {

// A date with what its square must hold. cells[0] counts the ones and cells[8] the nines, and
// zeros are not counted. For 05.12.1979 the date gives 5 1 2 1 9 7 9 and the numbers 34, 7, 24 and
// 6 give 3 4 7 2 4 6, so there are two ones, two twos, one three and no eight.
struct SquareCase {
    const char* what;
    QDate date;
    std::array<int, 4> working;
    ThirdNumberRule rule;
    std::array<int, 9> cells;
};

constexpr ThirdNumberRule kSubtracted = ThirdNumberRule::DayDigitTwiceSubtracted;
// Here the 19 is itself one of the numbers whose digits are counted. 01.01.2000 has 1 1 2 in the
// date, 4 4 2 3 5 in the working numbers and 1 9 in the added number, which makes three ones and
// one nine.
constexpr ThirdNumberRule kAdded = ThirdNumberRule::NineteenAdded;

// The first four rows are the published worked examples; the cells of those
// that give only the working numbers were counted by hand.
const SquareCase kSquareCases[] = {
    {"published 08.12.1980",
     {1980, 12, 8},
     {29, 11, 13, 4},
     kSubtracted,
     {5, 2, 1, 1, 0, 0, 0, 2, 2}},
    {"published 05.12.1979",
     {1979, 12, 5},
     {34, 7, 24, 6},
     kSubtracted,
     {2, 2, 1, 2, 1, 1, 2, 0, 2}},
    {"published 15.08.1990",
     {1990, 8, 15},
     {33, 6, 31, 4},
     kSubtracted,
     {3, 0, 3, 1, 1, 1, 0, 1, 2}},
    {"published 29.01.1954",
     {1954, 1, 29},
     {31, 4, 27, 9},
     kSubtracted,
     {3, 2, 1, 2, 1, 0, 1, 0, 3}},
    {"last day before 2000, fourth number 11",
     {1999, 12, 31},
     {35, 8, 29, 11},
     kSubtracted,
     {5, 2, 2, 0, 1, 0, 0, 1, 4}},
    {"first day of 2000, one-digit first number",
     {2000, 1, 1},
     {4, 4, 23, 5},
     kAdded,
     {3, 2, 1, 2, 1, 0, 0, 0, 1}},
    {"2000 where the subtraction gives 0",
     {2000, 1, 30},
     {6, 6, 25, 7},
     kAdded,
     {2, 2, 1, 0, 1, 2, 1, 0, 1}},
    {"2010", {2010, 3, 17}, {14, 5, 33, 6}, kAdded, {4, 1, 3, 1, 1, 1, 1, 0, 1}},
    {"third number 10", {1920, 3, 5}, {20, 2, 10, 1}, kSubtracted, {3, 3, 1, 0, 1, 0, 0, 0, 1}},
    {"third number 11, seven ones",
     {1900, 1, 11},
     {13, 4, 11, 2},
     kSubtracted,
     {7, 1, 1, 1, 0, 0, 0, 0, 1}},
    {"29 February before 2000",
     {1996, 2, 29},
     {38, 11, 34, 7},
     kSubtracted,
     {3, 2, 2, 1, 0, 1, 1, 1, 3}},
    {"29 February 2000", {2000, 2, 29}, {15, 6, 34, 7}, kAdded, {2, 3, 1, 1, 1, 1, 1, 0, 2}},
    {"year 1, third number 1", {1, 1, 1}, {3, 3, 1, 1}, kSubtracted, {5, 0, 2, 0, 0, 0, 0, 0, 0}},
    {"year 9999", {9999, 12, 31}, {43, 7, 62, 8}, kAdded, {3, 2, 2, 1, 0, 1, 1, 1, 5}},
};

TEST(SquareOf, ReproducesThePublishedExamplesAndTheEdgeRows)
{
    for (const SquareCase& row : kSquareCases) {
        SCOPED_TRACE(row.what);
        const SquareOutcome outcome = SquareOf(row.date);
        // get_if gives null when the outcome is a refusal, and the assertion then ends the test
        // before the pointer is used.
        const Square* square = std::get_if<Square>(&outcome);
        ASSERT_NE(square, nullptr);
        EXPECT_EQ(square->workingNumbers, row.working);
        EXPECT_EQ(square->rule, row.rule);
        EXPECT_EQ(square->cells, row.cells);
        // Every line is the sum of its three cells, whatever the row.
        for (const SquareLineEntry& entry : kSquareLines) {
            EXPECT_EQ(square->line(entry.line), square->cell(entry.digits[0]) +
                                                    square->cell(entry.digits[1]) +
                                                    square->cell(entry.digits[2]))
                << entry.jsonKey;
        }
    }
}

TEST(SquareOf, SumsRowsColumnsAndDiagonalsOfTheGridInColumns)
{
    // Cells 11 / 22 / 3 / 44 / 5 / 6 / 77 / — / 99.
    const Square square = std::get<Square>(SquareOf({1979, 12, 5}));
    // The digits run down the columns of the grid, so 1-4-7 is a row and 1-2-3 a column. The order
    // is 1-4-7, 2-5-8, 3-6-9, 1-2-3, 4-5-6, 7-8-9, 1-5-9, 3-5-7. The second line, for example, is
    // 2 + 1 + 0 = 3.
    EXPECT_EQ(square.lines, (std::array<int, kSquareLineCount>{6, 3, 4, 5, 4, 4, 5, 4}));
    EXPECT_EQ(square.line(SquareLine::Purpose), 6);     // 1-4-7: 11, 44, 77
    EXPECT_EQ(square.line(SquareLine::Temperament), 4); // 3-5-7: 3, 5, 77
    // 3 2 2 1 0 1 1 1 5: no line is symmetric here, so a swapped line shows.
    const Square last = std::get<Square>(SquareOf({9999, 12, 31}));
    EXPECT_EQ(last.lines, (std::array<int, kSquareLineCount>{5, 3, 8, 7, 2, 7, 8, 3}));
}

TEST(SquareOf, RefusesADateWhoseThirdNumberWouldFallBelowOne)
{
    struct Refused {
        QDate date;
        int first;
        int dayDigit;
        int third;
    };
    // Both dates fall under the subtraction rule. 20.01.1000 has the digit sum 2 + 1 + 1 = 4, and
    // 4 - 2 × 2 = 0. 30.01.0001 has 3 + 1 + 1 = 5, and 5 - 2 × 3 = -1. The refusal carries these
    // numbers along with the date.
    for (const Refused& row : {Refused{{1000, 1, 20}, 4, 2, 0}, Refused{{1, 1, 30}, 5, 3, -1}}) {
        SCOPED_TRACE(row.date.toString("dd.MM.yyyy").toStdString());
        const SquareOutcome outcome = SquareOf(row.date);
        const SquareRefusal* refusal = std::get_if<SquareRefusal>(&outcome);
        ASSERT_NE(refusal, nullptr);
        EXPECT_EQ(refusal->birthDate, row.date);
        EXPECT_EQ(refusal->firstNumber, row.first);
        EXPECT_EQ(refusal->dayDigit, row.dayDigit);
        EXPECT_EQ(refusal->thirdNumber, row.third);
    }
    // A third number of 1 is the least a square takes: 3 − 2 × 1.
    const SquareOutcome least = SquareOf({1000, 1, 10});
    ASSERT_TRUE(std::holds_alternative<Square>(least));
    EXPECT_EQ(std::get<Square>(least).workingNumbers[2], 1);
}

TEST(SquareTexts, ChooseEachCellByItsCountAndEachLineByItsLevel)
{
    QStringList chosen;
    for (const LibraryFile& file : std::get<Square>(SquareOf({1979, 12, 5})).texts())
        chosen << file.relativePath().mid(QStringLiteral("Square/").size());
    // The nine cells come first in digit order, named by digit and count, then the eight lines,
    // named by line and level. The first line has the sum 6 and so level 3, the second has 3 and
    // so level 2.
    EXPECT_EQ(chosen,
              QStringList({"Cell(1-2).txt", "Cell(2-2).txt", "Cell(3-1).txt", "Cell(4-2).txt",
                           "Cell(5-1).txt", "Cell(6-1).txt", "Cell(7-2).txt", "Cell(8-0).txt",
                           "Cell(9-2).txt", "Line(1-3).txt", "Line(2-2).txt", "Line(3-2).txt",
                           "Line(4-2).txt", "Line(5-2).txt", "Line(6-2).txt", "Line(7-2).txt",
                           "Line(8-2).txt"}));

    // Six and more share a text; the levels part at 2|3 and 5|6.
    EXPECT_EQ(SquareCellText(1, 7).relativePath(), "Square/Cell(1-6).txt");
    EXPECT_EQ(SquareCellText(9, 6).relativePath(), "Square/Cell(9-6).txt");
    const std::pair<int, int> levels[] = {{0, 1}, {2, 1}, {3, 2}, {5, 2}, {6, 3}, {27, 3}};
    for (const auto& [sum, level] : levels)
        EXPECT_EQ(LineLevel(sum), level) << sum;
    EXPECT_EQ(SquareLineText(SquareLine::Temperament, 6).relativePath(), "Square/Line(8-3).txt");
    // Every text a square can choose is in the catalogue.
    for (int count = 0; count <= 12; ++count) {
        // A file outside the catalogue has the index -1. The remainders keep the digit within 1 to
        // 9 and the line below kSquareLineCount while count runs past both.
        EXPECT_GE(SquareCellText(1 + count % 9, count).index, 0) << count;
        EXPECT_GE(SquareLineText(static_cast<SquareLine>(count % kSquareLineCount), count).index, 0)
            << count;
    }
}

TEST(SquareWorkingText, ShowsEachStepAndWhichRuleMadeTheThirdNumber)
{
    const QString before = SquareWorkingText(std::get<Square>(SquareOf({1979, 12, 5})));
    // Each entry is searched for with its indent and its line break, so spacing and line ends
    // matter. The order of the lines is not checked.
    for (const char* line :
         {"  0 5 1 2 1 9 7 9   (ДД ММ ГГГГ; нули не считаются)\n",
          "  Первое:     0 + 5 + 1 + 2 + 1 + 9 + 7 + 9 = 34   (цифры даты)\n",
          "  Второе:     3 + 4 = 7\n", "  Третье:     34 − 2 × 5 = 24\n",
          "  Рождение до 2000 года: из первого числа вычитается удвоенная первая\n",
          "  цифра дня, не считая нуля: 05 → 5.\n", "  Четвёртое:  2 + 4 = 6\n",
          "  Считаются цифры даты и чисел 34, 7, 24, 6.\n", "  Клетка 8:   — (0)\n",
          "  Клетка 9:   99 (2)\n", "  Цель (1-4-7):            2 + 2 + 2 = 6\n",
          "  Темперамент (3-5-7):     1 + 1 + 2 = 4\n"})
        EXPECT_TRUE(before.contains(QString::fromUtf8(line))) << line << before.toStdString();

    const QString after = SquareWorkingText(std::get<Square>(SquareOf({2000, 1, 1})));
    for (const char* line :
         {"  Второе:     4 (одна цифра остаётся)\n", "  Третье:     4 + 19 = 23\n",
          "  Рождение в 2000 году или позже: к первому числу прибавляется 19,\n",
          "  Считаются цифры даты и чисел 4, 4, 23, 5, 19.\n", "  Клетка 1:   111 (3)\n"})
        EXPECT_TRUE(after.contains(QString::fromUtf8(line))) << line << after.toStdString();
    // The sign looked for is the typographic minus that the subtraction rule prints. The hyphens
    // in line names such as 1-4-7 are a different character and do not disturb this check.
    EXPECT_FALSE(after.contains(QStringLiteral("−")));
    // The added 19 is listed after the four working numbers, although workingNumbers itself holds
    // only four.
    EXPECT_EQ(WorkingNumbersText(std::get<Square>(SquareOf({2000, 1, 1}))), "4, 4, 23, 5 и 19");
}

} // namespace
