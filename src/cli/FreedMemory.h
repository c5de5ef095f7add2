#pragma once

namespace zifarion::cli {

// Keeps the memory a report frees for the next one instead of handing it
// back to the system at once: a batch makes thousands of reports of the same
// size, and giving their memory back and taking it again cost more than
// making them.
void KeepFreedMemory();

} // namespace zifarion::cli
