// The command-line tools beside another program that commits a small change
// to the same file every few milliseconds: each run waits its turn for its
// writes and succeeds, and the other program's commits go on around it.

#include <gtest/gtest.h>

#include <chrono>

#include "SampleDb.h"
#include "platform/db/Database.h"
#include "support/OtherProgram.h"
#include "support/TestSupport.h"

using namespace orvex;

TEST(ToolsBesideAWriter, RecalculationAndWebExportWaitTheirTurn) {
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("s.sqlite"));
    sample::generate(path, sample::Options{0.1, 4, 2012, 1});
    {
        auto db = db::Database::open(path);
        db->execute(QStringLiteral("CREATE TABLE notes (n INTEGER); INSERT INTO notes VALUES (0)"));
    }
    test::OtherProgram writer(path, {QStringLiteral("UPDATE notes SET n = n + 1")},
                              std::chrono::milliseconds(3));
    for (int run = 0; run < 4; ++run) {
        const test::ToolRun r =
            test::runTool(QStringLiteral("orvex-recalc"),
                          {QStringLiteral("--game-limit"), QStringLiteral("5"), path});
        EXPECT_EQ(r.exitCode, 0) << "run " << run << ": " << r.err.toStdString();
    }
    const test::ToolRun site = test::runTool(
        QStringLiteral("orvex-webexport"), {QStringLiteral("--today"), QStringLiteral("2012-01-20"),
                                            path, dir.file(QStringLiteral("web"))});
    EXPECT_EQ(site.exitCode, 0) << site.err.toStdString();
    writer.finish();
    EXPECT_GT(writer.commits(), 0);
    EXPECT_TRUE(writer.failure().isEmpty()) << writer.failure().toStdString();
}
