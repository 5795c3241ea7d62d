#include "platform/toolkit/application.h"

#include <QApplication>
#include <QStringList>
#include <array>

#include "platform/fatal.h"
#include "platform/toolkit/form.h"

namespace platform {
namespace {

std::unique_ptr<Form> mainForm;
QStringList startWarnings;

// When it finds no display, Qt explains itself at length and aborts. Its first words say why.
void CatchStartFailure(QtMsgType type, const QMessageLogContext&, const QString& message) {
    startWarnings.append(message);
    if (type != QtFatalMsg) return;
    Fatal("no display to open the window on: " + startWarnings.first().simplified().toStdString());
}

// Where a Wayland session offers X11 too, Qt would still try Wayland first. On Wayland it draws a
// title bar that ignores the window's flags, and it complains if the plugin is not installed.
void PreferX11() {
    const bool waylandSession =
        qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
    if (!waylandSession || qEnvironmentVariableIsEmpty("DISPLAY")) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

std::unique_ptr<QApplication> StartQt() {
    // The game has no command line, so Qt gets none to act on. It keeps pointers to these.
    static std::string name = "quorvel";
    static std::array<char*, 2> arguments = {name.data(), nullptr};
    static int count = 1;

    PreferX11();
    // Pixel art is only sharp at whole scales.
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    return std::make_unique<QApplication>(count, arguments.data());
}

}  // namespace

Application::Application() {
    const QtMessageHandler usualHandler = qInstallMessageHandler(CatchStartFailure);
    application_ = StartQt();
    qInstallMessageHandler(usualHandler);
    for (const QString& warning : std::exchange(startWarnings, {})) qWarning().noquote() << warning;
}

Application::~Application() {
    mainForm.reset();
}

std::u16string ExecutableFolder() {
    return QCoreApplication::applicationDirPath().toStdU16String();
}

void ShowForm(std::unique_ptr<Form> form) {
    mainForm = std::move(form);
    mainForm->Open();
}

void RunUntilClosed() {
    mainForm->Run();
    mainForm.reset();
}

}  // namespace platform
