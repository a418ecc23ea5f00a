/*
 * Shows a diagram at its natural size inside a frame and moves it behind that frame with two
 * scroll bars. Init draws the picture, gives the label its size and calls Form_Resize, which lays
 * out the window and sets the bars' ranges from that size. A resize of the window runs the same
 * layout again. Positions and scroll values are in twips, so a bar's value is directly the
 * distance the picture is moved.
 */
#include "windows/frmShowPic.h"

#include <QPixmap>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <algorithm>
#include <limits>

#include "platform/text/Numbers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Twips.h"
#include "windows/diagrams/DiagramPicture.h"

namespace orvex::windows {

namespace {
// The scroll bars' thickness and the viewport's margin, in twips.
constexpr double kBar = 320;
// The window system's sizable frame around the client area, in twips.
constexpr double kFrameWidth = 120;
constexpr double kFrameHeight = 450;

// A whole number a scroll bar's signed 16-bit settings can hold, or -1.
int barNumber(double value) {
    // The limits are tested on the double before the cast, because converting a value an int
    // cannot hold is undefined. A value of 2.5 gives 2, 32767 still fits and 32768 gives -1.
    const double n = text::roundHalfEven(value);
    return n >= 0 && n <= std::numeric_limits<qint16>::max() ? static_cast<int>(n) : -1;
}
}  // namespace

ScrollRange scrollRange(double pictureTwips, double viewportTwips) {
    ScrollRange range;
    // A picture of 10000 in a viewport of 7000 hides 3000, so the large step is 600 and the small
    // step 60. With only 20 hidden the large step is 4, while the small one, 0.4, rounds to 0 and
    // counts as not set.
    const double hidden = pictureTwips - viewportTwips;
    if (hidden <= 0) return range;
    range.maximum = std::max(barNumber(hidden), 0);
    const int large = barNumber(range.maximum / 5.0);
    const int small = barNumber(range.maximum / 50.0);
    range.largeStep = large >= 1 ? large : 0;
    range.smallStep = small >= 1 ? small : 0;
    return range;
}

frmShowPic::frmShowPic(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmShowPic"));
    setWindowTitle(QStringLiteral("Diagram"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(false);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    // The design size includes the window frame but resize takes the client area, so the frame is
    // taken off first: 8160 by 4425 twips are left.
    resize(ui::twipsToPixels(8280 - kFrameWidth), ui::twipsToPixels(4875 - kFrameHeight));

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::NoFrame);
    // A child of Frame1, so the frame clips whatever part of the picture is moved beyond its
    // edges.
    Picture1 = new QLabel(Frame1);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameShape(QFrame::NoFrame);
    Picture1->setContentsMargins(0, 0, 0, 0);
    Picture1->resize(0, 0);
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    for (QScrollBar* bar : {HScroll1, VScroll1}) {
        // Range and steps are set before valueChanged is connected, so this setup does not call
        // Scroll_Change.
        bar->setRange(0, 0);
        bar->setSingleStep(1);
        bar->setPageStep(1);
        // A dragged thumb moves the picture when it is let go.
        bar->setTracking(false);
        connect(bar, &QScrollBar::valueChanged, this,
                [this] { ui::runHandler([this] { Scroll_Change(); }); });
    }
    Text1 = new QTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setPlainText(QStringLiteral("Text1"));
    Text1->setEnabled(false);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void frmShowPic::Init(db::Database& db, const QString& resource, const QString& caption) {
    setWindowTitle(caption);
    // An unknown name gives a null image and so an empty pixmap of size 0 by 0, which leaves both
    // bars with nothing to scroll.
    const QPixmap bitmap = QPixmap::fromImage(diagramPicture(db, resource));
    Picture1->setPixmap(bitmap);
    // The label must have its new size before Form_Resize runs, since the scroll ranges are worked
    // out from it.
    Picture1->resize(bitmap.size());
    Form_Resize();
    update();
}

void frmShowPic::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    ui::runHandler([this] { Form_Resize(); });
}

void frmShowPic::Form_Resize() {
    const double SW = ui::pixelsToTwips(width());
    const double SH = ui::pixelsToTwips(height());
    const double PW = ui::widthTwips(Picture1);
    const double PH = ui::heightTwips(Picture1);
    // A step the window system would refuse (a negative size) is skipped;
    // the others still run.
    const auto place = [](QWidget* w, double left, double top, double width, double height) {
        // In a window 300 twips wide the frame's width would be -20, so Frame1 and HScroll1 keep
        // their old place while VScroll1 is still set.
        if (width < 0 || height < 0) return;
        ui::placeTwips(w, left, top, width, height);
    };
    // Starts 80 twips inside the bottom right corner and runs on past the window's edge, so only
    // that small corner of the box can be seen, in the square the two bars leave free.
    place(Text1, SW - 80, SH - 80, SW, SH);
    place(Frame1, 0, 0, SW - kBar, SH - kBar);
    ui::moveTwips(Picture1, 0, 0);
    place(HScroll1, 0, SH - kBar, SW - kBar, kBar);
    place(VScroll1, SW - kBar, 0, kBar, SH - kBar);
    // The room for both bars is taken off even when the picture fits, as the bars stay in place
    // with a range of 0.
    const ScrollRange across = scrollRange(PW, SW - kBar);
    const ScrollRange down = scrollRange(PH, SH - kBar);
    for (const auto& [bar, range] : {std::pair{HScroll1, across}, std::pair{VScroll1, down}}) {
        // Changing the maximum or the value could each call Scroll_Change with only one bar
        // updated. The signals are held back and a single call after the loop moves the picture.
        QSignalBlocker quiet(bar);
        bar->setMaximum(range.maximum);
        // A step of 0 means not set, and the bar then keeps the step it had, at first 1.
        if (range.largeStep >= 1) bar->setPageStep(range.largeStep);
        if (range.smallStep >= 1) bar->setSingleStep(range.smallStep);
        // Every layout, including one from a resize, returns the picture to its top left corner.
        bar->setValue(0);
    }
    Scroll_Change();
}

void frmShowPic::Scroll_Change() {
    // The values count twips hidden to the left and above, so the picture moves the opposite way:
    // a horizontal value of 3000 puts its left edge at -3000.
    ui::moveTwips(Picture1, -HScroll1->value(), -VScroll1->value());
}

}  // namespace orvex::windows
