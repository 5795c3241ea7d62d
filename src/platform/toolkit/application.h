#pragma once

#include <memory>
#include <string>

class QApplication;

namespace platform {

class Form;

// The connection to the desktop; the rest of the toolkit works only while one exists.
// It takes X11 before Wayland, unless QT_QPA_PLATFORM chooses. Having no display is fatal.
class Application {
public:
    Application();
    ~Application();

private:
    std::unique_ptr<QApplication> application_;
};

// The folder that holds the running executable.
std::u16string ExecutableFolder();

// Takes the program's one form, raises its load event, shows it and returns at once.
void ShowForm(std::unique_ptr<Form> form);

// Handles that form's events until it has closed and its last handler has returned.
void RunUntilClosed();

}  // namespace platform
