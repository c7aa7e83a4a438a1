#include "drawing/desktop.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <xcb/xcb.h>

namespace bramble {

namespace {

bool OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 1, static_cast<uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

// The window a property on `window` names, if it names one.
xcb_window_t NamedWindow(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_WINDOW, 0, 1), nullptr);
    xcb_window_t named = XCB_WINDOW_NONE;
    if (reply && xcb_get_property_value_length(reply) == 4)
        named = *static_cast<xcb_window_t*>(xcb_get_property_value(reply));
    free(reply);
    return named;
}

// A window manager says it is there as the window manager specifications
// ask: by owning the WM_Sn selection of its screen, or by a check window
// named on the root that names itself (a name left behind by one that has
// gone names a window that is no more).
bool Managed(xcb_connection_t* connection)
{
    const xcb_atom_t check = Atom(connection, "_NET_SUPPORTING_WM_CHECK");
    int number = 0;
    for (xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection)); it.rem;
         xcb_screen_next(&it), ++number) {
        const xcb_atom_t selection = Atom(connection, QByteArray("WM_S" + QByteArray::number(number)).constData());
        if (selection != XCB_ATOM_NONE) {
            xcb_get_selection_owner_reply_t* owner =
                xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
            const bool owned = owner && owner->owner != XCB_WINDOW_NONE;
            free(owner);
            if (owned)
                return true;
        }
        if (check != XCB_ATOM_NONE) {
            const xcb_window_t named = NamedWindow(connection, it.data->root, check);
            if (named != XCB_WINDOW_NONE && NamedWindow(connection, named, check) == named)
                return true;
        }
    }
    return false;
}

// Before a window maps (its Show comes first), so the window manager
// installs the right colours for it from the start.
class ScreenColours : public QObject {
public:
    ScreenColours(xcb_connection_t* connection, QObject* parent) : QObject(parent), connection_(connection)
    {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        visual_ = screen->root_visual;
        colours_ = screen->default_colormap;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow() || !window->internalWinId())
            return false;
        const auto id = static_cast<xcb_window_t>(window->internalWinId());
        xcb_get_window_attributes_reply_t* attributes =
            xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, id), nullptr);
        // A window in another visual (one with an alpha channel) needs a
        // colormap of that visual: it keeps Qt's.
        if (attributes && attributes->visual == visual_ && attributes->colormap != colours_)
            xcb_change_window_attributes(connection_, id, XCB_CW_COLORMAP, &colours_);
        free(attributes);
        return false;
    }

private:
    xcb_connection_t* connection_;
    xcb_visualid_t visual_ = 0;
    uint32_t colours_ = 0;
};

}  // namespace

void ShareTheScreensColours(QApplication& app)
{
    auto* x11 = app.nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    app.installEventFilter(new ScreenColours(x11->connection(), &app));
}

bool PlacesOwnWindows() { return !OnWayland(); }

void ShowOverScreen(QWidget* window, const QRect& area)
{
    if (PlacesOwnWindows()) {
        window->setGeometry(area);
    } else {
        window->resize(area.size());
        window->setWindowState(Qt::WindowFullScreen);
    }
    window->show();
}

QRect OuterPlace(const QRect& frame, const QRect& inside, bool frameless)
{
    return !frameless && frame.contains(inside) ? frame : inside;
}

QRect OuterPlace(const QWidget* window)
{
    return OuterPlace(window->frameGeometry(), window->geometry(), window->windowFlags() & Qt::FramelessWindowHint);
}

bool NoWindowManager()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return false;
    return !Managed(x11->connection());
}

}  // namespace bramble
