/*
 * Checks the windows opened from the main menu, chiefly the author and help windows: how they
 * appear, what they say and how the link reacts to the mouse. Menu entries are triggered on Form1,
 * while the windows are looked up among the application's top-level widgets, so a second copy
 * would be noticed. The fixture empties the fake platform's call list after creation, which leaves
 * each test with just the requests it causes itself.
 */
#include "QtPrinters.h"
#include "forms/FormSet.h"
#include "forms/Forms.h"
#include "forms/TsLabelFX.h"
#include "forms/TsWebLabel.h"
#include "forms/Unit1.h"
#include "forms/Unit12.h"
#include "forms/Unit14.h"
#include "platform/FakePlatform.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace zifarion;

namespace {

class MenuWindows : public testing::Test {
protected:
    // Creating the windows starts the music; without clearing that call the tests that expect an
    // empty list, or one opened page, would fail.
    MenuWindows() : windows(CreateForms(forms, platform)) { platform.calls.clear(); }

    void choose(const QString& item) { forms.Form1->findChild<QAction*>(item)->trigger(); }
    // Takes the class name with its namespace, as Qt's meta-object knows it, and returns the first
    // match, visible or not, or null if there is none.
    static QWidget* windowOf(const char* className)
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->inherits(className))
                return window;
        return nullptr;
    }
    static int visibleWindowsOf(const char* className)
    {
        int count = 0;
        // Each bool adds 0 or 1. Hidden windows are left out, so a window that exists but was not
        // yet opened counts as 0.
        for (QWidget* window : QApplication::topLevelWidgets())
            count += window->inherits(className) && window->isVisible();
        return count;
    }

    FakePlatform platform;
    Forms forms;
    std::unique_ptr<FormSet> windows;
};

TEST_F(MenuWindows, EachMenuCommandShowsOneWindowCentredAndLeavesAVisibleOneAlone)
{
    const struct {
        const char* item;
        const char* className;
    } commands[] = {
        {"N5", "zifarion::TForm11"}, {"N8", "zifarion::TForm14"}, {"N10", "zifarion::TForm12"}};
    // The main window is shown first because its frame is what the others are centred on.
    forms.Form1->show();
    for (const auto& command : commands) {
        SCOPED_TRACE(command.item);
        choose(QString::fromLatin1(command.item));
        EXPECT_EQ(visibleWindowsOf(command.className), 1);
        QWidget* window = windowOf(command.className);
        ASSERT_NE(window, nullptr);
        const QPoint offCentre =
            window->frameGeometry().center() - forms.Form1->frameGeometry().center();
        // Centres are whole pixels, so sizes of different parity can leave each axis one pixel
        // off; the sum of both may therefore reach 2.
        EXPECT_LE(offCentre.manhattanLength(), 2);

        // Moved by the user, chosen again: still one window, where the user put it.
        window->move(3, 4);
        choose(QString::fromLatin1(command.item));
        choose(QString::fromLatin1(command.item));
        EXPECT_EQ(visibleWindowsOf(command.className), 1);
        // The corner position is far from the centred one, so a command that centred the visible
        // window again would be caught.
        EXPECT_EQ(window->pos(), QPoint(3, 4));
    }
    EXPECT_TRUE(platform.calls.isEmpty());
}

TEST_F(MenuWindows, WebLabelOpensTheStartPageOncePerClick)
{
    TsWebLabel* link = forms.Form12->sWebLabel1;
    // The label shows the bare host name, while the address passed on to be opened has the scheme
    // and a closing slash added.
    EXPECT_EQ(link->text(), QStringLiteral("www.example.org"));
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_EQ(platform.calls, QStringList{"open: http://www.example.org/"});
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_EQ(platform.calls.count("open: http://www.example.org/"), 2);

    // A press dragged off the label, or another button, opens nothing.
    platform.calls.clear();
    QTest::mousePress(link, Qt::LeftButton);
    // The button goes down inside the label and up at (-5, -5), outside it, which is how a user
    // takes a click back. The right button is pressed and released inside and must not count
    // either.
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(-5, -5));
    QTest::mouseClick(link, Qt::RightButton);
    EXPECT_TRUE(platform.calls.isEmpty());
}

TEST_F(MenuWindows, WebLabelTurnsRedWithAHandWhileHovered)
{
    TsWebLabel* link = forms.Form12->sWebLabel1;
    // Reads the palette anew on each call, so the same lambda shows the colour before, during and
    // after hovering.
    const auto colour = [link] { return link->palette().color(QPalette::WindowText); };
    EXPECT_EQ(colour(), QColor(Qt::blue));
    EXPECT_TRUE(link->font().bold());
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    // Enter and leave are sent as events directly to the label, so the result does not depend on
    // where the real pointer is.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(link, &enter);
    EXPECT_EQ(colour(), QColor(Qt::red));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(link, &leave);
    EXPECT_EQ(colour(), QColor(Qt::blue));
}

TEST_F(MenuWindows, EmailCanBeSelectedAndCopiedButNotEdited)
{
    QLineEdit* email = forms.Form12->Edit1;
    EXPECT_EQ(email->text(), QStringLiteral("orvald@example.org"));
    EXPECT_TRUE(email->isReadOnly());
    // With NoFocus the field could not be reached by keyboard or mouse, and the address could not
    // be selected for copying.
    EXPECT_NE(email->focusPolicy(), Qt::NoFocus);
    // One key that would insert and one that would delete; the text must survive both.
    QTest::keyClicks(email, "x");
    QTest::keyClick(email, Qt::Key_Backspace);
    EXPECT_EQ(email->text(), QStringLiteral("orvald@example.org"));
    email->selectAll();
    EXPECT_EQ(email->selectedText(), email->text());
}

TEST_F(MenuWindows, AuthorCaptionsGlowInTheirColours)
{
    const TForm12& author = *forms.Form12;
    EXPECT_TRUE(author.windowTitle().isEmpty());
    EXPECT_EQ(author.client()->size(), QSize(599, 223));
    // Two captions glow in the colour kept as their shadow colour. The third, sLabelFX1, has a
    // plain shadow instead and is checked by its white text.
    EXPECT_EQ(author.sLabelFX2->effect(), TsLabelFX::Effect::Glow);
    EXPECT_EQ(author.sLabelFX2->shadowColor(), QColor(Qt::blue));
    EXPECT_EQ(author.sLabelFX3->effect(), TsLabelFX::Effect::Glow);
    EXPECT_EQ(author.sLabelFX3->shadowColor(), QColor(0, 255, 0));
    EXPECT_EQ(author.sLabelFX1->effect(), TsLabelFX::Effect::Shadow);
    EXPECT_EQ(author.sLabelFX1->palette().color(QPalette::WindowText), QColor(Qt::white));
}

TEST_F(MenuWindows, HelpShowsItsFifteenLines)
{
    const QString text = HelpText();
    // Splitting keeps empty parts, so a line break at the end would count as a sixteenth line.
    // Fifteen lines have 14 breaks between them, which is the number of <br> expected in the
    // label.
    EXPECT_EQ(text.split(QLatin1Char('\n')).size(), 15);
    EXPECT_FALSE(text.endsWith(QLatin1Char('\n')));
    EXPECT_EQ(forms.Form14->windowTitle(), QStringLiteral("Справка..."));
    EXPECT_EQ(forms.Form14->sLabelFX1->text().count(QStringLiteral("<br>")), 14);
    EXPECT_EQ(forms.Form14->client()->size(), QSize(630, 376));
}

// The substitute fonts draw wider and taller than the Windows ones: no
// caption of the author or help window may be cut off by its place.
TEST_F(MenuWindows, CaptionsFitTheirPlaces)
{
    // The casts give both pointers the common base type that the braced list needs.
    for (TForm* window : {static_cast<TForm*>(forms.Form12), static_cast<TForm*>(forms.Form14)}) {
        for (QLabel* label : window->client()->findChildren<QLabel*>()) {
            SCOPED_TRACE(label->objectName().toStdString());
            // The size hint covers height as well as width and also suits captions of several
            // lines, which a single text width would not.
            const QSize needed = label->sizeHint();
            EXPECT_LE(needed.width(), label->width());
            EXPECT_LE(needed.height(), label->height());
            EXPECT_TRUE(window->client()->rect().contains(label->geometry().topLeft()));
        }
    }
}

} // namespace
