#pragma once

#include "core/LibrarySelection.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <string>
#include <string_view>

namespace zifarion::cli {

// Appends text as a JSON string in UTF-8, each character as QString::toUtf8
// writes it: a character outside the BMP from both halves of its surrogate
// pair, a lone half as '?'. U+FEFF is escaped too: written as itself it is
// invisible, and some readers (Qt's among them) drop it as a byte order mark.
void AppendJsonString(std::string& json, QStringView text);

// Written by hand rather than through QJsonDocument: the batch mode writes a
// million of these, and the keys keep the order in which they are listed.
// The object is written straight into the caller's buffer, nested objects
// too, so that a batch reuses one buffer for all its lines; a std::string,
// whose appends cost a batch a fraction of what QByteArray's do.
class JsonObject {
public:
    explicit JsonObject(std::string& json) : m_json(json) { m_json += '{'; }

    JsonObject& key(std::string_view name)
    {
        // ,"name": goes in as one piece: a batch writes forty keys a line.
        char piece[64];
        if (name.size() > sizeof piece - 4)
            return longKey(name);
        std::size_t length = 0;
        if (!m_empty)
            piece[length++] = ',';
        m_empty = false;
        piece[length++] = '"';
        name.copy(piece + length, name.size());
        length += name.size();
        piece[length++] = '"';
        piece[length++] = ':';
        m_json.append(piece, length);
        return *this;
    }
    JsonObject& number(std::string_view name, std::optional<int> value)
    {
        key(name);
        if (value)
            AppendNumber(*value);
        else
            m_json += "null";
        return *this;
    }
    template <typename Numbers> JsonObject& numbers(std::string_view name, const Numbers& values)
    {
        key(name).m_json += '[';
        bool first = true;
        for (const int value : values) {
            if (!first)
                m_json += ',';
            first = false;
            AppendNumber(value);
        }
        m_json += ']';
        return *this;
    }
    JsonObject& string(std::string_view name, const QString& text)
    {
        key(name);
        AppendJsonString(m_json, text);
        return *this;
    }
    // Library texts by their paths below the library root, written as prepared once.
    JsonObject& files(std::string_view name, const LibrarySelection& files);
    // A library text by its path below the library root.
    JsonObject& file(std::string_view name, const LibraryFile& file)
    {
        key(name);
        AppendFile(file);
        return *this;
    }
    // An object as the value of `name`, written next; finish it before
    // writing on here.
    JsonObject object(std::string_view name)
    {
        key(name);
        return JsonObject(m_json);
    }
    JsonObject& null(std::string_view name)
    {
        key(name).m_json += "null";
        return *this;
    }
    // An array of objects, the i-th written by write(object, i).
    template <typename Write>
    JsonObject& objects(std::string_view name, qsizetype count, Write write)
    {
        key(name).m_json += '[';
        for (qsizetype i = 0; i < count; ++i) {
            if (i > 0)
                m_json += ',';
            JsonObject element(m_json);
            write(element, i);
            element.finish();
        }
        m_json += ']';
        return *this;
    }
    JsonObject& boolean(std::string_view name, bool value)
    {
        key(name).m_json += value ? "true" : "false";
        return *this;
    }
    void finish() { m_json += '}'; }

private:
    void AppendNumber(int value)
    {
        if (value >= 0 && value <= 9)
            m_json += static_cast<char>('0' + value);
        else
            AppendLongNumber(value);
    }
    void AppendLongNumber(int value);
    JsonObject& longKey(std::string_view name);
    void AppendFile(const LibraryFile& file);

    std::string& m_json;
    bool m_empty = true;
};

} // namespace zifarion::cli
