// The settings file: the choices a player made come back in the next run, and a file
// that is missing, broken or not a file at all gives the defaults and a log line,
// never a crash or a hang.
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "CaseNames.h"
#include "ui/storage/SettingsFile.h"

namespace broadsider::testing {
namespace {

// Messages logged under the "broadsider.settings" category during a test. This has to be a global
// because qInstallMessageHandler takes a plain function with no context. SetUp clears it, so each
// test counts only its own lines.
QStringList gSettingsLines;

// Messages of any other category are dropped while the handler is installed, not passed on to the
// previous handler.
void CollectSettingsLines(QtMsgType /*type*/, const QMessageLogContext& context, const QString& message) {
    if (QLatin1String(context.category) == QLatin1String("broadsider.settings")) gSettingsLines.append(message);
}

// Each test gets a new temporary folder. The member order matters: folder is built before path and
// settings, which are made from it.
class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        gSettingsLines.clear();
        // The previous handler is kept so that TearDown can put it back, and logging after the
        // test goes where it went before.
        mPreviousHandler = qInstallMessageHandler(CollectSettingsLines);
    }
    void TearDown() override { qInstallMessageHandler(mPreviousHandler); }

    QTemporaryDir folder;
    // The "broadsider" subfolder is not created here, so a first Load finds neither folder nor
    // file.
    const QString path = folder.filePath(QStringLiteral("broadsider/settings.ini"));
    SettingsFile settings{path};

private:
    QtMessageHandler mPreviousHandler = nullptr;
};

TEST_F(SettingsFileTest, AChoiceSavedComesBackAndLeavesTheOthersAsTheyWere) {
    RememberedChoices choices;
    choices.opponent = Opponent::Strong;
    choices.showMyFleet = true;
    // Only Setting::Opponent is written, although choices also holds showMyFleet = true; the Load
    // below shows that showMyFleet stays false.
    settings.Save(Setting::Opponent, choices);
    RememberedChoices loaded = settings.Load();
    EXPECT_EQ(loaded.opponent, Opponent::Strong);
    EXPECT_FALSE(loaded.showMyFleet) << "only the choice saved is written";

    settings.Save(Setting::ShowMyFleet, choices);
    loaded = settings.Load();
    EXPECT_EQ(loaded.opponent, Opponent::Strong);
    EXPECT_TRUE(loaded.showMyFleet);
    // No window size has been saved yet, so it loads as an invalid QSize.
    EXPECT_FALSE(loaded.windowSize.isValid());

    choices.windowSize = QSize(1012, 805);
    settings.Save(Setting::WindowSize, choices);
    EXPECT_EQ(settings.Load().windowSize, QSize(1012, 805));
    // Saving and loading good values must log nothing.
    EXPECT_TRUE(gSettingsLines.isEmpty()) << gSettingsLines.join('\n').toStdString();
}

TEST_F(SettingsFileTest, AFirstRunGetsTheDefaultsQuietly) {
    const RememberedChoices loaded = settings.Load();
    EXPECT_EQ(loaded.opponent, Opponent::Standard);
    EXPECT_FALSE(loaded.showMyFleet);
    EXPECT_TRUE(gSettingsLines.isEmpty());
}

// One bad file: make writes it at the settings path. Cases with strongKept set also hold a sound
// opponent=strong line, so they check that a single bad value does not throw away the others.
struct BadSettings {
    const char* name;
    void (*make)(const QString& path);
    bool strongKept;  // the sound value beside the bad one is still read
};

class BadSettingsFiles : public SettingsFileTest, public ::testing::WithParamInterface<BadSettings> {};

TEST_P(BadSettingsFiles, GiveTheDefaultsAndALogLine) {
    // The parent folder has to exist before make can put a file, folder or pipe at the path.
    QDir().mkpath(folder.filePath(QStringLiteral("broadsider")));
    GetParam().make(path);
    const RememberedChoices loaded = settings.Load();
    EXPECT_EQ(loaded.opponent, GetParam().strongKept ? Opponent::Strong : Opponent::Standard);
    EXPECT_FALSE(loaded.showMyFleet);
    EXPECT_FALSE(loaded.windowSize.isValid());
    // Exactly one log line per bad file, however many faults it holds.
    EXPECT_EQ(gSettingsLines.size(), 1) << gSettingsLines.join('\n').toStdString();
}

// The ASSERT_TRUE only returns from this helper; the failure is still recorded on the test.
// Truncate replaces any earlier content.
void WriteText(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

// "TooLarge" adds 100 000 '#' bytes after a valid line and still expects Standard, so an oversized
// file is not read at all. "AFolder" puts a directory at the path. "APipe" makes a FIFO with mode
// 0600; a Load that opened it and waited for a writer would hang the test.
INSTANTIATE_TEST_SUITE_P(
    Table, BadSettingsFiles,
    ::testing::Values(
        BadSettings{"BrokenByHand", [](const QString& p) { WriteText(p, "[duel\nopponent=strong\n"); }, false},
        BadSettings{"BinaryValue", [](const QString& p) { WriteText(p, "[duel]\nopponent=\x01\xff\xfe\n"); }, false},
        BadSettings{"ListValue", [](const QString& p) { WriteText(p, "[duel]\nopponent=strong,weak\n"); }, false},
        BadSettings{"UnknownValue",
                    [](const QString& p) { WriteText(p, "[duel]\nopponent=strong\nshowMyFleet=perhaps\n"); }, true},
        BadSettings{"NoWindowSize",
                    [](const QString& p) { WriteText(p, "[duel]\nopponent=strong\n[window]\nsize=0x600\n"); }, true},
        BadSettings{"NegativeWindowSize", [](const QString& p) { WriteText(p, "[window]\nsize=-800x600\n"); }, false},
        BadSettings{"HugeWindowSize", [](const QString& p) { WriteText(p, "[window]\nsize=99999999x600\n"); }, false},
        BadSettings{"WindowSizeInWords", [](const QString& p) { WriteText(p, "[window]\nsize=large\n"); }, false},
        BadSettings{"TooLarge",
                    [](const QString& p) { WriteText(p, "[duel]\nopponent=strong\n" + QByteArray(100'000, '#')); },
                    false},
        BadSettings{"AFolder", [](const QString& p) { QDir().mkpath(p); }, false},
        BadSettings{"APipe", [](const QString& p) { ::mkfifo(QFile::encodeName(p), 0600); }, false}),
    CaseNames());

}  // namespace
}  // namespace broadsider::testing
