#include <QImage>
#include <QTest>
#include <QWidget>

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "ui/widgets/FirstPaint.h"

namespace broadsider {
namespace {

constexpr int Patience = 5000;  // ms; the paint comes as soon as the platform shows the window

class FirstPaint : public ::testing::Test {
protected:
    void Record(QWidget& watched, int action) {
        AfterFirstPaint(watched, [this, action] { ran.push_back(action); });
    }

    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    std::vector<int> ran;
};

TEST_F(FirstPaint, ActionsRunOnceInTheirOrderAfterThePaintAndNotBefore) {
    Record(*window, 1);
    Record(*window, 2);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran.empty()) << "nothing is painted before the window shows";

    window->resize(120, 80);
    window->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ran.size() == 2; }, Patience));
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));

    window->repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, (std::vector<int>{1, 2})) << "a later paint runs nothing again";
}

TEST_F(FirstPaint, AnActionGivenAfterTheFirstPaintWaitsForTheNext) {
    Record(*window, 1);
    window->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ran.size() == 1; }, Patience));

    Record(*window, 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(ran.size(), 1u);
    window->update();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ran.size() == 2; }, Patience));
}

// The actions belong to the window: one closed between its paint and the next round of
// the event loop takes them along.
TEST_F(FirstPaint, AWindowGoneBeforeItsActionsRanRunsNone) {
    Record(*window, 1);
    QImage picture(40, 30, QImage::Format_ARGB32);
    window->render(&picture);
    window.reset();
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran.empty());
}

}  // namespace
}  // namespace broadsider
