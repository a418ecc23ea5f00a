/*
 * Turns SQL results into plain values for the rest of the engine: whole numbers, row counts, the
 * newest month column and the player list. Single values pass through one conversion, which gives
 * 0 for Null and throws on text that is no number or on overflow. The month search ranks column
 * names by a numeric key, since their text puts the month before the year.
 */
#include "engine/Queries.h"

#include <QSet>

#include "engine/Session.h"
#include "platform/text/Numbers.h"

namespace orvex::engine {

qint32 NullToZero(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return 0;
    std::optional<double> number;
    if (value.typeId() == QMetaType::QString) {
        number = text::parseNumber(value.toString());
    } else {
        bool ok = false;
        double d = value.toDouble(&ok);
        if (ok) number = d;
    }
    if (!number)
        throw db::Error(
            QStringLiteral("Type mismatch: '%1' is not a number.").arg(value.toString()));
    auto whole = text::toInt32(*number);
    if (!whole)
        throw db::Error(QStringLiteral("Overflow: %1 does not fit a whole number.").arg(*number));
    return *whole;
}

qint32 QueryLong(db::Database& conn, const QString& sql, const QVariantList& params) {
    db::Recordset rs = conn.query(sql, params);
    // No row and a Null field both give 0, so a caller cannot tell them apart.
    return rs.eof() ? 0 : NullToZero(rs.field(0));
}

qint16 CountRecords(db::Recordset& rs) {
    if (!rs.isOpen()) return 0;
    qint16 count = 0;
    while (!rs.eof()) {
        // At the cap the loop still walks on to the end; only the counter stops.
        if (count < 32767) ++count;
        rs.moveNext();
    }
    if (count > 0) rs.moveFirst();
    return count;
}

qint16 CountQueryRows(db::Database& conn, const QString& sql, const QVariantList& params) {
    db::Recordset rs = conn.query(sql, params);
    qint16 count = 0;
    for (; !rs.eof(); rs.moveNext())
        if (count < 32767) ++count;
    return count;
}

bool TableExists(db::Database& conn, const QString& name) { return conn.tableExists(name); }

int monthKey(const QString& column) {
    if (!db::isMonthColumn(column)) return 0;
    // Characters 1-2 are the month and 3-4 the year: 12 and 23 give 288, 01 and 24 give 289, so
    // January follows December.
    return column.mid(3, 2).toInt() * 12 + column.mid(1, 2).toInt();
}

QString GetLatestRankingColumn(db::Database& conn) {
    static const QSet<QString> fixed = {QStringLiteral("PLAYER"),   QStringLiteral("R"),
                                        QStringLiteral("COUNTRY"),  QStringLiteral("FIRSTPLAYED"),
                                        QStringLiteral("ACTIVITY"), QStringLiteral("ADDRESS"),
                                        QStringLiteral("PROFILE")};
    db::Recordset r =
        conn.query(QStringLiteral("select * from rankings where player collate nocase = '0'"));
    // Its key is 0, so the first month column found replaces it.
    QString best = QStringLiteral("0000");
    for (int i = 0; i < r.fieldCount(); ++i) {
        QString name = r.fieldName(i).toUpper();
        if (fixed.contains(name) || !db::isMonthColumn(name)) continue;
        if (monthKey(best) < monthKey(name)) best = name;
    }
    return best;
}

QStringList readPlayerNames(db::Database& conn) {
    QStringList names;
    for (db::Recordset rs = conn.query(QString::fromLatin1(kPlayerListSql)); !rs.eof();
         rs.moveNext())
        names << rs.field(QStringLiteral("player")).toString();
    // The recalculation takes size() - 1 as the player count; without this element it would skip
    // the last player.
    names << QString();
    return names;
}

void LoadPlayerNames(Session& s) { s.arrPlayers = readPlayerNames(s.db()); }

}  // namespace orvex::engine
