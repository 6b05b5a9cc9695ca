#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <vector>

namespace broadsider::artwork {

// One generated picture: its path under resources/ and how it is drawn.
struct Picture {
    QString path;
    std::function<QImage()> draw;
};

// Every picture the program ships: the donation picture and the icon in each size.
std::vector<Picture> AllPictures();

}  // namespace broadsider::artwork
