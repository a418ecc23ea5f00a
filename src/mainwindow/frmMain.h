#pragma once
// The main window: the button bar, the nine views lying on top of each
// other in one place (one of them in front), the status bar, the info box,
// the wait panel and the export menu. It owns the frame's state variables
// (ReadyFlag, CurrentFrame, ExportSource, LatestRankMonth, through
// views::FrameServices) and the views.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <functional>

#include "views/FrameServices.h"
#include "views/ViewFrame.h"
#include "webexport/WebExport.h"

namespace orvex::ui {
class WaitPanel;
}

namespace orvex::views {
class RankingsView;
class PlayerStatsView;
class TournamentsView;
class WorldCupsView;
class MiscStatsView;
class FindPairView;
class FantasyView;
class CountryStatsView;
}  // namespace orvex::views

namespace orvex::mainwindow {

class ExportMenu;
class OptionsView;
class StatusBar;
class ResizeGrip;

class frmMain : public QWidget, public views::FrameServices {
    Q_OBJECT

  public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // The window's load handler: fills the views, runs the players' table
    // upkeep and shows the World Rankings view, the window still hidden. A
    // failure shows "Critical error!" with its description, closes the
    // database and ends the program.
    void Form_Load();
    // The unload handler: ReadyFlag 0 and the controls disabled before the
    // closing animation lets messages run, the database closed last.
    void Form_Unload();
    bool isUnloaded() const { return unloaded_; }
    // Called once the window has unloaded itself (its close box).
    std::function<void()> onUnloaded;

    // views::FrameServices
    void ShowCurrentFrame() override;
    void LayoutMainWindow() override;
    ui::WaitPanel& fraWait() override { return *fraWait_; }
    db::Database& database() override;
    views::PlayerStatsView& playerStatsView() override { return *playerStats; }
    views::TournamentsView& tournamentsView() override { return *tournaments; }
    views::WorldCupsView& worldCupsView() override { return *worldCups; }

    // ShowCurrentFrame without the shown view's action: the layout, the
    // slide (or the move) and the other frames parked below the window.
    void bringCurrentFrameIn();
    // Runs after each step of the slide, with the top (in twips) that the
    // sliding view has reached; tests watch the slide here.
    std::function<void(double top)> onSlideStep;

    // The press handler of the bar buttons.
    void chbBar_Click(int index);
    // Fills every view's fixed items, lists, grid headers and labels.
    void InitMainControls();

    // The window's outer size (frame and caption included), in twips, as
    // the layout's formulas take it.
    double outerWidthTwips() const;
    double outerHeightTwips() const;
    void setOuterSizeTwips(double width, double height);

    // Controls of the window.
    QWidget* Picture1 = nullptr;
    std::array<QPushButton*, 11> chbBar{};
    std::array<views::ViewFrame*, views::kViewCount> fraFrame{};
    std::array<QLabel*, 9> lblTitle{};
    std::array<QPushButton*, 8> chbPlayerHelp{};
    QFrame* picInfo = nullptr;
    std::array<QLabel*, 2> lblInfo{};
    StatusBar* picStatus = nullptr;
    ResizeGrip* picResize = nullptr;
    QMenu* mnuExport = nullptr;
    QAction* mnuExportText = nullptr;
    QAction* mnuExportHTML = nullptr;
    QAction* mnuExportBBCode = nullptr;
    // Routes the result grids' mouse presses to mnuExport and its items to
    // the exporters.
    ExportMenu* exportMenu = nullptr;

    // The views; fraFrame[i] is view i.
    views::RankingsView* rankings = nullptr;
    views::PlayerStatsView* playerStats = nullptr;
    views::TournamentsView* tournaments = nullptr;
    views::WorldCupsView* worldCups = nullptr;
    views::MiscStatsView* miscStats = nullptr;
    views::FindPairView* findPair = nullptr;
    OptionsView* options = nullptr;
    views::FantasyView* fantasy = nullptr;
    views::CountryStatsView* countryStats = nullptr;

    // The help text of "i" button index (it reads the settings and the
    // tournament filter at the moment of the press).
    QString infoText(int index) const;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildBar();
    void buildViews();
    void buildInfoBox();
    void dockBars();
    void InstallSizeLimit();
    void RemoveSizeLimit();
    void CloseAnimation();
    void showViewAction();
    void chbPlayerHelp_Click(int index);
    // The hidden bar commands.
    void ExportWebSite();
    void ExportToMySql();

    ui::WaitPanel* fraWait_ = nullptr;
    bool unloaded_ = false;
};

}  // namespace orvex::mainwindow
