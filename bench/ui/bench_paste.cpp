// How long the licence window takes to answer a paste: the paste itself (read, measured
// against the paste limits, built and inserted, or refused), then the window's pending
// events and a repaint of the text. The cases are the worst pastes found that the
// limits still accept, each at one limit and several at once, the worst refused ones,
// and the pastes that froze the window before there were limits. Each runs at the window's
// designed width and at its narrowest, where every line holds the fewest characters.
//
//   build/bench/ui/bench_paste                            every case
//   build/bench/ui/bench_paste --benchmark_filter=Worst   the worst accepted pastes only
//
// The counter "accepted" is 1 where the paste arrived and 0 where it was refused.
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTextEdit>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "ClipboardData.h"
#include "ui/dialogs/winLicense.h"
#include "ui/widgets/PasteLimits.h"

namespace broadsider {
namespace {

using testing::Html;
using testing::PlainText;

QString Repeated(const QString& piece, qint64 times) { return piece.repeated(times); }

const QString Words = QStringLiteral("abcdefg ");

QString Table(int rows, int columns) {
    return "<table border=1>" + Repeated("<tr>" + Repeated(QStringLiteral("<td>cell</td>"), columns) + "</tr>", rows) +
           "</table>";
}

QString List(int items) { return "<ol>" + Repeated(QStringLiteral("<li>item</li>"), items) + "</ol>"; }

QString Nested(int depth) { return Repeated(QStringLiteral("<i>"), depth) + "deep"; }

struct PasteCase {
    const char* name;
    std::function<std::unique_ptr<QMimeData>()> content;
};

QString Emoji(int count) { return Repeated(QString::fromUtf8("\U0001F4C4 "), count); }

QString FontFamilies(int count) {
    QString html;
    for (int family = 0; family < count; ++family)
        html += QStringLiteral("<span style=\"font-family:family%1\">%1</span> ").arg(family);
    return html;
}

// Each a different anchor name: formats whose hashes collide.
QString AnchorNames(int count) {
    QString html;
    for (int anchor = 0; anchor < count; ++anchor) html += QStringLiteral("<a name=\"n%1\">a</a> ").arg(anchor);
    return html;
}

// The licence text itself takes about 2,600 of the document's characters, and 4 emoji.
const PasteCase PasteCases[] = {
    // Accepted, each at one limit.
    {"Worst/WordsUpToTheDocumentSize", [] { return PlainText(Repeated(Words, 3'700)); }},
    {"Worst/OneLongWord", [] { return PlainText(QString(980, QLatin1Char('w'))); }},
    {"Worst/ManyLongWords", [] { return PlainText(Repeated(QString(99, QLatin1Char('w')) + ' ', 99)); }},
    {"Worst/DeepNesting", [] { return Html(Nested(890)); }},
    {"Worst/AWideTable", [] { return Html(Table(22, 22)); }},
    {"Worst/ManySmallTables", [] { return Html(Repeated(Table(2, 2), 125)); }},
    {"Worst/ThreeTablesDeepFullOfText",
     [] { return Html(Repeated(QStringLiteral("<table border=1><tr><td>"), 3) + Repeated(Words, 460)); }},
    {"Worst/ALongList", [] { return Html(List(499)); }},
    {"Worst/Emoji", [] { return PlainText(Emoji(95)); }},
    {"Worst/AHugeFont", [] { return Html("<p style=\"font-size:500pt\">" + Repeated(Words, 180) + "</p>"); }},
    {"Worst/FontFamilies", [] { return Html(FontFamilies(30)); }},
    {"Worst/AnchorNames", [] { return Html(AnchorNames(999)); }},
    {"Worst/EveryLimitAtOnce",
     [] {
         return Html(List(300) + Table(15, 15) + "<p>" + Repeated(Words, 2'000) + QString(900, QLatin1Char('w')) +
                     Emoji(90) + "</p>" + FontFamilies(25) + Nested(300));
     }},
    // Refused.
    {"Refused/TextBuiltThenTooLargeToLayOut", [] { return PlainText(Repeated(Words, 3'999)); }},
    {"Refused/ElementsBuiltThenTooLargeToLayOut",
     [] { return Html(Repeated(QStringLiteral("<p>abcdefg abcdefg abcdefg abcdefg</p>"), 999)); }},
    {"Refused/MarkupTextBuiltThenTooLargeToLayOut", [] { return Html("<p>" + Repeated(Words, 24'999)); }},
    // What froze the window before there were limits.
    {"Froze/TwoMegabytesOnOneLine", [] { return PlainText(QString(2'000'000, QLatin1Char('a'))); }},
    {"Froze/NestedBoldTags", [] { return Html(Repeated(QStringLiteral("<b>"), 50'000) + 'x'); }},
    {"Froze/RepeatedTables", [] { return Html(Repeated(Table(2, 2), 2'000)); }},
    {"Froze/PictureOfDevZero", [] { return Html(QStringLiteral("<img src=\"/dev/zero\" width=50 height=50>x")); }},
};

constexpr int DesignedWidth = 600;
constexpr int NarrowestWidth = 64;

void BM_Paste(benchmark::State& state, const PasteCase& paste) {
    winLicense window;
    window.resize(static_cast<int>(state.range(0)), 576);
    window.show();
    QApplication::processEvents();
    auto& text = *window.findChild<QTextEdit*>(QStringLiteral("txtLicense"));
    const QString agreement = text.toPlainText();
    bool accepted = false;
    for (auto _ : state) {
        state.PauseTiming();
        text.setCurrentCharFormat(QTextCharFormat());  // or the text would take the last paste's format
        text.setPlainText(agreement);
        text.moveCursor(QTextCursor::End);
        QApplication::processEvents();
        QGuiApplication::clipboard()->setMimeData(paste.content().release());
        state.ResumeTiming();

        text.paste();
        QApplication::processEvents();
        window.repaint();

        state.PauseTiming();
        accepted = text.toPlainText() != agreement;
        state.ResumeTiming();
    }
    state.counters["accepted"] = accepted ? 1 : 0;
}

}  // namespace
}  // namespace broadsider

int main(int argc, char* argv[]) {
    const QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (const broadsider::PasteCase& paste : broadsider::PasteCases) {
        benchmark::RegisterBenchmark(paste.name, broadsider::BM_Paste, paste)
            ->Arg(broadsider::DesignedWidth)
            ->Arg(broadsider::NarrowestWidth)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
