#pragma once
// The Player Stats view (view 1): one player's stored statistics, a header
// with his ranking, the 28 value cells, and the buttons of his detail
// windows.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "views/ViewFrame.h"

namespace orvex::views {

class PlayerStatsView : public ViewFrame {
    Q_OBJECT

  public:
    PlayerStatsView(FrameServices& frame, QWidget* parent);

    ui::ListBox* lstPlayers = nullptr;
    QLineEdit* txtPlayer = nullptr;  // its Tag: the player on show
    QPushButton* chbPlayerGo = nullptr;
    QFrame* fraPlayerStats = nullptr;
    QLabel* Label2_1 = nullptr;  // Label2(1), the header bar
    QPushButton* chbVSTheWorld = nullptr;
    QPushButton* chbPlayerRankGraph = nullptr;
    ui::FlexGrid* grdPlayerStats = nullptr;
    QPushButton* chbPlayerGames = nullptr;
    QPushButton* chbPlayerPositions = nullptr;
    QPushButton* chbPlayerOpponents = nullptr;

    // The row labels of grdPlayerStats, row k first (reads/PlayerStatsReads.h).
    static const std::array<const char*, 28>& rowLabels();

    // Shows the player named in txtPlayer.
    void ShowPlayerStats();
    // What Ctrl+C copies: one "label : value" line per row, CR LF ended.
    QString clipboardText() const;

    // The no-player state: placeholders, detail buttons disabled.
    void showNoPlayer();
    // Discards the games window that the view keeps loaded between uses.
    void unloadGamesWindow();

    void layoutView(double W, double H) override;

  private:
    void setDetailButtonsEnabled(bool enabled);
    void lstPlayers_Click();
};

}  // namespace orvex::views
