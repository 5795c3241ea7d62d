/*
 * Sets the shared file paths and loads the tile catalogue before the main window is created, so
 * the form finds both ready, then returns to the caller.
 */
#include "app/startup.h"

#include "app/state.h"
#include "catalogue/catalogue.h"
#include "platform/toolkit/application.h"
#include "support/path.h"
#include "view/frm_main.h"

namespace basMain {
namespace {

void InitApplication() {
    SettingsFilePath = basFunc::AddPathSeparator(platform::ExecutableFolder()) + u"zarnip.ini";
    DataFilePath = basFunc::AddPathSeparator(platform::ExecutableFolder()) + u"zarnip.dat";
    LoadTileCatalogue();
}

}  // namespace

void Main() {
    InitApplication();
    platform::ShowForm(std::make_unique<frmMain>());
}

}  // namespace basMain
