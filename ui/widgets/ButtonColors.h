#pragma once

#include <QColor>

namespace broadsider {

// The colours a CustomButton is drawn with, by state. The split line only shows on a
// button with a drop-down part, which none of the game's buttons has.
struct ButtonColors {
    QColor face;
    QColor pressedFace;
    QColor hoverFace;
    QColor border;
    QColor splitLine;
    QColor caption;
    QColor disabledFace;
    QColor disabledCaption;
    QColor disabledBorder;

    static ButtonColors Cyan();    // the game's commands: New Game, Show Solution, Rotate, Reset
    static ButtonColors Yellow();  // the information buttons: License, About
};

}  // namespace broadsider
