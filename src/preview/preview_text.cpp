/*
 * Turns distances, elevations and durations into the short strings of the preview, and picks round
 * lengths for its scale bar and axis steps. The heights of the summary go through RoundHalfEven
 * from the SDF code, while labels are rounded here. NiceStep and NiceBelow share one ladder of 1,
 * 2 and 5 times a power of ten, searched upwards for a step and downwards for a bar that must fit.
 * No state is kept between calls.
 */
#include "preview/preview_text.h"

#include "sdf/sdf_numbers.h"

#include <QCoreApplication>

#include <cmath>

namespace {

QString Metres(float value) {
    qint64 whole = 0;
    // A value that RoundHalfEven refuses becomes a bare "?", without a unit.
    if (!RoundHalfEven(value, whole))
        return QStringLiteral("?");
    return QString::number(whole) + QStringLiteral(" m");
}

} // namespace

QString PreviewLength(double metres) {
    // The unit is chosen before rounding, so 999.6 gives "1000 m" and 1000.0 gives "1 km".
    if (std::fabs(metres) < 1000.0)
        return QString::number(qRound64(metres)) + QStringLiteral(" m");
    const double km = metres / 1000.0;
    // Fewer decimals as the number grows: 1890 m gives 1.89, 12345 m gives 12.3 and 123456 m gives
    // 123.
    const int decimals = std::fabs(km) >= 100.0 ? 0 : std::fabs(km) >= 10.0 ? 1 : 2;
    QString text = QString::number(km, 'f', decimals);
    // Zeros go only from behind a decimal point: "1.50" becomes "1.5" and "12.0" becomes "12", but
    // "200" must keep its zeros.
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text + QStringLiteral(" km");
}

QString PreviewElevation(double metres) {
    // Whole metres without a 64-bit integer on the way: an axis may end beyond its range.
    QString text = QString::number(std::round(metres), 'f', 0);
    // Rounding -0.4 gives a negative zero, which prints with its sign.
    if (text == u"-0")
        text = QStringLiteral("0");
    return text + QStringLiteral(" m");
}

QString PreviewDuration(qint64 seconds) {
    const qint64 h = seconds / 3600;
    // Minutes wrap at 60 while hours run on past a day: 97205 s gives 27, 0 and 5, shown as
    // "27:00:05".
    const qint64 m = seconds / 60 % 60;
    const qint64 s = seconds % 60;
    return QStringLiteral("%1:%2:%3")
        .arg(h)
        .arg(m, 2, 10, QLatin1Char('0'))
        .arg(s, 2, 10, QLatin1Char('0'));
}

QStringList PreviewSummaryTexts(const TSdfSummary& summary, TSdfMode mode) {
    QStringList texts{
        QCoreApplication::translate("Preview", "Distance: %1").arg(PreviewLength(summary.distance)),
        QCoreApplication::translate("Preview", "Ascent: %1").arg(Metres(summary.ascent)),
        QCoreApplication::translate("Preview", "Descent: %1").arg(Metres(summary.descent)),
        QCoreApplication::translate("Preview", "Lowest: %1").arg(Metres(summary.minAltitude)),
        QCoreApplication::translate("Preview", "Highest: %1").arg(Metres(summary.maxAltitude)),
    };
    if (mode == TSdfMode::Track)
        texts.append(QCoreApplication::translate("Preview", "Duration: %1")
                         .arg(PreviewDuration(summary.durationSeconds)));
    return texts;
}

QString PreviewEmptyText() {
    return QCoreApplication::translate("Preview", "No waypoints in the list.");
}

QString PreviewOffGlobeText() {
    return QCoreApplication::translate("Preview",
                                       "A point lies beyond the globe: no plan or profile drawn.");
}

QString PreviewNotNumberText() {
    return QCoreApplication::translate(
        "Preview", "A latitude, longitude or elevation in the list is not a number.");
}

namespace {

// 1, 2 or 5 times a power of ten next to value, a positive number: the smallest not below it
// (up) or the largest not above it.
double NiceLadder(double value, bool up) {
    // The power of ten at or below value: 300 gives 100, so the ladder answers 500 upwards and 200
    // downwards.
    const double power = std::pow(10.0, std::floor(std::log10(value)));
    if (up) {
        for (double m : {1.0, 2.0, 5.0})
            if (m * power >= value)
                return m * power;
        // Above 5 times the power the next rung is the following power of ten: 700 gives 1000.
        return 10.0 * power;
    }
    for (double m : {5.0, 2.0, 1.0})
        if (m * power <= value)
            return m * power;
    return power;
}

} // namespace

double NiceStep(double span, int parts) {
    // Written as a negation so that NaN fails it too. The answer is 1 and not 0 because the
    // profile's layout divides by the step.
    if (!(span > 0.0) || !std::isfinite(span) || parts < 1)
        return 1.0;
    return NiceLadder(span / parts, true);
}

double NiceBelow(double value) {
    if (!(value > 0.0) || !std::isfinite(value))
        return 0.0;
    return NiceLadder(value, false);
}
