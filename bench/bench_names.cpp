// A name is fitted each time a label shows it, and the name box takes names of any length: a
// long name, even one of letters that draw nothing, must be cut in a handful of measurements.
//
// The slowest, on a two-core machine (medians of three): the longest start that fits found by
// halves, measuring a start of the name at each, after the whole text was measured in each of
// the six cuts; then the name shaped once and the cut it gives measured with the start after it,
// after the whole text was measured in the design's cut and the narrowest:
//   BM_FitHebrewZeroWidthName/1300       17.4 ms   6.7 ms
//   BM_FitHebrewZeroWidthName/4000        157 ms    62 ms
//   BM_CutHebrewZeroWidthNameLate/1300   40.3 ms  11.0 ms
//   BM_CutHebrewZeroWidthNameLate/4000    407 ms   101 ms
//   BM_ShowZeroWidthNameInALabel         16.8 ms   7.1 ms
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QString>

#include "app/fonts.h"

namespace {

using namespace korvanta;

// The words of a round's result after the name.
const QString kResult = QString::fromUtf8(" เล่น  ได้คะแนน -80  คะแนน และได้  -1  K");

// `blanks` zero-width spaces then forty of the widest letters, after `first`.
QString ZeroWidthName(const QString& first, int blanks) {
    return first + QString(blanks, QChar(0x200B)) + QString(40, QLatin1Char('W'));
}

void FitName(benchmark::State& state, const QString& name, const QString& rest = kResult,
             int room = 60) {
    const QFont design = SansFont(8.25);
    const FitText text{name + rest, static_cast<int>(name.size())};
    for (auto _ : state)
        benchmark::DoNotOptimize(FitOne(design, text, room));
}

void BM_FitZeroWidthName(benchmark::State& state) {
    FitName(state, ZeroWidthName(QString(), static_cast<int>(state.range(0))));
}
BENCHMARK(BM_FitZeroWidthName)->Arg(100)->Arg(1300)->Arg(4000)->Unit(benchmark::kMillisecond);

// A right-to-left first letter puts the name in an isolate and its line through the bidi pass.
void BM_FitHebrewZeroWidthName(benchmark::State& state) {
    FitName(state, ZeroWidthName(QString(QChar(0x05E9)), static_cast<int>(state.range(0))));
}
BENCHMARK(BM_FitHebrewZeroWidthName)->Arg(100)->Arg(1300)->Arg(4000)->Unit(benchmark::kMillisecond);

// Beside a short rest, in a room that keeps some of the wide letters: the cut falls late, where
// every start of the name that could be measured is long.
void BM_CutHebrewZeroWidthNameLate(benchmark::State& state) {
    FitName(state, ZeroWidthName(QString(QChar(0x05E9)), static_cast<int>(state.range(0))),
            QStringLiteral(" -9 K"), 100);
}
BENCHMARK(BM_CutHebrewZeroWidthNameLate)->Arg(1300)->Arg(4000)->Unit(benchmark::kMillisecond);

// A long name of ordinary Thai letters, as a records line may hold.
void BM_FitLongThaiName(benchmark::State& state) {
    FitName(state,
            QString::fromUtf8("ศรีสมบูรณ์ประเสริฐวงศ์").repeated(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_FitLongThaiName)->Arg(1)->Arg(60)->Unit(benchmark::kMillisecond);

// The whole showing in a label of the table's result lines.
void BM_ShowZeroWidthNameInALabel(benchmark::State& state) {
    const QString name = ZeroWidthName(QString(QChar(0x05E9)), 1300);
    QLabel label;
    label.resize(60, 17);
    for (auto _ : state)
        FitInBox(&label, SansFont(8.25), Qt::AlignLeft | Qt::AlignVCenter,
                 {name + kResult, static_cast<int>(name.size())});
}
BENCHMARK(BM_ShowZeroWidthNameInALabel)->Unit(benchmark::kMillisecond);

} // namespace

// The fonts measure through a GUI application; no screen is needed.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
