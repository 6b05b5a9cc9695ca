/*
 * Tests the command line from three sides. Lines that start a game go through ReadCommandLine and
 * the start-up steps into a real main window, which must show the chosen mode, size and opponent.
 * Lines that print and exit run the built program without a display and match its exit status and
 * both output streams whole. Refusals must stay one escaped line. Last, sessions given the same
 * seed and the same clicks must paint the same boards, and sessions without a seed must draw
 * different ones.
 */
#include <QComboBox>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "FakeClock.h"
#include "app/CommandLine.h"
#include "app/StartUp.h"
#include "app/TerminalText.h"
#include "engine/GameCodes.h"
#include "engine/Random.h"
#include "CaseNames.h"
#include "tests/ui/QtPrinters.h"
#include "ui/main/winMain.h"
#include "ui/render/BoardPainter.h"

namespace broadsider::testing {
namespace {

// A session as start-up builds it from the command line: its random source, the main
// window and the game the command line chose. The computer's clock moves only when told.
struct Session {
    // The chosen game is started only once the window is fully built.
    explicit Session(const StartOptions& options) : random(SessionSeed(options)), window(clock, random) {
        StartChosenGame(window, options);
    }

    // Members are built in the order declared, so the clock and the random source exist before the
    // window that is given them, whatever order the initialiser list shows.
    FakeClock clock;
    SeededRandom random;
    winMain window;
};

StartOptions StartOptionsOf(const QStringList& arguments) {
    // ReadCommandLine expects the program's path first, as in argv.
    const auto request = ReadCommandLine(QStringList{QStringLiteral("broadsider")} + arguments);
    EXPECT_TRUE(std::holds_alternative<StartOptions>(request)) << arguments.join(' ').toStdString();
    // On any other answer the failure is recorded and the test carries on with default options,
    // rather than throwing from std::get.
    return std::holds_alternative<StartOptions>(request) ? std::get<StartOptions>(request) : StartOptions{};
}

// ---- Command lines that start a game ----------------------------------------------

struct StartCase {
    const char* name;
    QStringList arguments;
    GameMode mode;
    int64_t side;
    const char* sizeRow;  // what the two popups show
    const char* modeRow;
    Opponent opponent = Opponent::Standard;  // of the duels of the run
};

// Duels come out as GameMode::VersusComputer. --mode logic is a puzzle whose popup row reads Logic
// Puzzle. Options Qt itself takes, such as -platform, leave the default game in place.
const StartCase StartCases[] = {
    {"Nothing", {}, GameMode::VersusComputer, 8, "Medium (8x8)", "vs Computer"},
    {"Puzzle", {"--mode", "puzzle"}, GameMode::Puzzle, 8, "Medium (8x8)", "Puzzle Mode"},
    {"LogicPuzzle", {"--mode", "logic", "--size", "10"}, GameMode::Puzzle, 10, "Hard (10x10)", "Logic Puzzle"},
    {"SmallDuel", {"--mode", "duel", "--size", "6"}, GameMode::VersusComputer, 6, "Easy (6x6)", "vs Computer"},
    {"LargeBoardOnly", {"--size", "10"}, GameMode::VersusComputer, 10, "Hard (10x10)", "vs Computer"},
    {"WithEqualsSigns", {"--size=6", "--mode=puzzle"}, GameMode::Puzzle, 6, "Easy (6x6)", "Puzzle Mode"},
    {"LargestSeed", {"--seed", "18446744073709551615"}, GameMode::VersusComputer, 8, "Medium (8x8)", "vs Computer"},
    {"QtsOwnOptions",
     {"-platform", "offscreen", "-reverse"},
     GameMode::VersusComputer,
     8,
     "Medium (8x8)",
     "vs Computer"},
    {"StrongOpponent",
     {"--opponent", "strong"},
     GameMode::VersusComputer,
     8,
     "Medium (8x8)",
     "vs Computer",
     Opponent::Strong},
    {"StrongOpponentOnASmallBoard",
     {"--opponent=strong", "--size", "6"},
     GameMode::VersusComputer,
     6,
     "Easy (6x6)",
     "vs Computer",
     Opponent::Strong},
};

class CommandLineStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(CommandLineStart, WindowShowsTheChosenGame) {
    const StartCase& c = GetParam();
    Session session(StartOptionsOf(c.arguments));
    const BroadsiderGame& game = *session.window.Game();
    EXPECT_EQ(game.PlayMode(), c.mode);
    EXPECT_EQ(game.GridSize(), c.side);
    // A puzzle starts straight into play, while a duel first waits for the fleet to be placed.
    EXPECT_EQ(game.Phase(), c.mode == GameMode::Puzzle ? GameState::Playing : GameState::Placement);
    EXPECT_EQ(session.window.findChild<QComboBox*>("DifficultyPopup")->currentText(), c.sizeRow);
    EXPECT_EQ(session.window.findChild<QComboBox*>("GameModePopup")->currentText(), c.modeRow);
    EXPECT_EQ(session.window.Session().Choice().opponent, c.opponent);
}

INSTANTIATE_TEST_SUITE_P(Arguments, CommandLineStart, ::testing::ValuesIn(StartCases), CaseNames{});

// ---- Command lines that print and exit -------------------------------------------

struct ExitCase {
    const char* name;
    QStringList arguments;
    int status;
    const char* standardOutput;  // regular expressions, matched whole
    const char* standardError;
};

// Brackets, bars and dots are escaped because these are regular expressions; the .* between
// options allow any text and line breaks between them.
const char* const Help =
    R"(Usage: broadsider \[options\]\n.*--mode <puzzle\|logic\|duel>.*--size <6\|8\|10>.*--seed <N>.*)"
    R"(--opponent <standard\|strong>.*)";
const char* const Version = R"(Vantor Broadsider 1\.1\.0\n)";
const char* const NoText = "";
constexpr int Refused = BadArgumentsStatus;

// VersionBeforeABadMode shows that a version request is answered before the later bad mode is
// refused. In the newline case the pattern's doubled backslash matches a literal backslash
// followed by n, so the newline reaches the terminal escaped.
const ExitCase ExitCases[] = {
    {"Help", {"--help"}, 0, Help, NoText},
    {"ShortHelp", {"-h"}, 0, Help, NoText},
    {"Version", {"--version"}, 0, Version, NoText},
    {"VersionBeforeABadMode", {"-v", "--mode", "chess"}, 0, Version, NoText},
    {"UnknownOption", {"--fullscreen"}, Refused, NoText, R"(broadsider: Unknown option 'fullscreen'\.\n)"},
    {"StrayArgument", {"puzzle"}, Refused, NoText, R"(broadsider: Unexpected argument 'puzzle'\.\n)"},
    {"UnknownMode",
     {"--mode", "chess"},
     Refused,
     NoText,
     R"(broadsider: Unknown mode 'chess': choose puzzle, logic or duel\.\n)"},
    {"ModeWithoutValue", {"--mode"}, Refused, NoText, R"(broadsider: Missing value after '--mode'\.\n)"},
    {"UnknownOpponent",
     {"--opponent", "genius"},
     Refused,
     NoText,
     R"(broadsider: Unknown opponent 'genius': choose standard or strong\.\n)"},
    {"UnknownSize", {"--size", "7"}, Refused, NoText, R"(broadsider: Unknown size '7': choose 6, 8 or 10\.\n)"},
    {"NegativeSeed", {"--seed", "-1"}, Refused, NoText, R"(broadsider: The seed must be a whole number .* '-1'\.\n)"},
    {"WordSeed", {"--seed", "12abc"}, Refused, NoText, R"(broadsider: The seed must be a whole number .* '12abc'\.\n)"},
    {"SeedPast64Bits",
     {"--seed", "18446744073709551616"},
     Refused,
     NoText,
     R"(broadsider: The seed must be a whole number from 0 to 18446744073709551615, not '18446744073709551616'\.\n)"},
    {"NewlineInAValue",
     {"--mode", "chess\nduel"},
     Refused,
     NoText,
     R"(broadsider: Unknown mode 'chess\\nduel': choose puzzle, logic or duel\.\n)"},
    {"StyleSheetThatNeverEnds",
     {"-stylesheet", "/dev/zero"},
     Refused,
     NoText,
     R"(broadsider: The style sheet must be a plain file of at most 1 MiB, not '/dev/zero'\.\n)"},
    {"StyleSheetThatIsAFolder",
     {"--stylesheet=/"},
     Refused,
     NoText,
     R"(broadsider: The style sheet must be a plain file of at most 1 MiB, not '/'\.\n)"},
};

bool MatchesWhole(const QString& text, const char* pattern) {
    const QRegularExpression expression(QRegularExpression::anchoredPattern(QString::fromUtf8(pattern)),
                                        QRegularExpression::DotMatchesEverythingOption);
    return expression.match(text).hasMatch();
}

class CommandLineExit : public ::testing::TestWithParam<ExitCase> {};

// The real program, run without a display: it prints and exits before it would need one.
TEST_P(CommandLineExit, ProgramPrintsAndExitsWithoutADisplay) {
    const ExitCase& c = GetParam();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With no display variables a windowing start would fail, so a passing run shows these lines
    // finish before any display is needed.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(variable);
    QProcess program;
    program.setProcessEnvironment(environment);
    // BROADSIDER_TEST_PROGRAM is the built program's path, given to the test when it is compiled.
    program.start(QStringLiteral(BROADSIDER_TEST_PROGRAM), c.arguments);
    // Sixty seconds at most, so a program stuck reading a style sheet such as /dev/zero fails as
    // still running instead of hanging the suite.
    ASSERT_TRUE(program.waitForFinished(60'000)) << "still running";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), c.status);
    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString error = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_TRUE(MatchesWhole(out, c.standardOutput)) << out.toStdString();
    EXPECT_TRUE(MatchesWhole(error, c.standardError)) << error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Arguments, CommandLineExit, ::testing::ValuesIn(ExitCases), CaseNames{});

// ---- Refusals on the terminal -----------------------------------------------------

struct EchoCase {
    const char* name;
    QStringList arguments;  // the program's path first
    QString shown;          // how the refusal shows the value
};

// Control and format characters show as escapes such as \n or \x1b, and a backslash is doubled. A
// value longer than MostShownCharacters is cut with an ellipsis and its length. A program path
// shows only its file name, itself escaped.
const EchoCase EchoCases[] = {
    {"NewlineInAValue", {"broadsider", "--mode", "chess\nduel"}, R"('chess\nduel')"},
    {"EscapeSequence", {"broadsider", "--size", "\x1b[2J\x1b[31m7"}, R"('\x1b[2J\x1b[31m7')"},
    {"OpponentThatClearsTheScreen", {"broadsider", "--opponent", "\x1b[2Jstrong"}, R"('\x1b[2Jstrong')"},
    {"UnknownOptionThatColours", {"broadsider", "--\x1b[31mred"}, R"(Unknown option '\x1b[31mred'.)"},
    {"TextTurnedRightToLeft", {"broadsider", "--seed", QString::fromUtf8("\u202e321")}, R"('\u202e321')"},
    {"CarriageReturnAndDelete", {"broadsider", "--size", "6\r\x7f"}, R"('6\r\x7f')"},
    {"Backslash", {"broadsider", "a\\n"}, R"('a\\n')"},
    {"HugeValue",
     {"broadsider", "--size", QString(120'000, QLatin1Char('7'))},
     "'" + QString(MostShownCharacters, QLatin1Char('7')) + QString::fromUtf8("\u2026' (120000 characters)")},
    {"ProgramNameWithAnEscape", {"/tmp/broad\x1b[2Jsider", "--size", "7"}, R"(broad\x1b[2Jsider: Unknown size)"},
};

class RefusalLine : public ::testing::TestWithParam<EchoCase> {};

// Whatever the value, a refusal is one line on the terminal: no control character reaches
// it, and a long value is cut short.
TEST_P(RefusalLine, ShowsTheValueEscapedOnOneLine) {
    const EchoCase& c = GetParam();
    const auto request = ReadCommandLine(c.arguments);
    ASSERT_TRUE(std::holds_alternative<EarlyExit>(request));
    const EarlyExit& refusal = std::get<EarlyExit>(request);
    EXPECT_EQ(refusal.status, BadArgumentsStatus);
    const QString line = refusal.standardError;
    ASSERT_TRUE(line.endsWith(QLatin1Char('\n'))) << line.toStdString();
    // The trailing newline is the only line end allowed; chopped drops it before the checks.
    const QString shown = line.chopped(1);
    EXPECT_TRUE(std::none_of(shown.begin(), shown.end(), [](QChar character) {
        // Other_Control covers escapes, newlines and deletes; Other_Format covers direction marks
        // such as U+202E.
        return character.category() == QChar::Other_Control || character.category() == QChar::Other_Format;
    })) << line.toStdString();
    // Even the 120000-character value must fit within 200 characters once cut.
    EXPECT_LE(shown.size(), 200);
    EXPECT_TRUE(shown.contains(c.shown)) << line.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Values, RefusalLine, ::testing::ValuesIn(EchoCases), CaseNames{});

// ---- Seeds -----------------------------------------------------------------------

// Clicks every cell of the board in turn, as far as the game takes them, letting the
// computer answer after each; then shows the solution. In a duel the first clicks place
// the fleet.
void PlayEveryCell(Session& session) {
    winMain& window = session.window;
    const int64_t side = window.Game()->GridSize();
    const QWidget& canvas = *window.findChild<QWidget*>("GameCanvas");
    const BoardGeometry board = MainBoardGeometry(side, canvas.width(), canvas.height(), window.Game()->PlayMode());
    // Cell numbers run row by row: on a side of 8, cell 11 is column 3 of row 1, clicked at the
    // centre of that square.
    for (int64_t cell = 0; cell < side * side; ++cell) {
        window.GameCanvas_MouseDown(board.left + (cell % side) * board.cell + board.cell / 2,
                                    board.top + (cell / side) * board.cell + board.cell / 2);
        // The fake clock never moves by itself, so it is advanced and the timer action run until
        // no computer turn is pending.
        while (window.ComputerTurnPending()) {
            session.clock.Advance(100'000);
            window.UpdateTimer_Action();
        }
    }
    // The solution is shown last, so the compared pictures include it.
    window.SolveButton_Pressed();
}

// Both boards as the window paints them.
std::vector<QImage> Boards(const winMain& window) {
    // Grabbed as images so two sessions can be compared pixel for pixel.
    return {window.findChild<QWidget*>("GameCanvas")->grab().toImage(),
            window.findChild<QWidget*>("ComputerCanvas")->grab().toImage()};
}

struct SeedCase {
    const char* name;
    QStringList first, second;
    bool sameBoards;
};

class SeedTest : public ::testing::TestWithParam<SeedCase> {};

TEST_P(SeedTest, SameSeedAndClicksGiveTheSameBoards) {
    const SeedCase& c = GetParam();
    Session first(StartOptionsOf(c.first));
    Session second(StartOptionsOf(c.second));
    PlayEveryCell(first);
    PlayEveryCell(second);
    // Equal seeds must give equal pictures, and the other seed different ones.
    EXPECT_EQ(Boards(first.window) == Boards(second.window), c.sameBoards);
}

// HardPuzzle gives the same options in another order, which must not change the game.
const SeedCase SeedCases[] = {
    {"Duel", {"--seed", "2024"}, {"--seed", "2024"}, true},
    {"HardPuzzle",
     {"--seed", "7", "--mode", "puzzle", "--size", "10"},
     {"--mode", "puzzle", "--seed", "7", "--size", "10"},
     true},
    {"OtherSeed", {"--seed", "2024"}, {"--seed", "2025"}, false},
};

INSTANTIATE_TEST_SUITE_P(Sessions, SeedTest, ::testing::ValuesIn(SeedCases), CaseNames{});

TEST(SessionSeedTest, WithoutASeedEverySessionDrawsItsOwn) {
    // StartOptions{} carries no seed, so each call draws its own, and the two must differ.
    EXPECT_NE(SessionSeed(StartOptions{}), SessionSeed(StartOptions{}));
}

}  // namespace
}  // namespace broadsider::testing
