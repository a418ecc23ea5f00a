#include "views/players/RankingsView.h"

#include <QHash>
#include <QLocale>
#include <QSignalBlocker>

#include "engine/Queries.h"
#include "engine/Session.h"
#include "platform/dialogs/Dialogs.h"
#include "views/players/PlayerStatsView.h"

namespace orvex::views {

namespace {
const QString kActiveFilter = QStringLiteral(
    " and (select count(player) from tables where player=rankings.player)  > 1 and activity<=24 ");
}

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

QString RankingsView::previousMonthColumn(const QString& column) {
    if (!db::isMonthColumn(column)) return {};
    int month = column.mid(1, 2).toInt();
    int year = column.mid(3, 2).toInt();
    if (--month == 0) {
        month = 12;
        year = (year + 99) % 100;
    }
    const QString previous = QStringLiteral("R%1%2")
                                 .arg(month, 2, 10, QLatin1Char('0'))
                                 .arg(year, 2, 10, QLatin1Char('0'));
    return previous == QLatin1String("R1001") ? QString() : previous;
}

void RankingsView::LoadRankings(const QString& month) {
    if (frame_.ReadyFlag == 0) return;
    engine::Session& s = engine::session();
    const QString M = month.isEmpty() ? frame_.LatestRankMonth : month;

    ui::FlexGrid::FillGuard fill(*grdRankings);
    grdRankings->hide();
    grdRankings->setRows(1);
    // Without a monthly column ("0000") there is nothing to rank.
    if (!db::isMonthColumn(M)) {
        grdRankings->show();
        return;
    }
    const QStringList columns = s.db().columns(QStringLiteral("rankings"));
    QString P = previousMonthColumn(M);
    if (!P.isEmpty() && !columns.contains(P, Qt::CaseInsensitive)) P.clear();

    QString F;
    QVariantList params;
    if (s.settings.optRankingFilter == 1) F = kActiveFilter;
    if (cmbRankingFilter->ListIndex() > 0) {
        F += QStringLiteral(" and country = ? ");
        params << cmbRankingFilter->Text();
    }

    // Equal points keep the table's stored order.
    s.rs = s.db().query(QStringLiteral("select player, %1, country from rankings where %1 <>-1 %2 "
                                       "order by %1 desc, rowid")
                            .arg(M, F),
                        params);
    std::vector<db::Row> rows = s.rs.fetchAll();
    s.rs.close();
    grdRankings->setRows(static_cast<int>(rows.size()) + 1);
    for (int k = 1; k <= static_cast<int>(rows.size()); ++k) {
        const db::Row& r = rows[static_cast<size_t>(k - 1)];
        grdRankings->setTextMatrix(k, 0, QString::number(k));
        grdRankings->setTextMatrix(k, 3, r[0].toString());
        grdRankings->setTextMatrix(k, 4, r[2].toString());
        grdRankings->setTextMatrix(k, 5, r[1].toString());
    }

    if (!P.isEmpty()) {
        // The previous position counts only this month's players, ranked by
        // their points of the month before.
        struct Previous {
            int position;  // 0: not ranked then
            qint32 points;
        };
        QHash<QString, Previous> previous;
        s.rs = s.db().query(QStringLiteral("select player, %1, %2 from rankings where %2<>-1 %3 "
                                           "order by %1 desc, rowid")
                                .arg(P, M, F),
                            params);
        int i = 1;
        while (!s.rs.eof()) {
            const QString player = s.rs.field(0).toString();
            const QVariant points = s.rs.field(1);
            // A Null counts as not ranked. Not ranked players sort last, so
            // they take no place from anyone.
            const bool ranked = !points.isNull() && points.toString() != QLatin1String("-1");
            if (!previous.contains(player))
                previous.insert(player, {ranked ? i : 0, ranked ? engine::NullToZero(points) : 0});
            s.rs.moveNext();
            ++i;
        }
        s.rs.close();
        for (int k = 1; k <= static_cast<int>(rows.size()); ++k) {
            const auto found = previous.constFind(grdRankings->TextMatrix(k, 3));
            if (found == previous.constEnd()) continue;
            if (found->position == 0) {
                grdRankings->setTextMatrix(k, 1, QStringLiteral("New"));
            } else {
                const int change = found->position - k;
                grdRankings->setTextMatrix(
                    k, 1, change == 0 ? QStringLiteral("-") : QString::number(change));
                const qint32 points = engine::NullToZero(rows[static_cast<size_t>(k - 1)][1]);
                grdRankings->setTextMatrix(k, 2, QString::number(points - found->points));
            }
            grdRankings->setCellAlign(k, 1, ui::FlexGrid::AlignRightCenter);
        }
    }
    grdRankings->show();
}

void RankingsView::LoadSelectedMonthRankings() {
    if (frame_.ReadyFlag == 0) return;
    const int index = cmbRankMonth->ListIndex();
    if (index < 0) {
        LoadRankings(QString());
        return;
    }
    QString digits = QString::number(cmbRankMonth->ItemData(index).toInt());
    if (digits.size() < 4) digits.prepend(QLatin1Char('0'));
    LoadRankings(QLatin1Char('R') + digits);
}

void RankingsView::fillMonths(const QStringList& columns) {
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
        cmbRankMonth->AddItem(
            locale.monthName(month, QLocale::LongFormat) + QStringLiteral(" 20") + name.mid(3, 2),
            month * 100 + year);
    }
}

void RankingsView::selectNewestMonth() {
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
    if (row < 1 || row >= grdRankings->Rows()) return;
    PlayerStatsView& stats = frame_.playerStatsView();
    stats.txtPlayer->setText(grdRankings->TextMatrix(row, 3));
    frame_.CurrentFrame = kPlayerStats;
    frame_.ShowCurrentFrame();
    stats.ShowPlayerStats();
}

}  // namespace orvex::views
