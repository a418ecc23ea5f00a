/*
 * Builds the main window and runs it from loading to unloading. A bar press goes through
 * chbBar_Click, which sets CurrentFrame, to ShowCurrentFrame, which brings that frame to the front
 * and then runs the view's own action. ReadyFlag is the state these paths share: it is 0 until the
 * views are filled and again once unloading begins, and both chbBar_Click and the running web
 * export check it. The check matters because the export and the closing animation let messages
 * run, so other handlers can be entered in the middle of them. Form_Unload therefore closes the
 * database only after the animation.
 */
#include "mainwindow/frmMain.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScreen>
#include <QWindow>
#include <cmath>
#include <vector>

#include "engine/Connection.h"
#include "engine/Queries.h"
#include "engine/Session.h"
#include "engine/Settings.h"
#include "engine/Upkeep.h"
#include "mainwindow/ExportMenu.h"
#include "mainwindow/InfoBox.h"
#include "mainwindow/OptionsView.h"
#include "mainwindow/SizeLimit.h"
#include "mainwindow/StatusBar.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/text/Numbers.h"
#include "platform/text/TextFile.h"
#include "platform/ui/Controls.h"
#include "platform/ui/SlideIn.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WaitPanel.h"
#include "views/players/CountryStatsView.h"
#include "views/players/FantasyView.h"
#include "views/players/FindPairView.h"
#include "views/players/MiscStatsView.h"
#include "views/players/PlayerStatsView.h"
#include "views/players/RankingsView.h"
#include "views/tournaments/TournamentsView.h"
#include "views/tournaments/WorldCupsView.h"

namespace orvex::mainwindow {

namespace {

// The window as designed.
constexpr double kDesignWidth = 10950;
constexpr double kDesignHeight = 9690;

// One button of the bar. The button number is its index in chbBar and the value passed to
// chbBar_Click, and it can differ from the slot: Options stands in slot 8 but is button 6.
struct BarSlot {
    int button;
    const char* caption;
};
// Left to right: slot s lies at 60 + 1080 s.
constexpr BarSlot kBar[] = {{0, "Rankings"},   {1, "Player Stats"}, {2, "Tournaments"},
                            {3, "World Cups"}, {4, "Misc Stats"},   {5, "Find Pair"},
                            {7, "Fantasy"},    {8, "Countries"},    {6, "Options"},
                            {9, "Web Export"}, {10, "2 MySQL"}};

// The title and help numbers index control arrays of their own and do not follow the frame order:
// World Cups is frame 3, yet it has title 6 and help button 6.
struct ViewTitle {
    int title;  // index of lblTitle
    const char* text;
    int help;  // index of chbPlayerHelp, -1: none
};
// By FrameIndex.
constexpr ViewTitle kTitles[] = {
    {0, "World Rankings", 4}, {1, "Player Stats", 0},   {2, "Tournaments", 1},
    {6, "World Cups", 6},     {3, "Misc Stats", 3},     {4, "Find Pair", 2},
    {5, "Options", -1},       {7, "Fantasy League", 5}, {8, "Country Stats", 7}};

// Falls back on the primary screen when the widget has none, and gives 0 when there is no screen
// at all.
double screenWidthTwips(const QWidget* w) {
    const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return screen ? ui::pixelsToTwips(screen->geometry().width()) : 0.0;
}

double screenHeightTwips(const QWidget* w) {
    const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return screen ? ui::pixelsToTwips(screen->geometry().height()) : 0.0;
}

}  // namespace

// Siblings stack in the order of their creation, so the info box and the status bar, made after
// the views, start out above them.
frmMain::frmMain(QWidget* parent) : QWidget(parent) {
    ui::setControlName(this, QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Orvex Stats Analyser"));
    setOuterSizeTwips(kDesignWidth, kDesignHeight);
    buildBar();
    buildViews();
    buildInfoBox();

    picStatus = new StatusBar(this);
    picResize = new ResizeGrip(picStatus);

    fraWait_ = new ui::WaitPanel(this, &outerSize);

    mnuExport = new QMenu(QStringLiteral("Export"), this);
    mnuExport->setObjectName(QStringLiteral("mnuExport"));
    mnuExportText = mnuExport->addAction(QStringLiteral("Export to text"));
    mnuExportText->setObjectName(QStringLiteral("mnuExportText"));
    mnuExportHTML = mnuExport->addAction(QStringLiteral("Export to HTML"));
    mnuExportHTML->setObjectName(QStringLiteral("mnuExportHTML"));
    mnuExportBBCode = mnuExport->addAction(QStringLiteral("Export to BBCode"));
    mnuExportBBCode->setObjectName(QStringLiteral("mnuExportBBCode"));
    mnuExportBBCode->setVisible(false);
    exportMenu = new ExportMenu(*this);

    // A hidden widget gets its resize event only when it is about to be shown, so the bars are
    // placed here once without waiting for resizeEvent. Both bars must exist by now.
    dockBars();
}

frmMain::~frmMain() = default;

void frmMain::buildBar() {
    Picture1 = new QWidget(this);
    ui::setControlName(Picture1, QStringLiteral("Picture1"));
    for (int slot = 0; slot < 11; ++slot) {
        const BarSlot& b = kBar[slot];
        QPushButton* button =
            views::newButton(Picture1, QStringLiteral("chbBar"), QString::fromLatin1(b.caption),
                             60 + 1080.0 * slot, slot == 9 ? 45 : 60, 1035, 615, b.button);
        chbBar[static_cast<size_t>(b.button)] = button;
        // The number is captured by value, since the loop's locals are gone when a click arrives.
        connect(button, &QPushButton::clicked, this, [this, index = b.button] {
            ui::runHandler([this, index] { chbBar_Click(index); });
        });
    }
    // Nothing shows them at run time.
    chbBar[9]->hide();
    chbBar[10]->hide();
}

void frmMain::buildViews() {
    rankings = new views::RankingsView(*this, this);
    playerStats = new views::PlayerStatsView(*this, this);
    tournaments = new views::TournamentsView(*this, this);
    worldCups = new views::WorldCupsView(*this, this);
    miscStats = new views::MiscStatsView(*this, this);
    findPair = new views::FindPairView(*this, this);
    options = new OptionsView(*this, this);
    fantasy = new views::FantasyView(*this, this);
    countryStats = new views::CountryStatsView(*this, this);
    // This is the FrameIndex order that CurrentFrame and kTitles rely on. A frame out of place
    // would get another view's title and open on another view's button.
    fraFrame = {rankings, playerStats, tournaments, worldCups,   miscStats,
                findPair, options,     fantasy,     countryStats};

    // 10950 - 210 = 10740 twips wide and 9690 - 1560 = 8130 high; placed at top 780, a frame ends
    // at 8910.
    const double W = kDesignWidth - 210;
    const double H = kDesignHeight - 1560;
    for (int i = 0; i < views::kViewCount; ++i) {
        views::ViewFrame* f = fraFrame[static_cast<size_t>(i)];
        ui::placeTwips(f, 60, 780, W, H);
        const ViewTitle& t = kTitles[i];
        QLabel* title = views::newHeaderBar(f, QStringLiteral("lblTitle"),
                                            QString::fromLatin1(t.text), 0, 0, W, 315, t.title);
        QFont big = title->font();
        big.setPointSize(12);
        title->setFont(big);
        // Sends the title beneath the frame's other controls, which a child made later would
        // otherwise cover.
        title->lower();
        lblTitle[static_cast<size_t>(t.title)] = title;
        f->lblTitle = title;
        if (t.help >= 0) {
            // The button lies on the title bar: its left edge is at 10740 - 315 - 60 = 10365,
            // which leaves 60 twips free at the right.
            QPushButton* help =
                views::newButton(f, QStringLiteral("chbPlayerHelp"), QStringLiteral("i"),
                                 W - 315 - 60, 60, 315, 195, t.help);
            help->setToolTip(infoButtonToolTip(t.help));
            chbPlayerHelp[static_cast<size_t>(t.help)] = help;
            f->chbPlayerHelp = help;
            connect(help, &QPushButton::clicked, this,
                    [this, index = t.help] { chbPlayerHelp_Click(index); });
        }
        // The frame's title and, where it has one, its help button are set by now, so layoutView
        // can count on them.
        f->layoutView(W, H);
        if (i != 0) f->hide();
    }
}

// One box serves all the help buttons; chbPlayerHelp_Click sets its text at each press. The event
// filter goes on the frame and on both labels, because a press is delivered to the widget under
// the mouse and a click anywhere in the box is to close it.
void frmMain::buildInfoBox() {
    picInfo = ui::newControl<QFrame>(this, QStringLiteral("picInfo"), 0, 780, 2655, 1335);
    picInfo->setAutoFillBackground(true);
    picInfo->setFrameShape(QFrame::Box);
    QPalette yellow = picInfo->palette();
    yellow.setColor(QPalette::Window, ui::bgrColor(0x00FFFF));
    picInfo->setPalette(yellow);
    lblInfo[0] =
        views::newLabel(picInfo, QStringLiteral("lblInfo"), QString(), 60, 60, 2475, 975, 0);
    lblInfo[0]->setWordWrap(true);
    lblInfo[0]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblInfo[1] = views::newLabel(picInfo, QStringLiteral("lblInfo"),
                                 QStringLiteral("Click to close"), 1260, 1080, 1035, 195, 1);
    QFont underlined = lblInfo[1]->font();
    underlined.setUnderline(true);
    lblInfo[1]->setFont(underlined);
    for (QWidget* w : {static_cast<QWidget*>(picInfo), static_cast<QWidget*>(lblInfo[0]),
                       static_cast<QWidget*>(lblInfo[1])})
        w->installEventFilter(this);
    picInfo->hide();
}

// Both bars span the client width and keep a fixed height: at 15 twips a pixel, 735 twips make 49
// pixels for the button bar and 255 make 17 for the status bar.
void frmMain::dockBars() {
    Picture1->setGeometry(0, 0, width(), ui::twipsToPixels(735));
    const int statusHeight = ui::twipsToPixels(255);
    picStatus->setGeometry(0, height() - statusHeight, width(), statusHeight);
}

void frmMain::Form_Load() {
    InstallSizeLimit();
    ui::centreOnPrimaryScreen(
        this, QSize(ui::twipsToPixels(outerWidthTwips()), ui::twipsToPixels(outerHeightTwips())));
    setWindowTitle(QStringLiteral("Orvex Stats Analyser (using db from ") +
                   engine::GetDatabaseFileDate() + QLatin1Char(')'));
    ExportSource = 0;
    ReadyFlag = 0;
    try {
        // Read before the upkeep, which never adds a column.
        LatestRankMonth = engine::GetLatestRankingColumn(database());
        InitMainControls();
        // The bar buttons answer from here on, so the controls must have been filled before. The
        // upkeep and the first display still lie inside the try block, and a failure there sets
        // the flag back to 0.
        ReadyFlag = 1;
        CurrentFrame = views::kWorldRankings;
        engine::RunRankingsUpkeep(database());
        ShowCurrentFrame();
    } catch (const std::exception& e) {
        // A database that opened but cannot fill the views (a table or a
        // column missing) ends the program cleanly, its connection closed.
        ReadyFlag = 0;
        const QString description = QString::fromUtf8(e.what());
        engine::CloseDatabase();
        engine::FailAccessingDatabase(description);
    }
}

db::Database& frmMain::database() { return engine::session().db(); }

// The frame comes in before its action runs, so a calculation such as the one for Misc Stats
// starts with its view already in place.
void frmMain::ShowCurrentFrame() {
    bringCurrentFrameIn();
    showViewAction();
}

// CurrentFrame must hold a valid frame index before the call, as it goes unchecked into fraFrame.
void frmMain::bringCurrentFrameIn() {
    LayoutMainWindow();
    views::ViewFrame* shown = fraFrame[static_cast<size_t>(CurrentFrame)];
    const double outerHeight = outerHeightTwips();
    if (engine::session().settings.optFrameAnimation == 1) {
        const double left = ui::leftTwips(shown);
        // Two pixels a step, from the window's bottom edge up to the frames'
        // place; the last step may stop short of it.
        std::vector<double> tops;
        // An outer height of 9690 twips gives 9690, 9660 and so on down to exactly 780, 298 steps
        // in all; with 9700 the last step is 790. A height below 780 gives no step.
        for (double top = text::roundHalfEven(outerHeight); top >= 780; top -= 30)
            tops.push_back(top);
        // The frame waits below the window while its picture slides up over
        // the view shown before.
        ui::moveTwips(shown, left, outerHeight);
        shown->show();
        shown->raise();
        ui::slideIn(shown, left, tops, onSlideStep);
        // Sets the exact place, for when the steps stopped short of 780 or there were none.
        ui::moveTwips(shown, left, 780);
    } else {
        shown->show();
        shown->raise();
        ui::moveTwips(shown, 60, 780);
    }
    // The other frames are parked only now: hidden before the slide, they would leave an empty
    // area for the picture to slide over.
    for (views::ViewFrame* f : fraFrame) {
        if (f == shown) continue;
        ui::moveTwips(f, 0, outerHeight);
        f->hide();
    }
}

void frmMain::showViewAction() {
    switch (CurrentFrame) {
        case views::kWorldRankings:
            rankings->onShow();
            break;
        case views::kTournaments:
            tournaments->fraTournamentWinners->hide();
            break;
        case views::kMiscStats:
            // The statistics are worked out on the first visit. Later visits find text in row 0,
            // column 1 and keep the grid as it is.
            if (miscStats->grdMisc[0]->TextMatrix(0, 1).isEmpty()) miscStats->CalcMiscStats();
            break;
        case views::kOptions:
            options->onShow();
            break;
        default:
            break;
    }
}

void frmMain::chbBar_Click(int index) {
    // While the window is filled or closing (the database may be closed
    // already) a press changes nothing.
    if (ReadyFlag == 0) return;
    // The two export commands lie beyond the view indices 0 to 8, so they are handled before the
    // range test below would drop them.
    if (index == 9) {
        ExportWebSite();
        return;
    }
    if (index == 10) {
        ExportToMySql();
        return;
    }
    // Pressing the button of the view already in front neither slides it in again nor repeats its
    // action.
    if (index < 0 || index >= views::kViewCount || index == CurrentFrame) return;
    CurrentFrame = static_cast<qint16>(index);
    ShowCurrentFrame();
}

void frmMain::ExportWebSite() {
    // A press while the export lets messages run starts no second one.
    static bool exporting = false;
    if (exporting) return;
    // Clears the flag on every way out, the early return and an exception included.
    const QScopedValueRollback<bool> running(exporting, true);
    ui::WaitCursor hourglass;
    const engine::Session& s = engine::session();
    const webexport::WebSiteOptions site{
        text::pathIn(engine::GetAppFolder(), QStringLiteral("web")), s.appVersion,
        s.clock ? s.clock().date() : QDate::currentDate()};
    // The window is repainted between players, some twenty times a second
    // (letting messages run for each of thousands of players would cost
    // more than the pages); a close meanwhile (which closes the database)
    // ends the export, quietly.
    QElapsedTimer sinceMessages;
    const webexport::WebSiteResult result =
        webexport::writeWebSite(database(), site, [this, &sinceMessages](const QString&) {
            // The timer is invalid until its first start, so the first call lets messages run at
            // once; after that at least 50 milliseconds lie between two rounds.
            if (!sinceMessages.isValid() || sinceMessages.elapsed() >= 50) {
                ui::letPendingMessagesRun();
                sinceMessages.start();
            }
            return ReadyFlag != 0;
        });
    // The window was closed meanwhile, and the code below must not fill a view from a closed
    // database.
    if (ReadyFlag == 0) return;
    // The Player Stats view is left showing the last player the export
    // reached, without the games window it keeps loaded.
    playerStats->unloadGamesWindow();
    if (!result.lastPlayer.isEmpty()) {
        playerStats->txtPlayer->setText(result.lastPlayer);
        playerStats->ShowPlayerStats();
    }
    // Shown last, so that the view behind the message already has the player the export reached.
    if (!result.failure.isEmpty()) Dialogs::current().error(result.failure);
}

void frmMain::ExportToMySql() { webexport::ExportToMySql(database(), LatestRankMonth); }

void frmMain::Form_Unload() {
    // A second close, perhaps one that arrives while the animation lets messages run, must not go
    // through these steps again.
    if (unloaded_) return;
    unloaded_ = true;
    // Nothing may start a query from here on: the animation lets messages
    // run, and the database goes at the end.
    ReadyFlag = 0;
    // Disabling a widget also disables what lies inside it, so the direct children are enough.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) w->setEnabled(false);
    // The limit goes before the animation, which shrinks the window down to a height of 30 twips.
    RemoveSizeLimit();
    CloseAnimation();
    engine::CloseDatabaseOnExit();
    hide();
}

// Shrinks the window first in height and then in width, keeping it centred on the screen in the
// direction that shrinks. A minimized or maximized window is left as it is.
void frmMain::CloseAnimation() {
    ReadyFlag = 0;
    if (engine::session().settings.optFrameAnimation == 0 || isMinimized() || isMaximized()) return;
    const double screenW = screenWidthTwips(this);
    const double screenH = screenHeightTwips(this);
    const int n = static_cast<int>(text::roundHalfEven(outerHeightTwips() / 2));
    // The break at 500 twips normally ends the loop: from 9690, around ninety steps of 100 reach
    // it, while n = 4845 would allow 2423. The bound ends the loop even if the window does not
    // shrink as asked.
    for (int i = 1; i <= n; i += 2) {
        ui::letPendingMessagesRun();
        setOuterSizeTwips(outerWidthTwips(), outerHeightTwips() - 100);
        // Half of the free height, taken after the shrinking: on a screen 16200 twips high, a
        // window of 9690 leaves 6510, so its top goes to 3255 twips, or 217 pixels.
        const int top = static_cast<int>(text::roundHalfEven(screenH - outerHeightTwips())) / 2;
        move(x(), ui::twipsToPixels(top));
        if (outerHeightTwips() <= 500) break;
    }
    setOuterSizeTwips(outerWidthTwips(), 30);
    const int m = static_cast<int>(text::roundHalfEven(outerWidthTwips() / 2));
    for (int j = 1; j <= m; j += 2) {
        ui::letPendingMessagesRun();
        setOuterSizeTwips(outerWidthTwips() - 100, outerHeightTwips());
        const int left = static_cast<int>(text::roundHalfEven(screenW - outerWidthTwips())) / 2;
        move(ui::twipsToPixels(left), y());
        if (outerWidthTwips() <= 2000) break;
    }
}

void frmMain::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    dockBars();
    LayoutMainWindow();
}

// Form_Unload returns at once if it ran before. The callback is optional, and calling an empty
// std::function would throw, hence the test.
void frmMain::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
    if (onUnloaded) onUnloaded();
}

QString frmMain::infoText(int index) const {
    const engine::Settings& st = engine::session().settings;
    return infoBoxText(
        index, {st.gameLimit, st.optRankingFilter, tournaments->cmbTournamentFilter->isEnabled()});
}

// bringCurrentFrameIn raises the frame it shows, so the box has to be raised at each press or it
// would open behind that frame.
void frmMain::chbPlayerHelp_Click(int index) {
    picInfo->raise();
    picInfo->show();
    lblInfo[0]->setText(infoText(index));
}

// Returning true uses up the press that closes the box, so it goes no further; other events take
// their normal way.
bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress &&
        (watched == picInfo || watched == lblInfo[0] || watched == lblInfo[1])) {
        picInfo->hide();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace orvex::mainwindow
