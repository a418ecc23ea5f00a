#pragma once
// Whole numbers and display patterns, as the program has always shown them.

#include <QString>
#include <QtGlobal>
#include <optional>

namespace orvex::text {

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double value);

// A value converted to a signed 16-/32-bit integer (halves to even); nullopt
// when it lies outside the range or is not a number.
std::optional<qint16> toInt16(double value);
std::optional<qint32> toInt32(double value);

// A value stored in a 16-bit field is clamped, never wrapped.
qint16 clampInt16(qint64 value);

// A number read from text: blanks around it ignored, '.' as the decimal
// point; nullopt when the text is not a number.
std::optional<double> parseNumber(const QString& text);

// A display pattern such as "###", "#0.##", "00.00", "##0.0#", "0###":
// '0' a required digit, '#' an optional one (no leading zero written), the
// decimal point always written when the pattern holds one, halves rounded
// away from zero, the locale's decimal separator. Other characters are
// copied as they stand.
QString formatPattern(double value, const QString& pattern);

// The number as the settings file writes it: a blank (or the minus sign),
// the digits and a blank, " 30 ".
QString numberWithBlanks(qint64 value);

}  // namespace orvex::text
