#pragma once
// A view of the main window: its frame fraFrame(i), holding the view's
// controls, its title bar lblTitle and its "i" button (both created by the
// frame, which numbers them its own way), and its step of the layout.

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <functional>

#include "engine/Session.h"
#include "platform/ui/Controls.h"
#include "views/FrameServices.h"

namespace orvex::views {

class ViewFrame : public QFrame {
  public:
    ViewFrame(FrameServices& frame, FrameIndex index, QWidget* parent)
        : QFrame(parent), frame_(frame), index_(index) {
        ui::setControlName(this, QStringLiteral("fraFrame"), index);
        setFrameShape(QFrame::Panel);
        setFrameShadow(QFrame::Raised);
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Base);
    }

    FrameIndex frameIndex() const { return index_; }

    QLabel* lblTitle = nullptr;
    QPushButton* chbPlayerHelp = nullptr;  // none in the Options view

    // The view's step of LayoutMainWindow: W and H are the frame's width and
    // height in twips as the common part has just set them.
    virtual void layoutView(double W, double H) {
        (void)W;
        (void)H;
    }

  protected:
    // Letting messages run (the wait panel, the hourglass's repaint) can close
    // the main window, and its database with it: a command that queries
    // after letting them run asks this first.
    static bool databaseStillOpen() { return engine::session().conn != nullptr; }

    // A list that puts its choice into the name box (pick) and a Go button
    // that shows what the box names (show); a double-click does both.
    void connectChooser(QPushButton* go, ui::ListBox* list, const std::function<void()>& pick,
                        const std::function<void()>& show) {
        connect(go, &QPushButton::clicked, this, [show] { ui::runHandler(show); });
        connect(list, &ui::ListBox::Click, this, pick);
        connect(list, &ui::ListBox::DblClick, this, [pick, show] {
            ui::runHandler([&] {
                pick();
                show();
            });
        });
    }

    FrameServices& frame_;

  private:
    FrameIndex index_;
};

// A header bar over a grid or a list: bold, centred, light blue.
inline QLabel* newHeaderBar(QWidget* parent, const QString& name, const QString& caption,
                            double left, double top, double width, double height, int index = -1) {
    auto* bar = ui::newControl<QLabel>(parent, name, left, top, width, height, index);
    bar->setText(caption);
    bar->setAlignment(Qt::AlignCenter);
    bar->setAutoFillBackground(true);
    QPalette pal = bar->palette();
    pal.setColor(QPalette::Window, ui::bgrColor(0xFFC0C0));
    bar->setPalette(pal);
    QFont f = bar->font();
    f.setBold(true);
    bar->setFont(f);
    bar->setFrameShape(QFrame::Box);
    return bar;
}

inline QLabel* newLabel(QWidget* parent, const QString& name, const QString& caption, double left,
                        double top, double width, double height, int index = -1) {
    auto* label = ui::newControl<QLabel>(parent, name, left, top, width, height, index);
    label->setText(caption);
    return label;
}

inline QPushButton* newButton(QWidget* parent, const QString& name, const QString& caption,
                              double left, double top, double width, double height,
                              int index = -1) {
    auto* button = ui::newControl<QPushButton>(parent, name, left, top, width, height, index);
    button->setText(caption);
    return button;
}

// An inner frame of a view (a box around a grid and its header bar).
inline QFrame* newFrame(QWidget* parent, const QString& name, double left, double top, double width,
                        double height, int index = -1) {
    auto* f = ui::newControl<QFrame>(parent, name, left, top, width, height, index);
    f->setFrameShape(QFrame::Box);
    return f;
}

}  // namespace orvex::views
