#include "platform/db/ConnectionFunctions.h"

#include <sqlite3.h>

#include <QRegularExpression>
#include <cmath>
#include <cstring>

#include "platform/db/Database.h"
#include "platform/text/CaseFold.h"

namespace orvex::db {

namespace {


// Months between two dates as Jet's datediff('m', a, b) counts them: the
// number of month boundaries crossed, so the last day of a month and the
// first of the next are one month apart.
int monthIndex(const QString& text, bool* ok) {
    // 'YYYY-MM-DD...' as stored; anything else is not a date.
    static const QRegularExpression re(QStringLiteral("^(\\d{4})-(\\d{2})"));
    auto m = re.match(text.trimmed());
    if (!m.hasMatch()) {
        *ok = false;
        return 0;
    }
    *ok = true;
    return m.captured(1).toInt() * 12 + m.captured(2).toInt() - 1;
}

void fnDatediff(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (argc != 3) return sqlite3_result_error(ctx, "datediff takes 3 arguments", -1);
    for (int i = 0; i < 3; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    const char* interval = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    if (!interval || (std::strcmp(interval, "m") != 0 && std::strcmp(interval, "M") != 0))
        return sqlite3_result_error(ctx, "datediff supports the interval 'm' only", -1);
    bool okA = false, okB = false;
    int a = monthIndex(
        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[1]))), &okA);
    int b = monthIndex(
        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[2]))), &okB);
    if (!okA || !okB) return sqlite3_result_error(ctx, "datediff: not a date", -1);
    sqlite3_result_int(ctx, b - a);
}

// Jet's val(): the number at the start of a text, 0 when there is none.
void fnVal(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (argc != 1) return sqlite3_result_error(ctx, "val takes 1 argument", -1);
    switch (sqlite3_value_type(argv[0])) {
        case SQLITE_NULL:
            return sqlite3_result_null(ctx);
        case SQLITE_INTEGER:
            return sqlite3_result_int64(ctx, sqlite3_value_int64(argv[0]));
        case SQLITE_FLOAT:
            return sqlite3_result_double(ctx, sqlite3_value_double(argv[0]));
        default:
            break;
    }
    QString text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])));
    text.remove(QLatin1Char(' '));
    text.remove(QLatin1Char('\t'));
    static const QRegularExpression re(
        QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    auto m = re.match(text);
    if (!m.hasMatch()) return sqlite3_result_int(ctx, 0);
    double v = m.captured(0).toDouble();
    if (v == std::floor(v) && std::fabs(v) < 9.0e15)
        sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(v));
    else
        sqlite3_result_double(ctx, v);
}


int collateNames(void*, int aSize, const void* a, int bSize, const void* b) {
    return text::compareNamesUtf8(static_cast<const char*>(a), aSize, static_cast<const char*>(b),
                                  bSize);
}

// like(pattern, text[, escape]): SQLite's LIKE under the program's rule.
void fnLike(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    const auto* pattern = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const int patternSize = sqlite3_value_bytes(argv[0]);
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[1]));
    const int textSize = sqlite3_value_bytes(argv[1]);
    if (patternSize >
        sqlite3_limit(sqlite3_context_db_handle(ctx), SQLITE_LIMIT_LIKE_PATTERN_LENGTH, -1))
        return sqlite3_result_error(ctx, "LIKE or GLOB pattern too complex", -1);
    char32_t escape = 0;
    if (argc == 3) {
        // One character, as SQLite requires of ESCAPE; nearly always one
        // ASCII byte, which needs no decoding.
        const auto* e = reinterpret_cast<const char*>(sqlite3_value_text(argv[2]));
        const int eSize = sqlite3_value_bytes(argv[2]);
        if (eSize == 1 && static_cast<unsigned char>(e[0]) < 0x80) {
            escape = static_cast<unsigned char>(e[0]);
        } else {
            const QList<uint> characters = QString::fromUtf8(e, eSize).toUcs4();
            if (characters.size() != 1)
                return sqlite3_result_error(ctx, "ESCAPE expression must be a single character",
                                            -1);
            escape = characters.front();
        }
    }
    sqlite3_result_int(ctx, text::likeUtf8(pattern, patternSize, text, textSize, escape) ? 1 : 0);
}

void fnNow(sqlite3_context* ctx, int, sqlite3_value**) {
    auto* db = static_cast<Database*>(sqlite3_user_data(ctx));
    QByteArray text = db->now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
    sqlite3_result_text(ctx, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

}  // namespace

void registerConnectionFunctions(sqlite3* db, Database& owner) {
    const int flags = SQLITE_UTF8;
    // Names, countries and tournaments compare without regard to the case of
    // any letter, by the one rule of platform/text/CaseFold: every character
    // replaced by its simple Unicode case fold, then ordered by code point.
    // It takes the place of SQLite's own NOCASE (A-Z only) for every column
    // and index declared COLLATE NOCASE, and of its LIKE (ASCII only). The
    // name stays NOCASE so that the sqlite3 command line and other tools
    // still read the file, with their own NOCASE; indexes they build or
    // change are rebuilt under this rule when the file is next checked
    // (DatabaseCheck.h).
    int rc = sqlite3_create_collation_v2(db, "NOCASE", SQLITE_UTF8, nullptr, collateNames, nullptr);
    for (int args : {2, 3})
        if (rc == SQLITE_OK)
            rc = sqlite3_create_function_v2(db, "like", args,
                                            flags | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                            nullptr, fnLike, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw Error(
            QStringLiteral("The letter-case rule cannot be set up: %1").arg(sqliteMessage(db, rc)));
    sqlite3_create_function_v2(db, "datediff", 3, flags | SQLITE_DETERMINISTIC, &owner, fnDatediff,
                               nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "val", 1, flags | SQLITE_DETERMINISTIC, &owner, fnVal, nullptr,
                               nullptr, nullptr);
    sqlite3_create_function_v2(db, "now", 0, flags, &owner, fnNow, nullptr, nullptr, nullptr);
}

}  // namespace orvex::db
