/*
 * Checks finished PDF documents from outside, by asking poppler's command-line tools what they
 * contain. A test writes a report through the fixture into a temporary folder, then reads back its
 * text, its fonts or a picture of its first page. The title comes first on the first page and a
 * page number ends each page, so the tests strip these before comparing the body. Without the
 * tools the tests are skipped.
 */
#include "pdf/ReportPdf.h"
#include "pdf/CyrillicFont.h"

#include <QFontDatabase>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zifarion;

namespace {

const ReportTitle kTitle{QStringLiteral("АЛЕКСАНДР"), QStringLiteral("10.01.1960")};

// Writes the document and asks a poppler tool about it.
class ReportPdfTest : public testing::Test {
protected:
    // GTEST_SKIP in SetUp also keeps the test body from running, so the helpers may count on all
    // four tools.
    void SetUp() override
    {
        for (const char* tool : {"pdftotext", "pdffonts", "pdfinfo", "pdftoppm"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                GTEST_SKIP() << tool << " is missing (Debian package poppler-utils)";
        }
    }

    QString write(const QString& report, const QFont& font = ReportFont(),
                  const QColor& color = Qt::black)
    {
        // The counter gives each document a new name, so a test can write several without
        // overwriting one. Page images draw on the same counter.
        const QString path = m_dir.filePath(QStringLiteral("report%1.pdf").arg(++m_count));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The file is flushed and closed when it goes out of scope on return, before a tool opens
        // the path.
        file.write(ReportPdf(kTitle, report, font, color));
        return path;
    }

    // The first page as pdftoppm draws it.
    QImage firstPage(const QString& pdf)
    {
        // With -singlefile the tool adds no page number to the prefix, so the picture is at the
        // prefix plus ".png". A failed run gives a null image.
        const QString prefix = m_dir.filePath(QStringLiteral("page%1").arg(++m_count));
        run(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-singlefile"),
             QStringLiteral("-png"), pdf, prefix});
        return QImage(prefix + QStringLiteral(".png"));
    }

    static QString run(const QString& tool, const QStringList& arguments)
    {
        // EXPECT is used because ASSERT cannot return from a function with a value. After a
        // timeout or a failing exit code the output so far is still returned, and the test is
        // marked as failed.
        QProcess process;
        process.start(tool, arguments);
        EXPECT_TRUE(process.waitForFinished(60000)) << tool.toStdString();
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // The text of each page, as a reader's copy would give it.
    static QStringList pages(const QString& pdf)
    {
        QStringList pages =
            run(QStringLiteral("pdftotext"),
                {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")})
                .split(u'\f');
        // pdftotext ends every page with a form feed, so one page splits into its text and an
        // empty piece. Only that one piece is dropped; a blank last page before it would still be
        // counted.
        if (!pages.isEmpty() && pages.constLast().trimmed().isEmpty())
            pages.removeLast();
        return pages;
    }

    static QStringList nonEmptyLines(const QString& text)
    {
        QStringList lines;
        for (const QString& line : text.split(u'\n')) {
            if (!line.trimmed().isEmpty())
                lines << line.trimmed();
        }
        return lines;
    }

    // pdffonts rows after its two header lines: name, type, encoding, emb, ...
    static QStringList fontRows(const QString& pdf)
    {
        return run(QStringLiteral("pdffonts"), {pdf}).split(u'\n', Qt::SkipEmptyParts).mid(2);
    }

private:
    QTemporaryDir m_dir;
    int m_count = 0;
};

TEST_F(ReportPdfTest, GivesBackTheTitleAndTheReportLineByLine)
{
    // Mixes CR LF, a lone CR and a lone LF. The line reading "A lone LF" follows an LF and ends
    // with a CR, so all three breaks must part lines, or two lines would come back as one.
    const QString report = QStringLiteral("ЧИСЛО СУДЬБЫ 4\r\n\r\nЧетвёрка — путь созидателя.\r\n"
                                          "\rПервый жизненый этап:до 27 лет.\nA lone LF\r"
                                          "Ёлка и щи\r\n");
    const QStringList text = pages(write(report));
    ASSERT_EQ(text.size(), 1);
    EXPECT_EQ(
        nonEmptyLines(text.constFirst()),
        QStringList({QStringLiteral("АЛЕКСАНДР, 10.01.1960"), QStringLiteral("ЧИСЛО СУДЬБЫ 4"),
                     QStringLiteral("Четвёрка — путь созидателя."),
                     QStringLiteral("Первый жизненый этап:до 27 лет."), QStringLiteral("A lone LF"),
                     QStringLiteral("Ёлка и щи"), QStringLiteral("1 из 1")}));
}

TEST_F(ReportPdfTest, WrapsALongLineWithoutLosingAWord)
{
    QStringList words;
    for (int i = 0; i < 150; ++i)
        words << QStringLiteral("слово%1").arg(i);
    const QStringList lines = nonEmptyLines(pages(write(words.join(u' '))).constFirst());
    // The title and the page number take two lines, so more than four means at least three lines
    // of body.
    EXPECT_GT(lines.size(), 4) << "one line of 150 words fits no page width";
    // Drops the first and last lines and joins the rest with single spaces. The result matches
    // only if the text was broken at spaces and kept its order.
    EXPECT_EQ(lines.mid(1, lines.size() - 2).join(u' '), words.join(u' '));
}

TEST_F(ReportPdfTest, NumbersEveryPageOfALongReport)
{
    QString report;
    for (int i = 1; i <= 150; ++i)
        report += QStringLiteral("Строка %1\r\n").arg(i);
    const QStringList text = pages(write(report));
    // Three pages give a first, a middle and a last one to check.
    ASSERT_GE(text.size(), 3);
    const QString count = QString::number(text.size());
    for (int page = 0; page < text.size(); ++page) {
        const QStringList lines = nonEmptyLines(text[page]);
        EXPECT_EQ(lines.constLast(), QStringLiteral("%1 из %2").arg(page + 1).arg(count));
    }
    // No line is lost or doubled at a page break.
    QStringList body;
    for (const QString& page : text)
        body += nonEmptyLines(page).mid(0, nonEmptyLines(page).size() - 1);
    // Only the first page carries the title. Were it repeated on the second, the body would count
    // 151 lines, not 150.
    body.removeFirst();
    EXPECT_EQ(body.size(), 150);
    EXPECT_EQ(body.constFirst(), QStringLiteral("Строка 1"));
    EXPECT_EQ(body.constLast(), QStringLiteral("Строка 150"));
}

TEST_F(ReportPdfTest, EmbedsEveryFontAndSetsOnlyHeadingsBold)
{
    const auto fonts = [this](const QString& report) {
        QStringList names;
        for (const QString& row : fontRows(write(report))) {
            const QStringList columns = row.simplified().split(u' ');
            // name, type (one or two words), encoding, emb, sub, uni, object, id
            EXPECT_GE(columns.size(), 7) << row.toStdString();
            // Counted from the end because the type may be one word or two. The last five columns
            // are emb, sub, uni, object and id, so emb is at index 3 of 8 columns and at index 4
            // of 9.
            EXPECT_EQ(columns.value(columns.size() - 5), QStringLiteral("yes"))
                << "not embedded: " << row.toStdString();
            names << columns.constFirst();
        }
        return names.join(u' ');
    };
    EXPECT_TRUE(fonts(QStringLiteral("ЧИСЛО СЕРДЦА 8\r\nобычная строка\r\n")).contains("Bold"));
    // The digits have no small letters either, but a line without any letter must not pass for a
    // heading.
    EXPECT_FALSE(
        fonts(QStringLiteral("Число сердца 8\r\n12345\r\nобычная строка\r\n")).contains("Bold"));
}

TEST_F(ReportPdfTest, KeepsAMemoFontWithCyrillicAndReplacesOneWithout)
{
    QFont sans(QStringLiteral("DejaVu Sans"));
    sans.setPixelSize(16);
    ASSERT_TRUE(HasCyrillic(sans)) << "the test machine needs fonts-dejavu-core";
    EXPECT_TRUE(fontRows(write(QStringLiteral("строка\r\n"), sans))
                    .join(u'\n')
                    .contains(QStringLiteral("DejaVuSans")));

    const QString latinOnly = QStringLiteral("DejaVu Math TeX Gyre");
    // The family is looked up first because Qt silently puts another font in place of a missing
    // one, and that one may well have Cyrillic letters.
    if (!QFontDatabase::hasFamily(latinOnly) || HasCyrillic(QFont(latinOnly)))
        GTEST_SKIP() << "no font without Cyrillic letters is installed";
    const QString fonts =
        fontRows(write(QStringLiteral("строка\r\n"), QFont(latinOnly))).join(u'\n');
    EXPECT_FALSE(fonts.contains(QStringLiteral("Math"))) << fonts.toStdString();
    EXPECT_TRUE(HasCyrillic(WithCyrillic(QFont(latinOnly))));
}

TEST_F(ReportPdfTest, TheTextIsInTheChosenColour)
{
    // Pixel counts of a drawn page, by which the tests tell coloured text from black.
    struct Ink {
        int red = 0;
        int grey = 0;
    };
    const auto inks = [this](const QColor& color) {
        const QImage page =
            firstPage(write(QStringLiteral("ЧИСЛО СУДЬБЫ 4\r\nТекст.\r\n"), ReportFont(), color));
        EXPECT_FALSE(page.isNull());
        Ink ink;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                const QColor pixel = page.pixelColor(x, y);
                // Smoothed edges mix the ink with white. A pixel of (255, 128, 128) has hue 0 and
                // saturation 127 and counts; (255, 200, 200) has only 55 and does not.
                ink.red += pixel.hue() == 0 && pixel.saturation() > 100;
                // Qt gives hue -1 to colours without a tint. The lightness limit leaves out the
                // white paper and the palest edges.
                ink.grey += pixel.hue() < 0 && pixel.lightness() < 200;
            }
        }
        return ink;
    };
    const Ink red = inks(QColor(0xff0000));
    EXPECT_GT(red.red, 0);
    // No grey at all means that the title and the page number take the chosen colour too.
    EXPECT_EQ(red.grey, 0);
    const Ink black = inks(Qt::black);
    EXPECT_EQ(black.red, 0);
    EXPECT_GT(black.grey, 0);
}

} // namespace
