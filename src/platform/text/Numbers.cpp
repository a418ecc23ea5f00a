/*
 * Rounds, converts and formats numbers under two different rounding rules. Conversions to whole
 * numbers go through roundHalfEven, which sends halves to the even neighbour, while formatPattern
 * relies on roundedDigits, which works on decimal text and sends halves away from zero. So 2.5
 * becomes 2 in toInt16 but 3 under the pattern "0". Input that cannot be converted or parsed gives
 * nullopt, not an exception.
 */
#include "platform/text/Numbers.h"

#include <QLocale>
#include <QRegularExpression>
#include <cfenv>
#include <cmath>
#include <limits>

namespace orvex::text {

double roundHalfEven(double value) {
    // nearbyint follows the current rounding mode, which is to-nearest-even
    // unless someone changed it; make sure.
    if (std::fegetround() != FE_TONEAREST) std::fesetround(FE_TONEAREST);
    return std::nearbyint(value);
}

std::optional<qint16> toInt16(double value) {
    // NaN has to go here: it compares false with both limits and would reach the cast, which is
    // undefined for it.
    if (!std::isfinite(value)) return std::nullopt;
    double r = roundHalfEven(value);
    // The rounded value is tested, so 32767.4 passes as 32767, while 32767.5 rounds to 32768 and
    // is refused.
    if (r < std::numeric_limits<qint16>::min() || r > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<qint16>(r);
}

std::optional<qint32> toInt32(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    double r = roundHalfEven(value);
    if (r < std::numeric_limits<qint32>::min() || r > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(r);
}

qint16 clampInt16(qint64 value) {
    if (value > std::numeric_limits<qint16>::max()) return std::numeric_limits<qint16>::max();
    if (value < std::numeric_limits<qint16>::min()) return std::numeric_limits<qint16>::min();
    return static_cast<qint16>(value);
}

std::optional<double> parseNumber(const QString& text) {
    static const QRegularExpression re(
        QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?)\\s*$"));
    auto m = re.match(text);
    if (!m.hasMatch()) return std::nullopt;
    bool ok = false;
    double v = m.captured(1).toDouble(&ok);
    // "1e999" fits the pattern but overflows, so it ends here.
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

namespace {

bool isDigitPlaceholder(QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('#'); }

// |value| rounded half away from zero to `decimals` places, as decimal
// digits: integer part and fraction part. Decimal text first, so that 2.675
// rounds as the user reads it, not as its binary neighbour.
void roundedDigits(double value, int decimals, QString* intDigits, QString* fracDigits) {
    double a = std::fabs(value);
    // Number of digits before the point, 1 for anything below 1. For 2.675 to two decimals this
    // gives 1, hence a precision of 15 and the text "2.675000000000000", whose third decimal is a
    // 5 although the stored double lies slightly below.
    int magnitude = a >= 1 ? static_cast<int>(std::floor(std::log10(a))) + 1 : 1;
    int precision = std::max(decimals + 1, std::min(17, 15 - magnitude + 1));
    precision = std::max(precision, 0);
    QString s = QString::number(a, 'f', precision);
    int dot = s.indexOf(QLatin1Char('.'));
    QString ip = dot < 0 ? s : s.left(dot);
    QString fp = dot < 0 ? QString() : s.mid(dot + 1);
    while (fp.size() < decimals + 1) fp += QLatin1Char('0');
    // Both parts are joined so that a carry can cross the point: 9.996 to two places gives "999",
    // then "000", then "1000", split again as "10" and "00".
    QString digits = ip + fp.left(decimals);
    bool up = fp[decimals] >= QLatin1Char('5');
    if (up) {
        int i = digits.size() - 1;
        while (i >= 0) {
            if (digits[i] == QLatin1Char('9')) {
                digits[i] = QLatin1Char('0');
                --i;
            } else {
                digits[i] = QChar(digits[i].unicode() + 1);
                break;
            }
        }
        if (i < 0) digits.prepend(QLatin1Char('1'));
    }
    *intDigits = digits.left(digits.size() - decimals);
    *fracDigits = digits.right(decimals);
    // Strip leading zeros of the integer part; the pattern decides them.
    int k = 0;
    while (k < intDigits->size() && (*intDigits)[k] == QLatin1Char('0')) ++k;
    *intDigits = intDigits->mid(k);
}

}  // namespace

QString formatPattern(double value, const QString& pattern) {
    const int dotPos = pattern.indexOf(QLatin1Char('.'));
    const QString intPat = dotPos < 0 ? pattern : pattern.left(dotPos);
    const QString fracPat = dotPos < 0 ? QString() : pattern.mid(dotPos + 1);

    int decimals = 0, requiredFrac = 0;
    for (int i = 0; i < fracPat.size(); ++i) {
        if (!isDigitPlaceholder(fracPat[i])) continue;
        ++decimals;
        // Ends as the place of the last '0': "##0.0#" allows two places and needs one.
        if (fracPat[i] == QLatin1Char('0')) requiredFrac = decimals;
    }
    // Every position from the leftmost '0' on is required.
    int intPlaces = 0, requiredInt = 0;
    bool seenZero = false;
    for (QChar c : intPat) {
        if (!isDigitPlaceholder(c)) continue;
        ++intPlaces;
        if (c == QLatin1Char('0')) seenZero = true;
        if (seenZero) ++requiredInt;
    }

    QString intDigits, fracDigits;
    // Rounding comes before the padding because a carry can add an integer digit.
    roundedDigits(value, decimals, &intDigits, &fracDigits);
    while (intDigits.size() < requiredInt) intDigits.prepend(QLatin1Char('0'));
    // Optional fraction places drop their trailing zeros.
    int keep = fracDigits.size();
    while (keep > requiredFrac && fracDigits[keep - 1] == QLatin1Char('0')) --keep;
    fracDigits.truncate(keep);

    // The sign depends on the rounded digits: -0.001 under "0.00" is written "0.00", without a
    // minus.
    const bool negative =
        value < 0 && (intDigits.contains(QRegularExpression(QStringLiteral("[1-9]"))) ||
                      fracDigits.contains(QRegularExpression(QStringLiteral("[1-9]"))));

    // Integer part: literals of the pattern keep their place relative to the
    // digit positions; surplus digits go in front of the first position.
    QString out;
    int placesLeft = intPlaces;
    int digitIndex = 0;
    // "#,##0" has four positions, so 1234567 has a surplus of three: "123" goes out ahead of the
    // first position and the result is "1234,567".
    const int surplus = std::max(0, static_cast<int>(intDigits.size()) - intPlaces);
    for (QChar c : intPat) {
        if (!isDigitPlaceholder(c)) {
            out += c;
            continue;
        }
        // Digits are right-aligned on the placeholders.
        int firstFilled = intPlaces - (static_cast<int>(intDigits.size()) - surplus);
        int pos = intPlaces - placesLeft;
        if (pos == 0 && surplus > 0) {
            out += intDigits.left(surplus);
            digitIndex = surplus;
        }
        if (pos >= firstFilled) out += intDigits[digitIndex++];
        --placesLeft;
    }
    // A pattern such as ".00" has no position to hang the digits on, so the 12 of 12.5 is written
    // here.
    if (intPlaces == 0) out += intDigits;
    if (dotPos >= 0) {
        // Written even if the fraction digits were all dropped: 3 under "#0.##" ends in the
        // separator.
        out += QLocale().decimalPoint();
        int fi = 0;
        for (QChar c : fracPat) {
            if (!isDigitPlaceholder(c)) {
                out += c;
                continue;
            }
            if (fi < fracDigits.size()) out += fracDigits[fi];
            ++fi;
        }
    }
    if (negative) out.prepend(QLatin1Char('-'));
    return out;
}

QString numberWithBlanks(qint64 value) {
    if (value < 0) return QString::number(value) + QLatin1Char(' ');
    return QLatin1Char(' ') + QString::number(value) + QLatin1Char(' ');
}

}  // namespace orvex::text
