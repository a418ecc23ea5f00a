/*
 * Gives the generator's players their names, countries, skills and playing years, then chooses and
 * ranks them for tournaments. makePlayers needs players at its final size and lastEventMonth_ set,
 * and must run before pick, which weighs players by the years and countries assigned there.
 * byRating and snapshot read ratings that games keep changing, so their results depend on when
 * they are called. A player is known throughout by his index in players.
 */
#include <QSet>
#include <algorithm>

#include "SampleModel.h"
#include "platform/text/CaseFold.h"

namespace orvex::sample::detail {

// The array sizes are repeated as the bounds 14 and 16 in makePlayers; change them together, or
// names go undrawn or are read past the end.
struct Language {
    std::array<const char*, 14> first;
    std::array<const char*, 16> last;
};

// Country::language is an index into this list, so moving an entry gives its names to another
// country.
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

// Players every sample holds, each with a spelling that differs only in
// letter case, as a maintainer typed it into some results: one in ASCII
// letters only, one in the case of every letter, one in letters beyond A-Z.
struct KnownPlayer {
    const char* name;
    const char* variant;
    const char* country;
};
// These take indexes 0 to 2 in players, and their order here also sets their skill.
constexpr std::array<KnownPlayer, 3> kKnownPlayers{{
    {"Ian McDonald", "Ian Mcdonald", "Scotland"},
    {"Sean O'Brien", "sean o'brien", "Ireland"},
    {"Jörg Müller", "JÖRG MÜLLER", "Germany"},
}};

// Every letter in capitals or every letter in small letters (drawn), one
// character for one, as a maintainer types a name in haste: "ÉMILE DUPRÉ" or
// "émile dupré" for "Émile Dupré". The other way when the one drawn changes
// nothing; empty when neither changes anything.
QString Generator::otherCase(const QString& s) {
    // Drawn from spellings, not rng, so choosing a letter case does not shift the draws that
    // decide names, skills and games.
    const bool capitalsFirst = spellings.chance(500);
    for (const bool capitals : {capitalsFirst, !capitalsFirst}) {
        QString out;
        // Works on whole code points, so a character stored as a surrogate pair is not split.
        for (const char32_t c : s.toUcs4()) {
            const char32_t changed = capitals ? QChar::toUpper(c) : QChar::toLower(c);
            out += QString::fromUcs4(&changed, 1);
        }
        // The result must differ from s and still count as the same name under sameName, or the
        // variant would look like another player.
        if (out != s && text::sameName(out, s)) return out;
    }
    return {};
}

const Country& pickCountry(Rng& rng) {
    int totalWeight = 0;
    for (const Country& c : kCountries) totalWeight += c.weight;
    // Each country owns a stretch of the range as long as its weight. With weights 3, 2 and 5, r =
    // 4 passes the first, becomes 1 and falls in the second.
    int r = rng.below(totalWeight);
    for (const Country& c : kCountries) {
        if (r < c.weight) return c;
        r -= c.weight;
    }
    return kCountries[0];
}

void Generator::makePlayers() {
    QSet<QString> taken;
    for (size_t i = 0; i < players.size(); ++i) {
        Player& p = players[i];
        if (i < kKnownPlayers.size()) {
            p.name = QString::fromUtf8(kKnownPlayers[i].name);
            p.variant = QString::fromUtf8(kKnownPlayers[i].variant);
            p.country = QString::fromUtf8(kKnownPlayers[i].country);
        } else {
            const Country* country = &pickCountry(rng);
            const Language& lang = kLanguages[static_cast<size_t>(country->language)];
            // A player left without a country still takes his names from the language of the one
            // drawn.
            p.country = rng.chance(25) ? QString() : QString::fromUtf8(country->name);
            // The other spelling goes into storedCountry only; country keeps the regular one,
            // which pick compares with the host.
            if (!p.country.isEmpty() && spellings.chance(80))
                p.storedCountry = otherCase(p.country);
            // Names are compared in lower case, so no drawn name differs from an earlier one by
            // case alone. "Jörg Müller" can be drawn from the lists but is refused, as the known
            // player already holds it.
            for (int attempt = 0; p.name.isEmpty() || taken.contains(p.name.toLower()); ++attempt) {
                p.name = QString::fromUtf8(lang.first[static_cast<size_t>(rng.below(14))]) +
                         QLatin1Char(' ');
                // A language has 14 x 16 = 224 plain names. After nine failed tries an initial is
                // added, which widens the choice to 5,824.
                if (attempt > 8)
                    p.name += QChar(QLatin1Char(static_cast<char>('A' + rng.below(26)))) +
                              QStringLiteral(". ");
                p.name += QString::fromUtf8(lang.last[static_cast<size_t>(rng.below(16))]);
            }
            // otherCase may return an empty string, in which case spell uses the name itself.
            if (rng.chance(40)) p.variant = otherCase(p.name);
        }
        taken.insert(p.name.toLower());
        // Skill from a sum of uniforms: most players average, a few far off.
        p.skill = rng.below(251) + rng.below(251) + rng.below(251) + rng.below(251);
        p.rating = 1000;
        // Known players are active through the whole span, and their drawn skill is replaced by
        // 600, 660 and 720.
        if (i < kKnownPlayers.size()) {
            p.careerFrom = 0;
            p.careerTo = lastEventMonth_;
            p.weight = 2;
            p.skill = 600 + static_cast<int>(i) * 60;
        } else {
            p.careerFrom = rng.between(0, lastEventMonth_);
            // Most careers last 3 to 26 months; the longer ones reach at most 145, and the end is
            // cut at the last event month.
            int length = 3 + rng.below(24);
            if (rng.chance(450)) length += rng.below(120);
            p.careerTo = std::min(lastEventMonth_, p.careerFrom + length);
        }
    }
}

// Highest rating first; equal ratings keep the order in which the ids came in.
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
        // Someone one month outside his years weighs 39 against 100 within them, and from 39
        // months on 1, so distance alone never rules a player out.
        qint64 w = distance == 0 ? 100 : std::max(1, 40 - distance);
        // The check for an empty host keeps players without a country from gaining the home bonus.
        if (!host.isEmpty() && p.country == host) w *= 6;
        weight[i] = w * p.weight;
        total += weight[i];
    }
    std::vector<int> chosen;
    // Asking for more players than exist would bring total down to zero, and the remainder below
    // would divide by it.
    n = std::min(n, static_cast<int>(players.size()));
    while (static_cast<int>(chosen.size()) < n) {
        // r falls within the sum of the weights still in play, and the walk below finds whose
        // stretch it hits.
        qint64 r = static_cast<qint64>(rng.next() % static_cast<quint64>(total));
        size_t i = 0;
        while (r >= weight[i]) r -= weight[i++];
        chosen.push_back(static_cast<int>(i));
        // total must stay the sum of the remaining weights, so it is reduced before the weight is
        // cleared. A weight of zero is stepped over by the walk, so nobody is chosen twice.
        total -= weight[i];
        weight[i] = 0;
    }
    return chosen;
}

// A player is ranked from his first tournament on, as long as his latest one
// is at most two years back.
void Generator::snapshot(int month) {
    // Each call appends one entry for every player, so the position in months is the number of the
    // call; call it once a month, in order, after that month's games.
    for (Player& p : players) {
        // The limit is inclusive: with a last tournament in month 10 a player is ranked up to
        // month 34.
        const bool ranked = p.firstMonth >= 0 && month - p.lastMonth <= 24;
        // The cap keeps the rating within qint16. -1 cannot be mistaken for a rating, since play
        // never lets one fall below 1.
        p.months.push_back(ranked ? static_cast<qint16>(std::min(p.rating, 32767)) : qint16(-1));
    }
}

}  // namespace orvex::sample::detail
