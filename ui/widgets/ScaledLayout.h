#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>
#include <vector>

#include "ui/render/DesignScale.h"

class QWidget;

namespace broadsider {

// The scale at which content designed for `design` fills `surface` as far as it can
// while keeping its proportions; never below `smallest`.
double ScaleToFill(const QSize& surface, const QSize& design, double smallest);

// A design rectangle at a scale, moved to `origin`: each edge is rounded on its own, so
// that controls that meet in the design still meet, and scale 1 gives the design.
QRect ScaledRect(const QRect& design, double scale, const QPoint& origin = {});

// The client area a design takes at a scale, rounded up to whole pixels.
QSize ScaledSize(const QSize& design, double scale);

// Lays out the controls of a surface (a window's client area, a dialog) at a scale of
// their design: the surface may take any size down to the smallest scale, and its
// controls, with their fonts, grow and shrink uniformly with it, centred in it; where the
// surface's proportions differ from the design's, the spare space shows its background.
// At the design size every control stands exactly at its design rectangle.
//
// A control's font follows the scale from its design point size. A single-line text that
// still does not fit its control (a wide system font) is set in a smaller size that fits,
// or, for a button, the button grows about its centre to hold it.
class ScaledLayout : public QObject {
    Q_OBJECT

public:
    // What a control does when its text does not fit it at the scaled font.
    enum class Overflow {
        Ignore,           // it wraps or cuts its text itself, or shows none
        ShrinkFont,       // a label's or a popup's text is set smaller until it fits
        GrowAboutCentre,  // a push button grows wider, keeping its centre
    };

    ScaledLayout(QWidget& surface, const QSize& design, double smallestScale);

    // Puts the control at its design rectangle at the present scale. Its font's present
    // point size is its design size.
    void Add(QWidget& control, const QRect& design, Overflow overflow = Overflow::Ignore);
    void SetDesignRect(QWidget& control, const QRect& design);
    void SetDesignPoints(QWidget& control, double points);

    QWidget& Surface() const { return mSurface; }
    DesignScale Scale() const { return DesignScale(mScale); }
    QSize Design() const { return mDesign; }
    double SmallestScale() const { return mSmallest; }

    // Told of every new scale, after the controls were laid out at it.
    void OnScaleChanged(std::function<void(DesignScale)> listener) { mListener = std::move(listener); }

    // Lays the controls out at the surface's present size.
    void Apply();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Control {
        QWidget* widget;
        QRect design;
        double points;  // 0: the font is left as it is
        Overflow overflow;
    };

    // The scale and the top left corner of the content on a surface of a size.
    struct Fit {
        double scale;
        QPoint origin;
    };

    Fit FitFor(const QSize& surface) const;
    Control* Find(QWidget& widget);
    void Place(const Control& control) const;

    QWidget& mSurface;
    QSize mDesign;
    double mSmallest;
    double mScale = 1;
    QPoint mOrigin;
    std::vector<Control> mControls;
    std::function<void(DesignScale)> mListener;
};

}  // namespace broadsider
