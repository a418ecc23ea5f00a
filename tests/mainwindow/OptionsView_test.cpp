// The Options view: Apply, the change of database file, the forced
// recalculation with its restart, and the hover help.
#include "mainwindow/OptionsView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPointer>

#include "MainWindowTestSupport.h"
#include "engine/Settings.h"
#include "engine/ui/Startup.h"
#include "mainwindow/MainWindowHost.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Twips.h"
#include "views/players/CountryStatsView.h"
#include "views/players/MiscStatsView.h"
#include "views/players/PlayerStatsView.h"
#include "views/players/RankingsView.h"

using namespace orvex;
using mainwindow::frmMain;
using mainwindow::OptionsView;

namespace {

// Drives the Options view through its own widgets and checks what reaches the settings, the
// settings file, the other views and the message boxes. Answers and file names are queued in the
// recording dialogs before a click, and the messages are read after it. OptionsViewTest works on
// one window loaded by hand, while OptionsViewRunTest goes through engine::Main, because a restart
// or a new database file only shows its effect in the next start. Both compare the settings file
// as a whole or line by line, since the next start decides from it whether to recalculate.
const QString kSuccess = QStringLiteral("New option parameters have been applied");
const QString kRejected = QStringLiteral(
    "The minimum number of games must be a whole number from 1 to 32767. The options have not "
    "been applied.");
const QString kDefaultInfo =
    QStringLiteral("Move the mouse over an option to see a small description of its function");

// Builds the complete expected file, so that a comparison also catches a changed order, spacing or
// line end. The seven lines are the path, five numbers and the stamp, each closed by CR LF. With
// the values 0, 30, 0, 0, 1 and the stamp S, the lines after the path are " 0 ", " 30 ", " 0 ", "
// 0 ", " 1 " and "S".
QByteArray iniBytes(const QString& path, int animation, int games, int filter, int ran,
                    int countries, const QString& stamp) {
    // The file writes " 30 ": every value here is not negative.
    auto n = [](int v) { return " " + QByteArray::number(v) + " "; };
    return path.toLocal8Bit() + "\r\n" + n(animation) + "\r\n" + n(games) + "\r\n" + n(filter) +
           "\r\n" + n(ran) + "\r\n" + n(countries) + "\r\n" + stamp.toLocal8Bit() + "\r\n";
}

void expectQuestion(const RecordingDialogs::Shown& m, const QString& title, const QString& text) {
    EXPECT_EQ(m.title, title);
    EXPECT_EQ(m.icon, Dialogs::Icon::Question);
    EXPECT_EQ(m.buttons, Dialogs::Buttons::YesNo);
    EXPECT_EQ(m.text, text);
}

// A loaded frmMain on the small database, the Options view in front.
class OptionsViewTest : public test::MainWindowTest {
  protected:
    // At 15 twips to the pixel the hover test can name a point exactly one pixel outside a box,
    // whatever the screen.
    OptionsViewTest() : MainWindowTest(15) {}
    // The stamp is set after openDatabase, which resets the session and would wipe it, and before
    // the window loads. Messages are cleared last, so that each test counts only those it caused
    // itself.
    void SetUp() override {
        openDatabase(test::smallTournamentDatabase());
        engine::session().settings.dbStamp = QStringLiteral("S");
        loadWindow();
        window->chbBar_Click(views::kOptions);
        view = window->options;
        dialogs.messages.clear();
    }
    QString ini() const { return dir.file(QStringLiteral("OrvexStats.ini")); }
    QString dbPath() const { return engine::session().settings.dbPath; }
    QStringList titles() const { return test::messageTitles(dialogs); }

    // Belongs to window, so it must not be used once TearDown has reset that.
    OptionsView* view = nullptr;
};

// The typed limit is rounded to a whole number before it is compared with the stored one, and a
// half goes to the even neighbour: 12.5 becomes 12 and 13.5 becomes 14. So 12.5 over a stored 12
// is no change and leaves the stamp alone, while 12.5 over 30 stores 12 and marks it.
TEST_F(OptionsViewTest, ApplyTakesTheOptionsAndMarksTheStampOnlyForAnotherRoundedLimit) {
    struct Case {
        const char* text;
        qint16 before;
        qint16 after;
        bool changed;
    };
    const Case cases[] = {
        {"45", 30, 45, true},         {"12.5", 12, 12, false}, {"13.5", 14, 14, false},
        {"12.5", 30, 12, true},       {"13.5", 30, 14, true},  {" 0.6 ", 30, 1, true},
        {"32767.4", 30, 32767, true}, {"30", 30, 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::Settings& st = engine::session().settings;
        // Each case starts from its own stored limit and an unmarked stamp, so the result of one
        // case cannot carry over into the next.
        st.gameLimit = c.before;
        st.dbStamp = QStringLiteral("S");
        // A marker in the Misc Stats grid: it must be gone after a changed limit, whose lists no
        // longer hold, and still be there otherwise.
        window->miscStats->grdMisc[0]->setTextMatrix(0, 1, QStringLiteral("12"));
        dialogs.messages.clear();

        view->chkOpt[0]->setChecked(true);
        view->chkOpt[3]->setChecked(false);
        view->txtOptGames->setText(QString::fromLatin1(c.text));
        view->chbApplyOptions->click();

        EXPECT_EQ(st.gameLimit, c.after);
        EXPECT_EQ(st.optFrameAnimation, 1);
        EXPECT_EQ(st.optShowCountries, 0);
        const QString stamp = c.changed ? QStringLiteral("S**changed**") : QStringLiteral("S");
        EXPECT_EQ(st.dbStamp, stamp);
        EXPECT_EQ(window->miscStats->grdMisc[0]->TextMatrix(0, 1),
                  c.changed ? QString() : QStringLiteral("12"));
        // The file must hold the rounded limit and not the typed text: " 0.6 " is saved as " 1 ".
        EXPECT_EQ(test::readAll(ini()), iniBytes(dbPath(), 1, c.after, 0, 0, 0, stamp));
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Success"));
        EXPECT_EQ(dialogs.messages[0].text, kSuccess);
        EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::Information);
        EXPECT_TRUE(view->chbApplyOptions->isEnabled());
        // Unticked again so that the tick at the top of the next case is a real change of the box.
        view->chkOpt[0]->setChecked(false);
    }
    // Each change marks the stamp once more.
    view->txtOptGames->setText(QStringLiteral("50"));
    view->chbApplyOptions->click();
    view->txtOptGames->setText(QStringLiteral("51"));
    view->chbApplyOptions->click();
    // The last case left the limit at 30 and the stamp at S, so 30 to 50 and 50 to 51 are two
    // changes and give two marks.
    EXPECT_EQ(engine::session().settings.dbStamp, QStringLiteral("S**changed****changed**"));
}

TEST_F(OptionsViewTest, TickingTheGamesBoxOnlyEnablesApplyWhichSavesTheSettingsUnchanged) {
    // Leaving the view and coming back brings it up with Apply disabled, which the tick below
    // needs as its starting point.
    window->chbBar_Click(views::kWorldRankings);
    window->chbBar_Click(views::kOptions);
    ASSERT_FALSE(view->chbApplyOptions->isEnabled());
    view->chkOpt[1]->setChecked(true);
    EXPECT_TRUE(view->chbApplyOptions->isEnabled());
    view->chbApplyOptions->click();
    // The tick has no setting of its own: the saved file shows the same five numbers and stamp the
    // session began with, the limit still at 30.
    EXPECT_EQ(test::readAll(ini()), iniBytes(dbPath(), 0, 30, 0, 0, 1, QStringLiteral("S")));
    EXPECT_EQ(titles(), QStringList({QStringLiteral("Success")}));
}

TEST_F(OptionsViewTest, GamesBoxCaptionStartsAtItsLeftClearOfTheGamesBox) {
    // The caption is drawn from the box's left edge; drawn against the check
    // mark on the right, its end lay under txtOptGames.
    QCheckBox* box = view->chkOpt[1];
    // The check works on the drawn pixels, because the widget's geometry does not tell where the
    // caption's text ends up inside it.
    const QImage image = box->grab().toImage();
    // The distance from the box's left edge to the games box; columns from there on are not
    // scanned.
    const int clear = view->txtOptGames->x() - box->x();
    // Start values outside the picture, so that a box drawn without any dark pixel fails the check
    // on first instead of passing unnoticed.
    int first = image.width(), last = -1;
    for (int x = 0; x < clear; ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 96) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    // Ink must begin within the first four columns and stop at least four columns short of the
    // games box.
    EXPECT_LT(first, 4);
    EXPECT_LT(last, clear - 4);
}

// Rounding comes before the range check, which decides the cases at the edges: 0.5 goes to the
// even 0 and is refused, and 32767.5 goes to 32768, one above the limit. A decimal comma and
// trailing letters make the text no number at all.
TEST_F(OptionsViewTest, ApplyWithALimitNoWholeNumberFrom1To32767AppliesNothingAndSaysSo) {
    // Not a valid settings file on purpose: any save, even one of unchanged settings, would
    // replace these bytes and be seen.
    const QByteArray before = "kept\r\n";
    {
        // The file object lives only in this block, so the bytes are flushed and the file is
        // closed before the view is used.
        QFile f(ini());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(before);
    }
    for (const char* text : {"abc", "", "  ", "0", " 0 ", "0.5", "-0.4", "-1", "-0.6", "32767.5",
                             "40000", "1,5", "12abc"}) {
        SCOPED_TRACE(text);
        dialogs.messages.clear();
        // Two other options are changed along with the bad limit, to show that a refusal holds
        // back all of them and not just the limit.
        view->chkOpt[0]->setChecked(true);
        view->chkOpt[2]->setChecked(true);
        view->txtOptGames->setText(QString::fromLatin1(text));
        view->chbApplyOptions->click();

        const engine::Settings& st = engine::session().settings;
        EXPECT_EQ(st.gameLimit, 30);
        EXPECT_EQ(st.optFrameAnimation, 0);
        EXPECT_EQ(st.optRankingFilter, 0);
        EXPECT_EQ(st.dbStamp, QStringLiteral("S"));
        EXPECT_EQ(test::readAll(ini()), before);
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Error!"));
        EXPECT_EQ(dialogs.messages[0].text, kRejected);
        // The typed text stays to be corrected.
        EXPECT_EQ(view->txtOptGames->text(), QString::fromLatin1(text));
        EXPECT_TRUE(view->chbApplyOptions->isEnabled());
    }
}

// Setting a name box by code does not look the name up, so the labels still say that nothing is
// selected. That makes them a sign of a refresh: they change only when Apply rereads the boxes
// because the filter differs from the stored one.
TEST_F(OptionsViewTest, ApplyWithAnotherRankingFilterRefreshesTheThreeViews) {
    window->playerStats->txtPlayer->setText(QStringLiteral("Ann"));
    window->countryStats->txtCountry->setText(QStringLiteral("GR"));
    // The row count with everybody ranked, kept to compare with the filtered list and again once
    // the filter is off.
    const int allRanked = window->rankings->grdRankings->Rows();
    ASSERT_EQ(window->countryStats->Label2_4->text(), QStringLiteral("< no country selected >"));

    view->chkOpt[2]->setChecked(true);
    view->chbApplyOptions->click();
    EXPECT_EQ(engine::session().settings.optRankingFilter, 1);
    // Only the direction is checked here; the exact count returns below when the filter is taken
    // off.
    EXPECT_LT(window->rankings->grdRankings->Rows(), allRanked);
    EXPECT_EQ(window->playerStats->Label2_1->text(), QStringLiteral("Ann ( #1 - 120 pts )"));
    EXPECT_EQ(window->countryStats->Label2_4->text(), QStringLiteral("GR"));
    EXPECT_EQ(titles(), QStringList({QStringLiteral("Success")}));

    // The name boxes as they stand, empty ones included.
    window->playerStats->txtPlayer->clear();
    window->countryStats->txtCountry->clear();
    view->chkOpt[2]->setChecked(false);
    view->chbApplyOptions->click();
    EXPECT_EQ(window->rankings->grdRankings->Rows(), allRanked);
    EXPECT_EQ(window->playerStats->Label2_1->text(), QStringLiteral("< no player selected >"));
    EXPECT_EQ(window->countryStats->Label2_4->text(), QStringLiteral("< no country selected >"));

    // The same filter again refreshes nothing.
    window->playerStats->txtPlayer->setText(QStringLiteral("Ann"));
    view->chbApplyOptions->click();
    EXPECT_EQ(window->playerStats->Label2_1->text(), QStringLiteral("< no player selected >"));
}

TEST_F(OptionsViewTest, DbUpdateCancelledLeavesTheSettingsFileByteIdentical) {
    // The fifth line says 7 while the session holds 0, so a save from the session's settings would
    // show even though nothing else differs.
    const QByteArray before = iniBytes(dbPath(), 0, 30, 0, 7, 1, QStringLiteral("S"));
    {
        QFile f(ini());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(before);
    }
    struct Case {
        const char* name;
        Dialogs::Answer answer;
        QString file;  // the dialog's answer
        // How many file dialogs must have been opened: none after No, since the question comes
        // before the dialog.
        size_t dialogs;
    };
    const Case cases[] = {
        {"No to the question", Dialogs::Answer::No, QString(), 0},
        {"dialog cancelled", Dialogs::Answer::Yes, QString(), 1},
        {"a file that is not there", Dialogs::Answer::Yes, dir.file(QStringLiteral("new.mdb")), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.messages.clear();
        dialogs.fileRequests.clear();
        dialogs.answers = {c.answer};
        // Both queues are replaced in each case, so a file name left unused after No is not handed
        // to the next one.
        dialogs.files = {c.file};
        const QString path = dbPath();
        view->chbChangeDB->click();

        ASSERT_EQ(dialogs.messages.size(), 1u);
        expectQuestion(dialogs.messages[0], QStringLiteral("Change DB"),
                       QStringLiteral("Please confirm that you want to use a new version of the "
                                      "Orvex Tournaments Database. You will be prompted to select "
                                      "the new database file and then the Orvex Stats Analyser "
                                      "will need to be reran"));
        ASSERT_EQ(dialogs.fileRequests.size(), c.dialogs);
        if (c.dialogs) {
            EXPECT_EQ(dialogs.fileRequests[0].title, QStringLiteral("Please locate the db"));
            // It opens on the filter that shows SQLite files too.
            EXPECT_EQ(dialogs.fileRequests[0].filters.value(0),
                      QStringLiteral("Database files (*.mdb *.sqlite *.sqlite3 *.db)"));
        }
        // Cancelling at any of the three points must leave the file, the settings in memory, the
        // open connection and the window as they were.
        EXPECT_EQ(test::readAll(ini()), before);
        EXPECT_EQ(dbPath(), path);
        EXPECT_EQ(engine::session().settings.dbStamp, QStringLiteral("S"));
        EXPECT_FALSE(window->isUnloaded());
        EXPECT_NE(engine::session().conn, nullptr);
    }
}

TEST_F(OptionsViewTest, DbUpdateToAnotherFileSavesItUnstampedAndUnloadsTheWindow) {
    const QString other = dir.file(QStringLiteral("other.mdb"));
    // The file has to exist, because a chosen file that is not there counts as a cancelled change.
    test::makeDatabase(other, test::smallTournamentDatabase());
    dialogs.answers = {Dialogs::Answer::Yes};
    dialogs.files = {other};
    view->chbChangeDB->click();

    EXPECT_EQ(dbPath(), other);
    // Nothing says the stored statistics of that file were made for it.
    EXPECT_EQ(test::readAll(ini()), iniBytes(other, 0, 30, 0, 0, 1, QString()));
    // The window unloads and closes the database itself, as the program must be started again to
    // work on the new file.
    EXPECT_TRUE(window->isUnloaded());
    EXPECT_EQ(engine::session().conn, nullptr);
    EXPECT_EQ(window->ReadyFlag, 0);
}

TEST_F(OptionsViewTest, DbUpdateThatCannotSaveKeepsWorkingOnTheOpenFile) {
    const QString other = dir.file(QStringLiteral("other.mdb"));
    test::makeDatabase(other, test::smallTournamentDatabase());
    // A folder where the settings file should be: it cannot be written.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("OrvexStats.ini")));
    const QString path = dbPath();
    dialogs.answers = {Dialogs::Answer::Yes};
    dialogs.files = {other};
    view->chbChangeDB->click();

    // The confirmation comes first and the failed save second; no further message follows.
    EXPECT_EQ(titles(), QStringList({QStringLiteral("Change DB"), QStringLiteral("Error!")}));
    // Path and stamp in memory must go on describing the database that is still open, or a later
    // save would pair the settings with the wrong file.
    EXPECT_EQ(dbPath(), path);
    EXPECT_EQ(engine::session().settings.dbStamp, QStringLiteral("S"));
    EXPECT_FALSE(window->isUnloaded());

    // Nor does Apply claim success over a file it could not write.
    dialogs.messages.clear();
    // No option has changed here, yet Apply still writes the file, and so it meets the same
    // failure.
    view->chbApplyOptions->click();
    EXPECT_EQ(titles(), QStringList({QStringLiteral("Error!")}));
    EXPECT_EQ(dialogs.messages[0].text,
              QStringLiteral("The OrvexStats ini file could not be written"));
}

// Sends the pointer's events to a check box, in pixels of the box.
void moveOver(QWidget* box, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), box->mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &move);
}
void enter(QWidget* box) {
    QEnterEvent e(QPointF(1, 1), QPointF(1, 1), box->mapToGlobal(QPointF(1, 1)));
    QCoreApplication::sendEvent(box, &e);
}
// A leave event carries no position, so the view can go only by which box it came from.
void leave(QWidget* box) {
    QEvent e(QEvent::Leave);
    QCoreApplication::sendEvent(box, &e);
}

// The view remembers which box holds the pointer, and the text follows that and not the single
// event. The test therefore sends events in usual and unusual orders: in and out, from box to box,
// a leave that comes late, and a drag past the edge.
TEST_F(OptionsViewTest, HoverHelpFollowsThePointer) {
    const char* help[4] = {
        "Check this box if you want a sliding effect when switching between frames",
        "This value defines how many games a player should have played in order to be considered "
        "for the 'Misc Stats' lists. Changing this would require a stat recalculation at the "
        "application's startup",
        "Sets whether all players will be displayed in the rankings or only those who are "
        "considered as 'active' (i.e. have participated in at least two tournaments in total and "
        "have played in at least one tournament in the last two years)",
        "Sets whether in each player list the originating country of the player will be shown. "
        "Applied for the next time the program is ran"};
    EXPECT_EQ(view->lblOptInfo->text(), kDefaultInfo);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        QCheckBox* box = view->chkOpt[static_cast<size_t>(i)];
        enter(box);
        EXPECT_EQ(view->lblOptInfo->text(), QString::fromLatin1(help[i]));
        moveOver(box, {3, 3});
        // Moving on within the same box must keep its help and not fall back to the default.
        EXPECT_EQ(view->lblOptInfo->text(), QString::fromLatin1(help[i]));
        leave(box);
        EXPECT_EQ(view->lblOptInfo->text(), kDefaultInfo);
    }

    // Straight from one box onto another: the default text for the move
    // that leaves the first, then the second one's help.
    moveOver(view->chkOpt[0], {2, 2});
    leave(view->chkOpt[0]);
    EXPECT_EQ(view->lblOptInfo->text(), kDefaultInfo);
    moveOver(view->chkOpt[2], {2, 2});
    EXPECT_EQ(view->lblOptInfo->text(), QString::fromLatin1(help[2]));
    leave(view->chkOpt[0]);  // a late leave of a box that no longer holds it
    EXPECT_EQ(view->lblOptInfo->text(), QString::fromLatin1(help[2]));

    // A move outside (the pointer dragged off with a button down) gives the
    // capture up; the edges count as inside.
    QCheckBox* box = view->chkOpt[2];
    // These handlers take twips, so the exact width and height are the last point inside, and 15
    // twips more is one pixel outside.
    view->chkOpt_MouseMove(2, ui::widthTwips(box), ui::heightTwips(box));
    EXPECT_EQ(view->lblOptInfo->text(), QString::fromLatin1(help[2]));
    view->chkOpt_MouseMove(2, ui::widthTwips(box) + 15, 0);
    EXPECT_EQ(view->lblOptInfo->text(), kDefaultInfo);
    // A release over the box takes the capture back without a new text, so
    // that leaving it afterwards restores the default.
    view->chkOpt_MouseUp(2, 30, 30);
    // The label already shows the default at this point, so the help is put in by hand; otherwise
    // the last check would pass even if the leave did nothing.
    view->lblOptInfo->setText(QString::fromLatin1(help[2]));
    leave(box);
    EXPECT_EQ(view->lblOptInfo->text(), kDefaultInfo);
    // The text box and the buttons have no help.
    moveOver(view->txtOptGames, {2, 2});
    moveOver(view->chbApplyOptions, {2, 2});
    EXPECT_EQ(view->lblOptInfo->text(), kDefaultInfo);
}

TEST_F(OptionsViewTest, ForceRecalcAnsweredNoDoesNothing) {
    dialogs.answers = {Dialogs::Answer::No};
    view->chbDBRecalc->click();
    // A restart would be queued and not run at once, so the event loop has to turn before its
    // absence proves anything.
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    expectQuestion(
        dialogs.messages[0], QStringLiteral("Please confirm stats recalculation"),
        QStringLiteral("Are you sure you want to recalculate all stats? This will take some time "
                       "\r\n(about 20 mins on an Athlon XP 2400) and is generally not needed, "
                       "unless \r\nyou know the stats stored in your DB are not accurate or you "
                       "face unexplained crashes."));
    EXPECT_FALSE(window->isUnloaded());
    EXPECT_TRUE(view->chbDBRecalc->isEnabled());
    EXPECT_NE(engine::session().conn, nullptr);
}

// The whole program: Main loads frmMain on orvextdb.mdb in the program's
// folder, the recalculation counted instead of run.
class OptionsViewRunTest : public ::testing::Test {
  protected:
    // The folder is set after the reset, which would clear it, and the hooks are in place before
    // any start. They capture the fixture, so TearDown has to remove them before it dies.
    void SetUp() override {
        ui::setTwipsPerPixel(15);
        engine::resetSession();
        engine::session().appFolderOverride = dir.path() + QLatin1Char('/');
        mainwindow::registerMainWindow();
        engine::StartupHooks hooks;
        // Reports success without touching the database, so the start carries on as after a real
        // recalculation and the tests can count the calls.
        hooks.recalculate = [this] {
            ++recalculations;
            return true;
        };
        // Each call moves the timer on by 0.5, so time passes during a start without the test
        // having to wait.
        hooks.timer = [this] { return clock += 0.5; };
        hooks.pause = [] {};
        engine::setStartupHooks(std::move(hooks));
    }
    // Windows are released while the session and hooks still exist; the reset of the session and
    // of the twips follows, so nothing leaks into later tests.
    void TearDown() override {
        engine::releaseMainWindows();
        engine::setMainWindowFactory({});
        engine::setStartupHooks({});
        engine::resetSession();
        ui::setTwipsPerPixel(0);
    }
    QString dbFile() const { return dir.file(QStringLiteral("orvextdb.mdb")); }
    QString iniFile() const { return dir.file(QStringLiteral("OrvexStats.ini")); }
    // With added_misc next to added_players the stored statistics count as complete. Its single
    // row of null is enough, because the start looks for the table and not for real figures.
    static QString withDerivedTables() {
        return test::smallTournamentDatabase() +
               QStringLiteral(
                   "create table added_misc (s00 text); insert into added_misc values (null);");
    }
    // A start as the program makes one, after the previous run ended.
    void start() {
        // Retired windows are cleared away first, and so are old messages, so that titles()
        // afterwards lists only what this start asked. Answers for it must be queued before the
        // call.
        engine::releaseMainWindows();
        dialogs.messages.clear();
        engine::Main();
    }
    // Retired windows can still be among the top-level widgets, so only visible ones count. Two at
    // once is reported as a failure, since a restart must replace the window and not add one.
    // Gives null when none is shown.
    frmMain* shownMainWindow() const {
        frmMain* found = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* main = qobject_cast<frmMain*>(w); main && main->isVisible()) {
                EXPECT_EQ(found, nullptr) << "two main windows shown";
                found = main;
            }
        return found;
    }
    QStringList iniLines() const {
        QString text = QString::fromLocal8Bit(test::readAll(iniFile()));
        // Drops the last CR LF; with it the split would give an empty eighth entry, and the check
        // for seven lines would fail.
        text.chop(2);
        return text.split(QStringLiteral("\r\n"));
    }
    QStringList titles() const { return test::messageTitles(dialogs); }
    // The stamp a start writes once the statistics fit the database: a fixed text, the day the
    // file was last changed, and its path. A file changed on another day or lying elsewhere
    // therefore gives another stamp.
    QString stampOf(const QString& path) const {
        return QStringLiteral("3.424/1/2012") +
               QFileInfo(path).lastModified().toString(QStringLiteral("ddMMyy")) + path;
    }

    test::TempDir dir;
    RecordingDialogs dialogs;
    test::EndProgramCatcher ending;
    int recalculations = 0;
    double clock = 36000.2;
};

// Follows three starts: the first by hand, the second made by the restart, the third by hand
// again. The recalculation must happen once, in between, and leave a stamp that the third start
// accepts without a question.
TEST_F(OptionsViewRunTest, ForceRecalcRestartsFromTheEventLoopAndTheNextStartDoesNotAsk) {
    test::makeDatabase(dbFile(), withDerivedTables());
    start();
    // The restart retires the first window; it may be gone once events ran.
    QPointer<frmMain> first = shownMainWindow();
    ASSERT_NE(first, nullptr);
    first->chbBar_Click(views::kOptions);
    // A new limit marks the stamp: the restart would ask, were it not for
    // the recalculation it has just made.
    first->options->chkOpt[0]->setChecked(false);
    first->options->txtOptGames->setText(QStringLiteral("45"));
    first->options->chbApplyOptions->click();
    ASSERT_TRUE(iniLines().value(6).endsWith(QStringLiteral("**changed**")));

    dialogs.messages.clear();
    dialogs.answers = {Dialogs::Answer::Yes};
    first->options->chbDBRecalc->click();
    EXPECT_EQ(titles(), QStringList({QStringLiteral("Please confirm stats recalculation")}));
    // Nothing yet: the restart waits for the press to have been handled.
    EXPECT_EQ(recalculations, 0);
    EXPECT_FALSE(first->isUnloaded());
    // With the button disabled, a second press cannot ask for another restart while the first one
    // is waiting.
    EXPECT_FALSE(first->options->chbDBRecalc->isEnabled());

    // Runs the waiting restart: the first window unloads, the recalculation is counted and Main
    // shows a new window, all before this returns.
    QCoreApplication::processEvents();
    EXPECT_EQ(recalculations, 1);
    EXPECT_TRUE(first.isNull() || first->isUnloaded());
    frmMain* second = shownMainWindow();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->ReadyFlag, 1);
    EXPECT_NE(engine::session().conn, nullptr);
    // Still only the confirmation: the restart itself asked nothing, although the stamp was marked
    // as changed when it began.
    EXPECT_EQ(titles(), QStringList({QStringLiteral("Please confirm stats recalculation")}));
    const QStringList lines = iniLines();
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[2], QStringLiteral(" 45 "));
    // The start by hand and the restart make two runs.
    EXPECT_EQ(lines[4], QStringLiteral(" 2 "));
    // The marked stamp has been replaced by a fresh one, which is why the next start below has
    // nothing to ask.
    EXPECT_EQ(lines[6], stampOf(dbFile()));

    second->close();
    EXPECT_EQ(engine::currentMainWindow(), nullptr);
    start();
    EXPECT_TRUE(dialogs.messages.empty()) << titles().join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(recalculations, 1);
    ASSERT_NE(shownMainWindow(), nullptr);
    shownMainWindow()->close();
}

TEST_F(OptionsViewRunTest, AWindowClosedBeforeTheRestartCouldRunEndsTheRunWithoutIt) {
    test::makeDatabase(dbFile(), withDerivedTables());
    start();
    frmMain* w = shownMainWindow();
    ASSERT_NE(w, nullptr);
    w->chbBar_Click(views::kOptions);
    dialogs.answers = {Dialogs::Answer::Yes};
    w->options->chbDBRecalc->click();
    // The order matters: the restart is already queued when the window closes, so the event loop
    // finds it with its window gone. From here on w is not used again, as it may be deleted once
    // events run.
    w->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(recalculations, 0);
    EXPECT_EQ(engine::currentMainWindow(), nullptr);
    // A restart that ran after all would have opened the database again and set a new current
    // window.
    EXPECT_EQ(engine::session().conn, nullptr);
}

TEST_F(OptionsViewRunTest, AfterDbUpdateTheNextStartRecalculatesMissingOrUncertainStatistics) {
    struct Case {
        const char* name;
        bool derived;
        QStringList questions;
        Dialogs::Answer answer;
    };
    // Without added_misc the start recalculates unasked. With both tables but an empty stamp it
    // cannot tell whether they fit, so it asks, and No is the answer that leads to the
    // recalculation.
    const Case cases[] = {
        // added_players alone: the record holders are missing.
        {"stored statistics incomplete", false, {}, Dialogs::Answer::Yes},
        {"stored statistics of unknown age",
         true,
         {QStringLiteral("Please choose")},
         Dialogs::Answer::No},
    };
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both files are removed so that each case begins as a first start, with no settings left
        // over from the case before.
        QFile::remove(iniFile());
        QFile::remove(dbFile());
        test::makeDatabase(dbFile(), withDerivedTables());
        // Set to zero before the first start, so the 1 expected at the end covers both starts; the
        // first, on complete tables, must add nothing.
        recalculations = 0;
        start();
        frmMain* w = shownMainWindow();
        ASSERT_NE(w, nullptr);
        w->chbBar_Click(views::kOptions);

        // A name of its own for each case, so that no database of an earlier case is reused.
        const QString other = dir.file(QStringLiteral("new%1.mdb").arg(++made));
        test::makeDatabase(other,
                           c.derived ? withDerivedTables() : test::smallTournamentDatabase());
        dialogs.answers = {Dialogs::Answer::Yes};
        dialogs.files = {other};
        w->options->chbChangeDB->click();
        EXPECT_TRUE(w->isUnloaded());
        EXPECT_EQ(engine::currentMainWindow(), nullptr);
        // The new path has to be in the file by now, since the next start learns of it only from
        // there.
        EXPECT_EQ(iniLines().value(0), other);

        // In the case without a question this answer stays unused, and the empty list of titles
        // confirms it.
        dialogs.answers = {c.answer};
        start();
        EXPECT_EQ(titles(), c.questions);
        EXPECT_EQ(recalculations, 1);
        EXPECT_EQ(engine::session().settings.dbPath, other);
        // The recalculation fills in the stamp that the change of file had left empty, now for the
        // new database.
        EXPECT_EQ(iniLines().value(6), stampOf(other));
        ASSERT_NE(shownMainWindow(), nullptr);
        shownMainWindow()->close();
    }
}

}  // namespace
