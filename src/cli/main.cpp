#include "ReportCommand.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zifarion-report"));
    return zifarion::cli::RunReportCommand(QCoreApplication::arguments());
}
