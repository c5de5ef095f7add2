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
// the windows reach one another.
struct Forms {
    TForm1* Form1 = nullptr;
    TForm2* Form2 = nullptr;
    TForm3* Form3 = nullptr;
    TForm4* Form4 = nullptr;
    TForm5* Form5 = nullptr;
    TForm6* Form6 = nullptr;
    TForm7* Form7 = nullptr;
    TForm8* Form8 = nullptr;
    TForm9* Form9 = nullptr;
    TForm10* Form10 = nullptr;
    TForm11* Form11 = nullptr;
    TForm12* Form12 = nullptr;
    TForm13* Form13 = nullptr;
    TForm14* Form14 = nullptr;
};

// The topic windows, in the order in which a calculation fills them and the
// report joins them.
std::array<TopicWindow*, kTopics.size()> TopicWindowsInReportOrder(const Forms& forms);

} // namespace zifarion
