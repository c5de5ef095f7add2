#include "StartUp.h"

#include "forms/EmbeddedResources.h"
#include "forms/Forms.h"
#include "forms/LegacyLook.h"
#include "forms/Unit1.h"
#include "forms/Unit11.h"
#include "forms/Unit12.h"
#include "forms/Unit14.h"
#include "platform/DesktopPlatform.h"

#include <QApplication>

namespace zifarion
{

int RunApplication(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zifarion"));
    LoadEmbeddedResources();
    RegisterFontSubstitutes();

    DesktopPlatform platform;
    Forms forms;
    TForm1 form1(forms, platform);
    forms.Form1 = &form1;
    TForm11 form11(forms, platform);
    forms.Form11 = &form11;
    TForm12 form12(forms, platform);
    forms.Form12 = &form12;
    TForm14 form14(forms, platform);
    forms.Form14 = &form14;

    form1.show();
    return QApplication::exec();
}

} // namespace zifarion
