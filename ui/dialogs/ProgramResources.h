#pragma once

#include <QImage>
#include <QString>

namespace broadsider {

// The resources folder as seen from an executable in executableFolder: the same
// relative path in the build tree and after install.
QString ResourcesFolderFor(const QString& executableFolder);

// The resources folder of the running program.
QString ResourcesFolder();

// Logs under broadsider.startup (info, quiet unless switched on) the resources folder
// the program reads and whether its picture is there.
void ReportResourcesFolder();

// "DonatePayPal.png" from the resources folder, read on first use and kept for the rest
// of the run. A missing or unreadable file gives a null image.
const QImage& DonationPicture();

}  // namespace broadsider
