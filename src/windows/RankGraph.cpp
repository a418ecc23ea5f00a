/*
 * Builds the ranking graph of one player from a row of column names and values. It first picks out
 * the month columns, then finds the range of their values, which fixes the scale that all later
 * steps use. Axes, value lines and month ticks come first in the drawing, and labels, circles and
 * joining lines after them, so the curve lies on top. A value of -1 counts as no ranking, much
 * like Null.
 */
#include "windows/RankGraph.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <array>
#include <limits>

#include "platform/text/Numbers.h"
#include "platform/ui/Twips.h"

namespace orvex::windows {

namespace {
constexpr quint32 kRed = 255;
constexpr quint32 kBlue = 0xFF0000;
const Pen kSolid{};
const Pen kDotted{std::nullopt, 1, true};
}  // namespace

bool isRankingMonthField(const QString& column) {
    static const std::array<const char*, 7> fields = {
        "PLAYER", "R", "COUNTRY", "FIRSTPLAYED", "ACTIVITY", "PROFILE", "ADDRESS"};
    const QString upper = column.toUpper();
    for (const char* f : fields)
        if (upper == QLatin1String(f)) return false;
    return true;
}

TextWidth textWidthIn(const QFont& font) {
    return [metrics = QFontMetricsF(font)](const QString& text) {
        return metrics.horizontalAdvance(text) * ui::twipsPerPixel();
    };
}

RankGraph rankGraphDrawing(const QStringList& columns, const db::Row& values, double W, double H,
                           const TextWidth& textWidth, const QLocale& locale) {
    const TextWidth width = textWidth ? textWidth : textWidthIn(QGuiApplication::font());
    RankGraph g;
    struct Month {
        QString column;
        QVariant value;
    };
    std::vector<Month> months;
    // Stops at the shorter of the two lists, so a row with fewer values than columns is not read
    // past its end.
    for (int i = 0; i < columns.size() && i < static_cast<int>(values.size()); ++i)
        if (isRankingMonthField(columns.at(i)))
            months.push_back({columns.at(i), values[static_cast<size_t>(i)]});

    double max = 0;
    double min = 3000;
    for (const Month& m : months) {
        if (m.value.isNull()) continue;
        const double v = m.value.toDouble();
        if (v > max) max = v;
        if (v != -1 && v < min) min = v;
    }
    // Values 1200 and 1500 give a top of 1600 and a bottom of 1100. Without a usable value the
    // starting limits stay, and the top (100) lies below the bottom (2900).
    g.top = max + 100;
    g.bottom = min - 100;
    const double range = g.top - g.bottom;
    // At least one slot, because xStep divides by it.
    g.MonthSlots = static_cast<qint16>(std::max<qsizetype>(1, columns.size() - 3));
    const double yScale = (H - 900) / range;
    const double xStep = (W - 900) / g.MonthSlots;
    const auto y = [&](double v) { return (g.top - v) * yScale + 60; };
    const auto x = [&](int k) { return xStep * k + 580; };

    Drawing& d = g.drawing;
    d.push_back(DrawLine{{580, 60}, {580, H - 520}, kSolid});
    d.push_back(DrawLine{{580, H - 800}, {W - 100, H - 800}, kSolid});

    const double s = text::roundHalfEven(range / 4);
    // A range of 500 gives steps of 125 and five lines, 1100 to 1600. The upside-down range of an
    // empty row gives a step of -700, so the loop counts down from 2900 to 100. A step of 0 would
    // never move on, hence the break after one line.
    for (double t = g.bottom; s > 0 ? t <= g.top : t >= g.top; t += s) {
        d.push_back(DrawLine{{520, y(t)}, {W - 100, y(t)}, kDotted});
        d.push_back(DrawText{{60, y(t)}, text::formatPattern(t, QStringLiteral("0###"))});
        if (s == 0) break;
    }

    for (int k = 0; k <= g.MonthSlots; ++k) {
        d.push_back(DrawBox{QRectF(QPointF(x(k) - 30, H - 830), QPointF(x(k) + 30, H - 770)),
                            Pen{kBlue, 1, true}});
        d.push_back(DrawLine{{x(k), H - 800}, {x(k), 100}, kDotted});
    }

    // With many months four slots are narrower than a label: a label that
    // would run into the one before ("NovMarJul") is left out, and the next
    // fourth month tries again.
    const double gap = width(QStringLiteral(" "));
    // Minus infinity lets the first label always find room.
    double labelsEnd = -std::numeric_limits<double>::infinity();
    int label = 0;
    for (int k = 1; k <= static_cast<int>(months.size()); ++k) {
        const Month& m = months[static_cast<size_t>(k - 1)];
        if (label == 0) {
            const double left = x(k) - 150;
            if (left >= labelsEnd + gap) {
                // The second and third characters of the column name are the month's number and
                // the last two the year: a name such as X0319 is labelled March over 2019.
                const QString name =
                    locale.monthName(m.column.mid(1, 2).toInt(), QLocale::ShortFormat);
                const QString year = QStringLiteral("20") + m.column.right(2);
                d.push_back(DrawText{{left, H - 720}, name});
                d.push_back(DrawText{{left, H - 480}, year});
                labelsEnd = left + std::max(width(name), width(year));
            }
        }
        label = (label + 1) % 4;
        // Tested after the labels, so a month without a ranking still gets its label.
        if (m.value.isNull() || m.value.toDouble() == -1) continue;
        const double v = m.value.toDouble();
        d.push_back(DrawCircle{{x(k), y(v)}, 40, Pen{std::nullopt, 3, false}});
        if (k == 1) continue;
        const QVariant& previous = months[static_cast<size_t>(k - 2)].value;
        if (previous.isNull()) continue;
        // After a month of -1 there is no point to start from, so a thin line comes from the value
        // axis at 1000 instead. After a Null month no line is drawn at all.
        if (previous.toDouble() != -1)
            d.push_back(DrawLine{{x(k - 1), y(previous.toDouble())}, {x(k), y(v)}, Pen{kRed, 3}});
        else
            d.push_back(DrawLine{{580, y(1000)}, {x(k), y(v)}, Pen{kRed, 1}});
    }
    return g;
}

}  // namespace orvex::windows
