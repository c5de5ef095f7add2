#pragma once

#include <QChar>
#include <QList>

#include <array>

namespace zifarion {

// How one number came out, as the calculation went: the numbers it was made
// of, how they were combined, then the value it had after each step of its
// reduction. The first value is the sum or difference, the last the number.
struct NumberSteps {
    // A difference is taken without its sign; a subtraction keeps the order.
    enum class Operation { Sum, Difference, Subtraction };
    Operation operation = Operation::Sum;
    QList<int> terms;
    QList<int> values;
};

// The calculation notes its steps only where it is given somewhere to note
// them; without one these do nothing.
inline QList<int>* TermsOf(NumberSteps* steps)
{
    return steps ? &steps->terms : nullptr;
}

inline QList<int>* ValuesOf(NumberSteps* steps)
{
    return steps ? &steps->values : nullptr;
}

// Appends a value to a number's way down, unless the way already ends there.
inline void NoteValue(QList<int>* values, int value)
{
    if (values && (values->isEmpty() || values->constLast() != value))
        values->append(value);
}

// A number made of two others by `operation`, which needs no reduction.
inline void NoteOperation(NumberSteps* steps, NumberSteps::Operation operation, int first,
                          int second, int result)
{
    if (!steps)
        return;
    steps->operation = operation;
    steps->terms = {first, second};
    steps->values = {result};
}

// A sum of numbers whose way down is noted by the reduction that follows.
inline void NoteTerms(NumberSteps* steps, std::initializer_list<int> terms)
{
    if (steps)
        steps->terms = terms;
}

// One character of a name as it counts: itself as the code page has it, its
// value, and whether the value goes to the vowels or to the consonants.
struct LetterStep {
    QChar character;
    int value = 0;
    bool vowel = false;
};

// One plane of expression: the digits that feed it and how many letters of
// the name have each; the steps add each digit times its count.
struct PlaneSteps {
    QList<int> digits;
    QList<int> counts;
    NumberSteps steps;
};

// The steps of the challenges or of the life stages: the digit sums of the
// birth day, month and year with their folding, then the four numbers made
// of them.
struct DateCycleSteps {
    NumberSteps day;
    NumberSteps month;
    NumberSteps year;
    std::array<NumberSteps, 4> results;
};

} // namespace zifarion
