/*
 * Gives windows the style's standard palette, or lets a popup or dialog take its parent's palette
 * through window propagation.
 */
#include "LightDesign.h"

#include <QApplication>
#include <QStyle>
#include <QWidget>

namespace broadsider {

QPalette LightPalette() { return QApplication::style()->standardPalette(); }

void KeepLightDesign(QWidget& window) { window.setPalette(LightPalette()); }

void FollowParentDesign(QWidget& window) { window.setAttribute(Qt::WA_WindowPropagation); }

}  // namespace broadsider
