#include "app/display_check.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <cstring>
#include <xcb/xcb.h>

namespace bramble {

namespace {

// The value after `-name` or `--name` on the command line, as Qt reads it.
QByteArray Option(int argc, char** argv, const char* name)
{
    for (int i = 1; i + 1 < argc; ++i) {
        const char* arg = argv[i];
        if (std::strncmp(arg, "--", 2) == 0)
            ++arg;
        if (arg[0] == '-' && std::strcmp(arg + 1, name) == 0)
            return QByteArray(argv[i + 1]);
    }
    return {};
}

// Whether Qt can only go to X11: its platform list names nothing else to
// fall back on. Without a list of its own Qt prefers Wayland in a Wayland
// session and X11 elsewhere.
bool OnlyX11(int argc, char** argv)
{
    QByteArray platforms = Option(argc, argv, "platform");
    if (platforms.isEmpty())
        platforms = qgetenv("QT_QPA_PLATFORM");
    if (platforms.isEmpty())
        return !qEnvironmentVariableIsSet("WAYLAND_DISPLAY") && qgetenv("XDG_SESSION_TYPE") != "wayland";
    for (const QByteArray& platform : platforms.split(';'))
        if (platform.split(':').first().trimmed() != "xcb")
            return false;
    return true;
}

}  // namespace

std::optional<DisplayFault> CheckDisplay(int argc, char** argv)
{
    if (!OnlyX11(argc, argv))
        return std::nullopt;
    QByteArray display = Option(argc, argv, "display");
    if (display.isEmpty())
        display = qgetenv("DISPLAY");
    if (display.isEmpty())
        return DisplayFault{};
    // The same connection Qt would make: the server answers, and lets us in.
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    const bool opened = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (opened)
        return std::nullopt;
    return DisplayFault{display};
}

QString DisplayProblem(const DisplayFault& fault)
{
    if (fault.display.isEmpty())
        //: Printed on the terminal when the game is started with no
        //: graphical display at all; DISPLAY is the variable's name. The
        //: line break stays.
        return QCoreApplication::translate("bramble::DisplayCheck",
                                           "Bramblecap needs a graphical display to show its windows, and there is "
                                           "none: DISPLAY is not set.\nStart it from a desktop session, or under Xvfb "
                                           "on a machine without a screen.");
    //: Printed on the terminal when the game's graphical display cannot be
    //: opened; %1 is the display's name, such as :0. The line break stays.
    return QCoreApplication::translate("bramble::DisplayCheck",
                                       "Bramblecap needs a graphical display to show its windows, and the display "
                                       "\"%1\" cannot be opened.\nStart it from a desktop session, or under Xvfb on "
                                       "a machine without a screen.")
        .arg(QString::fromLocal8Bit(fault.display));
}

}  // namespace bramble
