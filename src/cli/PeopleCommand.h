#pragma once

#include <QString>

#include <optional>

namespace zifarion::cli {

struct Streams;

// --people: the register of people listed as JSON Lines, exported to CSV or
// imported from it, all or nothing.
struct PeopleMode {
    enum class Action { List, Export, Import };
    Action action = Action::List;
    QString file;              // export and import: the CSV file, - for standard output/input
    std::optional<QString> db; // --db: another register than the program's own
};

int RunPeopleCommand(const PeopleMode& mode, const Streams& streams);

} // namespace zifarion::cli
