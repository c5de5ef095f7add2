#pragma once

#include <functional>

class QWidget;

namespace zifarion {

class Platform;

// Runs one event handler. An exception it throws ends the handler, is shown
// in an error box, and goes no further: the program carries on.
void RunGuarded(Platform& platform, QWidget* parent, const std::function<void()>& handler);

} // namespace zifarion
