#include "platform/RussianLanguage.h"

#include <QApplication>

#include <gtest/gtest.h>

// Tests of the platform layer: a QApplication whose dialogs speak Russian as
// the program's do, and nothing of the windows above it.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    zifarion::UseRussianLanguage(application);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
