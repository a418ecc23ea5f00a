#pragma once
// The predicted score of one game of the fantasy league: A at home against
// B, from their recent games against each other, their form, their ranking
// points of the newest month and some noise.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <utility>
#include <vector>

#include "platform/db/Database.h"

namespace orvex::views {

class RandomSource;

// The league types of cmbFantasyType.
enum FantasyLeagueType : int {
    kTwoRounds = 0,  // "Play A>B, 2 rounds"
    kOneRound = 1,   // "Play A=B, 1 round": both directions pooled
};

struct PredictedScore {
    qint16 goalsA = 0;
    qint16 goalsB = 0;
};

// The head-to-head figures seen from A's side.
struct HeadToHead {
    int n = 0;  // games counted
    int sA = 0, sB = 0;
    int wA = 0, dr = 0, wB = 0;
};
// The expected goals of A and B from their head-to-head games: the means,
// then the program's five nudges towards the side that wins the pairing.
// Both 0 when no game was counted.
void expectedFromHeadToHead(const HeadToHead& h, double& eA, double& eB);

// The form of a player: goals scored (f) and conceded (a) over c games.
struct Form {
    int c = 0, f = 0, a = 0;
};
// Blends the form into the expected goals (only when both have games).
void blendForm(const Form& formA, const Form& formB, double& eA, double& eB);

// The goals shown for an expected value: halves to even, never below 0.
qint16 goalsFor(double expected);

// What the predictions of a league read from the database, read once for
// all its games: each participant's points of the newest month and form, and
// for each pair of participants their recent games at one's home, as each
// game's prediction would read them.
struct LeagueHistory {
    int leagueType = kTwoRounds;
    std::vector<qint16> points;
    // Type 0: the latest home games (as the home side) and away games (as
    // the away side); type 1: the stored totals, in both.
    std::vector<Form> homeForm;
    std::vector<Form> awayForm;
    // The goals (home, away) of the home participant's recent games against
    // the away participant, at most four, latest first; recentPooled the
    // same games in the order the pooled type reads them. Keyed by
    // home * participants + away; a pair that has not met recently is not
    // there.
    using Games = std::vector<std::pair<int, int>>;
    QHash<qint64, Games> recent;
    QHash<qint64, Games> recentPooled;
};

// Reads the history of a league among players (in their order) of
// leagueType; latestRankMonth is the newest monthly column ("0000" when
// none). A failed query raises db::Error.
LeagueHistory readLeagueHistory(db::Database& db, const QStringList& players, int leagueType,
                                const QString& latestRankMonth);

// The prediction of the game of participant home (at home) against away,
// from the league's history. Reseeds the random source first and draws four
// values, five when the ranking points decide.
PredictedScore PredictScore(const LeagueHistory& history, int home, int away, RandomSource& random);

// One prediction from the database: the history of A and B alone, then A at
// home against B. A failed query raises db::Error.
PredictedScore PredictScore(db::Database& db, const QString& A, const QString& B, int leagueType,
                            const QString& latestRankMonth, RandomSource& random);

}  // namespace orvex::views
