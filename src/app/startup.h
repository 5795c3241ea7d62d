#pragma once

namespace basMain {

// Prepares the shared state, shows the main window and returns; its events do the rest.
void Main();

}  // namespace basMain
