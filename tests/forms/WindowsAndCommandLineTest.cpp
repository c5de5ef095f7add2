/*
 * Holds the report window and the command-line composition to the same result. Each row goes two
 * ways: through the form's fields and its button into the memo, and straight through Calculate and
 * ComposeReport. The texts must be equal, and so must the saved bytes in both encodings. The
 * fixture library is set up once, before the rows, and serves both ways.
 */
#include "FixtureLibrary.h"
#include "QtPrinters.h"

#include "core/Calculation.h"
#include "core/DateText.h"
#include "core/NumberProfile.h"
#include "forms/DatePicker.h"
#include "forms/FormSet.h"
#include "forms/Forms.h"
#include "forms/Unit1.h"
#include "forms/Unit13.h"
#include "platform/FakePlatform.h"
#include "textlib/PreparedReports.h"
#include "textlib/Report.h"
#include "textlib/SavedReport.h"
#include "textlib/TextLibrary.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace zifarion;

namespace {

// For the same name, birth date and day, the report window shows exactly the
// report that zifarion-report composes: both run the same code. Saved, it
// holds exactly the bytes that --out-dir joins from its prepared texts.
TEST(WindowsAndCommandLine, MakeTheSameReport)
{
    const FixtureLibrary library;
    // Texts whose line breaks the two read modes treat differently.
    library.write("ShSud(4).txt", "first\r\nno final break");
    library.write("PlanV/Fuses/Fuses(1).txt", "lone\rCR\r\n");
    // The octal escape is byte 26. It ends after three digits, so the letters that follow stay
    // text; a hexadecimal escape would have swallowed the "af" of "after".
    library.write("Challenge/Challenge(2).txt", "LF\nonly\n\032after the end");

    struct Row {
        const char* what;
        QString name;
        QDate birth;
        QDate today;
    };
    const Row rows[] = {
        {"the first example", QStringLiteral("АЛЕКСАНДР"), {1960, 1, 10}, {2025, 12, 14}},
        {"a name of letters and signs", QStringLiteral("Я-123"), {1960, 1, 10}, {2025, 12, 14}},
        {"the longest name", QStringLiteral("ИИИИИИИИИИИИ"), {1999, 12, 29}, {2010, 1, 1}},
        {"leap days", QStringLiteral("МАРИЯ"), {1980, 2, 29}, {2024, 2, 29}},
        {"a short name", QStringLiteral("АННА"), {1980, 3, 5}, {2025, 12, 31}},
        {"Ё and a far day", QStringLiteral("ЁЛКА"), {1901, 1, 1}, {2099, 12, 31}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        FakePlatform platform;
        // The day is set before the forms are created, so they cannot see another one at any
        // stage.
        platform.todayDate = row.today;
        Forms forms;
        const std::unique_ptr<FormSet> set = CreateForms(forms, platform);
        forms.Form1->Edit1->setText(row.name);
        forms.Form1->DateTimePicker1->setDate(row.birth);
        forms.Form1->Button1->click();
        // A reported error ends the test here, before the memo is compared.
        ASSERT_EQ(platform.calls.filter(QStringLiteral("error")), QStringList());

        const QString dateText = DateText(row.birth);
        // The direct way takes both dates as text, while the form is given a QDate.
        const Calculation calculation =
            Calculate({row.name, dateText, DateText(row.today)}).value();
        const QString composed = ComposeReport(calculation, TextLibrary());
        EXPECT_EQ(forms.Form13->memoText().text(), composed);
        // Two empty texts would be equal too, so equality alone does not prove that a report was
        // made.
        EXPECT_FALSE(composed.isEmpty());
        for (const ReportEncoding encoding : {ReportEncoding::Windows1251, ReportEncoding::Utf8}) {
            EXPECT_EQ(PreparedReports(TextLibrary(), encoding).reportBytes(calculation),
                      SavedReportBytes(forms.Form13->memoText().text(), encoding));
        }
    }
}

} // namespace
