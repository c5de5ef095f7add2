#include "cli/ReportCommand.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <cstdio>

using namespace zifarion::cli;

namespace
{

// Runs the command in-process with its output captured.
struct Outcome {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

QByteArray ReadAll(std::FILE* file)
{
    std::rewind(file);
    QByteArray bytes;
    char buffer[4096];
    std::size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, static_cast<qsizetype>(count));
    std::fclose(file);
    return bytes;
}

Outcome RunWith(QStringList arguments, const QByteArray& input = {})
{
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    std::FILE* in = std::tmpfile();
    std::fwrite(input.constData(), 1, static_cast<std::size_t>(input.size()), in);
    std::rewind(in);
    arguments.prepend(QStringLiteral("zifarion-report"));
    Outcome run;
    run.status = RunReportCommand(arguments, out, err, in);
    std::fclose(in);
    run.out = ReadAll(out);
    run.err = ReadAll(err);
    return run;
}

QJsonObject Object(const QByteArray& line)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
    return document.object();
}

TEST(ReportCommandJson, PrintsTheWholeProfile)
{
    const Outcome run =
        RunWith({"--name", "александр", "--date", "10.01.1960", "--format", "json"});
    ASSERT_EQ(run.status, kExitOk) << run.err.toStdString();
    const QJsonObject json = Object(run.out);
    EXPECT_EQ(json["name"].toString(), QStringLiteral("АЛЕКСАНДР"));
    EXPECT_EQ(json["birthDate"].toString(), QStringLiteral("10.01.1960"));
    EXPECT_EQ(json["destiny"].toInt(), 4);
    EXPECT_EQ(json["birthForce"].toInt(), 9);
    EXPECT_EQ(json["heart"].toInt(), 8);
    EXPECT_EQ(json["appearance"].toInt(), 5);
    EXPECT_EQ(json["reality"].toInt(), 4);
    EXPECT_EQ(json["digitCount"].toArray(), QJsonArray({2, 1, 1, 0, 2, 1, 0, 1, 1}));
    EXPECT_EQ(json["physicalPlane"].toInt(), 1);
    EXPECT_EQ(json["mentalPlane"].toInt(), 1);
    EXPECT_EQ(json["emotionalPlane"].toInt(), 2);
    EXPECT_EQ(json["intuitivePlane"].toInt(), 9);
    EXPECT_EQ(json["planeTotal"].toInt(), 4);
}

TEST(ReportCommandJson, EmptyNameHasNullNumbers)
{
    const Outcome run = RunWith({"--name", "", "--date", "10.01.1960", "--format", "json"});
    ASSERT_EQ(run.status, kExitOk);
    const QJsonObject json = Object(run.out);
    EXPECT_TRUE(json["destiny"].isNull());
    EXPECT_TRUE(json["digitCount"].isNull());
    EXPECT_TRUE(json["planeTotal"].isNull());
}

TEST(ReportCommandBatch, OneObjectPerLineAndErrorsInPlace)
{
    const QByteArray input = "МАРИЯ;29.09.1999\r\n"
                             "ИВАН;31.02.2000\n"
                             "\n"
                             "no separator\n"
                             "\"QUOTE\\;01.01.2000\n";
    const Outcome run = RunWith({"--batch", "-", "--format", "json"}, input);
    EXPECT_EQ(run.status, kExitLineFailed);
    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(Object(lines[0])["destiny"].toInt(), 9);
    EXPECT_EQ(Object(lines[0])["birthForce"].toInt(), 3);
    EXPECT_EQ(Object(lines[1])["line"].toInt(), 2);
    EXPECT_TRUE(Object(lines[1])["error"].toString().contains("31.02.2000"));
    EXPECT_EQ(Object(lines[2])["line"].toInt(), 4);
    EXPECT_EQ(Object(lines[3])["name"].toString(), QStringLiteral("\"QUOTE\\"));
}

TEST(ReportCommandBatch, ReadsAFileAndSucceedsWhenEveryLineDoes)
{
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write("АЛЕКСАНДР;10.01.1960\nЁЖ;10.01.1960");
    file.close();
    const Outcome run = RunWith({"--batch", file.fileName(), "--format", "json"});
    EXPECT_EQ(run.status, kExitOk);
    EXPECT_EQ(run.out.count('\n'), 2);
}

TEST(ReportCommandInput, BadInputExitsWithTwoAndAMessage)
{
    const QList<QStringList> cases = {
        {"--name", "АЛЕКСАНДРАЛЕКС", "--date", "10.01.1960", "--format", "json"},
        {"--name", "ИВАН", "--date", "30.02.1960", "--format", "json"},
        {"--name", "ИВАН", "--date", "1.1.1960", "--format", "json"},
        {"--name", "ИВАН", "--date", "10.01.1960", "--colour", "json"},
        {"--name", "ИВАН", "--format", "json"},
        {"--batch", "/nonexistent/zifarion", "--format", "json"},
    };
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const Outcome run = RunWith(arguments);
        EXPECT_EQ(run.status, kExitBadInput);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.startsWith("zifarion-report: "));
    }
}

TEST(ReportCommandInput, HelpNamesEveryOption)
{
    const Outcome run = RunWith({"--help"});
    EXPECT_EQ(run.status, kExitOk);
    for (const char* option : {"--name", "--date", "--format", "--batch", "--help"})
        EXPECT_TRUE(run.out.contains(option)) << option;
}

} // namespace
