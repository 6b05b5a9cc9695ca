#include "ProgramResources.h"

#include <QCoreApplication>
#include <QDir>

namespace broadsider {

QString ResourcesFolderFor(const QString& executableFolder) {
    return QDir::cleanPath(executableFolder + QLatin1Char('/') + QStringLiteral(BROADSIDER_RESOURCES_FROM_BINDIR));
}

QString ResourcesFolder() {
    return ResourcesFolderFor(QCoreApplication::applicationDirPath());
}

const QImage& DonationPicture() {
    static const QImage picture(ResourcesFolder() + QStringLiteral("/DonatePayPal.png"));
    return picture;
}

}  // namespace broadsider
