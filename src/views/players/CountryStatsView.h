#pragma once
// The Country Stats view (view 8): one country's figures and its players.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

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

    // Shows the country named in txtCountry: its players and its figures in
    // the newest month, or the no-country state. A failed read reaches the
    // caller.
    void ShowCountryStats();
    // The no-country state: placeholders, Games disabled.
    void showNoCountry();
    // The press of chbCountryGames: the games window for the country on
    // show (txtCountry's Tag), its games against other countries.
    void chbCountryGames_Click();
    // What the Games button opens for a country: the games window for its
    // games against other countries, shown modally over the main window;
    // tests put a recorder here.
    std::function<void(QWidget* owner, const QString& country)> openCountryGames;

    void layoutView(double W, double H) override;

  private:
    void lstCountries_Click();
    void lstCountryPlayers_DblClick();
};

}  // namespace orvex::views
