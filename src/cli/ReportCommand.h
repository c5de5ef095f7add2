#pragma once

#include "ExitStatus.h"

#include <QStringList>

#include <cstdio>

namespace zifarion::cli {

// True when the command line asks for a PDF document, which needs fonts and
// so a QGuiApplication rather than a QCoreApplication.
bool WantsPdf(const QStringList& arguments);

// Runs zifarion-report with its command line (the program name first) and
// returns the exit status. Output goes to the given streams.
int RunReportCommand(const QStringList& arguments, std::FILE* out = stdout, std::FILE* err = stderr,
                     std::FILE* in = stdin);

} // namespace zifarion::cli
