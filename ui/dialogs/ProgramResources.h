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

// The largest picture file the program reads, and the most memory its decoded pixels may
// take: the donation picture is a few kilobytes, and is shown at 190 x 105.
inline constexpr qint64 MostPictureBytes = 4 << 20;
inline constexpr int MostPictureMegabytes = 32;

// The picture in a plain file of at most MostPictureBytes, or a null image: a missing,
// unreadable or corrupt file, a file too large, or anything but a plain file in its
// place (a pipe, which would keep the window waiting, or a device, which never ends).
QImage PictureFrom(const QString& path);

// "DonatePayPal.png" from the resources folder, read on first use and kept for the rest
// of the run, as PictureFrom reads it.
const QImage& DonationPicture();

}  // namespace broadsider
