/*
 * Reads the program's arguments into either the options a session starts with or an early exit
 * with its texts and status. Options holds a QCommandLineParser that knows the program's own
 * options and Qt's, which are hidden from the help so that they pass without a refusal.
 * ReadCommandLine parses the arguments, refuses positional ones and answers help or version. Only
 * then does StartFrom check the style sheet, mode, size, opponent and seed in that order, stopping
 * at the first problem. Finish prints an early exit, and ArgumentsOf builds the list
 * ReadCommandLine takes from argv.
 */
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdio>
#include <iterator>

#include "AppIdentity.h"
#include "TerminalText.h"
#include "engine/FleetTable.h"
#include "ui/dialogs/SmallFiles.h"
#include "ui/main/GameChoices.h"

namespace broadsider {

namespace {

// What Qt's application object reads from the command line itself, for the platform,
// the style, the session manager's restarts and the like.
struct ToolkitOption {
    const char* name;
    bool takesValue;
};

// Each entry is registered as a hidden option so the parser accepts it. One that takes a value
// gets a value name, so the parser takes the next argument as its value and "-platform xcb" leaves
// no stray positional argument behind.
constexpr ToolkitOption ToolkitOptions[] = {
    {"platform", true},        {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},        {"qwindowtitle", true},  {"session", true},
    {"display", true},         {"geometry", true},           {"style", true},         {"stylesheet", true},
    {"reverse", false},        {"widgetcount", false},
};

// The words and sizes the options accept, as the help and the refusals list them.
std::optional<int> ModeRowOf(GameKind kind) {
    // GameModeRow answers a negative row for a kind that has none, and that becomes nullopt here.
    const int row = GameModeRow(kind);
    return row >= 0 ? std::optional<int>(row) : std::nullopt;
}

QStringList ModeWordList() {
    QStringList words;
    // Only kinds that have a row are listed, so the help and the refusals offer just the modes
    // that can be started.
    for (const GameKindName& name : GameKindNames())
        if (ModeRowOf(name.kind)) words << QString::fromLatin1(name.word);
    return words;
}

QStringList OpponentWordList() {
    QStringList words;
    for (const OpponentName& name : OpponentNames()) words << QString::fromLatin1(name.word);
    return words;
}

QStringList SizeList() {
    QStringList sizes;
    // Each board's side, as decimal text and in FleetTable's order; SizeRow matches against the
    // same text.
    for (const BoardFleets& board : FleetTable()) sizes << QString::number(board.side);
    return sizes;
}

// "a, b or c"
QString OneOf(QStringList words) {
    // The list must hold at least one word. For {"a", "b", "c"} the last word is taken off and the
    // rest joined as "a, b", giving "a, b or c"; a single word comes back alone.
    const QString last = words.takeLast();
    return words.isEmpty() ? last : words.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

std::optional<int> ModeRow(const QString& word) {
    const std::optional<GameKind> kind = GameKindFromWord(word.toStdString());
    return kind ? ModeRowOf(*kind) : std::nullopt;
}

std::optional<int> SizeRow(const QString& side) {
    for (int row = 0; row < static_cast<int>(FleetTable().size()); ++row)
        if (side == QString::number(FleetTable()[row].side)) return row;
    return std::nullopt;
}

// Digits only: no sign, no blanks, and small enough for 64 bits.
std::optional<uint64_t> Seed(const QString& text) {
    // An empty text would pass the digit loop, so it is refused first.
    if (text.isEmpty()) return std::nullopt;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    bool fits = false;
    // Digits alone can still exceed 64 bits: "18446744073709551616" leaves fits false and gives
    // nullopt.
    const uint64_t seed = text.toULongLong(&fits);
    return fits ? std::optional<uint64_t>(seed) : std::nullopt;
}

class Options {
public:
    Options() {
        // A word after a single dash is read as one long option, so -platform and -style match as
        // Qt writes them rather than as a run of one-letter options.
        mParser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        mParser.setApplicationDescription(QStringLiteral(
            "Find fleets hidden on a square grid, in a solitaire puzzle or a duel against the computer."));
        mParser.addOption(help);
        mParser.addOption(version);
        mParser.addOption(mode);
        mParser.addOption(size);
        mParser.addOption(seed);
        mParser.addOption(opponent);
        for (const ToolkitOption& option : ToolkitOptions) {
            QCommandLineOption toolkit(QString::fromLatin1(option.name));
            if (option.takesValue) toolkit.setValueName(QStringLiteral("value"));
            toolkit.setFlags(QCommandLineOption::HiddenFromHelp);
            mParser.addOption(toolkit);
        }
    }

    QCommandLineParser& Parser() { return mParser; }
    const QCommandLineParser& Parser() const { return mParser; }

    // The parser's help with the program's name in its usage line.
    QString HelpText(const QString& program) const {
        const QString text = mParser.helpText();
        // The parser's first line is its own usage line; everything from its first newline on is
        // kept after the replacement.
        return QStringLiteral("Usage: %1 [options]").arg(program) + text.mid(text.indexOf(QLatin1Char('\n')));
    }

    const QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit.")};
    const QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the program's name and version and exit.")};
    const QCommandLineOption mode{QStringLiteral("mode"),
                                  QStringLiteral("Start straight into a puzzle or a duel against the computer."),
                                  ModeWordList().join(QLatin1Char('|'))};
    const QCommandLineOption size{QStringLiteral("size"),
                                  QStringLiteral("Start straight into a game on a board of this many cells a side."),
                                  SizeList().join(QLatin1Char('|'))};
    const QCommandLineOption opponent{QStringLiteral("opponent"),
                                      QStringLiteral("Duel against this computer opponent for this run (the Game "
                                                     "menu's choice is remembered instead)."),
                                      OpponentWordList().join(QLatin1Char('|'))};
    const QCommandLineOption seed{QStringLiteral("seed"),
                                  QStringLiteral("Draw every game of the session from this seed, a whole number "
                                                 "from 0 up: the same seed and the same clicks give the same games."),
                                  QStringLiteral("N")};

private:
    QCommandLineParser mParser;
};

EarlyExit Refusal(const QString& program, const QString& problem) {
    // A refusal prints nothing on standard output and one line on standard error: the program's
    // name, a colon and the problem.
    return {BadArgumentsStatus, QString(), program + QStringLiteral(": ") + problem + QLatin1Char('\n')};
}

// Qt's application object reads a style sheet named with -stylesheet whole, before the
// first window: a device such as /dev/zero would keep it reading for ever, a pipe would
// keep it waiting. It gets only a plain file of a size a style sheet can have.
constexpr qint64 MostStyleSheetBytes = 1 << 20;

std::optional<QString> StyleSheetProblem(const QCommandLineParser& parser) {
    for (const QString& sheet : parser.values(QStringLiteral("stylesheet"))) {
        if (!IsSmallPlainFile(sheet, MostStyleSheetBytes))
            return QStringLiteral("The style sheet must be a plain file of at most 1 MiB, not %1.").arg(Quoted(sheet));
    }
    return std::nullopt;
}

// The start the options ask for, or what is wrong with them.
std::variant<StartOptions, QString> StartFrom(const Options& options) {
    const QCommandLineParser& parser = options.Parser();
    // The style sheet is checked before anything else, so its problem is the one reported even
    // when the game options are wrong as well.
    if (std::optional<QString> problem = StyleSheetProblem(parser)) return *problem;
    const bool modeSet = parser.isSet(options.mode);
    const bool sizeSet = parser.isSet(options.size);
    // An option that is left out takes the default popup row, so only an option that was given can
    // fail to resolve.
    const std::optional<int> modeRow = modeSet ? ModeRow(parser.value(options.mode)) : DefaultGameModeChoice;
    if (!modeRow) {
        return QStringLiteral("Unknown mode %1: choose %2.")
            .arg(Quoted(parser.value(options.mode)), OneOf(ModeWordList()));
    }
    const std::optional<int> sizeRow = sizeSet ? SizeRow(parser.value(options.size)) : DefaultBoardSizeChoice;
    if (!sizeRow) {
        return QStringLiteral("Unknown size %1: choose %2.").arg(Quoted(parser.value(options.size)), OneOf(SizeList()));
    }

    StartOptions start;
    // A game is chosen when either option is given, and the other takes its default row; --size
    // alone starts that size in the default mode.
    if (modeSet || sizeSet) start.game = ChosenGame{*sizeRow, *modeRow};
    if (parser.isSet(options.opponent)) {
        start.opponent = OpponentFromWord(parser.value(options.opponent).toStdString());
        if (!start.opponent) {
            return QStringLiteral("Unknown opponent %1: choose %2.")
                .arg(Quoted(parser.value(options.opponent)), OneOf(OpponentWordList()));
        }
    }
    if (parser.isSet(options.seed)) {
        start.seed = Seed(parser.value(options.seed));
        if (!start.seed) {
            // Chained arg calls fill the lowest marker first, so UINT64_MAX goes into %1 and the
            // quoted text into %2.
            return QStringLiteral("The seed must be a whole number from 0 to %1, not %2.")
                .arg(UINT64_MAX)
                .arg(Quoted(parser.value(options.seed)));
        }
    }
    return start;
}

// What the parser found wrong. Its own text names every unknown option as it was typed;
// the first is enough, shown safely.
QString ParseProblem(const QCommandLineParser& parser) {
    const QStringList unknown = parser.unknownOptionNames();
    // The parser's error text can repeat what was typed, so it is escaped before it reaches the
    // terminal.
    if (unknown.isEmpty()) return Escaped(parser.errorText());
    return QStringLiteral("Unknown option %1.").arg(Quoted(unknown.first()));
}

}  // namespace

QString ProgramNameOf(const QStringList& arguments) {
    // Only the file name of the first argument is kept, so "/usr/games/broadsider" gives
    // "broadsider"; with no arguments at all the fixed name is used.
    return arguments.isEmpty() ? QStringLiteral("broadsider") : Escaped(QFileInfo(arguments.first()).fileName());
}

std::variant<StartOptions, EarlyExit> ReadCommandLine(const QStringList& arguments) {
    const QString program = ProgramNameOf(arguments);
    Options options;
    QCommandLineParser& parser = options.Parser();
    // The first check that applies decides. Because help is checked after positional arguments,
    // "--help --mode x" prints the help with status 0, while "--help extra" is refused.
    if (!parser.parse(arguments)) return Refusal(program, ParseProblem(parser));
    if (!parser.positionalArguments().isEmpty())
        return Refusal(program,
                       QStringLiteral("Unexpected argument %1.").arg(Quoted(parser.positionalArguments().first())));
    if (parser.isSet(options.help)) return EarlyExit{0, options.HelpText(program), QString()};
    if (parser.isSet(options.version)) {
        const QString version =
            QStringLiteral("%1 %2\n").arg(BroadsiderIdentity.ApplicationName, BroadsiderVersion::Release);
        return EarlyExit{0, version, QString()};
    }

    std::variant<StartOptions, QString> start = StartFrom(options);
    if (const QString* problem = std::get_if<QString>(&start)) return Refusal(program, *problem);
    return std::get<StartOptions>(start);
}

int Finish(const EarlyExit& exit) {
    // Each text is encoded in the local 8-bit encoding, the same one ArgumentsOf decodes with; an
    // empty text prints nothing.
    std::fputs(exit.standardOutput.toLocal8Bit().constData(), stdout);
    std::fputs(exit.standardError.toLocal8Bit().constData(), stderr);
    return exit.status;
}

QStringList ArgumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

}  // namespace broadsider
