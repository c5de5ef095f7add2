#include <QCoreApplication>
#include <QLocale>

#include <gtest/gtest.h>

// Tests of the layers below the windows run without a display: an event loop
// for signals and timers, and the Russian locale the program sets.
int main(int argc, char* argv[])
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
