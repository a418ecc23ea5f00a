#pragma once
// The fixed names of the tournament data: the eleven World Cups with their
// phase lists, and the tournaments played in a format of their own. The
// views, the statistics and the sample generator all read these tables; the
// labels must stay letter for letter as the maintainer's database writes
// them, since they are the keys of the games and of the group tables.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <span>

namespace orvex::engine {

// The last entry of every World Cup's phase list: the whole World Cup.
inline constexpr const char* kAllGamesPhase = "All games (final results)";
// The cup played inside World Cups IV and V.
inline constexpr const char* kOrvexCupName = "Orvex Cup";
// World Cup V's cup is a tournament of its own.
inline constexpr const char* kWorldCupVCupTournament = "World Cup V Orvex Cup";
// Host value of World Cups in [tournament players]; not a host country.
inline constexpr const char* kWorldCupHost = "WC";

struct WorldCupInfo {
    int number;                           // 1 to 11
    const char* name;                     // tournament name: "World Cup I"
    const char* listItem;                 // item of cmbWC(0): "World Cup I (Dartford)"
    const char* groupTable;               // group-standings table: "World Cup I Tables"
    const char* venue;                    // "Dartford"
    std::span<const char* const> phases;  // the phase list, in order
};

// World Cup number n (1 to 11) is element n - 1.
const std::array<WorldCupInfo, 11>& worldCups();
// The phase labels of World Cup number (1 to 11), in order; empty otherwise.
QStringList worldCupPhases(int number);
// "World Cup " and the number in roman numerals; empty outside 1 to 11.
QString worldCupName(int number);
// The number of a World Cup's tournament name (any case), 0 when none.
int worldCupNumber(const QString& name);

// The key of a phase's rows in the World Cup's group table: "Group 33-40" for
// "Fun Cup - Group 33-40" (any case), otherwise the label's last seven
// characters (all of it when shorter): "Round 1 - Group A" gives "Group A",
// "Quarter Finals" gives " Finals".
QString worldCupGroupKey(const QString& label);

// Where a World Cup phase's games stand in `scores`. World Cup V's cup phases
// ("Orvex Cup ..." in any case) belong to "World Cup V Orvex Cup", under the
// label less the cup's name and the blank after it; every other phase is
// stored under the World Cup's name with the label as phase. The whole-World
// Cup entry gives an empty phase (every game of the tournament).
struct PhaseGames {
    QString tournament;
    QString phase;
};
PhaseGames worldCupPhaseGames(int number, const QString& label);

// How a round of a special tournament's panel finds its games in `scores`.
enum class GamesMatch {
    Equal,      // tournament = key
    Like,       // tournament LIKE key (a fixed pattern with '%')
    Phase,      // tournament = the panel's games tournament and phase = key
    AllPhases,  // tournament = the panel's games tournament, every phase
};

struct SpecialRound {
    const char* item;      // item of the round combo
    const char* table;     // standings table, nullptr: not a league round
    const char* tableKey;  // value of `tournament` in that table
    GamesMatch match;
    const char* gamesKey;  // tournament, pattern or phase (see match)
};

// The five tournaments whose games stand under one name per phase (Homburg II
// under one name with the phase in `phase`). Recognised by the name, in any
// case, and the date of their [tournament players] row.
struct SpecialTournament {
    const char* upperName;   // "MILAN"
    int year, month, day;    // the day it was held
    const char* tablesName;  // its final standings in `tables`: "MILAN", "Milan V"
    const char* groupTable;  // "Milan Tables" (written in brackets in SQL)
    // Homburg II only: the one value of scores.tournament; its games names
    // below are then phases. nullptr for the others, whose games names are
    // values of scores.tournament.
    const char* gamesTournament;
    std::span<const char* const> games;      // per-phase game names, in order
    std::span<const char* const> groupKeys;  // keys of the group table, in order
    // The Tournaments view's panel.
    const char* panel;                     // "fraMilan"
    const char* description;               // caption of the panel's description label
    bool gamesHaveExtra;                   // the games grid has the "Ext" column
    std::span<const SpecialRound> rounds;  // the round combo, item 0 "Overall"

    QDate date() const { return QDate(year, month, day); }
};

const std::array<SpecialTournament, 5>& specialTournaments();

// Groningen VII is recognised by its name alone, any date; its panel shows
// diagrams, and its games are those of every tournament whose name begins
// with it.
inline constexpr const char* kGroningenUpperName = "GRONINGEN VII";
// Its games stand under this name with the phase in `phase`; its cup was
// played as a tournament of its own.
inline constexpr const char* kGroningenTournament = "Groningen VII";
inline constexpr const char* kGroningenCupTournament = "Groningen VII Cup";
inline constexpr const char* kGroningenPanel = "fraGroningen";
inline constexpr const char* kGroningenDescription =
    "Groningen VII (held on 13/7/2002) had a not very often seen form, consisting of two "
    "rounds, playout and playoff matches and it also had a cup competition. Select the phase "
    "you want to see below:";
inline constexpr const char* kGroningenViewerCaption = "Groningen Cup";
struct GroningenRound {
    const char* caption;  // button chbRounds(i)
    const char* bitmap;   // diagram passed to the viewer
};
const std::array<GroningenRound, 5>& groningenRounds();

// The view tests isGroningen() first, then findSpecialTournament(). Names
// compare as the database compares them (text::sameName).
bool isGroningen(const QString& name);
// The special tournament of a [tournament players] row: its name is
// upperName in any case and its stored [date] is that day at midnight. nullptr
// for any other tournament (also a Null or other date).
const SpecialTournament* findSpecialTournament(const QString& name, const QDateTime& date);

}  // namespace orvex::engine
