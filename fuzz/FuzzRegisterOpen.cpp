// The register's open path on arbitrary bytes as people.sqlite: it opens as a
// register whose people can be listed, or is refused with a RegisterError; a
// file refused as not a register or damaged keeps every byte.
#include "people/PeopleRegister.h"
#include "people/RegisterError.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
void Require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "fuzz_register_open: %s\n", what);
        std::abort();
    }
}

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Qt finds its SQLite driver through the application.
    static int argc = 1;
    static char name[] = "fuzz_register_open";
    static char* argv[] = {name, nullptr};
    // Made once and never destroyed: the driver's plugin outlives any order of exit.
    static const QCoreApplication* const application = new QCoreApplication(argc, argv);
    Q_UNUSED(application);

    const QTemporaryDir folder;
    Require(folder.isValid(), "no temporary folder");
    const QString path = folder.filePath(QStringLiteral("people.sqlite"));
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    {
        QFile file(path);
        Require(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(),
                "cannot write the input");
    }
    try {
        const std::unique_ptr<zifarion::PeopleRegister> people =
            zifarion::PeopleRegister::Open(path);
        QList<zifarion::PeopleRegister::UnreadableRow> unreadable;
        for (const zifarion::Person& person : people->people(&unreadable))
            Require(person.birthDate.isValid(), "a person without a date");
    } catch (const zifarion::RegisterError& error) {
        if (error.damaged())
            Require(Bytes(path) == bytes, "a refused file was written");
    }
    return 0;
}
