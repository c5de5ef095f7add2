#include "app/StartUp.h"
#include "forms/EmbeddedResources.h"
#include "forms/FormSet.h"
#include "forms/Forms.h"
#include "forms/Unit1.h"
#include "forms/WindowLook.h"
#include "platform/DesktopPlatform.h"

#include "FirstPaint.h"

#include <QApplication>

using namespace std::chrono_literals;

// The program's start-up with the splash wait set to zero, ended at the main
// window's first paint: what a person waits for, less the splash.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zifarion"));
    zifarion::LoadEmbeddedResources();
    zifarion::RegisterFontSubstitutes();
    zifarion::DesktopPlatform platform(zifarion::EmbeddedMusic());
    zifarion::Forms forms;
    const std::unique_ptr<zifarion::FormSet> windows = zifarion::StartUp(forms, platform, 0ms);
    return QuitAtFirstPaint(forms.Form1);
}
