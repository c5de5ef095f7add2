/*
 * Checks CachedLibraryReader against FolderReader on the same texts, then checks what it gives
 * back after the files have changed. Both tests pass their reads through Outcome, which turns the
 * resulting text and any Error into one string, so failures are compared like ordinary results.
 * The fixture library provides the folder and lets a test rewrite or remove texts between reads.
 */
#include "FixtureLibrary.h"
#include "QtPrinters.h"

#include "core/Error.h"
#include "textlib/CachedLibraryReader.h"
#include "textlib/MemoText.h"
#include "textlib/TextLibrary.h"

#include <gtest/gtest.h>

#include <functional>

using namespace zifarion;

namespace {

const LibraryFile kText{"TimeStage/", "TimeStage", "5"};

// The memo's text after `read`, or the message of the error it ended with.
QString Outcome(const QString& start, const std::function<void(MemoText&)>& read)
{
    MemoText memo;
    memo.setText(start);
    try {
        read(memo);
    } catch (const Error& error) {
        // Text already in the memo is kept in the result, so two readers that fail after adding
        // different amounts do not compare equal.
        return memo.text() + QStringLiteral(" | ") + error.message();
    }
    return memo.text();
}

TEST(CachedLibraryReader, GivesWhatReadingTheFolderGivesInBothModes)
{
    FixtureLibrary library;
    const TextLibrary texts(library.root());
    // The literal is split after \x1a because the first letters of "after" are hex digits and
    // would join the escape.
    const QByteArray contents[] = {
        "",
        "one",
        "one\r\ntwo\r\n",
        "one\ntwo",
        "a\rb\r\n\r\n",
        "before\x1a"
        "after",
        "\xc0\xc1\r\n",
    };
    for (const QByteArray& bytes : contents) {
        library.write(kText.relativePath(), bytes);
        FolderReader folder(texts);
        // The cached reader is made anew for each content; one from the previous pass would still
        // give the old bytes.
        CachedLibraryReader cached(texts);
        for (const QString start : {"", "x", "x\r\n", "x\r"}) {
            SCOPED_TRACE(bytes.toStdString() + " after " + start.toStdString());
            // Twice each: the first read fills the cache, the second uses it.
            for (int round = 0; round < 2; ++round) {
                EXPECT_EQ(Outcome(start, [&](MemoText& m) { cached.appendTextLines(m, kText); }),
                          Outcome(start, [&](MemoText& m) { folder.appendTextLines(m, kText); }));
                EXPECT_EQ(Outcome(start, [&](MemoText& m) { cached.loadWholeText(m, kText); }),
                          Outcome(start, [&](MemoText& m) { folder.loadWholeText(m, kText); }));
            }
        }
    }
}

TEST(CachedLibraryReader, ReadsEachTextOnceAndGivesAFailureAgain)
{
    FixtureLibrary library;
    const TextLibrary texts(library.root());
    const LibraryFile missing{"", "ShSud", "3"};
    // The file goes before the first read, so that the failure is what the reader has to keep.
    library.remove(missing.relativePath());
    CachedLibraryReader cached(texts);
    const auto lines = [&](const LibraryFile& file) {
        return Outcome("", [&](MemoText& m) { cached.appendTextLines(m, file); });
    };
    const auto whole = [&](const LibraryFile& file) {
        return Outcome("", [&](MemoText& m) { cached.loadWholeText(m, file); });
    };
    // kText is read only by lines here. Reading it whole as well would keep the old text and break
    // the last check.
    const QString text = lines(kText);
    const QString missingLines = lines(missing);
    const QString missingWhole = whole(missing);
    EXPECT_EQ(missingLines, QStringLiteral(" | File not found"));
    EXPECT_TRUE(missingWhole.startsWith(QStringLiteral(" | Cannot open file")))
        << missingWhole.toStdString();

    // From here the files differ from what was read, so a result equal to the earlier one must
    // come from the cache.
    library.write(kText.relativePath(), "changed\r\n");
    library.write(missing.relativePath(), "there now\r\n");
    EXPECT_EQ(lines(kText), text);
    EXPECT_EQ(lines(missing), missingLines);
    EXPECT_EQ(whole(missing), missingWhole);
    // Each way of reading reads for itself.
    EXPECT_EQ(whole(kText), QStringLiteral("changed\r\n"));
}

} // namespace
