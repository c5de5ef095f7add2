/*
 * Lays the square out in four columns, three of digits and a last one with each row's line and its
 * sum.
 */
#include "SquarePdf.h"

namespace zifarion {

namespace {
QString Capitalized(QString text)
{
    text[0] = text[0].toUpper();
    return text;
}

QString LineWithSum(const Square& square, SquareLine line)
{
    return QStringLiteral("%1 %2").arg(Capitalized(CaptionOf(line))).arg(square.line(line));
}
} // namespace

ReportTable SquareTable(const Square& square)
{
    ReportTable table;
    for (const SquareLine column :
         {SquareLine::SelfEsteem, SquareLine::Household, SquareLine::Talent})
        table.heads << LineWithSum(square, column);
    // Widths come from each row's own cell count, so the heads need a fourth cell to line up.
    table.heads << QString();
    const SquareLine rows[] = {SquareLine::Purpose, SquareLine::Family, SquareLine::Stability};
    for (int row = 1; row <= 3; ++row) {
        QList<ReportTableCell> cells;
        // Digits run down the columns: row 1 holds 1, 4, 7 and row 3 holds 3, 6, 9.
        for (int digit = row; digit <= 9; digit += 3)
            cells.append({QString::number(digit), CellText(digit, square.cell(digit))});
        const SquareLine line = rows[row - 1];
        cells.append({CaptionOf(line), QString::number(square.line(line)), QColor(235, 235, 235)});
        table.rows.append(cells);
    }
    return table;
}

} // namespace zifarion
