// The real program started in environments it cannot use as they are: no display, an
// unknown platform, scale factors Qt cannot work with.
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

#include "CaseNames.h"
#include "tests/ui/QtPrinters.h"

namespace broadsider::testing {
namespace {

constexpr int Patience = 60'000;  // ms for the program to answer; it usually takes a fraction of a second

struct Setting {
    const char* variable;
    const char* value;
};

// The program's own environment, with its home folders, runtime folder and display
// settings of the test's choosing.
class ProgramEnvironment : public ::testing::Test {
protected:
    QProcessEnvironment Environment(const std::vector<Setting>& settings) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* variable :
             {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"})
            environment.remove(QLatin1String(variable));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        for (const Setting& setting : settings)
            environment.insert(QLatin1String(setting.variable), QString::fromUtf8(setting.value));
        return environment;
    }

    static QStringList Lines(const QByteArray& output) {
        return QString::fromLocal8Bit(output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QTemporaryDir home;
};

// ---- No window to be had ----------------------------------------------------------

struct NoDisplayCase {
    const char* name;
    QStringList arguments;
    std::vector<Setting> settings;
};

const NoDisplayCase NoDisplayCases[] = {
    {"DisplayUnset", {}, {{"QT_QPA_PLATFORM", "xcb"}}},
    {"DisplayNotAnswering", {"-display", ":999"}, {{"QT_QPA_PLATFORM", "xcb"}}},
    {"UnknownPlatform", {"-platform", "bogus"}, {}},
    {"UnknownPlatformInTheEnvironment", {}, {{"QT_QPA_PLATFORM", "bogus"}}},
};

class NoDisplay : public ProgramEnvironment, public ::testing::WithParamInterface<NoDisplayCase> {};

// One line says why, and the program ends with status 1: no abort, no core dump.
TEST_P(NoDisplay, EndsWithOneLineAndStatusOne) {
    QProcess program;
    program.setProcessEnvironment(Environment(GetParam().settings));
    program.start(QStringLiteral(BROADSIDER_TEST_PROGRAM), GetParam().arguments);
    ASSERT_TRUE(program.waitForFinished(Patience)) << "still running";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_TRUE(program.readAllStandardOutput().isEmpty());
    const QStringList errors = Lines(program.readAllStandardError());
    ASSERT_EQ(errors.size(), 1) << errors.join('\n').toStdString();
    EXPECT_TRUE(errors.front().contains(QRegularExpression(QStringLiteral("^broadsider: cannot open a window: \\S"))))
        << errors.front().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Environments, NoDisplay, ::testing::ValuesIn(NoDisplayCases), CaseNames{});

// ---- Scale factors --------------------------------------------------------------

struct ScaleCase {
    const char* name;
    Setting setting;
    const char* startsAt;  // what the one line on standard error says the program does, or no line
};

const char* const AtScaleOne = "scale 1";
const char* const AtScreenScale = "the screens' own scale";

const ScaleCase ScaleCases[] = {
    {"Zero", {"QT_SCALE_FACTOR", "0"}, AtScaleOne},
    {"NotANumber", {"QT_SCALE_FACTOR", "nan"}, AtScaleOne},
    {"Negative", {"QT_SCALE_FACTOR", "-1"}, AtScaleOne},
    {"Infinite", {"QT_SCALE_FACTOR", "inf"}, AtScaleOne},
    {"FarTooLarge", {"QT_SCALE_FACTOR", "1e308"}, AtScaleOne},
    {"OneScreenInfinite", {"QT_SCREEN_SCALE_FACTORS", "a=1;b=inf"}, AtScreenScale},
    {"Usable", {"QT_SCALE_FACTOR", "1.5"}, nullptr},
};

// What the program logs that is not about the scale: its start-up log, which tells when
// the window is painted, and the offscreen platform's remark on every window it shows.
bool IsAboutTheStart(const QString& line) {
    return line.startsWith(QLatin1String("broadsider.startup: ")) ||
           line == QLatin1String("This plugin does not support propagateSizeHints()");
}

class ScaleFactor : public ProgramEnvironment, public ::testing::WithParamInterface<ScaleCase> {};

// The program opens its window (at scale 1 where the factor is unusable) and says so in
// one line; it is then ended, and waited for.
TEST_P(ScaleFactor, OpensTheWindowAfterOneWarningAtMost) {
    const ScaleCase& c = GetParam();
    QProcess program;
    program.setProcessEnvironment(Environment(
        {c.setting, {"QT_QPA_PLATFORM", "offscreen"}, {"QT_LOGGING_RULES", "broadsider.startup.info=true"}}));
    program.setReadChannel(QProcess::StandardError);
    program.start(QStringLiteral(BROADSIDER_TEST_PROGRAM), {});
    QByteArray errors;
    while (!errors.contains("first paint after") && program.waitForReadyRead(Patience)) errors += program.readAll();
    const bool stillRunning = program.state() == QProcess::Running;
    program.kill();
    program.waitForFinished(Patience);

    EXPECT_TRUE(stillRunning) << "ended by itself, with status " << program.exitCode();
    EXPECT_TRUE(errors.contains("first paint after")) << "no window painted";
    QStringList warnings = Lines(errors);
    warnings.removeIf(IsAboutTheStart);
    if (c.startsAt == nullptr) {
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
        return;
    }
    ASSERT_EQ(warnings.size(), 1) << warnings.join('\n').toStdString();
    const QString expected =
        QStringLiteral("broadsider: ignoring %1 '%2': a scale factor must be a number from 0.125 to 8; starting at %3.")
            .arg(QLatin1String(c.setting.variable), QLatin1String(c.setting.value), QLatin1String(c.startsAt));
    EXPECT_EQ(warnings.front(), expected);
}

INSTANTIATE_TEST_SUITE_P(Environments, ScaleFactor, ::testing::ValuesIn(ScaleCases), CaseNames{});

}  // namespace
}  // namespace broadsider::testing
