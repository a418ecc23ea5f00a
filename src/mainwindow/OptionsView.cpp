#include "mainwindow/OptionsView.h"

#include "engine/Session.h"

namespace orvex::mainwindow {

OptionsView::OptionsView(views::FrameServices& frame, QWidget* parent)
    : ViewFrame(frame, views::kOptions, parent) {
    struct OptionBox {
        int index;
        const char* caption;
        double left, top, width, height;
    };
    const OptionBox boxes[] = {{0, "Frame animation", 300, 600, 4635, 315},
                               {2, "Ranking table active player filter", 300, 1020, 4695, 315},
                               {3, "Show countries in player lists", 300, 1440, 4695, 315},
                               {1, "Minimum number of games for misc stats", 300, 1800, 4095, 315}};
    for (const OptionBox& b : boxes) {
        QCheckBox* box = ui::newControl<QCheckBox>(this, QStringLiteral("chkOpt"), b.left, b.top,
                                                   b.width, b.height, b.index);
        box->setText(QString::fromLatin1(b.caption));
        chkOpt[static_cast<size_t>(b.index)] = box;
    }
    // Its box stands to the right of the caption.
    chkOpt[1]->setLayoutDirection(Qt::RightToLeft);
    txtOptGames =
        ui::newControl<QLineEdit>(this, QStringLiteral("txtOptGames"), 4020, 1800, 495, 285);
    txtOptGames->setAlignment(Qt::AlignCenter);
    txtOptGames->setText(QStringLiteral("10"));
    txtOptGames->raise();

    chbApplyOptions = views::newButton(this, QStringLiteral("chbApplyOptions"),
                                       QStringLiteral("Apply"), 6300, 780, 1515, 375);
    chbChangeDB = views::newButton(this, QStringLiteral("chbChangeDB"),
                                   QStringLiteral("DB Update (file)"), 6300, 1280, 1515, 375);
    chbDBRecalc = views::newButton(this, QStringLiteral("chbDBRecalc"),
                                   QStringLiteral("Force Recalc"), 6300, 1780, 1515, 375);
    chbDbUpdateOnline = views::newButton(this, QStringLiteral("chbDbUpdateOnline"),
                                         QStringLiteral("DB version check"), 6300, 2280, 1515, 375);
    chbDbUpdateOnline->hide();

    shpOpt = ui::newControl<ui::Shape>(this, QStringLiteral("shpOpt"), 4440, 1860, 7215, 795);
    lblOptInfo = views::newLabel(
        this, QStringLiteral("lblOptInfo"),
        QStringLiteral("Move the mouse over an option to see a small description of its function"),
        4680, 1980, 6735, 555);
    lblOptInfo->setWordWrap(true);

    struct Line {
        double left, top, height;
        const char* caption;
        int points;
        bool bold;
    };
    const Line lines[] = {
        {240, 2820, 315, "Velder Association Tournaments Stat Analyser", 12, true},
        {240, 3120, 375, "", 0, true},
        {240, 3600, 255, "", 0, false},  // the version line, set when the window loads
        {240, 3360, 255, "Programmed for the Velder Association by its statistics keeper", 0,
         false},
        {300, 3900, 255, "Tournament database kept by the Association's results maintainer", 0,
         false}};
    for (int i = 0; i < 5; ++i) {
        const Line& l = lines[i];
        QLabel* label =
            views::newLabel(this, QStringLiteral("lblOpt"), QString::fromLatin1(l.caption), l.left,
                            l.top, 7395, l.height, i);
        label->setAlignment(Qt::AlignCenter);
        QFont f = label->font();
        if (l.points > 0) f.setPointSize(l.points);
        f.setBold(l.bold);
        label->setFont(f);
        lblOpt[static_cast<size_t>(i)] = label;
    }

    for (QCheckBox* box : chkOpt)
        connect(box, &QCheckBox::stateChanged, this, [this] { chbApplyOptions->setEnabled(true); });
    connect(txtOptGames, &QLineEdit::textChanged, this,
            [this] { chbApplyOptions->setEnabled(true); });
}

void OptionsView::onShow() {
    const engine::Settings& st = engine::session().settings;
    chbApplyOptions->setEnabled(false);
    chkOpt[0]->setChecked(st.optFrameAnimation == 1);
    txtOptGames->setText(QString::number(st.gameLimit));
    chkOpt[2]->setChecked(st.optRankingFilter == 1);
    chkOpt[3]->setChecked(st.optShowCountries == 1);
}

}  // namespace orvex::mainwindow
