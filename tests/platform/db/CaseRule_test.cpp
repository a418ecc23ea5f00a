// The case rule in SQL: the program's NOCASE and LIKE on every connection
// treat a name and a country that differ only in the case of a non-ASCII
// letter as one, in =, LIKE, GROUP BY, ORDER BY and an indexed lookup, as
// the C++ helper does; for ASCII they agree with SQLite's own NOCASE and
// LIKE, so that ASCII indexes of other tools stay valid; and a file the
// program wrote stays readable by the sqlite3 command line.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>

#include "platform/db/Database.h"
#include "platform/text/CaseFold.h"
#include "support/TestSupport.h"

using namespace orvex;
using orvex::test::TempDir;

namespace {

const char* kPlayers =
    "CREATE TABLE rankings (player TEXT COLLATE NOCASE, country TEXT COLLATE NOCASE);"
    "CREATE INDEX rankings_player ON rankings (player COLLATE NOCASE);"
    "CREATE INDEX rankings_country ON rankings (country COLLATE NOCASE);"
    "INSERT INTO rankings VALUES ('Émile Dupré', 'Österreich');"
    "INSERT INTO rankings VALUES ('ÉMILE DUPRÉ', 'ÖSTERREICH');"
    "INSERT INTO rankings VALUES ('Ötz', 'österreich');"
    "INSERT INTO rankings VALUES ('öa', 'Norway');"
    "INSERT INTO rankings VALUES ('Zed', 'NORWAY');"
    "INSERT INTO rankings VALUES ('anna', 'Ísland');";

QStringList column(db::Database& db, const QString& sql, const QVariantList& params = {}) {
    QStringList out;
    for (const db::Row& row : db.query(sql, params).fetchAll()) out << row[0].toString();
    return out;
}

TEST(CaseRule, NamesDifferingInTheCaseOfAnyLetterAreOneInSqlAsInCpp) {
    TempDir dir;
    auto db = test::makeDatabase(dir.file(QStringLiteral("r.sqlite")), QString::fromUtf8(kPlayers));
    auto count = [&](const char* where, const char* value) {
        return db
            ->scalar(
                QStringLiteral("SELECT count(*) FROM rankings WHERE ") + QString::fromUtf8(where),
                {QString::fromUtf8(value)})
            .toInt();
    };
    EXPECT_EQ(count("player = ?", "émile dupré"), 2);
    EXPECT_EQ(count("country = ?", "ÖSTERREICH"), 3);
    EXPECT_EQ(count("country LIKE ?", "öst%"), 3);
    EXPECT_EQ(count("player LIKE ? ESCAPE '\\'", "_MILE%"), 2);
    EXPECT_EQ(count("country IN (SELECT country FROM rankings WHERE player = ?)", "ötz"), 3);

    // The lookups go through the indexes, which hold the same rule.
    QString plan;
    for (const db::Row& row :
         db->query(QStringLiteral("EXPLAIN QUERY PLAN SELECT * FROM rankings WHERE country = ?"),
                   {QStringLiteral("x")})
             .fetchAll())
        plan += row.back().toString();
    EXPECT_TRUE(plan.contains(QLatin1String("USING INDEX rankings_country"))) << plan.toStdString();

    // One group per country, in the rule's order, whichever spelling came first.
    const QStringList groups = column(
        *db, QStringLiteral("SELECT country FROM rankings GROUP BY country ORDER BY country"));
    ASSERT_EQ(groups.size(), 3);
    EXPECT_TRUE(text::sameName(groups[0], QStringLiteral("norway")));
    EXPECT_TRUE(text::sameName(groups[1], QStringLiteral("ísland")));
    EXPECT_TRUE(text::sameName(groups[2], QStringLiteral("österreich")));
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(DISTINCT player) FROM rankings")).toInt(), 5);

    // ORDER BY, through the index and through a sort, is the C++ order.
    for (const char* sql :
         {"SELECT player FROM rankings INDEXED BY rankings_player ORDER BY player",
          "SELECT player FROM rankings NOT INDEXED ORDER BY player"}) {
        SCOPED_TRACE(sql);
        const QStringList order = column(*db, QString::fromLatin1(sql));
        ASSERT_EQ(order.size(), 6);
        for (qsizetype i = 1; i < order.size(); ++i)
            EXPECT_LE(text::compareNames(order[i - 1], order[i]), 0)
                << order[i - 1].toStdString() << " / " << order[i].toStdString();
        EXPECT_EQ(order[0], QStringLiteral("anna"));
        EXPECT_EQ(order[1], QStringLiteral("Zed"));  // every ASCII letter before É and Ö
        EXPECT_EQ(order[4], QStringLiteral("öa"));   // "öa" before "Ötz", whatever the case
        EXPECT_EQ(order[5], QStringLiteral("Ötz"));
    }
}

// SQLite's own NOCASE and LIKE, on a connection the program did not set up.
struct BuiltIn {
    sqlite3* db = nullptr;
    BuiltIn() { sqlite3_open(":memory:", &db); }
    ~BuiltIn() { sqlite3_close(db); }
    int query(const char* sql, const QByteArray& a, const QByteArray& b) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        sqlite3_bind_text(st, 1, a.constData(), static_cast<int>(a.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
        sqlite3_step(st);
        const int v = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        return v;
    }
};

TEST(CaseRule, AsciiTextComparesAndMatchesAsSqlitesOwnNocaseAndLike) {
    BuiltIn builtIn;
    QRandomGenerator rng(12);
    // Letters of both cases around the gap between 'Z' and 'a', and the wildcards.
    const QByteArray alphabet("aAbBzZ_[`%\\ 0");
    auto word = [&](int longest) {
        QByteArray w;
        const int n = static_cast<int>(rng.bounded(longest + 1));
        for (int i = 0; i < n; ++i) w += alphabet[static_cast<int>(rng.bounded(alphabet.size()))];
        return w;
    };
    for (int i = 0; i < 3000; ++i) {
        const QByteArray a = word(6), b = word(6);
        SCOPED_TRACE(a.toStdString() + " / " + b.toStdString());
        const int ours = text::compareNamesUtf8(a.constData(), a.size(), b.constData(), b.size());
        const int theirs = builtIn.query(
            "SELECT CASE WHEN ?1 = ?2 COLLATE NOCASE THEN 0 WHEN ?1 < ?2 COLLATE NOCASE THEN -1 "
            "ELSE 1 END",
            a, b);
        EXPECT_EQ((ours > 0) - (ours < 0), theirs);
        EXPECT_EQ(text::likeUtf8(a.constData(), a.size(), b.constData(), b.size(), U'\\'),
                  builtIn.query("SELECT ?2 LIKE ?1 ESCAPE '\\'", a, b) == 1);
    }
}

TEST(CaseRule, AFileTheProgramWroteStaysReadableByTheSqliteCommandLine) {
    const QString cli = QStringLiteral("/usr/bin/sqlite3");
    if (!QFileInfo(cli).isExecutable()) GTEST_SKIP() << "no sqlite3 command line here";
    TempDir dir;
    const QString path = dir.file(QStringLiteral("r.sqlite"));
    test::makeDatabase(path, QString::fromUtf8(kPlayers));
    QProcess p;
    p.start(cli, {path, QStringLiteral("SELECT count(*) FROM rankings WHERE country = 'Norway'; "
                                       "SELECT player FROM rankings WHERE player LIKE 'z%';")});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()), QStringLiteral("2\nZed\n"));
}

}  // namespace
