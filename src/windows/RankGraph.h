#pragma once
// The ranking graph of one player's rankings row, as a drawing.

#include <QLocale>
#include <QStringList>

#include "platform/db/Database.h"
#include "windows/Drawing.h"

namespace orvex::windows {

// Whether a column of rankings holds a month's points: every column but
// the player's own fields.
bool isRankingMonthField(const QString& column);

struct RankGraph {
    Drawing drawing;
    // Slots of the time axis: the row's columns less three (the last four
    // slots stay empty with the seven fields of a player).
    qint16 MonthSlots = 0;
    // The value axis: top and bottom of the range drawn.
    double top = 0;
    double bottom = 0;
};

// The graph of a rankings row (its column names and values) in a picture
// W x H twips; month names from locale.
RankGraph rankGraphDrawing(const QStringList& columns, const db::Row& values, double W, double H,
                           const QLocale& locale = QLocale());

}  // namespace orvex::windows
