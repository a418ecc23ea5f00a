/*
 * Turns an added_players row into a PlayerStatsRecord. A lookup by name runs the query and hands a
 * callback on its recordset to playerStatsRecordFrom; code that already holds a row can pass a
 * callback of its own. Either way the columns are pulled by name and go through the same small
 * converters, so both paths give equal records for equal rows.
 */
#include "engine/recalc/PlayerStatsRecord.h"

#include <cmath>

#include "platform/text/Numbers.h"

namespace orvex::engine {

namespace {

// Numbers are stored as floating point; a whole-number field takes the
// value rounded (halves to even) and clamped to its width.
qint64 wholeOf(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return 0;
    bool ok = false;
    double d = v.toDouble(&ok);
    // Text that is no number, NaN and infinities also become 0, so the cast at the end only meets
    // finite values.
    if (!ok || !std::isfinite(d)) return 0;
    double r = text::roundHalfEven(d);
    // Tested after rounding: 2147483647.4 has already become 2147483647 and passes unchanged.
    if (r > 2147483647.0) return 2147483647;
    if (r < -2147483648.0) return -2147483648LL;
    return static_cast<qint64>(r);
}

qint16 int16Of(const QVariant& v) { return text::clampInt16(wholeOf(v)); }
// The cast loses nothing, since wholeOf keeps its result within 32 bits.
qint32 int32Of(const QVariant& v) { return static_cast<qint32>(wholeOf(v)); }
QString textOf(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

}  // namespace

std::optional<PlayerStatsRecord> readPlayerStatsRecord(db::Database& conn, const QString& name) {
    // Several rows can match when names differ only in case; the lowest rowid wins.
    db::Recordset r = conn.query(
        QStringLiteral("select * from added_players where name collate nocase = ? order by rowid"),
        {name});
    if (r.eof()) return std::nullopt;
    // The lambda borrows r, which outlives the call.
    return playerStatsRecordFrom(
        [&r](const char* column) { return r.field(QString::fromLatin1(column)); });
}

PlayerStatsRecord playerStatsRecordFrom(const std::function<QVariant(const char* column)>& f) {
    PlayerStatsRecord p;
    p.name = textOf(f("name"));
    p.tournplayed = int16Of(f("tournplayed"));
    p.tournwon = int16Of(f("tournwon"));
    p.wcplayed = int16Of(f("wcplayed"));
    p.won = int16Of(f("won"));
    p.drawn = int16Of(f("drawn"));
    p.lost = int16Of(f("lost"));
    p.gfor = int32Of(f("gfor"));
    p.gagainst = int32Of(f("gagainst"));
    p.easy1 = textOf(f("easy1"));
    p.easy2 = textOf(f("easy2"));
    p.easy3 = textOf(f("easy3"));
    p.hard1 = textOf(f("hard1"));
    p.hard2 = textOf(f("hard2"));
    p.hard3 = textOf(f("hard3"));
    p.results = textOf(f("results"));
    p.opponentno = int16Of(f("opponentno"));
    p.opponentcountryno = int16Of(f("opponentcountryno"));
    p.mostfrequent = textOf(f("mostfrequent"));
    p.mostfrequentgames = int16Of(f("mostfrequentgames"));
    p.clean = int16Of(f("clean"));
    p.nogoal = int16Of(f("nogoal"));
    p.easiestfor = int16Of(f("easiestfor"));
    p.hardestfor = int16Of(f("hardestfor"));
    p.doublescored = int16Of(f("doublescored"));
    p.doubleconceded = int16Of(f("doubleconceded"));
    p.rankpos = int16Of(f("rankpos"));
    p.rankpoints = int16Of(f("rankpoints"));
    p.rankposlimit = int16Of(f("rankposlimit"));
    p.lasttournament = textOf(f("lasttournament"));
    // Kept as a fraction, unlike the counts: 5 games over 12 months stay 0.4167 instead of
    // rounding to 0.
    QVariant rating = f("activityrating");
    p.activityrating = rating.isNull() ? 0.0 : rating.toDouble();
    p.goldmedals = int16Of(f("goldmedals"));
    p.silvermedals = int16Of(f("silvermedals"));
    p.bronzemedals = int16Of(f("bronzemedals"));
    p.biggestwin = textOf(f("biggestwin"));
    p.biggestdefeat = textOf(f("biggestdefeat"));
    // Needs won, drawn and lost to be read already; three full 16-bit counts add up to 98301,
    // hence the 32-bit sum.
    p.gamesplayed = qint32{p.won} + p.drawn + p.lost;
    return p;
}

}  // namespace orvex::engine
