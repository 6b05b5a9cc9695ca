#pragma once

#include <QAbstractButton>

#include "ButtonColors.h"
#include "ui/render/DesignScale.h"

namespace broadsider {

// A push button drawn entirely in code: a rounded face with a one-pixel border and a
// bold 12-point caption in the colours of its ButtonColors; the caption, its margins and
// the corners follow the window's design scale. It takes the keyboard focus
// from Tab only, showing a frame in the system focus colour, and is pressed by Space,
// Return or Enter; a click leaves the focus (and the R key) where it was.
class CustomButton : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int CaptionPointSize = 12;
    static constexpr qreal CornerArc = 8;  // width and height of the arc that rounds each corner

    CustomButton(const QString& caption, const ButtonColors& colors, QWidget* parent = nullptr);

    const ButtonColors& Colors() const { return mColors; }
    DesignScale Scale() const { return mScale; }
    void SetScale(DesignScale scale);

    QSize sizeHint() const override;

signals:
    // A complete click: pressed and released over the button while it is enabled.
    void Pressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Look {
        QColor face, border, caption;
    };
    Look CurrentLook() const;
    const QFont& CaptionFontFitting(qreal width);

    struct FittedCaption {
        qreal width = -1;
        QString caption;
        QFont designed;
        QFont font;
    };

    ButtonColors mColors;
    DesignScale mScale;
    FittedCaption mFitted;
};

}  // namespace broadsider
