#pragma once
// The ranking graph of one player's rankings row, as a drawing.

#include <QFont>
#include <QLocale>
#include <QStringList>
#include <functional>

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

// The width in twips that a text takes in the picture's font.
using TextWidth = std::function<double(const QString& text)>;
// Measures texts in font on the screen.
TextWidth textWidthIn(const QFont& font);

// The graph of a rankings row (its column names and values) in a picture
// W x H twips; month names from locale. Every fourth month is labelled (its
// short name over its year) where the label stands clear of the one written
// before, by at least a blank's width; textWidth measures the labels (by
// default in the application's font).
RankGraph rankGraphDrawing(const QStringList& columns, const db::Row& values, double W, double H,
                           const TextWidth& textWidth = {}, const QLocale& locale = QLocale());

}  // namespace orvex::windows
