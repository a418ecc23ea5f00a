/*
 * Holds the fixed catalogue of World Cups, special tournaments and Groningen rounds, with the
 * lookups that lead from a number, name, date or label to it. Phase lists are built into the World
 * Cup table, and game names, group keys and rounds into the special tournaments' table. The
 * strings double as display labels and as keys of stored data, so a change in spelling can part a
 * label from its games. Numbers and names that match nothing give an empty result, 0 or null
 * rather than an error.
 */
#include "engine/TournamentNames.h"

#include "platform/text/CaseFold.h"

namespace orvex::engine {

namespace {

// The World Cups view's phase lists, label for label; they differ in small
// points ("Positions" in V, "Places" later; VIII writes its groups without
// the dash) that the stored games follow.
constexpr std::array<const char*, 9> kPhasesI{
    "Round 1 - Group A", "Round 1 - Group B", "Round 1 - Group C",
    "Round 1 - Group D", "Round 2 - Group E", "Round 2 - Group F",
    "Round 2 - Group G", "Round 2 - Group H", "All games (final results)",
};
// The second round and the playouts carry on the group letters of the first round.
// worldCupGroupKey keeps just the last seven characters of a label, so a letter used twice in one
// list would make two groups share a key. In every list here the declared size must equal the
// number of labels: too few would still compile and leave null pointers at the end, which
// worldCupPhases would pass on as blank labels.
constexpr std::array<const char*, 17> kPhasesII{
    "Round 1 - Group A",
    "Round 1 - Group B",
    "Round 1 - Group C",
    "Round 1 - Group D",
    "Round 2 - Group E",
    "Round 2 - Group F",
    "Round 2 - Group G",
    "Round 2 - Group H",
    "Quarter Finals",
    "Semi Finals",
    "3rd Place Final",
    "Final",
    "Playouts Round 1 Group I",
    "Playouts Round 1 Group J",
    "Playouts Semi Finals",
    "Playouts Final",
    "All games (final results)",
};
// The playout groups take the letters W to Z, clear of A to H, so their shortened keys stay
// distinct.
constexpr std::array<const char*, 19> kPhasesIII{
    "Round 1 - Group A",    "Round 1 - Group B", "Round 1 - Group C",         "Round 1 - Group D",
    "Round 2 - Group E",    "Round 2 - Group F", "Round 2 - Group G",         "Round 2 - Group H",
    "Quarter Finals",       "Semi Finals",       "3rd Place Final",           "Final",
    "Playouts Group W",     "Playouts Group X",  "Playouts Group Y",          "Playouts Group Z",
    "Playouts Semi Finals", "Playouts Final",    "All games (final results)",
};
// The Orvex Cup phases here belong to World Cup IV itself: worldCupPhaseGames splits off the cup
// only for number 5, so these labels are passed on whole, prefix included.
constexpr std::array<const char*, 26> kPhasesIV{
    "Round 1 - Group A",
    "Round 1 - Group B",
    "Round 1 - Group C",
    "Round 1 - Group D",
    "Round 1 - Group E",
    "Round 1 - Group F",
    "Round 2 - Group G",
    "Round 2 - Group H",
    "Round 2 - Group I",
    "Round 2 - Group J",
    "Round 2 - Group K",
    "Round 2 - Group L",
    "Round 2 - Group M",
    "Round 2 - Group N",
    "Round 3",
    "Quarter Finals",
    "Semi Finals",
    "3rd Place Final",
    "Final",
    "Orvex Cup - Round 1",
    "Orvex Cup - Round 2",
    "Orvex Cup - Quarter Finals",
    "Orvex Cup - Semi Finals",
    "Orvex Cup - 3rd Place Final",
    "Orvex Cup - Final",
    "All games (final results)",
};
constexpr std::array<const char*, 48> kPhasesV{
    "Round 1 - Group A",
    "Round 1 - Group B",
    "Round 1 - Group C",
    "Round 1 - Group D",
    "Round 1 - Group E",
    "Round 1 - Group F",
    "Round 1 - Group G",
    "Round 1 - Group H",
    "Positions 17-32",
    "Positions 25-32",
    "Positions 29-32",
    "31st Place Final",
    "29th Place Final",
    "Positions 25-28",
    "27th Place Final",
    "25th Place Final",
    "Positions 17-24",
    "Positions 21-24",
    "23rd Place Final",
    "21st Place Final",
    "Positions 17-20",
    "19th Place Final",
    "17th Place Final",
    "Round 3",
    "Positions 9-16",
    "Positions 13-16",
    "15th Place Final",
    "13th Place Final",
    "Positions 9-12",
    "11th Place Final",
    "9th Place Final",
    "Quarter Finals",
    "Positions 5-8",
    "7th Place Final",
    "5th Place Final",
    "Semi Finals",
    "3rd Place Final",
    "Final",
    "Orvex Cup Round 1 - Group I",
    "Orvex Cup Round 1 - Group J",
    "Orvex Cup Round 1 - Group K",
    "Orvex Cup Round 1 - Group L",
    "Orvex Cup Round 2",
    "Orvex Cup Quarter Finals",
    "Orvex Cup Semi Finals",
    "Orvex Cup 3rd Place Final",
    "Orvex Cup Final",
    "All games (final results)",
};
// Round 2 has no groups here, so A to D are the only group keys. The order is the one
// worldCupPhases hands out, and it is not uniform between lists: this one puts the 25th place
// final before the 27th, the previous one the other way round.
constexpr std::array<const char*, 49> kPhasesVI{
    "Round 1 - Group A",
    "Round 1 - Group B",
    "Round 1 - Group C",
    "Round 1 - Group D",
    "Round 2",
    "Quarter Finals",
    "Semi Finals",
    "3rd Place Final",
    "Final",
    "Places 5-8",
    "5th Place Final",
    "7th Place Final",
    "Places 9-16",
    "Places 13-16",
    "15th Place Final",
    "13th Place Final",
    "Places 9-12",
    "11th Place Final",
    "9th Place Final",
    "Places 17-32",
    "Places 29-32",
    "31st Place Final",
    "29th Place Final",
    "Places 25-28",
    "25th Place Final",
    "27th Place Final",
    "Places 17-24",
    "Places 21-24",
    "23rd Place Final",
    "21st Place Final",
    "Places 17-20",
    "19th Place Final",
    "17th Place Final",
    "Places 33-48",
    "Places 41-48",
    "47th Place Final",
    "45th Place Final",
    "Game of Shame",
    "Places 41-44",
    "43rd Place Final",
    "41st Place Final",
    "Places 33-40",
    "Places 37-40",
    "39th Place Final",
    "37th Place Final",
    "Places 33-36",
    "35th Place Final",
    "33rd Place Final",
    "All games (final results)",
};
// Matches the list of VI down to the 17th place final; below that come two labels of its own
// instead of the bracket for places 33 to 48. The Fun Cup label is the one group whose key is not
// its last seven characters, and worldCupGroupKey treats it separately.
constexpr std::array<const char*, 36> kPhasesVII{
    "Round 1 - Group A",
    "Round 1 - Group B",
    "Round 1 - Group C",
    "Round 1 - Group D",
    "Round 2",
    "Quarter Finals",
    "Semi Finals",
    "3rd Place Final",
    "Final",
    "Places 5-8",
    "5th Place Final",
    "7th Place Final",
    "Places 9-16",
    "Places 13-16",
    "15th Place Final",
    "13th Place Final",
    "Places 9-12",
    "11th Place Final",
    "9th Place Final",
    "Places 17-32",
    "Places 29-32",
    "31st Place Final",
    "29th Place Final",
    "Places 25-28",
    "25th Place Final",
    "27th Place Final",
    "Places 17-24",
    "Places 21-24",
    "23rd Place Final",
    "21st Place Final",
    "Places 17-20",
    "19th Place Final",
    "17th Place Final",
    "Game of Shame",
    "Fun Cup - Group 33-40",
    "All games (final results)",
};
// The missing dash does no harm to the group keys: "Round 1 Group A" and "Round 1 - Group A" both
// end in "Group A". The Silver and Bronze Cup groups go on with I, J and K.
constexpr std::array<const char*, 35> kPhasesVIII{
    "Round 1 Group A",
    "Round 1 Group B",
    "Round 1 Group C",
    "Round 1 Group D",
    "Round 2 Group E",
    "Round 2 Group F",
    "Round 2 Group G",
    "Round 2 Group H",
    "Silver Cup Group I",
    "Silver Cup Group J",
    "Bronze Cup Group K",
    "Quarter Finals",
    "Semi Finals",
    "3rd Place Final",
    "Final",
    "Places 5-8",
    "5th Place Final",
    "7th Place Final",
    "Places 9-16",
    "Places 13-16",
    "Places 9-12",
    "9th Place Final",
    "11th Place Final",
    "13th Place Final",
    "15th Place Final",
    "17th Place Final",
    "19th Place Final",
    "21st Place Final",
    "23rd Place Final",
    "25th Place Final",
    "27th Place Final",
    "29th Place Final",
    "31st Place Final",
    "40th Place Final",
    "All games (final results)",
};
constexpr std::array<const char*, 27> kPhasesIX{
    "Round 1 - Group A",
    "Round 1 - Group B",
    "Round 1 - Group C",
    "Round 1 - Group D",
    "Round 2 - Group E",
    "Round 2 - Group F",
    "Round 2 - Group G",
    "Round 2 - Group H",
    "Silver Cup - Group I",
    "Bronze Cup - Group J",
    "Quarter Finals",
    "Semi Finals",
    "3rd Place Final",
    "Final",
    "Places 5-8",
    "5th Place Final",
    "7th Place Final",
    "Places 9-16",
    "Places 13-16",
    "Places 9-12",
    "9th Place Final",
    "11th Place Final",
    "13th Place Final",
    "15th Place Final",
    "17th Place Final",
    "33rd Place Final",
    "All games (final results)",
};
// Differs from the list of IX in a single label: the Bronze Cup group is K, not J. The two lists
// therefore cannot be merged without changing a group key.
constexpr std::array<const char*, 27> kPhasesX{
    "Round 1 - Group A",
    "Round 1 - Group B",
    "Round 1 - Group C",
    "Round 1 - Group D",
    "Round 2 - Group E",
    "Round 2 - Group F",
    "Round 2 - Group G",
    "Round 2 - Group H",
    "Silver Cup - Group I",
    "Bronze Cup - Group K",
    "Quarter Finals",
    "Semi Finals",
    "3rd Place Final",
    "Final",
    "Places 5-8",
    "5th Place Final",
    "7th Place Final",
    "Places 9-16",
    "Places 13-16",
    "Places 9-12",
    "9th Place Final",
    "11th Place Final",
    "13th Place Final",
    "15th Place Final",
    "17th Place Final",
    "33rd Place Final",
    "All games (final results)",
};
// The list of IX without its Silver and Bronze Cup groups; the remaining labels and their order
// are the same.
constexpr std::array<const char*, 25> kPhasesXI{
    "Round 1 - Group A",
    "Round 1 - Group B",
    "Round 1 - Group C",
    "Round 1 - Group D",
    "Round 2 - Group E",
    "Round 2 - Group F",
    "Round 2 - Group G",
    "Round 2 - Group H",
    "Quarter Finals",
    "Semi Finals",
    "3rd Place Final",
    "Final",
    "Places 5-8",
    "5th Place Final",
    "7th Place Final",
    "Places 9-16",
    "Places 13-16",
    "Places 9-12",
    "9th Place Final",
    "11th Place Final",
    "13th Place Final",
    "15th Place Final",
    "17th Place Final",
    "33rd Place Final",
    "All games (final results)",
};

// Per-phase game names of the special tournaments (Homburg II: its phases).
constexpr std::array<const char*, 6> kMilanGames{
    "Milan Round 1 - Group A", "Milan Round 1 - Group B", "Milan Quarter Finals",
    "Milan Semi Finals",       "Milan 3rd Place Final",   "Milan Final",
};
// The names write "Round 1 Group A" without a dash, although the matching items in kNorwRounds
// show one. The item text therefore cannot be used to find the games.
constexpr std::array<const char*, 9> kNorwGames{
    "Norw. Champs Round 1 Group A", "Norw. Champs Round 1 Group B", "Norw. Champs Round 1 Group C",
    "Norw. Champs Round 1 Group D", "Norw. Champs Round 2",         "Norw. Champs Quarter Finals",
    "Norw. Champs Semi Finals",     "Norw. Champs 3rd Place Final", "Norw. Champs Final",
};
// Finals are in the plural here, down to "Milan V Finals", whereas the Milan and Milan X names end
// in "Final".
constexpr std::array<const char*, 8> kMilanVGames{
    "Milan V Round 1 Group A", "Milan V Round 1 Group B",  "Milan V Quarter Finals",
    "Milan V Semi Finals",     "Milan V 3rd Place Finals", "Milan V 5th Place Finals",
    "Milan V Play Outs",       "Milan V Finals",
};
// These carry no tournament name, unlike the other four arrays. "Final" alone does not identify a
// game of this tournament, so its rounds match by phase and its entry in kSpecialTournaments
// differs from the others.
constexpr std::array<const char*, 10> kHomburgIIPhases{
    "Round 1 Group A", "Round 1 Group B", "Quarter Finals",  "PlayOuts",    "9th Place Final",
    "7th Place Final", "5th Place Final", "3rd Place Final", "Semi Finals", "Final",
};
// Built like kMilanGames, but with "Milan X" in front and no dash before the group.
constexpr std::array<const char*, 6> kMilanXGames{
    "Milan X Round 1 Group A", "Milan X Round 1 Group B", "Milan X Quarter Finals",
    "Milan X Semi Finals",     "Milan X 3rd Place Final", "Milan X Final",
};

// Shared by Milan and Milan X. The bare keys do not clash, because each tournament names a table
// of its own, "Milan Tables" and "Milan X Tables".
constexpr std::array<const char*, 2> kGroupKeysAB{"Group A", "Group B"};
// The same strings as the first four of kNorwGames: here one text is both the group's key and the
// name of its games, so the two arrays must change together.
constexpr std::array<const char*, 4> kNorwGroupKeys{
    "Norw. Champs Round 1 Group A", "Norw. Champs Round 1 Group B", "Norw. Champs Round 1 Group C",
    "Norw. Champs Round 1 Group D"};
// Repeats the first two names of kMilanVGames; the group key and the game name are one text here
// too.
constexpr std::array<const char*, 2> kMilanVGroupKeys{"Milan V Round 1 Group A",
                                                      "Milan V Round 1 Group B"};
// These keys have "Homburg II" in front, while the phases of the same groups in kHomburgIIPhases
// do not. A key and a phase cannot stand in for each other.
constexpr std::array<const char*, 2> kHomburgIIGroupKeys{"Homburg II Round 1 Group A",
                                                         "Homburg II Round 1 Group B"};

// The round combos of the panels. Item texts and keys differ in places
// (Milan X "Finals" reads "Milan X Final", Homburg II "Play Outs" the phase
// "PlayOuts"); the keys are those the stored data use.
using GM = GamesMatch;
// Overall and the groups name a table and a key in it; the knock-out rounds have null for both, so
// code must test for null before using them. The last two fields say how the games are found. For
// group A the table key is "Group A" but the games are called "Milan Round 1 - Group A".
constexpr std::array<SpecialRound, 7> kMilanRounds{{
    {"Overall", "tables", "MILAN", GM::Like, "MILAN %"},
    {"Group A", "Milan Tables", "Group A", GM::Equal, "Milan Round 1 - Group A"},
    {"Group B", "Milan Tables", "Group B", GM::Equal, "Milan Round 1 - Group B"},
    {"Quarter Finals", nullptr, nullptr, GM::Equal, "Milan Quarter Finals"},
    {"Semi Finals", nullptr, nullptr, GM::Equal, "Milan Semi Finals"},
    {"3rd Place Final", nullptr, nullptr, GM::Equal, "Milan 3rd Place Final"},
    {"Final", nullptr, nullptr, GM::Equal, "Milan Final"},
}};
// Item text and key differ for the groups: the item "Round 1 - Group A" stands for "Norw. Champs
// Round 1 Group A", which serves for both the table and the games. Overall finds its games by
// their common beginning.
constexpr std::array<SpecialRound, 10> kNorwRounds{{
    {"Overall", "tables", "NORWEGIAN CHAMPS", GM::Like, "Norw. Champs %"},
    {"Round 1 - Group A", "Norw Champs Tables", "Norw. Champs Round 1 Group A", GM::Equal,
     "Norw. Champs Round 1 Group A"},
    {"Round 1 - Group B", "Norw Champs Tables", "Norw. Champs Round 1 Group B", GM::Equal,
     "Norw. Champs Round 1 Group B"},
    {"Round 1 - Group C", "Norw Champs Tables", "Norw. Champs Round 1 Group C", GM::Equal,
     "Norw. Champs Round 1 Group C"},
    {"Round 1 - Group D", "Norw Champs Tables", "Norw. Champs Round 1 Group D", GM::Equal,
     "Norw. Champs Round 1 Group D"},
    {"Round 2", nullptr, nullptr, GM::Equal, "Norw. Champs Round 2"},
    {"Quarter Finals", nullptr, nullptr, GM::Equal, "Norw. Champs Quarter Finals"},
    {"Semi Finals", nullptr, nullptr, GM::Equal, "Norw. Champs Semi Finals"},
    {"3rd Place Final", nullptr, nullptr, GM::Equal, "Norw. Champs 3rd Place Final"},
    {"Final", nullptr, nullptr, GM::Equal, "Norw. Champs Final"},
}};
// The blank before the percent sign matters: "Milan V %" takes in "Milan V Finals" but not a name
// that goes on directly after the V, such as one starting "Milan VI".
constexpr std::array<SpecialRound, 9> kMilanVRounds{{
    {"Overall", "tables", "Milan V", GM::Like, "Milan V %"},
    {"Group A", "Milan V Tables", "Milan V Round 1 Group A", GM::Equal, "Milan V Round 1 Group A"},
    {"Group B", "Milan V Tables", "Milan V Round 1 Group B", GM::Equal, "Milan V Round 1 Group B"},
    {"Quarter Finals", nullptr, nullptr, GM::Equal, "Milan V Quarter Finals"},
    {"Semi Finals", nullptr, nullptr, GM::Equal, "Milan V Semi Finals"},
    {"3rd Place Finals", nullptr, nullptr, GM::Equal, "Milan V 3rd Place Finals"},
    {"5th Place Finals", nullptr, nullptr, GM::Equal, "Milan V 5th Place Finals"},
    {"Play Outs", nullptr, nullptr, GM::Equal, "Milan V Play Outs"},
    {"Finals", nullptr, nullptr, GM::Equal, "Milan V Finals"},
}};
// Games are found by phase throughout. Overall needs no phase, so its last field is null and must
// not be turned into a condition. The groups need two texts: "Homburg II Round 1 Group A" for the
// table and "Round 1 Group A" for the games.
constexpr std::array<SpecialRound, 11> kHomburgIIRounds{{
    {"Overall", "tables", "Homburg II", GM::AllPhases, nullptr},
    {"Group A", "Homburg II Tables", "Homburg II Round 1 Group A", GM::Phase, "Round 1 Group A"},
    {"Group B", "Homburg II Tables", "Homburg II Round 1 Group B", GM::Phase, "Round 1 Group B"},
    {"Quarter Finals", nullptr, nullptr, GM::Phase, "Quarter Finals"},
    {"Play Outs", nullptr, nullptr, GM::Phase, "PlayOuts"},
    {"9th Place Final", nullptr, nullptr, GM::Phase, "9th Place Final"},
    {"7th Place Final", nullptr, nullptr, GM::Phase, "7th Place Final"},
    {"5th Place Final", nullptr, nullptr, GM::Phase, "5th Place Final"},
    {"Semi Finals", nullptr, nullptr, GM::Phase, "Semi Finals"},
    {"3rd Place Final", nullptr, nullptr, GM::Phase, "3rd Place Final"},
    {"Final", nullptr, nullptr, GM::Phase, "Final"},
}};
// The items "3rd Place Finals" and "Finals" are plural while their games are singular, so the last
// field and not the item text has to be used for the search.
constexpr std::array<SpecialRound, 7> kMilanXRounds{{
    {"Overall", "tables", "Milan X", GM::Like, "Milan X %"},
    {"Group A", "Milan X Tables", "Group A", GM::Equal, "Milan X Round 1 Group A"},
    {"Group B", "Milan X Tables", "Group B", GM::Equal, "Milan X Round 1 Group B"},
    {"Quarter Finals", nullptr, nullptr, GM::Equal, "Milan X Quarter Finals"},
    {"Semi Finals", nullptr, nullptr, GM::Equal, "Milan X Semi Finals"},
    {"3rd Place Finals", nullptr, nullptr, GM::Equal, "Milan X 3rd Place Final"},
    {"Finals", nullptr, nullptr, GM::Equal, "Milan X Final"},
}};

// Entries must stay in number order without gaps, because worldCupPhases and worldCupName take
// entry number - 1 directly. Both also compare with a literal 11, so a further cup means changing
// those checks along with the array size here and in worldCups().
const std::array<WorldCupInfo, 11> kWorldCups{{
    {1, "World Cup I", "World Cup I (Dartford)", "World Cup I Tables", "Dartford", kPhasesI},
    {2, "World Cup II", "World Cup II (Athens)", "World Cup II Tables", "Athens", kPhasesII},
    {3, "World Cup III", "World Cup III (Groningen)", "World Cup III Tables", "Groningen",
     kPhasesIII},
    {4, "World Cup IV", "World Cup IV (Milan)", "World Cup IV Tables", "Milan", kPhasesIV},
    {5, "World Cup V", "World Cup V (Cologne)", "World Cup V Tables", "Cologne", kPhasesV},
    {6, "World Cup VI", "World Cup VI (Rickmansworth)", "World Cup VI Tables", "Rickmansworth",
     kPhasesVI},
    {7, "World Cup VII", "World Cup VII (Rome)", "World Cup VII Tables", "Rome", kPhasesVII},
    {8, "World Cup VIII", "World Cup VIII (Athens)", "World Cup VIII Tables", "Athens",
     kPhasesVIII},
    {9, "World Cup IX", "World Cup IX (Voitsberg)", "World Cup IX Tables", "Voitsberg", kPhasesIX},
    {10, "World Cup X", "World Cup X (Dusseldorf)", "World Cup X Tables", "Dusseldorf", kPhasesX},
    {11, "World Cup XI", "World Cup XI (Birmingham)", "World Cup XI Tables", "Birmingham",
     kPhasesXI},
}};

// The date stands twice in each entry, as year, month, day and again as day/month/year in the
// description, so a correction has to touch both. findSpecialTournament compares the numeric one.
// Homburg II is the one entry with a text where the others have a null pointer, and it lists
// phases where they list game names.
const std::array<SpecialTournament, 5> kSpecialTournaments{{
    {"MILAN", 2003, 5, 10, "MILAN", "Milan Tables", nullptr, kMilanGames, kGroupKeysAB, "fraMilan",
     "The Milan tournament (10/5/2003) was played in two rounds. The first was divided in two "
     "leagues and the second was the playoff round.",
     false, kMilanRounds},
    {"NORWEGIAN CHAMPS", 2003, 12, 23, "NORWEGIAN CHAMPS", "Norw Champs Tables", nullptr,
     kNorwGames, kNorwGroupKeys, "fraNorw",
     "The Norwegian champs tournament (23/12/2003) was played in two rounds. The players were "
     "divided in four groups and the first two advanced to the playoffs.",
     false, kNorwRounds},
    {"MILAN V", 2005, 2, 13, "Milan V", "Milan V Tables", nullptr, kMilanVGames, kMilanVGroupKeys,
     "fraMilanV",
     "The Milan V tournament (13/2/2005) was played in two rounds. The first was divided in two "
     "leagues and the second was the playoff round.",
     true, kMilanVRounds},
    {"HOMBURG II", 2005, 6, 25, "Homburg II", "Homburg II Tables", "Homburg II", kHomburgIIPhases,
     kHomburgIIGroupKeys, "fraHomburgII",
     "The Homburg II tournament (25/6/2005) was played in two rounds. The first was divided in "
     "two leagues and the second was the playoff round.",
     true, kHomburgIIRounds},
    {"MILAN X", 2005, 7, 16, "Milan X", "Milan X Tables", nullptr, kMilanXGames, kGroupKeysAB,
     "fraMilanX",
     "The Milan X tournament (16/7/2005) was played in two rounds. The first was divided in two "
     "leagues and the second was the playoff round.",
     true, kMilanXRounds},
}};

// Pairs each round's label with its short key. The keys follow no single rule ("Gr7out" beside
// "Gr7Off"), so they are listed and not derived from the labels.
constexpr std::array<GroningenRound, 5> kGroningenRounds{{
    {"League Round 1", "Gr7R1"},
    {"League Round 2", "Gr7R2"},
    {"League Playouts", "Gr7out"},
    {"League Playoffs", "Gr7Off"},
    {"Cup", "Gr7Cup"},
}};

}  // namespace

const std::array<WorldCupInfo, 11>& worldCups() { return kWorldCups; }

QStringList worldCupPhases(int number) {
    QStringList labels;
    // The check keeps number - 1 inside the array; 0, which worldCupNumber returns for an unknown
    // name, ends here with an empty list.
    if (number < 1 || number > 11) return labels;
    for (const char* label : kWorldCups[number - 1].phases) labels << QString::fromLatin1(label);
    return labels;
}

QString worldCupName(int number) {
    if (number < 1 || number > 11) return {};
    return QString::fromLatin1(kWorldCups[number - 1].name);
}

// The whole name is compared, not its beginning, so "World Cup I" does not catch "World Cup II".
// Blanks around the name are ignored, and 0 means that no World Cup bears it.
int worldCupNumber(const QString& name) {
    const QString trimmed = name.trimmed();
    for (const WorldCupInfo& wc : kWorldCups)
        if (text::sameName(trimmed, QLatin1String(wc.name))) return wc.number;
    return 0;
}

QString worldCupGroupKey(const QString& label) {
    // The last seven characters of this label would be "p 33-40", hence the key of its own.
    if (text::sameName(label, QStringLiteral("FUN CUP - GROUP 33-40")))
        return QStringLiteral("Group 33-40");
    // "Round 2 - Group E" becomes "Group E". This suits group labels with a single letter; other
    // labels are cut just the same, "Quarter Finals" to " Finals", so callers should pass groups
    // only.
    return label.right(7);
}

// Returns the tournament to look in and the phase to look for. The label for all games gives an
// empty phase; other labels are returned unchanged unless they belong to the cup of World Cup V. A
// number outside 1 to 11 leaves the tournament name empty.
PhaseGames worldCupPhaseGames(int number, const QString& label) {
    const QString name = worldCupName(number);
    if (label == QLatin1String(kAllGamesPhase)) return {name, {}};
    const QLatin1String cup(kOrvexCupName);
    // The number is tested as well as the prefix, because World Cup IV has Orvex Cup labels too
    // and keeps them under its own name. The + 1 drops the character that separates the cup's name
    // from the phase.
    if (number == 5 && text::sameName(label.left(cup.size()), cup))
        return {QString::fromLatin1(kWorldCupVCupTournament), label.mid(cup.size() + 1)};
    return {name, label};
}

const std::array<SpecialTournament, 5>& specialTournaments() { return kSpecialTournaments; }

const std::array<GroningenRound, 5>& groningenRounds() { return kGroningenRounds; }

bool isGroningen(const QString& name) {
    return text::sameName(name, QLatin1String(kGroningenUpperName));
}

// Name and day must both match: "MILAN" on 13/2/2005 finds nothing, since that day belongs to
// "MILAN V". The pointer leads into the constant table, so it stays valid and must not be deleted.
const SpecialTournament* findSpecialTournament(const QString& name, const QDateTime& date) {
    // A time other than midnight rules the date out: 10/5/2003 00:00 can find MILAN, 10/5/2003
    // 12:00 cannot.
    if (!date.isValid() || date.time() != QTime(0, 0)) return nullptr;
    for (const SpecialTournament& t : kSpecialTournaments)
        if (text::sameName(name, QLatin1String(t.upperName)) && date.date() == t.date()) return &t;
    return nullptr;
}

}  // namespace orvex::engine
