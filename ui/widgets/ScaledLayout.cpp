#include "ScaledLayout.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "FittedFont.h"

namespace broadsider {

namespace {

double SaneScale(double scale) { return DesignScale::IsSane(scale) ? scale : 1; }

int Scaled(int design, double scale) { return static_cast<int>(std::lround(design * scale)); }

// The texts a control shows on one line, and the room it gives them.
struct OneLineTexts {
    QStringList texts;
    QSizeF room;
};

// A popup shows its chosen row between its frame and its arrow.
OneLineTexts PopupTexts(const QComboBox& popup, const QRect& rect) {
    QStyleOptionComboBox option;
    option.initFrom(&popup);
    option.rect = QRect(QPoint(0, 0), rect.size());
    const QRect field =
        popup.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &popup);
    QStringList rows;
    for (int row = 0; row < popup.count(); ++row) rows << popup.itemText(row);
    return {rows, QSizeF(field.size())};
}

OneLineTexts TextsOf(const QWidget& control, const QRect& rect) {
    if (const auto* popup = qobject_cast<const QComboBox*>(&control)) return PopupTexts(*popup, rect);
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return {{label->text()}, QSizeF(rect.size()) - QSizeF(2 * label->margin(), 2 * label->margin())};
    return {{}, QSizeF(rect.size())};
}

}  // namespace

double ScaleToFill(const QSize& surface, const QSize& design, double smallest) {
    const double across = static_cast<double>(surface.width()) / design.width();
    const double down = static_cast<double>(surface.height()) / design.height();
    const double scale = std::min({across, down, DesignScale::Largest});
    return scale >= smallest ? scale : SaneScale(smallest);  // also when the sizes give no number
}

QRect ScaledRect(const QRect& design, double scale, const QPoint& origin) {
    scale = SaneScale(scale);
    const QPoint topLeft(Scaled(design.left(), scale), Scaled(design.top(), scale));
    const QPoint farEdges(Scaled(design.left() + design.width(), scale), Scaled(design.top() + design.height(), scale));
    return {topLeft + origin, QSize(farEdges.x() - topLeft.x(), farEdges.y() - topLeft.y())};
}

QSize ScaledSize(const QSize& design, double scale) { return ScaledRect(QRect(QPoint(), design), scale).size(); }

ScaledLayout::ScaledLayout(QWidget& surface, const QSize& design, double smallestScale)
    : mSurface(surface), mDesign(design), mSmallest(SaneScale(smallestScale)) {
    mSurface.setMinimumSize(ScaledSize(mDesign, mSmallest));
    mSurface.resize(mDesign);  // until its window lays it out
    mSurface.installEventFilter(this);
}

void ScaledLayout::Add(QWidget& control, const QRect& design, Overflow overflow) {
    const double points = control.font().pointSizeF();
    mControls.push_back({&control, design, points > 0 ? points : 0, overflow});
    Place(mControls.back());
}

ScaledLayout::Control* ScaledLayout::Find(QWidget& widget) {
    const auto found = std::find_if(mControls.begin(), mControls.end(),
                                    [&](const Control& control) { return control.widget == &widget; });
    return found != mControls.end() ? &*found : nullptr;
}

void ScaledLayout::SetDesignRect(QWidget& control, const QRect& design) {
    if (Control* entry = Find(control)) {
        entry->design = design;
        Place(*entry);
    }
}

void ScaledLayout::SetDesignPoints(QWidget& control, double points) {
    if (Control* entry = Find(control); entry != nullptr && points > 0) {
        entry->points = points;
        Place(*entry);
    }
}

ScaledLayout::Fit ScaledLayout::FitFor(const QSize& surface) const {
    const double scale = ScaleToFill(surface, mDesign, mSmallest);
    const QSize content = ScaledSize(mDesign, scale);
    return {scale, QPoint(std::max(0, (surface.width() - content.width()) / 2),
                          std::max(0, (surface.height() - content.height()) / 2))};
}

void ScaledLayout::Apply() {
    const Fit fit = FitFor(mSurface.size());
    const bool changed = fit.scale != mScale;
    mScale = fit.scale;
    mOrigin = fit.origin;
    for (const Control& control : mControls) Place(control);
    if (changed && mListener) mListener(Scale());
}

void ScaledLayout::Place(const Control& control) const {
    QWidget& widget = *control.widget;
    QRect rect = ScaledRect(control.design, mScale, mOrigin);
    if (control.points > 0) {
        QFont font = widget.font();
        font.setPointSizeF(control.points * mScale);
        if (control.overflow == Overflow::ShrinkFont) {
            const OneLineTexts shown = TextsOf(widget, rect);
            font = FittedFont(font, shown.texts, shown.room);
        }
        if (widget.font() != font) widget.setFont(font);  // setting a font, even the same, lays the control out again
    }
    if (control.overflow == Overflow::GrowAboutCentre) {
        const int missing = widget.sizeHint().width() - rect.width();
        if (missing > 0) rect.adjust(-(missing + 1) / 2, 0, (missing + 1) / 2, 0);
    }
    widget.setGeometry(rect);
}

bool ScaledLayout::eventFilter(QObject* watched, QEvent* event) {
    // A new size that leaves the scale and the content's place as they were changes
    // nothing: the texts are not measured again.
    if (watched == &mSurface && event->type() == QEvent::Resize) {
        const Fit fit = FitFor(mSurface.size());
        if (fit.scale != mScale || fit.origin != mOrigin) Apply();
    }
    // A new system font reaches the controls whose font the layout left inherited; Qt
    // tells the surface after its controls have taken it, and they are laid out again.
    if (watched == &mSurface && event->type() == QEvent::FontChange) Apply();
    return QObject::eventFilter(watched, event);
}

}  // namespace broadsider
