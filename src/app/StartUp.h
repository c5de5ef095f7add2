#pragma once

namespace zifarion
{

// The whole life of the program: the splash, the windows, the message loop.
int RunApplication(int argc, char* argv[]);

} // namespace zifarion
