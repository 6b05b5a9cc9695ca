#pragma once

#include <QIconEngine>
#include <QList>
#include <QString>

namespace broadsider {

// An icon drawn in several square sizes, one picture file per size, that reads a picture
// only when a size is asked for and keeps none of them: a program's window icon is handed
// to the window system once per window, and on some desktops never, so the pictures need
// not be decoded up front nor held for the rest of the run.
class LazyIconEngine : public QIconEngine {
public:
    // `pathPattern` names the picture of each side, with %1 standing for the side in
    // pixels; `sides` are the sides there are pictures for, smallest first.
    LazyIconEngine(QString pathPattern, QList<int> sides);

    QIconEngine* clone() const override;
    QString key() const override;
    bool isNull() override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;

private:
    // The side of the picture that serves a request: the smallest that is at least as
    // large, else the largest there is.
    int PictureSideFor(const QSize& size) const;

    QString mPathPattern;
    QList<int> mSides;
};

}  // namespace broadsider
