/*
 * Draws the progress window that stays up while the statistics are recalculated. The constructor
 * paints the picture once into a pixmap, then lays a track, a bar inside it and four transparent
 * labels over it as child widgets. After that the caller drives the window through setBarColour,
 * setBarWidth and showProgress. These only schedule repaints, so the caller must let pending
 * messages run after each step for the new figures to appear.
 */
#include "engine/ui/frmWait.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include "platform/text/Numbers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Twips.h"

namespace orvex::engine {

namespace {

constexpr double kWidth = 2925;
constexpr double kHeight = 2430;
// Wider than the window: placed at -30, the track runs to 2955, so its side edges fall outside the
// 2925 twips shown. The same value scales the bar, so a full bar covers the track exactly.
constexpr double kTrackWidth = 2985;
constexpr quint32 kGreen = 0x008000;
constexpr quint32 kWhite = 0xFFFFFF;
constexpr quint32 kLightGrey = 0xE0E0E0;

// The window's picture, 216 x 146 pixels: a striped pitch, two players
// going for the ball. Drawn once, our own drawing.
QPixmap drawPicture() {
    QPixmap pm(216, 146);
    pm.fill(QColor(0x1f, 0x7a, 0x1f));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Six lighter stripes, 18 pixels wide, at x = 0, 36 and so on to 180; the fill underneath
    // supplies the darker ones between.
    for (int x = 0; x < 216; x += 36) p.fillRect(x, 0, 18, 146, QColor(0x26, 0x8c, 0x26));
    p.setPen(QPen(QColor(0xe8, 0xf5, 0xe8), 2));
    p.drawLine(108, 0, 108, 146);
    p.drawEllipse(QPointF(108, 73), 34, 34);
    // Starts left of the pixmap, so only three sides show. No brush is set yet, which keeps this
    // box and the circle as outlines over the stripes.
    p.drawRect(-2, 38, 30, 70);

    // All parts are offsets from `at`, roughly the hips: with at = (80, 116) the head is centred
    // at (80, 86) and the kicking foot ends at (94, 124), just short of the ball. The shared
    // painter keeps the last pen and brush, so whatever is drawn next must set its own.
    auto player = [&p](QPointF at, QColor shirt, bool kicking) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xf0, 0xc8, 0xa0));
        p.drawEllipse(at + QPointF(0, -30), 6, 6);  // head
        p.setBrush(shirt);
        p.drawRoundedRect(QRectF(at.x() - 7, at.y() - 24, 14, 20), 3, 3);  // shirt
        p.setPen(QPen(QColor(0x20, 0x20, 0x20), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(at + QPointF(-3, -4), at + QPointF(-7, 14));
        p.drawLine(at + QPointF(3, -4), kicking ? at + QPointF(14, 8) : at + QPointF(7, 14));
        p.setPen(QPen(shirt, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(at + QPointF(-6, -20), at + QPointF(-14, -8));
        p.drawLine(at + QPointF(6, -20), at + QPointF(14, -10));
    };
    player(QPointF(80, 116), QColor(0xd0, 0x20, 0x20), true);
    player(QPointF(140, 112), QColor(0x20, 0x40, 0xd0), false);

    // The ball.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(104, 126), 6, 6);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(104, 126), 2, 2);
    return pm;
}

// The parent owns the label. An index of -1 marks a control outside any array; Label1 passes 0 and
// 1.
QLabel* makeLabel(QWidget* parent, const QString& name, int index, double left, double top,
                  double width, double height, Qt::Alignment alignment, quint32 colour, bool bold) {
    auto* label = new QLabel(parent);
    ui::setControlName(label, name, index);
    ui::placeTwips(label, left, top, width, height);
    label->setAlignment(alignment);
    label->setWordWrap(true);
    // Transparent: the picture and the window's colour show through.
    label->setAutoFillBackground(false);
    label->setAttribute(Qt::WA_TranslucentBackground);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, ui::bgrColor(colour));
    label->setPalette(pal);
    if (bold) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
    return label;
}

}  // namespace

frmWait::frmWait(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmWait"));
    setWindowTitle(QStringLiteral("Please wait..."));
    setFixedSize(ui::twipsToPixels(kWidth), ui::twipsToPixels(kHeight));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ui::bgrColor(kGreen));
    setPalette(pal);
    picture_ = drawPicture();

    picProgress = new QWidget(this);
    ui::setControlName(picProgress, QStringLiteral("picProgress"));
    ui::placeTwips(picProgress, -30, 2190, kTrackWidth, 315);
    picProgress->setAutoFillBackground(true);
    QPalette track = picProgress->palette();
    // Automatic filling paints with the Window role, so the Base colour is copied into it.
    track.setColor(QPalette::Window, track.color(QPalette::Base));
    picProgress->setPalette(track);

    lblProgress = new QLabel(picProgress);
    ui::setControlName(lblProgress, QStringLiteral("lblProgress"));
    ui::placeTwips(lblProgress, 0, 0, 2025, 435);
    lblProgress->setAutoFillBackground(true);
    // Needs lblProgress to exist already, as it changes that label's palette.
    setBarColour(kRecordsColour);

    lblCounter = makeLabel(this, QStringLiteral("lblCounter"), -1, 2400, 1950, 495, 315,
                           Qt::AlignCenter, kWhite, true);
    lblCounter->setText(QStringLiteral("00%"));
    lblSecs = makeLabel(this, QStringLiteral("lblSecs"), -1, 2280, 60, 555, 195,
                        Qt::AlignRight | Qt::AlignTop, kLightGrey, false);
    lblSecs->setText(QStringLiteral("00''"));
    Label1[0] = makeLabel(this, QStringLiteral("Label1"), 0, 30, 1950, 1425, 285,
                          Qt::AlignLeft | Qt::AlignTop, kWhite, true);
    Label1[0]->setText(QStringLiteral("Please wait..."));
    Label1[1] = makeLabel(this, QStringLiteral("Label1"), 1, 30, 630, 2835, 495,
                          Qt::AlignHCenter | Qt::AlignTop, kWhite, false);
    Label1[1]->setText(
        QStringLiteral("A new version of the OrvexTDB was found and is being processed."));
    Form_Load();
}

void frmWait::Form_Load() { ui::centreOnPrimaryScreen(this); }

void frmWait::setBarColour(quint32 bgr) {
    QPalette pal = lblProgress->palette();
    pal.setColor(QPalette::Window, ui::bgrColor(bgr));
    lblProgress->setPalette(pal);
}

// Resizing sets both dimensions, so the constructor's height is repeated; the track clips the
// excess.
void frmWait::setBarWidth(double twips) { ui::resizeTwips(lblProgress, twips, 435); }

void frmWait::showProgress(int counter, int denominator, double seconds) {
    if (denominator > 0) {
        const double share = static_cast<double>(counter) / denominator;
        // The double constant keeps this from being an integer division: 50 of 200 gives 746.25
        // twips and 25%.
        setBarWidth(counter * kTrackWidth / denominator);
        lblCounter->setText(text::formatPattern(share * 100.0, QStringLiteral("#00")) +
                            QLatin1Char('%'));
    }
    // Outside the check, so the seconds advance even when the denominator is 0.
    lblSecs->setText(text::formatPattern(seconds, QStringLiteral("###0.00")) +
                     QStringLiteral("''"));
}

void frmWait::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The picture from the top-left corner as it stands; the window's
    // green shows where it ends.
    painter.drawPixmap(0, 0, picture_);
    painter.setPen(QColor(0x40, 0x40, 0x40));
    // The outline is drawn one pixel beyond the given width and height, so without the adjustment
    // its right and bottom sides would be lost.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace orvex::engine
