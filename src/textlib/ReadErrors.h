#pragma once

#include "core/Error.h"

#include <QString>

namespace zifarion {

// A library file that could not be opened:
// Cannot open file "<absolute path>". <reason>
class FileOpenError : public Error {
public:
    FileOpenError(const QString& path, const QString& reason);
};

// A file that line reading could not open or read, by the system's error
// number: a missing file, a missing folder, too many open files and a refused
// access have messages of their own ("File not found", "Invalid file name -
// <path>", "Too many open files", "File access denied"); any other error is
// "I/O error <the system's number>".
class InOutError : public Error {
public:
    InOutError(int systemError, const QString& path);
};

} // namespace zifarion
