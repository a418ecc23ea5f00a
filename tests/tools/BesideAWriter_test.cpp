// The command-line tools beside another program that commits a small change
// to the same file every few milliseconds: each run waits its turn for its
// writes and succeeds, and the other program's commits go on around it.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "SampleDb.h"
#include "platform/db/Database.h"
#include "support/TestSupport.h"

using namespace orvex;

namespace {

// Another program: a connection of its own with a busy timeout, committing
// one small change every 3 ms on its own thread while it lives.
class BusyWriter {
  public:
    explicit BusyWriter(const QString& path) : db_(db::Database::open(path)) {
        sqlite3_busy_timeout(db_->handle(), 5000);
        db_->execute(QStringLiteral("CREATE TABLE IF NOT EXISTS notes (n INTEGER)"));
        db_->execute(QStringLiteral("INSERT INTO notes VALUES (0)"));
        thread_ = std::thread([this] {
            try {
                while (!stop_) {
                    db_->execute(QStringLiteral("UPDATE notes SET n = n + 1"));
                    ++commits_;
                    std::this_thread::sleep_for(std::chrono::milliseconds(3));
                }
            } catch (const db::Error& e) {
                failure_ = e.message();
            }
        });
    }
    ~BusyWriter() { finish(); }
    BusyWriter(const BusyWriter&) = delete;
    BusyWriter& operator=(const BusyWriter&) = delete;

    void finish() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
    }
    int commits() const { return commits_; }
    QString failure() const { return failure_; }

  private:
    std::unique_ptr<db::Database> db_;
    std::atomic<bool> stop_{false};
    std::atomic<int> commits_{0};
    QString failure_;
    std::thread thread_;
};

}  // namespace

TEST(ToolsBesideAWriter, RecalculationAndWebExportWaitTheirTurn) {
    test::TempDir dir;
    const QString path = dir.file(QStringLiteral("s.sqlite"));
    sample::generate(path, sample::Options{0.1, 4, 2012, 1});
    BusyWriter writer(path);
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
