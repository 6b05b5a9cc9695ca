#pragma once

#include <QImage>

#include "GalleryScenes.h"

namespace broadsider {

// The boards of a scene as the main window shows them: the main board's canvas at
// (20, 20), 500 wide in a duel and 550 in a puzzle, and in a duel the small board's
// 240 x 300 canvas at (540, 20), on the window's white, at the given pixel ratio.
QImage RenderScene(const GalleryScene& scene, double devicePixelRatio);

}  // namespace broadsider
