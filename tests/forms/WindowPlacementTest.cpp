/*
 * Checks that windows opened from the main window land inside the screen area and shrink when they
 * are larger than it. PlaceFrame is tested first as plain arithmetic on rectangles. The fixture
 * then drives the real forms on a FakePlatform, by button clicks and menu actions, and compares
 * the frames with an area. The two small-screen cases pass that area in by hand, so the machine's
 * own screen need not be small.
 */
#include "forms/FormSet.h"
#include "forms/Forms.h"
#include "forms/MemoView.h"
#include "forms/ScreenFit.h"
#include "forms/Unit1.h"
#include "forms/Unit12.h"
#include "forms/Unit13.h"
#include "forms/Unit14.h"
#include "forms/WorkingWindow.h"
#include "platform/FakePlatform.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace zifarion;

namespace {

// The expected rectangles come from centring on the owner and then moving into the area. With the
// owner at the left edge, x is 0 + (480 - 700) / 2 = -110, raised to 0, and y is 200 + (470 - 640)
// / 2 = 115. At the right edge x comes to 690 and is lowered to 1280 - 700 = 580.
TEST(PlaceFrame, CentresOnTheOwnerInsideTheScreenAndShrinksWhatIsTooLarge)
{
    const QRect screen(0, 0, 1280, 1024);
    const QRect panelled(0, 30, 1280, 994); // a panel along the top
    const struct {
        const char* label;
        QSize frame;
        QRect owner;
        QRect area;
        QRect placed;
    } cases[] = {
        {"centred", {200, 100}, {100, 100, 400, 300}, screen, {200, 200, 200, 100}},
        {"owner at the left edge", {700, 640}, {0, 200, 480, 470}, screen, {0, 115, 700, 640}},
        {"owner at the right edge", {700, 640}, {800, 200, 480, 470}, screen, {580, 115, 700, 640}},
        {"owner off the top", {700, 640}, {300, -200, 480, 470}, screen, {190, 0, 700, 640}},
        {"owner off the bottom", {700, 640}, {300, 900, 480, 470}, screen, {190, 384, 700, 640}},
        {"under a panel", {700, 640}, {300, 0, 480, 200}, panelled, {190, 30, 700, 640}},
        {"taller than the screen", {700, 1100}, {300, 300, 480, 470}, screen, {190, 0, 700, 1024}},
        {"twice the scale", {700, 660}, {0, 0, 480, 470}, {0, 0, 640, 512}, {0, 0, 640, 512}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(PlaceFrame(c.frame, c.owner, c.area), c.placed);
    }
}

class WindowPlacement : public testing::Test {
protected:
    // Members are built in the order of their declaration, so platform and forms exist before
    // CreateForms uses them, and set is destroyed before either.
    WindowPlacement() : set(CreateForms(forms, platform)) {}

    FakePlatform platform;
    Forms forms;
    std::unique_ptr<FormSet> set;
};

TEST_F(WindowPlacement, WindowsOpenedFromAMainWindowAtTheScreensEdgeStayOnTheScreen)
{
    const QRect area = forms.Form1->screen()->availableGeometry();
    // The second corner lies 100 pixels short of the area's last column and row, so a main window
    // larger than that reaches past the screen.
    for (const QPoint corner : {area.topLeft(), QPoint(area.right() - 100, area.bottom() - 100)}) {
        SCOPED_TRACE(
            QStringLiteral("main window at %1,%2").arg(corner.x()).arg(corner.y()).toStdString());
        forms.Form1->show();
        forms.Form1->move(corner);
        forms.Form1->Button1->click(); // opens the report
        forms.Form1->findChild<QAction*>(QStringLiteral("N8"))->trigger();
        forms.Form1->findChild<QAction*>(QStringLiteral("N10"))->trigger();
        // The casts give the braced list one element type, which it needs because the forms are of
        // different classes.
        for (QWidget* window :
             {static_cast<QWidget*>(forms.Form13), static_cast<QWidget*>(forms.Form14),
              static_cast<QWidget*>(forms.Form12)}) {
            SCOPED_TRACE(window->objectName().toStdString());
            ASSERT_TRUE(window->isVisible());
            // frameGeometry includes the title bar and borders, so these must fit as well as the
            // contents.
            EXPECT_TRUE(area.contains(window->frameGeometry()))
                << window->frameGeometry().x() << "," << window->frameGeometry().y();
            window->close();
        }
    }
}

// At twice the scale a screen of 1280 × 1024 is 640 × 512: the report, 688 ×
// 612, is shrunk to it, and its memo gives the room and scrolls, with the
// buttons still in sight.
TEST_F(WindowPlacement, AReportLargerThanTheScreenIsShrunkAndItsMemoScrolls)
{
    const QRect area(0, 0, 640, 512);
    forms.Form1->Button1->click();
    TForm13& report = *forms.Form13;
    // The small area goes straight to the placement code here, in place of the real screen.
    report.centreInside(forms.Form1, area);
    EXPECT_TRUE(area.contains(report.frameGeometry()));
    EXPECT_LE(report.client()->height(), area.height());
    EXPECT_TRUE(report.client()->rect().contains(report.Memo1->geometry()));
    EXPECT_TRUE(report.client()->rect().contains(report.BitBtn3->geometry()));
    EXPECT_LT(report.Memo1->height(), 505);
    EXPECT_LT(report.Memo1->width(), 657);
    // A maximum above 0 means that some text is out of view and can be scrolled to.
    EXPECT_GT(report.Memo1->verticalScrollBar()->maximum(), 0);
}

// «Ход расчёта», 100 columns by 680 pixels, is cut to a screen at twice the
// scale as well; its buttons stay in sight and its text scrolls.
TEST_F(WindowPlacement, TheWorkingWindowFitsASmallScreen)
{
    const QRect area(0, 0, 640, 512);
    forms.Form1->showWorking();
    auto* working = forms.Form1->findChild<WorkingWindow*>();
    ASSERT_NE(working, nullptr);
    ASSERT_GT(working->width(), area.width()) << "the case needs a window wider than the area";
    working->placeInside(area);
    EXPECT_TRUE(area.contains(working->frameGeometry()))
        << working->frameGeometry().x() << "," << working->frameGeometry().y() << " "
        << working->frameGeometry().width() << "x" << working->frameGeometry().height();
    EXPECT_TRUE(working->rect().contains(working->CloseButton->geometry()));
}

} // namespace
