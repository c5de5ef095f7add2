#pragma once

#include "forms/Unit15.h"

#include <chrono>
#include <memory>

class QSettings;

namespace zifarion {

class FormSet;
class Platform;
struct Forms;

// The whole life of the program: the splash, the windows, the message loop.
int RunApplication(int argc, char* argv[]);

// The settings in the user's configuration folder, ~/.config/Zifarion/Zifarion.ini
// on Linux; none, so the defaults and nothing saved, where something else than
// a regular file (a FIFO, a folder, a link to a device) stands in its place.
std::unique_ptr<QSettings> UserSettings();

// Start-up up to the message loop: the splash stays for `splashTime` while
// events go on, then the windows are made and given what `settings`
// remembers, the splash is freed and the main window is shown. The windows
// returned live until the program ends.
std::unique_ptr<FormSet> StartUp(Forms& forms, Platform& platform,
                                 std::chrono::milliseconds splashTime = kSplashTime,
                                 const QSettings* settings = nullptr);

} // namespace zifarion
