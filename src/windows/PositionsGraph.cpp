/*
 * Turns tournament places into a line graph. A first pass computes the points and marks the rows
 * that have one; the later passes only read those arrays. The dotted grid, the red joins, the
 * point circles and the chosen point's rings are added in that order, so each layer lies over the
 * one before.
 */
#include "windows/PositionsGraph.h"

#include "platform/text/Numbers.h"

namespace orvex::windows {

namespace {
constexpr quint32 kRed = 255;
constexpr quint32 kNearBlack = 2;
constexpr quint32 kYellow = 0xFFFF;
}  // namespace

PositionsGraph positionsDrawing(const std::vector<PositionPoint>& rows, double W, double H,
                                int chosen) {
    PositionsGraph g;
    const int n = static_cast<int>(rows.size());
    g.PointX.assign(rows.size(), 0);
    g.PointY.assign(rows.size(), 0);
    g.hasPoint.assign(rows.size(), false);
    // The step below divides by the number of rows.
    if (n == 0) return g;

    const double step = W / n;
    // Every second point, up to rounding; never a step of 0, which would
    // draw for ever.
    const double gap = std::max(1.0, text::roundHalfEven(step * 2));
    // With W 6000 and 12 rows the step is 500 and the gap 1000, so lines stand at 120, 1120 and so
    // on to 6120, under every second point.
    const double w = text::roundHalfEven(W);
    for (double d = 0; d <= w; d += gap)
        g.drawing.push_back(DrawLine{{d + 120, 0}, {d + 120, H}, Pen{std::nullopt, 1, true}});

    for (int i = 0; i < n; ++i) {
        const std::optional<double> position =
            text::parseNumber(rows[static_cast<size_t>(i)].position);
        const std::optional<double> players =
            text::parseNumber(rows[static_cast<size_t>(i)].players);
        if (!position || !players || *players == 0) continue;
        g.PointX[static_cast<size_t>(i)] =
            text::clampInt16(static_cast<qint64>(text::roundHalfEven(step * i + 120)));
        // First place lies 120 twips down; place 5 of 10 with H 3000 gives 4 * 3000 / 10 + 120 =
        // 1320.
        g.PointY[static_cast<size_t>(i)] = text::clampInt16(
            static_cast<qint64>(text::roundHalfEven((*position - 1) * H / *players + 120)));
        g.hasPoint[static_cast<size_t>(i)] = true;
    }
    const auto point = [&](int i) {
        return QPointF(g.PointX[static_cast<size_t>(i)], g.PointY[static_cast<size_t>(i)]);
    };
    // A row without a point breaks the line; its neighbours are not joined across it.
    for (int i = 1; i < n; ++i)
        if (g.hasPoint[static_cast<size_t>(i - 1)] && g.hasPoint[static_cast<size_t>(i)])
            g.drawing.push_back(DrawLine{point(i - 1), point(i), Pen{kRed, 2}});
    for (int i = 0; i < n; ++i)
        if (g.hasPoint[static_cast<size_t>(i)])
            g.drawing.push_back(DrawCircle{point(i), 60, Pen{kNearBlack, 2}});
    if (chosen >= 0 && chosen < n && g.hasPoint[static_cast<size_t>(chosen)])
        for (int r = 0; r <= 80; r += 5)
            g.drawing.push_back(DrawCircle{point(chosen), static_cast<double>(r), Pen{kYellow, 2}});
    return g;
}

}  // namespace orvex::windows
