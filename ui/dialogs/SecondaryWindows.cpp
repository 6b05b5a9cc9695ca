#include "SecondaryWindows.h"

#include <QApplication>
#include <QPointer>

#include "ProgramResources.h"
#include "winAbout.h"
#include "winLicense.h"
#include "winStatistics.h"

namespace broadsider {

namespace {

QPointer<winAbout> aboutWindow;
QPointer<winLicense> licenseWindow;
QPointer<winStatistics> statisticsWindow;

// The windows have no parent, so nothing else deletes them before the application
// object goes; they are destroyed as soon as the event loop has ended.
void DestroyWhenEventLoopEnds() {
    static bool connected = false;
    if (connected) return;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, &DestroySecondaryWindows);
    connected = true;
}

// A window made with an owner stays above it (it is transient for it) and goes with it.
QWidget* OwningWindow(QWidget* owner) { return owner != nullptr ? owner->window() : nullptr; }

void Bring(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace

void ShowAboutWindow(QWidget* owner) {
    if (aboutWindow == nullptr) {
        DestroyWhenEventLoopEnds();
        aboutWindow = new winAbout(DonationPicture(), OwningWindow(owner));
    }
    Bring(*aboutWindow);
}

void ShowLicenseWindow(QWidget* owner) {
    if (licenseWindow == nullptr) {
        DestroyWhenEventLoopEnds();
        licenseWindow = new winLicense(OwningWindow(owner));
    }
    Bring(*licenseWindow);
}

void ShowStatisticsWindow(GamesFile& games, WallClock& clock, QWidget* owner) {
    if (statisticsWindow == nullptr) {
        DestroyWhenEventLoopEnds();
        statisticsWindow = new winStatistics(games, clock, OwningWindow(owner));
    } else if (statisticsWindow->isVisible()) {
        statisticsWindow->Refresh();  // showing it again reads nothing by itself
    }
    Bring(*statisticsWindow);
}

void RefreshStatisticsWindow() {
    if (statisticsWindow != nullptr && statisticsWindow->isVisible()) statisticsWindow->Refresh();
}

winAbout* CurrentAboutWindow() { return aboutWindow; }

winLicense* CurrentLicenseWindow() { return licenseWindow; }

winStatistics* CurrentStatisticsWindow() { return statisticsWindow; }

void DestroySecondaryWindows() {
    delete aboutWindow;
    delete licenseWindow;
    delete statisticsWindow;
}

}  // namespace broadsider
