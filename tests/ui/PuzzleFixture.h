#pragma once

#include "DuelFixture.h"

namespace broadsider::testing {

// The main window on a 6x6 puzzle whose hidden fleet is two Submarines at (0,0) and (2,0)
// and a Cruiser at (4,0), all horizontal.
class PuzzleFixture : public DuelFixture {
protected:
    void SetUp() override {
        DuelFixture::SetUp();
        random.ExpectPlacement(6, 6, 0, 0, Orientation::Horizontal)
            .ExpectPlacement(6, 6, 2, 0, Orientation::Horizontal)
            .ExpectPlacement(6, 6, 4, 0, Orientation::Horizontal);
        driver->ChooseAndStart(0, 0);
        ASSERT_EQ(random.Remaining(), 0u);
    }
};

}  // namespace broadsider::testing
