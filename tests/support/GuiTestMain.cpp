#include "forms/EmbeddedResources.h"
#include "forms/WindowLook.h"
#include "platform/RussianLanguage.h"

#include <QApplication>

#include <gtest/gtest.h>

// Every test program gets a QApplication speaking Russian, the embedded
// resources and the program's fonts, so widget tests see what the program shows.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    zifarion::UseRussianLanguage(application);
    zifarion::LoadEmbeddedResources();
    zifarion::RegisterFontSubstitutes();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
