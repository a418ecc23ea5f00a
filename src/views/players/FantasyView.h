#pragma once
// The Fantasy League view (view 7): a predicted league among players the
// user picks.

#include <QLabel>
#include <QPushButton>
#include <array>

#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "views/ViewFrame.h"
#include "views/players/reads/FantasyLeague.h"

namespace orvex::views {

class FantasyView : public ViewFrame {
    Q_OBJECT

  public:
    FantasyView(FrameServices& frame, QWidget* parent);

    ui::ListBox* lstFantasyPlayers = nullptr;
    QLabel* lblFantasyFilter = nullptr;
    ui::ComboBox* cmbFantasyCountry = nullptr;
    ui::ListBox* lstFantasySelected = nullptr;
    ui::ComboBox* cmbFantasyType = nullptr;
    std::array<QPushButton*, 4> chbFantasyLst{};
    QPushButton* chbFantasyCalc = nullptr;
    QFrame* fraFantasyResults = nullptr;
    QLabel* lblFantasyResults = nullptr;
    ui::FlexGrid* grdFantasyGames = nullptr;
    ui::FlexGrid* grdFantasyTable = nullptr;

    // Refills the candidates for the chosen item of cmbFantasyCountry. A
    // failed read reaches the caller.
    void FillFantasyPlayers();
    // The buttons ">>", "<<", "CLR" and "ALL" (index 0 to 3): edits the
    // participants; "Start!" is enabled exactly when there is one.
    void ChangeFantasySelection(int index);
    // The press of "Start!": plays the league among the participants.
    void chbFantasyCalc_Click();

    void layoutView(double W, double H) override;

    // The caption of the results as it reads in full: "League Predictions
    // (Play A>B, 2 rounds)" over a league played to its end, "League stopped
    // after 6 of 12 games (Play A>B, 2 rounds)" over one that the user
    // stopped by leaving the view, whose grids hold the games played until
    // then. The caption bar shows it whole where it fits, else its start
    // ended by an ellipsis, and the whole on hover.
    QString resultsCaption() const { return caption_; }
    // The title the export menu writes over the league's grids: "Fantasy
    // league", followed by ", stopped after 6 of 12 games" for a stopped
    // league.
    QString exportTitle() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void showStandings(const std::vector<Standing>& table);
    void setResultsCaption(const QString& caption);
    void fitResultsCaption();
    // "stopped after 6 of 12 games"; empty for a league played to its end.
    QString stoppedNote() const;

    QString caption_;
    // The games of the league on show: played, and in all.
    qint64 gamesPlayed_ = 0;
    qint64 gamesInAll_ = 0;
};

}  // namespace orvex::views
