#pragma once

#include "core/LibraryFile.h"

#include <QString>

#include <optional>

namespace zifarion {

// Where the interpretation texts are read from. The program looks for them at
// ../Zifarion/Interpritation/ from the working directory at the moment of each
// read; when that folder is missing it reads the copy installed beside the
// program instead, so an installed program works from any folder. A caller
// may name the library folder itself instead.
class TextLibrary {
public:
    TextLibrary() = default;
    explicit TextLibrary(QString root) : m_root(std::move(root)) {}
    // Looked for at each read as the program looks for it, with `installedRoot`
    // in place of the copy installed beside the program.
    static TextLibrary WithInstalledCopyAt(QString installedRoot);

    // The path to open for `file`, as the reads and their errors name it.
    QString pathOf(const LibraryFile& file) const;

    // ../Zifarion/Interpritation/, as found from the working directory.
    static QString workingDirectoryRoot();
    // The copy installed beside the program: <program folder>/../share/zifarion/Interpritation/.
    static QString installedRoot();

private:
    std::optional<QString> m_root;
    std::optional<QString> m_installedRoot;
};

} // namespace zifarion
