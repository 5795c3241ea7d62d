/*
 * Sets up the toolkit, starts the game, then runs until closed.
 */
#include "app/startup.h"
#include "platform/toolkit/application.h"

int main() {
    const platform::Application application;
    basMain::Main();
    platform::RunUntilClosed();
}
