#include "views/players/reads/ScorePrediction.h"

#include <cmath>

#include "engine/Queries.h"
#include "platform/text/Numbers.h"
#include "views/players/reads/RandomSource.h"

namespace orvex::views {

namespace {

// Every query of a prediction reads at most its first four rows.
constexpr int kRowLimit = 4;

// The games of A at home against B in the tournaments of the current
// calendar month and the 23 before it, latest first. A game without a
// score is no result to learn from; a tournament without a date is never
// recent. Games of one tournament keep the order of entry.
const QString kRecentGames = QStringLiteral(
    "select A, B from scores left join [tournament players] on "
    "scores.tournament=[tournament players].tournament where [TEAM A]=? and [TEAM B]=? and "
    "A is not null and B is not null and "
    "datediff('m',[tournament players].[date],now())<24 order by ");

std::vector<db::Row> readLimited(db::Database& db, const QString& sql, const QVariantList& params) {
    return db.query(sql, params, kRowLimit).fetchAll();
}

qint16 points(db::Database& db, const QString& player, const QString& month) {
    if (!db::isMonthColumn(month)) return 0;
    return text::clampInt16(engine::QueryLong(
        db, QStringLiteral("select %1 from rankings where player=?").arg(month), {player}));
}

// Adds the games to the head-to-head figures; swapped: the rows are B's
// home games, counted from A's side.
void addGames(HeadToHead& h, const std::vector<db::Row>& rows, bool swapped) {
    for (const db::Row& r : rows) {
        int home = engine::NullToZero(r[0]), away = engine::NullToZero(r[1]);
        if (swapped) std::swap(home, away);
        h.sA += home;
        h.sB += away;
        if (home > away) ++h.wA;
        if (home == away) ++h.dr;
        if (away > home) ++h.wB;
    }
    h.n += static_cast<int>(rows.size());
}

// A's latest games at home (or B's away), whatever their date: games of
// tournaments without a row in [tournament players] come last.
Form latestForm(db::Database& db, const QString& player, bool home) {
    const QString side = home ? QStringLiteral("[TEAM A]") : QStringLiteral("[TEAM B]");
    const std::vector<db::Row> rows = readLimited(
        db,
        QStringLiteral("select A, B from scores left join [tournament players] on "
                       "scores.tournament=[tournament players].tournament where %1=? and A is "
                       "not null and B is not null order by chrono desc, scores.tournament, "
                       "scores.id")
            .arg(side),
        {player});
    Form f;
    for (const db::Row& r : rows) {
        const int A = engine::NullToZero(r[0]), B = engine::NullToZero(r[1]);
        f.f += home ? A : B;
        f.a += home ? B : A;
    }
    f.c = static_cast<int>(rows.size());
    return f;
}

// The stored totals of a player, over his games played; nothing without
// stored statistics.
Form storedForm(db::Database& db, const QString& player) {
    if (!engine::TableExists(db, QStringLiteral("added_players"))) return {};
    const std::vector<db::Row> rows =
        readLimited(db,
                    QStringLiteral("select gfor, gagainst, won + drawn + lost from added_players "
                                   "where name=?"),
                    {player});
    if (rows.empty()) return {};
    const db::Row& r = rows.front();
    return {engine::NullToZero(r[2]), engine::NullToZero(r[0]), engine::NullToZero(r[1])};
}

}  // namespace

void expectedFromHeadToHead(const HeadToHead& h, double& eA, double& eB) {
    eA = eB = 0;
    if (h.n < 1) return;
    eA = static_cast<double>(h.sA) / h.n;
    eB = static_cast<double>(h.sB) / h.n;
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
            e = (x + 4 * e) / 5;
        } else {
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

PredictedScore PredictScore(db::Database& db, const QString& A, const QString& B, int leagueType,
                            const QString& latestRankMonth, RandomSource& random) {
    random.Randomize();
    const qint16 pointsA = points(db, A, latestRankMonth);
    const qint16 pointsB = points(db, B, latestRankMonth);

    HeadToHead h;
    double eA = 0, eB = 0;
    addGames(h,
             readLimited(db,
                         kRecentGames + QStringLiteral("chrono desc, [tournament players].[date] "
                                                       "desc, scores.tournament, scores.id"),
                         {A, B}),
             false);
    expectedFromHeadToHead(h, eA, eB);
    const bool pooled = leagueType == kOneRound;
    if (pooled) {
        addGames(h,
                 readLimited(
                     db, kRecentGames + QStringLiteral("chrono desc, scores.tournament, scores.id"),
                     {B, A}),
                 true);
        if (h.n >= 1) expectedFromHeadToHead(h, eA, eB);
    }
    const bool metRecently = h.n >= 1;

    const Form formA = pooled ? storedForm(db, A) : latestForm(db, A, true);
    const Form formB = pooled ? storedForm(db, B) : latestForm(db, B, false);
    blendForm(formA, formB, eA, eB);

    if (!metRecently && pointsA != 0 && pointsB != 0) {
        if (pointsA > pointsB) {
            const double r = random.Rnd();
            eA += (pointsA - pointsB) / 300.0 * r;
        } else if (pointsB > pointsA) {
            const double r = random.Rnd();
            eB += (pointsB - pointsA) / 300.0 * r;
        }
    }
    const double r1 = random.Rnd();
    const double r2 = random.Rnd();
    eA = 2 * r1 + eA - 2 * r2;
    const double r3 = random.Rnd();
    const double r4 = random.Rnd();
    eB = 2 * r3 + eB - 2 * r4;
    return {goalsFor(eA), goalsFor(eB)};
}

}  // namespace orvex::views
