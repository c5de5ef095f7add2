#pragma once

#include "core/Topics.h"

namespace zifarion {

class LibraryReader;
class MemoText;
class TextLibrary;

// One fill call of a topic window: the core-number topics clear their memo
// and load their text again; the others compute their numbers (told to
// `observer`) and append their texts only while the memo is empty.
void FillTopicMemo(Topic topic, const TopicInputs& inputs, const QString& todayText, MemoText& memo,
                   const TextLibrary& library, TopicNumbersObserver& observer);
// The same with the texts read by `reader`.
void FillTopicMemo(Topic topic, const TopicInputs& inputs, const QString& todayText, MemoText& memo,
                   LibraryReader& reader, TopicNumbersObserver& observer);

} // namespace zifarion
