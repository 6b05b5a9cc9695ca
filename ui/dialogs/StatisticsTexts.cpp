/*
 * Turns computed statistics and the games file's read result into the Statistics window's plain
 * texts. StatisticsRow gives one cell per heading, in the heading order, so a table sized from
 * StatisticsHeadings takes each row whole. The note gathers, in a fixed order, the problems with
 * reading and saving, whether anything is recorded, and where the file is.
 */
#include "StatisticsTexts.h"

#include <cmath>

namespace broadsider {

namespace {

const QString None = QStringLiteral("\u2013");  // an en dash where there is nothing to show yet

// A duel names its opponent by matching the caption list; an opponent missing from that list
// leaves plain "Duel".
QString GameName(const StatisticsGroup& group) {
    switch (group.kind) {
    case GameKind::Puzzle: return QStringLiteral("Puzzle");
    case GameKind::LogicPuzzle: return QStringLiteral("Logic Puzzle");
    case GameKind::Duel: break;
    }
    const auto& names = OpponentNames();
    for (const OpponentName& name : names) {
        if (group.opponent == name.opponent) return QStringLiteral("Duel, %1").arg(QLatin1String(name.caption));
    }
    return QStringLiteral("Duel");
}

// "1 miss", "7 misses"
QString Count(int64_t count, const char* one, const char* many) {
    // Only exactly 1 takes the singular, so 0 reads "0 misses".
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}

// "3:20", "1:02:05"
QString Duration(int64_t seconds) {
    const auto hours = static_cast<long long>(seconds / 3600);
    const auto minutes = static_cast<long long>((seconds / 60) % 60);
    const auto rest = static_cast<long long>(seconds % 60);
    return hours > 0 ? QString::asprintf("%lld:%02lld:%02lld", hours, minutes, rest)
                     : QString::asprintf("%lld:%02lld", minutes, rest);
}

// The fewest-misses game, with its time, comes first; failing that, the fewest shots in a win;
// failing both, the dash.
QString BestGame(const GameStatistics& s) {
    if (s.fewestMisses)
        return Count(s.fewestMisses->misses, "miss", "misses") + QStringLiteral(" in ") +
               Duration(s.fewestMisses->seconds);
    if (s.fewestShotsInWin) return Count(*s.fewestShotsInWin, "shot", "shots");
    return None;
}

QString Average(const GameStatistics& s) {
    // One decimal place, rounded: a mean of 2.34 reads "2.3 misses". Misses take precedence over
    // shots, as in BestGame.
    if (s.meanMisses) return QStringLiteral("%1 misses").arg(*s.meanMisses, 0, 'f', 1);
    if (s.meanShotsPerWin) return QStringLiteral("%1 shots").arg(*s.meanShotsPerWin, 0, 'f', 1);
    return None;
}

}  // namespace

QStringList StatisticsHeadings() {
    return {QStringLiteral("Game"),        QStringLiteral("Board"),     QStringLiteral("Played"),
            QStringLiteral("Won"),         QStringLiteral("Win %"),     QStringLiteral("Streak"),
            QStringLiteral("Best streak"), QStringLiteral("Best game"), QStringLiteral("Average per win")};
}

QStringList StatisticsRow(const GameStatistics& s) {
    return {GameName(s.group),
            QStringLiteral("%1x%1").arg(s.group.side),
            QString::number(s.played),
            QString::number(s.won),
            QStringLiteral("%1%").arg(std::lround(s.WinPercent())),
            QString::number(s.currentStreak),
            QString::number(s.bestStreak),
            BestGame(s),
            Average(s)};
}

// The path line always comes last. "No games recorded yet" appears only when the file was read, so
// an unreadable file is never reported as empty.
QString StatisticsNote(const GamesFile::Contents& contents, const std::optional<std::string>& writeProblem,
                       const QString& path) {
    QStringList lines;
    if (writeProblem)
        lines << QStringLiteral("Results are not being saved: %1.").arg(QString::fromStdString(*writeProblem));
    if (contents.readProblem)
        lines << QStringLiteral("The records cannot be read: %1.").arg(QString::fromStdString(*contents.readProblem));
    if (contents.unreadableLines > 0)
        lines << QStringLiteral("%1 of the records file could not be read; they are left as they are.")
                     .arg(Count(contents.unreadableLines, "line", "lines"));
    if (contents.records.empty() && !contents.readProblem) lines << QStringLiteral("No games recorded yet.");
    lines << QStringLiteral("Every game is kept on this computer in %1.").arg(path);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace broadsider
