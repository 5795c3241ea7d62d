/*
 * Sets up the main window and passes keys, mouse, closing and popups on to the Window behind it.
 * The handlers must be set first; then Open raises the load event and shows the window, and Run
 * handles events until the queue is closed. A handler may meanwhile call ProcessEvents to handle
 * what is pending.
 */
#include "platform/toolkit/form.h"

#include <QBuffer>
#include <QIcon>
#include <QImageReader>

#include "platform/resources.h"
#include "platform/toolkit/window.h"

namespace platform {
namespace {

QIcon LoadIconResource(std::string_view name) {
    QBuffer file;
    file.setData(QByteArrayView(LoadResource(name)).toByteArray());
    QImageReader reader(&file, "ICO");
    QIcon icon;
    // An icon file can hold several images, and each one goes into the icon. Reading comes before
    // the first jump, so a file without a readable image fails too.
    do {
        const QImage image = reader.read();
        if (image.isNull()) ResourceFailure(name, "not a readable icon");
        icon.addPixmap(QPixmap::fromImage(image));
    } while (reader.jumpToNextImage());
    return icon;
}

}  // namespace

Form::Form(std::u16string_view caption, Size clientArea, std::string_view iconResource)
    : Control(std::make_unique<Window>()) {
    // A fixed size alone would leave the maximise button.
    Widget().setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                            Qt::WindowCloseButtonHint);
    Widget().setFixedSize(clientArea.Width, clientArea.Height);
    Widget().setWindowTitle(QStringView(caption).toString());
    Widget().setWindowIcon(LoadIconResource(iconResource));
}

void Form::Handle(FormHandlers handlers) {
    onLoad_ = std::move(handlers.Load);
    AsWindow().HandleKeys(std::move(handlers.Keys));
    AsWindow().HandleClose(std::move(handlers.QueryUnload));
}

void Form::HandleMouse(const PictureBox& box, MouseHandlers handlers) {
    AsWindow().HandleMouse(box.InnerArea(), std::move(handlers));
}

void Form::ProcessEvents() {
    AsWindow().Events().HandlePending();
}

void Form::PopupMenu(const Menu& menu) {
    AsWindow().RunPopup(menu);
}

void Form::Open() {
    // Runs while the window is still hidden; an empty handler would throw here.
    onLoad_();
    Show();
}

void Form::Run() {
    AsWindow().Events().HandleWhile([] { return true; });
}

Window& Form::AsWindow() const {
    // The constructor always gives Control a Window, so the cast holds.
    return static_cast<Window&>(Widget());
}

}  // namespace platform
