/*
 * Puts a square into JSON and a refused one into words. AppendSquareJson opens an object, lets
 * WriteSquareNumbers fill in the numbers and adds the files after them. The keys under "lines" and
 * the list for the help both come from kSquareLines, so a new entry there shows up in both.
 */
#include "SquareJson.h"

#include "JsonObject.h"

#include "core/DateText.h"

#include <QStringList>

#include <QCoreApplication>

namespace zifarion::cli {

void WriteSquareNumbers(JsonObject& json, const Square& square)
{
    json.string("birthDate", DateText(square.birthDate));
    json.numbers("workingNumbers", square.workingNumbers);
    json.numbers("cells", square.cells);
    JsonObject lines = json.object("lines");
    for (const SquareLineEntry& entry : kSquareLines)
        lines.number(entry.jsonKey, square.line(entry.line));
    lines.finish();
}

void AppendSquareJson(std::string& out, const Square& square)
{
    JsonObject json(out);
    WriteSquareNumbers(json, square);
    json.files("files", square.texts());
    json.finish();
}

// The figures come ready from the refusal: a first number of 12 and a day digit of 7 with a third
// number of -2 read as 12 − 2 × 7 = -2.
QString SquareRefusalMessage(const SquareRefusal& refusal)
{
    return QCoreApplication::translate(
               "zifarion-report",
               "the square of a birth date is not defined for %1: the rule for births before "
               "%2 makes the third working number %3 − 2 × %4 = %5, and it must be 1 or more")
        .arg(DateText(refusal.birthDate))
        .arg(kSquareRuleYear)
        .arg(refusal.firstNumber)
        .arg(refusal.dayDigit)
        .arg(refusal.thirdNumber);
}

QString SquareLineKeysText()
{
    QStringList keys;
    for (const SquareLineEntry& entry : kSquareLines)
        keys << QString::fromLatin1(entry.jsonKey);
    return keys.join(QStringLiteral(", "));
}

} // namespace zifarion::cli
