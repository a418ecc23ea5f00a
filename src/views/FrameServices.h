#pragma once
// What the views need of the main window's frame, without knowing frmMain:
// its state variables (one owner: frmMain implements this interface), the
// switching of views, the layout, the wait panel, and the views that other
// views hand the user over to.

#include <QString>
#include <QtGlobal>

namespace orvex::db {
class Database;
}
namespace orvex::ui {
class WaitPanel;
}

namespace orvex::views {

class PlayerStatsView;
class TournamentsView;
class WorldCupsView;

// The view numbers: a view's frame, its bar button and CurrentFrame.
enum FrameIndex : qint16 {
    kWorldRankings = 0,
    kPlayerStats = 1,
    kTournaments = 2,
    kWorldCups = 3,
    kMiscStats = 4,
    kFindPair = 5,
    kOptions = 6,
    kFantasyLeague = 7,
    kCountryStats = 8,
};
inline constexpr int kViewCount = 9;

class FrameServices {
  public:
    // 1 while the window is ready; 0 while it is filled and from the start
    // of its closing. Selection handlers that query test it first.
    qint16 ReadyFlag = 0;
    // The FrameIndex of the view on show. Whoever sets it calls
    // ShowCurrentFrame() at once.
    qint16 CurrentFrame = 0;
    // The export source code of the grid or list last pressed; 0 none.
    qint16 ExportSource = 0;
    // The newest monthly ranking column, "0000" when there is none.
    QString LatestRankMonth = QStringLiteral("0000");

    virtual void ShowCurrentFrame() = 0;
    virtual void LayoutMainWindow() = 0;
    virtual ui::WaitPanel& fraWait() = 0;
    // The open tournament database, which the views pass to their reads;
    // raises db::Error once it has been closed. The views reach it only
    // here.
    virtual db::Database& database() = 0;

    virtual PlayerStatsView& playerStatsView() = 0;
    virtual TournamentsView& tournamentsView() = 0;
    virtual WorldCupsView& worldCupsView() = 0;

  protected:
    ~FrameServices() = default;
};

}  // namespace orvex::views
