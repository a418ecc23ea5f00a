#pragma once
// The record list window "All player records": one record statistic's full
// ranked list of players, with the game limit switched on or off, exported
// as text or HTML.

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "platform/db/Database.h"
#include "platform/text/GridCells.h"
#include "platform/ui/FlexGrid.h"

namespace orvex::windows {

// The text export of the list: the title, an empty line, "k. name (figure)"
// per data row (the figure is column 3 for code 0, column 2 otherwise), and
// an empty line; CR LF after every line but the last, which the export
// writer adds.
QString RecordListText(const QString& title, int statType, const text::GridCells& grid);

class frmTop : public QDialog {
    Q_OBJECT

  public:
    explicit frmTop(QWidget* parent = nullptr);
    ~frmTop() override;

    QLabel* Label1 = nullptr;
    ui::FlexGrid* grdTop = nullptr;
    QCheckBox* chkLimit = nullptr;
    std::array<QPushButton*, 2> chbExport{};

    // The RecordStatType code on show.
    qint16 StatType = 0;

    // Fills the list for a code (0 to 24) from db, which the check box reads
    // again while the window is shown, and leaves no data row selected.
    void Init(db::Database& db, qint16 statType);
    void FillRecordList();

    void chbExport_Click(int index);
    void grdTop_KeyDown(int key, int shift);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void setLoadWidths();
    void exportText();
    db::Database* db_ = nullptr;
};

}  // namespace orvex::windows
