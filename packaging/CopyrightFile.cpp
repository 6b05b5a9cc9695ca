// Writes the package's machine-readable copyright file from the licence agreement the
// program shows, so that the two always say the same:
//   broadsider_copyright_file <output-file>
#include <QFile>
#include <QTextStream>

#include <cstdio>

#include "app/BroadsiderVersion.h"
#include "app/ProgramIdentity.h"
#include "ui/dialogs/LicenseText.h"
#include "ui/dialogs/MakerSettings.h"

namespace {

// A licence paragraph's text: every line indented by one blank, an empty line as " .".
void WriteLicenseBody(QTextStream& out, const QStringList& lines) {
    for (const QString& line : lines) out << (line.trimmed().isEmpty() ? QStringLiteral(" .") : ' ' + line) << '\n';
}

}  // namespace

int main(int argc, char* argv[]) {
    using namespace broadsider;
    if (argc != 2) {
        std::fprintf(stderr, "usage: broadsider_copyright_file <output-file>\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    const QString year = QString::fromLatin1(BroadsiderVersion::ReleaseDate).left(4);
    QTextStream out(&file);
    out << "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
        << "Upstream-Name: Broadsider\n"
        << "Upstream-Contact: " << ProgramIdentity::Organisation << " <" << MakerSettings::SupportEmail << ">\n"
        << "Source: " << MakerSettings::WebSite << "\n\n"
        << "Files: *\n"
        << "Copyright: " << year << " " << ProgramIdentity::Organisation << "\n"
        << "License: Vantor-EULA\n";
    WriteLicenseBody(out, LicenseLines(QString::fromUtf8(ProgramIdentity::ShortName)));
    out.flush();
    return out.status() == QTextStream::Ok && file.error() == QFile::NoError ? 0 : 1;
}
