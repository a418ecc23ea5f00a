#include "views/players/CountryStatsView.h"

namespace orvex::views {

const std::array<const char*, 18>& CountryStatsView::rowLabels() {
    static const std::array<const char*, 18> labels = {"Players",
                                                       "Active players",
                                                       "Players in the Top-10",
                                                       "Highest ranking position",
                                                       "Lowest ranking position",
                                                       "Ranking points average",
                                                       "Games played",
                                                       "Games played *",
                                                       "Games won *",
                                                       "Games drawn *",
                                                       "Games lost *",
                                                       "Goals for *",
                                                       "Goals against *",
                                                       "Points per game *",
                                                       "Total clean sheets *",
                                                       "No goals scored *",
                                                       "Scored double figures *",
                                                       "Conceded double figures *"};
    return labels;
}

CountryStatsView::CountryStatsView(FrameServices& frame, QWidget* parent)
    : ViewFrame(frame, kCountryStats, parent) {
    lstCountries =
        ui::newControl<ui::ListBox>(this, QStringLiteral("lstCountries"), 180, 540, 3580, 4065);
    txtCountry =
        ui::newControl<QLineEdit>(this, QStringLiteral("txtCountry"), 180, 4665, 3080, 285);
    chbCountryGo =
        newButton(this, QStringLiteral("chbCountryGo"), QStringLiteral(">"), 3445, 4665, 315, 285);
    fraCountryStats = newFrame(this, QStringLiteral("fraCountryStats"), 4160, 540, 6420, 7025);
    Label2_4 = newHeaderBar(fraCountryStats, QStringLiteral("Label2"), QStringLiteral("Country"), 0,
                            0, 6420, 285, 4);
    chbCountryVSCountry = newButton(fraCountryStats, QStringLiteral("chbCountryVSCountry"),
                                    QStringLiteral("vs the World!"), 5205, 0, 1215, 285);
    chbCountryVSCountry->hide();
    grdCountryStats = ui::newControl<ui::FlexGrid>(
        fraCountryStats, QStringLiteral("grdCountryStats"), 120, 420, 6180, 6090);
    grdCountryStats->setFixedRows(0);
    grdCountryStats->setFixedCols(1);
    lblAsterisk1 =
        newLabel(fraCountryStats, QStringLiteral("lblAsterisk1"),
                 QStringLiteral("* only vs players from other countries"), 2685, 6710, 3615, 255);
    lblAsterisk1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    chbCountryGames = newButton(fraCountryStats, QStringLiteral("chbCountryGames"),
                                QStringLiteral("Games"), 120, 6625, 1545, 315);
    lstCountryPlayers = ui::newControl<ui::ListBox>(this, QStringLiteral("lstCountryPlayers"), 180,
                                                    5505, 3580, 2005);
    Label2_5 = newHeaderBar(this, QStringLiteral("Label2"), QStringLiteral("(no country)"), 180,
                            5240, 3580, 285, 5);

    connect(chbCountryGo, &QPushButton::clicked, this,
            [this] { ui::runHandler([this] { ShowCountryStats(); }); });
}

}  // namespace orvex::views
