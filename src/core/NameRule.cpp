#include "NameRule.h"

#include "NameCase.h"
#include "NumberProfile.h"

namespace zifarion {

qsizetype CharacterCount(QStringView text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++count) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
    }
    return count;
}

CheckedName CheckName(QStringView typed)
{
    CheckedName checked;
    checked.name = UpperCaseName(typed.toString().normalized(QString::NormalizationForm_C));
    if (checked.name.isEmpty())
        checked.fault = CheckedName::Fault::Empty;
    else if (CharacterCount(checked.name) > kMaxNameLength)
        checked.fault = CheckedName::Fault::TooLong;
    else if (SumNameLetters(checked.name).whole == 0)
        checked.fault = CheckedName::Fault::NoLetterThatCounts;
    return checked;
}

} // namespace zifarion
