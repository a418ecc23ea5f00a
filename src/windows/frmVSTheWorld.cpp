#include "windows/frmVSTheWorld.h"

#include <QHash>
#include <algorithm>

#include "engine/Exporters.h"
#include "engine/Session.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Twips.h"
#include "windows/DetailWindow.h"

namespace orvex::windows {

namespace {
const QString kGamesAgainst = QStringLiteral("Games against players from ");

// Countries compare as the database compares them, without regard to case.
QString countryKey(const QString& country) { return country.toCaseFolded(); }

double pointsPerGame(const VsCountryRow& row) {
    return static_cast<double>(3 * row.won + row.drawn) / row.games;
}
}  // namespace

QString VsCountryRow::ppg() const {
    return text::formatPattern(pointsPerGame(*this), QStringLiteral("0.00"));
}

QStringList VsCountryRow::cells() const {
    const auto n = [](qint64 v) { return QString::number(v); };
    return {QString(),   country,         n(games),
            n(won),      n(drawn),        n(lost),
            n(goalsFor), n(goalsAgainst), n(qint64{goalsFor} - goalsAgainst),
            ppg()};
}

std::vector<VsCountryRow> vsCountryTable(const QString& player, const QStringList& countries) {
    std::vector<VsCountryRow> rows;
    QHash<QString, size_t> index;
    for (const QString& country : countries) {
        index.insert(countryKey(country), rows.size());
        rows.push_back(VsCountryRow{country});
    }
    // Both sides' games in two queries: the country of each opponent decides
    // the row, as one query per country and side would.
    db::Recordset& rs = engine::session().rs;
    for (const bool home : {true, false}) {
        rs = engine::session().db().query(
            home ? QStringLiteral("select r.country, s.A, s.B from scores s join rankings r "
                                  "on s.\"TEAM B\" = r.player where s.\"TEAM A\" = ? "
                                  "and r.country is not null")
                 : QStringLiteral("select r.country, s.B, s.A from scores s join rankings r "
                                  "on s.\"TEAM A\" = r.player where s.\"TEAM B\" = ? "
                                  "and r.country is not null"),
            {player});
        for (; !rs.eof(); rs.moveNext()) {
            const auto found = index.constFind(countryKey(rs.field(0).toString()));
            if (found == index.constEnd()) continue;
            VsCountryRow& row = rows[*found];
            ++row.games;
            const QVariant own = rs.field(1);
            const QVariant other = rs.field(2);
            // A game without its score counts as played, and for nothing else.
            if (own.isNull() || other.isNull()) continue;
            const qint64 f = own.toLongLong();
            const qint64 a = other.toLongLong();
            if (f > a)
                ++row.won;
            else if (f == a)
                ++row.drawn;
            else
                ++row.lost;
            row.goalsFor += static_cast<qint32>(f);
            row.goalsAgainst += static_cast<qint32>(a);
        }
        rs.close();
    }
    std::erase_if(rows, [](const VsCountryRow& row) { return row.games == 0; });
    // Sorted as the grid sorts its "ppg" texts: by the value shown.
    std::stable_sort(rows.begin(), rows.end(), [](const VsCountryRow& a, const VsCountryRow& b) {
        return text::roundHalfEven(pointsPerGame(a) * 100) >
               text::roundHalfEven(pointsPerGame(b) * 100);
    });
    return rows;
}

std::vector<QStringList> vsCountryGames(const QString& player, const QString& country) {
    db::Recordset& rs = engine::session().rs;
    rs = engine::session().db().query(
        QStringLiteral("select s.\"TEAM A\", s.\"TEAM B\", s.A, s.B, s.tournament from scores s "
                       "join rankings r on (s.\"TEAM A\" = ?1 and s.\"TEAM B\" = r.player) "
                       "or (s.\"TEAM B\" = ?1 and s.\"TEAM A\" = r.player) "
                       "where r.country = ?2 order by s.id, r.rowid"),
        {player, country});
    std::vector<QStringList> rows;
    for (; !rs.eof(); rs.moveNext()) {
        QStringList row;
        for (int c = 0; c < 5; ++c) row << cellText(rs.field(c));
        rows.push_back(std::move(row));
    }
    rs.close();
    return rows;
}

QString CountryTableText(const QString& player, const text::GridCells& table) {
    QString out = player + QStringLiteral(" versus The World!\r\n\r\n");
    for (int r = 0; r < table.Rows(); ++r) {
        for (int c = 0; c < table.Cols(); ++c) out += table.TextMatrix(r, c) + QLatin1Char('\t');
        out += QStringLiteral("\r\n");
    }
    return out;
}

frmVSTheWorld::frmVSTheWorld(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmVSTheWorld"));
    setWindowTitle(QStringLiteral("VS The World!!!"));
    setFixedWindow(this, 6975, 5535);
    Picture1 = ui::newControl<QWidget>(this, QStringLiteral("Picture1"), 0, 0, 6975, 555);
    chbClose = newButton(Picture1, QStringLiteral("chbClose"), QStringLiteral("Close"), 120, 120,
                         975, 375);
    chbExport = newButton(Picture1, QStringLiteral("chbExport"), QStringLiteral("Export Text"),
                          1320, 120, 1215, 375);
    chbExportHTML = newButton(Picture1, QStringLiteral("chbExportHTML"),
                              QStringLiteral("Export HTML"), 2520, 120, 1215, 375);
    Label1 = newLabel(Picture1, QStringLiteral("Label1"), QStringLiteral("Country:"), 4020, 180,
                      555, 255);
    Label1->setVisible(false);
    cmbCountry =
        ui::newControl<ui::ComboBox>(Picture1, QStringLiteral("cmbCountry"), 4620, 120, 2355, 315);
    cmbCountry->setVisible(false);
    grdTable = ui::newControl<ui::FlexGrid>(this, QStringLiteral("grdTable"), 0, 660, 6975, 1815);
    Label3 = newLabel(
        this, QStringLiteral("Label3"),
        QStringLiteral("Double click on a country to see the results vs all players from it"), 1380,
        2520, 5535, 195);
    Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont underlined = Label3->font();
    underlined.setUnderline(true);
    Label3->setFont(underlined);
    Label2 = newLabel(this, QStringLiteral("Label2"), QStringLiteral("- no games to display -"), 0,
                      2880, 6975, 255);
    Label2->setFrameShape(QFrame::Box);
    Label2->setAlignment(Qt::AlignCenter);
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
    grdGames = ui::newControl<ui::FlexGrid>(this, QStringLiteral("grdGames"), 0, 3120, 6975, 2415);
    fitToControls(this);

    connect(chbClose, &QPushButton::clicked, this, &QWidget::hide);
    connect(chbExport, &QPushButton::clicked, this,
            [this] { ui::runHandler([this] { chbExport_Click(); }); });
    connect(chbExportHTML, &QPushButton::clicked, this,
            [this] { ui::runHandler([this] { chbExportHTML_Click(); }); });
    connect(grdTable, &ui::FlexGrid::DblClick, this,
            [this] { ui::runHandler([this] { grdTable_DblClick(); }); });
}

void frmVSTheWorld::Init(const QString& player) {
    VsPlayer = player;
    centreOnScreen(this);
    ui::setCaption(this, player + QStringLiteral(" VS The World!"));
    grdTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    setGridColumns(
        grdTable,
        {QStringLiteral("#"), QStringLiteral("Country"), QStringLiteral("Games"),
         QStringLiteral("W"), QStringLiteral("D"), QStringLiteral("L"), QStringLiteral("GF"),
         QStringLiteral("GA"), QStringLiteral("GD"), QStringLiteral("ppg")},
        {0.6, 1.6, 1, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9});
    grdGames->setSelectionBehavior(QAbstractItemView::SelectRows);
    setGridColumns(grdGames,
                   {QStringLiteral("#"), QStringLiteral("Team A"), QStringLiteral("Team B"),
                    QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("Tournament")},
                   {0.8, 2.2, 2.2, 1, 1, 2.6});
    cmbCountry->Clear();
    db::Recordset& rs = engine::session().rs;
    // In the order the countries first appear; a Null country is no item.
    rs = engine::session().db().query(
        QStringLiteral("select country from rankings where country is not null "
                       "group by country order by min(rowid)"));
    for (; !rs.eof(); rs.moveNext()) cmbCountry->AddItem(rs.field(0).toString());
    rs.close();
    FillCountryTable();
}

void frmVSTheWorld::FillCountryTable() {
    QStringList countries;
    for (int i = 0; i < cmbCountry->ListCount(); ++i) countries << cmbCountry->List(i);
    const std::vector<VsCountryRow> table = vsCountryTable(VsPlayer, countries);
    std::vector<QStringList> rows;
    for (size_t i = 0; i < table.size(); ++i) {
        QStringList cells = table[i].cells();
        cells[0] = QString::number(i + 1);
        rows.push_back(std::move(cells));
    }
    fillGridRows(grdTable, rows);
    if (!rows.empty()) {
        grdTable->setRow(1);
        ShowCountryGames(grdTable->TextMatrix(1, 1));
    }
}

void frmVSTheWorld::ShowCountryGames(const QString& country) {
    if (Label2->text() == kGamesAgainst + country) return;
    ui::WaitCursor hourglass;
    ui::letPendingMessagesRun();
    ui::letPendingMessagesRun();
    Label2->setText(kGamesAgainst + country);
    std::vector<QStringList> rows = vsCountryGames(VsPlayer, country);
    for (size_t i = 0; i < rows.size(); ++i) rows[i].prepend(QString::number(i + 1));
    fillGridRows(grdGames, rows);
}

void frmVSTheWorld::grdTable_DblClick() {
    if (grdTable->Rows() < 2 || grdTable->Row() < 1) return;
    ShowCountryGames(grdTable->TextMatrix(grdTable->Row(), 1));
}

void frmVSTheWorld::chbExport_Click() {
    engine::writeTempExport(engine::kTextExportName, CountryTableText(VsPlayer, *grdTable));
}

void frmVSTheWorld::chbExportHTML_Click() {
    engine::ExportGridToHtml(*grdTable, VsPlayer + QStringLiteral(" versus The World!"), true,
                             QString(), false, engine::kAllColumns);
}

}  // namespace orvex::windows
