#pragma once

#include <functional>

class QObject;
class QWidget;

namespace zifarion {

// Runs `work` once, soon after `window` has been painted for the first time:
// for what start-up can leave until a person sees the program. Nothing runs
// if `context` is gone by then.
void AfterFirstPaint(QWidget& window, QObject& context, std::function<void()> work);

} // namespace zifarion
