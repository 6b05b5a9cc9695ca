#pragma once

#include <QApplication>

#include "AppIdentity.h"

namespace broadsider {

// The application object. It carries the program's identity and no game logic: all
// play happens in the main window and the two secondary windows.
class App : public QApplication {
    Q_OBJECT

public:
    App(int& argc, char** argv);

    void SetIdentity(const AppIdentity& identity);
    const AppIdentity& Identity() const { return mIdentity; }

private:
    AppIdentity mIdentity{};
};

}  // namespace broadsider
