// The Country Stats view's step of the main window's layout.
#include "views/LayoutSupport.h"
#include "views/players/CountryStatsView.h"

namespace orvex::views {

void CountryStatsView::layoutView(double W, double H) {
    using namespace ui;
    placePickerAndFrame(lstCountries, txtCountry, chbCountryGo, fraCountryStats, W, H / 2,
                        H - 1105);
    const double fw = widthTwips(fraCountryStats);
    const double fh = heightTwips(fraCountryStats);
    resizeTwips(Label2_4, fw, heightTwips(Label2_4));
    moveTwips(chbCountryVSCountry, widthTwips(Label2_4) - widthTwips(chbCountryVSCountry), 0);
    placeTwips(grdCountryStats, 120, 420, fw - 240, fh - heightTwips(chbCountryGames) - 620);
    setColFractions(grdCountryStats, tenthOf(grdCountryStats), {5.8, 3.9});
    moveTwips(lblAsterisk1,
              leftTwips(grdCountryStats) + widthTwips(grdCountryStats) - widthTwips(lblAsterisk1),
              topTwips(grdCountryStats) + heightTwips(grdCountryStats) + 200);

    // The country's players end 620 above the frame's bottom, measured from
    // the top the list reports after its move; on a very short window the
    // list gets height zero and nothing else changes.
    moveTwips(lstCountryPlayers, leftTwips(lstCountries),
              topTwips(lstCountries) + heightTwips(lstCountries) + 900);
    placeTwips(lstCountryPlayers, leftTwips(lstCountryPlayers), topTwips(lstCountryPlayers),
               widthTwips(lstCountries), H - topTwips(lstCountryPlayers) - 620);
    placeTwips(Label2_5, leftTwips(lstCountryPlayers), topTwips(lstCountryPlayers) - 265,
               widthTwips(lstCountryPlayers), heightTwips(Label2_5));
    placeTwips(chbCountryGames, leftTwips(grdCountryStats), fh - 400,
               widthTwips(grdCountryStats) / 4, heightTwips(chbCountryGames));
}

}  // namespace orvex::views
