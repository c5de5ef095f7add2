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
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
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

// QSettings reads its files as it is made, the program's own and the one of
// its organisation beside that folder, and would wait on a FIFO for ever. The
// folder is asked of a QSettings of names no file has.
std::unique_ptr<QSettings> UserSettings()
{
    const QString probe =
        QSettings(QSettings::IniFormat, QSettings::UserScope,
                  QStringLiteral("Zifarion-settings-place"), QStringLiteral("place"))
            .fileName();
    // The folder above the probe's own, which need not exist.
    const QDir folder(QFileInfo(QFileInfo(probe).path()).path());
    for (const QString& name :
         {QStringLiteral("Zifarion/Zifarion.ini"), QStringLiteral("Zifarion.ini")}) {
        const QFileInfo file(folder.filePath(name));
        if ((file.exists() || file.isSymLink()) && !file.isFile())
            return nullptr;
    }
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("Zifarion"), QStringLiteral("Zifarion"));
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
    const std::unique_ptr<QSettings> settings = UserSettings();
    const std::unique_ptr<FormSet> windows = StartUp(forms, platform, kSplashTime, settings.get());
    const int status = QApplication::exec();
    if (settings)
        SaveSettings(*settings, forms, windows->windows());
    return status;
}

} // namespace zifarion
