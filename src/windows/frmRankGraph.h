#pragma once
// The ranking graph window ("Ranking Progress"): one player's ranking points
// month by month. It keeps no image of its own: every repaint draws the
// graph again from the database.

#include <QDialog>
#include <QLabel>

#include "platform/db/Database.h"
#include "windows/Drawing.h"

namespace orvex::windows {

class frmRankGraph : public QDialog {
    Q_OBJECT

  public:
    explicit frmRankGraph(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    PictureBox* picGraph = nullptr;

    QString GraphPlayer;
    qint16 MonthSlots = 0;

    // Draws the graph from db, which every repaint reads again while the
    // window is shown.
    void Init(db::Database& db, const QString& player);
    // The graph of GraphPlayer from his rankings row; nothing without one.
    Drawing DrawRankingGraph();

  private:
    db::Database* db_ = nullptr;
};

}  // namespace orvex::windows
