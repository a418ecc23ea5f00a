#pragma once
// The Player Stats view (view 1): one player's stored statistics, a header
// with his ranking, the 28 value cells, and the buttons of his detail
// windows.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "engine/PlayerStatsRecord.h"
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

    // The row labels of grdPlayerStats, row k first.
    static const std::array<const char*, 28>& rowLabels();

    // Shows the player named in txtPlayer.
    void ShowPlayerStats();
    // The stored statistics of a player, zeros and empty texts when there
    // are none.
    static engine::PlayerStatsRecord LoadPlayerRecord(const QString& name);
    // "30 (25%)": the count and its share of total, total at least 1.
    static QString FormatCountWithPercent(qint32 total, qint32 count);
    // The 28 value cells of a player with games.
    static std::array<QString, 28> statLines(const engine::PlayerStatsRecord& p);
    // The header bar's caption.
    static QString headerCaption(const engine::PlayerStatsRecord& p, qint16 optRankingFilter);
    // What Ctrl+C copies: one "label : value" line per row, CR LF ended.
    QString clipboardText() const;

    // The no-player state: placeholders, detail buttons disabled.
    void showNoPlayer();

    void layoutView(double W, double H) override;

  private:
    void setDetailButtonsEnabled(bool enabled);
    void lstPlayers_Click();
};

}  // namespace orvex::views
