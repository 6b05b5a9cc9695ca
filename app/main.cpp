#include "App.h"
#include "MainMenuBar.h"
#include "StartUp.h"
#include "ui/main/winMain.h"

int main(int argc, char* argv[]) {
    broadsider::PrepareToolkit();
    broadsider::App app(argc, argv);
    app.SetIdentity(broadsider::BroadsiderIdentity);

    auto* menuBar = new broadsider::MainMenuBar;
    broadsider::winMain window;
    window.setMenuBar(menuBar);
    broadsider::SetWindowIconAfterFirstPaint(window);
    window.show();
    return app.exec();
}
