/*
 * Drives the font and colour dialog in two ways. Some tests go through
 * DesktopPlatform::chooseFont, which blocks in a modal loop, so the answer is queued on a zero
 * timer beforehand and runs inside that loop. The others build the dialog directly and read its
 * choice or send it keys.
 */
#include "platform/FontColorDialog.h"
#include "QtPrinters.h"
#include "platform/DesktopPlatform.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDialog>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace zifarion;

namespace {

FontChoice Choice(const QString& family, int pointSize, QColor color)
{
    QFont font(family);
    font.setPointSize(pointSize);
    return {font, color};
}

// The real dialog, answered as a person would: it starts from what it is
// given and returns the font with the colour picked under it.
TEST(FontColorDialog, StartsFromTheChoiceGivenAndReturnsFontAndColour)
{
    DesktopPlatform platform{QByteArray()};
    const FontChoice initial = Choice(QStringLiteral("Liberation Serif"), 12, QColor(0x008000));
    // Set just before accept(), so the check after chooseFont proves the result came from this
    // answer.
    bool answered = false;
    QTimer::singleShot(0, qApp, [&] {
        auto* dialog = qobject_cast<FontColorDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Выбор шрифта"));
        EXPECT_EQ(dialog->colorBox()->currentText(), QStringLiteral("Зелёный"));
        EXPECT_EQ(dialog->fontDialog()->currentFont().pointSize(), 12);
        QFont bigger = dialog->fontDialog()->currentFont();
        bigger.setPointSize(18);
        bigger.setUnderline(true);
        dialog->fontDialog()->setCurrentFont(bigger);
        dialog->colorBox()->setCurrentIndex(dialog->colorBox()->findText(QStringLiteral("Синий")));
        answered = true;
        dialog->accept();
    });
    const std::optional<FontChoice> choice = platform.chooseFont(nullptr, initial);
    ASSERT_TRUE(answered);
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->font.pointSize(), 18);
    EXPECT_TRUE(choice->font.underline());
    EXPECT_EQ(choice->color, QColor(Qt::blue));
}

TEST(FontColorDialog, CancelOrEscapeChoosesNothing)
{
    DesktopPlatform platform{QByteArray()};
    // The escape pass rejects only the inner font dialog. The outer one must close with it, or
    // chooseFont would not return.
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "escape" : "cancel");
        QTimer::singleShot(0, qApp, [escape] {
            auto* dialog = qobject_cast<FontColorDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            if (escape)
                dialog->fontDialog()->reject(); // what Escape in the font part does
            else
                dialog->reject();
        });
        EXPECT_FALSE(platform.chooseFont(
            nullptr, Choice(QStringLiteral("Liberation Sans"), 9, QColor(Qt::black))));
    }
}

TEST(FontColorDialog, KeepsAColourOutsideItsList)
{
    const FontColorDialog dialog(Choice(QStringLiteral("Liberation Sans"), 9, QColor(0x123456)));
    EXPECT_EQ(dialog.choice().color, QColor(0x123456));
    EXPECT_EQ(dialog.colorBox()->count(), 17);
}

TEST(FontColorDialog, EnterAcceptsAndEscapeCancelsFromEveryPartOfTheFontChoice)
{
    const FontChoice initial = Choice(QStringLiteral("Liberation Serif"), 12, QColor(0x800000));
    // The family, style and size edits and lists, the sample and the effects.
    FontColorDialog probe(initial);
    QStringList parts;
    for (const QWidget* part : probe.fontDialog()->findChildren<QWidget*>()) {
        // The focus policy is a set of bits: StrongFocus contains TabFocus and passes, ClickFocus
        // does not. isVisibleTo tells whether the part would show if the probe did, so the probe
        // itself is never shown.
        if (part->focusPolicy() & Qt::TabFocus && part->isVisibleTo(&probe))
            parts << QString::fromLatin1(part->metaObject()->className());
    }
    // Keeps the loop below from passing on an almost empty list. Six parts and the two added
    // labels give at least 8 × 3 = 24 runs.
    ASSERT_GE(parts.size(), 6);
    // These labels must stay in the order in which the colour box and the dialog are appended to
    // focusable, as one index serves both lists.
    parts << "the colour"
          << "the dialog";
    for (int index = 0; index < parts.size(); ++index) {
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            SCOPED_TRACE(
                QStringLiteral("%1 %2 in %3").arg(key).arg(index).arg(parts[index]).toStdString());
            // Each key ends its dialog, so every run needs a new one, and its widgets are
            // collected again because the probe's pointers belong to another dialog.
            FontColorDialog dialog(initial);
            dialog.show();
            QList<QWidget*> focusable;
            for (QWidget* part : dialog.fontDialog()->findChildren<QWidget*>()) {
                if (part->focusPolicy() & Qt::TabFocus && part->isVisibleTo(&dialog))
                    focusable << part;
            }
            focusable << dialog.colorBox() << &dialog; // and outside the font part
            // Queued before exec() so that it fires inside its loop. The key goes straight to the
            // chosen widget, whichever one has the focus.
            QTimer::singleShot(0, &dialog, [&] { QTest::keyClick(focusable[index], key); });
            const int result = dialog.exec();
            EXPECT_EQ(result, key == Qt::Key_Escape ? QDialog::Rejected : QDialog::Accepted);
        }
    }
}

TEST(FontColorDialog, AFontGivenInPixelsStartsAtItsSizeInItsListedFamily)
{
    QFont pixels(QStringLiteral("Liberation Serif"));
    // A font set in pixels reports a point size of -1, so the dialog has to start from a converted
    // size. At 96 dots per inch, 16 pixels are 16 × 72 / 96 = 12 points.
    pixels.setPixelSize(16);
    const FontColorDialog dialog({pixels, Qt::red});
    const QFont shown = dialog.fontDialog()->currentFont();
    // QFontInfo gives the family actually used, which can differ from the one asked for where that
    // is not installed.
    EXPECT_EQ(shown.family(), QFontInfo(pixels).family());
    EXPECT_FALSE(shown.bold());
    EXPECT_FALSE(shown.italic());
    EXPECT_NEAR(shown.pointSizeF(), QFontInfo(pixels).pointSizeF(), 0.5);
    EXPECT_GT(shown.pointSizeF(), 8);
    EXPECT_EQ(dialog.choice().color, QColor(Qt::red));
}

} // namespace
