#include "engine/ReadIndexes.h"

#include <QStringList>
#include <algorithm>

#include "engine/Queries.h"

namespace orvex::engine {

namespace {

// One column of an index key, used both for keys read from the database and for wanted keys.
struct KeyPart {
    QString column;     // empty for an expression
    QString collation;  // empty: any
};

// The key of an index, in order; empty when there is no index of that name.
std::vector<KeyPart> keyOf(db::Database& db, const QString& index) {
    std::vector<KeyPart> key;
    // key = 1 leaves out the auxiliary columns, such as the rowid, that SQLite lists after the
    // key. An expression has a Null name there, which becomes an empty column.
    for (db::Recordset info = db.query(QStringLiteral("select name, coll from "
                                                      "pragma_index_xinfo(?) where key = 1 "
                                                      "order by seqno"),
                                       {index});
         !info.eof(); info.moveNext())
        key.push_back({info.field(0).toString(), info.field(1).toString()});
    return key;
}

struct ExistingIndex {
    QString name;
    bool partial = false;
    std::vector<KeyPart> key;
};

// Every index of table with its key.
std::vector<ExistingIndex> existingIndexes(db::Database& db, const QString& table) {
    std::vector<ExistingIndex> indexes;
    for (db::Recordset list = db.query(QStringLiteral("select name, partial from "
                                                      "pragma_index_list(?)"),
                                       {table});
         !list.eof(); list.moveNext()) {
        const QString index = list.field(0).toString();
        indexes.push_back({index, list.field(1).toInt() != 0, keyOf(db, index)});
    }
    return indexes;
}

// True when wanted is a leading part of key: (player, country, activity) starts with (player,
// country), but (country, player) does not. An expression in the key never matches a column.
bool startsWith(const std::vector<KeyPart>& key, const std::vector<KeyPart>& wanted) {
    if (key.size() < wanted.size()) return false;
    for (size_t i = 0; i < wanted.size(); ++i) {
        if (key[i].column.isEmpty() ||
            key[i].column.compare(wanted[i].column, Qt::CaseInsensitive) != 0 ||
            (!wanted[i].collation.isEmpty() &&
             key[i].collation.compare(wanted[i].collation, Qt::CaseInsensitive) != 0))
            return false;
    }
    return true;
}

// The index of the newest month, made when it is missing or keyed on other
// columns than the newest months'.
void newestMonthIndex(db::Database& db, std::vector<QString>& made) {
    if (!db.tableExists(QStringLiteral("rankings"))) return;
    const QStringList columns = db.columns(QStringLiteral("rankings"));
    QStringList months;
    for (const QString& c : columns)
        if (db::isMonthColumn(c)) months << c;
    if (months.isEmpty()) return;
    // Newest first, so that the first two elements are the months to index. Keys 287, 289 and 288
    // sort to 289, 288, 287, and the columns of 289 and 288 are taken.
    std::sort(months.begin(), months.end(),
              [](const QString& a, const QString& b) { return monthKey(a) > monthKey(b); });
    std::vector<KeyPart> wanted;
    QStringList parts;
    // With a single month column, mid returns just that one and the key is one part shorter.
    for (const QString& m : months.mid(0, 2)) {
        wanted.push_back({m, {}});
        parts << db::quotedName(m);
    }
    for (const char* name : {"player", "country", "activity"}) {
        QString column;
        for (const QString& c : columns)
            if (c.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) column = c;
        // Without one of these three columns nothing is created, and an index made earlier stays
        // as it is.
        if (column.isEmpty()) return;
        const bool names = qstrcmp(name, "activity") != 0;
        wanted.push_back({column, names ? QStringLiteral("NOCASE") : QString()});
        parts << db::quotedName(column) + (names ? QStringLiteral(" COLLATE NOCASE") : QString());
    }

    const QString name = QString::fromLatin1(kNewestMonthIndex);
    const std::vector<KeyPart> key = keyOf(db, name);
    // Equal length plus a matching start means the same key. Once a newer month column exists,
    // wanted begins with it, the comparison fails and the index is rebuilt.
    if (key.size() == wanted.size() && startsWith(key, wanted)) return;
    // The name must be free before CREATE INDEX can use it again; an empty key means there was no
    // such index to drop.
    if (!key.empty()) db.execute(QStringLiteral("DROP INDEX %1").arg(db::quotedName(name)));
    db.execute(QStringLiteral("CREATE INDEX %1 ON rankings (%2)")
                   .arg(db::quotedName(name), parts.join(QStringLiteral(", "))));
    made.push_back(name);
}

}  // namespace

std::vector<QString> CreateReadIndexes(db::Database& db) {
    std::vector<QString> made;
    for (const char* retired : kRetiredReadIndexes)
        db.execute(
            QStringLiteral("DROP INDEX IF EXISTS %1").arg(db::quotedName(QLatin1String(retired))));
    newestMonthIndex(db, made);
    const QStringList tables = db.tables();
    for (const ReadIndex& index : kReadIndexes) {
        const QString name = QString::fromLatin1(index.name);
        QString table;
        for (const QString& t : tables)
            if (t.compare(QLatin1String(index.table), Qt::CaseInsensitive) == 0) table = t;
        if (table.isEmpty()) continue;

        // The columns as the table spells them; only the name columns need a
        // collation of their own.
        const QStringList columns = db.columns(table);
        std::vector<KeyPart> wanted;
        QStringList parts;
        bool complete = true;
        for (const IndexColumn& c : index.columns) {
            if (!c.name) break;
            QString column;
            for (const QString& k : columns)
                if (k.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0) column = k;
            if (column.isEmpty() && c.optional) continue;
            if (column.isEmpty()) {
                complete = false;
                break;
            }
            wanted.push_back({column, c.names ? QStringLiteral("NOCASE") : QString()});
            parts << db::quotedName(column) +
                         (c.names ? QStringLiteral(" COLLATE NOCASE") : QString());
        }
        if (!complete) continue;

        // An index of a key of columns serves when it is whole and starts with
        // those columns under the same collations, whatever its name: on a
        // file whose columns are not declared NOCASE, an index of the same
        // columns under BINARY serves none of the reads. An index of this
        // name that does not serve (another tool made it again without its
        // collation, say) is made anew; one of an expression or a condition
        // is known by its name.
        bool present = false;
        for (const ExistingIndex& existing : existingIndexes(db, table)) {
            const bool named = existing.name.compare(name, Qt::CaseInsensitive) == 0;
            const bool serves = !index.expression && !index.where && !existing.partial &&
                                startsWith(existing.key, wanted);
            if (named && !serves && !index.expression && !index.where)
                db.execute(QStringLiteral("DROP INDEX %1").arg(db::quotedName(existing.name)));
            else if (serves || named)
                present = true;
        }
        if (present) continue;

        db.execute(QStringLiteral("CREATE INDEX %1 ON %2 (%3)%4")
                       .arg(db::quotedName(name), db::quotedName(table),
                            index.expression ? QString::fromLatin1(index.expression)
                                             : parts.join(QStringLiteral(", ")),
                            index.where ? QStringLiteral(" WHERE ") + QLatin1String(index.where)
                                        : QString()));
        made.push_back(name);
    }
    return made;
}

}  // namespace orvex::engine
