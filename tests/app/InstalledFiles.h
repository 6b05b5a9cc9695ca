#pragma once

#include <QStringList>

namespace broadsider::testing {

// Every file an install puts under its prefix, the package's /usr as much as any
// other: the program in games/, its picture under share/games/, the desktop files, the
// manual page and the package's documents.
inline QStringList InstalledFiles() {
    const QString appId = QStringLiteral("example.vantor_software.Broadsider");
    QStringList files = {
        QStringLiteral("games/broadsider"),
        QStringLiteral("share/games/broadsider/DonatePayPal.png"),
        "share/applications/" + appId + ".desktop",
        "share/metainfo/" + appId + ".metainfo.xml",
        QStringLiteral("share/man/man6/broadsider.6.gz"),
        QStringLiteral("share/doc/broadsider/copyright"),
        QStringLiteral("share/doc/broadsider/changelog.gz"),
    };
    for (const char* size : {"16x16", "32x32", "48x48", "64x64", "128x128", "256x256"})
        files << QStringLiteral("share/icons/hicolor/%1/apps/%2.png").arg(QLatin1String(size), appId);
    files.sort();
    return files;
}

}  // namespace broadsider::testing
