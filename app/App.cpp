/*
 * Starts the Qt application, then stores and publishes the program's identity.
 */
#include "App.h"

namespace broadsider {

App::App(int& argc, char** argv) : QApplication(argc, argv) {}

void App::SetIdentity(const AppIdentity& identity) {
    mIdentity = identity;
    PublishIdentity(identity);
}

}  // namespace broadsider
