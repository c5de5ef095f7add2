#include "forms/EmbeddedResources.h"
#include "forms/WindowLook.h"

#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

// Every test program gets a QApplication, the embedded resources and the
// program's fonts, so widget tests see what the program shows.
int main(int argc, char* argv[])
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QApplication application(argc, argv);
    zifarion::LoadEmbeddedResources();
    zifarion::RegisterFontSubstitutes();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
