#pragma once
// Another program writing to a database file while a test runs: a
// connection of its own, with a busy timeout as most programs have, that
// runs its statements in turn, one commit each, a pause after each, on a
// thread of its own until finish().

#include <sqlite3.h>

#include <QStringList>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "platform/db/Database.h"

namespace orvex::test {

class OtherProgram {
  public:
    OtherProgram(const QString& path, QStringList statements, std::chrono::milliseconds pause)
        : db_(db::Database::open(path)) {
        sqlite3_busy_timeout(db_->handle(), kBusyTimeoutMs);
        thread_ = std::thread([this, statements = std::move(statements), pause] {
            try {
                for (qsizetype i = 0; !stop_; i = (i + 1) % statements.size()) {
                    db_->execute(statements.at(i));
                    ++commits_;
                    std::this_thread::sleep_for(pause);
                }
            } catch (const db::Error& e) {
                failure_ = e.message();
            }
        });
    }
    ~OtherProgram() { finish(); }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    // Stops after the statement under way; what follows reads the counts.
    void finish() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
    }
    int commits() const { return commits_; }
    // Why a statement of the other program failed; empty when none did.
    QString failure() const { return failure_; }

    static constexpr int kBusyTimeoutMs = 5000;

  private:
    std::unique_ptr<db::Database> db_;
    std::atomic<bool> stop_{false};
    std::atomic<int> commits_{0};
    QString failure_;
    std::thread thread_;
};

}  // namespace orvex::test
