#include "platform/db/DatabaseCheck.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/Database.h"
#include "platform/text/CaseFold.h"
#include "platform/text/TextFile.h"

namespace orvex::db {

namespace {

// Shared by the whole process and atomic, so that checks running on different threads do not lose
// counts.
std::atomic<int> checksRun{0};

// The record keeps the files opened last; older entries make room.
constexpr int kRecordedFiles = 32;
// Each entry is a path and a line of numbers: under 30 KiB even for the
// longest path the system allows, written out in JSON escapes, so the
// record stays under 1 MiB. A larger file at its name is none of the
// program's and is not read.
constexpr qint64 kMaxRecordBytes = 4 * 1024 * 1024;

qint64 nanoseconds(const struct timespec& t) {
    return static_cast<qint64>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The text is compared as a whole, so changing the order or number of fields makes the stored
// entries stop matching, which costs one new check per database. Text also keeps 64-bit values
// exact, where a JSON number read as a double would round nanosecond times above 2^53.
QString stateText(const FileState& s) {
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
        .arg(s.size)
        .arg(s.modifiedNs)
        .arg(s.statusChangedNs)
        .arg(s.inode)
        .arg(s.device)
        .arg(s.changeCounter)
        .arg(s.walSize)
        .arg(s.walModifiedNs);
}

// What a named pipe, a device or a huge file at the name holds: nothing.
QJsonArray readRecord(const QString& file) {
    const std::optional<QByteArray> bytes = text::readRegularFile(file, kMaxRecordBytes);
    if (!bytes) return {};
    const QJsonDocument doc = QJsonDocument::fromJson(*bytes);
    return doc.object().value(QLatin1String("databases")).toArray();
}

// --- The problems integrity_check reports ------------------------------------

bool isCorruption(const Error& e) {
    // The low byte is SQLite's primary result code; the higher bits refine it.
    // SQLITE_CORRUPT_INDEX, for example, is 779, and 779 & 0xFF gives 11, which is SQLITE_CORRUPT.
    const int code = e.code() & 0xFF;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

// An empty list means a sound file, since the line "ok" is dropped. One result row may hold
// several lines, so rows are split before they are filtered.
QStringList integrityProblems(Database& db) {
    QStringList problems;
    Statement st(db, QStringLiteral("PRAGMA integrity_check"));
    while (st.step())
        for (const QString& line :
             st.value(0).toString().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QString problem = line.trimmed();
            // "*** in database main ***" heads the list and names no problem.
            if (problem != QLatin1String("ok") && !problem.startsWith(QLatin1String("***")))
                problems << problem;
        }
    return problems;
}

[[noreturn]] void damaged(const QString& first, qsizetype more = 0) {
    QString detail = first;
    if (more > 0) detail += QStringLiteral(", and %1 more problems").arg(more);
    throw Error(QStringLiteral("the file is damaged (%1)").arg(detail));
}

[[noreturn]] void damaged(const QStringList& problems) {
    // value(0) yields an empty string for an empty list, where first() would not be allowed. Three
    // problems give the first one's text followed by "and 2 more problems".
    damaged(problems.value(0), problems.size() - 1);
}

// The index a problem line concerns when it is about the entries of an
// index rather than the file's structure; empty otherwise.
QString indexOfProblem(const QString& problem) {
    // The capture runs to the end of the line, so index names with spaces come out whole: "row 7
    // missing from index by name" gives "by name". A line of another form gives an empty string,
    // which checkAndRebuild treats as damage.
    static const QRegularExpression re(QStringLiteral(
        "^(?:row \\d+ missing from index|wrong # of entries in index|non-unique entry in index) "
        "(.+)$"));
    const auto m = re.match(problem);
    return m.hasMatch() ? m.captured(1) : QString();
}

// --- Indexes with a NOCASE column ----------------------------------------------

enum class Collation { Binary, NoCase, Rtrim, Other };

struct IndexColumn {
    // Stays empty for an expression column, and for a row key that cannot be named; the index is
    // then marked unreadable and must not reach selectedColumns.
    QString expression;  // as selected from the table
    Collation collation = Collation::Binary;
    bool descending = false;
    bool key = true;  // false: the row's key the index carries after its own columns
};

struct IndexInfo {
    QString name;
    QString table;
    // Partial and expression indexes cannot be read entry by entry here.
    bool readable = true;
    bool orderKnown = true;  // false: a collation other than BINARY, NOCASE or RTRIM
    // In index order. Position i here, in the SELECT list of selectedColumns and in the cells read
    // by isSorted is the same column.
    std::vector<IndexColumn> columns;
};

Collation collationOf(const QString& name) {
    if (name.compare(QLatin1String("BINARY"), Qt::CaseInsensitive) == 0) return Collation::Binary;
    if (name.compare(QLatin1String("NOCASE"), Qt::CaseInsensitive) == 0) return Collation::NoCase;
    if (name.compare(QLatin1String("RTRIM"), Qt::CaseInsensitive) == 0) return Collation::Rtrim;
    return Collation::Other;
}

// The name under which a rowid table's row key can be selected.
QString rowidName(Database& db, const QString& table) {
    const QStringList columns = db.columns(table);
    // A real column with one of these names hides the alias: in a table with its own column
    // "rowid", the key is selected as "_rowid_". With the three names taken there is no way to
    // select it, and the result is empty.
    for (const char* name : {"rowid", "_rowid_", "oid"})
        if (!columns.contains(QLatin1String(name), Qt::CaseInsensitive)) return QLatin1String(name);
    return {};
}

// Collects the indexes that have a NOCASE key column, since these are the ones whose order depends
// on the letter-case rule. Unreadable ones are kept in the list too, marked as such, so that the
// caller can still find them by name.
std::vector<IndexInfo> nocaseIndexes(Database& db) {
    std::vector<IndexInfo> out;
    for (const QString& table : db.tables()) {
        Statement list(db, QStringLiteral("SELECT name, partial FROM pragma_index_list(?)"));
        list.bind(1, table);
        while (list.step()) {
            IndexInfo index;
            index.name = list.value(0).toString();
            index.table = table;
            index.readable = list.value(1).toInt() == 0;
            bool nocase = false;
            Statement info(db, QStringLiteral("SELECT cid, name, \"desc\", coll, \"key\" FROM "
                                              "pragma_index_xinfo(?) ORDER BY seqno"));
            info.bind(1, index.name);
            while (info.step()) {
                IndexColumn column;
                const int cid = info.value(0).toInt();
                if (cid == -2) {
                    index.readable = false;
                } else if (cid == -1) {
                    const QString rowid = rowidName(db, table);
                    if (rowid.isEmpty()) index.readable = false;
                    column.expression = rowid;
                } else {
                    column.expression = quotedName(info.value(1).toString());
                }
                column.descending = info.value(2).toInt() != 0;
                column.collation = collationOf(info.value(3).toString());
                column.key = info.value(4).toInt() != 0;
                if (column.collation == Collation::NoCase && column.key) nocase = true;
                if (column.collation == Collation::Other) index.orderKnown = false;
                index.columns.push_back(column);
            }
            if (nocase) out.push_back(std::move(index));
        }
    }
    return out;
}

QString selectedColumns(const IndexInfo& index) {
    QStringList columns;
    for (const IndexColumn& c : index.columns) columns << c.expression;
    return columns.join(QStringLiteral(", "));
}

// One value as SQLite stores it in an index, kept between rows without
// allocating anew for each.
struct Cell {
    // Says which of the other members is current. The rest keep leftovers from earlier rows, so
    // they must not be read without looking at type first.
    int type = SQLITE_NULL;
    sqlite3_int64 integer = 0;
    double real = 0;
    std::string bytes;

    void read(sqlite3_stmt* st, int i) {
        // The type is taken before the value, because fetching a value in another form may convert
        // it and leave the type undefined.
        type = sqlite3_column_type(st, i);
        if (type == SQLITE_INTEGER) {
            integer = sqlite3_column_int64(st, i);
        } else if (type == SQLITE_FLOAT) {
            real = sqlite3_column_double(st, i);
        } else if (type == SQLITE_TEXT) {
            // The text is fetched before its length: the fetch may convert UTF-16 to UTF-8, and
            // sqlite3_column_bytes then counts the converted bytes.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
            bytes.assign(text, static_cast<size_t>(sqlite3_column_bytes(st, i)));
        } else if (type == SQLITE_BLOB) {
            const auto* blob = static_cast<const char*>(sqlite3_column_blob(st, i));
            // SQLite returns a null pointer for a blob of length zero, and assign must not be
            // given one.
            bytes.assign(blob ? blob : "", static_cast<size_t>(sqlite3_column_bytes(st, i)));
        }
    }
    bool isNumber() const { return type == SQLITE_INTEGER || type == SQLITE_FLOAT; }
    // A plain double is exact for integers only up to 2^53: 9007199254740993 would become
    // 9007199254740992 and seem equal to its neighbour.
    long double number() const {
        return type == SQLITE_INTEGER ? static_cast<long double>(integer)
                                      : static_cast<long double>(real);
    }
};

// SQLite sorts NULL first, then numbers, then text, then blobs. Integers and reals share rank 1,
// so that compareCells orders them by value.
int rankOf(const Cell& c) {
    switch (c.type) {
        case SQLITE_NULL:
            return 0;
        case SQLITE_TEXT:
            return 2;
        case SQLITE_BLOB:
            return 3;
        default:
            return 1;
    }
}

int compareBytes(const char* a, size_t aSize, const char* b, size_t bSize) {
    const int c = std::memcmp(a, b, std::min(aSize, bSize));
    // Reached with a difference in the common part. Otherwise the shorter string comes first, so
    // "ab" stands before "abc".
    if (c != 0) return c < 0 ? -1 : 1;
    return aSize == bSize ? 0 : (aSize < bSize ? -1 : 1);
}

// SQLite's order of two index values under a column's collation.
int compareCells(const Cell& a, const Cell& b, Collation collation) {
    const int ra = rankOf(a), rb = rankOf(b);
    if (ra != rb) return ra < rb ? -1 : 1;
    if (a.type == SQLITE_NULL) return 0;
    if (a.isNumber()) {
        // Two integers are compared as they are; the detour through floating point is for pairs
        // with a real in them.
        if (a.type == SQLITE_INTEGER && b.type == SQLITE_INTEGER)
            return a.integer == b.integer ? 0 : (a.integer < b.integer ? -1 : 1);
        const long double x = a.number(), y = b.number();
        return x == y ? 0 : (x < y ? -1 : 1);
    }
    size_t aSize = a.bytes.size(), bSize = b.bytes.size();
    // The program's own rule instead of SQLite's ASCII one; this call is what makes an index built
    // elsewhere look out of order. Blobs ignore the collation and fall through to the byte
    // comparison.
    if (a.type == SQLITE_TEXT && collation == Collation::NoCase)
        return text::compareNamesUtf8(a.bytes.data(), static_cast<qsizetype>(aSize), b.bytes.data(),
                                      static_cast<qsizetype>(bSize));
    if (a.type == SQLITE_TEXT && collation == Collation::Rtrim) {
        while (aSize > 0 && a.bytes[aSize - 1] == ' ') --aSize;
        while (bSize > 0 && b.bytes[bSize - 1] == ' ') --bSize;
    }
    return compareBytes(a.bytes.data(), aSize, b.bytes.data(), bSize);
}

// Whether the index's entries stand in the order of the program's rule:
// walks the index in its own order and compares each entry with the one
// before. True also when that cannot be told (a partial or expression
// index, another collation): the check's own lookups then judge it alone.
bool isSorted(Database& db, const IndexInfo& index) {
    if (!index.readable || !index.orderKnown) return true;
    const QString sql =
        QStringLiteral("SELECT %1 FROM %2 INDEXED BY %3")
            .arg(selectedColumns(index), quotedName(index.table), quotedName(index.name));
    // Only a scan of the index itself says anything about its order.
    QString plan;
    // The last column of a plan row is its readable description, which names the index used.
    for (const Row& row : db.query(QStringLiteral("EXPLAIN QUERY PLAN ") + sql).fetchAll())
        plan += row.back().toString();
    if (!plan.contains(QStringLiteral("COVERING INDEX %1").arg(index.name))) return true;

    Statement st(db, sql);
    // The raw handle lets the cells be filled directly from SQLite, reusing their buffers through
    // the whole scan.
    sqlite3_stmt* raw = st.handle();
    const size_t n = index.columns.size();
    std::vector<Cell> previous(n), current(n);
    bool first = true;
    while (st.step()) {
        for (size_t i = 0; i < n; ++i) current[i].read(raw, static_cast<int>(i));
        if (!first) {
            int c = 0;
            for (size_t i = 0; i < n && c == 0; ++i) {
                c = compareCells(previous[i], current[i], index.columns[i].collation);
                // Turns the sign so that a negative c means the right order for descending columns
                // as well. With DESC, 9 before 4 compares as 1 and becomes -1. A tie stays 0 and
                // the next column decides.
                if (index.columns[i].descending) c = -c;
            }
            // Entries carry the row's key: two never compare equal.
            if (c >= 0) return false;
        }
        // Swapping exchanges the buffers without copying; the old contents of current are
        // overwritten by the next read.
        std::swap(previous, current);
        first = false;
    }
    return true;
}

// An order-independent digest of a result: the number of rows and two sums
// of a hash of each row's values, so that the same entries in any order
// give the same digest.
struct Digest {
    quint64 rows = 0;
    quint64 sum = 0;
    quint64 sum2 = 0;
    bool operator==(const Digest&) const = default;
};

// Scatters the bits of a row hash before it is summed, so that rows with similar hashes do not add
// up to similar totals. The unsigned arithmetic wraps, which is harmless for a digest.
quint64 mixed(quint64 x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

// Continues from the h it is given, so the values of a row are chained and their order within the
// row counts.
void hashBytes(quint64& h, const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 0x100000001B3ULL;
}

Digest digestOf(Database& db, const QString& sql, int columns) {
    Digest d;
    Statement statement(db, sql);
    sqlite3_stmt* st = statement.handle();
    while (statement.step()) {
        // Each row starts from the same value; a hash carried over from the row before would make
        // the digest depend on row order.
        quint64 h = 0xCBF29CE484222325ULL;
        for (int i = 0; i < columns; ++i) {
            int type = sqlite3_column_type(st, i);
            sqlite3_int64 integer = 0;
            if (type == SQLITE_FLOAT) {
                // A whole REAL may be stored as an integer in one b-tree and
                // not the other: whole numbers hash alike either way.
                const double real = sqlite3_column_double(st, i);
                // The bound keeps the cast within the range of a 64-bit integer, which ends near
                // 9.22e18. So 3.0 is hashed as the integer 3, while 3.5 and 1e19 are hashed as
                // reals.
                if (std::trunc(real) == real && std::fabs(real) < 9.0e18) {
                    type = SQLITE_INTEGER;
                    integer = static_cast<sqlite3_int64>(real);
                } else {
                    hashBytes(h, &type, sizeof type);
                    hashBytes(h, &real, sizeof real);
                    continue;
                }
            } else if (type == SQLITE_INTEGER) {
                integer = sqlite3_column_int64(st, i);
            }
            hashBytes(h, &type, sizeof type);
            if (type == SQLITE_INTEGER) {
                hashBytes(h, &integer, sizeof integer);
            } else if (type == SQLITE_TEXT || type == SQLITE_BLOB) {
                const void* data = type == SQLITE_TEXT
                                       ? static_cast<const void*>(sqlite3_column_text(st, i))
                                       : sqlite3_column_blob(st, i);
                const size_t size = static_cast<size_t>(sqlite3_column_bytes(st, i));
                // The length separates neighbouring values: without it the rows ("ab", "c") and
                // ("a", "bc") would feed much the same bytes.
                hashBytes(h, &size, sizeof size);
                if (data) hashBytes(h, data, size);
            }
        }
        ++d.rows;
        // Addition does not depend on order and still counts repeated rows, where XOR would cancel
        // a pair of them. The second sum mixes the hash differently, so a chance match must occur
        // in both.
        d.sum += mixed(h);
        d.sum2 += mixed(h ^ 0x5851F42D4C957F2DULL);
    }
    return d;
}

// Whether the index holds exactly the entries of its table, whatever their order.
bool holdsItsTable(Database& db, const IndexInfo& index) {
    // The same columns are read twice, once through the index and once with NOT INDEXED from the
    // table. An index stores the values as written, not case-folded, so the two digests agree even
    // if the order is wrong.
    const QString columns = selectedColumns(index);
    const int n = static_cast<int>(index.columns.size());
    return digestOf(db,
                    QStringLiteral("SELECT %1 FROM %2 INDEXED BY %3")
                        .arg(columns, quotedName(index.table), quotedName(index.name)),
                    n) == digestOf(db,
                                   QStringLiteral("SELECT %1 FROM %2 NOT INDEXED")
                                       .arg(columns, quotedName(index.table)),
                                   n);
}

// Why a unique index cannot be rebuilt under the program's rule: it would
// hold two names that differ only in letter case.
QString twoEqualNames(Database& db, const IndexInfo& index) {
    QString message = QStringLiteral(
                          "the index '%1' of table '%2' allows each name once, but the table "
                          "holds names that are one name when letter case is ignored")
                          .arg(index.name, index.table);
    // The examples are looked up by the first column, which needs a column that can be selected
    // and is the index's own. Without that the general message has to do.
    if (!index.readable || !index.columns.front().key) return message;
    const QString column = index.columns.front().expression;
    const QString table = quotedName(index.table);
    // NULLs are left out because a unique index accepts several of them. The value found is one
    // spelling of the group; the next query fetches up to two rows equal to it, for an ending such
    // as ": 'Alpha' and 'ALPHA'".
    const QVariant twice = db.scalar(QStringLiteral("SELECT %1 FROM %2 NOT INDEXED WHERE %1 "
                                                    "IS NOT NULL GROUP BY %1 COLLATE NOCASE "
                                                    "HAVING count(*) > 1 LIMIT 1")
                                         .arg(column, table));
    if (twice.isNull()) return message;
    QStringList spellings;
    for (const Row& row : db.query(QStringLiteral("SELECT %1 FROM %2 NOT INDEXED WHERE %1 = ? "
                                                  "COLLATE NOCASE LIMIT 2")
                                       .arg(column, table),
                                   {twice})
                              .fetchAll())
        spellings << QLatin1Char('\'') + row[0].toString() + QLatin1Char('\'');
    return message + QStringLiteral(": %1").arg(spellings.join(QStringLiteral(" and ")));
}

// The order of steps matters: collect, compare with the tables, refuse read-only files, and only
// then write. A return without an error means that nothing needed rebuilding or that the rebuild
// was committed.
void checkAndRebuild(Database& db) {
    const QStringList problems = integrityProblems(db);
    // Must stay alive and unchanged to the end, as rebuild holds pointers into this vector.
    const std::vector<IndexInfo> indexes = nocaseIndexes(db);
    auto find = [&](const QString& name) -> const IndexInfo* {
        for (const IndexInfo& index : indexes)
            if (index.name == name) return &index;
        return nullptr;
    };

    // The indexes to rebuild: those the check complained of and those out of
    // order under the program's rule. Any other complaint is damage.
    std::vector<const IndexInfo*> rebuild;
    // One index can draw many complaints, one for each missing row, and may be out of order
    // besides; it is still rebuilt once.
    auto add = [&](const IndexInfo* index) {
        if (std::find(rebuild.begin(), rebuild.end(), index) == rebuild.end())
            rebuild.push_back(index);
    };
    for (const QString& problem : problems) {
        const IndexInfo* index = find(indexOfProblem(problem));
        // A structural problem, or one about an index without a NOCASE key column, finds no entry
        // here and ends the check. This also keeps unreadable indexes out of rebuild, so
        // holdsItsTable can select their columns.
        if (!index || !index->readable) damaged(problems);
        add(index);
    }
    // Looks at the indexes the integrity check did not complain of as well; unreadable ones count
    // as sorted and are not added.
    for (const IndexInfo& index : indexes)
        if (!isSorted(db, index)) add(&index);
    if (rebuild.empty()) return;

    // REINDEX would build a fresh index from the table and so erase the evidence of a
    // disagreement, hence the comparison before it.
    for (const IndexInfo* index : rebuild)
        if (!holdsItsTable(db, *index))
            damaged(QStringLiteral("the index '%1' does not hold the rows of table '%2'")
                        .arg(index->name, index->table));

    QStringList names;
    for (const IndexInfo* index : rebuild)
        names << QLatin1Char('\'') + index->name + QLatin1Char('\'');
    // Comes after the comparison, so a damaged read-only file is reported as damaged and not as
    // one that merely needs a rebuild.
    if (db.isReadOnly())
        throw Error(
            QStringLiteral("the file is read-only, and its indexes %1 were built under another "
                           "letter-case rule than this program's: they must be rebuilt before use. "
                           "Make the file writable and open it again")
                .arg(names.join(QStringLiteral(", "))));
    // One transaction spans the rebuilds and the second check, so an error at any index leaves
    // none of them rebuilt.
    Transaction tx(db);
    for (const IndexInfo* index : rebuild) {
        try {
            db.execute(QStringLiteral("REINDEX %1").arg(quotedName(index->name)));
        } catch (const Error& e) {
            // The rebuild of a unique index fails on a constraint when two entries are equal under
            // the program's rule. The low byte is compared because SQLite may report the finer
            // SQLITE_CONSTRAINT_UNIQUE, 2067, which reduces to 19.
            if ((e.code() & 0xFF) == SQLITE_CONSTRAINT) throw Error(twoEqualNames(db, *index));
            throw Error(QStringLiteral("the index '%1' cannot be rebuilt: %2")
                            .arg(index->name, e.message()));
        }
    }
    // What the complaints of the rebuilt indexes may have hidden comes out
    // now; the rebuild is then undone.
    const QStringList after = integrityProblems(db);
    if (!after.isEmpty()) damaged(after);
    tx.commit();
}

}  // namespace

FileState FileState::of(const QString& path, std::optional<quint32> changeCounter) {
    FileState s;
    // Without a counter the state keeps size -1, which CheckRecord neither stores nor matches, so
    // the file is checked again.
    if (!changeCounter) return s;
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) return s;
    s.size = st.st_size;
    s.modifiedNs = nanoseconds(st.st_mtim);
    s.statusChangedNs = nanoseconds(st.st_ctim);
    s.inode = st.st_ino;
    s.device = st.st_dev;
    s.changeCounter = *changeCounter;
    struct stat wal {};
    // In write-ahead mode a commit can land in this file and leave the main one untouched, so its
    // size and time belong to the state. If it is absent, the defaults -1 and 0 stay.
    if (::stat((name + "-wal").constData(), &wal) == 0) {
        s.walSize = wal.st_size;
        s.walModifiedNs = nanoseconds(wal.st_mtim);
    }
    return s;
}

CheckRecord::CheckRecord(QString file) : file_(std::move(file)) {}

bool CheckRecord::holds(const QString& database, const FileState& state) const {
    // Two unreadable states would have equal text, so they are turned away before the comparison.
    if (state.size < 0) return false;
    const QString text = stateText(state);
    for (const QJsonValue& entry : readRecord(file_)) {
        const QJsonObject o = entry.toObject();
        // The first entry with this path decides. Paths are compared letter by letter, so another
        // spelling of the same file counts as unknown.
        if (o.value(QLatin1String("path")).toString() == database)
            return o.value(QLatin1String("state")).toString() == text;
    }
    return false;
}

void CheckRecord::store(const QString& database, const FileState& state) {
    if (state.size < 0) return;
    QJsonArray entries;
    QJsonObject entry;
    entry.insert(QLatin1String("path"), database);
    entry.insert(QLatin1String("state"), stateText(state));
    entries.append(entry);
    for (const QJsonValue& old : readRecord(file_)) {
        if (entries.size() >= kRecordedFiles) break;
        if (old.toObject().value(QLatin1String("path")).toString() != database) entries.append(old);
    }
    QJsonObject root;
    root.insert(QLatin1String("databases"), entries);
    QDir().mkpath(QFileInfo(file_).absolutePath());
    // Whatever stands at the name (a link, a named pipe) is replaced, never
    // written through.
    text::replaceFileWhole(file_, QJsonDocument(root).toJson());
}

void checkWholeDatabase(Database& db) {
    // Counted before the work, so a check that ends in an error is included.
    ++checksRun;
    try {
        checkAndRebuild(db);
    } catch (const Error& e) {
        // SQLite itself may give up on a badly broken file before the integrity check can list
        // anything. Such an error gets the same wording as damage found by the check; others, such
        // as a refused read-only file, pass on unchanged.
        if (isCorruption(e)) damaged(e.message());
        throw;
    }
}

int fullChecksRun() { return checksRun.load(); }

}  // namespace orvex::db
