#include "windows/frmOpponents.h"

#include "engine/Queries.h"
#include "engine/Session.h"
#include "platform/ui/Twips.h"
#include "windows/DetailWindow.h"

namespace orvex::windows {

namespace {
// Opponents met at least once in each role: games where the opponent was
// Team A against him, joined with those where he was Team B against him.
const char* const kOpponentsSql =
    "select t1.cnt + t2.cnt as suma, t1.opponent, r.country from "
    "(select \"TEAM A\" as opponent, count(*) as cnt from scores where \"TEAM B\" = ?1 "
    "group by \"TEAM A\") t1 "
    "join (select \"TEAM B\" as opponent, count(*) as cnt from scores where \"TEAM A\" = ?1 "
    "group by \"TEAM B\") t2 on t1.opponent = t2.opponent "
    "join rankings r on t1.opponent = r.player ";

const char* const kEasiestSql =
    "select a.name, a.country from added_players a join rankings r on r.player = a.name "
    "where a.easy1 = ?1 or a.easy2 = ?1 or a.easy3 = ?1 order by a.rowid, r.rowid";
const char* const kHardestSql =
    "select a.name, a.country from added_players a join rankings r on r.player = a.name "
    "where a.hard1 = ?1 or a.hard2 = ?1 or a.hard3 = ?1 order by a.rowid, r.rowid";
}  // namespace

std::vector<QStringList> opponentRows(const QString& player, int type) {
    db::Database& conn = engine::session().db();
    QString sql;
    switch (type) {
        case kOpponentsByName:
            sql = QLatin1String(kOpponentsSql) + QStringLiteral("order by t1.opponent, r.rowid");
            break;
        case kOpponentsByCountry:
            sql = QLatin1String(kOpponentsSql) + QStringLiteral("order by r.country, t1.opponent");
            break;
        case kOpponentsByTimesPlayed:
            sql = QLatin1String(kOpponentsSql) + QStringLiteral("order by suma desc, t1.opponent");
            break;
        case kEasiestOpponentFor:
        case kHardestOpponentFor:
            // Statistics never computed: nobody has him as an opponent yet.
            if (!engine::TableExists(conn, QStringLiteral("added_players"))) return {};
            sql = QLatin1String(type == kEasiestOpponentFor ? kEasiestSql : kHardestSql);
            break;
        default:
            return {};
    }
    db::Recordset& rs = engine::session().rs;
    rs = conn.query(sql, {player});
    std::vector<QStringList> rows;
    for (; !rs.eof(); rs.moveNext()) {
        if (type <= kOpponentsByTimesPlayed)
            rows.push_back({cellText(rs.field(1)), cellText(rs.field(2)), cellText(rs.field(0))});
        else
            rows.push_back({cellText(rs.field(0)), cellText(rs.field(1))});
    }
    rs.close();
    return rows;
}

frmOpponents::frmOpponents(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmOpponents"));
    setWindowTitle(QStringLiteral("Opponents"));
    setFixedWindow(this, 6615, 5400, Border::Dialog);
    Picture1 = ui::newControl<QWidget>(this, QStringLiteral("Picture1"), 0, 0, 6615, 555);
    chbClose = newButton(Picture1, QStringLiteral("chbClose"), QStringLiteral("Close"), 120, 120,
                         975, 375);
    // Right-aligned against the list: the caption is wider in this font
    // than the design's label.
    Label1 = newLabel(Picture1, QStringLiteral("Label1"), QStringLiteral("Statistic List Type:"),
                      1240, 180, 2180, 255);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignTop);
    cmbOrder =
        ui::newControl<ui::ComboBox>(Picture1, QStringLiteral("cmbOrder"), 3480, 120, 2955, 315);
    grdOpponents =
        ui::newControl<ui::FlexGrid>(this, QStringLiteral("grdOpponents"), 180, 720, 6255, 4515);
    fitToControls(this);
    grdOpponents->setSelectionBehavior(QAbstractItemView::SelectRows);

    layoutGrid(kOpponentsByName);
    cmbOrder->Clear();
    for (const char* item :
         {"All opponents by name", "All opponents by country", "All opponents by times played",
          "Easiest opponent for", "Hardest opponent for"})
        cmbOrder->AddItem(QString::fromLatin1(item));

    connect(chbClose, &QPushButton::clicked, this, &QWidget::hide);
    connect(cmbOrder, &ui::ComboBox::Click, this,
            [this] { ui::runHandler([this] { FillOpponentList(); }); });
}

void frmOpponents::layoutGrid(int type) {
    if (type <= kOpponentsByTimesPlayed)
        setGridColumns(grdOpponents,
                       {QStringLiteral("#"), QStringLiteral("Player"), QStringLiteral("Country"),
                        QStringLiteral("Times played")},
                       {0.8, 3, 3, 2});
    else
        setGridColumns(grdOpponents,
                       {QStringLiteral("#"), QStringLiteral("Player"), QStringLiteral("Country")},
                       {0.8, 5, 4});
}

void frmOpponents::Init(const QString& player) {
    ui::setCaption(this, player + QStringLiteral(": Opponents (with more than 2 games in total)"));
    centreOnScreen(this);
    OpponentsPlayer = player;
    if (cmbOrder->ListIndex() == kOpponentsByName)
        FillOpponentList();
    else
        cmbOrder->setListIndex(kOpponentsByName);
}

void frmOpponents::FillOpponentList() {
    const int type = std::max(0, cmbOrder->ListIndex());
    layoutGrid(type);
    std::vector<QStringList> rows = opponentRows(OpponentsPlayer, type);
    for (size_t i = 0; i < rows.size(); ++i) rows[i].prepend(QString::number(i + 1));
    fillGridRows(grdOpponents, rows);
}

}  // namespace orvex::windows
