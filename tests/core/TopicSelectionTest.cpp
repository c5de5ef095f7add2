/*
 * Checks which library texts each topic selects for a name, a birth date and a day, and that the
 * library catalogue holds them. Inputs fills the fields from a calculated profile, Select computes
 * a topic's numbers and runs its selection into a Script, and the tests compare the recorded steps
 * with expected file paths and lines. SelectedFiles takes the other route, through Calculate, and
 * must list the same files in the same order. The last tests look at the catalogue itself: unique
 * paths, index numbers, and search by key or by number.
 */
#include "QtPrinters.h"
#include "core/BirthCycles.h"
#include "core/Calculation.h"
#include "core/DateText.h"
#include "core/Error.h"
#include "core/LibraryCatalogue.h"
#include "core/Topics.h"

#include <QDate>
#include <QSet>

#include <gtest/gtest.h>

using namespace zifarion;

namespace {

// Writes down what a selection asks for, one entry per step.
class Script final : public TopicSink {
public:
    // Both ways of adding a file leave the same kind of entry, so the tests pin which files are
    // asked for and in what order, but not which of the two calls was used.
    void loadWholeText(const LibraryFile& file) override { steps << file.relativePath(); }
    void appendTextLines(const LibraryFile& file) override { steps << file.relativePath(); }
    // The prefix tells a written line from a file path, which the SelectedFiles test relies on.
    void appendLine(const QString& line) override { steps << QStringLiteral("line: ") + line; }
    QStringList steps;
};

// The fields as the main window shows the calculation of a name and a date.
FieldTexts Inputs(const QString& name, const QString& dateText)
{
    FieldTexts inputs;
    inputs.name = name;
    inputs.birthDate = dateText;
    // The numbers go back into the fields as text, since the topics convert them again when they
    // read them. value() throws when there is no profile, so the name must not be empty.
    const NumberProfile profile = CalculateNumberProfile(name, dateText).value();
    inputs.destiny = QString::number(profile.destiny);
    inputs.birthForce = QString::number(profile.birthForce);
    inputs.heart = QString::number(profile.heart);
    inputs.appearance = QString::number(profile.appearance);
    inputs.reality = QString::number(profile.reality);
    for (std::size_t i = 0; i < inputs.digitCount.size(); ++i)
        inputs.digitCount[i] = QString::number(profile.digitCount[i]);
    for (std::size_t i = 0; i < inputs.planes.size(); ++i)
        inputs.planes[i] = QString::number(profile.planes[i]);
    inputs.planeTotal = QString::number(profile.planeTotal);
    return inputs;
}

// Gives the files that Calculate itself lists, and throws when there is no calculation.
LibrarySelection SelectedFiles(const QString& name, const QString& dateText, const QString& today)
{
    return Calculate({name, dateText, today}).value().files;
}

// Runs one topic in two steps: its numbers are computed first, then its texts are chosen from
// these numbers and the fields. A ConversionError from either step reaches the caller. today has a
// fixed default, so results do not change with the clock.
QStringList Select(Topic topic, const TopicInputs& inputs, const QString& today = "14.12.2025")
{
    Script script;
    TopicNumbersObserver nobody;
    SelectTopicTexts(topic, inputs, ComputeTopicNumbers(topic, inputs, today, nobody), script);
    return script.steps;
}

// Replaces only the digit counts. The planes stay those of АЛЕКСАНДР, so the first five texts
// remain valid and the counts need not fit a real name.
FieldTexts WithCounts(std::array<int, 9> counts)
{
    FieldTexts inputs = Inputs("АЛЕКСАНДР", "10.01.1960");
    for (std::size_t i = 0; i < counts.size(); ++i)
        inputs.digitCount[i] = QString::number(counts[i]);
    return inputs;
}

// The planes topic begins with one text for each of the four planes and one for their total. What
// follows depends on the digit counts.
QStringList AfterPlanes(const QStringList& steps)
{
    return steps.mid(5);
}

TEST(PlanesTopic, InitialExampleReadsPlanesThenMissingDigits)
{
    // The letters have the values 1 3 6 2 9 1 5 5 8. Two fives make 10 and so 1, 1 + 1 + 8 also
    // makes 10 and 1, 3 + 6 + 2 makes 11 and 2, and the 9 stays. The total 13 gives 4. The digits
    // 4 and 7 do not occur, and 1 occurs only twice, which still counts as missing.
    EXPECT_EQ(Select(Topic::Planes, Inputs("АЛЕКСАНДР", "10.01.1960")),
              (QStringList{"PlanV/Fuses/Fuses(1).txt", "PlanV/Mental/Mentel(1).txt",
                           "PlanV/Emoc/Emoc(2).txt", "PlanV/Intuitc/Intuitc(9).txt",
                           "PlanV/SumPlan/SumPlan(4).txt", "Tintetification/Tintification(1-0).txt",
                           "Tintetification/Tintification(4-0).txt",
                           "Tintetification/Tintification(7-0).txt"}));
}

TEST(PlanesTopic, AllPlanesZeroReadTheZeroTexts)
{
    // None of the characters in 123 is a letter with a value, so the planes and their total are 0.
    // Zero has texts of its own here, unlike in the core number topics.
    const QStringList steps = Select(Topic::Planes, Inputs("123", "10.01.1960"));
    EXPECT_EQ(steps.mid(0, 5),
              (QStringList{"PlanV/Fuses/Fuses(0).txt", "PlanV/Mental/Mentel(0).txt",
                           "PlanV/Emoc/Emoc(0).txt", "PlanV/Intuitc/Intuitc(0).txt",
                           "PlanV/SumPlan/SumPlan(0).txt"}));
}

struct CountCase {
    const char* label;
    std::array<int, 9> counts;
    QStringList expected; // after the five plane texts, without the folder
};

class IntensityTable : public testing::TestWithParam<CountCase> {};

TEST_P(IntensityTable, CountsSelectTheirBandsAndGroupSummaries)
{
    QStringList steps = AfterPlanes(Select(Topic::Planes, WithCounts(GetParam().counts)));
    // Keeps what follows the last slash, since the table leaves the folders out.
    for (QString& step : steps)
        step = step.section(u'/', -1);
    EXPECT_EQ(steps, GetParam().expected);
}

// The texts for the digits 2 to 7 when each is missing, joined by commas so that a row can split
// them back into a list.
const QString kMissing27 = "Tintification(2-0).txt,Tintification(3-0).txt,Tintification(4-0).txt,"
                           "Tintification(5-0).txt,Tintification(6-0).txt,Tintification(7-0).txt";

// A digit 1 found once or twice reads as missing, three or four times takes the plain text, and
// five times the excess text. The other digits read as missing at 0 and give nothing at 1; 8 is in
// excess from 2 on, while 2 is not yet. Group summaries come after the digit texts: five ones or
// five eights add the summary 1-8 once, and five eights also add their own. 2 and 6 share one
// summary, and 4 has none even at six.
INSTANTIATE_TEST_SUITE_P(
    Counts, IntensityTable,
    testing::Values(
        CountCase{
            "OneTwiceIsStillMissing", {2, 1, 1, 1, 1, 1, 1, 1, 1}, {"Tintification(1-0).txt"}},
        CountCase{"OneThreeTimes", {3, 1, 1, 1, 1, 1, 1, 1, 1}, {"Tintification(1).txt"}},
        CountCase{"OneFourTimes", {4, 1, 1, 1, 1, 1, 1, 1, 1}, {"Tintification(1).txt"}},
        CountCase{"OneFiveTimes",
                  {5, 1, 1, 1, 1, 1, 1, 1, 1},
                  {"Tintification(1-5).txt", "ItogTIntotification(1-8).txt"}},
        CountCase{"TwoOnceOrTwiceNothing", {1, 2, 1, 1, 1, 1, 1, 1, 1}, {"Tintification(1-0).txt"}},
        CountCase{"EightTwiceIsExcessWithoutSummary",
                  {3, 1, 1, 1, 1, 1, 1, 2, 1},
                  {"Tintification(1).txt", "Tintification(8-5).txt"}},
        CountCase{"EightFiveTimes",
                  {3, 1, 1, 1, 1, 1, 1, 5, 1},
                  {"Tintification(1).txt", "Tintification(8-5).txt", "ItogTIntotification(1-8).txt",
                   "ItogTIntotification(8).txt"}},
        CountCase{"OneAndEightFiveTimes",
                  {5, 0, 0, 0, 0, 0, 0, 5, 0},
                  QStringList{"Tintification(1-5).txt"} + kMissing27.split(',') +
                      QStringList{"Tintification(8-5).txt", "Tintification(9-0).txt",
                                  "ItogTIntotification(1-8).txt", "ItogTIntotification(8).txt"}},
        CountCase{"FourHasNoGroup",
                  {3, 1, 1, 6, 1, 1, 1, 1, 1},
                  {"Tintification(1).txt", "Tintification(4-5).txt"}},
        CountCase{"TwoAndSixShareOneSummary",
                  {3, 5, 1, 1, 1, 5, 1, 1, 1},
                  {"Tintification(1).txt", "Tintification(2-5).txt", "Tintification(6-5).txt",
                   "ItogTIntotification(2-3-6).txt"}}),
    [](const testing::TestParamInfo<CountCase>& row) { return std::string(row.param.label); });

TEST(PlanesTopic, AFieldWithoutANumberStopsAtTheFirstStepThatReadsIt)
{
    FieldTexts inputs = Inputs("АЛЕКСАНДР", "10.01.1960");
    // planes[2] is the third field this topic reads, so two texts have been asked for by the time
    // the conversion fails.
    inputs.planes[2].clear();
    Script script;
    TopicNumbers none;
    try {
        SelectTopicTexts(Topic::Planes, inputs, none, script);
        FAIL() << "the emotional plane is empty";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("'''' is not a valid integer value"));
    }
    // Steps already given to the sink stay there after the exception. A sink that shows texts as
    // they come must therefore expect a partial result.
    EXPECT_EQ(script.steps,
              (QStringList{"PlanV/Fuses/Fuses(1).txt", "PlanV/Mental/Mentel(1).txt"}));
}

TEST(CoreNumberTopics, EachReadsItsOwnFieldAndOneToNineSelectTheirText)
{
    FieldTexts inputs = Inputs("АЛЕКСАНДР", "10.01.1960");
    // The five numbers differ, so a topic that read the field of another would select the wrong
    // file. 1 and 9 are the ends of the range that has texts.
    inputs.destiny = "1";
    inputs.birthForce = "2";
    inputs.heart = "3";
    inputs.appearance = "9";
    inputs.reality = "5";
    EXPECT_EQ(Select(Topic::Destiny, inputs), QStringList{"ShSud(1).txt"});
    EXPECT_EQ(Select(Topic::BirthForce, inputs), QStringList{"SilaLife/SilaLife(2).txt"});
    EXPECT_EQ(Select(Topic::Heart, inputs), QStringList{"ShHeart/ShHeart(3).txt"});
    EXPECT_EQ(Select(Topic::Appearance, inputs), QStringList{"ShOblik/ShOblik(9).txt"});
    EXPECT_EQ(Select(Topic::Reality, inputs), QStringList{"ShReal/ShReal(5).txt"});
    // Numbers outside 1 to 9 select nothing and raise no error. Only a field that holds no
    // integer, such as the cleared one below, throws.
    inputs.heart = "0";
    inputs.appearance = "10";
    inputs.reality = "-1";
    EXPECT_TRUE(Select(Topic::Heart, inputs).isEmpty());
    EXPECT_TRUE(Select(Topic::Appearance, inputs).isEmpty());
    EXPECT_TRUE(Select(Topic::Reality, inputs).isEmpty());
    inputs.destiny.clear();
    EXPECT_THROW(Select(Topic::Destiny, inputs), ConversionError);
}

// values are the day, month and year, each folded to one digit. For 29.12.1999 the day gives 11
// and then 2, the month gives 3, and the year gives 28, 10 and then 1.
struct ChallengeCase {
    const char* label;
    const char* date;
    std::array<int, 3> values;
    std::array<int, 4> challenges;
};

class ChallengeTable : public testing::TestWithParam<ChallengeCase> {};

TEST_P(ChallengeTable, FoldsTheDateAndTakesTheDifferences)
{
    const Challenges result = ComputeChallenges(QString::fromLatin1(GetParam().date));
    EXPECT_EQ((std::array<int, 3>{result.day, result.month, result.year}), GetParam().values);
    // The differences are absolute: day and month, day and year, then the first two results with
    // each other, and last month and year. For 5 3 9 that is 2, 4, 4 - 2 = 2 and 6.
    EXPECT_EQ(result.values, GetParam().challenges);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, ChallengeTable,
    testing::Values(ChallengeCase{"YearFoldedTwice", "29.12.1999", {2, 3, 1}, {1, 1, 0, 2}},
                    ChallengeCase{"Example", "05.03.1980", {5, 3, 9}, {2, 4, 2, 6}},
                    ChallengeCase{"AllTwos", "11.11.2000", {2, 2, 2}, {0, 0, 0, 0}},
                    ChallengeCase{"YearSum19", "19.10.1990", {1, 1, 1}, {0, 0, 0, 0}},
                    ChallengeCase{"AfterAFoldedYear", "07.07.2005", {7, 7, 7}, {0, 0, 0, 0}}),
    [](const testing::TestParamInfo<ChallengeCase>& row) { return std::string(row.param.label); });

TEST(ChallengesTopic, ReadsFourChallengesThenTheHabitOfTheNameLength)
{
    // The first file is named by its value alone, the other three by value and place, so 0-3 is a
    // third challenge of 0. The nine letters of the name select habit 9.
    EXPECT_EQ(Select(Topic::Challenges, Inputs("ТАТЬЯНОЧК", "29.12.1999")),
              (QStringList{"Challenge/Challenge(1).txt", "Challenge/Challenge(1-2).txt",
                           "Challenge/Challenge(0-3).txt", "Challenge/Challenge(2-4).txt",
                           "Challenge/Habit/Habit(9).txt"}));
    // Lengths of two digits are folded: 11 letters give 2, 10 give 1 and 12 give 3.
    const std::pair<const char*, const char*> longNames[] = {{"АЛЕКСАНДРИН", "Habit(2).txt"},
                                                             {"АБВГДЕЖЗИК", "Habit(1).txt"},
                                                             {"ИИИИИИИИИИИИ", "Habit(3).txt"}};
    for (const auto& [name, habit] : longNames)
        EXPECT_TRUE(Select(Topic::Challenges, Inputs(name, "29.12.1999")).last().endsWith(habit))
            << name;
}

TEST(LifeStagesTopic, ExampleGivesTheStageLinesAndTexts)
{
    FieldTexts inputs = Inputs("АЛЕКСАНДР", "05.03.1980");
    // The first age is 36 less the birth force, and the next two follow at steps of nine years:
    // 28, 37 and 46. The stage numbers come from the folded date 5 3 9: 5 + 3 = 8, 5 + 9 = 14 and
    // so 5, 8 + 5 = 13 and so 4, and 3 + 9 = 12 and so 3.
    inputs.birthForce = "8";
    EXPECT_EQ(
        Select(Topic::LifeStages, inputs),
        (QStringList{
            "line: ", "line: Первый жизненый этап:до 28 лет.", "TimeStage/TimeStage(8).txt",
            "line: \r", "line: Второй жизненый этап:c 28 до 37 лет.", "TimeStage/TimeStage(5).txt",
            "line: \r", "line: Третий жизненый этап:c 37 до 46 лет.", "TimeStage/TimeStage(4).txt",
            "line: \r", "line: Четвёртый жизненый этап:c 46 лет.", "TimeStage/TimeStage(3).txt"}));
    // The Latin and the Cyrillic letter look alike but are different characters, so retyping this
    // text with a Russian keyboard would change it unseen.
    EXPECT_EQ(LifeStageAgeText(ComputeLifeStageAges(8), 1).at(0), QChar(u'c')); // Latin c
}

TEST(LifeStagesTopic, NumbersOfOtherDatesAndBirthForces)
{
    // The folded date is 2 3 1, so the first two stages are 2 + 3 = 5 and 2 + 1 = 3, the third is
    // their sum 8, and the fourth is 3 + 1 = 4.
    EXPECT_EQ(ComputeLifeStageNumbers("29.12.1999").stages, (std::array<int, 4>{5, 3, 8, 4}));
    EXPECT_EQ(ComputeLifeStageNumbers("11.11.2000").stages, (std::array<int, 4>{4, 4, 8, 4}));
    EXPECT_EQ(ComputeLifeStageAges(9).boundaries, (std::array<int, 3>{27, 36, 45}));
    EXPECT_EQ(ComputeLifeStageAges(1).boundaries, (std::array<int, 3>{35, 44, 53}));
    FieldTexts noBirthForce = Inputs("АЛЕКСАНДР", "10.01.1960");
    // The ages are worked out from the birth force field, so clearing it stops the topic although
    // the birth date is still there.
    noBirthForce.birthForce.clear();
    EXPECT_THROW(Select(Topic::LifeStages, noBirthForce), ConversionError);
}

TEST(PersonalTopic, NumbersOfTodayAndTheLinesAroundTheYearText)
{
    const PersonalNumbers first = ComputePersonalNumbers("05.03.1980", "14.12.2025");
    EXPECT_EQ((std::array<int, 3>{first.year, first.month, first.day}),
              (std::array<int, 3>{8, 2, 7}));
    // 2 + 9 + 1 + 2 plus the digit sum 3 of 2010 is 17 and gives year 8. January raises it to 9,
    // and the 1st makes 10, which folds to 1.
    const PersonalNumbers second = ComputePersonalNumbers("29.12.1999", "01.01.2010");
    EXPECT_EQ((std::array<int, 3>{second.year, second.month, second.day}),
              (std::array<int, 3>{8, 9, 1}));
    const PersonalNumbers otherYear = ComputePersonalNumbers("05.03.2001", "14.12.2025");
    // Only the day and month of the birth date enter the year number, so a birth in 2001 instead
    // of 1980 leaves it the same.
    EXPECT_EQ(otherYear.year, first.year);
    EXPECT_EQ(Select(Topic::Personal, Inputs("АЛЕКСАНДР", "05.03.1980"), "14.12.2025"),
              (QStringList{"line: ", "line: Ваше годичное число:8",
                           "PersonNumber/PersonNumberYear(8).txt", "line: \r",
                           "line: ВАШЕ ЧИСЛО НА ДАННЫЙ ДЕНЬ: 7"}));
}

TEST(SelectedFiles, ListsEveryTextOfACalculationInReadingOrder)
{
    struct Row {
        const char* name;
        const char* date;
        const char* today;
    };
    const Row rows[] = {
        {"АЛЕКСАНДР", "10.01.1960", "14.12.2025"},
        {"123", "10.01.1960", "14.12.2025"},
        {"ИИИИИИИИИИИИ", "29.12.1999", "01.01.2010"},
        {"АННА", "05.03.1980", "29.02.2024"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const FieldTexts inputs = Inputs(row.name, row.date);
        QStringList topicByTopic;
        // Walking kTopics in its own order makes the comparison below one of order as well as
        // content: the calculation must list its files topic after topic, repeats included.
        for (const TopicEntry& entry : kTopics) {
            for (const QString& step : Select(entry.topic, inputs, row.today)) {
                if (!step.startsWith(QStringLiteral("line: ")))
                    topicByTopic << step;
            }
        }
        QStringList selected;
        for (const LibraryFile& file : SelectedFiles(row.name, row.date, row.today))
            selected << file.relativePath();
        // Two empty lists would compare equal, so this makes sure that there is something to
        // compare.
        EXPECT_FALSE(selected.isEmpty());
        EXPECT_EQ(selected, topicByTopic);
    }
}

TEST(LibraryCatalogue, HoldsEveryTextTheSelectionsChooseAndEachOnce)
{
    const QList<LibraryFile>& catalogue = LibraryCatalogue();
    // A set drops repeats, so equal sizes show that no path occurs twice.
    QSet<QString> paths;
    for (const LibraryFile& file : catalogue)
        paths << file.relativePath();
    EXPECT_EQ(paths.size(), catalogue.size());

    // Names of many lengths and a day of every month over a century.
    const QString names[] = {"А",         "ЯЯ",          "ИВАН",        "МАРИЯ",
                             "ТАТЬЯНОЧК", "АЛЕКСАНДРИН", "ИИИИИИИИИИИИ"};
    for (int year = 1930; year <= 2030; ++year) {
        for (int month = 1; month <= 12; ++month) {
            // The day runs from 1 to 28, which exists in February of any year too, so the date is
            // valid for each month.
            const QString date = QDate(year, month, 1 + (year + month) % 28).toString("dd.MM.yyyy");
            const QString& name = names[static_cast<std::size_t>(year + month) % std::size(names)];
            for (const LibraryFile& file : SelectedFiles(name, date, "14.12.2025"))
                ASSERT_TRUE(paths.contains(file.relativePath()))
                    << file.relativePath().toStdString();
        }
    }
}

TEST(LibraryCatalogue, HandsOutItsOwnEntriesThatKnowTheirPlaces)
{
    const QList<LibraryFile>& catalogue = LibraryCatalogue();
    for (qsizetype i = 0; i < catalogue.size(); ++i)
        EXPECT_EQ(catalogue[i].index, i);
    const LibraryFile sevenNone = FileOn(Shelf::Intensity, u"7-0");
    // Ends the test before a negative index could be used on the list.
    ASSERT_GE(sevenNone.index, 0);
    EXPECT_EQ(catalogue[sevenNone.index].relativePath(), "Tintetification/Tintification(7-0).txt");
    // A key the shelf does not have names a file all the same, outside the catalogue.
    const LibraryFile outside = FileOn(Shelf::LifeStage, u"12");
    EXPECT_EQ(outside.relativePath(), "TimeStage/TimeStage(12).txt");
    EXPECT_EQ(outside.index, -1);
}

// Every text is found by its key, and by its number and suffix where its key
// is a number with one ("7", "7-0", "12-5"), as the catalogue holds it.
TEST(LibraryCatalogue, FindsEachTextByItsKeyAndByItsNumber)
{
    const QList<LibraryFile>& catalogue = LibraryCatalogue();
    // Relies on the shelves being numbered from 0 without gaps and on SquareLine being the last. A
    // shelf added after it would not be visited until this bound is moved.
    for (int shelfNumber = 0; shelfNumber <= static_cast<int>(Shelf::SquareLine); ++shelfNumber) {
        const auto shelf = static_cast<Shelf>(shelfNumber);
        for (const LibraryFile& file : catalogue) {
            // Each key is tried on each shelf, not only on its own. A short key such as 7 can
            // stand on more than one shelf, so what is found may be another file with the same
            // key, which is why the key is compared and not the file.
            const LibraryFile* found = FindOnShelf(shelf, file.key);
            if (found == nullptr)
                continue;
            EXPECT_EQ(found->key, file.key);
            EXPECT_EQ(FileOn(shelf, file.key), *found);
            const qsizetype dash = file.key.indexOf(u'-');
            // The split is at the first dash, and the dash stays with the suffix: 12-5 becomes 12
            // and -5, while 7 has an empty suffix.
            const QString number = dash < 0 ? file.key : file.key.left(dash);
            const QByteArray suffix = dash < 0 ? QByteArray() : file.key.mid(dash).toLatin1();
            // Equal pointers show that both ways of searching reach the very same entry, not just
            // one that looks like it.
            EXPECT_EQ(FindOnShelf(shelf, number.toInt(), suffix.toStdString()), found)
                << file.relativePath().toStdString();
        }
        // None of these may be found on a shelf. Besides the empty text and numbers without a
        // text, they try a leading sign, a dash with nothing or another dash after it, a long run
        // of digits, and letters outside ASCII.
        for (const char* missing : {"", "10", "-1", "1-", "1--5", "123456789", "Ж", "7-а", "7а"}) {
            EXPECT_EQ(FindOnShelf(shelf, QString::fromUtf8(missing)), nullptr) << missing;
            EXPECT_FALSE(ShelfHolds(shelf, QString::fromUtf8(missing))) << missing;
        }
        EXPECT_EQ(FindOnShelf(shelf, -1), nullptr);
        EXPECT_EQ(FindOnShelf(shelf, 10, "-5"), nullptr);
    }
}

} // namespace
