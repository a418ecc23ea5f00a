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
    if (!number) throw db::Error(QStringLiteral("Type mismatch: '%1' is not a number.").arg(value.toString()));
    auto whole = text::toInt32(*number);
    if (!whole) throw db::Error(QStringLiteral("Overflow: %1 does not fit a whole number.").arg(*number));
    return *whole;
}

qint32 QueryLong(const QString& sql, const QVariantList& params) {
    Session& s = session();
    s.rs = s.db().query(sql, params);
    qint32 result = 0;
    try {
        if (!s.rs.eof()) result = NullToZero(s.rs.field(0));
    } catch (...) {
        s.rs.close();
        throw;
    }
    s.rs.close();
    return result;
}

qint16 CountRecords(db::Recordset& rs) {
    qint16 count = 0;
    try {
        while (rs.isOpen() && !rs.eof()) {
            if (count < 32767) ++count;
            rs.moveNext();
        }
    } catch (const db::Error&) {
        // The rows counted so far are the answer.
    }
    try {
        if (rs.isOpen() && count > 0) rs.moveFirst();
    } catch (const db::Error&) {
    }
    return count;
}

qint16 CountQueryRows(const QString& sql, const QVariantList& params) {
    qint16 count = 0;
    try {
        db::Recordset own = session().db().query(sql, params);
        while (!own.eof()) {
            if (count < 32767) ++count;
            own.moveNext();
        }
    } catch (const db::Error&) {
    }
    return count;
}

bool TableExists(db::Database& conn, const QString& name) {
    try {
        return conn.tableExists(name);
    } catch (const db::Error&) {
        return false;
    }
}

int monthKey(const QString& column) {
    if (!db::isMonthColumn(column)) return 0;
    return column.mid(3, 2).toInt() * 12 + column.mid(1, 2).toInt();
}

QString GetLatestRankingColumn(db::Database& conn) {
    static const QSet<QString> fixed = {
        QStringLiteral("PLAYER"),  QStringLiteral("R"),       QStringLiteral("COUNTRY"),
        QStringLiteral("FIRSTPLAYED"), QStringLiteral("ACTIVITY"), QStringLiteral("ADDRESS"),
        QStringLiteral("PROFILE")};
    db::Recordset r = conn.query(QStringLiteral("select * from rankings where player='0'"));
    QString best = QStringLiteral("0000");
    for (int i = 0; i < r.fieldCount(); ++i) {
        QString name = r.fieldName(i).toUpper();
        if (fixed.contains(name) || !db::isMonthColumn(name)) continue;
        if (monthKey(best) < monthKey(name)) best = name;
    }
    return best;
}

QString GetLatestRankingColumn() { return GetLatestRankingColumn(session().db()); }

void LoadPlayerNames() {
    Session& s = session();
    s.rs = s.db().query(QString::fromLatin1(kPlayerListSql));
    QStringList names;
    try {
        while (!s.rs.eof()) {
            names << s.rs.field(QStringLiteral("player")).toString();
            s.rs.moveNext();
        }
    } catch (...) {
        s.rs.close();
        throw;
    }
    s.rs.close();
    names << QString();
    s.arrPlayers = names;
}

}  // namespace orvex::engine
