/*
 * Predicts a league game's score in two stages: readLeagueHistory gathers points, form and recent
 * meetings from the database, then PredictScore works from that history alone, so a whole league
 * needs one read. Players are known by their position in the list, which indexes the vectors and
 * builds the keys of the meetings. The expected goals start from the head-to-head games, are
 * blended with form, moved by ranking points when the pair has not met, and end with noise and
 * rounding. That order matters, since each step works on the values the one before left.
 */
#include "views/players/reads/ScorePrediction.h"

#include <algorithm>
#include <cmath>

#include "engine/Queries.h"
#include "platform/text/Numbers.h"
#include "views/players/reads/RandomSource.h"

namespace orvex::views {

namespace {

// Every query of a prediction reads at most its first four rows.
constexpr int kRowLimit = 4;

// The recent games between the participants of a league, each pair's home
// games in the order the prediction reads them: the tournaments of the
// current calendar month and the 23 before it, latest first. A game without
// a score is no result to learn from; a tournament without a date is never
// recent. Games of one tournament keep the order of entry.
constexpr const char* kHomeOrder =
    "chrono desc, [tournament players].[date] desc, scores.tournament collate nocase, scores.id";
// Without the date key of kHomeOrder, tournaments of equal chrono can sort differently here, so a
// pair with more than four games may keep other ones.
constexpr const char* kPooledOrder = "chrono desc, scores.tournament collate nocase, scores.id";

// The participants go into the query as bound names, a few hundred at a
// time, so that no query binds more values than the database takes.
constexpr int kPlayersPerRead = 400;

// Reads block against block: 900 players make three blocks and nine queries. An ordered pair of
// positions falls into one block pair only, so its list is filled by a single query and keeps that
// query's order.
void readRecentGames(db::Database& db, const QStringList& players, const char* order,
                     QHash<qint64, LeagueHistory::Games>& out) {
    const qint64 N = players.size();
    for (qint64 i0 = 0; i0 < N; i0 += kPlayersPerRead) {
        for (qint64 j0 = 0; j0 < N; j0 += kPlayersPerRead) {
            QVariantList params;
            const auto values = [&](qint64 from) {
                QStringList rows;
                for (qint64 k = from; k < std::min(N, from + kPlayersPerRead); ++k) {
                    // The position goes in as a literal and only the name is bound, which holds a
                    // query to 800 bound values at most.
                    rows << QStringLiteral("(%1, ?)").arg(k);
                    params << players.at(k);
                }
                return rows.join(QStringLiteral(", "));
            };
            // values also appends to params, so homes must be built before aways: the placeholders
            // of pa come first in the query.
            const QString homes = values(i0);
            const QString aways = values(j0);
            db::Recordset rs = db.query(
                QStringLiteral(
                    "with pa(k, name) as (values %1), pb(k, name) as (values %2) "
                    "select pa.k, pb.k, A, B from scores "
                    "join pa on scores.[TEAM A] collate nocase = pa.name "
                    "join pb on scores.[TEAM B] collate nocase = pb.name "
                    "left join [tournament players] on "
                    "scores.tournament collate nocase = [tournament players].tournament where "
                    "A is not null and B is not null and "
                    "datediff('m',[tournament players].[date],now())<24 "
                    "order by pa.k, pb.k, %3")
                    .arg(homes, aways, QLatin1String(order)),
                params);
            for (; !rs.eof(); rs.moveNext()) {
                // With 10 players, 3 at home to 7 has key 37 and the return game key 73. The entry
                // is created by a pair's first row.
                LeagueHistory::Games& games =
                    out[rs.field(0).toLongLong() * N + rs.field(1).toLongLong()];
                // One query serves many pairs, so the limit is applied here for each pair and not
                // to the query. It keeps the latest games because the rows of a pair arrive latest
                // first.
                if (games.size() < static_cast<size_t>(kRowLimit))
                    games.emplace_back(engine::NullToZero(rs.field(2)),
                                       engine::NullToZero(rs.field(3)));
            }
        }
    }
}

std::vector<db::Row> readLimited(db::Database& db, const QString& sql, const QVariantList& params) {
    return db.query(sql, params, kRowLimit).fetchAll();
}

qint16 points(db::Database& db, const QString& player, const QString& month) {
    // The month becomes a column name in the SQL text, where no value can be bound, so it must
    // pass this test first. A 0 from here also switches off the ranking step of PredictScore.
    if (!db::isMonthColumn(month)) return 0;
    return text::clampInt16(engine::QueryLong(
        db, QStringLiteral("select %1 from rankings where player collate nocase = ?").arg(month),
        {player}));
}

// Adds the games to the head-to-head figures; swapped: the rows are B's
// home games, counted from A's side.
void addGames(HeadToHead& h, const LeagueHistory::Games* games, bool swapped) {
    // gamesOf gives null for a pair without recent games; the figures then stay as they were. A
    // second call adds to the first, which is how both directions are pooled.
    if (!games) return;
    // The pair is copied, so the swap leaves the shared history alone. B's home win by 3-1 becomes
    // 1-3 here: sA gains 1, sB gains 3 and wB counts it.
    for (auto [home, away] : *games) {
        if (swapped) std::swap(home, away);
        h.sA += home;
        h.sB += away;
        if (home > away) ++h.wA;
        if (home == away) ++h.dr;
        if (away > home) ++h.wB;
    }
    h.n += static_cast<int>(games->size());
}

// The pointer leads into the hash and holds only while the history is not changed.
const LeagueHistory::Games* gamesOf(const QHash<qint64, LeagueHistory::Games>& recent, qint64 key) {
    const auto found = recent.constFind(key);
    return found == recent.constEnd() ? nullptr : &*found;
}

// A's latest games at home (or B's away), whatever their date: games of
// tournaments without a row in [tournament players] come last.
Form latestForm(db::Database& db, const QString& player, bool home) {
    const QString side = home ? QStringLiteral("[TEAM A]") : QStringLiteral("[TEAM B]");
    const std::vector<db::Row> rows = readLimited(
        db,
        QStringLiteral("select A, B from scores left join [tournament players] on "
                       "scores.tournament collate nocase = [tournament players].tournament "
                       "where %1 collate nocase = ? and A is not null and B is not null "
                       "order by chrono desc, scores.tournament collate nocase, scores.id")
            .arg(side),
        {player});
    Form f;
    for (const db::Row& r : rows) {
        const int A = engine::NullToZero(r[0]), B = engine::NullToZero(r[1]);
        // Column A holds the goals of the home side, so an away game that ended 2-1 adds 1 scored
        // and 2 conceded.
        f.f += home ? A : B;
        f.a += home ? B : A;
    }
    f.c = static_cast<int>(rows.size());
    return f;
}

// The stored totals of a player, over his games played; nothing without
// stored statistics.
Form storedForm(db::Database& db, const QString& player) {
    // Tested first because a query on a missing table would fail and end the whole read.
    if (!engine::TableExists(db, QStringLiteral("added_players"))) return {};
    const std::vector<db::Row> rows =
        readLimited(db,
                    QStringLiteral("select gfor, gagainst, won + drawn + lost from added_players "
                                   "where name collate nocase = ?"),
                    {player});
    if (rows.empty()) return {};
    const db::Row& r = rows.front();
    // Form takes games, scored, conceded, while the query selects the games last. A Null in won,
    // drawn or lost makes the sum Null and so 0 games, which blendForm passes over.
    return {engine::NullToZero(r[2]), engine::NullToZero(r[0]), engine::NullToZero(r[1])};
}

}  // namespace

void expectedFromHeadToHead(const HeadToHead& h, double& eA, double& eB) {
    eA = eB = 0;
    if (h.n < 1) return;
    eA = static_cast<double>(h.sA) / h.n;
    eB = static_cast<double>(h.sB) / h.n;
    // The nudges run in this order because the floor tests see the eA already raised. One 1-1 draw
    // starts at 1 and 1: no win for B lifts eA to 1.5, the equal floors lift it to 2, and the last
    // test then fails because the floors differ, leaving 2 against 1.
    if (h.wA > 2 * h.wB) eA += 0.5;
    if (h.wB == 0) eA += 0.5;
    if (std::floor(eB) == std::floor(eA) && h.wB == 0) eA += 0.5;
    if (std::floor(eB) == std::floor(eA) && h.dr == 0) eA += 0.5;
    if (std::floor(eB) == std::floor(eA) && h.wA == 0) eB += 0.5;
}

void blendForm(const Form& formA, const Form& formB, double& eA, double& eB) {
    if (formA.c <= 0 || formB.c <= 0) return;
    const auto blend = [](double x, double scoredPerGame, double& e) {
        if (e != 0) {
            // x is the player's scoring rate plus the opponent's conceding rate. With x = 3 and e
            // = 2 the result is (3 + 8) / 5 = 2.2.
            e = (x + 4 * e) / 5;
        } else {
            // Reached without meetings, but also when the side failed to score in them. With x = 3
            // this gives 2, halved to 1 for a player who scores 0.5 a game, as twice that is below
            // 2.
            e = x / 1.5;
            if (2 * scoredPerGame < e) e = e / 2;
        }
    };
    const double scoredA = static_cast<double>(formA.f) / formA.c;
    const double scoredB = static_cast<double>(formB.f) / formB.c;
    blend(scoredA + static_cast<double>(formB.a) / formB.c, scoredA, eA);
    blend(scoredB + static_cast<double>(formA.a) / formA.c, scoredB, eB);
}

qint16 goalsFor(double expected) {
    const double goals = text::roundHalfEven(expected);
    return goals < 0 ? qint16{0} : text::clampInt16(static_cast<qint64>(goals));
}

LeagueHistory readLeagueHistory(db::Database& db, const QStringList& players, int leagueType,
                                const QString& latestRankMonth) {
    // Held to the end of the function, so that points, form and meetings all come from the same
    // state of the database.
    db::ReadTransaction moment(db);
    LeagueHistory history;
    history.leagueType = leagueType;
    const bool pooled = leagueType == kOneRound;
    for (const QString& player : players) {
        history.points.push_back(points(db, player, latestRankMonth));
        if (pooled) {
            const Form stored = storedForm(db, player);
            // The stored totals do not separate home from away, so both lists get the same form.
            history.homeForm.push_back(stored);
            history.awayForm.push_back(stored);
        } else {
            history.homeForm.push_back(latestForm(db, player, true));
            history.awayForm.push_back(latestForm(db, player, false));
        }
    }
    readRecentGames(db, players, kHomeOrder, history.recent);
    if (pooled) readRecentGames(db, players, kPooledOrder, history.recentPooled);
    return history;
}

PredictedScore PredictScore(const LeagueHistory& history, int home, int away,
                            RandomSource& random) {
    random.Randomize();
    const auto A = static_cast<size_t>(home), B = static_cast<size_t>(away);
    // Must be the player count the keys were built with; points has one entry for each player.
    const qint64 N = static_cast<qint64>(history.points.size());
    const qint16 pointsA = history.points[A];
    const qint16 pointsB = history.points[B];

    HeadToHead h;
    double eA = 0, eB = 0;
    addGames(h, gamesOf(history.recent, home * N + away), false);
    expectedFromHeadToHead(h, eA, eB);
    if (history.leagueType == kOneRound) {
        addGames(h, gamesOf(history.recentPooled, away * N + home), true);
        // expectedFromHeadToHead resets both values first, so this replaces the result from the
        // home games alone and does not add to it.
        if (h.n >= 1) expectedFromHeadToHead(h, eA, eB);
    }
    const bool metRecently = h.n >= 1;

    blendForm(history.homeForm[A], history.awayForm[B], eA, eB);

    // Runs after blendForm, which would otherwise take these goals for a head-to-head mean. With
    // 900 points against 600 and a draw of 0.5, eA gains half a goal; equal points draw no number.
    if (!metRecently && pointsA != 0 && pointsB != 0) {
        if (pointsA > pointsB) {
            const double r = random.Rnd();
            eA += (pointsA - pointsB) / 300.0 * r;
        } else if (pointsB > pointsA) {
            const double r = random.Rnd();
            eB += (pointsB - pointsA) / 300.0 * r;
        }
    }
    // Drawn into locals one by one, because the evaluation order inside a single expression is not
    // fixed and a seeded source must give the same score again. Draws of 0.75 and 0.25 add one
    // goal.
    const double r1 = random.Rnd();
    const double r2 = random.Rnd();
    eA = 2 * r1 + eA - 2 * r2;
    const double r3 = random.Rnd();
    const double r4 = random.Rnd();
    eB = 2 * r3 + eB - 2 * r4;
    return {goalsFor(eA), goalsFor(eB)};
}

PredictedScore PredictScore(db::Database& db, const QString& A, const QString& B, int leagueType,
                            const QString& latestRankMonth, RandomSource& random) {
    // A is position 0 and B position 1, so the home games have key 1 and the return games key 2.
    return PredictScore(readLeagueHistory(db, {A, B}, leagueType, latestRankMonth), 0, 1, random);
}

}  // namespace orvex::views
