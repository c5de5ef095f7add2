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

// The texts the topic selects for numbers already computed, read by `reader`
// into `memo`.
void ReadTopicTexts(Topic topic, const TopicInputs& inputs, const TopicNumbers& numbers,
                    MemoText& memo, LibraryReader& reader);

} // namespace zifarion
