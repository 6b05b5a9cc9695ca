#pragma once

#include <QImage>

namespace broadsider::artwork {

// The application icon at side x side pixels: a grey ship on a night-blue sea grid,
// struck by a red shot, beside a white splash.
QImage DrawIcon(int side);

}  // namespace broadsider::artwork
