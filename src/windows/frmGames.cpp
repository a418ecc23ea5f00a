#include "windows/frmGames.h"

#include <cmath>

#include "engine/Exporters.h"
#include "engine/Session.h"
#include "windows/DetailWindow.h"

namespace orvex::windows {

namespace {
constexpr int kGamesColumns = 13;
constexpr int kExportedColumns = 7;  // "#" to "Tournament"

const char* const kGamesSelect =
    "select s.\"TEAM A\", s.\"TEAM B\", s.A, s.B, s.tournament, tp.chrono from scores s "
    "join \"tournament players\" tp on tp.tournament = s.tournament ";

// The SQL order of one pass of modes 1 to 3: home is whether the listed side
// is Team A. "Chronological" is the tournaments' order, then the order of
// entry.
QString passOrder(int order, bool home) {
    const QString own = home ? QStringLiteral("s.A") : QStringLiteral("s.B");
    const QString other = home ? QStringLiteral("s.B") : QStringLiteral("s.A");
    switch (order) {
        case 1:
            return QStringLiteral(" order by s.tournament, s.id");
        case 2:
            return home ? QStringLiteral(" order by s.\"TEAM B\", s.id")
                        : QStringLiteral(" order by s.\"TEAM A\", s.id");
        case 3:
            return QStringLiteral(" order by ") + own + QStringLiteral(" desc, s.id");
        case 4:
            return QStringLiteral(" order by ") + other + QStringLiteral(" desc, s.id");
        case 5:
            return QStringLiteral(" order by ") + own + QStringLiteral(" - ") + other +
                   QStringLiteral(" desc, s.id");
        default:
            return QStringLiteral(" order by tp.chrono, s.id");
    }
}

// The grid's sort of modes 4 and 5: key column and direction per order.
struct GridSort {
    int column;
    ui::FlexGrid::SortOrder order;
};
GridSort gridSort(int order) {
    switch (order) {
        case 1:
            return {6, ui::FlexGrid::TextAscending};
        case 2:
            return {8, ui::FlexGrid::TextAscending};
        case 3:
            return {9, ui::FlexGrid::NumericDescending};
        case 4:
            return {10, ui::FlexGrid::NumericDescending};
        case 5:
            return {11, ui::FlexGrid::NumericDescending};
        default:
            return {12, ui::FlexGrid::NumericAscending};
    }
}

// Appends the rows of one pass; home: the listed side is Team A. With keys
// the hidden sort columns 7 to 12 are written too.
void appendPass(std::vector<QStringList>& rows, const QString& sql, const QVariantList& params,
                bool home, bool keys) {
    db::Recordset& rs = engine::session().rs;
    rs = engine::session().db().query(sql, params);
    for (; !rs.eof(); rs.moveNext()) {
        const QVariant a = rs.field(2);
        const QVariant b = rs.field(3);
        const bool scored = !a.isNull() && !b.isNull();
        QStringList row;
        row.reserve(kGamesColumns);
        row << QString() << cellText(rs.field(0)) << cellText(rs.field(1)) << cellText(a)
            << cellText(b)
            << (scored ? QString::number(std::llabs(a.toLongLong() - b.toLongLong())) : QString())
            << cellText(rs.field(4));
        if (keys) {
            const QVariant own = home ? a : b;
            const QVariant other = home ? b : a;
            row << cellText(rs.field(home ? 0 : 1)) << cellText(rs.field(home ? 1 : 0))
                << cellText(own) << cellText(other)
                << (scored ? QString::number(own.toLongLong() - other.toLongLong()) : QString())
                << cellText(rs.field(5));
        } else {
            for (int c = 7; c < kGamesColumns; ++c) row << QString();
        }
        rows.push_back(std::move(row));
    }
    rs.close();
}
}  // namespace

QString gamesModeCaption(qint16 mode) {
    switch (mode) {
        case kHomeGames:
            return QStringLiteral(" home games ");
        case kAwayGames:
            return QStringLiteral(" away games ");
        case kEqualTeamsGames:
            return QStringLiteral(" equal teams games ");
        case kAllGames:
            return QStringLiteral(" all games");
        case kGamesVsOtherCountries:
            return QStringLiteral(" all games against players from other countries");
        default:
            return {};
    }
}

std::vector<QStringList> gamesRows(const QString& name, qint16 mode, int order) {
    const QString select = QLatin1String(kGamesSelect);
    std::vector<QStringList> rows;
    switch (mode) {
        case kHomeGames:
        case kAwayGames: {
            const bool home = mode == kHomeGames;
            appendPass(rows,
                       select +
                           (home ? QStringLiteral("where s.\"TEAM A\" = ?")
                                 : QStringLiteral("where s.\"TEAM B\" = ?")) +
                           passOrder(order, home),
                       {name}, home, false);
            break;
        }
        case kEqualTeamsGames:
            appendPass(rows,
                       select + QStringLiteral("where tp.equalteams <> 0 and s.\"TEAM A\" = ?") +
                           passOrder(order, true),
                       {name}, true, false);
            appendPass(rows,
                       select + QStringLiteral("where tp.equalteams <> 0 and s.\"TEAM B\" = ?") +
                           passOrder(order, false),
                       {name}, false, false);
            break;
        case kAllGames:
            appendPass(rows, select + QStringLiteral("where s.\"TEAM A\" = ? order by s.id"),
                       {name}, true, true);
            appendPass(rows, select + QStringLiteral("where s.\"TEAM B\" = ? order by s.id"),
                       {name}, false, true);
            break;
        case kGamesVsOtherCountries: {
            // c1 the country's player, c2 his opponent from another country.
            const QString vs =
                select + QStringLiteral(
                             "join rankings c1 on c1.player = s.\"TEAM %1\" "
                             "join rankings c2 on c2.player = s.\"TEAM %2\" "
                             "where c1.country = ? and c2.country <> ? order by s.id, c1.rowid, "
                             "c2.rowid");
            appendPass(rows, vs.arg(QStringLiteral("A"), QStringLiteral("B")), {name, name}, true,
                       true);
            appendPass(rows, vs.arg(QStringLiteral("B"), QStringLiteral("A")), {name, name}, false,
                       true);
            break;
        }
        default:
            break;
    }
    return rows;
}

frmGames::frmGames(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmGames"));
    setWindowTitle(QStringLiteral("Games"));
    setFixedWindow(this, 8925, 6510);
    Picture1 = ui::newControl<QWidget>(this, QStringLiteral("Picture1"), 0, 0, 8925, 555);
    chbClose = newButton(Picture1, QStringLiteral("chbClose"), QStringLiteral("Close"), 120, 120,
                         975, 375);
    chbExport = newButton(Picture1, QStringLiteral("chbExport"), QStringLiteral("Export text"),
                          1860, 120, 1515, 375);
    chbExportHTML = newButton(Picture1, QStringLiteral("chbExportHTML"),
                              QStringLiteral("Export HTML"), 3480, 120, 1515, 375);
    Label1 =
        newLabel(Picture1, QStringLiteral("Label1"), QStringLiteral("Order:"), 5220, 180, 600, 255);
    cmbOrder =
        ui::newControl<ui::ComboBox>(Picture1, QStringLiteral("cmbOrder"), 5820, 120, 3015, 315);
    grdGames = ui::newControl<ui::FlexGrid>(this, QStringLiteral("grdGames"), 180, 720, 8595, 5595);
    fitToControls(this);

    setGridColumns(
        grdGames,
        {QStringLiteral("#"), QStringLiteral("Team A"), QStringLiteral("Team B"),
         QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("Dif"),
         QStringLiteral("Tournament"), QStringLiteral("Player"), QStringLiteral("Opponent"),
         QStringLiteral("Goals for"), QStringLiteral("Goals against"),
         QStringLiteral("Goal Difference"), QStringLiteral("Chrono")},
        {0.8, 2, 2, 1, 1, 1, 2, 0, 0, 0, 0, 0, 0});
    cmbOrder->Clear();
    for (const char* item :
         {"Chronological by tournament", "Alphabetical by tournament", "Alphabetical by opponent",
          "By goals scored", "By goals conceded", "By goal difference"})
        cmbOrder->AddItem(QString::fromLatin1(item));

    connect(chbClose, &QPushButton::clicked, this, &QWidget::hide);
    connect(chbExport, &QPushButton::clicked, this,
            [this] { ui::runHandler([this] { chbExport_Click(); }); });
    connect(chbExportHTML, &QPushButton::clicked, this,
            [this] { ui::runHandler([this] { chbExportHTML_Click(); }); });
    connect(cmbOrder, &ui::ComboBox::Click, this,
            [this] { ui::runHandler([this] { FillGames(); }); });
}

void frmGames::Init(const QString& name, qint16 mode) {
    ui::setCaption(this, name + QStringLiteral(": ") + gamesModeCaption(mode));
    centreOnScreen(this);
    GamesMode = mode;
    GamesName = name;
    // Order 0 fills once, whether or not it was chosen already.
    {
        QSignalBlocker block(cmbOrder);
        cmbOrder->setCurrentIndex(0);
    }
    FillGames();
}

void frmGames::FillGames() {
    const int order = std::max(0, cmbOrder->ListIndex());
    const std::vector<QStringList> rows = gamesRows(GamesName, GamesMode, order);
    fillGridRows(grdGames, rows);
    const bool sorted = GamesMode == kAllGames || GamesMode == kGamesVsOtherCountries;
    if (sorted) {
        const GridSort sort = gridSort(order);
        grdGames->Sort(sort.column, sort.order);
    }
    // Modes 1 to 3 number in query order, across both passes.
    for (int r = 1; r < grdGames->Rows(); ++r) grdGames->setTextMatrix(r, 0, QString::number(r));
}

void frmGames::chbExport_Click() {
    engine::ExportGridToText(*grdGames, cmbOrder->Text(), true, QString(), false, kExportedColumns);
}

void frmGames::chbExportHTML_Click() {
    engine::ExportGridToHtml(*grdGames, cmbOrder->Text(), true, QString(), false, kExportedColumns);
}

}  // namespace orvex::windows
