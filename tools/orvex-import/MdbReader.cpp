#include "MdbReader.h"

// mdbtools.h uses glib types without including glib, and is not C++-clean
// without it first.
#include <glib.h>
#include <mdbtools.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/db/AccessImport.h"

namespace orvex::mdbimport {

namespace {

// Text and memo values are converted into buffers of this size. A memo
// typed in Access holds at most 65535 characters (under 200 KB as UTF-8).
constexpr size_t kBindSize = 1024 * 1024;

Storage storageOf(const MdbColumn* col) {
    switch (col->col_type) {
        case MDB_BOOL:
        case MDB_BYTE:
        case MDB_INT:
        case MDB_LONGINT:
        case MDB_COMPLEX:
            return Storage::Integer;
        case MDB_MONEY:
        case MDB_FLOAT:
        case MDB_DOUBLE:
            return Storage::Real;
        case MDB_NUMERIC:
            return col->col_scale > 0 ? Storage::Real : Storage::Integer;
        case MDB_DATETIME:
            return Storage::Date;
        case MDB_TEXT:
        case MDB_MEMO:
        case MDB_REPID:
            return Storage::Text;
        default:
            return Storage::Blob;
    }
}

// Columns whose value is taken from libmdb's text conversion (bound to a
// buffer); the others are read from the row's bytes.
bool needsBinding(int type) {
    return type == MDB_TEXT || type == MDB_MEMO || type == MDB_REPID || type == MDB_NUMERIC ||
           type == MDB_OLE;
}

QString fromMdb(const char* text) { return QString::fromUtf8(text); }

// A single as the double Access shows for it: 0.15f is 0.15, not
// 0.150000005960464, so that sums and comparisons see the value typed.
double singleToDouble(float f) {
    char text[32];
    auto res = std::to_chars(text, text + sizeof text, f);
    *res.ptr = '\0';
    return std::strtod(text, nullptr);
}

// What libmdb says on its standard error when it cannot read a page or a
// row: it then goes on as if the table, or the table list, ended there.
constexpr const char* kDamageReports[] = {
    "beyond EOF",          "reading page",          "Unable to read page",
    "not a valid table",   "Unable to find page",   "Invalid data location",
    "Invalid page buffer", "incorrect memo length", "Unrecognized format",
};

}  // namespace

// libmdb reports a page it cannot read only on the standard error, among
// dumps of its pages and other notes of its own. While a reader lives, what
// is written on the standard error, and what glib's message and print
// handlers are given, goes to a file of its own, where the reader looks for
// the reports; none of it reaches the user, who is told what went wrong by
// the tool in its own words.
class MdbReader::Reports {
  public:
    Reports() {
        std::fflush(stderr);
        file_ = std::tmpfile();
        saved_ = ::dup(STDERR_FILENO);
        if (file_ && saved_ >= 0 && ::dup2(::fileno(file_), STDERR_FILENO) >= 0) active_ = true;
        oldPrint_ = g_set_print_handler(&Reports::discard);
        oldPrintErr_ = g_set_printerr_handler(&Reports::toStandardError);
        oldLog_ = g_log_set_default_handler(&Reports::logToStandardError, nullptr);
    }
    ~Reports() {
        g_log_set_default_handler(oldLog_, nullptr);
        g_set_printerr_handler(oldPrintErr_);
        g_set_print_handler(oldPrint_);
        std::fflush(stderr);
        if (active_) ::dup2(saved_, STDERR_FILENO);
        if (saved_ >= 0) ::close(saved_);
        if (file_) std::fclose(file_);
    }
    Reports(const Reports&) = delete;
    Reports& operator=(const Reports&) = delete;

    // What was written on the standard error since the last look.
    QByteArray newText() {
        if (!active_) return {};
        std::fflush(stderr);
        QByteArray text;
        char buffer[4096];
        ssize_t n;
        while ((n = ::pread(::fileno(file_), buffer, sizeof buffer, read_)) > 0) {
            text.append(buffer, static_cast<qsizetype>(n));
            read_ += n;
        }
        return text;
    }

  private:
    static void discard(const gchar*) {}
    static void toStandardError(const gchar* text) {
        std::fputs(text, stderr);
        std::fflush(stderr);
    }
    static void logToStandardError(const gchar*, GLogLevelFlags, const gchar* message, gpointer) {
        std::fprintf(stderr, "%s\n", message ? message : "");
        std::fflush(stderr);
    }

    FILE* file_ = nullptr;
    int saved_ = -1;
    bool active_ = false;
    off_t read_ = 0;
    GPrintFunc oldPrint_ = nullptr;
    GPrintFunc oldPrintErr_ = nullptr;
    GLogFunc oldLog_ = nullptr;
};

struct MdbReader::Handle {
    MdbHandle* mdb = nullptr;
    ~Handle() {
        if (mdb) mdb_close(mdb);
    }
};

void MdbReader::failOnDamage() {
    for (const QByteArray& line : reports_->newText().split('\n'))
        for (const char* report : kDamageReports)
            if (line.contains(report))
                throw ReadError(QStringLiteral("'%1' is damaged: a part of it cannot be read (%2).")
                                    .arg(path_, QString::fromUtf8(line.trimmed())));
}

MdbReader::MdbReader(const QString& path)
    : reports_(std::make_unique<Reports>()), h_(std::make_unique<Handle>()), path_(path) {
    // libmdb converts text to the charset named by MDBICONV; the copy stores UTF-8.
    ::setenv("MDBICONV", "UTF-8", 1);
    h_->mdb = mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS);
    if (!h_->mdb) throw ReadError(QStringLiteral("'%1' is not a readable Access file.").arg(path));
    failOnDamage();
    // An Access file is made of whole pages; one that is not was cut short.
    const qint64 size = QFileInfo(path).size();
    const qint64 page = h_->mdb->fmt->pg_size;
    if (page <= 0 || size % page != 0)
        throw ReadError(
            QStringLiteral("'%1' is damaged: it is cut short (%2 bytes, not a whole number of "
                           "%3-byte pages).")
                .arg(path)
                .arg(size)
                .arg(page));
    mdb_set_bind_size(h_->mdb, kBindSize);
    if (!mdb_read_catalog(h_->mdb, MDB_ANY))
        throw ReadError(
            QStringLiteral("'%1' is damaged: its table list cannot be read.").arg(path));
    failOnDamage();
    // Every Access file lists at least its own system tables.
    if (h_->mdb->num_catalog == 0)
        throw ReadError(QStringLiteral("'%1' is damaged: its table list is empty.").arg(path));
    for (unsigned int i = 0; i < h_->mdb->num_catalog; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(h_->mdb->catalog, i));
        if (entry->object_type == MDB_TABLE && mdb_is_user_table(entry))
            tables_ << fromMdb(entry->object_name);
    }
}

MdbReader::~MdbReader() = default;

void MdbReader::readTable(const QString& name,
                          const std::function<void(const Table&)>& onDefinition,
                          const std::function<void(const std::vector<QVariant>&)>& onRow) {
    MdbHandle* mdb = h_->mdb;
    QByteArray utf8 = name.toUtf8();
    MdbTableDef* table = mdb_read_table_by_name(mdb, utf8.data(), MDB_TABLE);
    if (!table) throw ReadError(QStringLiteral("The table '%1' cannot be read.").arg(name));
    struct TableGuard {
        MdbTableDef* t;
        ~TableGuard() { mdb_free_tabledef(t); }
    } guard{table};

    if (!mdb_read_columns(table))
        throw ReadError(QStringLiteral("The columns of table '%1' cannot be read.").arg(name));

    Table def;
    def.name = name;
    def.rowCount = table->num_rows;
    const unsigned int n = table->num_cols;
    std::vector<MdbColumn*> cols(n);
    std::vector<std::vector<char>> buffers(n);
    std::vector<int> lengths(n, 0);
    for (unsigned int i = 0; i < n; ++i) {
        MdbColumn* col = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
        cols[i] = col;
        def.columns.push_back(Column{fromMdb(col->name), storageOf(col)});
        if (needsBinding(col->col_type)) {
            buffers[i].assign(kBindSize, '\0');
            mdb_bind_column(table, static_cast<int>(i) + 1, buffers[i].data(), &lengths[i]);
        }
    }
    onDefinition(def);

    mdb_rewind_table(table);
    std::vector<QVariant> row(n);
    long long count = 0;
    while (mdb_fetch_row(table)) {
        for (unsigned int i = 0; i < n; ++i) {
            MdbColumn* col = cols[i];
            const int start = col->cur_value_start;
            const int len = col->cur_value_len;
            QVariant& v = row[i];
            if (col->col_type == MDB_BOOL) {
                // A yes/no value lives in the row's null mask: libmdb leaves
                // cur_value_len 0 for yes. Stored as Jet's -1/0.
                v = QVariant(static_cast<qlonglong>(len == 0 ? -1 : 0));
                continue;
            }
            if (len == 0) {
                v = QVariant();
                continue;
            }
            unsigned char* buf = mdb->pg_buf;
            switch (col->col_type) {
                case MDB_BYTE:
                    v = QVariant(static_cast<qlonglong>(mdb_get_byte(buf, start)));
                    break;
                case MDB_INT:
                    v = QVariant(
                        static_cast<qlonglong>(static_cast<qint16>(mdb_get_int16(buf, start))));
                    break;
                case MDB_LONGINT:
                case MDB_COMPLEX:
                    v = QVariant(
                        static_cast<qlonglong>(static_cast<qint32>(mdb_get_int32(buf, start))));
                    break;
                case MDB_FLOAT:
                    v = QVariant(singleToDouble(mdb_get_single(buf, start)));
                    break;
                case MDB_DOUBLE:
                    v = QVariant(mdb_get_double(buf, start));
                    break;
                case MDB_MONEY: {
                    // A 64-bit count of ten-thousandths.
                    qint64 raw = 0;
                    std::memcpy(&raw, buf + start, sizeof raw);
                    v = QVariant(static_cast<double>(raw) / 10000.0);
                    break;
                }
                case MDB_DATETIME:
                    v = QVariant(db::jetDateToText(mdb_get_double(buf, start)));
                    break;
                case MDB_TEXT:
                case MDB_MEMO:
                case MDB_REPID: {
                    const char* text = buffers[i].data();
                    if (std::strlen(text) >= kBindSize - 1)
                        throw ReadError(
                            QStringLiteral(
                                "A value of column '%1' of table '%2' is too long to import.")
                                .arg(def.columns[i].name, name));
                    v = QVariant(fromMdb(text));
                    break;
                }
                case MDB_NUMERIC: {
                    QString text = fromMdb(buffers[i].data());
                    bool ok = false;
                    qlonglong whole = text.toLongLong(&ok);
                    v = (ok && def.columns[i].storage == Storage::Integer)
                            ? QVariant(whole)
                            : QVariant(text.toDouble());
                    break;
                }
                case MDB_OLE: {
                    size_t size = 0;
                    void* data = mdb_ole_read_full(mdb, col, &size);
                    v = data ? QVariant(QByteArray(static_cast<const char*>(data),
                                                   static_cast<qsizetype>(size)))
                             : QVariant();
                    std::free(data);
                    break;
                }
                default:
                    v = QVariant(QByteArray(reinterpret_cast<const char*>(buf + start), len));
                    break;
            }
        }
        onRow(row);
        ++count;
    }
    failOnDamage();
    // libmdb ends a table quietly at a page it cannot follow; a short table
    // would be imported as if whole.
    if (count != def.rowCount)
        throw ReadError(
            QStringLiteral("The table '%1' is damaged: %2 of its %3 rows could be read.")
                .arg(name)
                .arg(count)
                .arg(def.rowCount));
}

}  // namespace orvex::mdbimport
