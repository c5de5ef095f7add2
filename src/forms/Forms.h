#pragma once

#include "core/Topics.h"

#include <array>

namespace zifarion {

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TForm8;
class TForm9;
class TForm10;
class TForm11;
class TForm12;
class TForm13;
class TForm14;
class TopicWindow;

// One reference per window, filled in as start-up creates them; this is how
// the windows reach one another. Window TFormN lives in UnitN.h/.cpp; as the
// numbers say nothing by themselves, this is what each window is.
struct Forms {
    TForm1* Form1 = nullptr; // main window: name and date in, the numbers, the menu

    // Topic windows, never shown; each collects one block of the report.
    TForm2* Form2 = nullptr;   // destiny number text
    TForm3* Form3 = nullptr;   // birth force number text
    TForm4* Form4 = nullptr;   // heart number text
    TForm5* Form5 = nullptr;   // appearance number text
    TForm6* Form6 = nullptr;   // reality number text
    TForm7* Form7 = nullptr;   // planes of expression, digit intensities, group summaries
    TForm8* Form8 = nullptr;   // the four challenges and the habit text
    TForm9* Form9 = nullptr;   // the four life stages with their ages
    TForm10* Form10 = nullptr; // personal year and day of today

    // Windows the user sees.
    TForm11* Form11 = nullptr; // music: stops and plays the waltz
    TForm12* Form12 = nullptr; // author
    TForm13* Form13 = nullptr; // report: the nine topic blocks joined; save and font
    TForm14* Form14 = nullptr; // help
    // TForm15, the splash, lives only during start-up and needs no reference.
};

// The topic windows, in the order in which a calculation fills them and the
// report joins them.
std::array<TopicWindow*, kTopics.size()> TopicWindowsInReportOrder(const Forms& forms);

} // namespace zifarion
