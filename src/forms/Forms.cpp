/*
 * Arranges the topic windows by the order of kTopics, matching each by its topic() and not by its
 * number. The nine references have to be filled in first, and each topic in kTopics needs a window
 * that reports it.
 */
#include "Forms.h"

#include "Unit10.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "Unit7.h"
#include "Unit8.h"
#include "Unit9.h"

#include <algorithm>

namespace zifarion {

std::array<TopicWindow*, kTopics.size()> TopicWindowsInReportOrder(const Forms& forms)
{
    const std::array<TopicWindow*, kTopics.size()> windows = {
        forms.Form2, forms.Form3, forms.Form4, forms.Form5, forms.Form6,
        forms.Form7, forms.Form8, forms.Form9, forms.Form10};
    std::array<TopicWindow*, kTopics.size()> ordered{};
    for (std::size_t i = 0; i < kTopics.size(); ++i)
        ordered[i] = *std::find_if(windows.begin(), windows.end(), [i](const TopicWindow* window) {
            return window->topic() == kTopics[i].topic;
        });
    return ordered;
}

} // namespace zifarion
