/*
 * Times repeated work and reduces the times to order statistics for printing. measure passes its
 * times to summarize, whose Sample the printLine overloads format; callers with their own times
 * can start at summarize.
 */
#include "benchreport.h"

#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>

namespace BenchReport {

namespace {

// Needs a sorted, non-empty list. Interpolates between neighbours: for 15 values and q = 0.95,
// `at` is 13.3, so the result lies 0.3 of the way from sorted[13] to sorted[14].
double quantile(const QList<double> &sorted, double q)
{
    const double at = q * double(sorted.size() - 1);
    const int low = int(at);
    const int high = qMin(low + 1, int(sorted.size()) - 1);
    return sorted[low] + (sorted[high] - sorted[low]) * (at - low);
}

QString number(double value)
{
    // Short times keep more digits: 0.1234 gives 0.123, 12.34 gives 12.3.
    return QString::number(value, 'f', value < 10 ? 3 : 1);
}

} // namespace

Sample summarize(QList<double> milliseconds)
{
    Sample sample;
    // quantile would index outside an empty list; the zeroed Sample has runs = 0.
    if (milliseconds.isEmpty()) {
        return sample;
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    sample.median = quantile(milliseconds, 0.5);
    sample.spread = quantile(milliseconds, 0.75) - quantile(milliseconds, 0.25);
    sample.p95 = quantile(milliseconds, 0.95);
    sample.min = milliseconds.first();
    sample.max = milliseconds.last();
    sample.runs = int(milliseconds.size());
    return sample;
}

Sample measure(int runs, const std::function<void()> &work, int warmups)
{
    for (int i = 0; i < warmups; ++i) {
        work();
    }
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times << timer.nsecsElapsed() / 1e6;
    }
    return summarize(times);
}

void printLine(QTextStream &out, const QString &name, const Sample &sample, const QString &floorName, const Sample &floor,
               bool withP95)
{
    // A zero floor median prints the ratio as 0.00 instead of dividing by it.
    out << "BENCH " << name << ' ' << number(sample.median) << ' ' << number(sample.spread) << ' ' << floorName << ' '
        << number(floor.median) << ' ' << QString::number(floor.median > 0 ? sample.median / floor.median : 0, 'f', 2);
    if (withP95) {
        out << ' ' << number(sample.p95);
    }
    out << '\n';
    out.flush();
}

void printLine(QTextStream &out, const QString &name, const Sample &sample)
{
    // Three dashes stand for floor name, floor median and ratio, keeping the field count.
    out << "BENCH " << name << ' ' << number(sample.median) << ' ' << number(sample.spread) << " - - -\n";
    out.flush();
}

} // namespace BenchReport
