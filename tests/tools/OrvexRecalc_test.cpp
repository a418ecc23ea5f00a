// The command-line recalculation: a database recalculated in place, the
// time printed; a clear message and a non-zero exit when it cannot be.

#include <gtest/gtest.h>

#include <QFileInfo>

#include "SampleDb.h"
#include "support/TestSupport.h"

using namespace orvex;

namespace {

using test::ToolRun;

// Paths and options go to the tool unchanged; the ToolRun holds its exit code and its output, so
// each test can show err when a check fails.
ToolRun recalc(const QStringList& args) {
    return test::runTool(QStringLiteral("orvex-recalc"), args);
}

TEST(OrvexRecalc, RecalculatesASampleInPlace) {
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("s.sqlite"));
    sample::generate(path, sample::Options{0.05, 3, 2012, 1});
    ToolRun r = recalc({QStringLiteral("--game-limit"), QStringLiteral("5"), path});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("recalculated in"))) << r.out.toStdString();
    // The tool has ended by now, so a new connection sees just what it left in the file.
    auto conn = db::Database::open(path);
    EXPECT_GT(conn->scalar(QStringLiteral("select count(*) from added_players")).toInt(), 0);
    // Exactly one row, where the player count above need only be positive.
    EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from added_misc")).toInt(), 1);
}

TEST(OrvexRecalc, FailsClearly) {
    test::TempDir dir;
    ToolRun missing = recalc({dir.file(QStringLiteral("none.sqlite"))});
    EXPECT_NE(missing.exitCode, 0);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("does not exist")))
        << missing.err.toStdString();

    // A database without the tables the statistics need changes nothing.
    const QString path = dir.file(QStringLiteral("empty.sqlite"));
    // A valid database, so that the failure comes from its missing tables and not from opening it.
    test::makeDatabase(path, QStringLiteral("create table other (x INTEGER)"));
    ToolRun broken = recalc({path});
    EXPECT_NE(broken.exitCode, 0);
    EXPECT_TRUE(broken.err.contains(QStringLiteral("could not be recalculated")))
        << broken.err.toStdString();
    // The failed run must not leave a results table behind.
    EXPECT_FALSE(db::Database::open(path)->tableExists(QStringLiteral("added_players")));

    // Wrong usage has its own exit code, 2: here an option without its value, then no database
    // named.
    EXPECT_EQ(recalc({QStringLiteral("--game-limit")}).exitCode, 2);
    EXPECT_EQ(recalc({}).exitCode, 2);
}

// Every row of the derived statistics, as text.
QString derivedTables(db::Database& conn) {
    QString text;
    for (const char* table : {"added_players", "added_misc"})
        for (const db::Row& row :
             conn.query(QStringLiteral("select * from %1 order by rowid").arg(QLatin1String(table)))
                 .fetchAll()) {
            for (const QVariant& v : row) text += v.toString() + QLatin1Char('|');
            text += QLatin1Char('\n');
        }
    return text;
}

TEST(OrvexRecalc, AWritePastTheFileSizeLimitIsReportedAndTheStatisticsStayAsTheyWere) {
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("s.sqlite"));
    sample::generate(path, sample::Options{0.05, 3, 2012, 1});
    ASSERT_EQ(recalc({path}).exitCode, 0);
    // A row that no recalculation makes: it is there afterwards only if the
    // recalculation was undone whole.
    QString before;
    {
        auto conn = db::Database::open(path);
        conn->execute(QStringLiteral("insert into added_players (name) values ('Marker')"));
        before = derivedTables(*conn);
    }

    // The file is larger than the limit: the recalculation's writes to its
    // later pages fail.
    const ToolRun r = test::runTool(QStringLiteral("orvex-recalc"), {path}, {}, 120000,
                                    QFileInfo(path).size() / 2);
    EXPECT_EQ(r.exitCode, 1) << "ended by a signal?";
    EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("the statistics could not be recalculated")))
        << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("file-size limit"))) << r.err.toStdString();
    EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1) << r.err.toStdString();

    // Opened as the program opens it (checked whole): the interrupted
    // transaction is undone and the file is sound.
    auto conn = db::Database::open(path);
    EXPECT_EQ(derivedTables(*conn), before);
}

}  // namespace
