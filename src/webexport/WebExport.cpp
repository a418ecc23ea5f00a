#include "webexport/WebExport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <optional>
#include <variant>
#include <vector>

#include "engine/Queries.h"
#include "platform/text/TextFile.h"
#include "reads/CellText.h"
#include "reads/KeptRead.h"
#include "views/players/reads/PlayerStatsReads.h"
#include "webexport/WebPages.h"
#include "windows/reads/GamesReads.h"
#include "windows/reads/PositionsReads.h"

namespace orvex::webexport {

namespace {

const QString kPlayersFolder = QStringLiteral("players");

// The rows of one of the export's ranking queries: player, country and
// points in the first three columns.
std::vector<RankingRow> readRankingRows(db::Database& db, const QString& sql) {
    std::vector<RankingRow> rows;
    for (db::Recordset rs = db.query(sql); !rs.eof(); rs.moveNext())
        rows.push_back({reads::cellText(rs.field(0)), reads::cellText(rs.field(1)),
                        reads::cellText(rs.field(2))});
    return rows;
}

// The ranking queries of the site, on the newest monthly column of db.
class RankingQueries {
  public:
    explicit RankingQueries(db::Database& db) {
        // Without any monthly column there are no points to show or to
        // order by.
        const QString column = engine::GetLatestRankingColumn(db);
        const bool ranked = db::isMonthColumn(column);
        points_ = ranked ? column : QStringLiteral("null");
        byPoints_ = ranked ? column + QStringLiteral(" desc") : QString();
    }
    QString byPoints() const { return byPoints_; }

    // Rows that tie on every key keep the table's stored order.
    QString sql(const QString& where, QStringList keys) const {
        keys.removeAll(QString());
        keys << QStringLiteral("rowid");
        return QStringLiteral("select player, country, ") + points_ +
               QStringLiteral(" from rankings") + where + QStringLiteral(" order by ") +
               keys.join(QStringLiteral(", "));
    }

  private:
    QString points_;
    QString byPoints_;
};

// What a player's page shows, read as the view and the windows read it,
// each page's data as of one moment. The stored statistics are read once
// for every player and kept while the database stays as it was:
// added_players has no index on the name, and a read per player would go
// through the whole table each time.
class PlayerPageReads {
  public:
    explicit PlayerPageReads(db::Database& db) : db_(db), positions_(db), games_(db) {
        for (const char* label : views::playerStatsLabels()) labels_ << QString::fromLatin1(label);
    }

    QString page(const RankingRow& row, const QString& footer) {
        db::ReadTransaction moment(db_);
        struct KeptRecords : reads::KeptRead<std::monostate, views::PlayerRecords> {};
        const views::PlayerRecords& records =
            db_.kept<KeptRecords>().get(db_, {}, [this] { return views::PlayerRecords(db_); });
        // The view and the windows are given the player as the rankings
        // row names him.
        const QString& name = row.player;
        const auto cells = views::playerStatsCells(records.find(name));
        std::vector<StatLine> stats;
        stats.reserve(cells.size());
        for (size_t r = 0; r < cells.size(); ++r)
            stats.emplace_back(labels_.at(static_cast<qsizetype>(r)), cells[r]);
        // Modes 1 to 3 in the window's first order, as the window lists
        // them when it opens.
        windows::PlayerGames games = games_.playerGames(name, 0);
        return playerPage(
            row, stats, positions_.rows(name),
            {std::move(games.home), std::move(games.away), std::move(games.equalTeams)}, footer);
    }

  private:
    db::Database& db_;
    windows::PositionsReads positions_;
    windows::GamesReads games_;
    QStringList labels_;
};

// A file or folder as a message names it: whole when short, otherwise its
// start and its end around "...", so that a long name cannot swell the
// message a user reads.
QString shownPath(const QString& path) {
    constexpr qsizetype kLongest = 160;
    constexpr qsizetype kStart = 60;
    const QString native = QDir::toNativeSeparators(path);
    if (native.size() <= kLongest) return native;
    qsizetype start = kStart;
    qsizetype end = kLongest - kStart - 3;
    if (native.at(start).isLowSurrogate()) --start;
    if (native.at(native.size() - end).isLowSurrogate()) --end;
    return native.first(start) + QStringLiteral("...") + native.last(end);
}

// Whether the file at path is a plain file that holds bytes already (a
// link planted at the name is never taken for the page).
bool holdsAlready(const QString& path, const QByteArray& bytes) {
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isFile() || info.size() != bytes.size()) return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.readAll() == bytes;
}

// Writes the site's pages whole, each as one text and one CR LF, and makes
// them durable together at the end. A page that holds its text already is
// left as it is: replacing a file frees the old one's space, which costs
// more than reading it, and an export run again the same day changes few
// pages.
class SiteWriter {
  public:
    explicit SiteWriter(QString folder) : folder_(std::move(folder)) {}

    // False after noting why the page could not be written.
    bool write(const QString& path, const QString& page) {
        const QByteArray bytes =
            text::toCp1252(page + QStringLiteral("\r\n"), text::Unmappable::HtmlEntity);
        QString error;
        if (!holdsAlready(path, bytes) &&
            !text::replaceFileWhole(path, bytes, &error, text::Sync::Later)) {
            // The page is named once: the writer's description begins with
            // the path too.
            const QString named = path + QStringLiteral(": ");
            if (error.startsWith(named)) error.remove(0, named.size());
            failure_ =
                QStringLiteral("The web export stopped: the page %1 could not be written (%2).")
                    .arg(shownPath(path), error);
            return false;
        }
        written_.insert(path);
        return true;
    }

    // One flush for every page written; the result for the caller.
    WebSiteResult finish(WebSiteResult result) {
        QString error;
        if (!written_.isEmpty() && !text::syncFolder(folder_, &error) && failure_.isEmpty())
            failure_ = QStringLiteral("The web export could not make its pages durable.\n") + error;
        result.pages = static_cast<int>(written_.size());
        result.failure = failure_;
        return result;
    }

    void fail(const QString& failure) { failure_ = failure; }

  private:
    QString folder_;
    QSet<QString> written_;
    QString failure_;
};

}  // namespace

QString playerPagePath(const QString& siteFolder, const QString& player) {
    // webFileName leaves no separator in the name, so the page stays in the
    // players folder whatever the name holds ("../x", "/etc/x", "..").
    return text::pathIn(text::pathIn(siteFolder, kPlayersFolder),
                        webFileName(player) + QStringLiteral(".html"));
}

WebSiteResult writeWebSite(db::Database& db, const WebSiteOptions& options,
                           const BeforePlayer& beforePlayer) {
    SiteWriter writer(options.folder);
    WebSiteResult result;
    const QString playersFolder = text::pathIn(options.folder, kPlayersFolder);
    if (!QDir().mkpath(playersFolder)) {
        writer.fail(QStringLiteral("The web export stopped: the folder %1 could not be created.")
                        .arg(shownPath(playersFolder)));
        return writer.finish(result);
    }
    const QString footer = webFooter(options.appVersion, options.today);

    // The ranking pages, and the list of players whose pages follow, as of
    // one moment.
    std::optional<db::ReadTransaction> moment(std::in_place, db);
    const RankingQueries query(db);
    const QString player = QStringLiteral("player collate nocase");
    const QString country = QStringLiteral("country collate nocase");
    const struct {
        const char* file;
        QString sql;
    } indexPages[] = {
        {"index.html", query.sql(QString(), {query.byPoints(), player, country})},
        {"indexn.html", query.sql(QString(), {player, query.byPoints(), country})},
        {"indexc.html", query.sql(QString(), {country, player, query.byPoints()})},
    };
    for (const auto& p : indexPages)
        if (!writer.write(text::pathIn(options.folder, QString::fromLatin1(p.file)),
                          indexPage(readRankingRows(db, p.sql), footer)))
            return writer.finish(result);
    const QString active = query.sql(QStringLiteral(" where activity <= 24 and %1")
                                         .arg(QLatin1String(engine::kMoreThanOneStandingSql)),
                                     {query.byPoints()});
    if (!writer.write(text::pathIn(options.folder, QStringLiteral("rank.html")),
                      rankPage(readRankingRows(db, active), footer)))
        return writer.finish(result);
    const std::vector<RankingRow> players = readRankingRows(db, query.sql(QString(), {}));
    moment.reset();

    PlayerPageReads reads(db);
    for (const RankingRow& row : players) {
        if (beforePlayer && !beforePlayer(row.player)) {
            result.ended = true;
            return writer.finish(result);
        }
        result.lastPlayer = row.player;
        if (!writer.write(playerPagePath(options.folder, row.player), reads.page(row, footer)))
            return writer.finish(result);
    }
    return writer.finish(result);
}

void ExportToMySql(db::Database& db, const QString& latestRankMonth) {
    // Its column goes into the text only when it is a monthly column; with
    // none there is nothing to order by and the command does nothing.
    if (!db::isMonthColumn(latestRankMonth)) return;
    // Run, and closed unread.
    db.query(
        QStringLiteral("select player from rankings where (select count(player) "
                       "from tables where player collate nocase = rankings.player) > 1 order by ") +
        latestRankMonth + QStringLiteral(" desc"));
}

}  // namespace orvex::webexport
