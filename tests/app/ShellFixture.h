#pragma once

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "UrlRecorder.h"
#include "app/AppIdentity.h"
#include "ui/dialogs/SecondaryWindows.h"

namespace broadsider::testing {

// The program's identity as start-up gives it, a recorder in place of the browser, and
// no About or licence window left over from the test before.
class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override { PublishIdentity(BroadsiderIdentity); }
    void TearDown() override {
        DestroySecondaryWindows();
        DeleteClosedWindows();
    }

    // Lets windows closed with deleteLater go.
    static void DeleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    UrlRecorder urls;
};

}  // namespace broadsider::testing
