/*
 * Checks the personal numbers of a birth date on given days, the month, year and nine-year
 * forecasts built on them, the calendar grid that sets a month under its weekdays, and the reading
 * of a typed period. PersonalNumbersOn is the measure for much of the rest: it is first compared
 * with hand-worked numbers and with a full calculation, and several forecast tests then take their
 * expected values from it. The grid and period tests run from tables of cases and do not depend on
 * the numbers.
 */
#include "core/Forecast.h"
#include "QtPrinters.h"
#include "core/Calculation.h"
#include "core/DateText.h"
#include "core/ForecastPeriod.h"
#include "core/MonthCalendar.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace zifarion;

namespace {

// The three numbers expected for a birth date on one day. dayNumber is the personal day, not the
// day of the month. For 05.03.1980 on 14.12.2025, 5 + 3 plus the digit sum 9 of 2025 is 17 and
// gives year 8, 8 + 1 + 2 = 11 gives month 2, and 2 + 1 + 4 gives day 7.
struct PersonalCase {
    const char* label;
    const char* birthDate;
    QDate day;
    int year;
    int month;
    int dayNumber;
};

class PersonalNumbersOnDates : public testing::TestWithParam<PersonalCase> {};

// Worked by hand from the digit sums, and compared with what a calculation
// made on that day shows as today's numbers.
TEST_P(PersonalNumbersOnDates, AreTheNumbersACalculationOnThatDayGives)
{
    const PersonalCase& c = GetParam();
    const QString birth = QString::fromLatin1(c.birthDate);
    const PersonalNumbers numbers = PersonalNumbersOn(birth, c.day);
    EXPECT_EQ(numbers.year, c.year);
    EXPECT_EQ(numbers.month, c.month);
    EXPECT_EQ(numbers.day, c.dayNumber);

    const std::optional<Calculation> calculation =
        Calculate({QStringLiteral("АННА"), birth, DateText(c.day)});
    // Dereferencing an empty optional is undefined, so the test must stop here when there is no
    // calculation.
    ASSERT_TRUE(calculation.has_value());
    EXPECT_EQ(calculation->cycles.personal.year, numbers.year);
    EXPECT_EQ(calculation->cycles.personal.month, numbers.month);
    EXPECT_EQ(calculation->cycles.personal.day, numbers.day);
}

// The last argument turns each label into the name of its test. GoogleTest wants letters, digits
// or underscores there and each name once in the suite, so a new row needs a fresh label without
// spaces.
INSTANTIATE_TEST_SUITE_P(
    AcrossMonthsYearsAndLeapDays, PersonalNumbersOnDates,
    testing::Values(PersonalCase{"LeapDayEve", "05.03.1980", {2024, 2, 28}, 7, 9, 1},
                    PersonalCase{"LeapDay", "05.03.1980", {2024, 2, 29}, 7, 9, 2},
                    PersonalCase{"AfterLeapDay", "05.03.1980", {2024, 3, 1}, 7, 1, 2},
                    PersonalCase{"NewYearsEve", "05.03.1980", {2025, 12, 31}, 8, 2, 6},
                    PersonalCase{"NewYearsDay", "05.03.1980", {2026, 1, 1}, 9, 1, 2},
                    PersonalCase{"Worked", "05.03.1980", {2025, 12, 14}, 8, 2, 7},
                    PersonalCase{"BornOnLeapDayCommonYear", "29.02.1996", {2027, 2, 28}, 6, 8, 9},
                    PersonalCase{"BornOnLeapDayMarch", "29.02.1996", {2027, 3, 1}, 6, 9, 1},
                    PersonalCase{"BornOnLeapDayLeapYear", "29.02.1996", {2028, 2, 29}, 7, 9, 2},
                    PersonalCase{"LastDay", "31.12.1999", {9999, 12, 31}, 7, 1, 5},
                    PersonalCase{"FirstDay", "31.12.1999", {1, 1, 1}, 8, 9, 1}),
    [](const testing::TestParamInfo<PersonalCase>& row) { return std::string(row.param.label); });

TEST(ForecastMonth, GivesEveryDayOfTheMonthItsNumber)
{
    const QString birth = QStringLiteral("05.03.1980");
    for (const auto& [month, length] : {std::pair{2, 29}, std::pair{12, 31}}) {
        const MonthForecast forecast = ForecastMonth(birth, 2024, month);
        // The loop below goes only as far as the list does, so a list that is too short would pass
        // it. This check on the length catches that.
        ASSERT_EQ(forecast.days.size(), length);
        const PersonalNumbers first = PersonalNumbersOn(birth, QDate(2024, month, 1));
        EXPECT_EQ(forecast.personalYear, first.year);
        EXPECT_EQ(forecast.personalMonth, first.month);
        for (qsizetype i = 0; i < forecast.days.size(); ++i) {
            const QDate day(2024, month, static_cast<int>(i + 1));
            // The outer parentheses keep the commas inside the braces from being read as further
            // macro arguments.
            EXPECT_EQ(forecast.days[i], (ForecastDay{day, PersonalNumbersOn(birth, day).day}));
        }
    }
    // The days of a month climb by one, the day after the 9th and the 19th too.
    const MonthForecast december = ForecastMonth(birth, 2025, 12);
    // Index 8 is the 9th. The personal month is 2, so the 9th gives 2 + 9 = 11 and then 2, and the
    // 10th gives 2 + 1 + 0 = 3.
    EXPECT_EQ(december.days[8].number, 2);
    EXPECT_EQ(december.days[9].number, 3);
    EXPECT_EQ(december.days[13].number, 7);
}

TEST(ForecastYear, GivesTheMonthNumbersOfTheYear)
{
    // Personal year 8 in 2025 for 05.03.1980; a month adds the digit sum of its
    // number, so October (1 + 0) follows September with 9.
    const std::array<int, 12> expected = {9, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2};
    EXPECT_EQ(ForecastYear(QStringLiteral("05.03.1980"), 2025), expected);
}

TEST(NineYearCycle, RunsFromPersonalYearOneToNine)
{
    const QString birth = QStringLiteral("05.03.1980");
    // 2025 is personal year 8, so its cycle began in 2018.
    const QList<CycleYear> cycle = NineYearCycle(birth, 2025);
    ASSERT_EQ(cycle.size(), 9);
    // Entry i is the year 2018 + i with the number i + 1, so 2025 stands at index 7 with 8.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(cycle[i], (CycleYear{2018 + i, i + 1}));
    // A digit sum that falls back at a new decade keeps the cycle going.
    EXPECT_EQ(NineYearCycle(birth, 2019), cycle);
    // The digits of 2027 add up to 11, so 5 + 3 + 11 = 19 gives 1 and a new cycle begins with that
    // very year.
    EXPECT_EQ(NineYearCycle(birth, 2027).constFirst(), (CycleYear{2027, 1}));
}

TEST(NineYearCycle, LeavesOutYearsBeyondTheCalendar)
{
    const QString birth = QStringLiteral("31.12.0001");
    // Year 1 is personal year 8 for this birth date: the cycle began "in year -6".
    const QList<CycleYear> first = NineYearCycle(birth, 1);
    // Years -6 to 0 are left out. Year 1 keeps its 8 although the birth falls on its last day,
    // because it does not end before the birth.
    EXPECT_EQ(first, (QList<CycleYear>{{1, 8}, {2, 9}}));
    const QList<CycleYear> last = NineYearCycle(birth, 9999);
    EXPECT_EQ(last.constLast(), (CycleYear{9999, 7}));
    // 9999 has the number 7, so its cycle starts in 9993 and would run to 10001. The two years
    // after 9999 are dropped and seven remain.
    EXPECT_EQ(last.size(), 7);
}

// A person has no numbers before the birth: the days, months and years that
// end before it have 0, and the birth day, month and year have their own.
TEST(ForecastBeforeBirth, HasNoNumbersUpToTheBirthDay)
{
    const QString birth = QStringLiteral("10.12.2026");
    const MonthForecast december = ForecastMonth(birth, 2026, 12);
    for (int day = 1; day <= 31; ++day) {
        SCOPED_TRACE(day);
        const int number = december.days[day - 1].number;
        if (day < 10)
            EXPECT_EQ(number, 0);
        else
            EXPECT_EQ(number, PersonalNumbersOn(birth, QDate(2026, 12, day)).day);
    }
    // The birth month shows its number although its first nine days have none.
    EXPECT_EQ(december.personalMonth, PersonalNumbersOn(birth, QDate(2026, 12, 10)).month);
    EXPECT_TRUE(std::ranges::all_of(ForecastMonth(birth, 2026, 11).days,
                                    [](const ForecastDay& day) { return day.number == 0; }));

    const std::array<int, 12> months = ForecastYear(birth, 2026);
    // The range ends before begin() + 11, so it covers January to November. December stands at
    // index 11.
    EXPECT_TRUE(std::all_of(months.begin(), months.begin() + 11, [](int n) { return n == 0; }));
    EXPECT_EQ(months[11], PersonalNumbersOn(birth, QDate(2026, 12, 10)).month);

    for (const CycleYear& year : NineYearCycle(birth, 2026)) {
        SCOPED_TRACE(year.year);
        // Comparing the two conditions checks both directions: a year before 2026 has 0, and from
        // the birth year on none has.
        EXPECT_EQ(year.number == 0, year.year < 2026);
    }
    EXPECT_TRUE(EndsBeforeBirth(birth, QDate(2026, 12, 9)));
    EXPECT_FALSE(EndsBeforeBirth(birth, QDate(2026, 12, 10)));
}

// One month and the shape its grid must have. The weeks follow from the blank cells before the 1st
// plus the days, in rows of seven: September 2024 starts on a Sunday, and 6 + 30 = 36 cells need
// six weeks.
struct GridCase {
    const char* label;
    int year;
    int month;
    int firstColumn; // 0 for Monday
    int weeks;
};

class CalendarGrid : public testing::TestWithParam<GridCase> {};

TEST_P(CalendarGrid, SetsTheDaysUnderTheirWeekdays)
{
    const GridCase& c = GetParam();
    const QList<CalendarWeek> weeks = MonthWeeks(c.year, c.month);
    ASSERT_EQ(weeks.size(), c.weeks);
    // The next day still to be found in the grid. It moves on only after a cell that should hold a
    // day, so a skipped or doubled day puts the cells after it out of step.
    QDate expected(c.year, c.month, 1);
    for (qsizetype week = 0; week < weeks.size(); ++week) {
        for (int column = 0; column < 7; ++column) {
            const QDate placed = weeks[week][static_cast<std::size_t>(column)];
            // In the first week the cells before firstColumn must be blank. After the last day
            // expected lies in the next month, so the rest of the grid must be blank too.
            const bool inMonth =
                (week > 0 || column >= c.firstColumn) && expected.month() == c.month;
            if (!inMonth) {
                EXPECT_FALSE(placed.isValid()) << "week " << week << " column " << column;
                continue;
            }
            EXPECT_EQ(placed, expected);
            // Qt numbers the weekdays from 1 for Monday, while columns count from 0.
            EXPECT_EQ(placed.dayOfWeek(), column + 1);
            expected = expected.addDays(1);
        }
    }
    // A grid that ends too early has no cells left to compare, so only this check notices it.
    // After December 9999 expected lies in year 10000, which QDate can hold.
    EXPECT_NE(expected.month(), c.month) << "a day of the month is missing";
}

INSTANTIATE_TEST_SUITE_P(
    MonthsStartingOnEveryWeekday, CalendarGrid,
    testing::Values(GridCase{"Monday", 2024, 1, 0, 5}, GridCase{"Tuesday", 2024, 10, 1, 5},
                    GridCase{"Wednesday", 2024, 5, 2, 5},
                    GridCase{"ThursdayLeapFebruary", 2024, 2, 3, 5},
                    GridCase{"Friday", 2024, 3, 4, 5}, GridCase{"Saturday", 2024, 6, 5, 5},
                    GridCase{"SundaySixWeeks", 2024, 9, 6, 6},
                    GridCase{"MondayFourWeeks", 2021, 2, 0, 4},
                    GridCase{"LastMonth", 9999, 12, 2, 5}),
    [](const testing::TestParamInfo<GridCase>& row) { return std::string(row.param.label); });

// Months and weekdays count from 1, with Monday as 1. MonthAndYear capitalizes the month and pads
// the year to four digits, MonthName stays in lower case, and DateInWords puts the month in the
// genitive.
TEST(MonthCalendarNames, AreRussian)
{
    EXPECT_EQ(MonthAndYear(2026, 3), QStringLiteral("Март 2026"));
    EXPECT_EQ(MonthAndYear(1, 1), QStringLiteral("Январь 0001"));
    EXPECT_EQ(MonthName(12), QStringLiteral("декабрь"));
    EXPECT_EQ(WeekdayName(3), QStringLiteral("среда"));
    EXPECT_EQ(WeekdayShortName(7), QStringLiteral("Вс"));
    EXPECT_EQ(DateInWords(QDate(2024, 2, 29)), QStringLiteral("29 февраля 2024, четверг"));
}

// One typed text and what reading it must give. month is 0 for a whole year. Where a fault is
// expected, year and month are not compared.
struct PeriodCase {
    const char* label;
    const char* text;
    ForecastPeriod::Fault fault;
    int year;
    int month;
};

class ForecastPeriods : public testing::TestWithParam<PeriodCase> {};

TEST_P(ForecastPeriods, ReadsAMonthOrAYear)
{
    const PeriodCase& c = GetParam();
    const ForecastPeriod period = ForecastPeriod::Read(QString::fromUtf8(c.text));
    EXPECT_EQ(period.fault(), c.fault);
    if (period.valid()) {
        EXPECT_EQ(period.year(), c.year);
        EXPECT_EQ(period.month(), c.month);
    } else {
        EXPECT_FALSE(period.message(QStringLiteral("«x»")).isEmpty());
    }
}

using F = ForecastPeriod::Fault;
// A month may have one digit, but a year needs exactly four, so 03.26 and 20260 have the wrong
// form. A text of the right form is then judged by its values: month 13 is NoSuchMonth and year
// 0000 is OutOfRange.
INSTANTIATE_TEST_SUITE_P(
    Texts, ForecastPeriods,
    testing::Values(PeriodCase{"Month", "03.2026", F::None, 2026, 3},
                    PeriodCase{"OneDigitMonth", "3.2026", F::None, 2026, 3},
                    PeriodCase{"Year", "2026", F::None, 2026, 0},
                    PeriodCase{"FirstYear", "0001", F::None, 1, 0},
                    PeriodCase{"LastMonth", "12.9999", F::None, 9999, 12},
                    PeriodCase{"YearZero", "0000", F::OutOfRange, 0, 0},
                    PeriodCase{"MonthOfYearZero", "01.0000", F::OutOfRange, 0, 0},
                    PeriodCase{"MonthThirteen", "13.2026", F::NoSuchMonth, 0, 0},
                    PeriodCase{"MonthZero", "00.2026", F::NoSuchMonth, 0, 0},
                    PeriodCase{"TwoDigitYear", "03.26", F::WrongForm, 0, 0},
                    PeriodCase{"FiveDigitYear", "20260", F::WrongForm, 0, 0},
                    PeriodCase{"Day", "14.03.2026", F::WrongForm, 0, 0},
                    PeriodCase{"Empty", "", F::WrongForm, 0, 0},
                    PeriodCase{"NoMonth", ".2026", F::WrongForm, 0, 0},
                    PeriodCase{"Sign", "+3.2026", F::WrongForm, 0, 0},
                    PeriodCase{"ArabicIndicDigits", "٠٣.٢٠٢٦", F::WrongForm, 0, 0}),
    [](const testing::TestParamInfo<PeriodCase>& row) { return std::string(row.param.label); });

// text() gives one normal form whatever was typed: the month is padded to two digits and the year
// to four.
TEST(ForecastPeriods, WriteThemselvesAsTheyAreTyped)
{
    EXPECT_EQ(ForecastPeriod::Read(u"3.2026").text(), QStringLiteral("03.2026"));
    EXPECT_EQ(ForecastPeriod::Read(u"0042").text(), QStringLiteral("0042"));
}

} // namespace
