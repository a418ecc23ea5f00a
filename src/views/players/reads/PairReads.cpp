/*
 * Builds everything the head-to-head view shows for two players. analysePair takes their places in
 * the month's ranking for the caption, then lists their games oldest first, collecting along the
 * way a string of result letters and each side's largest winning margin. A second query sums wins,
 * draws, losses and goals over the same games, always counted from the first player's side. The
 * letters are weighed into a form score, and the score into a verdict, before the result lines are
 * put together. Two equal names, or a pair without games, end the work early with no result lines.
 */
#include "views/players/reads/PairReads.h"

#include <algorithm>

#include "engine/Queries.h"
#include "platform/text/CaseFold.h"
#include "platform/text/Numbers.h"
#include "reads/CellText.h"

namespace orvex::views {

namespace {

// Positions in the newest month among the players with more than one
// standing, whatever their activity; equal points in stored order.
std::pair<int, int> rankingPositions(db::Database& db, const QString& P1, const QString& P2,
                                     const QString& month) {
    // The month is pasted into the SQL as a column name, which a bound parameter cannot be, so
    // only a text that passes as a monthly column gets that far. Otherwise both places are 0,
    // which the caption takes as not ranked.
    if (!db::isMonthColumn(month)) return {0, 0};
    db::Recordset rs =
        db.query(QStringLiteral("select player from rankings where %1 order by %2 desc, rowid")
                     .arg(QLatin1String(engine::kMoreThanOneStandingSql), month));
    int pos1 = 0, pos2 = 0;
    // Places count from 1 in reading order, and the loop ends once both players are found. Names
    // are compared exactly here, letter case included, unlike in the queries on the games.
    for (int n = 1; !rs.eof() && (pos1 == 0 || pos2 == 0); ++n, rs.moveNext()) {
        const QString player = rs.field(0).toString();
        if (pos1 == 0 && player == P1) pos1 = n;
        if (pos2 == 0 && player == P2) pos2 = n;
    }
    return {pos1, pos2};
}

// The largest margin seen so far. It starts at 0 and only a larger one replaces it, so draws and
// defeats leave the "-" standing, and the earliest of several equal wins is kept.
struct BiggestWin {
    qint64 margin = 0;
    QString text = QStringLiteral("-");
    void offer(qint64 m, const QString& game) {
        if (m > margin) {
            margin = m;
            text = game;
        }
    }
};

// The numbered parameters let two bound names serve all four places. The two halves are joined by
// a bare "or": a further "and" put behind this text would bind to the second half alone, so wrap
// the whole in brackets first.
const QString kPairCondition = QStringLiteral(
    "([TEAM A] collate nocase = ?1 and [TEAM B] collate nocase = ?2) or "
    "([TEAM A] collate nocase = ?2 and [TEAM B] collate nocase = ?1)");

}  // namespace

// Reads the letters from the end, so the string must have the oldest game first. For "LWW" the
// last W adds 9, the W before it 8, and the L takes 7 away: 10. A draw adds nothing but uses up a
// place, and the tenth game weighs 0.
int headToHeadForm(const QString& resultLetters) {
    int score = 0;
    // The latest game first.
    for (int i = 1; i <= 10 && i <= resultLetters.size(); ++i) {
        const QChar letter = resultLetters.at(resultLetters.size() - i);
        if (letter == QLatin1Char('W')) score += 10 - i;
        if (letter == QLatin1Char('L')) score -= 10 - i;
    }
    return score;
}

// Both limits are exclusive. One lone win scores 9 and names P1; a win followed by a defeat scores
// 8 - 9 = -1 and names nobody.
QString headToHeadVerdict(int form, const QString& P1, const QString& P2) {
    if (form > 3) return P1;
    if (form < -3) return P2;
    return QStringLiteral("None");
}

Remark samePlayerRemark(int k, const QString& N) {
    switch (k) {
        case 0:
            return {QStringLiteral("Yeah, yeah, we know that the hardest opponent for ") + N +
                        QStringLiteral(" is only himself..."),
                    QStringLiteral("Joking?")};
        case 1:
            return {N + QStringLiteral(", you only have to fear one man: yourself"),
                    QStringLiteral("Chinese saying")};
        case 2:
            return {N + QStringLiteral(", there are other things to do when you are bored!"),
                    QStringLiteral("Just an idea...")};
        case 3:
            return {QStringLiteral("Well, they never played together, but I guess ") + N +
                        QStringLiteral(" would beat ") + N + QStringLiteral(" easilly"),
                    QStringLiteral("The Oracle speaks")};
        case 4:
            return {N + QStringLiteral(" is no match for ") + N, QStringLiteral("Easy guess")};
        case 5:
            return {QStringLiteral("Oh, the loneliness..."),
                    QStringLiteral("Playing by himself...")};
        // Takes 6 and whatever lies outside 0 to 5, so any k yields a remark.
        default:
            return {N + QStringLiteral(" vs ") + N +
                        QStringLiteral(": I wouldn't bet my money on these guys"),
                    QStringLiteral("How miserable...")};
    }
}

PairAnalysis analysePair(db::Database& db, const QString& P1, const QString& P2,
                         const QString& latestRankMonth) {
    // One read transaction spans the ranking, the game list and the sums, so that the totals
    // belong to the games listed.
    db::ReadTransaction moment(db);
    PairAnalysis out;
    const auto [pos1, pos2] = rankingPositions(db, P1, P2, latestRankMonth);
    out.caption = P1;
    if (pos1 != 0) out.caption += QStringLiteral(" (#") + QString::number(pos1) + QLatin1Char(')');
    out.caption += QStringLiteral(" vs ") + P2;
    if (pos2 != 0)
        out.caption += QStringLiteral(" (#") + QString::number(pos2) + QStringLiteral(") ");
    out.samePlayer = P1 == P2;
    if (out.samePlayer) {
        out.caption += QStringLiteral(" * personality crisis *");
        return out;
    }

    const QVariantList pair{P1, P2};
    const std::vector<db::Row> rows =
        db.query(QStringLiteral("select [TEAM A], [TEAM B], A, B, scores.TOURNAMENT as "
                                "tourn from scores where ") +
                     kPairCondition + QStringLiteral(" order by scores.id"),
                 pair)
            .fetchAll();
    const qint64 m = static_cast<qint64>(rows.size());
    // Past this point m is at least 1, which the divisions in percent and perGame rely on.
    if (m == 0) return out;

    QString letters;
    BiggestWin win1, win2;
    for (qint64 u = 1; u <= m; ++u) {
        const db::Row& r = rows[static_cast<size_t>(u - 1)];
        // Listed before the check for scores, so a game lacking one still has its row and number.
        out.games.push_back({QString::number(u), reads::cellText(r[0]), reads::cellText(r[1]),
                             reads::cellText(r[2]), reads::cellText(r[3]), reads::cellText(r[4])});
        // A missing score would become 0 below and turn, say, 3 against nothing into a 3-0 win.
        // Such a game gives no letter and no biggest win.
        if (r[2].isNull() || r[3].isNull()) continue;
        const qint64 A = engine::NullToZero(r[2]);
        const qint64 B = engine::NullToZero(r[3]);
        const QString game = reads::cellText(r[0]) + QStringLiteral(" - ") + reads::cellText(r[1]) +
                             QStringLiteral(" : ") + reads::cellText(r[2]) + QStringLiteral(" - ") +
                             reads::cellText(r[3]) + QStringLiteral(" (") + reads::cellText(r[4]) +
                             QLatin1Char(')');
        // The database compares names without regard to letter case, and
        // the results hold spellings such as "Ian Mcdonald" for "Ian
        // McDonald": a game the queries found belongs to the side whose name
        // matches the same way.
        const QString teamA = r[0].toString();
        // Each game is offered to both sides with opposite signs, so at most one can take it. At
        // 2-5 with P1 as Team A, win1 is offered -3 and win2 3, and the letter is L.
        if (text::sameName(teamA, P1)) {
            win1.offer(A - B, game);
            win2.offer(B - A, game);
            letters += A > B ? QLatin1Char('W') : A < B ? QLatin1Char('L') : QLatin1Char('D');
        } else if (text::sameName(teamA, P2)) {
            win2.offer(A - B, game);
            win1.offer(B - A, game);
            letters += B > A ? QLatin1Char('W') : B < A ? QLatin1Char('L') : QLatin1Char('D');
        }
    }

    // The counts and goal sums of both directions in one pass; ?1 is the
    // first player, so "[TEAM A] = ?1" is his home game.
    qint64 v[10] = {};
    {
        // Columns 0 to 2 are the first player's wins, draws and losses as Team A, 3 to 5 the same
        // as Team B, where b is his score. Columns 6 and 7 are his goals for and against as Team
        // A, 8 and 9 as Team B. The sums below depend on this order.
        const db::Recordset rs = db.query(
            QStringLiteral(
                "select sum(case when [TEAM A] collate nocase = ?1 and a>b then 1 else 0 end), "
                "sum(case when [TEAM A] collate nocase = ?1 and a=b then 1 else 0 end), "
                "sum(case when [TEAM A] collate nocase = ?1 and a<b then 1 else 0 end), "
                "sum(case when [TEAM A] collate nocase = ?2 and b>a then 1 else 0 end), "
                "sum(case when [TEAM A] collate nocase = ?2 and a=b then 1 else 0 end), "
                "sum(case when [TEAM A] collate nocase = ?2 and b<a then 1 else 0 end), "
                "sum(case when [TEAM A] collate nocase = ?1 then a end), "
                "sum(case when [TEAM A] collate nocase = ?1 then b end), "
                "sum(case when [TEAM A] collate nocase = ?2 then b end), "
                "sum(case when [TEAM A] collate nocase = ?2 then a end) "
                "from scores where ") +
                kPairCondition,
            pair);
        // The goal sums have no "else" and come back Null when a player was never Team A in this
        // pairing; they count as 0.
        if (!rs.eof())
            for (int i = 0; i < 10; ++i) v[i] = engine::NullToZero(rs.field(i));
    }
    const qint64 W = v[0] + v[3], D = v[1] + v[4], L = v[2] + v[5];
    const qint64 GF = v[6] + v[8], GA = v[7] + v[9];

    // The form needs the letters oldest first, so the reversal for display works on a copy.
    const QString verdict = headToHeadVerdict(headToHeadForm(letters), P1, P2);
    QString latestFirst = letters;
    std::reverse(latestFirst.begin(), latestFirst.end());
    // Shares and averages are taken over m, every listed game, including those without a full
    // score.
    const auto percent = [m](qint64 n) {
        return text::formatPattern(static_cast<double>(n) * 100.0 / static_cast<double>(m),
                                   QStringLiteral("###.##"));
    };
    const auto perGame = [m](qint64 n) {
        return text::formatPattern(static_cast<double>(n) / static_cast<double>(m),
                                   QStringLiteral("#0.##"));
    };
    const auto num = [](qint64 n) { return QString::number(n); };
    out.results = {out.caption,
                   QStringLiteral("Games: ") + num(m),
                   QStringLiteral("Wins: ") + num(W) + QStringLiteral(" (") + percent(W) +
                       QStringLiteral("%)"),
                   QStringLiteral("Draws: ") + num(D) + QStringLiteral(" (") + percent(D) +
                       QStringLiteral("%)"),
                   QStringLiteral("Losses: ") + num(L) + QStringLiteral(" (") + percent(L) +
                       QStringLiteral("%)"),
                   QStringLiteral("Goals for: ") + num(GF) + QStringLiteral(" (") + perGame(GF) +
                       QLatin1Char(')'),
                   QStringLiteral("Goals against: ") + num(GA) + QStringLiteral(" (") +
                       perGame(GA) + QLatin1Char(')'),
                   QStringLiteral("Biggest win for ") + P1 + QStringLiteral(": ") + win1.text,
                   QStringLiteral("Biggest win for ") + P2 + QStringLiteral(": ") + win2.text,
                   QStringLiteral("Last games (up to 10): ") + latestFirst.left(10),
                   QStringLiteral("Head to head form: ") + verdict};
    return out;
}

}  // namespace orvex::views
