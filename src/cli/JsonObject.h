#pragma once

#include "core/LibraryFile.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace zifarion::cli {

// Appends text as a JSON string. Runs of characters that need no escape go
// to UTF-8 whole, so a character outside the BMP keeps both halves of its
// surrogate pair. U+FEFF is escaped too: written as itself it is invisible,
// and some readers (Qt's among them) drop it as a byte order mark.
void AppendJsonString(QByteArray& json, const QString& text);

// Written by hand rather than through QJsonDocument: the batch mode writes a
// million of these, and the keys keep the order in which they are listed.
// The object is written straight into the caller's buffer, nested objects
// too, so that a batch reuses one buffer for all its lines.
class JsonObject {
public:
    explicit JsonObject(QByteArray& json) : m_json(json) { m_json += '{'; }

    JsonObject& key(const char* name)
    {
        m_json += m_empty ? "\"" : ",\"";
        m_empty = false;
        m_json += name;
        m_json += "\":";
        return *this;
    }
    JsonObject& number(const char* name, std::optional<int> value)
    {
        key(name);
        if (value)
            AppendNumber(*value);
        else
            m_json += "null";
        return *this;
    }
    template <typename Numbers> JsonObject& numbers(const char* name, const Numbers& values)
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
    JsonObject& string(const char* name, const QString& text)
    {
        key(name);
        AppendJsonString(m_json, text);
        return *this;
    }
    // Library texts by their paths below the library root.
    JsonObject& files(const char* name, const QList<LibraryFile>& files)
    {
        key(name).m_json += '[';
        for (qsizetype i = 0; i < files.size(); ++i) {
            if (i > 0)
                m_json += ',';
            AppendFile(files[i]);
        }
        m_json += ']';
        return *this;
    }
    // A library text by its path below the library root.
    JsonObject& file(const char* name, const LibraryFile& file)
    {
        key(name);
        AppendFile(file);
        return *this;
    }
    // An object as the value of `name`, written next; finish it before
    // writing on here.
    JsonObject object(const char* name)
    {
        key(name);
        return JsonObject(m_json);
    }
    JsonObject& null(const char* name)
    {
        key(name).m_json += "null";
        return *this;
    }
    // An array of objects, the i-th written by write(object, i).
    template <typename Write> JsonObject& objects(const char* name, qsizetype count, Write write)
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
    JsonObject& boolean(const char* name, bool value)
    {
        key(name).m_json += value ? "true" : "false";
        return *this;
    }
    void finish() { m_json += '}'; }

private:
    void AppendNumber(int value);
    void AppendFile(const LibraryFile& file);

    QByteArray& m_json;
    bool m_empty = true;
};

} // namespace zifarion::cli
