/*
 * Draws up the calendar and plays its ordinary leagues, cups and the friendly. makeEvents() joins
 * the fixed events with randomly drawn ones, sorts them by date and only then numbers them;
 * runEvent() hands an event to the method for its kind. A league or cup registers its row with
 * addTp(), plays through a Competition and appends the standings, which carry that row's index.
 * The draws come from the shared rng, so adding, dropping or reordering one changes everything
 * drawn after it for the same seed.
 */
#include <algorithm>

#include "SampleModel.h"

namespace orvex::sample::detail {

// Takes the largest part that still fits until nothing is left: 47 gives XL, V, I, I. Right for 1
// to 99, as the parts stop at XC; 0 gives an empty string.
QString roman(int n) {
    static const std::array<std::pair<int, const char*>, 8> parts{{
        {90, "XC"},
        {50, "L"},
        {40, "XL"},
        {10, "X"},
        {9, "IX"},
        {5, "V"},
        {4, "IV"},
        {1, "I"},
    }};
    QString s;
    for (const auto& [value, text] : parts) {
        while (n >= value) {
            s += QLatin1String(text);
            n -= value;
        }
    }
    return s;
}

void Generator::makeEvents() {
    addWorldCupEvents(events_);
    addSpecialEvents(events_);
    // Games the maintainer entered without registering the tournament.
    events_.push_back(
        {QDate(2008, 6, 14), EventKind::Friendly, 0, QStringLiteral("Friendly Match"), {}});
    std::erase_if(events_, [this](const Event& e) { return e.month() > lastEventMonth_; });

    // Recent tournaments, so that active players exist at every size.
    const int recentFrom = std::max(0, lastEventMonth_ - 23);
    // The share an even spread would give these 24 months, but at least two. With 240 tournaments
    // and 119 as the last month, recentFrom is 96 and recent is 240 * 24 / 120 = 48.
    const int recent =
        std::max(2, ordinaryCount_ * (lastEventMonth_ - recentFrom + 1) / (lastEventMonth_ + 1));
    int made = 0;
    // Counts tournaments, not events: a league with its cup is one event but adds two.
    while (made < ordinaryCount_) {
        int month;
        if (made < recent) {
            month = rng.between(recentFrom, lastEventMonth_);
        } else {
            // The community was busiest in its first ten years.
            do month = rng.between(0, lastEventMonth_);
            while (month > 130 && rng.chance(450));
        }
        // Months counted from year 0 with January as 0, so that division gives the year. Month 2
        // gives 24012 + 10 + 2 = 24024, which is 2002 remainder 0: January 2002.
        const int absolute = kFirstYear * 12 + kFirstMonth - 1 + month;
        const QDate date(absolute / 12, absolute % 12 + 1,
                         rng.between(1, month == lastEventMonth_ ? lastDayOfLastMonth_ : 28));
        const Country* country = &pickCountry(rng);
        int cities = 0;
        while (cities < 4 && country->cities[static_cast<size_t>(cities)]) ++cities;
        const QString city =
            QString::fromUtf8(country->cities[static_cast<size_t>(rng.below(cities))]);
        const int kind = rng.below(1000);
        EventKind k = EventKind::League;
        // A league with a cup needs room for two, so the total is met exactly. With one place
        // left, a draw below 110 falls through to the next test and becomes a cup.
        if (kind < 110 && made + 2 <= ordinaryCount_)
            k = EventKind::LeagueAndCup;
        else if (kind < 160)
            k = EventKind::Cup;
        events_.push_back({date, k, 0, city, QString::fromUtf8(country->name)});
        made += k == EventKind::LeagueAndCup ? 2 : 1;
    }
    // Stable, so that events of one day keep the order they were added in, and with it their
    // numbers, under any standard library.
    std::stable_sort(events_.begin(), events_.end(),
                     [](const Event& a, const Event& b) { return a.date < b.date; });
    // Each town numbers its tournaments in the order they were held.
    std::map<QString, int> editions;
    // The count is looked up by the bare town before the number is appended. Leagues and cups
    // share it: after a league Oslo I, a cup there becomes Oslo II, and runEvent() adds the word
    // Cup.
    for (Event& e : events_)
        if (e.kind == EventKind::League || e.kind == EventKind::LeagueAndCup ||
            e.kind == EventKind::Cup)
            e.name += QLatin1Char(' ') + roman(++editions[e.name]);
}

QString Generator::spelledHost(const QString& host) {
    if (!spellings.chance(60)) return host;
    const QString other = otherCase(host);
    return other.isEmpty() ? host : other;
}

int Generator::addTp(const QString& name, const QDate& date, const QVariant& host, int count,
                     bool equalTeams, bool cup) {
    tps.push_back({name, date, host, count, equalTeams, cup});
    return static_cast<int>(tps.size()) - 1;
}

void Generator::addGroupRow(const QString& table, Standing row) {
    auto it = std::find_if(groupTables.begin(), groupTables.end(),
                           [&table](const GroupTable& g) { return g.name == table; });
    if (it == groupTables.end()) {
        groupTables.push_back({table, {}});
        // push_back() may move the vector's storage, so the old iterator can't be used any more.
        it = groupTables.end() - 1;
    }
    it->rows.push_back(std::move(row));
}

void Generator::runLeague(const Event& e, bool withCup) {
    const int n = rng.between(6, 16);
    const int legs = rng.chance(300) ? 2 : 1;
    // Before 2006 the second test is skipped and takes no number from rng.
    const bool equalTeams = e.date.year() >= 2006 && rng.chance(200);
    std::vector<int> roster = byRating(pick(n, e.month(), e.host));
    const int tp = addTp(e.name, e.date, spelledHost(e.host), n, equalTeams, false);
    Competition c(*this, roster, e.month(), true);
    c.league({e.name, QVariant()}, legs);
    for (Standing& s : c.standings(e.name, tp, false)) tables.push_back(s);
    if (withCup) {
        // The same meeting's cup, among its best players.
        std::vector<int> cupPlayers(c.order.begin(), c.order.begin() + std::min(n, 8));
        // A league of six or seven can't fill the cup, so all eight are picked anew, not just the
        // missing ones.
        if (cupPlayers.size() < 8) cupPlayers = pick(8, e.month(), e.host);
        rng.shuffle(cupPlayers);
        runCup(e.name + QStringLiteral(" Cup"), e.date, e.host, cupPlayers);
    }
}

// A knock-out cup: no league table, so no points; the losers of a round
// share its place.
void Generator::runCup(const QString& name, const QDate& date, const QString& host,
                       std::vector<int> roster) {
    const int n = static_cast<int>(roster.size());
    const int tp = addTp(name, date, spelledHost(host), n, false, true);
    Competition c(*this, std::move(roster), monthIndex(date), true);
    const GameKey key{name, QVariant()};
    std::map<int, int> place;
    // The size must be a power of two from 4 up; the callers pass 8 or 16. With 16, the first
    // round leaves its losers at positions 9-16, all placed 9th, and the next leaves 5-8, all
    // placed 5th. Later rounds use only the upper positions, so those places hold.
    for (int size = n; size > 2; size /= 2) {
        c.knockout(1, size, key);
        if (size > 4)
            for (int i = size / 2; i < size; ++i)
                place[c.order[static_cast<size_t>(i)]] = size / 2 + 1;
    }
    c.knockout(3, 4, key);
    c.knockout(1, 2, key);
    for (int i = 0; i < 4 && i < n; ++i) place[c.order[static_cast<size_t>(i)]] = i + 1;
    std::vector<Standing> rows = c.standings(name, tp, true);
    // standings() follows the order of positions, so row i belongs to c.order[i].
    for (size_t i = 0; i < rows.size(); ++i) rows[i].p = place[c.order[i]];
    tables.insert(tables.end(), rows.begin(), rows.end());
}

void Generator::runFriendly(const Event& e) {
    Competition c(*this, pick(2, e.month(), {}), e.month(), false);
    // single() moves nobody, so the second call is the same pair with the sides swapped. There is
    // no addTp() and no standings, which leaves only the two games.
    c.single(1, 2, {e.name, QVariant()});
    c.single(2, 1, {e.name, QVariant()});
}

void Generator::runEvent(const Event& e) {
    switch (e.kind) {
        case EventKind::League:
            runLeague(e, false);
            break;
        case EventKind::LeagueAndCup:
            runLeague(e, true);
            break;
        case EventKind::Cup: {
            std::vector<int> roster = pick(rng.chance(500) ? 16 : 8, e.month(), e.host);
            runCup(e.name + QStringLiteral(" Cup"), e.date, e.host, roster);
            break;
        }
        case EventKind::WorldCup:
            runWorldCup(e);
            break;
        case EventKind::Special:
            runSpecial(e);
            break;
        case EventKind::Groningen:
            runGroningen(e);
            break;
        case EventKind::Friendly:
            runFriendly(e);
            break;
    }
}

}  // namespace orvex::sample::detail
