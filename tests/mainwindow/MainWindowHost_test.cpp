// frmMain as the start-up's main window: Main loads and shows it, its close
// box ends the run with the database closed.
#include "mainwindow/MainWindowHost.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "SampleDb.h"
#include "engine/ui/Startup.h"
#include "mainwindow/MainWindowTestSupport.h"
#include "platform/dialogs/Dialogs.h"
#include "views/players/RankingsView.h"

using namespace orvex;

// Runs the whole start-up against a generated sample and then closes the window as a user would.
// Session, window factory and start-up hooks are process-wide, so they are set before engine::Main
// and put back at the end. In between, the test finds the window Main made, checks that it is
// loaded with rankings, and checks that closing it leaves no connection and no current window.
TEST(MainWindowHost, MainLoadsAndShowsFrmMainAndItsCloseBoxEndsTheRun) {
    test::TempDir dir;
    RecordingDialogs dialogs;
    engine::resetSession();
    engine::session().appFolderOverride = dir.path() + QLatin1Char('/');
    // On 20 January 2012, with a sample up to that month, so that the active
    // players of the default ranking filter are there.
    engine::session().clock = [] { return QDateTime(QDate(2012, 1, 20), QTime(12, 0)); };
    sample::Options options;
    options.scale = 0.05;
    options.untilYear = 2012;
    options.untilMonth = 1;
    sample::generate(dir.file(QStringLiteral("orvextdb.mdb")), options);

    mainwindow::registerMainWindow();
    engine::StartupHooks hooks;
    hooks.recalculate = [] { return true; };
    double clock = 0;
    hooks.timer = [&clock] { return clock += 0.5; };
    hooks.pause = [] {};
    engine::setStartupHooks(std::move(hooks));
    // If Main ends the program instead of showing a window, this turns that into an exception, so
    // the test fails and the test process lives on.
    test::EndProgramCatcher ending;

    engine::Main();
    engine::MainWindowHost* host = engine::currentMainWindow();
    ASSERT_NE(host, nullptr);
    EXPECT_TRUE(host->isVisible());
    auto* window = qobject_cast<mainwindow::frmMain*>(QApplication::activeWindow());
    // A window need not be active just because it is shown, so the fallback searches the top-level
    // widgets for a visible frmMain.
    if (!window) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* main = qobject_cast<mainwindow::frmMain*>(w); main && main->isVisible())
                window = main;
    }
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->ReadyFlag, 1);
    const ui::ComboBox* months = window->rankings->cmbRankMonth;
    EXPECT_EQ(months->ListIndex(), months->ListCount() - 1);
    EXPECT_GT(window->rankings->grdRankings->Rows(), 1);

    window->close();
    EXPECT_FALSE(host->isVisible());
    EXPECT_EQ(engine::session().conn, nullptr);
    EXPECT_EQ(engine::currentMainWindow(), nullptr);
    for (const auto& m : dialogs.messages)
        ADD_FAILURE() << m.title.toStdString() << ": " << m.text.toStdString();

    // The windows go first, while the session and hooks they were started with still stand.
    engine::releaseMainWindows();
    engine::setMainWindowFactory({});
    engine::setStartupHooks({});
    engine::resetSession();
}
