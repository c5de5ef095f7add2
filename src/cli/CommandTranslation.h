#pragma once

#include <QTranslator>

namespace zifarion::cli {

// zifarion-report's own messages and help in Russian while it lives, when the
// locale the environment names (LC_ALL, else LC_MESSAGES, else LANG) is
// Russian; in English, as written, otherwise. Qt's own messages about the
// command line follow where the system has Qt's Russian installed.
class CommandTranslation {
public:
    CommandTranslation();
    ~CommandTranslation();
    CommandTranslation(const CommandTranslation&) = delete;
    CommandTranslation& operator=(const CommandTranslation&) = delete;

private:
    QTranslator m_own;
    QTranslator m_qt;
};

} // namespace zifarion::cli
