// Draws the program's pictures into a resources folder, or checks that the pictures
// in one are exactly what it would draw.
//   broadsider_artwork write <resources-folder>
//   broadsider_artwork check <resources-folder>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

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

bool Check(const QString& folder) {
    bool same = true;
    for (const auto& picture : broadsider::artwork::AllPictures()) {
        const QString path = folder + QLatin1Char('/') + picture.path;
        const QImage stored(path);
        const QImage drawn = picture.draw().convertToFormat(QImage::Format_ARGB32);
        if (stored.isNull() || stored.convertToFormat(QImage::Format_ARGB32) != drawn) {
            std::fprintf(stderr, "%s differs from what the generator draws\n", qPrintable(path));
            same = false;
        }
    }
    return same;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);   // fonts need a GUI application
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3 || (arguments[1] != "write" && arguments[1] != "check")) {
        std::fprintf(stderr, "usage: broadsider_artwork write|check <resources-folder>\n");
        return 2;
    }
    const bool ok = arguments[1] == "write" ? Write(arguments[2]) : Check(arguments[2]);
    return ok ? 0 : 1;
}
