#include "FixtureLibrary.h"
#include "QtPrinters.h"

#include "core/Calculation.h"
#include "core/Error.h"
#include "textlib/LibraryReader.h"
#include "textlib/PreparedReports.h"
#include "textlib/Report.h"
#include "textlib/TextLibrary.h"

#include <gtest/gtest.h>

#include <functional>

using namespace zifarion;

namespace {

// A report's bytes, or the message of the error it ended with.
QByteArray Outcome(const std::function<QByteArray()>& make)
{
    try {
        return make();
    } catch (const Error& error) {
        return "error: " + error.message().toUtf8();
    }
}

// What the report window saves for the calculation, read from the folder.
QByteArray SavedFromTheFolder(const Calculation& calculation, const TextLibrary& texts,
                              ReportEncoding encoding)
{
    return Outcome([&] {
        FolderReader reader(texts);
        return SavedReportBytes(ComposeReport(calculation, reader), encoding);
    });
}

QList<Calculation> People()
{
    return {*Calculate({"АЛЕКСАНДР", "10.01.1960", "14.12.2025"}),
            *Calculate({"АННА", "05.03.1980", "31.12.2025"}),
            *Calculate({"ИИИИИИИИИИИИ", "29.12.1999", "01.01.2010"}),
            *Calculate({"Я-123", "29.02.1980", "29.02.2024"})};
}

// Texts whose line breaks, end-of-file byte, encoding and characters outside
// Windows-1251 each come out differently in the two ways of reading, put in
// place of texts that both ways read: a core number's (whole), a plane's, a
// challenge's and a life stage's (line by line).
TEST(PreparedReports, JoinWhatTheReportWindowSaves)
{
    const QByteArray contents[] = {
        "",
        "one",
        "one\r\ntwo\r\n",
        "one\ntwo",
        "a\rb\r\n\r\n",
        "\r",
        "\n\n",
        "before\x1a"
        "after\r\n",
        "\xc0\xc1\r\n\xff",
        "\xef\xbb\xbf\xd0\x96 \xe2\x82\xac \xe4\xb8\x80 \xf0\x9f\x98\x80\n",
    };
    const QString replaced[] = {"ShSud(6).txt", "ShSud(3).txt", "PlanV/Fuses/Fuses(1).txt",
                                "Challenge/Challenge(2).txt", "TimeStage/TimeStage(5).txt"};
    FixtureLibrary library;
    const TextLibrary texts(library.root());
    for (const QByteArray& bytes : contents) {
        for (const QString& path : replaced)
            library.write(path, bytes);
        for (const ReportEncoding encoding : {ReportEncoding::Windows1251, ReportEncoding::Utf8}) {
            PreparedReports reports(texts, encoding);
            // Twice each: the first report reads the texts, the second joins what was kept.
            for (int round = 0; round < 2; ++round) {
                for (const Calculation& person : People()) {
                    SCOPED_TRACE(bytes.toStdString() + " for " + person.request.name.toStdString());
                    EXPECT_EQ(Outcome([&] { return reports.reportBytes(person); }),
                              SavedFromTheFolder(person, texts, encoding));
                }
            }
        }
    }
}

// Each text is read once: a text that changes later is joined as it was, and
// one that could not be read fails every report that needs it, the same way.
TEST(PreparedReports, ReadEachTextOnceAndFailAgain)
{
    FixtureLibrary library;
    const TextLibrary texts(library.root());
    const Calculation anna = People()[1];
    const QString stage = "TimeStage/TimeStage(5).txt";
    const QString destiny = "ShSud(3).txt";
    ASSERT_TRUE(anna.files.contains(FileOn(Shelf::LifeStage, u"5")));
    ASSERT_TRUE(anna.files.contains(FileOn(Shelf::Destiny, u"3")));
    library.remove(destiny);
    const QByteArray failure = SavedFromTheFolder(anna, texts, ReportEncoding::Windows1251);
    ASSERT_TRUE(failure.startsWith("error: Cannot open file")) << failure.toStdString();

    PreparedReports reports(texts, ReportEncoding::Windows1251);
    const auto report = [&] { return Outcome([&] { return reports.reportBytes(anna); }); };
    EXPECT_EQ(report(), failure);
    library.write(destiny, "there now\r\n");
    EXPECT_EQ(report(), failure);

    PreparedReports later(texts, ReportEncoding::Windows1251);
    const QByteArray before = later.reportBytes(anna);
    library.write(stage, "changed\r\n");
    EXPECT_EQ(later.reportBytes(anna), before);
    EXPECT_NE(SavedFromTheFolder(anna, texts, ReportEncoding::Windows1251), before);
}

} // namespace
