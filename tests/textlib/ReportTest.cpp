/*
 * Follows a report from nine memo blocks to the bytes on disk. AssembleReport joins the blocks,
 * SavedReportBytes turns text into Windows-1251 lines ending in CR LF, and SaveReportFile puts
 * such bytes under a name. The failure tests expect an Error when the file cannot be made, and one
 * also checks that the old contents survive.
 */
#include "textlib/Report.h"
#include "QtPrinters.h"
#include "core/Error.h"
#include "textlib/MemoText.h"
#include "textlib/SavedReport.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>

using namespace zifarion;

namespace {

QString Assembled(const std::array<const char*, 9>& blocks)
{
    // The report takes pointers, so the memos must outlive the AssembleReport call; the order of
    // the pointers is the order of the blocks.
    std::array<MemoText, 9> memos;
    QList<const MemoText*> pointers;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        memos[i].setText(QString::fromUtf8(blocks[i]));
        pointers << &memos[i];
    }
    MemoText report;
    QSignalSpy changes(&report, &MemoText::changed);
    AssembleReport(pointers, report);
    // One signal for each block, empty ones included, since an empty block still adds a break.
    EXPECT_EQ(changes.count(), 9);
    return report.text();
}

TEST(AssembleReport, JoinsTheBlocksWithNothingOfItsOwn)
{
    // "A\r\n" keeps its break and gains another, while "B" gains the one it lacks. After C come
    // seven breaks: its own, the one added to it and five for the empty blocks.
    EXPECT_EQ(Assembled({"A\r\n", "B", "", "C\r\n", "", "", "", "", ""}),
              QStringLiteral("A\r\n\r\nB\r\n\r\nC\r\n\r\n\r\n\r\n\r\n\r\n\r\n"));
    EXPECT_EQ(Assembled({"", "", "", "", "", "", "", "", ""}), QString("\r\n").repeated(9));
}

TEST(SavedReportBytes, EveryLineEndsWithCrLfInTheCodePage)
{
    // Unlike in a memo, a lone CR or LF ends a line here: "\r\r\n\n" is CR, CR LF and LF, so three
    // empty lines. A character the code page lacks becomes a question mark.
    const std::pair<QString, QByteArray> cases[] = {
        {"", ""},
        {"a", "a\r\n"},
        {"a\r\n", "a\r\n"},
        {"a\r\nb\rc\nd", "a\r\nb\r\nc\r\nd\r\n"},
        {"\r\r\n\n", "\r\n\r\n\r\n"},
        {QStringLiteral("Ёж — «да» 中"), "\xa8\xe6 \x97 \xab\xe4\xe0\xbb ?\r\n"},
    };
    for (const auto& [text, bytes] : cases) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(SavedReportBytes(text), bytes);
    }
}

TEST(SaveReportFile, WritesTheBytesAndReplacesTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("report.txt");
    // This save creates the file, so that the next one has something to replace.
    SaveReportFile(path, QStringLiteral("старый"));
    SaveReportFile(path, QStringLiteral("Новый\r\nотчёт"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("\xcd\xee\xe2\xfb\xe9\r\n\xee\xf2\xf7\xb8\xf2\r\n"));
}

TEST(SaveReportFile, AFailedSaveReportsAndLeavesTheOldFile)
{
    // No file can be written beside a name this long, so the replacement
    // cannot be prepared; the file that was there must survive.
    QTemporaryDir dir;
    // The name takes 248 + 4 = 252 bytes, which leaves 3 of the usual 255 for a longer name beside
    // it.
    const QString path = dir.filePath(QString(248, u'a') + ".txt");
    {
        // The inner block closes the file, so "old" is written out before the save begins.
        QFile old(path);
        if (!old.open(QIODevice::WriteOnly))
            GTEST_SKIP() << "the file system refuses the long name itself";
        old.write("old");
    }
    try {
        SaveReportFile(path, QStringLiteral("new"));
        FAIL() << "the save cannot succeed";
    } catch (const Error& error) {
        EXPECT_TRUE(
            error.message().startsWith(QStringLiteral("Cannot create file \"%1\". ").arg(path)))
            << error.message().toStdString();
        EXPECT_FALSE(error.message().endsWith('.'));
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old"));
}

TEST(SaveReportFile, AFolderThatDoesNotExistFails)
{
    QTemporaryDir dir;
    EXPECT_THROW(SaveReportFile(dir.filePath("missing/report.txt"), "x"), Error);
}

} // namespace
