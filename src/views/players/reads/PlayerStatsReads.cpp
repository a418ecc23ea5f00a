/*
 * Turns a player's stored statistics row into the texts of the statistics grid and its header. A
 * record is read either singly by LoadPlayerRecord or from a PlayerRecords table filled in one
 * pass, and both ways go through recordAt and shownRecord, so they yield the same values.
 * playerStatsCells then picks between the placeholder and statLines, whose cells stand in the
 * order of playerStatsLabels. A missing table or an unknown name gives a default record, whose
 * games count of 0 leads to the placeholder.
 */
#include "views/players/reads/PlayerStatsReads.h"

#include <QLocale>

#include "engine/Queries.h"
#include "platform/text/CaseFold.h"
#include "platform/text/Numbers.h"

namespace orvex::views {

namespace {

QString playersWord(qint16 n) {
    return QString::number(n) + (n == 1 ? QStringLiteral(" player") : QStringLiteral(" players"));
}

// Divides by games, so the caller must rule out 0; playerStatsCells does so for the grid.
QString perGame(qint32 goals, qint32 games) {
    return QString::number(goals) + QStringLiteral(" (") +
           text::formatPattern(static_cast<double>(goals) / games, QStringLiteral(".00")) +
           QLatin1Char(')');
}

bool hasStatistics(db::Database& db) {
    // A database whose statistics were never computed has no such table;
    // nobody has stored statistics then.
    return engine::TableExists(db, QStringLiteral("added_players"));
}

// The stored record as the view shows it.
engine::PlayerStatsRecord shownRecord(engine::PlayerStatsRecord p) {
    // Kept to two decimals as the "00.00" pattern shows it and read back:
    // halves away from zero in the decimal digits the user sees (a stored
    // 0.285 is 0.29, though its binary value lies a little below).
    QString shown = text::formatPattern(p.activityrating, QStringLiteral("00.00"));
    // The formatted text carries the locale's decimal sign, which is made a point before the
    // number is read back: "0,29" becomes "0.29".
    shown.replace(QLocale().decimalPoint(), QStringLiteral("."));
    p.activityrating = text::parseNumber(shown).value_or(0.0);
    // Cleared here, in the step both readers share, so neither hands out stored medal counts.
    p.goldmedals = p.silvermedals = p.bronzemedals = 0;
    return p;
}

// A record from the current row of rs, its columns found by name once per
// result through index.
engine::PlayerStatsRecord recordAt(const db::Recordset& rs, const QHash<QString, int>& index) {
    return engine::playerStatsRecordFrom([&](const char* column) {
        const int i = index.value(QString::fromLatin1(column).toLower(), -1);
        // A column the record asks for but the result lacks raises an error instead of passing as
        // 0 or an empty text.
        if (i < 0)
            throw db::Error(
                QStringLiteral("The result has no field '%1'.").arg(QLatin1String(column)));
        return rs.field(i);
    });
}

// Runs from the last column to the first because insert replaces an earlier entry: of two columns
// whose names differ only in letter case, the leftmost wins. The keys are in lower case, as
// recordAt looks them up.
QHash<QString, int> columnIndex(const db::Recordset& rs) {
    QHash<QString, int> index;
    for (int i = rs.fieldCount() - 1; i >= 0; --i) index.insert(rs.fieldName(i).toLower(), i);
    return index;
}

}  // namespace

const std::array<const char*, kPlayerStatsRows>& playerStatsLabels() {
    // The position is the grid row, so a label moved or added here needs the same change in
    // statLines. The array's size is fixed: one label too few would still compile and leave a null
    // pointer in the last row.
    static const std::array<const char*, kPlayerStatsRows> labels = {
        "Tournaments played",
        "World cup participations",
        "Tournaments won",
        "Games played",
        "Games won",
        "Games drawn",
        "Games lost",
        "Goals for",
        "Goals against",
        "1st easiest opponent",
        "2nd easiest opponent",
        "3rd easiest opponent",
        "1st hardest opponent",
        "2nd hardest opponent",
        "3rd hardest opponent",
        "Total clean sheets",
        "No goals scored",
        "Different opponents",
        "Opponents' countries",
        "Most frequent opponent",
        "Easiest opponent for",
        "Hardest opponent for",
        "Scored double figures",
        "Conceded double figures",
        "Last tournament",
        "Games per month in the last year",
        "Biggest win",
        "Biggest defeat"};
    return labels;
}

// Of several rows that match, the one stored first counts, as it does in PlayerRecords.
engine::PlayerStatsRecord LoadPlayerRecord(db::Database& db, const QString& name) {
    db::ReadTransaction moment(db);
    if (!hasStatistics(db)) return {};
    // The name matches as PlayerRecords matches it, whatever the column was
    // declared with.
    db::Recordset rs = db.query(QStringLiteral("select * from added_players "
                                               "where name = ? collate nocase order by rowid"),
                                {name});
    if (rs.eof()) return {};
    return shownRecord(recordAt(rs, columnIndex(rs)));
}

// Copies every record into memory, so later changes to the table do not show in an existing
// object. Without the statistics table it stays empty and find gives default records.
PlayerRecords::PlayerRecords(db::Database& db) {
    if (!hasStatistics(db)) return;
    db::Recordset rs = db.query(QStringLiteral("select * from added_players order by rowid"));
    const QHash<QString, int> index = columnIndex(rs);
    for (; !rs.eof(); rs.moveNext()) {
        const QVariant name = rs.field(QStringLiteral("name"));
        // A Null name matches no name; the first of several rows counts.
        if (name.isNull()) continue;
        const QString key = text::foldCase(name.toString());
        if (!byName_.contains(key)) byName_.insert(key, shownRecord(recordAt(rs, index)));
    }
}

// The name is folded just as the keys were; an unknown one gives a default record, not an error.
engine::PlayerStatsRecord PlayerRecords::find(const QString& name) const {
    return byName_.value(text::foldCase(name));
}

// The total comes first, the count second: 120 and 30 give 3000 / 120 = 25. The product is taken
// in 64 bits, as a count above 21,474,836 times 100 would overflow 32.
QString FormatCountWithPercent(qint32 total, qint32 count) {
    return QString::number(count) + QStringLiteral(" (") +
           text::formatPattern(qint64{count} * 100 / static_cast<double>(total),
                               QStringLiteral("###")) +
           QStringLiteral("%)");
}

// Position 0 means unranked. The caption then keeps the points when the filter is 1 and is the
// bare name otherwise.
QString headerCaption(const engine::PlayerStatsRecord& p, qint16 optRankingFilter) {
    const qint16 pos = optRankingFilter == 1 ? p.rankposlimit : p.rankpos;
    if (pos != 0)
        return p.name + QStringLiteral(" ( #") + QString::number(pos) + QStringLiteral(" - ") +
               QString::number(p.rankpoints) + QStringLiteral(" pts )");
    if (optRankingFilter == 1)
        return p.name + QStringLiteral(" ( ") + QString::number(p.rankpoints) +
               QStringLiteral(" pts )");
    return p.name;
}

// Needs a record with at least one game, since the shares and goal averages divide by gamesplayed.
std::array<QString, kPlayerStatsRows> statLines(const engine::PlayerStatsRecord& p) {
    const qint32 g = p.gamesplayed;
    const auto n = [](qint64 v) { return QString::number(v); };
    QString frequent = p.mostfrequent;
    // Without a positive games count the opponent's text stands alone, with no "(0 games)" behind
    // it.
    if (p.mostfrequentgames > 0)
        frequent += QStringLiteral(" (") + n(p.mostfrequentgames) + QStringLiteral(" games)");
    // One entry per label, in the same order. The activity rating was already cut to two decimals
    // in shownRecord; 15 significant digits print it as such, without binary remainders.
    return {n(p.tournplayed),
            n(p.wcplayed),
            n(p.tournwon),
            n(g),
            FormatCountWithPercent(g, p.won),
            FormatCountWithPercent(g, p.drawn),
            FormatCountWithPercent(g, p.lost),
            perGame(p.gfor, g),
            perGame(p.gagainst, g),
            p.easy1,
            p.easy2,
            p.easy3,
            p.hard1,
            p.hard2,
            p.hard3,
            FormatCountWithPercent(g, p.clean),
            FormatCountWithPercent(g, p.nogoal),
            n(p.opponentno),
            n(p.opponentcountryno),
            frequent,
            playersWord(p.easiestfor),
            playersWord(p.hardestfor),
            n(p.doublescored),
            n(p.doubleconceded),
            p.lasttournament,
            QLocale().toString(p.activityrating, 'g', 15),
            p.biggestwin,
            p.biggestdefeat};
}

std::array<QString, kPlayerStatsRows> playerStatsCells(const engine::PlayerStatsRecord& p) {
    // The view never divides by a games count of 0.
    if (p.gamesplayed == 0) {
        // Every cell gets the placeholder, so the grid keeps its full number of rows.
        std::array<QString, kPlayerStatsRows> none;
        none.fill(kNoPlayer);
        return none;
    }
    return statLines(p);
}

}  // namespace orvex::views
