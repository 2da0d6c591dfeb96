#pragma once

#include <QList>
#include <QString>

#include <functional>

class QTextStream;

// Timing of the benchmarks: medians and spreads over repetitions, and the machine-readable line
// that bench/run collects into its table:
//   BENCH <name> <median_ms> <spread_ms> <floor_name> <floor_median_ms> <ratio>
// The spread is the interquartile range; a benchmark without a floor prints "-" for it. A line may
// end in an eighth field, the 95th percentile, where the goal is set on it.
namespace BenchReport {

struct Sample
{
    double median = 0;
    double spread = 0;
    double p95 = 0;
    double min = 0;
    double max = 0;
    int runs = 0;
};

Sample summarize(QList<double> milliseconds);
// Runs `work` `warmups` times untimed, then `runs` times timed.
Sample measure(int runs, const std::function<void()> &work, int warmups = 1);

void printLine(QTextStream &out, const QString &name, const Sample &sample, const QString &floorName, const Sample &floor,
               bool withP95 = false);
void printLine(QTextStream &out, const QString &name, const Sample &sample);

} // namespace BenchReport
