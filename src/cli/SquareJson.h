#pragma once

#include "core/Square.h"

#include <QString>

#include <string>

namespace zifarion::cli {

class JsonObject;

// Writes the numbers of a square into `json`: "birthDate", "workingNumbers"
// (the four), "cells" (the counts of the digits 1..9) and "lines" (each
// line's sum by its key).
void WriteSquareNumbers(JsonObject& json, const Square& square);

// Appends a square as a single-line JSON object: its numbers, then "files",
// the texts its reading reads.
void AppendSquareJson(std::string& out, const Square& square);

// Why a date has no square, in the language of the moment: "the square of a
// birth date is not defined for …".
QString SquareRefusalMessage(const SquareRefusal& refusal);

// The keys of "lines" as the help lists them.
QString SquareLineKeysText();

} // namespace zifarion::cli
