#pragma once

#include "Person.h"
#include "RegisterSchema.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QSqlDatabase;

namespace zifarion {

// The register of people: one SQLite file in WAL mode, each change one
// transaction, so a program killed in the middle leaves it as before or after
// the change. Several programs may change it at once: a writer waits for
// another one's transaction and tries again. Every failure is a RegisterError.
class PeopleRegister {
public:
    // Opens the register at `path`, making it (and its folder) when missing,
    // and brings its schema up to `schema`. A file the system or its
    // permissions keep from being written, or that cannot be written for
    // another reason, is opened only for reading. A file
    // that is not SQLite, or fails its integrity check, is never written.
    static std::unique_ptr<PeopleRegister> Open(const QString& path,
                                                const QList<SchemaStep>& schema = RegisterSchema());
    // The same for a register that must be there already: to list it or copy
    // it out, nothing is made. A missing file is a RegisterError of its own.
    static std::unique_ptr<PeopleRegister> OpenExisting(const QString& path);
    ~PeopleRegister();
    PeopleRegister(const PeopleRegister&) = delete;
    PeopleRegister& operator=(const PeopleRegister&) = delete;

    const QString& path() const { return m_path; }
    bool readOnly() const { return m_readOnly; }
    // Why a register that is not read-only by its permissions could not be
    // opened for writing (SQLite's reason, a full disk say); empty otherwise.
    const QString& writeRefusal() const { return m_writeRefusal; }
    // The number of schema steps the file has been through (PRAGMA user_version).
    int version() const;

    // A row that another program wrote and that cannot be read as a person:
    // its birth date is no date the program takes, or its name breaks the name rule.
    struct UnreadableRow {
        qint64 id = 0;
        QString name;
        QString birthDate;
    };
    // Everyone, by name in Russian alphabetical order, then by birth date.
    // The rows that cannot be read are left out, and listed in `unreadable`
    // when it is given.
    QList<Person> people(QList<UnreadableRow>* unreadable = nullptr) const;
    std::optional<Person> find(const QString& name, QDate birthDate) const;

    // Adds the person, unless one of the same name and birth date is there:
    // then nothing is added and `person` is the one already there.
    struct Added {
        Person person;
        bool isNew = false;
    };
    Added add(const PersonEntry& entry);
    // False, and nothing changed, when another person has the new name and date.
    bool change(qint64 id, const PersonEntry& entry);
    void remove(qint64 id);

    // Adds them all in one transaction, those already there (or twice in
    // `entries`) but once; a failure adds nothing.
    struct Imported {
        int added = 0;
        int alreadyThere = 0;
    };
    Imported importPeople(const QList<PersonEntry>& entries);
    // The same for the people `next` gives one at a time until nullopt, so
    // that a file of any size is imported in little memory; when `keep` says
    // no at the end (a line of the file was bad), nothing is added and the
    // result is nullopt.
    std::optional<Imported> importPeople(const std::function<std::optional<PersonEntry>()>& next,
                                         const std::function<bool()>& keep);

private:
    PeopleRegister(QString path, QString connection, bool readOnly);
    QSqlDatabase database() const;
    void prepare(const QList<SchemaStep>& schema);
    void migrate(const QList<SchemaStep>& schema);
    // Runs `work` in one immediate transaction, again when another program
    // held the register too long; rolls back on any failure.
    void inTransaction(const std::function<void()>& work);
    std::optional<qint64> idOf(const PersonEntry& entry) const;
    void insert(const PersonEntry& entry);
    PersonEntry checked(const PersonEntry& entry) const;

    QString m_path;
    QString m_connection;
    bool m_readOnly;
    QString m_writeRefusal;
};

} // namespace zifarion
