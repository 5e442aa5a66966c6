#include "waypoints/alarm_radius.h"

#include "core/number_text.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace {

// The value of ASCII digits in range, or nothing (also for too many digits to read).
std::optional<int> plainValue(QStringView digits) {
    if (digits.isEmpty() || digits.size() > 9)
        return std::nullopt;
    int value = 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    if (value < kAlarmRadiusMin || value > kAlarmRadiusMax)
        return std::nullopt;
    return value;
}

} // namespace

bool IsAlarmRadiusText(QStringView radius) {
    if (radius.isEmpty())
        return true;
    return radius.front() != u'0' && plainValue(radius).has_value();
}

QString FileAlarmRadius(QStringView radius) {
    if (IsAlarmRadiusText(radius))
        return radius.toString();
    long double value = 0.0L;
    if (!ParseNumberText(radius, value) || !std::isfinite(value))
        return QString();
    // The default rounding of the floating-point environment: to nearest, ties to even.
    const long double whole = std::nearbyint(value);
    if (whole < kAlarmRadiusMin || whole > kAlarmRadiusMax)
        return QString();
    return QString::number(int(whole));
}

std::optional<QString> TypedAlarmRadius(QStringView typed) {
    const QStringView text = typed.trimmed();
    if (text.isEmpty())
        return QString();
    std::optional<int> value = plainValue(text);
    if (!value) {
        // The locale's own form, as the message shows the range: its digits, its grouping. A
        // sign or an exponent is no part of a radius even where the locale would read one.
        const QLocale locale;
        bool ok = false;
        const int n = locale.toInt(text, &ok);
        const bool hasSign =
            text.startsWith(locale.negativeSign()) || text.startsWith(locale.positiveSign());
        if (ok && !hasSign && n >= kAlarmRadiusMin && n <= kAlarmRadiusMax)
            value = n;
    }
    if (!value)
        return std::nullopt;
    return QString::number(*value);
}

TMessage AlarmRadiusMessage(const QString& typed) {
    const QLocale locale;
    return ErrorMessage(
        QCoreApplication::translate(
            "AlarmRadius", "The alarm radius \"%1\" is not a whole number of metres from %2 to %3.")
            .arg(typed, locale.toString(kAlarmRadiusMin), locale.toString(kAlarmRadiusMax)));
}
