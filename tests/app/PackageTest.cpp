/*
 * Checks the Debian package the build made. It is unpacked once per suite with dpkg-deb into a
 * temporary root. The cases then read the control fields and the file listing with owners and
 * modes, run the unpacked program for its version and start-up log, and run lintian. RunTool is
 * the shared way to start a tool and collect its exit code and both output streams, bounded by
 * Generous. Cases skip when a tool they need is not on the PATH, and fail in SetUp when the
 * package was not built or did not unpack.
 */
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>
#include <memory>

#include "InstalledFiles.h"
#include "app/BroadsiderVersion.h"
#include "tests/ui/QtPrinters.h"
#include "ui/dialogs/MakerSettings.h"

namespace broadsider::testing {
namespace {

// 120,000 ms is two minutes, used as RunTool's limit and for each read wait in the start-up test.
constexpr int Generous = 120'000;  // milliseconds for a tool or the program to answer

struct ToolRun {
    int status;
    QString out;
    QString error;
};

ToolRun RunTool(const QString& program, const QStringList& arguments,
                const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // On timeout the process is killed and waited for before QProcess goes out of scope; the
    // result then has status -1 and the message as its error text.
    if (!process.waitForFinished(Generous)) {
        process.kill();
        process.waitForFinished();
        return {-1, QString(), program + " did not finish"};
    }
    // A crash yields -1 rather than the exit code QProcess holds, so callers expecting 0 see a
    // failure; both streams are decoded in the local 8-bit encoding.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

// Looked up on the PATH; an empty result means the tool is absent.
bool Installed(const char* tool) { return !QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty(); }

QString Architecture() {
    // Trimmed because dpkg ends its answer with a newline; the value, such as amd64, goes into the
    // package file name and the expected Architecture field.
    return RunTool(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")}).out.trimmed();
}

// The package the build made for this test, unpacked once for all of its cases into a
// temporary root that goes with the last of them.
class PackageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Without dpkg-deb nothing is set up; SetUp then skips every case, so the empty Package
        // and Root are never used.
        if (!Installed("dpkg-deb")) return;
        // The name follows the name_version_architecture.deb form, built from the release string
        // and dpkg's architecture.
        Package = QStringLiteral(BROADSIDER_TEST_PACKAGE_FOLDER "/broadsider_%1_%2.deb")
                      .arg(QLatin1String(BroadsiderVersion::Release), Architecture());
        Root = std::make_unique<QTemporaryDir>();
        // The result is kept rather than asserted here, so SetUp reports an unpack failure in each
        // case along with dpkg-deb's error text.
        UnpackRun = RunTool(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), Package, Root->path()});
    }
    // Resetting the pointer deletes the temporary directory and the unpacked tree in it.
    static void TearDownTestSuite() { Root.reset(); }

    void SetUp() override {
        if (!Installed("dpkg-deb")) GTEST_SKIP() << "dpkg-deb is not installed (scripts/install-deps.sh brings it)";
        ASSERT_TRUE(QFileInfo::exists(Package)) << Package.toStdString() << " was not built";
        ASSERT_EQ(UnpackRun.status, 0) << UnpackRun.error.toStdString();
    }

    static QString Program() { return Root->path() + "/usr/games/broadsider"; }

    // An environment with no display: what the program shows must not need one.
    static QProcessEnvironment WithoutDisplay() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // QT_QPA_PLATFORM goes too, so no platform chosen in the test's own environment carries
        // over to the program.
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(variable);
        return environment;
    }

    static inline QString Package;
    static inline std::unique_ptr<QTemporaryDir> Root;
    static inline ToolRun UnpackRun;
};

TEST_F(PackageTest, ControlFieldsNameTheGameItsVersionAndWhatItNeeds) {
    const struct {
        const char* field;
        QString expected;  // a regular expression, matched whole
    } fields[] = {
        {"Package", QStringLiteral("broadsider")},
        {"Version", QRegularExpression::escape(QLatin1String(BroadsiderVersion::Release))},
        {"Architecture", Architecture()},
        {"Section", QStringLiteral("games")},
        {"Maintainer", ".*<" + QRegularExpression::escape(QLatin1String(MakerSettings::SupportEmail)) + ">"},
        {"Depends", QStringLiteral("qt6-qpa-plugins, .*libc6 .*libqt6widgets6 \\(>= [0-9.]+\\).*")},
        {"Recommends", QStringLiteral("fonts-noto-color-emoji")},
    };
    for (const auto& f : fields) {
        const ToolRun run =
            RunTool(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), Package, QLatin1String(f.field)});
        const QString value = run.out.trimmed();
        // anchoredPattern makes each expression match the whole value, so the Package field
        // "broadsider" would not accept a longer name; Depends must start with qt6-qpa-plugins and
        // bound libqt6widgets6 by a version.
        EXPECT_TRUE(QRegularExpression(QRegularExpression::anchoredPattern(f.expected)).match(value).hasMatch())
            << f.field << ": " << value.toStdString();
    }
}

TEST_F(PackageTest, ListsTheInstalledFilesUnderUsrOwnedByRoot) {
    const ToolRun listing = RunTool(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), Package});
    ASSERT_EQ(listing.status, 0) << listing.error.toStdString();
    QStringList files;
    for (const QString& line : listing.out.split('\n', Qt::SkipEmptyParts)) {
        const QStringList columns = line.split(' ', Qt::SkipEmptyParts);  // mode owner size date time path
        ASSERT_GE(columns.size(), 6) << line.toStdString();
        EXPECT_EQ(columns[1], "root/root") << line.toStdString();
        // Directories are skipped after their owner check, so only files are compared with the
        // install list; only the program may carry execute bits.
        if (columns[0].startsWith('d')) continue;
        files << columns[5];
        const bool isProgram = columns[5] == "./usr/games/broadsider";
        EXPECT_EQ(columns[0], isProgram ? "-rwxr-xr-x" : "-rw-r--r--") << line.toStdString();
    }
    files.sort();
    QStringList expected;
    // dpkg-deb lists paths relative to the package root with a leading "./", so each expected file
    // gets "./usr/" before it; sorting both lists makes their order irrelevant.
    for (const QString& file : InstalledFiles()) expected << "./usr/" + file;
    EXPECT_EQ(files, expected);
}

TEST_F(PackageTest, UnpackedProgramIsStrippedAndPrintsItsVersionWithoutADisplay) {
    const ToolRun version = RunTool(Program(), {QStringLiteral("--version")}, WithoutDisplay());
    EXPECT_EQ(version.status, 0) << version.error.toStdString();
    // The whole output is compared, trailing newline included.
    EXPECT_EQ(version.out, QStringLiteral("Vantor Broadsider %1\n").arg(QLatin1String(BroadsiderVersion::Release)));

    // The skip comes after the version check, so that part still runs on a machine without file.
    if (!Installed("file")) GTEST_SKIP() << "file is not installed: cannot tell whether the program is stripped";
    const ToolRun kind = RunTool(QStringLiteral("file"), {QStringLiteral("--brief"), Program()});
    // The brief description from file holds ", stripped" for a stripped binary.
    EXPECT_TRUE(kind.out.contains(QLatin1String(", stripped"))) << kind.out.toStdString();
}

// Started on the offscreen platform with its start-up log on, the program reports where
// it looks for its pictures and that the picture is there, then paints its window.
TEST_F(PackageTest, UnpackedProgramStartsAndFindsItsPictures) {
    QProcessEnvironment environment = WithoutDisplay();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("broadsider.startup.info=true"));
    QProcess program;
    program.setProcessEnvironment(environment);
    // Merged channels let the start-up log be read from one stream, whichever of the two the
    // logging writes to.
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(Program(), {});
    QString log;
    // Reading stops once the first-paint message arrives or a wait of Generous passes with no new
    // output; the program is then killed, since nothing else ends it.
    while (!log.contains(QLatin1String("first paint after")) && program.waitForReadyRead(Generous))
        log += QString::fromLocal8Bit(program.readAll());
    program.kill();
    program.waitForFinished(Generous);

    // cleanPath normalises the joined path, giving the form in which the log is expected to name
    // the folder.
    const QString pictures = QDir::cleanPath(Root->path() + "/usr/share/games/broadsider");
    EXPECT_TRUE(log.contains("resources folder " + pictures + " holds DonatePayPal.png")) << log.toStdString();
    EXPECT_TRUE(log.contains(QLatin1String("first paint after"))) << log.toStdString();
}

TEST_F(PackageTest, LintianFindsNoErrorsOrWarnings) {
    if (!Installed("lintian")) GTEST_SKIP() << "lintian is not installed (scripts/install-deps.sh brings it)";
    // Lintian leaves scratch files behind in its temporary folder: give it one of ours.
    const QTemporaryDir scratch;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), scratch.path());
    // With --fail-on error,warning lintian exits non-zero when either kind of tag appears;
    // --display-info adds informational tags, which are printed but do not fail the test.
    const QStringList arguments = {QStringLiteral("--fail-on"), QStringLiteral("error,warning"),
                                   QStringLiteral("--display-info"), Package};
    const ToolRun lintian = RunTool(QStringLiteral("lintian"), arguments, environment);
    EXPECT_EQ(lintian.status, 0) << lintian.out.toStdString() << lintian.error.toStdString();
    std::cout << lintian.out.toStdString();  // the informational tags that stay
}

}  // namespace
}  // namespace broadsider::testing
