#include "textlib/PairReading.h"
#include "FixtureLibrary.h"
#include "core/Error.h"
#include "textlib/LibraryReader.h"
#include "textlib/TextLibrary.h"

#include <gtest/gtest.h>

using namespace zifarion;

namespace {

Compatibility AlexanderAndMaria()
{
    const QString today = QStringLiteral("16.12.2026");
    return Compare(*Calculate({QStringLiteral("АЛЕКСАНДР"), "10.01.1960", today}),
                   *Calculate({QStringLiteral("МАРИЯ"), "29.09.1999", today}));
}

TEST(ComposePairReading, HeadsThePairTextWithTheNumbersOfBoth)
{
    const FixtureLibrary fixture;
    const TextLibrary library(fixture.root());
    FolderReader reader(library);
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
        FAIL() << "a missing text was read";
    } catch (const Error& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("Pair(3-9).txt")))
            << error.message().toStdString();
    }
}

} // namespace
