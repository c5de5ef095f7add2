#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

// Tests of the pdf layer: a QApplication for fonts and painting, in the
// Russian locale the program sets, and nothing of the layers above it.
int main(int argc, char* argv[])
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
