/*
 * Shared helpers for building and showing fixed-size dialogs. A window gets its flags and size
 * from setFixedWindow, its controls from newButton and newLabel, and can then be widened by
 * fitToControls and placed by centreOnScreen. databaseStillOpen and showModal work together
 * through a property on the window: once the check has failed, showModal does not show that
 * window. The modal runner is shared by the whole program.
 */
#include "windows/DetailWindow.h"

#include <QGuiApplication>
#include <QScreen>

#include "engine/Session.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Twips.h"

namespace orvex::windows {

namespace {
// Set on a window that found its database closed.
constexpr char kDatabaseClosed[] = "orvexDatabaseClosed";

// Created on first use and empty until setModalRunner fills it; returned by reference so that the
// setter can assign to it.
ModalRunner& modalRunner() {
    static ModalRunner runner;
    return runner;
}
}  // namespace

void setFixedWindow(QDialog* window, double width, double height, Border border) {
    Qt::WindowFlags flags =
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (border == Border::ToolWindow) flags |= Qt::Tool;
    // Qt hides a visible window when its flags change, so this belongs before the window is shown.
    window->setWindowFlags(flags);
    window->setFixedSize(ui::twipsToPixels(width), ui::twipsToPixels(height));
}

// Only ever enlarges the window, and so must run after the controls are placed.
void fitToControls(QDialog* window) {
    // The strip of buttons (Picture1) is aligned to the top: as wide as
    // the window, whatever its design says.
    QSize size = window->size();
    QWidget* strip = nullptr;
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->objectName() == QLatin1String("Picture1")) {
            strip = child;
            continue;
        }
        // QRect::right() is left + width - 1, hence the + 1: a control at 290, 40 wide, needs a
        // window width of 330.
        size =
            size.expandedTo(QSize(child->geometry().right() + 1, child->geometry().bottom() + 1));
    }
    window->setFixedSize(size);
    // Done last, because the final width is known only after all the other children were measured.
    if (strip) strip->setGeometry(0, 0, size.width(), strip->height());
}

void centreOnScreen(QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    // The screen's own left and top count on a second monitor: with left 1920, width 1920 and a
    // window 400 wide, x is 1920 + 760 = 2680.
    const QRect area = screen->geometry();
    const QSize outer = window->frameGeometry().size();
    window->move(area.left() + (area.width() - outer.width()) / 2,
                 area.top() + (area.height() - outer.height()) / 2);
}

QPushButton* newButton(QWidget* parent, const QString& name, const QString& caption, double left,
                       double top, double width, double height) {
    auto* button = ui::newControl<QPushButton>(parent, name, left, top, width, height);
    button->setText(caption);
    return button;
}

QLabel* newLabel(QWidget* parent, const QString& name, const QString& caption, double left,
                 double top, double width, double height) {
    auto* label = ui::newControl<QLabel>(parent, name, left, top, width, height);
    label->setText(caption);
    return label;
}

void setGridColumns(ui::FlexGrid* grid, const QStringList& headers,
                    std::initializer_list<double> factors) {
    grid->setRows(1);
    grid->setCols(static_cast<int>(headers.size()));
    const double tenth = ui::widthTwips(grid) / 10.0;
    int c = 0;
    // Factors are tenths of the grid's width: 2.5 in a grid of 6000 twips gives 1500. There should
    // be no more factors than headers, which set the column count.
    for (double factor : factors) grid->setColWidth(c++, ui::roundedTwips(tenth * factor));
    for (c = 0; c < headers.size(); ++c) {
        grid->setTextMatrix(0, c, headers.at(c));
        grid->setCellBold(0, c, true);
    }
}

void fillGridRows(ui::FlexGrid* grid, std::vector<QStringList> rows) {
    grid->setDataRows(std::move(rows));
    grid->setRow(0);
}

bool databaseStillOpen(QDialog& window, const db::Database* db) {
    // Compares addresses without using db, so a pointer to a closed database is not followed.
    if (db != nullptr && engine::session().conn.get() == db) return true;
    window.setProperty(kDatabaseClosed, true);
    return false;
}

void showModal(QDialog& window) {
    if (window.property(kDatabaseClosed).toBool()) return;
    // An installed runner replaces exec() entirely; installing an empty one brings exec() back.
    if (modalRunner()) {
        modalRunner()(window);
        return;
    }
    window.exec();
}

void setModalRunner(ModalRunner runner) { modalRunner() = std::move(runner); }

}  // namespace orvex::windows
