/*
 * Works out the added_misc row in two stages and returns it without writing it.
 * ComputeMiscRecords() reduces each player's games and standings to a Tallies and offers these in
 * name order to PassRecords, where one Tracker per column remembers the best value and its
 * holder's text. Those texts are copied into the row, then readOrderedRecords() puts the results
 * of its queries on added_players over further columns. A column that neither stage gives a holder
 * stays Null.
 */
#include "engine/recalc/MiscRecords.h"

#include <algorithm>
#include <span>
#include <vector>

#include "engine/Queries.h"
#include "engine/recalc/Recalculation.h"
#include "platform/text/Numbers.h"

namespace orvex::engine {

namespace {

// The per-player tallies of the record holders, over every game of scores.
struct Tallies {
    // The zero defaults matter: a fresh Tallies stands for a player without games, and
    // ComputeMiscRecords() uses one for a name that has no data.
    qint32 winsA = 0, drawsA = 0, lossesA = 0;
    qint32 winsB = 0, drawsB = 0, lossesB = 0;
    qint32 titles = 0;
    qint32 gamesA = 0, gamesB = 0;
    qint32 gfA = 0, gaA = 0, gfB = 0, gaB = 0;
};

// Runs the same tally over the player's two lists of games, so that the A and B figures can be
// judged apart and added up later. A null d gives all zeros.
Tallies talliesOf(const StatsSnapshot& s, const PlayerData* d) {
    Tallies t;
    if (!d) return t;
    // One side's tallies: his games as Team A, or as Team B.
    auto tally = [](std::span<const PlayedGame> games, qint32& wins, qint32& draws, qint32& losses,
                    qint32& played, qint32& goalsFor, qint32& goalsAgainst) {
        double gf = 0, ga = 0;
        for (const PlayedGame& g : games) {
            // Each goal count is added on its own, so a game with just one of the two present
            // still contributes that one to the goals.
            if (g.hasOwn) gf += g.own;
            if (g.hasOther) ga += g.other;
            // A game that is not scored() gives no win, draw or loss but still counts as played
            // below. With 10 games, 6 won and one not scored, the win share is 60%, and the three
            // shares add up to 90%.
            if (!g.scored()) continue;
            if (g.own > g.other)
                ++wins;
            else if (g.own == g.other)
                ++draws;
            else
                ++losses;
        }
        played = static_cast<qint32>(games.size());
        goalsFor = wholeSum(gf);
        goalsAgainst = wholeSum(ga);
    };
    tally(s.gamesAsA(*d), t.winsA, t.drawsA, t.lossesA, t.gamesA, t.gfA, t.gaA);
    tally(s.gamesAsB(*d), t.winsB, t.drawsB, t.lossesB, t.gamesB, t.gfB, t.gaB);
    // p may be absent, so it is tested before it is read.
    for (const Standing& st : d->standings)
        if (st.p && *st.p == 1) ++t.titles;
    return t;
}

// The averages and percentages of one set of games: over all of them, as
// Team A, or as Team B.
struct SideRecords {
    // The three constants below fill these fields by position, so a change of order here must be
    // made in each of them too.
    MiscRecord winShare, drawShare, lossShare;
    MiscRecord bestAttack, bestDefence, worstAttack, worstDefence;
};
constexpr SideRecords kAllGames{MiscRecord::WinShare,    MiscRecord::DrawShare,
                                MiscRecord::LossShare,   MiscRecord::BestAttack,
                                MiscRecord::BestDefence, MiscRecord::WorstAttack,
                                MiscRecord::WorstDefence};
constexpr SideRecords kGamesAsA{MiscRecord::WinShareAsA,    MiscRecord::DrawShareAsA,
                                MiscRecord::LossShareAsA,   MiscRecord::BestAttackAsA,
                                MiscRecord::BestDefenceAsA, MiscRecord::WorstAttackAsA,
                                MiscRecord::WorstDefenceAsA};
constexpr SideRecords kGamesAsB{MiscRecord::WinShareAsB,    MiscRecord::DrawShareAsB,
                                MiscRecord::LossShareAsB,   MiscRecord::BestAttackAsB,
                                MiscRecord::BestDefenceAsB, MiscRecord::WorstAttackAsB,
                                MiscRecord::WorstDefenceAsB};

// A record kept during the pass over the players: the best value so far and
// its holder's text. A minimum starts at 10.0, so that only an average below
// ten goals a game can hold it.
struct Tracker {
    double best = 0.0;
    bool smallest = false;
    QVariant text;  // Null until someone holds it

    // Returns true when the value takes the record, and the caller must then store the new text.
    // The comparison is strict: of 3, 5 and 5 the second 5 is refused, which keeps the earlier
    // player. A greatest-value record starts at 0.0, so a value of zero never takes it.
    bool offer(double value) {
        if (smallest ? value < best : value > best) {
            best = value;
            return true;
        }
        return false;
    }
};

// The pass over the players: every record of the columns s00 to s27. Of
// equal values the first player in name order keeps the record.
class PassRecords {
  public:
    // Turns the best defence and worst attack of all three sets into smallest-value records; the
    // other trackers keep their default and look for the greatest value.
    explicit PassRecords(qint64 gameLimit) : limit_(gameLimit) {
        for (const SideRecords& side : {kAllGames, kGamesAsA, kGamesAsB})
            for (MiscRecord r : {side.bestDefence, side.worstAttack})
                trackers_[miscIndex(r)] = {10.0, true, QVariant()};
    }

    // Takes one player's tallies. Calls must come in name order, since ties are settled by who was
    // offered first.
    void offer(const QString& P, const Tallies& x) {
        // One operand is widened before each addition, so the sum of two qint32 values cannot
        // overflow.
        const qint64 games = qint64{x.gamesA} + x.gamesB;
        const qint64 wins = qint64{x.winsA} + x.winsB, draws = qint64{x.drawsA} + x.drawsB,
                     losses = qint64{x.lossesA} + x.lossesB;
        const qint64 gf = qint64{x.gfA} + x.gfB, ga = qint64{x.gaA} + x.gaB;

        // The counts have no games limit, so a player with a single game can hold one.
        count(MiscRecord::MostWins, P, wins);
        count(MiscRecord::MostDraws, P, draws);
        count(MiscRecord::MostLosses, P, losses);
        count(MiscRecord::MostTitles, P, x.titles);
        count(MiscRecord::MostGames, P, games);
        // The eligibility tests also keep every division away from zero games.
        if (games > limit_) side(kAllGames, P, games, wins, draws, losses, gf, ga);
        // One side needs more than half the limit. With a limit of 25, 13 games as Team A qualify
        // (26 > 25) and 12 do not (24).
        if (2 * qint64{x.gamesA} > limit_)
            side(kGamesAsA, P, x.gamesA, x.winsA, x.drawsA, x.lossesA, x.gfA, x.gaA);
        if (2 * qint64{x.gamesB} > limit_)
            side(kGamesAsB, P, x.gamesB, x.winsB, x.drawsB, x.lossesB, x.gfB, x.gaB);
        count(MiscRecord::MostGoalsScored, P, gf);
        count(MiscRecord::MostGoalsConceded, P, ga);
    }

    // Null for a column the pass never offers a value to, such as s28; readOrderedRecords() may
    // fill it afterwards.
    QVariant holder(size_t column) const { return trackers_[column].text; }

  private:
    void count(MiscRecord r, const QString& P, qint64 v) {
        Tracker& t = trackers_[miscIndex(r)];
        if (t.offer(static_cast<double>(v))) t.text = recordCountText(P, v);
    }
    void average(MiscRecord r, const QString& P, double v) {
        Tracker& t = trackers_[miscIndex(r)];
        if (t.offer(v)) t.text = recordAverageText(P, v);
    }
    void percent(MiscRecord r, const QString& P, double v) {
        Tracker& t = trackers_[miscIndex(r)];
        if (t.offer(v)) t.text = recordPercentText(P, v);
    }
    // Offers one set's seven values; g must be above zero. For 20 games with 12 wins, 50 goals for
    // and 30 against, the win share is 60, both attack records are offered 2.5 and both defence
    // records 1.5. Whether the greater or the smaller value wins depends on each tracker's
    // smallest flag. Values are compared unrounded, so two players whose texts look alike need not
    // be tied.
    void side(const SideRecords& rec, const QString& P, qint64 g, qint64 w, qint64 dr, qint64 l,
              qint64 f, qint64 a) {
        const double gd = static_cast<double>(g);
        percent(rec.winShare, P, static_cast<double>(w) * 100.0 / gd);
        percent(rec.drawShare, P, static_cast<double>(dr) * 100.0 / gd);
        percent(rec.lossShare, P, static_cast<double>(l) * 100.0 / gd);
        average(rec.bestAttack, P, static_cast<double>(f) / gd);
        average(rec.worstDefence, P, static_cast<double>(a) / gd);
        average(rec.worstAttack, P, static_cast<double>(f) / gd);
        average(rec.bestDefence, P, static_cast<double>(a) / gd);
    }

    qint64 limit_;
    // One tracker per column of added_misc, indexed by miscIndex().
    std::array<Tracker, kMiscColumns.size()> trackers_{};
};

// The records read from the finished added_players, each the first row of
// an ordered query. Of equal values the first in name order holds the
// record (as in the pass above).
enum class Form { Count, Percent, Rating };
struct OrderedRecord {
    MiscRecord record;
    // Must end in its order by list, because readOrderedRecords() appends further sort terms to
    // it.
    const char* sql;  // %1: the games limit
    Form form;
};
constexpr OrderedRecord kOrderedRecords[] = {
    {MiscRecord::MostCleanSheets, "select name, clean from added_players order by clean desc",
     Form::Count},
    {MiscRecord::CleanSheetShare,
     "select name, (clean*1.0/(won+drawn+lost)) from added_players where (won+drawn+lost)>%1 "
     "order by (clean*1.0/(won+drawn+lost)) desc",
     Form::Percent},
    {MiscRecord::MostGamesWithoutGoal,
     "select name, nogoal from added_players order by nogoal desc", Form::Count},
    {MiscRecord::NoGoalShare,
     "select name, nogoal*1.0/(won+drawn+lost) from added_players where (won+drawn+lost)>%1 "
     "order by nogoal*1.0/(won+drawn+lost) desc",
     Form::Percent},
    {MiscRecord::MostOpponents,
     "select name, opponentno from added_players order by opponentno desc", Form::Count},
    {MiscRecord::MostOpponentCountries,
     "select name, opponentcountryno from added_players order by opponentcountryno desc",
     Form::Count},
    // Of equal counts the player with fewer games holds these four.
    {MiscRecord::EasiestForMost,
     "select name, easiestfor from added_players order by easiestfor desc, (won+drawn+lost)",
     Form::Count},
    {MiscRecord::HardestForMost,
     "select name, hardestfor from added_players order by hardestfor desc, (won+drawn+lost)",
     Form::Count},
    {MiscRecord::MostDoubleFiguresScored,
     "select name, doublescored from added_players order by doublescored desc, "
     "(won+drawn+lost)",
     Form::Count},
    {MiscRecord::MostDoubleFiguresConceded,
     "select name, doubleconceded from added_players order by doubleconceded desc, "
     "(won+drawn+lost)",
     Form::Count},
    {MiscRecord::GamesPerMonth,
     "select name, activityrating from added_players order by activityrating desc", Form::Rating},
};

// Runs each query for its first row and writes the text into the record's column. Unlike the pass,
// a value of zero can hold a record here: if nobody has a clean sheet, the first name gets "(0)".
void readOrderedRecords(db::Database& conn, qint64 gameLimit, MiscRecords& out) {
    const QString limit = QString::number(gameLimit);
    for (const OrderedRecord& q : kOrderedRecords) {
        QString sql = QString::fromLatin1(q.sql);
        // Just the share queries carry the placeholder. As the limit is at least 0, their where
        // clause also keeps out rows whose divisor would be zero.
        if (sql.contains(QLatin1String("%1"))) sql = sql.arg(limit);
        // Completes the order by list: ties go by name regardless of case, then by rowid, so the
        // chosen row does not depend on how the database happens to return equals.
        sql += QStringLiteral(", name collate nocase, rowid limit 1");
        db::Recordset r = conn.query(sql);
        // No row passed, for example when nobody has more games than the limit; the column keeps
        // what the pass left there, which is Null.
        if (r.eof()) continue;
        const QString holder = r.field(0).toString();
        const QVariant value = r.field(1);
        QString text;
        switch (q.form) {
            case Form::Count:
                text = recordCountText(holder, NullToZero(value));
                break;
            case Form::Percent:
                // The query yields a fraction, so 0.25 becomes 25 here; the pass has already
                // multiplied its shares by 100.
                text = recordPercentText(holder, value.toDouble() * 100.0);
                break;
            case Form::Rating:
                text = recordRatingText(holder, value.toDouble());
                break;
        }
        out[miscIndex(q.record)] = text;
    }
}

}  // namespace

MiscRecords ComputeMiscRecords(db::Database& conn, const StatsSnapshot& data, int gameLimit,
                               RecalcProgress& progress) {
    const QStringList& arrPlayers = data.arrPlayers;
    // With a negative limit a player without games would pass the eligibility tests and cause a
    // division by zero.
    const qint64 L = std::max(0, gameLimit);
    PassRecords pass(L);
    // Every name's tallies in the order its games lie in memory; the pass
    // below goes in name order.
    std::vector<Tallies> tallies;
    tallies.reserve(data.players.size());
    // Entry k belongs to data.players[k], so the keys of arrKeys index both lists.
    for (const PlayerData& d : data.players) tallies.push_back(talliesOf(data, &d));
    // Four elements, the last one empty, give n = 3. An empty list gives -1: the loop does not run
    // and progress is told 0.
    const int n = static_cast<int>(arrPlayers.size()) - 1;
    progress.begin(RecalcPhase::Records, std::max(n, 0));
    for (int i = 0; i < n; ++i) {
        progress.step(RecalcPhase::Records, i + 1, n);
        // arrKeys runs parallel to arrPlayers. A key outside the tallies means zero tallies, which
        // cannot take any record, though the player still counts as a progress step.
        const int key = data.arrKeys[static_cast<size_t>(i)];
        pass.offer(arrPlayers[i], key >= 0 && key < static_cast<int>(tallies.size())
                                      ? tallies[static_cast<size_t>(key)]
                                      : Tallies{});
    }
    MiscRecords out;
    // This copy covers every column, so it has to come before readOrderedRecords(), whose results
    // it would otherwise overwrite with Null.
    for (size_t c = 0; c < out.size(); ++c) out[c] = pass.holder(c);
    readOrderedRecords(conn, L, out);
    return out;
}

QString recordCountText(const QString& name, qint64 value) {
    return name + QStringLiteral(" (") + QString::number(value) + QLatin1Char(')');
}
// The pattern asks for at least one decimal and at most two.
QString recordAverageText(const QString& name, double value) {
    return name + QStringLiteral(" (") + text::formatPattern(value, QStringLiteral("##0.0#")) +
           QLatin1Char(')');
}
// Expects a value already on the 0 to 100 scale; it just adds the percent sign.
QString recordPercentText(const QString& name, double value) {
    return name + QStringLiteral(" (") + text::formatPattern(value, QStringLiteral("##0.0#")) +
           QStringLiteral("%)");
}
QString recordRatingText(const QString& name, double value) {
    return name + QStringLiteral(" (") + text::formatPattern(value, QStringLiteral("00.00")) +
           QLatin1Char(')');
}

}  // namespace orvex::engine
