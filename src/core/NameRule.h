#pragma once

#include <QString>
#include <QStringView>

namespace zifarion {

// The one rule for a name, wherever it comes from (the name field, --name, a
// batch line): it is taken in NFC, so that a letter typed as a base and a
// combining mark (И and U+0306) is the letter itself (Й), then in upper case,
// without the spaces round it. It must not be empty, must hold no control
// character (ESC, TAB, a line break, NUL, DEL and the C1 controls) and none
// that turns the direction of the text (U+202E and its kin), which would
// print as something else than the name; must not be longer than
// kMaxNameLength characters (code points, so 😀 counts once), and must hold
// at least one letter that has a value: a name of Latin letters, signs or
// digits alone has no numbers.
struct CheckedName {
    enum class Fault { None, Empty, ControlCharacter, TooLong, NoLetterThatCounts };

    QString name; // the name as it is calculated
    Fault fault = Fault::None;

    bool ok() const { return fault == Fault::None; }
};

CheckedName CheckName(QStringView typed);
// The same into `checked`, whose name keeps its memory from one name to the
// next, so that a batch checks its names without allocating.
void CheckName(QStringView typed, CheckedName& checked);

// The number of characters of `text`: a surrogate pair counts once.
qsizetype CharacterCount(QStringView text);

// The warnings the main window shows for a fault; the command line says the same.
inline const QString kEnterNameWarning = QStringLiteral("Введите имя!");
inline const QString kEnterRussianNameWarning = QStringLiteral("Введите имя русскими буквами!");
inline const QString kNameControlWarning = QStringLiteral("Введите имя без управляющих знаков!");

// The warning for a fault; none for Fault::None.
QString NameWarning(CheckedName::Fault fault);

} // namespace zifarion
