/*
 * Builds JSON text by appending to a string that belongs to the caller. AppendJsonString escapes
 * what needs it and hands the runs between to AppendUtf8, while library paths are mostly copied
 * from strings prepared on first use. longKey and AppendLongNumber take over what the short inline
 * paths in the header leave to them.
 */
#include "JsonObject.h"

#include "core/LibraryCatalogue.h"

#include <charconv>
#include <iterator>
#include <vector>

namespace zifarion::cli {

namespace {
// The paths of the library's texts as JSON strings, made once.
const std::vector<std::string>& LibraryPathStrings()
{
    // Built at the first call and kept in catalogue order, because callers look a path up by its
    // file's index.
    static const std::vector<std::string> strings = [] {
        std::vector<std::string> made;
        for (const LibraryFile& file : LibraryCatalogue()) {
            std::string string;
            AppendJsonString(string, file.relativePath());
            made.push_back(std::move(string));
        }
        return made;
    }();
    return strings;
}

void AppendUtf8(std::string& out, QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char32_t c = text[i].unicode();
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xc0 | c >> 6);
            out += static_cast<char>(0x80 | (c & 0x3f));
        } else if (QChar::isSurrogate(c)) {
            // Both halves make one code point: D83D DE00 is U+1F600 and is written F0 9F 98 80.
            if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                const char32_t code = QChar::surrogateToUcs4(text[i], text[i + 1]);
                ++i;
                out += static_cast<char>(0xf0 | code >> 18);
                out += static_cast<char>(0x80 | (code >> 12 & 0x3f));
                out += static_cast<char>(0x80 | (code >> 6 & 0x3f));
                out += static_cast<char>(0x80 | (code & 0x3f));
            } else {
                out += '?';
            }
        } else {
            out += static_cast<char>(0xe0 | c >> 12);
            out += static_cast<char>(0x80 | (c >> 6 & 0x3f));
            out += static_cast<char>(0x80 | (c & 0x3f));
        }
    }
}

} // namespace

void AppendJsonString(std::string& json, QStringView text)
{
    json += '"';
    // Plain characters are copied in runs, and a run ends only at a character to escape. None of
    // those is a surrogate, so a pair is never split between two runs.
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u' ' && c != u'"' && c != u'\\' && c != u'\ufeff')
            continue;
        AppendUtf8(json, text.sliced(runStart, i - runStart));
        if (c < u' ' || c == u'\ufeff') {
            json += "\\u";
            for (const int shift : {12, 8, 4, 0})
                json += "0123456789abcdef"[(c >> shift) & 0xf];
        } else {
            json += '\\';
            json += static_cast<char>(c);
        }
        runStart = i + 1;
    }
    AppendUtf8(json, text.sliced(runStart));
    json += '"';
}

// Taken for names over 60 characters, which with comma, quotes and colon would not fit the 64 of
// key()'s piece. It must write the same form as key().
JsonObject& JsonObject::longKey(std::string_view name)
{
    if (!m_empty)
        m_json += ',';
    m_empty = false;
    m_json += '"';
    m_json += name;
    m_json += "\":";
    return *this;
}

void JsonObject::AppendLongNumber(int value)
{
    // The longest 32-bit int, -2147483648, takes 11 characters, so to_chars has room enough.
    char digits[16];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), value);
    m_json.append(digits, written.ptr - digits);
}

JsonObject& JsonObject::files(std::string_view name, const LibrarySelection& files)
{
    const std::vector<std::string>& paths = LibraryPathStrings();
    key(name).m_json += '[';
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (i > 0)
            m_json += ',';
        m_json += paths[static_cast<std::size_t>(files.indexAt(i))];
    }
    m_json += ']';
    return *this;
}

void JsonObject::AppendFile(const LibraryFile& file)
{
    // A negative index has no prepared string, so the path is escaped on the spot.
    if (file.index >= 0)
        m_json += LibraryPathStrings()[static_cast<std::size_t>(file.index)];
    else
        AppendJsonString(m_json, file.relativePath());
}

} // namespace zifarion::cli
