#include "engine/ui/frmSplash.h"

#include <QLabel>
#include <QPainter>

#include "engine/Session.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Twips.h"

// The picture is compiled into this library (splash.qrc), so that the
// window carries it wherever the library is linked; a static library's
// resources must be pulled in by name, outside any namespace.
static void initSplashResources() { Q_INIT_RESOURCE(splash); }

namespace orvex::engine {

namespace {
constexpr double kWidth = 3600;
constexpr double kHeight = 2685;
constexpr quint32 kWhite = 0xFFFFFF;

QLabel* makeLabel(QWidget* parent, const QString& name, double left, double top, double width,
                  Qt::Alignment alignment) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    ui::placeTwips(label, left, top, width, 195);
    label->setAlignment(alignment | Qt::AlignVCenter);
    // Transparent: the picture shows through around the letters.
    label->setAutoFillBackground(false);
    label->setAttribute(Qt::WA_TranslucentBackground);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, ui::bgrColor(kWhite));
    label->setPalette(p);
    return label;
}
}  // namespace

frmSplash::frmSplash(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    initSplashResources();
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral("Orvex Stats Analyser"));
    picture_ = QPixmap(QStringLiteral(":/SPLASH"));
    setFixedSize(ui::twipsToPixels(kWidth), ui::twipsToPixels(kHeight));

    Label1[0] = makeLabel(this, QStringLiteral("Label1(0)"), 900, 1980, 2055, Qt::AlignHCenter);
    QFont bold = Label1[0]->font();
    bold.setBold(true);
    Label1[0]->setFont(bold);
    Label1[0]->setText(QStringLiteral("OrvexStats team"));
    Label1[1] = makeLabel(this, QStringLiteral("Label1(1)"), 780, 2220, 2295, Qt::AlignHCenter);
    Label1[1]->setText(QStringLiteral("Data: Velder Association"));
    Label1[2] = makeLabel(this, QStringLiteral("Label1(2)"), 1500, 0, 2055, Qt::AlignRight);
    Form_Load();
}

void frmSplash::Form_Load() {
    const Session& s = session();
    Label1[2]->setText(QStringLiteral("v") + s.appVersion + QStringLiteral(" - ") + s.appDate);
    ui::centreOnPrimaryScreen(this);
}

void frmSplash::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The picture as it stands, from the top left corner, not stretched.
    painter.fillRect(rect(), Qt::black);
    painter.drawPixmap(0, 0, picture_);
    // The single thin border of a window without a title bar.
    painter.setPen(QColor(0x40, 0x40, 0x40));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace orvex::engine
