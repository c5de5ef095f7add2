#include "ReportCommand.h"

#include <QGuiApplication>

#include <memory>

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // A PDF needs fonts, and fonts a GUI application; it draws on no screen,
    // so it needs no display either.
    std::unique_ptr<QCoreApplication> application;
    if (zifarion::cli::WantsPdf(arguments)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("zifarion-report"));
    return zifarion::cli::RunReportCommand(QCoreApplication::arguments());
}
