/*
 * Finds the resources folder relative to the executable's folder, logs whether the donation
 * picture is there, and reads pictures within limits on file size and decoded memory.
 * DonationPicture reads its file once through PictureFrom.
 */
#include "ProgramResources.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include "SmallFiles.h"
#include "ui/logging/LogCategories.h"

namespace broadsider {

namespace {

QString DonationPicturePath() { return ResourcesFolder() + QStringLiteral("/DonatePayPal.png"); }

}  // namespace

QString ResourcesFolderFor(const QString& executableFolder) {
    // cleanPath removes the dot parts and doubled separators that the joined path may hold.
    return QDir::cleanPath(executableFolder + QLatin1Char('/') + QStringLiteral(BROADSIDER_RESOURCES_FROM_BINDIR));
}

QString ResourcesFolder() { return ResourcesFolderFor(QCoreApplication::applicationDirPath()); }

// Only a look at the file: the picture itself is read when the About window first needs it.
void ReportResourcesFolder() {
    // Returns before touching the file system when info messages for this category are off.
    if (!lcStartup().isInfoEnabled()) return;
    const bool found = QFileInfo(DonationPicturePath()).isReadable();
    qCInfo(lcStartup).noquote() << "resources folder" << ResourcesFolder() << (found ? "holds" : "lacks")
                                << "DonatePayPal.png";
}

QImage PictureFrom(const QString& path) {
    std::optional<QByteArray> bytes = ReadSmallPlainFile(path, MostPictureBytes);
    if (!bytes) return QImage();
    // The decoder reads the bytes already in memory, so the file itself is read only once.
    QBuffer file(&*bytes);
    QImageReader reader(&file);
    // Past this many megabytes of pixels, the reader fails and returns a null image.
    reader.setAllocationLimit(MostPictureMegabytes);
    return reader.read();
}

const QImage& DonationPicture() {
    // Initialised once, on first call, and kept for the run. A failed read stays a null image.
    static const QImage picture = PictureFrom(DonationPicturePath());
    return picture;
}

}  // namespace broadsider
