#pragma once
// What every detail window shares: a fixed tool window that is not shown in
// the task bar and centres itself on the screen, its grids' column widths as
// tenths of the grid's width, the header row of a result grid, and the one
// place where a window is shown modally (tests replace it, since exec()
// would wait for a user).

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/db/Database.h"
#include "platform/ui/FlexGrid.h"

namespace orvex::windows {

// Fixes the window's size (twips) and its border: a tool window without
// minimise or maximise box, or a dialog border. The size is the client
// area's: the designs lay their controls out to its full width and height
// (a grid ending at the window's bottom edge), so the window system's frame
// and caption come on top of it.
enum class Border { ToolWindow, Dialog };
void setFixedWindow(QDialog* window, double width, double height,
                    Border border = Border::ToolWindow);
// Grows the fixed size so that every control lies inside the window, also
// one made larger than its design to show its text whole.
void fitToControls(QDialog* window);
// Moves the window to the middle of its screen.
void centreOnScreen(QWidget* window);

// A button or a label of the window's design (twips).
QPushButton* newButton(QWidget* parent, const QString& name, const QString& caption, double left,
                       double top, double width, double height);
QLabel* newLabel(QWidget* parent, const QString& name, const QString& caption, double left,
                 double top, double width, double height);

// Sets the grid's column count, writes the header row in bold, and gives
// column c the width W / 10 * factors[c], rounded to a whole twip.
void setGridColumns(ui::FlexGrid* grid, const QStringList& headers,
                    std::initializer_list<double> factors);
// Cuts the grid to its header row, appends the rows (each value already
// text) and leaves the selection on the header row.
void fillGridRows(ui::FlexGrid* grid, std::vector<QStringList> rows);

// Whether db is still the program's open database. A window keeps the
// database its Init was given for the reads it makes later; letting
// messages run (the hourglass's repaint) can close the main window, and the
// database with it, so a window asks this before it reads again. When the
// answer is no, the window is left as it is and showModal() does not show
// it: there is no program left to show it over.
bool databaseStillOpen(QDialog& window, const db::Database* db);

// Shows the window modally and returns when it is hidden; a window that
// found its database closed is not shown.
void showModal(QDialog& window);
// Tests put their own runner in place of exec(); an empty one restores it.
using ModalRunner = std::function<void(QDialog&)>;
void setModalRunner(ModalRunner runner);

}  // namespace orvex::windows
