/*
 * Builds the two colour sets for buttons. Both share a grey disabled face and a light disabled
 * caption, and use one colour for the normal, pressed and hover faces. They differ in face, border
 * and disabled border.
 */
#include "ButtonColors.h"

namespace broadsider {

namespace {

const QColor DisabledFace(176, 176, 176);
const QColor DisabledCaption(224, 224, 224);

}  // namespace

ButtonColors ButtonColors::Cyan() {
    const QColor face(128, 255, 255);
    const QColor blue(0, 0, 255);
    return {face, face, face, blue, blue, Qt::black, DisabledFace, DisabledCaption, QColor(158, 158, 158)};
}

ButtonColors ButtonColors::Yellow() {
    const QColor face(255, 255, 128);
    const QColor olive(183, 183, 0);
    return {face, face, face, olive, olive, Qt::black, DisabledFace, DisabledCaption, Qt::black};
}

}  // namespace broadsider
