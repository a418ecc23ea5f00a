/*
 * Shows one month's ranking in a grid and lets the user change month and country. Both combo boxes
 * lead to LoadSelectedMonthRankings, which turns the chosen month item back into a column name and
 * hands it to LoadRankings, the one place that refills the grid. Both loaders return at once while
 * frame_.ReadyFlag is 0, a flag shared through the frame, and onShow uses this to move the month
 * selector without a load. A double-click on a player's row carries his name over to the Player
 * Stats view.
 */
#include "views/players/RankingsView.h"

#include <QLocale>
#include <QSignalBlocker>

#include "engine/Session.h"
#include "reads/CellText.h"
#include "views/players/PlayerStatsView.h"
#include "views/players/reads/RankingsReads.h"

namespace orvex::views {

RankingsView::RankingsView(FrameServices& frame, QWidget* parent)
    : ViewFrame(frame, kWorldRankings, parent) {
    grdRankings =
        ui::newControl<ui::FlexGrid>(this, QStringLiteral("grdRankings"), 120, 500, 10500, 6600);
    grdRankings->setFixedRows(1);
    grdRankings->setFixedCols(1);
    lblRankingFilter = newLabel(this, QStringLiteral("lblRankingFilter"),
                                QStringLiteral("Country Filter:"), 120, 7300, 1035, 255);
    // The caption was measured for a narrower font; the gap up to the combo
    // box is free.
    lblRankingFilter->resize(
        std::max(lblRankingFilter->width(), lblRankingFilter->sizeHint().width()),
        lblRankingFilter->height());
    cmbRankingFilter = ui::newControl<ui::ComboBox>(this, QStringLiteral("cmbRankingFilter"), 1320,
                                                    7240, 1755, 315);
    lblRankMonth = newLabel(this, QStringLiteral("lblRankMonth"), QStringLiteral("Month:"), 7980,
                            7300, 615, 255);
    cmbRankMonth =
        ui::newControl<ui::ComboBox>(this, QStringLiteral("cmbRankMonth"), 8715, 7240, 1755, 315);

    connect(cmbRankMonth, &ui::ComboBox::Click, this,
            [this] { ui::runHandler([this] { LoadSelectedMonthRankings(); }); });
    connect(cmbRankingFilter, &ui::ComboBox::Click, this,
            [this] { ui::runHandler([this] { LoadSelectedMonthRankings(); }); });
    connect(grdRankings, &ui::FlexGrid::DblClick, this,
            [this] { ui::runHandler([this] { grdRankings_DblClick(); }); });
}

void RankingsView::LoadRankings(const QString& month) {
    if (frame_.ReadyFlag == 0) return;
    RankingFilter filter;
    filter.activeOnly = engine::session().settings.optRankingFilter == 1;
    // Index 0, like -1 for no selection, sets no country; only items from index 1 on filter by
    // their text.
    if (cmbRankingFilter->ListIndex() > 0) filter.country = cmbRankingFilter->Text();

    // Declared before shownAgain and so destroyed after it: the grid is shown again while this
    // guard is still alive.
    ui::FlexGrid::FillGuard fill(*grdRankings);
    grdRankings->hide();
    grdRankings->setRows(1);
    // The grid comes back on every way out: a failed read leaves its header
    // row on show, under the message that tells of the failure.
    struct ShownAgain {
        ui::FlexGrid* grid;
        ~ShownAgain() { grid->show(); }
    } shownAgain{grdRankings};

    const MonthRanking ranking = readMonthRanking(
        frame_.database(), month.isEmpty() ? frame_.LatestRankMonth : month, filter);
    std::vector<QStringList> lines;
    lines.reserve(ranking.players.size());
    // The first column is the place within the filtered list, counted from 1, not a stored
    // position: with a country chosen, its best player gets 1. The player's name must stay in
    // column 3, where grdRankings_DblClick reads it.
    for (const RankedPlayer& p : ranking.players)
        lines.push_back({reads::numberText(static_cast<qint64>(lines.size()) + 1), p.previous,
                         p.pointsChange, p.player, p.country, p.points});
    grdRankings->setDataRows(std::move(lines));
    if (ranking.comparedWithMonthBefore)
        for (int k = 1; k < grdRankings->Rows(); ++k)
            grdRankings->setCellAlign(k, 1, ui::FlexGrid::AlignRightCenter);
}

void RankingsView::LoadSelectedMonthRankings() {
    if (frame_.ReadyFlag == 0) return;
    const int index = cmbRankMonth->ListIndex();
    if (index < 0) {
        LoadRankings(QString());
        return;
    }
    // The item number is month * 100 + year, so a month below 10 loses its leading zero: 309
    // becomes "0309" and then the column R0309, while 1209 already has four digits.
    QString digits = QString::number(cmbRankMonth->ItemData(index).toInt());
    if (digits.size() < 4) digits.prepend(QLatin1Char('0'));
    LoadRankings(QLatin1Char('R') + digits);
}

void RankingsView::fillMonths(const QStringList& columns) {
    // Compared in upper case. R1101 needs its entry here because its digits would pass the month
    // check below as month 11.
    static const QStringList fixed = {QStringLiteral("R"),        QStringLiteral("PLAYER"),
                                      QStringLiteral("COUNTRY"),  QStringLiteral("FIRSTPLAYED"),
                                      QStringLiteral("ACTIVITY"), QStringLiteral("ADDRESS"),
                                      QStringLiteral("PROFILE"),  QStringLiteral("R1101")};
    const QLocale locale;
    for (const QString& column : columns) {
        const QString name = column.toUpper();
        if (fixed.contains(name) || !db::isMonthColumn(name)) continue;
        const int month = name.mid(1, 2).toInt();
        if (month < 1 || month > 12) continue;
        const int year = name.mid(3, 2).toInt();
        // R0309 gives the number 309 and a text ending in 2009; the year's text comes from the
        // name, since the number 9 has lost its zero.
        cmbRankMonth->AddItem(
            locale.monthName(month, QLocale::LongFormat) + QStringLiteral(" 20") + name.mid(3, 2),
            month * 100 + year);
    }
}

void RankingsView::selectNewestMonth() {
    // Starts on the last item as the fallback; with an empty list this is -1, no selection.
    int marked = cmbRankMonth->ListCount() - 1;
    for (int i = 0; i < cmbRankMonth->ListCount(); ++i) {
        QString digits = QString::number(cmbRankMonth->ItemData(i).toInt());
        if (digits.size() < 4) digits.prepend(QLatin1Char('0'));
        if (QLatin1Char('R') + digits == frame_.LatestRankMonth) marked = i;
    }
    cmbRankMonth->setListIndex(marked);
}

void RankingsView::onShow() {
    // The grid shows the newest month, so the selector (and an export's
    // title, which reads it) says the newest month too.
    {
        // The load below is the only one wanted here, so the selector moves with its signals
        // blocked and ReadyFlag at 0. The flag gets its former value back before LoadRankings,
        // which would otherwise return without filling the grid.
        QSignalBlocker block(cmbRankMonth);
        const qint16 ready = frame_.ReadyFlag;
        frame_.ReadyFlag = 0;
        selectNewestMonth();
        frame_.ReadyFlag = ready;
    }
    LoadRankings(QString());
}

void RankingsView::grdRankings_DblClick() {
    const int row = grdRankings->MouseRow();
    // Row 0 is the header and names no player.
    if (row < 1 || row >= grdRankings->Rows()) return;
    PlayerStatsView& stats = frame_.playerStatsView();
    // The name has to be in txtPlayer before ShowPlayerStats runs, as that is where it finds the
    // player to show.
    stats.txtPlayer->setText(grdRankings->TextMatrix(row, 3));
    frame_.CurrentFrame = kPlayerStats;
    frame_.ShowCurrentFrame();
    stats.ShowPlayerStats();
}

}  // namespace orvex::views
