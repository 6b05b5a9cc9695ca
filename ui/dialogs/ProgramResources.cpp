#include "ProgramResources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "ui/logging/LogCategories.h"

namespace broadsider {

namespace {

QString DonationPicturePath() { return ResourcesFolder() + QStringLiteral("/DonatePayPal.png"); }

}  // namespace

QString ResourcesFolderFor(const QString& executableFolder) {
    return QDir::cleanPath(executableFolder + QLatin1Char('/') + QStringLiteral(BROADSIDER_RESOURCES_FROM_BINDIR));
}

QString ResourcesFolder() {
    return ResourcesFolderFor(QCoreApplication::applicationDirPath());
}

// Only a look at the file: the picture itself is read when the About window first needs it.
void ReportResourcesFolder() {
    if (!lcStartup().isInfoEnabled()) return;
    const bool found = QFileInfo(DonationPicturePath()).isReadable();
    qCInfo(lcStartup).noquote() << "resources folder" << ResourcesFolder() << (found ? "holds" : "lacks")
                                << "DonatePayPal.png";
}

const QImage& DonationPicture() {
    static const QImage picture(DonationPicturePath());
    return picture;
}

}  // namespace broadsider
