/*
 * Looks up "ru" among the layouts in the X server's keyboard settings and locks the XKB group at
 * the same position. Each missing piece, from the X11 connection to the layout itself, ends the
 * attempt with the keyboard unchanged.
 */
#include "KeyboardLayoutX11.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QList>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>

namespace zifarion {

namespace {
// The root window's _XKB_RULES_NAMES holds, separated by NUL bytes, the
// rules, model, layouts, variants and options that the session was set up with.
QList<QByteArray> ConfiguredLayouts(Display* display)
{
    // True asks only for an existing atom, so None means that no client has set the property.
    const Atom rulesNames = XInternAtom(display, "_XKB_RULES_NAMES", True);
    if (rulesNames == None)
        return {};
    Atom type = None;
    int format = 0;
    unsigned long length = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, DefaultRootWindow(display), rulesNames, 0, 1024, False,
                           XA_STRING, &type, &format, &length, &remaining, &data) != Success ||
        data == nullptr)
        return {};
    // QByteArray copies the bytes, so `data` can be freed below. "evdev\0pc105\0us,ru" splits into
    // three fields; field 2 gives "us" and "ru", which makes the Russian group 1.
    const QList<QByteArray> fields =
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length)).split('\0');
    XFree(data);
    constexpr int kLayoutField = 2;
    return fields.size() > kLayoutField ? fields[kLayoutField].split(',') : QList<QByteArray>();
}
} // namespace

void LockRussianKeyboardGroup()
{
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 == nullptr || x11->display() == nullptr)
        return;
    Display* display = x11->display();
    const auto group = ConfiguredLayouts(display).indexOf(QByteArrayLiteral("ru"));
    if (group < 0)
        return;
    XkbLockGroup(display, XkbUseCoreKbd, static_cast<unsigned int>(group));
    // Xlib buffers requests; the flush sends the switch now.
    XFlush(display);
}

} // namespace zifarion
