#include "CommandTranslation.h"
#include "ReportCommand.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <memory>
#include <optional>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace {
// A runtime folder as Qt wants one: the user's own, for the user alone.
bool UsableRuntimeFolder(const QByteArray& path)
{
#ifdef _WIN32
    Q_UNUSED(path);
    return true;
#else
    struct stat status {};
    return !path.isEmpty() && ::stat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::getuid() && (status.st_mode & 0777) == 0700;
#endif
}

// A standard stream the program was started without is held by /dev/null
// opened the wrong way round: any use of it fails with "Bad file descriptor",
// as the closed stream would, and no file the program opens later takes its
// number and is read or written in its place.
void HoldClosedStandardStreams()
{
#ifndef _WIN32
    for (int stream = 0; stream <= 2; ++stream) {
        if (::fcntl(stream, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int held = ::open("/dev/null", stream == 0 ? O_WRONLY : O_RDONLY);
        if (held >= 0 && held != stream) {
            ::dup2(held, stream);
            ::close(held);
        }
    }
#endif
}
} // namespace

int main(int argc, char* argv[])
{
    HoldClosedStandardStreams();
    // A GUI application looks into the runtime folder at its start; where
    // there is none it would warn and make one of its own. A private folder
    // stands in for the run and goes with it.
    std::optional<QTemporaryDir> runtimeFolder;
    // A PDF needs fonts, and fonts a GUI application; it draws on no screen,
    // so it needs no display either.
    std::unique_ptr<QCoreApplication> application;
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (zifarion::cli::WantsPdf(arguments)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        if (!UsableRuntimeFolder(qgetenv("XDG_RUNTIME_DIR"))) {
            runtimeFolder.emplace();
            if (runtimeFolder->isValid())
                qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder->path()));
        }
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("zifarion-report"));
    const zifarion::cli::CommandTranslation translation;
    return zifarion::cli::RunReportCommand(QCoreApplication::arguments());
}
