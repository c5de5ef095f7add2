/*
 * Sends key presses over an X connection of its own and waits for the server on Qt's connection.
 * Open makes its checks before an XKeyboard exists, so pressReturn uses the display and key code
 * untested.
 */
#include "XServer.h"

#include <QGuiApplication>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

struct XKeyboard::Connection {
    Display* display = nullptr;
    unsigned int returnKey = 0;
    // Also closes the display when Open returns early after connecting.
    ~Connection()
    {
        if (display)
            XCloseDisplay(display);
    }
};

std::unique_ptr<XKeyboard> XKeyboard::Open(QString& error)
{
    auto connection = std::make_unique<Connection>();
    connection->display = XOpenDisplay(nullptr);
    if (!connection->display) {
        error = QStringLiteral("cannot connect to the X server of DISPLAY=%1")
                    .arg(qEnvironmentVariable("DISPLAY"));
        return nullptr;
    }
    int event = 0, errorBase = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(connection->display, &event, &errorBase, &major, &minor)) {
        error = QStringLiteral("the X server has no XTEST extension");
        return nullptr;
    }
    // Key codes depend on the server's keyboard map; 0 means no key carries the symbol.
    connection->returnKey = XKeysymToKeycode(connection->display, XK_Return);
    if (connection->returnKey == 0) {
        error = QStringLiteral("the X server's keyboard has no Return key");
        return nullptr;
    }
    return std::unique_ptr<XKeyboard>(new XKeyboard(std::move(connection)));
}

XKeyboard::XKeyboard(std::unique_ptr<Connection> connection) : m_connection(std::move(connection))
{}

// Defined here because unique_ptr needs the complete Connection to delete it.
XKeyboard::~XKeyboard() = default;

void XKeyboard::pressReturn()
{
    XTestFakeKeyEvent(m_connection->display, m_connection->returnKey, True, CurrentTime);
    XTestFakeKeyEvent(m_connection->display, m_connection->returnKey, False, CurrentTime);
    XFlush(m_connection->display);
}

void WaitForServer()
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    // Waits for the server's reply; False leaves events already queued for Qt to handle.
    XSync(x11->display(), False);
}
