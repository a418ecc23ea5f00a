#include "views/players/FantasyView.h"

#include <QHash>

#include "engine/Queries.h"
#include "engine/Session.h"

namespace orvex::views {

FantasyView::FantasyView(FrameServices& frame, QWidget* parent)
    : ViewFrame(frame, kFantasyLeague, parent) {
    lstFantasyPlayers = ui::newControl<ui::ListBox>(this, QStringLiteral("lstFantasyPlayers"), 180,
                                                    540, 2148, 7070);
    lblFantasyFilter = newLabel(this, QStringLiteral("lblFantasyFilter"), QStringLiteral("Filter:"),
                                180, 7790, 885, 255);
    cmbFantasyCountry = ui::newControl<ui::ComboBox>(this, QStringLiteral("cmbFantasyCountry"),
                                                     1143, 7730, 1185, 315);
    lstFantasySelected = ui::newControl<ui::ListBox>(this, QStringLiteral("lstFantasySelected"),
                                                     2928, 2307, 2148, 3535);
    cmbFantasyType =
        ui::newControl<ui::ComboBox>(this, QStringLiteral("cmbFantasyType"), 2928, 1932, 2148, 315);
    const char* captions[] = {">>", "<<", "CLR", "ALL"};
    for (int i = 0; i < 4; ++i)
        chbFantasyLst[static_cast<size_t>(i)] =
            newButton(this, QStringLiteral("chbFantasyLst"), QString::fromLatin1(captions[i]), 2408,
                      2875 + 400.0 * i, 435, 315, i);
    chbFantasyLst[0]->setEnabled(false);
    chbFantasyLst[1]->setEnabled(false);
    chbFantasyCalc = newButton(this, QStringLiteral("chbFantasyCalc"), QStringLiteral("Start!"),
                               3604, 5962, 795, 555);
    chbFantasyCalc->setEnabled(false);
    fraFantasyResults = newFrame(this, QStringLiteral("fraFantasyResults"), 5196, 540, 5424, 7070);
    lblFantasyResults = newHeaderBar(fraFantasyResults, QStringLiteral("lblFantasyResults"),
                                     QStringLiteral("League Predictions"), 0, 0, 5424, 255);
    grdFantasyGames = ui::newControl<ui::FlexGrid>(
        fraFantasyResults, QStringLiteral("grdFantasyGames"), 120, 320, 5184, 3535);
    grdFantasyTable = ui::newControl<ui::FlexGrid>(
        fraFantasyResults, QStringLiteral("grdFantasyTable"), 120, 3975, 5184, 2975);
    for (ui::FlexGrid* g : {grdFantasyGames, grdFantasyTable}) {
        g->setFixedRows(1);
        g->setFixedCols(0);
    }

    connect(cmbFantasyCountry, &ui::ComboBox::Click, this, [this] {
        if (frame_.ReadyFlag != 0) ui::runHandler([this] { FillFantasyPlayers(); });
    });
    connect(lstFantasyPlayers, &ui::ListBox::Click, this,
            [this] { chbFantasyLst[0]->setEnabled(true); });
    connect(lstFantasySelected, &ui::ListBox::Click, this,
            [this] { chbFantasyLst[1]->setEnabled(true); });
}

void FantasyView::FillFantasyPlayers() {
    engine::Session& s = engine::session();
    lstFantasyPlayers->Clear();
    const int index = cmbFantasyCountry->ListIndex();
    const QString T = cmbFantasyCountry->Text();
    std::vector<db::Row> rows;
    if (index <= 0) {
        s.rs = s.db().query(QString::fromLatin1(engine::kPlayerListSql));
        rows = s.rs.fetchAll();
    } else if (!T.startsWith(QLatin1Char('-'))) {
        s.rs = s.db().query(
            QStringLiteral(
                "select player, country from rankings where country = ? order by player"),
            {T});
        rows = s.rs.fetchAll();
    } else {
        const QString latest = engine::GetLatestRankingColumn();
        const bool top = T.contains(QLatin1String("Top"));
        const bool bottom = T.contains(QLatin1String("Bottom"));
        const int limit = T.contains(QLatin1String("20"))   ? 20
                          : T.contains(QLatin1String("10")) ? 10
                                                            : 0;
        QString order = QStringLiteral(" order by player");
        // Without a monthly column every player ties on the (absent) points.
        const bool byPoints = (top || bottom) && db::isMonthColumn(latest);
        if (byPoints)
            order = QStringLiteral(" order by %1 %2, rowid")
                        .arg(latest, bottom ? QStringLiteral("asc") : QStringLiteral("desc"));
        const QString key = byPoints ? latest : QStringLiteral("player");
        s.rs = s.db().query(QStringLiteral("select player, country, %1 from rankings").arg(key) +
                            order);
        rows = limit > 0 ? db::topWithTies(s.rs, limit, {2}) : s.rs.fetchAll();
    }
    s.rs.close();

    const QStringList& players = s.arrPlayers;
    QHash<QString, int> firstIndex;
    const int last = std::max(0, static_cast<int>(players.size()) - 1);
    for (int i = last - 1; i >= 0; --i) firstIndex.insert(players.at(i), i);
    const bool countries = s.settings.optShowCountries == 1;
    for (const db::Row& r : rows) {
        const QString player = r[0].toString();
        QString text = player;
        if (countries) text += QStringLiteral(" (") + r[1].toString() + QLatin1Char(')');
        lstFantasyPlayers->AddItem(text, firstIndex.value(player, last));
    }
}

}  // namespace orvex::views
