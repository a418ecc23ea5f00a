// The figures of one showing are as of one moment: while another program
// switches the file between two states, each in one commit, every showing
// of Misc Stats' figures, of a country's figures, of a country's games and
// of a record list equals what one of the two states shows, never a mixture
// of the two.

#include <gtest/gtest.h>

#include <chrono>

#include "SampleDb.h"
#include "engine/Queries.h"
#include "engine/recalc/Recalculation.h"
#include "platform/db/Database.h"
#include "support/OtherProgram.h"
#include "support/TestSupport.h"
#include "views/players/reads/CountryReads.h"
#include "views/players/reads/MiscReads.h"
#include "windows/reads/GamesReads.h"
#include "windows/reads/RecordListReads.h"

using namespace orvex;

namespace {

// What one showing of each read gives, as its lines: each is one showing.
struct Shown {
    QStringList misc, country, games, records;
};

QStringList lines(const std::vector<QStringList>& rows) {
    QStringList out;
    for (const QStringList& row : rows) out << row.join(QLatin1Char('|'));
    return out;
}

Shown show(db::Database& db, const QStringList& players, const QString& country) {
    Shown s;
    const auto general = views::generalStatLines(views::generalFigures(db));
    s.misc = QStringList(general.begin(), general.end());
    const auto figures =
        views::countryStatLines(views::countryFigures(db, country, QStringLiteral("R1201"), false));
    s.country = QStringList(figures.begin(), figures.end());
    s.games = lines(windows::gamesRows(db, country, windows::kGamesVsOtherCountries, 3));
    for (const windows::RecordListRow& row : windows::recordListRows(db, players, 5, 0))
        s.records << row.player + QLatin1Char('|') + row.value + QLatin1Char('|') + row.games;
    return s;
}

// State B: every seventh game set aside; state A: all of them.
const QString kToB = QStringLiteral(
    "BEGIN IMMEDIATE; INSERT INTO aside SELECT * FROM scores WHERE id % 7 = 0; "
    "DELETE FROM scores WHERE id % 7 = 0; COMMIT");
const QString kToA = QStringLiteral(
    "BEGIN IMMEDIATE; INSERT INTO scores SELECT * FROM aside; DELETE FROM aside; COMMIT");

}  // namespace

TEST(OneMoment, EveryShowingEqualsOneStateWhileAnotherProgramSwitchesThem) {
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("s.sqlite"));
    sample::Options options;
    options.scale = 0.1;
    options.seed = 5;
    options.untilYear = 2012;
    options.untilMonth = 1;
    sample::generate(path, options);
    auto db = db::Database::open(path);
    db->execute(QStringLiteral("CREATE TABLE aside AS SELECT * FROM scores WHERE 0"));
    const QStringList players = engine::readPlayerNames(*db);
    engine::recalculateStatistics(*db, players, 5);
    const QString country =
        db->scalar(QStringLiteral("SELECT country FROM rankings GROUP BY country "
                                  "ORDER BY count(*) DESC, country LIMIT 1"))
            .toString();

    const Shown a = show(*db, players, country);
    db->execute(kToB);
    const Shown b = show(*db, players, country);
    ASSERT_NE(a.misc, b.misc);
    ASSERT_NE(a.country, b.country);
    ASSERT_NE(a.games, b.games);
    ASSERT_NE(a.records, b.records);
    db->execute(kToA);

    test::OtherProgram other(path, {kToB, kToA}, std::chrono::milliseconds(2));
    int mixed = 0, failed = 0;
    QString firstFailure;
    for (int i = 0; i < 150; ++i) {
        try {
            const Shown s = show(*db, players, country);
            for (QStringList Shown::*read :
                 {&Shown::misc, &Shown::country, &Shown::games, &Shown::records})
                if (s.*read != a.*read && s.*read != b.*read) ++mixed;
        } catch (const db::Error& e) {
            if (failed++ == 0) firstFailure = e.message();
        }
    }
    other.finish();
    EXPECT_EQ(mixed, 0);
    EXPECT_EQ(failed, 0) << firstFailure.toStdString();
    EXPECT_GT(other.commits(), 10);
    EXPECT_TRUE(other.failure().isEmpty()) << other.failure().toStdString();
}
