/*
 * Runs a virtual X server with openbox in a temporary home and acts on it as a user would: XTest
 * makes the mouse and key events, and screen images and window properties show the outcome. The
 * constructor brings the parts up in order: server, connection, window manager. Methods that send
 * input finish with XSync, so the server has handled the event when they return, but the program
 * that receives it may not have reacted yet, and callers have to wait for its effect.
 */
#include "desktop/desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <fstream>
#include <regex>
#include <span>

namespace {

// With its usual mouse bindings openbox passes each press on to the window, whichever program's it
// is, and loses some that follow each other faster than a hand could click.
constexpr const char* OpenboxSettings = R"(<openbox_config xmlns="http://openbox.org/3.4/rc">
  <mouse/>
  <theme><animateIconify>no</animateIconify></theme>
</openbox_config>)";

// Owns memory that Xlib allocated and XFree must release. A unique_ptr skips its deleter for null,
// so a query that returns nothing needs no special care.
template <typename T>
using XPointerTo = std::unique_ptr<T, int (*)(void*)>;

// The server picks a free display, and prints its number once it is ready.
std::string AwaitDisplayName(const std::filesystem::path& output) {
    std::string text;
    std::smatch number;
    // The newline must be there too, so a half-written "12" is not read as display 1. The match
    // keeps iterators into text, which therefore has to outlive the lambda.
    const std::regex line("(?:^|\n)([0-9]+)\n");
    if (!Eventually([&] { return std::regex_search(text = ContentsOf(output), number, line); })) {
        throw std::runtime_error("Xvfb did not start: " + text);
    }
    return std::string(":").append(number.str(1));
}

// Starts from zeroes: for a window that is already gone the call fails, and the result reads as
// unmapped and 0 by 0.
XWindowAttributes AttributesOf(Display* display, Window window) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    return attributes;
}

}  // namespace

Desktop::Desktop()
    : server_({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1920x1200x24"}, home_.Path(),
              home_.Path() / "server.log"),
      name_(AwaitDisplayName(home_.Path() / "server.log")),
      display_(XOpenDisplay(name_.c_str()), XCloseDisplay) {
    if (!display_) throw std::runtime_error("cannot connect to Xvfb");
    // A window may vanish between two questions about it.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });

    std::ofstream(home_.Path() / "rc.xml") << OpenboxSettings;
    std::vector<std::string> command = Environment();
    // The file names are relative to home_, where openbox runs. It executes the startup command
    // once it is up, so the file "ready" is the sign to go on.
    command.insert(command.end(),
                   {"openbox", "--config-file", "rc.xml", "--startup", "touch ready"});
    windowManager_.emplace(command, home_.Path(), home_.Path() / "openbox.log");
    if (!Eventually([&] { return exists(home_.Path() / "ready"); })) {
        throw std::runtime_error("openbox did not start");
    }
}

std::vector<std::string> Desktop::Environment() const {
    const std::string home = home_.Path();
    return {"DISPLAY=" + name_, "HOME=" + home, "XDG_RUNTIME_DIR=" + home};
}

void Desktop::MoveTo(platform::Point position) {
    XTestFakeMotionEvent(display_.get(), 0, position.X, position.Y, CurrentTime);
    XSync(display_.get(), False);
}

void Desktop::SetButton(MouseButton button, bool down) {
    XTestFakeButtonEvent(display_.get(), static_cast<unsigned>(button), down, CurrentTime);
    XSync(display_.get(), False);
}

void Desktop::SetKey(const char* name, bool down) {
    const KeyCode key = XKeysymToKeycode(display_.get(), XStringToKeysym(name));
    XTestFakeKeyEvent(display_.get(), key, down, CurrentTime);
    XSync(display_.get(), False);
}

platform::Surface Desktop::Capture(platform::Rect area) const {
    // XDestroyImage is a macro and cannot serve as a deleter itself, hence the lambda. An area
    // that reaches beyond the screen yields no image.
    const std::unique_ptr<XImage, int (*)(XImage*)> image(
        XGetImage(display_.get(), DefaultRootWindow(display_.get()), area.X, area.Y,
                  unsigned(area.Width), unsigned(area.Height), AllPlanes, ZPixmap),
        [](XImage* done) { return XDestroyImage(done); });
    if (!image) throw std::runtime_error("cannot capture the screen there");
    platform::Surface pixels(area.Width, area.Height, platform::Black);
    for (int y = 0; y < area.Height; ++y) {
        for (int x = 0; x < area.Width; ++x) {
            // ORed into black, so bits that Black has set and the server leaves clear stay set.
            pixels.Row(y)[x] |= static_cast<platform::Colour>(XGetPixel(image.get(), x, y));
        }
    }
    return pixels;
}

WindowId Desktop::ActiveWindow() const {
    const auto active = Property(DefaultRootWindow(display_.get()), "_NET_ACTIVE_WINDOW");
    return active.empty() ? 0 : static_cast<WindowId>(active[0]);
}

// Openbox wraps ordinary windows in frames of its own, so a shown direct child of the root that
// carries WM_TRANSIENT_FOR is taken for a popup.
WindowId Desktop::OpenMenu() const {
    Window root = DefaultRootWindow(display_.get());
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    XQueryTree(display_.get(), root, &root, &parent, &children, &count);
    const XPointerTo<Window> owner(children, XFree);
    for (const Window child : std::span(children, count)) {
        if (IsShown(child) && !Property(child, "WM_TRANSIENT_FOR").empty()) return child;
    }
    return 0;
}

bool Desktop::IsShown(WindowId window) const {
    return AttributesOf(display_.get(), window).map_state == IsViewable;
}

// The attributes' own x and y count from the parent, which may be openbox's frame, so the window's
// corner is translated to the root instead.
platform::Rect Desktop::AreaOf(WindowId window) const {
    const XWindowAttributes attributes = AttributesOf(display_.get(), window);
    platform::Rect area{0, 0, attributes.width, attributes.height};
    Window child = 0;
    XTranslateCoordinates(display_.get(), window, attributes.root, 0, 0, &area.X, &area.Y, &child);
    return area;
}

std::string Desktop::TitleOf(WindowId window) const {
    char* title = nullptr;
    XFetchName(display_.get(), window, &title);
    const XPointerTo<char> owner(title, XFree);
    return title ? title : "";
}

// Xlib delivers 32-bit items as an array of long, even where long has 64 bits. Any other format,
// or a missing property with its format 0, gives an empty result; at most 32 items are read.
std::vector<long> Desktop::Property(WindowId window, const char* name) const {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long rest = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display_.get(), window, XInternAtom(display_.get(), name, False), 0, 32,
                       False, AnyPropertyType, &type, &format, &count, &rest, &data);
    const XPointerTo<long> values(reinterpret_cast<long*>(data), XFree);
    return {values.get(), values.get() + (format == 32 ? count : 0)};
}

WindowId Desktop::OpenOtherWindow(platform::Size size) {
    const Window window =
        XCreateSimpleWindow(display_.get(), DefaultRootWindow(display_.get()), 0, 0,
                            unsigned(size.Width), unsigned(size.Height), 0, 0, 0x808080);
    XMapWindow(display_.get(), window);
    XSync(display_.get(), False);
    return window;
}

void Desktop::Activate(WindowId window) {
    constexpr long askedByUser = 2;
    SendMessage(DefaultRootWindow(display_.get()), window, "_NET_ACTIVE_WINDOW", askedByUser,
                SubstructureRedirectMask);
}

void Desktop::Minimise(WindowId window) {
    XIconifyWindow(display_.get(), window, 0);
    XSync(display_.get(), False);
}

void Desktop::AskToClose(WindowId window) {
    const Atom request = XInternAtom(display_.get(), "WM_DELETE_WINDOW", False);
    // With an empty event mask the message goes to the client that created the window, which can
    // then close in its own way.
    SendMessage(window, window, "WM_PROTOCOLS", static_cast<long>(request), NoEventMask);
}

void Desktop::SendMessage(WindowId to, WindowId about, const char* type, long value, long mask) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = about;
    event.xclient.message_type = XInternAtom(display_.get(), type, False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = value;
    XSendEvent(display_.get(), to, False, mask, &event);
    XSync(display_.get(), False);
}
