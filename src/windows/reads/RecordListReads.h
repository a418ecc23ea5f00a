#pragma once
// The rules of the 25 record statistics (RecordStatType 0 to 24) that the
// record list window frmTop lists in full: each code's title and headers,
// which players it lists, what it writes in the value and games cells and
// in which order the list is put. Computed afresh from the database on every
// call; nothing is cached.

#include <QString>
#include <QStringList>
#include <vector>

#include "platform/db/Database.h"

namespace orvex::windows {

// How the window orders the data rows.
enum class RecordOrder {
    ValueDescending,  // numeric on the value column (column 3 for code 0)
    ValueAscending,
    QueryOrder,  // codes 22 to 24: as the query returned them
};

struct RecordListRow {
    QString player;  // column 1
    QString value;   // column 2
    QString games;   // column 3
};

struct RecordListSpec {
    QString title;        // Label1
    QString valueHeader;  // header of column 2
    QString gamesHeader;  // header of column 3
    RecordOrder order = RecordOrder::ValueDescending;
    // The grid column whose numbers order the rows: 3 for code 0, else 2.
    int sortColumn = 2;
};

// The title, headers and order of a code; a code outside 0 to 24 has an
// empty title and headers and lists nobody.
RecordListSpec recordListSpec(int code);

// The listed rows of a code for the effective game limit (gameLimit while
// the window's check box is checked, else 0), in the order of players (the
// program's arrPlayers, its final empty element included) for codes 0 to
// 21 and in the query's order for 22 to 24, before any sort.
std::vector<RecordListRow> recordListRows(db::Database& db, const QStringList& players, int code,
                                          int limit);

// Puts the rows of a code in the order of its list: sorted stably on the
// number of the column the code orders by, as the window's grid sorts, or
// (codes 22 to 24) left in the query's order.
void sortRecordList(std::vector<RecordListRow>& rows, const RecordListSpec& spec);

// Codes 0 and 18 to 24 show one figure only and hide the other column.
bool recordListHidesAColumn(int code);

}  // namespace orvex::windows
