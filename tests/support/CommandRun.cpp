/*
 * Runs the report command for tests and gathers its status and output. RunWith puts the input in a
 * temporary file and calls RunIn, which runs the command in this process, while
 * RunProgramWithoutDisplay starts a separate one.
 */
#include "CommandRun.h"

#include "cli/ReportCommand.h"

#include <QJsonDocument>
#include <QProcess>

#include <gtest/gtest.h>

namespace zifarion::cli {

QByteArray ReadAll(std::FILE* file)
{
    std::rewind(file);
    QByteArray bytes;
    char buffer[4096];
    // Appends by count, so zero bytes survive: 5000 bytes arrive as 4096, then 904, then a 0 that
    // ends the loop.
    for (std::size_t count; (count = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        bytes.append(buffer, static_cast<qsizetype>(count));
    return bytes;
}

Outcome RunIn(QStringList arguments, std::FILE* out, std::FILE* in)
{
    std::FILE* err = std::tmpfile();
    // Only a stream made here is closed below; one passed in stays the caller's.
    std::FILE* input = in ? in : std::tmpfile();
    arguments.prepend(QStringLiteral("zifarion-report"));
    Outcome run;
    run.status = RunReportCommand(arguments, out, err, input);
    run.err = ReadAll(err);
    std::fclose(err);
    if (!in)
        std::fclose(input);
    return run;
}

Outcome RunWith(const QStringList& arguments, const QByteArray& input)
{
    std::FILE* out = std::tmpfile();
    std::FILE* in = std::tmpfile();
    std::fwrite(input.constData(), 1, static_cast<std::size_t>(input.size()), in);
    // Without this the command would start reading at the end of what was just written.
    std::rewind(in);
    Outcome run = RunIn(arguments, out, in);
    run.out = ReadAll(out);
    std::fclose(out);
    std::fclose(in);
    return run;
}

Outcome RunProgramWithoutDisplay(const QString& program, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Outcome run;
    if (!process.waitForFinished(60000)) {
        ADD_FAILURE() << program.toStdString() << " did not finish";
        // The status is still -1 here, and both outputs are empty.
        return run;
    }
    run.status = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// Text that parses but holds an array gives an empty object without failing the test.
QJsonObject Object(const QByteArray& text)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << text.toStdString();
    return document.object();
}

} // namespace zifarion::cli
