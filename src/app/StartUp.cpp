#include "StartUp.h"

#include "AfterFirstPaint.h"

#include "forms/EmbeddedResources.h"
#include "forms/FormSet.h"
#include "forms/Forms.h"
#include "forms/RememberedSettings.h"
#include "forms/Unit1.h"
#include "forms/Unit13.h"
#include "forms/WindowLook.h"
#include "platform/DesktopPlatform.h"
#include "platform/RussianLanguage.h"

#include <QApplication>
#include <QEventLoop>
#include <QSettings>
#include <QTimer>

namespace zifarion {

namespace {
// Lets events run until the splash time is over: the picture stays painted
// and the timer can go off. The loop sleeps until something happens.
void WaitForSplash(TForm15& splash)
{
    QEventLoop wait;
    QObject::connect(splash.Timer1, &QTimer::timeout, &wait, &QEventLoop::quit);
    while (splash.timerEnabled())
        wait.exec();
}
} // namespace

std::unique_ptr<FormSet> StartUp(Forms& forms, Platform& platform,
                                 std::chrono::milliseconds splashTime, const QSettings* settings)
{
    auto splash = std::make_unique<TForm15>(forms, platform, splashTime);
    splash->show();
    splash->repaint();
    WaitForSplash(*splash);

    std::unique_ptr<FormSet> windows = CreateForms(forms, platform);
    if (settings)
        RestoreSettings(*settings, forms, windows->windows());
    splash->hide();
    splash.reset();
    forms.Form1->show();
    // The report window's first show would cost the first press of
    // "Расчёт" more than any later one; it is prepared once the main window
    // can be seen.
    TForm13* report = forms.Form13;
    AfterFirstPaint(*forms.Form1, *report,
                    [report] { report->guard([report] { report->prepareFirstShow(); }); });
    return windows;
}

int RunApplication(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zifarion"));
    UseRussianLanguage(application);
    LoadEmbeddedResources();
    RegisterFontSubstitutes();

    DesktopPlatform platform(EmbeddedMusic());
    Forms forms;
    // In the user's configuration folder, ~/.config/Zifarion/Zifarion.ini on Linux.
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Zifarion"),
                       QStringLiteral("Zifarion"));
    const std::unique_ptr<FormSet> windows = StartUp(forms, platform, kSplashTime, &settings);
    const int status = QApplication::exec();
    SaveSettings(settings, forms, windows->windows());
    return status;
}

} // namespace zifarion
