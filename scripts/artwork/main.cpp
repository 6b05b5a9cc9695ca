// Draws the program's pictures into a resources folder, or checks that the pictures
// in one are exactly what it would draw.
//   broadsider_artwork write <resources-folder>
//   broadsider_artwork check <resources-folder>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "Artwork.h"

namespace {

bool Write(const QString& folder) {
    for (const auto& picture : broadsider::artwork::AllPictures()) {
        const QString path = folder + QLatin1Char('/') + picture.path;
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!picture.draw().save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    return true;
}

// Qt's painter picks its blending code by processor, so anti-aliased edges may differ
// by a shade or two between machines; anything more is a real change.
bool SamePicture(const QImage& stored, const QImage& drawn) {
    constexpr int tolerance = 3;
    if (stored.isNull() || stored.size() != drawn.size()) return false;
    const QImage a = stored.convertToFormat(QImage::Format_ARGB32);
    const QImage b = drawn.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > tolerance || std::abs(qGreen(p) - qGreen(q)) > tolerance ||
                std::abs(qBlue(p) - qBlue(q)) > tolerance || std::abs(qAlpha(p) - qAlpha(q)) > tolerance)
                return false;
        }
    }
    return true;
}

bool Check(const QString& folder) {
    bool same = true;
    for (const auto& picture : broadsider::artwork::AllPictures()) {
        const QString path = folder + QLatin1Char('/') + picture.path;
        if (!SamePicture(QImage(path), picture.draw())) {
            std::fprintf(stderr, "%s differs from what the generator draws\n", qPrintable(path));
            same = false;
        }
    }
    return same;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);  // fonts need a GUI application
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3 || (arguments[1] != "write" && arguments[1] != "check")) {
        std::fprintf(stderr, "usage: broadsider_artwork write|check <resources-folder>\n");
        return 2;
    }
    const bool ok = arguments[1] == "write" ? Write(arguments[2]) : Check(arguments[2]);
    return ok ? 0 : 1;
}
