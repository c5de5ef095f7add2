#include "QtPrinters.h"
#include "core/AnsiCodec.h"
#include "core/Error.h"
#include "core/NameCase.h"
#include "core/NameRule.h"
#include "core/StrictInt.h"

#include <gtest/gtest.h>

using namespace zifarion;

namespace {

TEST(StrToInt, AcceptsOnlyDecimalIntegers)
{
    EXPECT_EQ(StrToInt(QStringLiteral("0")), 0);
    EXPECT_EQ(StrToInt(QStringLiteral("12")), 12);
    EXPECT_EQ(StrToInt(QStringLiteral("-7")), -7);
    EXPECT_EQ(StrToInt(QStringLiteral("2147483647")), 2147483647);
    EXPECT_EQ(StrToInt(QStringLiteral("-2147483648")), -2147483647 - 1);
    for (const char* bad : {"", "-", " 1", "1 ", "1.5", "x", "2147483648", "٣"}) {
        SCOPED_TRACE(bad);
        try {
            StrToInt(QString::fromUtf8(bad));
            FAIL();
        } catch (const ConversionError& error) {
            EXPECT_EQ(
                error.message(),
                QStringLiteral("''%1'' is not a valid integer value").arg(QString::fromUtf8(bad)));
        }
    }
}

TEST(AnsiCodec, CyrillicRoundTripsAndMissingCharactersBecomeQuestionMarks)
{
    EXPECT_EQ(ToAnsi(QStringLiteral("АЁя«»—№")), QByteArray("\xc0\xa8\xff\xab\xbb\x97\xb9"));
    EXPECT_EQ(FromAnsi(QByteArray("\xc0\xa8\xff")), QStringLiteral("АЁя"));
    // One '?' per character, also for one outside the basic plane.
    EXPECT_EQ(ToAnsi(QStringLiteral("a\u4e00b😀c")), QByteArray("a?b?c"));
    // A real byte 26 stays what it is.
    EXPECT_EQ(ToAnsi(QStringLiteral("a\x1a")), QByteArray("a\x1a"));
    EXPECT_EQ(ThroughAnsi(QStringLiteral("Ж€\u4e00")), QStringLiteral("Ж€?"));
}

TEST(UpperCaseName, EachCharacterTakesItsUpperCaseOnlyWhereThatIsOneCharacter)
{
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"александр ёж", "АЛЕКСАНДР ЁЖ"},
        {"straße", "STRAßE"}, // ß would become SS
        {"ﬁﬀŉ", "ﬁﬀŉ"},       // ligatures and ŉ would become two letters
        {"ΐa", "ΐA"},         // Greek with dialytika and tonos would become three
        {"ǆ", "Ǆ"},           // a digraph that has a one-character capital
        {"\xf0\x90\x90\xa8x", "\xf0\x90\x90\x80X"}, // Deseret, outside the basic plane
        {"ß1-ё", "ß1-Ё"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(UpperCaseName(QString::fromUtf8(c.typed)), QString::fromUtf8(c.shown));
    }
    // A lone half of a surrogate pair is kept as it came.
    const QString lone = QString(QChar(0xd801)) + QStringLiteral("a");
    EXPECT_EQ(UpperCaseName(lone), QString(QChar(0xd801)) + QStringLiteral("A"));
}

// A name is taken without the spaces round it, in NFC and then in upper
// case. Most names are taken without normalizing them; each character, alone
// and beside combining marks, comes out as normalizing and upper-casing it give.
TEST(CheckName, TakesEachCharacterAsNormalizingAndUpperCasingGive)
{
    const auto expected = [](QString typed) {
        while (typed.startsWith(u' '))
            typed.remove(0, 1);
        while (typed.endsWith(u' '))
            typed.chop(1);
        return UpperCaseName(typed.normalized(QString::NormalizationForm_C));
    };
    CheckedName reused;
    for (char32_t code = 1; code <= 0xffff; ++code) {
        if (QChar::isSurrogate(code))
            continue;
        const QString character(QChar(static_cast<char16_t>(code)));
        const QStringList typedForms = {
            character, character + QChar(u'\u0306'), character + QChar(u'\u0301'),
            QStringLiteral("\u0418") + character, QStringLiteral("\u0306") + character};
        for (const QString& typed : typedForms) {
            CheckName(typed, reused);
            ASSERT_EQ(reused.name, expected(typed))
                << "U+" << std::hex << static_cast<unsigned>(code);
            ASSERT_EQ(CheckName(typed).name, reused.name);
        }
    }
}

// One CheckedName reused for name after name, as a batch reuses it, gives
// what a fresh one gives for each.
TEST(CheckName, AReusedResultHoldsNothingOfTheNameBefore)
{
    CheckedName reused;
    for (const QString typed :
         {"александр", "ия", "", "и\u0306ога", "abc", "ОЧЕНЬДЛИННОЕИМЯ", "ёж"}) {
        SCOPED_TRACE(typed.toStdString());
        CheckName(typed, reused);
        const CheckedName fresh = CheckName(typed);
        EXPECT_EQ(reused.name, fresh.name);
        EXPECT_EQ(reused.fault, fresh.fault);
    }
}

} // namespace
