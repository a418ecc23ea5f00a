#pragma once
// The transactions of a connection: a write, which waits its turn behind
// other programs' commits, and the reads of one showing, as of one moment.

namespace orvex::db {

class Database;

// A write: everything between its start and commit() lands at once, or
// not at all (it rolls back unless committed). It begins as a write (BEGIN
// IMMEDIATE), so that it waits behind another program's short commits
// within the connection's busy timeout, instead of reading first and then
// failing at once when it cannot turn its read into a write. A lock held
// past the timeout raises Error and leaves the file as it was.
class Transaction {
  public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

  private:
    Database& db_;
    bool done_ = false;
};

// The reads of one showing (a view's figures, a window's rows, a web page's
// data) as of one moment: while it lasts, every read on the connection sees
// the file as it was when it began, and other programs' commits wait, within
// their busy timeout, until it ends. Inside a transaction already open (a
// write, or the moment of an enclosing showing) it adds nothing, so a read
// function can hold one of its own and still be part of a larger showing.
// It writes nothing; it ends when it goes.
class ReadTransaction {
  public:
    explicit ReadTransaction(Database& db);
    ~ReadTransaction();
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

  private:
    Database* db_ = nullptr;  // null when it holds nothing of its own
};

}  // namespace orvex::db
