#pragma once

#include <QString>

#include <memory>

// Waits until the X server has handled every request that this Qt
// application sent it so far: what it drew, too, is then on the screen.
void WaitForServer();

// A keyboard as the X server sees one: keys pressed through the XTEST
// extension on a connection of its own, so that the program under test gets
// them as it gets a person's, from the server.
class XKeyboard {
public:
    // Connects to $DISPLAY; `error` says why when that is not possible.
    static std::unique_ptr<XKeyboard> Open(QString& error);
    ~XKeyboard();
    XKeyboard(const XKeyboard&) = delete;
    XKeyboard& operator=(const XKeyboard&) = delete;

    // Presses and releases Return, and sends both to the server at once.
    void pressReturn();

private:
    struct Connection;
    explicit XKeyboard(std::unique_ptr<Connection> connection);
    std::unique_ptr<Connection> m_connection;
};
