#include "platform/PlatformDisplay.h"

#ifdef LUMIVEX_HAVE_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cmath>
#endif

namespace platform {

#ifdef LUMIVEX_HAVE_X11
namespace {

// The window manager's work area (_NET_WORKAREA of the first desktop); false when there is none.
bool ReadWorkArea(Display* display, Window root, DisplayInfo& info) {
    const Atom workArea = XInternAtom(display, "_NET_WORKAREA", True);
    if (workArea == None)
        return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, root, workArea, 0, 4, False, XA_CARDINAL, &type, &format,
                                          &count, &remaining, &data);
    bool ok = false;
    if (status == Success && data && type == XA_CARDINAL && format == 32 && count >= 4) {
        // Format-32 properties come back as longs.
        const long* values = reinterpret_cast<const long*>(data);
        if (values[2] > 0 && values[3] > 0 && values[2] <= 1 << 20 && values[3] <= 1 << 20) {
            info.workAreaWidth = static_cast<int>(values[2]);
            info.workAreaHeight = static_cast<int>(values[3]);
            ok = true;
        }
    }
    if (data)
        XFree(data);
    return ok;
}

} // namespace
#endif

DisplayInfo PrimaryDisplayInfo() {
    DisplayInfo info;
#ifdef LUMIVEX_HAVE_X11
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return info;
    const int screen = DefaultScreen(display);
    const int widthPx = DisplayWidth(display, screen);
    const int widthMm = DisplayWidthMM(display, screen);
    // The server keeps the physical size in whole millimetres; rounding gives back the whole DPI value
    // it was started with (1280 px at 96 DPI are 338.7 mm, stored as 339).
    if (widthPx > 0 && widthMm > 0)
        info.dpiX = static_cast<int>(std::lround(widthPx * 25.4 / widthMm));
    if (!ReadWorkArea(display, RootWindow(display, screen), info)) {
        info.workAreaWidth = widthPx;
        info.workAreaHeight = DisplayHeight(display, screen);
    }
    XCloseDisplay(display);
#endif
    return info;
}

} // namespace platform
