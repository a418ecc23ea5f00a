#pragma once
// The sample generator's model, shared by its units: the random source, the
// countries, the players, standings and games being made, one tournament
// being played (Competition) and the generator that runs the calendar and
// writes the file. Each unit makes one kind of thing: Players.cpp the
// players and their monthly rankings, Games.cpp the games of a tournament,
// Tournaments.cpp the calendar and the ordinary leagues and cups,
// WorldCups.cpp and SpecialTournaments.cpp the tournaments of a format of
// their own, SampleFile.cpp the database file.

#include <QDate>
#include <QString>
#include <QVariant>
#include <array>
#include <map>
#include <utility>
#include <vector>

#include "SampleDb.h"

namespace orvex::sample::detail {

// Our own generator and distributions: the standard library's differ between
// versions, and the same seed must give the same file everywhere.
class Rng {
  public:
    explicit Rng(quint64 seed) : state_(seed * 0x9E3779B97F4A7C15ULL ^ 0xD1B54A32D192ED03ULL) {}
    quint64 next() {
        quint64 z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // 0 to n - 1.
    int below(int n) { return n <= 1 ? 0 : static_cast<int>(next() % static_cast<quint64>(n)); }
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    bool chance(int perMille) { return below(1000) < perMille; }
    // Successes in n trials of perMille each.
    int binomial(int n, int perMille) {
        int k = 0;
        for (int i = 0; i < n; ++i) k += chance(perMille) ? 1 : 0;
        return k;
    }
    template <typename T>
    void shuffle(std::vector<T>& v) {
        for (size_t i = v.size(); i > 1; --i)
            std::swap(v[i - 1], v[static_cast<size_t>(below(static_cast<int>(i)))]);
    }

  private:
    quint64 state_;
};

constexpr int kFirstYear = 2001, kFirstMonth = 11;  // R1101

// Month 0 is R1101; the months are numbered on from it.
int monthIndex(int year, int month);
int monthIndex(const QDate& d);
// The monthly ranking column of a month: R, two digits of month and year.
QString monthColumn(int index);

struct Country {
    const char* name;
    int weight;  // share of the players, and of the tournaments hosted
    int language;
    std::array<const char*, 4> cities;  // nullptr after the last
};

// No "Milan", "Homburg" or "Groningen" among the ordinary hosts: the special
// tournaments' games are found by name patterns that would take in further
// tournaments named so.
inline constexpr std::array<Country, 20> kCountries{{
    {"England", 22, 0, {"Dartford", "Newent", "Rickmansworth", "King's Lynn"}},
    {"Netherlands", 14, 1, {"Amsterdam", "Utrecht", "Eindhoven", "Rotterdam"}},
    {"Germany", 12, 2, {"Cologne", "Dusseldorf", "Berlin", "Hamburg"}},
    {"Greece", 9, 3, {"Athens", "Thessaloniki", "Patras", nullptr}},
    {"Norway", 7, 4, {"Oslo", "Bergen", "Trondheim", nullptr}},
    {"Italy", 7, 5, {"Rome", "Turin", "Naples", nullptr}},
    {"Österreich", 5, 2, {"Voitsberg", "Vienna", "Graz", nullptr}},
    {"Scotland", 4, 0, {"Glasgow", "Edinburgh", nullptr, nullptr}},
    {"Wales", 3, 0, {"Cardiff", "Swansea", nullptr, nullptr}},
    {"Ireland", 3, 0, {"Dublin", "Cork", nullptr, nullptr}},
    {"Belgium", 3, 1, {"Antwerp", "Ghent", nullptr, nullptr}},
    {"Denmark", 2, 4, {"Copenhagen", "Aarhus", nullptr, nullptr}},
    {"Sweden", 2, 4, {"Stockholm", "Gothenburg", nullptr, nullptr}},
    {"Spain", 2, 7, {"Madrid", "Barcelona", nullptr, nullptr}},
    {"France", 2, 6, {"Paris", "Lyon", nullptr, nullptr}},
    {"Portugal", 1, 7, {"Lisbon", "Porto", nullptr, nullptr}},
    {"Côte d'Ivoire", 1, 6, {"Abidjan", nullptr, nullptr, nullptr}},
    {"Switzerland", 1, 2, {"Zurich", "Basel", nullptr, nullptr}},
    {"Poland", 1, 8, {"Warsaw", "Krakow", nullptr, nullptr}},
    {"USA", 1, 0, {"Boston", nullptr, nullptr, nullptr}},
}};

// A country drawn by its weight.
const Country& pickCountry(Rng& rng);

struct Player {
    QString name;
    QString variant;        // the same name in another letter case, or empty
    QString country;        // empty: Null
    QString storedCountry;  // the country as his rankings row spells it, when not so
    int skill = 500;
    int careerFrom = 0, careerTo = 0;  // months
    int weight = 1;
    int rating = 1000;
    int firstMonth = -1, lastMonth = -1;
    std::vector<qint16> months;
};

struct Totals {
    int g = 0, w = 0, d = 0, l = 0, gs = 0, gc = 0;
    int pts() const { return 3 * w + d; }
    int diff() const { return gs - gc; }
    void add(int scored, int conceded) {
        ++g;
        gs += scored;
        gc += conceded;
        if (scored > conceded)
            ++w;
        else if (scored == conceded)
            ++d;
        else
            ++l;
    }
};

struct Standing {
    QString tournament;
    int p = 0;
    QString player;
    Totals t;
    bool ptsNull = false;
    int tp = -1;  // its [tournament players] row, for chrono
};

struct GameRow {
    QString tournament;
    QVariant phase;
    QString a, b;
    int ga = 0, gb = 0;
    QVariant extra;
};

struct TpRow {
    QString tournament;
    QDate date;
    QVariant country;
    int players = 0;
    bool equalTeams = false;
    bool cup = false;
};

struct GroupTable {
    QString name;
    std::vector<Standing> rows;
};

// Where a game is stored.
struct GameKey {
    QString tournament;
    QVariant phase;
};

enum class EventKind { League, LeagueAndCup, Cup, WorldCup, Special, Groningen, Friendly };

struct Event {
    QDate date;
    EventKind kind;
    int index = 0;  // World Cup number, special tournament index
    QString name;   // ordinary tournaments: the town, then the name
    QString host;
    int month() const { return monthIndex(date); }
};

class Generator;

// One tournament being played: its players in their provisional order of
// positions, and each player's totals over its games.
class Competition {
  public:
    Competition(Generator& gen, std::vector<int> order, int month, bool counts);
    std::vector<int> order;
    std::map<int, Totals> totals;

    // A round of groups among the positions from..to (1-based), one group per
    // key, players dealt out in snake order. Afterwards the positions hold the
    // group winners first, then the runners-up, and so on. Each group's table
    // goes to tables[i] when given.
    void groups(int from, int to, const std::vector<GameKey>& keys,
                const std::vector<std::pair<QString, QString>>& tables = {}, int legs = 1);
    // Knock-out among from..to: best against worst; the winners take the upper
    // half of the positions, the losers the lower half, in seed order.
    void knockout(int from, int to, const GameKey& key);
    // One game between the two positions, which changes no position.
    void single(int from, int to, const GameKey& key);
    // A whole league of the players in order; leaves them ordered by the table.
    void league(const GameKey& key, int legs);
    // Standings rows in the order of positions.
    std::vector<Standing> standings(const QString& tournament, int tp, bool ptsNull) const;
    QString spell(int player) const;

  private:
    // Plays and records a game; the winner, or -1 for a draw that stands.
    int play(int home, int away, const GameKey& key, bool decisive, std::map<int, Totals>* group);
    std::vector<int> sortedByTable(const std::vector<int>& players,
                                   const std::map<int, Totals>& t) const;
    Generator& gen_;
    int serial_;
};

class Generator {
  public:
    explicit Generator(const Options& o);
    void run();
    Summary write(const QString& path) const;

    Rng rng;
    // Draws which names and countries are stored in another letter case,
    // apart from rng, so that the rest of a seed's sample does not depend
    // on them.
    Rng spellings;
    std::vector<Player> players;
    std::vector<GameRow> games;
    std::vector<TpRow> tps;
    std::vector<Standing> tables;
    std::vector<GroupTable> groupTables;
    int competitions = 0;

    void addGroupRow(const QString& table, Standing row);
    QString otherCase(const QString& s);
    // Now and then the host country in another letter case, as a
    // tournament's row gives it.
    QString spelledHost(const QString& host);

  private:
    void makePlayers();
    void makeEvents();
    void runEvent(const Event& e);
    void runLeague(const Event& e, bool withCup);
    void runCup(const QString& name, const QDate& date, const QString& host,
                std::vector<int> roster);
    void runWorldCup(const Event& e);
    void runSpecial(const Event& e);
    void runGroningen(const Event& e);
    void runFriendly(const Event& e);
    void snapshot(int month);
    int addTp(const QString& name, const QDate& date, const QVariant& host, int players,
              bool equalTeams, bool cup);
    std::vector<int> pick(int n, int month, const QString& host);
    std::vector<int> byRating(std::vector<int> ids) const;

    Options options_;
    int untilIndex_ = 0;           // the newest monthly column
    int lastEventMonth_ = 0;       // tournaments are held up to this month
    int lastDayOfLastMonth_ = 28;  // and in it up to this day
    int ordinaryCount_ = 0;
    std::vector<Event> events_;
};

// The World Cups, and the special-format tournaments with Groningen VII, as
// events of the calendar.
void addWorldCupEvents(std::vector<Event>& events);
void addSpecialEvents(std::vector<Event>& events);

}  // namespace orvex::sample::detail
