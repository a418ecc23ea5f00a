#include "mainwindow/OptionsView.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>
#include <optional>

#include "engine/Session.h"
#include "engine/Settings.h"
#include "engine/ui/Startup.h"
#include "mainwindow/frmMain.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/text/Numbers.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Twips.h"
#include "views/players/CountryStatsView.h"
#include "views/players/MiscStatsView.h"
#include "views/players/PlayerStatsView.h"
#include "views/players/RankingsView.h"

namespace orvex::mainwindow {

namespace {

// A check box whose box stands at its right edge while its caption starts at
// its left edge. Qt's right-to-left check box draws its caption against the
// box instead, where the games box beside it covers the caption's end.
class RightBoxCheckBox : public QCheckBox {
  public:
    using QCheckBox::QCheckBox;

  protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QString caption = option.text;
        option.text.clear();
        p.drawControl(QStyle::CE_CheckBox, option);
        const QRect area = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
        p.drawText(QRect(0, area.top(), area.right() + 1, area.height()),
                   Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter, caption);
    }
};

// By the index of chkOpt.
constexpr const char* kOptionHelp[4] = {
    "Check this box if you want a sliding effect when switching between frames",
    "This value defines how many games a player should have played in order to be considered for "
    "the 'Misc Stats' lists. Changing this would require a stat recalculation at the "
    "application's startup",
    "Sets whether all players will be displayed in the rankings or only those who are considered "
    "as 'active' (i.e. have participated in at least two tournaments in total and have played in "
    "at least one tournament in the last two years)",
    "Sets whether in each player list the originating country of the player will be shown. "
    "Applied for the next time the program is ran"};

constexpr const char* kDefaultInfo =
    "Move the mouse over an option to see a small description of its function";

const QString kGamesLimitRejected = QStringLiteral(
    "The minimum number of games must be a whole number from 1 to 32767. The options have not "
    "been applied.");

// Appended to the stamp so that the next start finds it stale and offers to
// recalculate the record holders for the new limit.
const QString kStampChanged = QStringLiteral("**changed**");

// The limit typed in txtOptGames: a number, rounded halves to even, that
// the 16-bit setting can hold. A limit of 0 (or a negative one) was never
// taken as a limit, so it is refused like any text that is no number.
std::optional<qint16> gamesLimitFrom(const QString& text) {
    const std::optional<double> number = text::parseNumber(text);
    if (!number) return std::nullopt;
    const std::optional<qint16> limit = text::toInt16(*number);
    if (!limit || *limit < 1) return std::nullopt;
    return limit;
}

qint16 checkValue(const QCheckBox* box) { return box->isChecked() ? 1 : 0; }

}  // namespace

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
        QCheckBox* box =
            b.index == 1 ? ui::newControl<RightBoxCheckBox>(this, QStringLiteral("chkOpt"), b.left,
                                                            b.top, b.width, b.height, b.index)
                         : ui::newControl<QCheckBox>(this, QStringLiteral("chkOpt"), b.left, b.top,
                                                     b.width, b.height, b.index);
        box->setText(QString::fromLatin1(b.caption));
        chkOpt[static_cast<size_t>(b.index)] = box;
    }
    // Its box stands to the right of the caption, under the games box.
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

    for (QCheckBox* box : chkOpt) {
        connect(box, &QCheckBox::stateChanged, this, [this] { chbApplyOptions->setEnabled(true); });
        // The moves over a box without a button pressed, for the hover help.
        box->setMouseTracking(true);
        box->installEventFilter(this);
    }
    connect(txtOptGames, &QLineEdit::textChanged, this,
            [this] { chbApplyOptions->setEnabled(true); });

    connect(chbApplyOptions, &QPushButton::clicked, this,
            [this] { ui::runHandler([this] { chbApplyOptions_Click(); }); });
    connect(chbChangeDB, &QPushButton::clicked, this,
            [this] { ui::runHandler([this] { chbChangeDB_Click(); }); });
    connect(chbDBRecalc, &QPushButton::clicked, this,
            [this] { ui::runHandler([this] { chbDBRecalc_Click(); }); });
}

QString OptionsView::optionHelpText(int index) {
    if (index < 0 || index >= 4) return defaultInfoText();
    return QString::fromLatin1(kOptionHelp[index]);
}

QString OptionsView::defaultInfoText() { return QString::fromLatin1(kDefaultInfo); }

void OptionsView::onShow() {
    const engine::Settings& st = engine::session().settings;
    chbApplyOptions->setEnabled(false);
    chkOpt[0]->setChecked(st.optFrameAnimation == 1);
    txtOptGames->setText(QString::number(st.gameLimit));
    chkOpt[2]->setChecked(st.optRankingFilter == 1);
    chkOpt[3]->setChecked(st.optShowCountries == 1);
}

void OptionsView::setButtonsEnabled(bool enabled) {
    for (QPushButton* button : {chbApplyOptions, chbChangeDB, chbDBRecalc})
        button->setEnabled(enabled);
}

void OptionsView::chbApplyOptions_Click() {
    engine::Settings& st = engine::session().settings;
    // Checked first, so that a rejected limit leaves every option as it was.
    const std::optional<qint16> limit = gamesLimitFrom(txtOptGames->text());
    if (!limit) {
        Dialogs::current().error(kGamesLimitRejected);
        txtOptGames->setFocus();
        txtOptGames->selectAll();
        return;
    }

    // The refreshes below let window messages run: no second press meanwhile.
    setButtonsEnabled(false);
    struct Reenable {
        OptionsView* view;
        ~Reenable() { view->setButtonsEnabled(true); }
    } reenable{this};

    auto* main = dynamic_cast<frmMain*>(&frame_);
    st.optFrameAnimation = checkValue(chkOpt[0]);
    const qint16 rankingFilter = checkValue(chkOpt[2]);
    const bool refreshViews = rankingFilter != st.optRankingFilter;
    st.optRankingFilter = rankingFilter;
    // Compared once rounded: 12.5 against 12 is no change.
    if (*limit != st.gameLimit) {
        // The Misc Stats view computes its figures again, with the new
        // limit, the next time it is shown.
        if (main) main->miscStats->grdMisc[0]->setTextMatrix(0, 1, QString());
        st.gameLimit = *limit;
        st.dbStamp += kStampChanged;
    }
    st.optShowCountries = checkValue(chkOpt[3]);
    // Saved before the views are refreshed: a refresh that fails on the
    // database must not lose the applied options.
    const bool saved = engine::SaveSettings();

    if (refreshViews && main) {
        main->rankings->LoadSelectedMonthRankings();
        main->countryStats->ShowCountryStats();
        main->playerStats->ShowPlayerStats();
    }
    // A file that could not be written has said so; no success over it.
    if (saved)
        Dialogs::current().info(QStringLiteral("Success"),
                                QStringLiteral("New option parameters have been applied"));
}

void OptionsView::chbChangeDB_Click() {
    if (!Dialogs::current().ask(
            QStringLiteral("Change DB"),
            QStringLiteral("Please confirm that you want to use a new version of the Orvex "
                           "Tournaments Database. You will be prompted to select the new database "
                           "file and then the Orvex Stats Analyser will need to be reran")))
        return;
    const QString path = engine::ShowOpenDatabaseDialog(nullptr);
    if (path.isEmpty()) return;

    engine::Settings& st = engine::session().settings;
    const QString oldPath = st.dbPath;
    const QString oldStamp = st.dbStamp;
    st.dbPath = path;
    // Nothing tells whether the statistics stored in the chosen file were
    // made for it as it is now (a new version copied over the old file keeps
    // the old tables): the stamp saved matches no file, so the next start
    // recalculates when they are missing and asks whether to keep them
    // otherwise.
    st.dbStamp.clear();
    if (!engine::SaveSettings()) {
        // The next start would not use the chosen file: keep working on
        // this one.
        st.dbPath = oldPath;
        st.dbStamp = oldStamp;
        return;
    }
    window()->close();
}

void OptionsView::chbDBRecalc_Click() {
    if (!Dialogs::current().ask(
            QStringLiteral("Please confirm stats recalculation"),
            QStringLiteral("Are you sure you want to recalculate all stats? This will take some "
                           "time \r\n(about 20 mins on an Athlon XP 2400) and is generally not "
                           "needed, unless \r\nyou know the stats stored in your DB are not "
                           "accurate or you face unexplained crashes.")))
        return;
    setButtonsEnabled(false);
    // The restart unloads this window and loads a new one: it runs from the
    // event loop, once this press has been handled, not inside it. A window
    // closed in between has ended the run: no restart then.
    QPointer<frmMain> main = dynamic_cast<frmMain*>(&frame_);
    QTimer::singleShot(0, QCoreApplication::instance(), [main] {
        if (!main || main->isUnloaded()) return;
        ui::runHandler([] { engine::RecalculateAndRestart(); });
    });
}

void OptionsView::chkOpt_MouseMove(int index, double x, double y) {
    if (optCapture_ == index) {
        const QCheckBox* box = chkOpt[static_cast<size_t>(index)];
        // The edges count as inside.
        if (x < 0 || x > ui::widthTwips(box) || y < 0 || y > ui::heightTwips(box)) {
            optCapture_ = -1;
            lblOptInfo->setText(defaultInfoText());
        }
        return;
    }
    lblOptInfo->setText(optionHelpText(index));
    optCapture_ = index;
}

void OptionsView::chkOpt_MouseUp(int index, double x, double y) {
    // A press and release over the box keep its help up until the pointer
    // leaves it.
    const QCheckBox* box = chkOpt[static_cast<size_t>(index)];
    if (optCapture_ != index && x >= 0 && x <= ui::widthTwips(box) && y >= 0 &&
        y <= ui::heightTwips(box))
        optCapture_ = index;
}

int OptionsView::indexOfBox(const QObject* watched) const {
    for (size_t i = 0; i < chkOpt.size(); ++i)
        if (chkOpt[i] == watched) return static_cast<int>(i);
    return -1;
}

bool OptionsView::eventFilter(QObject* watched, QEvent* event) {
    const int index = indexOfBox(watched);
    if (index >= 0) {
        switch (event->type()) {
            case QEvent::MouseMove:
            case QEvent::MouseButtonRelease: {
                const QPointF p = static_cast<QMouseEvent*>(event)->position();
                const double x = ui::pixelsToTwips(static_cast<int>(p.x()));
                const double y = ui::pixelsToTwips(static_cast<int>(p.y()));
                if (event->type() == QEvent::MouseMove)
                    chkOpt_MouseMove(index, x, y);
                else
                    chkOpt_MouseUp(index, x, y);
                break;
            }
            case QEvent::Enter:
                chkOpt_MouseMove(index, 0, 0);
                break;
            case QEvent::Leave:
                // What the capture's next move outside the box would say.
                if (optCapture_ == index) chkOpt_MouseMove(index, -1, -1);
                break;
            default:
                break;
        }
    }
    return ViewFrame::eventFilter(watched, event);
}

}  // namespace orvex::mainwindow
