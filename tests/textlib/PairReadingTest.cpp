/*
 * Composes the reading of one fixed pair from fixture texts and compares it whole, then removes
 * the pair's text and expects an Error. Both tests share AlexanderAndMaria, so changing a name or
 * date there changes the numbers, the squares and possibly the file that the second test must
 * remove. The readings come through a FolderReader, so each test reads its own fixture folder.
 */
#include "textlib/PairReading.h"
#include "FixtureLibrary.h"
#include "core/Error.h"
#include "textlib/LibraryReader.h"
#include "textlib/TextLibrary.h"

#include <gtest/gtest.h>

using namespace zifarion;

namespace {

// The digits of 10.01.1960 add up to 18 and then 9, those of 29.09.1999 to 48, 12 and then 3: the
// two birth numbers in the expected text.
Compatibility AlexanderAndMaria()
{
    // The date is fixed because the yearly number is worked out for it and the heading prints it.
    const QString today = QStringLiteral("16.12.2026");
    return Compare(*Calculate({QStringLiteral("АЛЕКСАНДР"), "10.01.1960", today}),
                   *Calculate({QStringLiteral("МАРИЯ"), "29.09.1999", today}));
}

TEST(ComposePairReading, HeadsThePairTextWithTheNumbersAndSquaresOfBoth)
{
    const FixtureLibrary fixture;
    const TextLibrary library(fixture.root());
    FolderReader reader(library);
    // Pair numbers are sums brought down to one digit: 4 + 9 = 13 gives 4, and 8 + 6 = 14 gives 5.
    // Each line of a square adds its three cells, so 1-4-7 is 5 + 0 + 1 = 6 for the first person.
    // The closing path is the fixture's text for birth numbers 9 and 3, named with the smaller
    // first.
    EXPECT_EQ(ComposePairReading(AlexanderAndMaria(), reader),
              QStringLiteral("СОВМЕСТИМОСТЬ: АЛЕКСАНДР И МАРИЯ\r\n"
                             "Число судьбы: АЛЕКСАНДР — 4, МАРИЯ — 9; число пары 4.\r\n"
                             "Число силы рождения: АЛЕКСАНДР — 9, МАРИЯ — 3; число пары 3.\r\n"
                             "Число сердца: АЛЕКСАНДР — 8, МАРИЯ — 6; число пары 5.\r\n"
                             "Внешний облик: АЛЕКСАНДР — 5, МАРИЯ — 3; число пары 8.\r\n"
                             "Число реальности: АЛЕКСАНДР — 4, МАРИЯ — 3; число пары 7.\r\n"
                             "Годичное число на 16.12.2026: АЛЕКСАНДР — 3, МАРИЯ — 3; "
                             "число пары 6.\r\n"
                             "\r\n"
                             "КВАДРАТЫ ПИФАГОРА\r\n"
                             "Клетка 1: АЛЕКСАНДР — 5, МАРИЯ — 2.\r\n"
                             "Клетка 2: АЛЕКСАНДР — 0, МАРИЯ — 2.\r\n"
                             "Клетка 3: АЛЕКСАНДР — 0, МАРИЯ — 0.\r\n"
                             "Клетка 4: АЛЕКСАНДР — 0, МАРИЯ — 3.\r\n"
                             "Клетка 5: АЛЕКСАНДР — 0, МАРИЯ — 0.\r\n"
                             "Клетка 6: АЛЕКСАНДР — 2, МАРИЯ — 0.\r\n"
                             "Клетка 7: АЛЕКСАНДР — 1, МАРИЯ — 0.\r\n"
                             "Клетка 8: АЛЕКСАНДР — 1, МАРИЯ — 2.\r\n"
                             "Клетка 9: АЛЕКСАНДР — 2, МАРИЯ — 5.\r\n"
                             "Цель (1-4-7): АЛЕКСАНДР — 6, МАРИЯ — 5.\r\n"
                             "Семья (2-5-8): АЛЕКСАНДР — 1, МАРИЯ — 4.\r\n"
                             "Стабильность (3-6-9): АЛЕКСАНДР — 4, МАРИЯ — 5.\r\n"
                             "Самооценка (1-2-3): АЛЕКСАНДР — 5, МАРИЯ — 4.\r\n"
                             "Быт (4-5-6): АЛЕКСАНДР — 2, МАРИЯ — 3.\r\n"
                             "Талант (7-8-9): АЛЕКСАНДР — 4, МАРИЯ — 7.\r\n"
                             "Духовность (1-5-9): АЛЕКСАНДР — 7, МАРИЯ — 7.\r\n"
                             "Темперамент (3-5-7): АЛЕКСАНДР — 1, МАРИЯ — 0.\r\n"
                             "\r\n"
                             "Pair/Pair(3-9).txt\r\n\r\n"));
}

TEST(ComposePairReading, AMissingPairTextFailsWithItsPath)
{
    const FixtureLibrary fixture;
    fixture.remove(QStringLiteral("Pair/Pair(3-9).txt"));
    const TextLibrary library(fixture.root());
    FolderReader reader(library);
    try {
        ComposePairReading(AlexanderAndMaria(), reader);
        // FAIL records the failure and returns without throwing an Error, so the handler below
        // cannot mistake it for the expected one.
        FAIL() << "a missing text was read";
    } catch (const Error& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("Pair(3-9).txt")))
            << error.message().toStdString();
    }
}

} // namespace
