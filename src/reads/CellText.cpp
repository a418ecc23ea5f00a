#include "reads/CellText.h"

#include <QLocale>
#include <array>
#include <cmath>
#include <iterator>

#include "platform/text/Numbers.h"

namespace orvex::reads {

namespace {

// The numbers whose texts are shared: goals and their differences, and the
// places of a list of a few thousand rows.
constexpr qint64 kSharedLow = -999;
constexpr qint64 kSharedHigh = 9999;

}  // namespace

QString cellText(const QVariant& value) { return value.isNull() ? QString() : value.toString(); }

// The decimal digits of n, with a minus sign when it is negative, as
// QString::number writes them, without its general formatting: the long
// lists number tens of thousands of rows.
QString digitsOf(qint64 n) {
    char16_t digits[24];
    char16_t* end = digits + std::size(digits);
    char16_t* p = end;
    // Worked on the magnitude as unsigned, so that the lowest qint64 works too.
    quint64 m = n < 0 ? 0 - static_cast<quint64>(n) : static_cast<quint64>(n);
    do {
        *--p = static_cast<char16_t>(u'0' + m % 10);
        m /= 10;
    } while (m != 0);
    if (n < 0) *--p = u'-';
    return QString(reinterpret_cast<const QChar*>(p), end - p);
}

QString numberText(qint64 n) {
    if (n < kSharedLow || n > kSharedHigh) return digitsOf(n);
    static std::array<QString, kSharedHigh - kSharedLow + 1> texts;
    QString& text = texts[static_cast<size_t>(n - kSharedLow)];
    if (text.isNull()) text = digitsOf(n);
    return text;
}

CellNumbers::CellNumbers() : point_(QLocale().decimalPoint()) {}

double CellNumbers::operator()(QStringView text) const {
    // The cells of the sorted lists hold whole numbers, or fractions as a
    // format pattern writes them: those are read here at once. Anything else
    // (blanks around, an exponent, a text) goes the grid's full way.
    const qsizetype n = text.size();
    qsizetype i = n > 0 && (text[0] == QLatin1Char('-') || text[0] == QLatin1Char('+')) ? 1 : 0;
    const auto digitsFrom = [&text, n](qsizetype k) {
        while (k < n && text[k] >= QLatin1Char('0') && text[k] <= QLatin1Char('9')) ++k;
        return k;
    };
    const qsizetype wholeEnd = digitsFrom(i);
    if (wholeEnd == n && wholeEnd > i && wholeEnd - i <= 15) {
        double whole = 0;
        for (qsizetype k = i; k < n; ++k) whole = whole * 10 + (text[k].unicode() - u'0');
        return text[0] == QLatin1Char('-') ? -whole : whole;
    }
    QString number = text.toString();
    if (point_.size() == 1 && wholeEnd < n && text[wholeEnd] == point_[0] &&
        digitsFrom(wholeEnd + 1) == n && n - i > 1) {
        number[wholeEnd] = QLatin1Char('.');
        bool ok = false;
        const double value = number.toDouble(&ok);
        return ok && std::isfinite(value) ? value : 0.0;
    }
    if (point_ != QLatin1String(".")) number.replace(point_, QStringLiteral("."));
    return text::parseNumber(number).value_or(0.0);
}

}  // namespace orvex::reads
