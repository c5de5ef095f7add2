#pragma once

#include <QString>

namespace zifarion {

// How to reach the author, shown and opened by the author window. Kept in this
// one place; the reserved example domain stands in until the real address and
// site are given.
namespace AuthorContact {
inline const QString kEmail = QStringLiteral("orvald@example.org");
inline const QString kWebHost = QStringLiteral("www.example.org");

// The start page of the web site, under the plain web scheme.
inline QString WebAddress()
{
    return QStringLiteral("http://") + kWebHost + QStringLiteral("/");
}
} // namespace AuthorContact

} // namespace zifarion
