#include "webexport/WebExport.h"

#include <QDir>
#include <QWidget>

#include "engine/Queries.h"
#include "engine/Session.h"
#include "platform/db/Database.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/text/TextFile.h"
#include "platform/ui/Controls.h"
#include "views/FrameServices.h"
#include "views/players/PlayerStatsView.h"
#include "webexport/WebPages.h"
#include "windows/DetailWindow.h"
#include "windows/frmGames.h"
#include "windows/frmPositions.h"

namespace orvex::webexport {

namespace {

QDate today() {
    const engine::Session& s = engine::session();
    return s.clock ? s.clock().date() : QDate::currentDate();
}

// The rows of one of the export's queries: player, country and points in
// the first three columns. Read whole into a list of its own, since the
// player pages run the views' queries on the shared recordset meanwhile.
std::vector<RankingRow> readRankingRows(const QString& sql) {
    db::Recordset own = engine::session().db().query(sql);
    std::vector<RankingRow> rows;
    for (; !own.eof(); own.moveNext())
        rows.push_back({windows::cellText(own.field(0)), windows::cellText(own.field(1)),
                        windows::cellText(own.field(2))});
    return rows;
}

// The cells of a grid as they are now, so that the window can be filled
// again before the page is made.
text::SimpleGridCells snapshot(const text::GridCells& grid) {
    std::vector<QStringList> rows;
    for (int r = 0; r < grid.Rows(); ++r) {
        QStringList row;
        for (int c = 0; c < grid.Cols(); ++c) row << grid.TextMatrix(r, c);
        rows.push_back(std::move(row));
    }
    return text::SimpleGridCells(grid.Name(), std::move(rows));
}

// Writes one page whole (its text and one CR LF); false after telling the
// user why it could not.
bool writePage(const QString& path, const QString& page) {
    QString error;
    if (text::replaceFileWhole(
            path, text::toCp1252(page + QStringLiteral("\r\n"), text::Unmappable::HtmlEntity),
            &error))
        return true;
    Dialogs::current().error(QStringLiteral("The web export stopped: the page ") +
                             QDir::toNativeSeparators(path) +
                             QStringLiteral(" could not be written.\n") + error);
    return false;
}

}  // namespace

void ExportWebSite(views::FrameServices& frame, QWidget* owner) {
    ui::WaitCursor hourglass;
    const QString site = text::pathIn(engine::GetAppFolder(), QStringLiteral("web"));
    const QString playersFolder = text::pathIn(site, QStringLiteral("players"));
    if (!QDir().mkpath(playersFolder)) {
        Dialogs::current().error(QStringLiteral("The web export stopped: the folder ") +
                                 QDir::toNativeSeparators(playersFolder) +
                                 QStringLiteral(" could not be created."));
        return;
    }
    const QString footer = webFooter(engine::session().appVersion, today());

    // Without any monthly column there are no points to show or to order by.
    const QString column = engine::GetLatestRankingColumn(engine::session().db());
    const bool ranked = db::isMonthColumn(column);
    const QString points = ranked ? column : QStringLiteral("null");
    const QString byPoints = ranked ? column + QStringLiteral(" desc") : QString();
    // Rows that tie on every key keep the table's stored order.
    auto query = [&](const QString& where, QStringList keys) {
        keys.removeAll(QString());
        keys << QStringLiteral("rowid");
        return QStringLiteral("select player, country, ") + points +
               QStringLiteral(" from rankings") + where + QStringLiteral(" order by ") +
               keys.join(QStringLiteral(", "));
    };
    const QString player = QStringLiteral("player");
    const QString country = QStringLiteral("country");
    const struct {
        const char* file;
        QString sql;
    } indexPages[] = {
        {"index.html", query(QString(), {byPoints, player, country})},
        {"indexn.html", query(QString(), {player, byPoints, country})},
        {"indexc.html", query(QString(), {country, player, byPoints})},
    };
    for (const auto& p : indexPages)
        if (!writePage(text::pathIn(site, QString::fromLatin1(p.file)),
                       indexPage(readRankingRows(p.sql), footer)))
            return;
    const QString active = query(QStringLiteral(" where activity <= 24 and (select count(player) "
                                                "from tables where player = rankings.player) > 1"),
                                 {byPoints});
    if (!writePage(text::pathIn(site, QStringLiteral("rank.html")),
                   rankPage(readRankingRows(active), footer)))
        return;

    // The games window that the Player Stats view keeps loaded goes; the
    // export fills windows of its own, never shown, and discards them at
    // its end.
    if (owner)
        delete owner->findChild<windows::frmGames*>(QStringLiteral("frmGames"),
                                                    Qt::FindDirectChildrenOnly);
    windows::frmPositions positionsWindow;
    windows::frmGames gamesWindow;
    views::PlayerStatsView& view = frame.playerStatsView();
    static constexpr std::array<qint16, 3> kModes = {windows::kHomeGames, windows::kAwayGames,
                                                     windows::kEqualTeamsGames};
    for (const RankingRow& row : readRankingRows(query(QString(), {}))) {
        view.txtPlayer->setText(row.player);
        // The view lets pending messages run; a main window closed meanwhile
        // has closed the database (the view's query then fails), and the
        // export ends with it, quietly.
        try {
            view.ShowPlayerStats();
        } catch (const db::Error&) {
            if (frame.ReadyFlag == 0) return;
            throw;
        }
        if (frame.ReadyFlag == 0) return;
        // The windows take the player as the view keeps him.
        const QString name = ui::tag(view.txtPlayer);
        positionsWindow.Init(name);
        std::array<text::SimpleGridCells, 3> games = {text::SimpleGridCells({}, {}),
                                                      text::SimpleGridCells({}, {}),
                                                      text::SimpleGridCells({}, {})};
        for (size_t k = 0; k < kModes.size(); ++k) {
            gamesWindow.Init(name, kModes[k]);
            games[k] = snapshot(*gamesWindow.grdGames);
        }
        const QString page = playerPage(row, *view.grdPlayerStats, *positionsWindow.grdPos,
                                        {&games[0], &games[1], &games[2]}, footer);
        if (!writePage(
                text::pathIn(playersFolder, webFileName(row.player) + QStringLiteral(".html")),
                page))
            return;
    }
}

void ExportToMySql(const QString& latestRankMonth) {
    // Its column goes into the text only when it is a monthly column; with
    // none there is nothing to order by and the command does nothing.
    if (!db::isMonthColumn(latestRankMonth)) return;
    engine::Session& s = engine::session();
    s.rs =
        s.db().query(QStringLiteral("select player from rankings where (select count(player) "
                                    "from tables where player = rankings.player) > 1 order by ") +
                     latestRankMonth + QStringLiteral(" desc"));
    s.rs.close();
}

}  // namespace orvex::webexport
