#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace zifarion {

// The program's single-byte code page is Windows-1251, as on the Russian
// systems its text library was written for.
//
// A character that Windows-1251 lacks is written as '?', as Windows does; the
// converter's own substitute, byte 26, would read as the end of a text file.
QByteArray ToAnsi(QStringView text);
// The first bytes of ToAnsi(text), at most `capacity` of them, written to
// `out` without allocating; returns how many were written.
qsizetype ToAnsiPrefix(QStringView text, char* out, qsizetype capacity);
QString FromAnsi(QByteArrayView bytes);
// The same into `text`, which keeps its memory from one call to the next.
void FromAnsi(QByteArrayView bytes, QString& text);

// Text taken to the code page and back: what survives a save or a read.
QString ThroughAnsi(QStringView text);

} // namespace zifarion
