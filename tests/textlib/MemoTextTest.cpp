/*
 * Pins down how MemoText edits its text and when it emits changed, which a QSignalSpy counts. Only
 * CR LF counts as a break: appendLine puts one before the line when the text is not empty and does
 * not end with one, and one after it. Setting or clearing the text signals only when the text
 * becomes different.
 */
#include "textlib/MemoText.h"
#include "QtPrinters.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace zifarion;

namespace {

TEST(MemoText, AppendLinePutsTheLineAndABreakAfterABreakOrNothing)
{
    struct Case {
        const char* name;
        QString before;
        QString line;
        QString after;
    };
    const Case cases[] = {
        {"empty memo", {}, QStringLiteral("a"), QStringLiteral("a\r\n")},
        {"after a break", QStringLiteral("x\r\n"), QStringLiteral("a"),
         QStringLiteral("x\r\na\r\n")},
        {"text without a final break", QStringLiteral("x"), QStringLiteral("a"),
         QStringLiteral("x\r\na\r\n")},
        // A lone CR or LF is a character, not a break.
        {"text ending with a lone CR", QStringLiteral("x\r"), QStringLiteral("a"),
         QStringLiteral("x\r\r\na\r\n")},
        {"text ending with a lone LF", QStringLiteral("x\n"), QStringLiteral("a"),
         QStringLiteral("x\n\r\na\r\n")},
        {"an empty line", QStringLiteral("x\r\n"), {}, QStringLiteral("x\r\n\r\n")},
        {"a line holding breaks", QStringLiteral("x\r\n"), QStringLiteral("p\r\nq\nr"),
         QStringLiteral("x\r\np\r\nq\nr\r\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoText memo;
        memo.setText(c.before);
        // The spy starts after setText, so the expected count of 1 is appendLine's alone, even
        // where "x" becomes "x\r\na\r\n" with two breaks added.
        QSignalSpy changes(&memo, &MemoText::changed);
        memo.appendLine(c.line);
        EXPECT_EQ(memo.text(), c.after);
        EXPECT_EQ(changes.count(), 1);
    }
}

TEST(MemoText, SetTextAnnouncesOnlyRealChanges)
{
    MemoText memo;
    QSignalSpy changes(&memo, &MemoText::changed);
    // A new memo is already empty, so this clear must stay silent, unlike the one at the end.
    memo.clear();
    EXPECT_EQ(changes.count(), 0);
    memo.setText(QStringLiteral("a\r\nb"));
    EXPECT_EQ(changes.count(), 1);
    memo.setText(QStringLiteral("a\r\nb"));
    EXPECT_EQ(changes.count(), 1);
    memo.setText(QStringLiteral("a\r\nc"));
    EXPECT_EQ(changes.count(), 2);
    memo.clear();
    EXPECT_TRUE(memo.isEmpty());
    EXPECT_EQ(changes.count(), 3);
}

} // namespace
