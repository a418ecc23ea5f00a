#include "SampleDb.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QVariant>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/TournamentNames.h"
#include "platform/db/Database.h"

namespace orvex::sample {

namespace {

using engine::SpecialTournament;
using engine::WorldCupInfo;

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

// ---- Fixed material -------------------------------------------------------

constexpr int kFirstYear = 2001, kFirstMonth = 11;  // R1101

struct Language {
    std::array<const char*, 14> first;
    std::array<const char*, 16> last;
};

constexpr std::array<Language, 9> kLanguages{{
    {{"James", "John", "Paul", "Mark", "Steve", "Dave", "Chris", "Andy", "Gary", "Simon", "Neil",
      "Tom", "Rob", "Martin"},
     {"Smith", "Jones", "Taylor", "Brown", "Wilson", "Evans", "Walker", "Wright", "Hughes",
      "Edwards", "O'Neill", "McKenzie", "Clarke", "Turner", "Parker", "Baker"}},
    {{"Jan", "Pieter", "Kees", "Bas", "Joost", "Sander", "Ruud", "Marco", "Erik", "Dennis",
      "Wouter", "Niels", "Arjen", "Jeroen"},
     {"de Vries", "Jansen", "van Dijk", "Bakker", "Visser", "Smit", "Meijer", "de Boer", "Mulder",
      "de Groot", "Bos", "Vos", "Peters", "Hendriks", "van den Berg", "Dekker"}},
    {{"Jörg", "Stefan", "Thomas", "Michael", "Andreas", "Jürgen", "Markus", "Frank", "Uwe",
      "Tobias", "Matthias", "Sven", "Dirk", "Kai"},
     {"Müller", "Schmidt", "Schneider", "Fischer", "Weber", "Meyer", "Wagner", "Becker", "Schulz",
      "Hoffmann", "Koch", "Richter", "Klein", "Wolf", "Schröder", "Neumann"}},
    {{"Kostas", "Giorgos", "Nikos", "Dimitris", "Yannis", "Christos", "Panagiotis", "Vasilis",
      "Thanasis", "Michalis", "Stelios", "Manolis", "Spyros", "Petros"},
     {"Papadopoulos", "Georgiou", "Nikolaou", "Dimitriou", "Ioannou", "Konstantinou", "Pappas",
      "Vlachos", "Angelopoulos", "Karras", "Oikonomou", "Makris", "Alexiou", "Antoniou", "Christou",
      "Galanis"}},
    {{"Lars", "Ole", "Erik", "Knut", "Per", "Bjørn", "Håkon", "Anders", "Magnus", "Jonas", "Sindre",
      "Espen", "Henrik", "Mats"},
     {"Hansen", "Johansen", "Olsen", "Larsen", "Andersen", "Pedersen", "Nilsen", "Kristiansen",
      "Berg", "Haugen", "Dahl", "Lund", "Solberg", "Nygård", "Lindqvist", "Svensson"}},
    {{"Luca", "Marco", "Giuseppe", "Andrea", "Paolo", "Francesco", "Alessandro", "Matteo",
      "Stefano", "Davide", "Roberto", "Fabio", "Simone", "Daniele"},
     {"Rossi", "Russo", "Ferrari", "Esposito", "Bianchi", "Romano", "Colombo", "Ricci", "Marino",
      "Greco", "Bruno", "Gallo", "D'Amico", "Conti", "De Luca", "Mancini"}},
    {{"Jean", "Pierre", "Nicolas", "Olivier", "Julien", "Thierry", "Laurent", "Didier", "Yannick",
      "Serge", "Koffi", "Kouassi", "Ibrahim", "Hervé"},
     {"Martin", "Bernard", "Dubois", "Lefèvre", "Moreau", "Girard", "Kouamé", "Traoré", "Koné",
      "Yao", "Bamba", "N'Guessan", "Diallo", "Fofana", "Touré", "Gaspard"}},
    {{"José", "Carlos", "Miguel", "João", "Pedro", "Luis", "Rui", "Pablo", "Sergio", "Javier",
      "Tiago", "Nuno", "Raúl", "Andrés"},
     {"García", "Fernández", "López", "Martínez", "Silva", "Santos", "Pereira", "Costa", "Ferreira",
      "Rodríguez", "Sánchez", "Oliveira", "Gomes", "Moreno", "Alves", "Ruiz"}},
    {{"Piotr", "Tomasz", "Marek", "Adam", "Jakub", "Marcin", "Kamil", "Michal", "Rafal", "Lukasz",
      "Grzegorz", "Dariusz", "Janusz", "Artur"},
     {"Nowak", "Kowalski", "Kaminski", "Lewandowski", "Zielinski", "Wozniak", "Mazur", "Krawczyk",
      "Dabrowski", "Kozlowski", "Jankowski", "Wojcik", "Kwiatkowski", "Pawlak", "Sikora", "Baran"}},
}};

struct Country {
    const char* name;
    int weight;  // share of the players, and of the tournaments hosted
    int language;
    std::array<const char*, 4> cities;  // nullptr after the last
};

// No "Milan", "Homburg" or "Groningen" among the ordinary hosts: the special
// tournaments' games are found by name patterns that would take in further
// tournaments named so.
constexpr std::array<Country, 20> kCountries{{
    {"England", 22, 0, {"Dartford", "Newent", "Rickmansworth", "King's Lynn"}},
    {"Netherlands", 14, 1, {"Amsterdam", "Utrecht", "Eindhoven", "Rotterdam"}},
    {"Germany", 12, 2, {"Cologne", "Dusseldorf", "Berlin", "Hamburg"}},
    {"Greece", 9, 3, {"Athens", "Thessaloniki", "Patras", nullptr}},
    {"Norway", 7, 4, {"Oslo", "Bergen", "Trondheim", nullptr}},
    {"Italy", 7, 5, {"Rome", "Turin", "Naples", nullptr}},
    {"Austria", 5, 2, {"Voitsberg", "Vienna", "Graz", nullptr}},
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

// Players every sample has, with a spelling of their name that differs only
// in letter case, as a maintainer typed it into some results.
struct KnownPlayer {
    const char* name;
    const char* variant;
    const char* country;
};
constexpr std::array<KnownPlayer, 3> kKnownPlayers{{
    {"Ian McDonald", "Ian Mcdonald", "Scotland"},
    {"Sean O'Brien", "sean o'brien", "Ireland"},
    {"Jörg Müller", "JöRG MüLLER", "Germany"},
}};

// The days the World Cups were held.
constexpr std::array<std::array<int, 3>, 11> kWorldCupDays{{
    {2002, 4, 20},
    {2003, 4, 26},
    {2004, 4, 17},
    {2005, 4, 23},
    {2006, 4, 22},
    {2007, 4, 21},
    {2008, 4, 19},
    {2009, 4, 18},
    {2010, 4, 17},
    {2011, 4, 16},
    {2011, 11, 19},
}};
// Players of each World Cup (World Cup V's cup has 24 more of its own).
constexpr std::array<int, 11> kWorldCupSize{16, 24, 32, 48, 32, 48, 40, 41, 34, 34, 34};
constexpr int kWorldCupVCupSize = 24;

// Which positions of the provisional order a phase is played among, where the
// label alone does not tell ("Places 9-16" and "29th Place Final" do). A rule
// names a label, or the labels of a round of groups ("Round 1 - Group").
struct RangeRule {
    int worldCup;
    const char* label;
    int from, to;
};
constexpr std::array<RangeRule, 40> kRangeRules{{
    {1, "Round 1 - Group", 1, 16},
    {1, "Round 2 - Group", 1, 16},
    {2, "Round 1 - Group", 1, 24},
    {2, "Round 2 - Group", 1, 16},
    {2, "Playouts Round 1 Group", 17, 24},
    {2, "Playouts Semi Finals", 17, 20},
    {2, "Playouts Final", 17, 18},
    {3, "Round 1 - Group", 1, 32},
    {3, "Round 2 - Group", 1, 16},
    {3, "Playouts Group", 17, 32},
    {3, "Playouts Semi Finals", 17, 20},
    {3, "Playouts Final", 17, 18},
    {4, "Round 1 - Group", 1, 48},
    {4, "Round 2 - Group", 1, 32},
    {4, "Round 3", 1, 16},
    {4, "Orvex Cup - Round 1", 17, 48},
    {4, "Orvex Cup - Round 2", 17, 32},
    {4, "Orvex Cup - Quarter Finals", 17, 24},
    {4, "Orvex Cup - Semi Finals", 17, 20},
    {4, "Orvex Cup - 3rd Place Final", 19, 20},
    {4, "Orvex Cup - Final", 17, 18},
    {5, "Round 1 - Group", 1, 32},
    {5, "Round 3", 1, 16},
    {5, "Orvex Cup Round 1 - Group", 1, 24},
    {5, "Orvex Cup Round 2", 1, 16},
    {6, "Round 1 - Group", 1, 48},
    {6, "Round 2", 1, 16},
    {6, "Game of Shame", 47, 48},
    {7, "Round 1 - Group", 1, 40},
    {7, "Round 2", 1, 16},
    {7, "Game of Shame", 39, 40},
    {7, "Fun Cup - Group", 33, 40},
    {8, "Round 1 Group", 1, 41},
    {8, "Round 2 Group", 1, 16},
    {8, "Silver Cup Group", 17, 32},
    {8, "Bronze Cup Group", 33, 40},
    {9, "Silver Cup - Group", 17, 24},
    {9, "Bronze Cup - Group", 25, 32},
    {10, "Silver Cup - Group", 17, 24},
    {10, "Bronze Cup - Group", 25, 32},
}};
// World Cups IX to XI share their first rounds.
constexpr std::array<RangeRule, 6> kLateRangeRules{{
    {9, "Round 1 - Group", 1, 34},
    {9, "Round 2 - Group", 1, 16},
    {10, "Round 1 - Group", 1, 34},
    {10, "Round 2 - Group", 1, 16},
    {11, "Round 1 - Group", 1, 34},
    {11, "Round 2 - Group", 1, 16},
}};

// The special tournaments in the order they were played: steps over their
// game names (indexes into SpecialTournament::games); a step of several names
// is a round of groups.
struct SpecialStep {
    int first, count;
    int from, to;
};
struct SpecialPlan {
    const char* name;  // in [tournament players]
    const char* host;
    int players;
    std::array<SpecialStep, 9> steps;  // count 0 after the last
};
constexpr std::array<SpecialPlan, 5> kSpecialPlans{{
    {"Milan",
     "Italy",
     10,
     {{{0, 2, 1, 10}, {2, 1, 1, 8}, {3, 1, 1, 4}, {4, 1, 3, 4}, {5, 1, 1, 2}}}},
    {"Norwegian Champs",
     "Norway",
     20,
     {{{0, 4, 1, 20}, {4, 1, 1, 16}, {5, 1, 1, 8}, {6, 1, 1, 4}, {7, 1, 3, 4}, {8, 1, 1, 2}}}},
    {"Milan V",
     "Italy",
     12,
     {{{0, 2, 1, 12},
       {2, 1, 1, 8},
       {6, 1, 9, 12},
       {3, 1, 1, 4},
       {5, 1, 5, 8},
       {4, 1, 3, 4},
       {7, 1, 1, 2}}}},
    {"Homburg II",
     "Germany",
     12,
     {{{0, 2, 1, 12},
       {2, 1, 1, 8},
       {3, 1, 9, 12},
       {4, 1, 9, 10},
       {8, 1, 1, 4},
       {5, 1, 7, 8},
       {6, 1, 5, 6},
       {7, 1, 3, 4},
       {9, 1, 1, 2}}}},
    {"Milan X",
     "Italy",
     12,
     {{{0, 2, 1, 12}, {2, 1, 1, 8}, {3, 1, 1, 4}, {4, 1, 3, 4}, {5, 1, 1, 2}}}},
}};

const QDate kGroningenDay(2002, 7, 13);
constexpr int kGroningenPlayers = 12;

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

int monthIndex(int year, int month) {
    return year * 12 + month - 1 - (kFirstYear * 12 + kFirstMonth - 1);
}
int monthIndex(const QDate& d) { return monthIndex(d.year(), d.month()); }

QString monthColumn(int index) {
    const int absolute = kFirstYear * 12 + kFirstMonth - 1 + index;
    return QStringLiteral("R%1%2")
        .arg(absolute % 12 + 1, 2, 10, QLatin1Char('0'))
        .arg((absolute / 12) % 100, 2, 10, QLatin1Char('0'));
}

// Letter case changed on ASCII letters only: SQLite's NOCASE folds no other.
QString asciiLower(const QString& s) {
    QString out = s;
    for (QChar& c : out)
        if (c.unicode() < 128) c = c.toLower();
    return out;
}

QVariant nullable(const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); }

// ---- The model --------------------------------------------------------------

struct Player {
    QString name;
    QString variant;  // the same name in another letter case, or empty
    QString country;  // empty: Null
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
    std::vector<Player> players;
    std::vector<GameRow> games;
    std::vector<TpRow> tps;
    std::vector<Standing> tables;
    std::vector<GroupTable> groupTables;
    int competitions = 0;

    void addGroupRow(const QString& table, Standing row);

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
    int untilIndex_ = 0;      // the newest monthly column
    int lastEventMonth_ = 0;  // tournaments are held up to this month
    int lastDayOfLastMonth_ = 28;  // and in it up to this day
    int ordinaryCount_ = 0;
    std::vector<Event> events_;
};

// ---- Competition --------------------------------------------------------------

Competition::Competition(Generator& gen, std::vector<int> o, int month, bool counts)
    : order(std::move(o)), gen_(gen), serial_(gen.competitions++) {
    if (!counts) return;
    for (int id : order) {
        Player& p = gen_.players[static_cast<size_t>(id)];
        if (p.firstMonth < 0) p.firstMonth = month;
        p.lastMonth = std::max(p.lastMonth, month);
    }
}

QString Competition::spell(int player) const {
    const Player& p = gen_.players[static_cast<size_t>(player)];
    if (!p.variant.isEmpty() && (serial_ + player) % 3 == 0) return p.variant;
    return p.name;
}

int Competition::play(int home, int away, const GameKey& key, bool decisive,
                      std::map<int, Totals>* group) {
    Rng& rng = gen_.rng;
    Player& a = gen_.players[static_cast<size_t>(home)];
    Player& b = gen_.players[static_cast<size_t>(away)];
    // Goals from twelve chances each, the better player converting more.
    const int edge = (a.skill - b.skill) * 3 / 10;
    int ga = rng.binomial(12, std::clamp(205 + edge, 40, 560));
    int gb = rng.binomial(12, std::clamp(190 - edge, 40, 560));
    // Now and then a game gets out of hand: the records of biggest wins and
    // most goals need a few such games.
    if (rng.chance(1)) {
        (edge >= 0 ? ga : gb) = 16 + rng.binomial(4, 500);
        (edge >= 0 ? gb : ga) = rng.binomial(2, 250);
    }
    QVariant extra;
    int winner = ga > gb ? home : (gb > ga ? away : -1);
    if (decisive && winner < 0) {
        const bool homeWins = rng.below(1000) < std::clamp(500 + edge, 200, 800);
        winner = homeWins ? home : away;
        if (rng.chance(400)) {
            (homeWins ? ga : gb) += 1;
            extra = QStringLiteral("aet");
        } else {
            int w = rng.between(3, 5), l = rng.between(1, w - 1);
            if (rng.chance(150)) {  // sudden death
                w = rng.between(6, 9);
                l = w - 1;
            }
            extra = QStringLiteral("pen %1-%2").arg(homeWins ? w : l).arg(homeWins ? l : w);
        }
    }
    gen_.games.push_back({key.tournament, key.phase, spell(home), spell(away), ga, gb, extra});

    totals[home].add(ga, gb);
    totals[away].add(gb, ga);
    if (group) {
        (*group)[home].add(ga, gb);
        (*group)[away].add(gb, ga);
    }
    // The ranking points: Elo with a linear expectation, in whole points.
    const int expected = std::clamp(500 + (a.rating - b.rating) * 5 / 4, 50, 950);
    const int score = ga > gb ? 1000 : (ga == gb ? 500 : 0);
    const int delta = 24 * (score - expected) / 1000;
    a.rating = std::clamp(a.rating + delta, 1, 9999);
    b.rating = std::clamp(b.rating - delta, 1, 9999);
    return winner;
}

std::vector<int> Competition::sortedByTable(const std::vector<int>& players,
                                            const std::map<int, Totals>& t) const {
    std::vector<int> sorted = players;
    std::stable_sort(sorted.begin(), sorted.end(), [&t](int x, int y) {
        const Totals& a = t.at(x);
        const Totals& b = t.at(y);
        if (a.pts() != b.pts()) return a.pts() > b.pts();
        if (a.diff() != b.diff()) return a.diff() > b.diff();
        return a.gs > b.gs;
    });
    return sorted;
}

void Competition::groups(int from, int to, const std::vector<GameKey>& keys,
                         const std::vector<std::pair<QString, QString>>& tables, int legs) {
    const int k = static_cast<int>(keys.size());
    std::vector<std::vector<int>> members(static_cast<size_t>(k));
    for (int i = 0; i <= to - from; ++i) {
        const int lap = i / k, slot = i % k;
        members[static_cast<size_t>(lap % 2 == 0 ? slot : k - 1 - slot)].push_back(
            order[static_cast<size_t>(from - 1 + i)]);
    }
    struct Placed {
        int player, place, seed;
        Totals t;
    };
    std::vector<Placed> placed;
    for (int gi = 0; gi < k; ++gi) {
        const std::vector<int>& m = members[static_cast<size_t>(gi)];
        std::map<int, Totals> group;
        for (int id : m) group[id];
        for (int leg = 0; leg < legs; ++leg)
            for (size_t i = 0; i < m.size(); ++i)
                for (size_t j = i + 1; j < m.size(); ++j) {
                    const bool swap = ((i + j + static_cast<size_t>(leg)) % 2) == 1;
                    play(swap ? m[j] : m[i], swap ? m[i] : m[j], keys[static_cast<size_t>(gi)],
                         false, &group);
                }
        const std::vector<int> table = sortedByTable(m, group);
        for (size_t pos = 0; pos < table.size(); ++pos) {
            const int id = table[pos];
            const int seed =
                static_cast<int>(std::find(order.begin(), order.end(), id) - order.begin());
            placed.push_back({id, static_cast<int>(pos), seed, group.at(id)});
            if (static_cast<size_t>(gi) < tables.size()) {
                Standing row;
                row.tournament = tables[static_cast<size_t>(gi)].second;
                row.p = static_cast<int>(pos) + 1;
                row.player = spell(id);
                row.t = group.at(id);
                gen_.addGroupRow(tables[static_cast<size_t>(gi)].first, row);
            }
        }
    }
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        if (a.place != b.place) return a.place < b.place;
        if (a.t.pts() != b.t.pts()) return a.t.pts() > b.t.pts();
        if (a.t.diff() != b.t.diff()) return a.t.diff() > b.t.diff();
        if (a.t.gs != b.t.gs) return a.t.gs > b.t.gs;
        return a.seed < b.seed;
    });
    for (size_t i = 0; i < placed.size(); ++i)
        order[static_cast<size_t>(from - 1) + i] = placed[i].player;
}

void Competition::knockout(int from, int to, const GameKey& key) {
    const int n = to - from + 1;
    std::vector<int> winners, losers;
    for (int i = 0; i < n / 2; ++i) {
        const int a = order[static_cast<size_t>(from - 1 + i)];
        const int b = order[static_cast<size_t>(to - 1 - i)];
        const int w = play(a, b, key, true, nullptr);
        winners.push_back(w);
        losers.push_back(w == a ? b : a);
    }
    std::copy(winners.begin(), winners.end(), order.begin() + (from - 1));
    std::copy(losers.begin(), losers.end(), order.begin() + (from - 1 + n / 2));
}

void Competition::single(int from, int to, const GameKey& key) {
    play(order[static_cast<size_t>(from - 1)], order[static_cast<size_t>(to - 1)], key, false,
         nullptr);
}

void Competition::league(const GameKey& key, int legs) {
    groups(1, static_cast<int>(order.size()), {key}, {}, legs);
}

std::vector<Standing> Competition::standings(const QString& tournament, int tp,
                                             bool ptsNull) const {
    std::vector<Standing> rows;
    for (size_t i = 0; i < order.size(); ++i) {
        Standing s;
        s.tournament = tournament;
        s.p = static_cast<int>(i) + 1;
        s.player = spell(order[i]);
        auto it = totals.find(order[i]);
        if (it != totals.end()) s.t = it->second;
        s.ptsNull = ptsNull;
        s.tp = tp;
        rows.push_back(s);
    }
    return rows;
}

// ---- Generator ----------------------------------------------------------------

Generator::Generator(const Options& o) : rng(o.seed), options_(o) {
    if (!(o.scale > 0.0) || o.scale > 100.0)
        throw std::invalid_argument("The scale must be more than 0 and at most 100.");
    int year = o.untilYear, month = o.untilMonth;
    if (year == 0 && month == 0) {
        const QDate today = QDate::currentDate();
        year = today.year();
        month = today.month();
    }
    if (month < 1 || month > 12 || year * 12 + month < kFirstYear * 12 + kFirstMonth || year > 2099)
        throw std::invalid_argument(
            "The newest month must lie between November 2001 and December 2099.");
    untilIndex_ = monthIndex(year, month);
    // Tournaments are held up to the newest month, so that its ranking moves;
    // in the current month only on days already past, so that nothing lies
    // in the future of a database made today.
    const QDate today = QDate::currentDate();
    lastEventMonth_ = untilIndex_;
    if (year == today.year() && month == today.month()) {
        lastDayOfLastMonth_ = std::min(28, today.day() - 1);
        if (lastDayOfLastMonth_ < 1) {
            lastEventMonth_ = std::max(0, untilIndex_ - 1);
            lastDayOfLastMonth_ = 28;
        }
    }
    ordinaryCount_ = std::max(6, static_cast<int>(std::lround(400.0 * o.scale)));
    const int playerCount = std::max(72, static_cast<int>(std::lround(600.0 * o.scale)));
    players.resize(static_cast<size_t>(playerCount));
}

void Generator::makePlayers() {
    QSet<QString> taken;
    int totalWeight = 0;
    for (const Country& c : kCountries) totalWeight += c.weight;
    for (size_t i = 0; i < players.size(); ++i) {
        Player& p = players[i];
        if (i < kKnownPlayers.size()) {
            p.name = QString::fromUtf8(kKnownPlayers[i].name);
            p.variant = QString::fromUtf8(kKnownPlayers[i].variant);
            p.country = QString::fromUtf8(kKnownPlayers[i].country);
        } else {
            int r = rng.below(totalWeight);
            const Country* country = &kCountries[0];
            for (const Country& c : kCountries) {
                if (r < c.weight) {
                    country = &c;
                    break;
                }
                r -= c.weight;
            }
            const Language& lang = kLanguages[static_cast<size_t>(country->language)];
            p.country = rng.chance(25) ? QString() : QString::fromUtf8(country->name);
            for (int attempt = 0; p.name.isEmpty() || taken.contains(p.name.toLower()); ++attempt) {
                p.name = QString::fromUtf8(lang.first[static_cast<size_t>(rng.below(14))]) +
                         QLatin1Char(' ');
                if (attempt > 8)
                    p.name += QChar(QLatin1Char(static_cast<char>('A' + rng.below(26)))) +
                              QStringLiteral(". ");
                p.name += QString::fromUtf8(lang.last[static_cast<size_t>(rng.below(16))]);
            }
            if (rng.chance(40)) p.variant = asciiLower(p.name);
            if (p.variant == p.name) p.variant.clear();
        }
        taken.insert(p.name.toLower());
        // Skill from a sum of uniforms: most players average, a few far off.
        p.skill = rng.below(251) + rng.below(251) + rng.below(251) + rng.below(251);
        p.rating = 1000;
        if (i < kKnownPlayers.size()) {
            p.careerFrom = 0;
            p.careerTo = lastEventMonth_;
            p.weight = 2;
            p.skill = 600 + static_cast<int>(i) * 60;
        } else {
            p.careerFrom = rng.between(0, lastEventMonth_);
            int length = 3 + rng.below(24);
            if (rng.chance(450)) length += rng.below(120);
            p.careerTo = std::min(lastEventMonth_, p.careerFrom + length);
        }
    }
}

std::vector<int> Generator::byRating(std::vector<int> ids) const {
    std::stable_sort(ids.begin(), ids.end(), [this](int a, int b) {
        return players[static_cast<size_t>(a)].rating > players[static_cast<size_t>(b)].rating;
    });
    return ids;
}

// n different players for a tournament in that month: mostly those whose
// playing years include it, the host country's players first of all.
std::vector<int> Generator::pick(int n, int month, const QString& host) {
    std::vector<qint64> weight(players.size());
    qint64 total = 0;
    for (size_t i = 0; i < players.size(); ++i) {
        const Player& p = players[i];
        const int distance = month < p.careerFrom ? p.careerFrom - month
                             : month > p.careerTo ? month - p.careerTo
                                                  : 0;
        qint64 w = distance == 0 ? 100 : std::max(1, 40 - distance);
        if (!host.isEmpty() && p.country == host) w *= 6;
        weight[i] = w * p.weight;
        total += weight[i];
    }
    std::vector<int> chosen;
    n = std::min(n, static_cast<int>(players.size()));
    while (static_cast<int>(chosen.size()) < n) {
        qint64 r = static_cast<qint64>(rng.next() % static_cast<quint64>(total));
        size_t i = 0;
        while (r >= weight[i]) r -= weight[i++];
        chosen.push_back(static_cast<int>(i));
        total -= weight[i];
        weight[i] = 0;
    }
    return chosen;
}

void Generator::makeEvents() {
    for (int n = 1; n <= 11; ++n) {
        const auto& d = kWorldCupDays[static_cast<size_t>(n - 1)];
        events_.push_back({QDate(d[0], d[1], d[2]), EventKind::WorldCup, n, {}, {}});
    }
    for (size_t i = 0; i < engine::specialTournaments().size(); ++i)
        events_.push_back({engine::specialTournaments()[i].date(),
                           EventKind::Special,
                           static_cast<int>(i),
                           {},
                           {}});
    events_.push_back({kGroningenDay, EventKind::Groningen, 0, {}, {}});
    // Games the maintainer entered without registering the tournament.
    events_.push_back(
        {QDate(2008, 6, 14), EventKind::Friendly, 0, QStringLiteral("Friendly Match"), {}});
    std::erase_if(events_, [this](const Event& e) { return e.month() > lastEventMonth_; });

    int totalWeight = 0;
    for (const Country& c : kCountries) totalWeight += c.weight;
    // Recent tournaments, so that active players exist at every size.
    const int recentFrom = std::max(0, lastEventMonth_ - 23);
    const int recent =
        std::max(2, ordinaryCount_ * (lastEventMonth_ - recentFrom + 1) / (lastEventMonth_ + 1));
    int made = 0;
    while (made < ordinaryCount_) {
        int month;
        if (made < recent) {
            month = rng.between(recentFrom, lastEventMonth_);
        } else {
            // The community was busiest in its first ten years.
            do month = rng.between(0, lastEventMonth_);
            while (month > 130 && rng.chance(450));
        }
        const int absolute = kFirstYear * 12 + kFirstMonth - 1 + month;
        const QDate date(absolute / 12, absolute % 12 + 1,
                         rng.between(1, month == lastEventMonth_ ? lastDayOfLastMonth_ : 28));
        int r = rng.below(totalWeight);
        const Country* country = &kCountries[0];
        for (const Country& c : kCountries) {
            if (r < c.weight) {
                country = &c;
                break;
            }
            r -= c.weight;
        }
        int cities = 0;
        while (cities < 4 && country->cities[static_cast<size_t>(cities)]) ++cities;
        const QString city =
            QString::fromUtf8(country->cities[static_cast<size_t>(rng.below(cities))]);
        const int kind = rng.below(1000);
        EventKind k = EventKind::League;
        if (kind < 110 && made + 2 <= ordinaryCount_)
            k = EventKind::LeagueAndCup;
        else if (kind < 160)
            k = EventKind::Cup;
        events_.push_back({date, k, 0, city, QString::fromUtf8(country->name)});
        made += k == EventKind::LeagueAndCup ? 2 : 1;
    }
    std::stable_sort(events_.begin(), events_.end(),
                     [](const Event& a, const Event& b) { return a.date < b.date; });
    // Each town numbers its tournaments in the order they were held.
    std::map<QString, int> editions;
    for (Event& e : events_)
        if (e.kind == EventKind::League || e.kind == EventKind::LeagueAndCup ||
            e.kind == EventKind::Cup)
            e.name += QLatin1Char(' ') + roman(++editions[e.name]);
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
        it = groupTables.end() - 1;
    }
    it->rows.push_back(std::move(row));
}

void Generator::runLeague(const Event& e, bool withCup) {
    const int n = rng.between(6, 16);
    const int legs = rng.chance(300) ? 2 : 1;
    const bool equalTeams = e.date.year() >= 2006 && rng.chance(200);
    std::vector<int> roster = byRating(pick(n, e.month(), e.host));
    const int tp = addTp(e.name, e.date, e.host, n, equalTeams, false);
    Competition c(*this, roster, e.month(), true);
    c.league({e.name, QVariant()}, legs);
    for (Standing& s : c.standings(e.name, tp, false)) tables.push_back(s);
    if (withCup) {
        // The same meeting's cup, among its best players.
        std::vector<int> cupPlayers(c.order.begin(), c.order.begin() + std::min(n, 8));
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
    const int tp = addTp(name, date, host, n, false, true);
    Competition c(*this, std::move(roster), monthIndex(date), true);
    const GameKey key{name, QVariant()};
    std::map<int, int> place;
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
    for (size_t i = 0; i < rows.size(); ++i) rows[i].p = place[c.order[i]];
    tables.insert(tables.end(), rows.begin(), rows.end());
}

std::pair<int, int> parseRange(const QString& label) {
    if (label == QLatin1String("Final")) return {1, 2};
    if (label == QLatin1String("Semi Finals")) return {1, 4};
    if (label == QLatin1String("Quarter Finals")) return {1, 8};
    static const QRegularExpression places(QStringLiteral("^(?:Positions|Places) (\\d+)-(\\d+)$"));
    static const QRegularExpression placeFinal(
        QStringLiteral("^(\\d+)(?:st|nd|rd|th) Place Final$"));
    QRegularExpressionMatch m = places.match(label);
    if (m.hasMatch()) return {m.captured(1).toInt(), m.captured(2).toInt()};
    m = placeFinal.match(label);
    if (m.hasMatch()) return {m.captured(1).toInt(), m.captured(1).toInt() + 1};
    return {0, 0};
}

bool ruleMatches(const RangeRule& r, int worldCup, const QString& label) {
    if (r.worldCup != worldCup) return false;
    const QLatin1String rule(r.label);
    return label == rule || label.startsWith(rule + QLatin1Char(' '));
}

std::pair<int, int> worldCupRange(int worldCup, const QString& label, const QString& phase) {
    for (const RangeRule& r : kRangeRules)
        if (ruleMatches(r, worldCup, label)) return {r.from, r.to};
    for (const RangeRule& r : kLateRangeRules)
        if (ruleMatches(r, worldCup, label)) return {r.from, r.to};
    const auto range = parseRange(phase);
    if (range.first == 0)
        throw std::logic_error(QStringLiteral("no plan for World Cup %1 phase '%2'")
                                   .arg(worldCup)
                                   .arg(label)
                                   .toStdString());
    return range;
}

bool isGroupLabel(const QString& label) { return label.contains(QLatin1String("Group")); }
QString groupRound(const QString& label) {
    return label.left(label.lastIndexOf(QLatin1String("Group")));
}

void Generator::runWorldCup(const Event& e) {
    const int n = e.index;
    const WorldCupInfo& wc = engine::worldCups()[static_cast<size_t>(n - 1)];
    const int size = kWorldCupSize[static_cast<size_t>(n - 1)];
    const int cupSize = n == 5 ? kWorldCupVCupSize : 0;
    const std::vector<int> roster = byRating(pick(size + cupSize, e.month(), {}));
    const QString name = QString::fromLatin1(wc.name);
    const int tp =
        addTp(name, e.date, QString::fromLatin1(engine::kWorldCupHost), size, false, false);
    Competition first(*this, std::vector<int>(roster.begin(), roster.begin() + size), e.month(),
                      true);
    std::unique_ptr<Competition> cup;
    int cupTp = -1;
    if (cupSize > 0) {
        cupTp = addTp(QString::fromLatin1(engine::kWorldCupVCupTournament), e.date,
                      QString::fromLatin1(engine::kWorldCupHost), cupSize, false, false);
        cup = std::make_unique<Competition>(
            *this, std::vector<int>(roster.begin() + size, roster.end()), e.month(), true);
    }
    const QStringList labels = engine::worldCupPhases(n);
    const QString groupTable = QString::fromLatin1(wc.groupTable);
    for (qsizetype i = 0; i < labels.size(); ++i) {
        const QString& label = labels[i];
        if (label == QLatin1String(engine::kAllGamesPhase)) continue;
        const engine::PhaseGames where = engine::worldCupPhaseGames(n, label);
        Competition& c = where.tournament == name ? first : *cup;
        const auto [from, to] = worldCupRange(n, label, where.phase);
        if (isGroupLabel(label)) {
            std::vector<GameKey> keys;
            std::vector<std::pair<QString, QString>> tablesOf;
            qsizetype j = i;
            for (; j < labels.size() && isGroupLabel(labels[j]) &&
                   groupRound(labels[j]) == groupRound(label);
                 ++j) {
                const engine::PhaseGames g = engine::worldCupPhaseGames(n, labels[j]);
                keys.push_back({g.tournament, g.phase});
                tablesOf.emplace_back(groupTable, engine::worldCupGroupKey(labels[j]));
            }
            c.groups(from, to, keys, tablesOf);
            i = j - 1;
        } else if (label == QLatin1String("Game of Shame")) {
            c.single(from, to, {where.tournament, where.phase});
        } else {
            c.knockout(from, to, {where.tournament, where.phase});
        }
    }
    for (Standing& s : first.standings(name, tp, false)) tables.push_back(s);
    if (cup)
        for (Standing& s :
             cup->standings(QString::fromLatin1(engine::kWorldCupVCupTournament), cupTp, false))
            tables.push_back(s);
}

void Generator::runSpecial(const Event& e) {
    const SpecialTournament& t = engine::specialTournaments()[static_cast<size_t>(e.index)];
    const SpecialPlan& plan = kSpecialPlans[static_cast<size_t>(e.index)];
    const QString host = QString::fromUtf8(plan.host);
    const int tp = addTp(QString::fromUtf8(plan.name), e.date, host, plan.players, false, false);
    Competition c(*this, byRating(pick(plan.players, e.month(), host)), e.month(), true);
    auto keyOf = [&t](int index) -> GameKey {
        const QString game = QString::fromLatin1(t.games[static_cast<size_t>(index)]);
        if (t.gamesTournament) return {QString::fromLatin1(t.gamesTournament), game};
        return {game, QVariant()};
    };
    for (const SpecialStep& step : plan.steps) {
        if (step.count == 0) break;
        if (step.first > 0) {
            c.knockout(step.from, step.to, keyOf(step.first));
            continue;
        }
        std::vector<GameKey> keys;
        std::vector<std::pair<QString, QString>> tablesOf;
        for (int g = step.first; g < step.first + step.count; ++g) {
            keys.push_back(keyOf(g));
            // The panel's round that shows this group names its table and key.
            for (const engine::SpecialRound& r : t.rounds)
                if (r.table && std::string_view(r.table) != "tables" &&
                    std::string_view(r.gamesKey) == t.games[static_cast<size_t>(g)])
                    tablesOf.emplace_back(QString::fromLatin1(r.table),
                                          QString::fromLatin1(r.tableKey));
        }
        c.groups(step.from, step.to, keys, tablesOf);
    }
    for (Standing& s : c.standings(QString::fromLatin1(t.tablesName), tp, false))
        tables.push_back(s);
}

// Groningen VII: a league in two rounds with playouts and playoffs, and a cup
// beside it, stored as a tournament of its own.
void Generator::runGroningen(const Event& e) {
    const QString name = QStringLiteral("Groningen VII");
    const QString host = QStringLiteral("Netherlands");
    const int tp = addTp(name, e.date, host, kGroningenPlayers, false, false);
    Competition c(*this, byRating(pick(kGroningenPlayers, e.month(), host)), e.month(), true);
    c.league({name, QStringLiteral("League Round 1")}, 1);
    c.groups(1, 6, {{name, QStringLiteral("League Round 2")}});
    c.groups(7, 12, {{name, QStringLiteral("League Playouts")}});
    c.knockout(1, 4, {name, QStringLiteral("League Playoffs")});
    c.knockout(1, 2, {name, QStringLiteral("League Playoffs")});
    for (Standing& s : c.standings(name, tp, false)) tables.push_back(s);
    std::vector<int> cupPlayers(c.order.begin(), c.order.begin() + 8);
    rng.shuffle(cupPlayers);
    runCup(name + QStringLiteral(" Cup"), e.date, host, cupPlayers);
}

void Generator::runFriendly(const Event& e) {
    Competition c(*this, pick(2, e.month(), {}), e.month(), false);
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

// A player is ranked from his first tournament on, as long as his latest one
// is at most two years back.
void Generator::snapshot(int month) {
    for (Player& p : players) {
        const bool ranked = p.firstMonth >= 0 && month - p.lastMonth <= 24;
        p.months.push_back(ranked ? static_cast<qint16>(std::min(p.rating, 32767)) : qint16(-1));
    }
}

void Generator::run() {
    makePlayers();
    makeEvents();
    size_t next = 0;
    for (int m = 0; m <= untilIndex_; ++m) {
        while (next < events_.size() && events_[next].month() == m) runEvent(events_[next++]);
        snapshot(m);
    }
}

Summary Generator::write(const QString& path) const {
    auto db = db::Database::create(path);
    db::Transaction tx(*db);
    const int months = untilIndex_ + 1;

    QString rankings = QStringLiteral(
        "CREATE TABLE rankings (r INTEGER, player TEXT COLLATE NOCASE, country TEXT COLLATE "
        "NOCASE, "
        "firstplayed TEXT COLLATE NOCASE, activity INTEGER, profile TEXT COLLATE NOCASE, "
        "address TEXT COLLATE NOCASE");
    for (int m = 0; m < months; ++m) rankings += QStringLiteral(", %1 INTEGER").arg(monthColumn(m));
    rankings += QLatin1Char(')');
    db->execute(rankings);
    const QString standingColumns = QStringLiteral(
        "tournament TEXT COLLATE NOCASE, p INTEGER, player TEXT COLLATE NOCASE, g INTEGER, "
        "w INTEGER, d INTEGER, l INTEGER, gs INTEGER, gc INTEGER, pts INTEGER");
    db->execute(QStringLiteral("CREATE TABLE tables (%1, chrono INTEGER)").arg(standingColumns));
    db->execute(QStringLiteral(
        "CREATE TABLE scores (id INTEGER PRIMARY KEY, tournament TEXT COLLATE NOCASE, "
        "phase TEXT COLLATE NOCASE, [TEAM A] TEXT COLLATE NOCASE, [TEAM B] TEXT COLLATE NOCASE, "
        "A INTEGER, B INTEGER, EXTRA TEXT COLLATE NOCASE)"));
    db->execute(QStringLiteral(
        "CREATE TABLE [tournament players] (tournament TEXT COLLATE NOCASE, [date] TEXT, "
        "country TEXT COLLATE NOCASE, chrono INTEGER, players INTEGER, equalteams INTEGER, "
        "[Cup?] INTEGER)"));
    QStringList groupNames;
    for (const WorldCupInfo& wc : engine::worldCups())
        groupNames << QString::fromLatin1(wc.groupTable);
    for (const SpecialTournament& t : engine::specialTournaments())
        groupNames << QString::fromLatin1(t.groupTable);
    for (const QString& g : groupNames)
        db->execute(QStringLiteral("CREATE TABLE [%1] (%2)").arg(g, standingColumns));

    // Players in the order the maintainer added them: by their first tournament.
    std::vector<size_t> playerOrder(players.size());
    for (size_t i = 0; i < players.size(); ++i) playerOrder[i] = i;
    std::stable_sort(playerOrder.begin(), playerOrder.end(), [this](size_t a, size_t b) {
        const int fa = players[a].firstMonth < 0 ? 1 << 20 : players[a].firstMonth;
        const int fb = players[b].firstMonth < 0 ? 1 << 20 : players[b].firstMonth;
        return fa < fb;
    });
    {
        QString sql = QStringLiteral("INSERT INTO rankings VALUES (?, ?, ?, ?, ?, ?, ?");
        for (int m = 0; m < months; ++m) sql += QStringLiteral(", ?");
        sql += QLatin1Char(')');
        db::Statement st = db->prepare(sql);
        int r = 0;
        for (size_t idx : playerOrder) {
            const Player& p = players[idx];
            st.bind(1, ++r);
            st.bind(2, p.name);
            st.bind(3, nullable(p.country));
            st.bind(4, p.firstMonth < 0 ? QVariant() : QVariant(monthColumn(p.firstMonth)));
            st.bind(5, p.firstMonth < 0 ? 99 : untilIndex_ - p.lastMonth);
            st.bind(6, QVariant());
            QString address;
            if (r % 4 == 1) {
                for (QChar c : p.name)
                    if (c.unicode() < 128 && (c.isLetter() || c == QLatin1Char(' ')))
                        address += c == QLatin1Char(' ') ? QLatin1Char('.') : c.toLower();
                address += QStringLiteral("@example.org");
            }
            st.bind(7, nullable(address));
            for (int m = 0; m < months; ++m)
                st.bind(8 + m, static_cast<int>(p.months[static_cast<size_t>(m)]));
            st.run();
            st.reset();
        }
    }
    {
        db::Statement st = db->prepare(
            QStringLiteral("INSERT INTO [tournament players] VALUES (?, ?, ?, ?, ?, ?, ?)"));
        for (size_t i = 0; i < tps.size(); ++i) {
            const TpRow& t = tps[i];
            st.bindAll({t.tournament, t.date.toString(QStringLiteral("yyyy-MM-dd")), t.country,
                        static_cast<int>(i) + 1, t.players, t.equalTeams ? -1 : 0, t.cup ? -1 : 0});
            st.run();
            st.reset();
        }
    }
    auto bindStanding = [](db::Statement& st, const Standing& s) {
        st.bindAll({s.tournament, s.p, s.player, s.t.g, s.t.w, s.t.d, s.t.l, s.t.gs, s.t.gc,
                    s.ptsNull ? QVariant() : QVariant(s.t.pts())});
    };
    {
        db::Statement st = db->prepare(
            QStringLiteral("INSERT INTO tables VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        for (const Standing& s : tables) {
            bindStanding(st, s);
            st.bind(11, s.tp + 1);
            st.run();
            st.reset();
        }
    }
    {
        db::Statement st =
            db->prepare(QStringLiteral("INSERT INTO scores VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
        int id = 0;
        for (const GameRow& g : games) {
            st.bindAll({++id, g.tournament, g.phase, g.a, g.b, g.ga, g.gb, g.extra});
            st.run();
            st.reset();
        }
    }
    for (const GroupTable& g : groupTables) {
        db::Statement st = db->prepare(
            QStringLiteral("INSERT INTO [%1] VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)").arg(g.name));
        for (const Standing& s : g.rows) {
            bindStanding(st, s);
            st.run();
            st.reset();
        }
    }
    db->execute(
        QStringLiteral("CREATE UNIQUE INDEX rankings_player ON rankings (player COLLATE NOCASE);"
                       "CREATE INDEX tables_player ON tables (player COLLATE NOCASE);"
                       "CREATE INDEX tables_tournament ON tables (tournament COLLATE NOCASE);"
                       "CREATE INDEX scores_tournament ON scores (tournament COLLATE NOCASE);"
                       "CREATE INDEX scores_team_a ON scores ([TEAM A] COLLATE NOCASE);"
                       "CREATE INDEX scores_team_b ON scores ([TEAM B] COLLATE NOCASE);"
                       "CREATE UNIQUE INDEX tournament_players_tournament ON [tournament players] "
                       "(tournament COLLATE NOCASE);"));
    tx.commit();
    return {static_cast<int>(players.size()), static_cast<int>(tps.size()),
            static_cast<int>(games.size()), months};
}

}  // namespace

Summary generate(const QString& path, const Options& options) {
    const QFileInfo target(path);
    if (target.isDir())
        throw std::runtime_error(QStringLiteral("'%1' is a folder.").arg(path).toStdString());
    Generator gen(options);
    gen.run();

    QString temp;
    for (int i = 0;; ++i) {
        temp = target.absoluteDir().filePath(QStringLiteral(".%1.%2-%3.tmp")
                                                 .arg(target.fileName())
                                                 .arg(QCoreApplication::applicationPid())
                                                 .arg(i));
        if (!QFileInfo::exists(temp)) break;
    }
    auto removeTemp = [&temp] {
        QFile::remove(temp);
        QFile::remove(temp + QStringLiteral("-journal"));
    };
    Summary summary;
    try {
        summary = gen.write(temp);
    } catch (...) {
        removeTemp();
        throw;
    }
    // rename() replaces the old file in one step: readers see the old
    // database or the new one, never half of one.
    if (std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(path).constData()) !=
        0) {
        removeTemp();
        throw std::runtime_error(QStringLiteral("The sample database could not be written to '%1'.")
                                     .arg(path)
                                     .toStdString());
    }
    return summary;
}

}  // namespace orvex::sample
