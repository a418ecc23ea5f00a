#pragma once
// The graph of a player's tournament positions, as a drawing.

#include <QString>
#include <vector>

#include "windows/Drawing.h"

namespace orvex::windows {

// One tournament's place as the list holds it: the position and the
// number of players, as texts (empty when Null).
struct PositionPoint {
    QString position;
    QString players;
};

struct PositionsGraph {
    Drawing drawing;
    // The points, element i for data row i + 1; (0, 0) for a row that has
    // no point (a missing or unusable position or number of players).
    std::vector<qint16> PointX;
    std::vector<qint16> PointY;
    std::vector<bool> hasPoint;
};

// The graph in a picture W x H twips, with the point chosen (0-based, -1
// none) ringed in yellow.
PositionsGraph positionsDrawing(const std::vector<PositionPoint>& rows, double W, double H,
                                int chosen);

}  // namespace orvex::windows
