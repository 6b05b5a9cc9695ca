#include "SecondaryWindows.h"

namespace broadsider {

void ShowAboutWindow() {}

void ShowLicenseWindow() {}

}  // namespace broadsider
