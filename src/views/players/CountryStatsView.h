#pragma once
// The Country Stats view (view 8): one country's figures and its players.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "views/ViewFrame.h"

namespace orvex::views {

class CountryStatsView : public ViewFrame {
    Q_OBJECT

  public:
    CountryStatsView(FrameServices& frame, QWidget* parent);

    ui::ListBox* lstCountries = nullptr;
    QLineEdit* txtCountry = nullptr;  // its Tag: the country on show
    QPushButton* chbCountryGo = nullptr;
    QFrame* fraCountryStats = nullptr;
    QLabel* Label2_4 = nullptr;                  // Label2(4), the header bar
    QPushButton* chbCountryVSCountry = nullptr;  // hidden
    ui::FlexGrid* grdCountryStats = nullptr;
    QLabel* lblAsterisk1 = nullptr;
    QPushButton* chbCountryGames = nullptr;
    QLabel* Label2_5 = nullptr;  // Label2(5), the bar above the players
    ui::ListBox* lstCountryPlayers = nullptr;

    static const std::array<const char*, 18>& rowLabels();

    // Shows the country named in txtCountry (its figures come with the
    // view's own work; until then it changes nothing).
    void ShowCountryStats() {}

    void layoutView(double W, double H) override;
};

}  // namespace orvex::views
