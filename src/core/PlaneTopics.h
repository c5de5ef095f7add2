#pragma once

#include "TopicInputs.h"
#include "TopicSink.h"

namespace zifarion {

// The sixty-four selection steps of the planes window, in order: the text of
// each plane and of their total, then how strongly each digit is present,
// then the summaries of the groups with a digit present more than four times.
// Every step reads its numbers itself when it runs, so a window's field
// without a number fails at the first step that reads it, after the earlier
// steps.
void SelectPlaneAndIntensityTexts(const TopicInputs& inputs, TopicSink& sink);

} // namespace zifarion
