#pragma once
// Closes the shared recordset on every way out of a read, so that a failure
// leaves it closed for the next query.

#include "platform/db/Database.h"

namespace orvex::views {

class ClosedAfter {
  public:
    explicit ClosedAfter(db::Recordset& rs) : rs_(rs) {}
    ~ClosedAfter() { rs_.close(); }
    ClosedAfter(const ClosedAfter&) = delete;
    ClosedAfter& operator=(const ClosedAfter&) = delete;

  private:
    db::Recordset& rs_;
};

}  // namespace orvex::views
