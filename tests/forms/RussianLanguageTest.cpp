/*
 * Shows that Qt's own dialogs and calendar turn Russian through UseRussianLanguage, even in a
 * process whose locale is C. WithDialog opens a real modal dialog and reads its widgets from a
 * timer while it is up. The same question is asked before and after the switch, so the change is
 * seen to come from that call.
 */
#include "platform/RussianLanguage.h"
#include "QtPrinters.h"
#include "platform/DesktopPlatform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <clocale>
#include <functional>

using namespace zifarion;

namespace {

// Runs `look` on the dialog that `open` shows, once it is up; `look` closes it.
void WithDialog(const std::function<void()>& open, const std::function<void(QDialog&)>& look)
{
    // Stays false if no dialog was found, which the check at the end reports.
    bool looked = false;
    // open() blocks in the dialog's event loop, so the timer is set first and fires inside that
    // loop.
    QTimer::singleShot(0, qApp, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        look(*dialog);
        looked = true;
        // Ends the dialog's loop, which lets open() return.
        dialog->reject();
    });
    open();
    EXPECT_TRUE(looked);
}

// Drops the "&" that marks the shortcut letter: "&Yes" becomes "Yes".
QStringList ButtonTexts(const QDialog& dialog)
{
    QStringList texts;
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        texts << button->text().remove(u'&');
    return texts;
}

// The process speaks C when it starts here; Qt's texts must be Russian anyway.
TEST(RussianLanguage, DialogsAndCalendarSpeakRussianInACProcess)
{
    // On a Russian locale the texts could be Russian without the call under test.
    ASSERT_NE(QLocale().language(), QLocale::Russian);
    DesktopPlatform platform{QByteArray()};
    WithDialog([&] { platform.confirm(nullptr, QStringLiteral("Закрыть?")); },
               [](QDialog& box) { EXPECT_TRUE(ButtonTexts(box).contains(QStringLiteral("Yes"))); });

    UseRussianLanguage(*qApp);

    WithDialog([&] { platform.confirm(nullptr, QStringLiteral("Закрыть?")); },
               [](QDialog& box) {
                   const QStringList texts = ButtonTexts(box);
                   EXPECT_TRUE(texts.contains(QStringLiteral("Да")))
                       << texts.join(',').toStdString();
                   EXPECT_TRUE(texts.contains(QStringLiteral("Нет")));
               });
    WithDialog(
        [&] {
            platform.saveFileName(nullptr, QStringLiteral("Текстовый файл (*.txt)"), "txt",
                                  QDir::homePath());
        },
        [](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Сохранить как"));
            EXPECT_TRUE(ButtonTexts(dialog).contains(QStringLiteral("Отмена")));
            QStringList labels;
            for (const QLabel* label : dialog.findChildren<QLabel*>())
                labels << label->text().remove(u'&');
            EXPECT_TRUE(labels.contains(QStringLiteral("Имя файла:")))
                << labels.join(',').toStdString();
        });

    // Created after the switch, since a new widget takes its locale from the default in force.
    QCalendarWidget calendar;
    EXPECT_EQ(calendar.locale().standaloneMonthName(1), QStringLiteral("январь"));
    EXPECT_EQ(calendar.locale().dayName(1, QLocale::ShortFormat), QStringLiteral("пн"));
    EXPECT_EQ(calendar.firstDayOfWeek(), Qt::Monday);
}

} // namespace

// Not the shared test main, which sets the language up already: here the
// process starts in the C locale and the test sets it up itself.
int main(int argc, char* argv[])
{
    // The environment is set before QApplication exists, because Qt reads the locale from it at
    // start.
    qputenv("LC_ALL", "C");
    qputenv("LANGUAGE", "");
    std::setlocale(LC_ALL, "C");
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
