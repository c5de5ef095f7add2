#pragma once

#include <vector>

class QSettings;

namespace zifarion {

class TForm;
struct Forms;

// What the program keeps between runs: the report's font and colour, the
// folder of the last save, the place of each window the person moved and the
// widths of the columns of «Картотека».
// A value that is missing or cannot be read leaves the default, so a damaged
// or unreadable settings file changes nothing.
void RestoreSettings(const QSettings& settings, Forms& forms, const std::vector<TForm*>& windows);
void SaveSettings(QSettings& settings, Forms& forms, const std::vector<TForm*>& windows);

} // namespace zifarion
