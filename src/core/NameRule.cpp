#include "NameRule.h"

#include "NameCase.h"
#include "NumberProfile.h"

#include <algorithm>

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

namespace {
// Text that NFC leaves as it is, whatever stands beside what: Latin and the
// rest below the combining marks, and Cyrillic but for its combining signs.
// Each of these characters has an upper case of one character in the BMP.
bool KeptByNfc(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        const char16_t code = c.unicode();
        return code < 0x300 || (code >= 0x400 && code < 0x483) || (code >= 0x48a && code < 0x530);
    });
}

// A control character, or one that turns the direction of the text around it.
bool ControlsText(QChar c)
{
    const char16_t code = c.unicode();
    return code < 0x20 || (code >= 0x7f && code < 0xa0) || code == 0x61c || code == 0x200e ||
           code == 0x200f || code == 0x2028 || code == 0x2029 ||
           (code >= 0x202a && code <= 0x202e) || (code >= 0x2066 && code <= 0x2069);
}
} // namespace

QString NameWarning(CheckedName::Fault fault)
{
    switch (fault) {
    case CheckedName::Fault::Empty:
        return kEnterNameWarning;
    case CheckedName::Fault::ControlCharacter:
        return kNameControlWarning;
    case CheckedName::Fault::TooLong:
    case CheckedName::Fault::NoLetterThatCounts:
        return kEnterRussianNameWarning;
    case CheckedName::Fault::None:
        break;
    }
    return QString();
}

CheckedName CheckName(QStringView typed)
{
    CheckedName checked;
    CheckName(typed, checked);
    return checked;
}

void CheckName(QStringView typed, CheckedName& checked)
{
    while (typed.startsWith(u' '))
        typed = typed.sliced(1);
    while (typed.endsWith(u' '))
        typed.chop(1);
    if (KeptByNfc(typed)) {
        checked.name.resize(typed.size());
        std::transform(typed.begin(), typed.end(), checked.name.begin(), [](QChar c) {
            return QChar(static_cast<char16_t>(QChar::toUpper(c.unicode())));
        });
    } else {
        checked.name = UpperCaseName(typed.toString().normalized(QString::NormalizationForm_C));
    }
    checked.fault = CheckedName::Fault::None;
    if (checked.name.isEmpty())
        checked.fault = CheckedName::Fault::Empty;
    else if (std::any_of(checked.name.begin(), checked.name.end(), ControlsText))
        checked.fault = CheckedName::Fault::ControlCharacter;
    else if (CharacterCount(checked.name) > kMaxNameLength)
        checked.fault = CheckedName::Fault::TooLong;
    else if (SumNameLetters(checked.name).whole == 0)
        checked.fault = CheckedName::Fault::NoLetterThatCounts;
}

} // namespace zifarion
