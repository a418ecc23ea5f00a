#include "engine/ui/Startup.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>
#include <QThread>
#include <QTime>
#include <QWidget>
#include <exception>
#include <utility>
#include <vector>

#include "engine/Connection.h"
#include "engine/Queries.h"
#include "engine/Session.h"
#include "engine/Settings.h"
#include "engine/Upkeep.h"
#include "engine/ui/RecalculateStatistics.h"
#include "engine/ui/frmSplash.h"
#include "platform/db/Database.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Twips.h"

namespace orvex::engine {

namespace {

const QString kCommunitySite = QStringLiteral("https://velder.example.org");

// The main window in use, and the state of the run around it.
struct Run {
    MainWindowFactory factory;
    std::unique_ptr<MainWindowHost> current;
    StartupHooks hooks;
    // A restart unloads the main window on purpose: that ends no run.
    int restarting = 0;
    // The last recalculation failed: the stored statistics are not current,
    // and the stamp saved must not claim they are.
    bool recalculationFailed = false;
    // The restart follows a forced recalculation that succeeded: the
    // statistics are current for the file as it is now.
    bool freshlyRecalculated = false;
};

Run& run() {
    static Run r;
    return r;
}

bool recalculate() {
    const auto& hook = run().hooks.recalculate;
    return hook ? hook() : RecalculateStatistics();
}

double timer() {
    const auto& hook = run().hooks.timer;
    return hook ? hook() : QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

void pause() {
    const auto& hook = run().hooks.pause;
    if (hook)
        hook();
    else
        QThread::msleep(10);
}

void letPendingMessagesRun() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// A host destroyed only once control is back in the event loop: the window
// may be unloading from inside one of its own event handlers.
class RetiredHost : public QObject {
  public:
    explicit RetiredHost(std::unique_ptr<MainWindowHost> host) : host_(std::move(host)) {}

  private:
    std::unique_ptr<MainWindowHost> host_;
};

void retire(MainWindowHost* host) {
    Run& r = run();
    if (!host || r.current.get() != host) return;
    (new RetiredHost(std::move(r.current)))->deleteLater();
}

void endRun() { QCoreApplication::exit(0); }

// The placeholder main window: an empty window with the main window's
// caption, until frmMain registers its factory.
class PlaceholderHost;

class PlaceholderWindow : public QWidget {
  public:
    explicit PlaceholderWindow(PlaceholderHost* host) : host_(host) {
        setObjectName(QStringLiteral("frmMain"));
    }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    PlaceholderHost* host_;
};

class PlaceholderHost : public MainWindowHost {
  public:
    void load() override {
        window_ = std::make_unique<PlaceholderWindow>(this);
        ui::resizeTwips(window_.get(), 10950, 9690);
        ui::centreOnPrimaryScreen(window_.get());
        window_->setWindowTitle(QStringLiteral("Orvex Stats Analyser (using db from ") +
                                GetDatabaseFileDate() + QStringLiteral(")"));
    }
    void show() override {
        if (window_) window_->show();
    }
    bool isVisible() const override { return window_ && window_->isVisible(); }
    void unload() override {
        if (unloaded_ || !window_) return;
        unloaded_ = true;
        CloseDatabaseOnExit();
        window_->hide();
        MainWindowUnloaded(this);
    }

  private:
    std::unique_ptr<PlaceholderWindow> window_;
    bool unloaded_ = false;
};

void PlaceholderWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    host_->unload();
}

std::unique_ptr<MainWindowHost> makeMainWindow() {
    const auto& factory = run().factory;
    if (factory) return factory();
    return std::make_unique<PlaceholderHost>();
}

// Until the timer shows the start, rounded to a whole second, plus one
// second. A timer below the unrounded start has passed midnight: the wait
// ends at once (below the rounded start it may just not have reached it,
// which is why the splash stays between half a second and one and a half).
// No window message runs meanwhile.
void waitForSplashMinimum(double exactStart, double start) {
    for (;;) {
        const double now = timer();
        if (now < exactStart || now >= start + 1) return;
        pause();
    }
}

void startUp() {
    Session& s = session();
    Settings& st = s.settings;

    const double exactStart = timer();
    const double startTime = text::roundHalfEven(exactStart);
    s.statsCurrent = true;
    st.dbPath = GetAppFolder() + QLatin1String(kDefaultDatabaseName);
    st.dbStamp.clear();
    setBuiltInValues();

    auto splash = std::make_unique<frmSplash>();
    splash->show();
    letPendingMessagesRun();

    setDefaultSettings();
    if (QFileInfo::exists(settingsFilePath())) LoadSettings();
    if (st.timesRan < 32767) ++st.timesRan;
    // Whatever line 7 held (a changed games limit, another day), the
    // statistics were made just now: no question, and the stamp saved is the
    // file's own, so that the next start does not ask either.
    if (std::exchange(run().freshlyRecalculated, false)) {
        if (const auto stamp = computeStamp(st.dbPath)) {
            st.dbStamp = *stamp;
            s.statsCurrent = true;
        }
    }

    if (!QFileInfo(st.dbPath).isFile()) {
        Dialogs::current().info(
            QStringLiteral("Requirement"),
            QStringLiteral("This application requires the Velder Association Tournament Database "
                           "(OrvexTDB) to function. On the next dialog you will be asked to locate "
                           "the OrvexTDB.mdb file in your disk. If you don't already have it, you "
                           "can download it from ") +
                kCommunitySite + QStringLiteral("."));
        st.dbPath = ShowOpenDatabaseDialog();
        s.statsCurrent = false;
    }

    OpenDatabase();
    WriteRankingsSnapshot(s.db());
    LoadPlayerNames(s);

    // The views read both derived tables: with either missing there are no
    // stored statistics to keep, whatever the stamp says.
    const bool storedStatistics = TableExists(s.db(), QStringLiteral("added_players")) &&
                                  TableExists(s.db(), QStringLiteral("added_misc"));
    if (!storedStatistics) s.statsCurrent = false;

    if (!s.statsCurrent) {
        splash.reset();
        bool recalc = !storedStatistics;
        if (!recalc) {
            recalc = !Dialogs::current().ask(
                QStringLiteral("Please choose"),
                QStringLiteral("The loaded OrvexTDB doesn't seem to be synchronized with the "
                               "application's version, however it does contain precalculated "
                               "statistical data. Do you want to use this to avoid the "
                               "precalculation delay?"));
        }
        if (recalc && !recalculate()) run().recalculationFailed = true;
        s.statsCurrent = true;
    }

    if (run().recalculationFailed) {
        st.dbStamp.clear();
        run().recalculationFailed = false;
    }
    SaveSettings();

    retire(run().current.get());
    run().current = makeMainWindow();
    run().current->load();

    waitForSplashMinimum(exactStart, startTime);
    splash.reset();
    run().current->show();
}

}  // namespace

void setMainWindowFactory(MainWindowFactory factory) { run().factory = std::move(factory); }

MainWindowHost* currentMainWindow() { return run().current.get(); }

void MainWindowUnloaded(MainWindowHost* host) {
    Run& r = run();
    if (!host || r.current.get() != host) return;
    retire(host);
    if (r.restarting == 0) endRun();
}

void setStartupHooks(StartupHooks hooks) { run().hooks = std::move(hooks); }

void Main() {
    try {
        startUp();
    } catch (const std::exception& e) {
        // A database that opens but lacks what the start needs (no
        // rankings table, say) ends the program as one that cannot be opened.
        FailAccessingDatabase(QString::fromLocal8Bit(e.what()));
    }
}

void RecalculateAndRestart() {
    Run& r = run();
    ++r.restarting;
    struct Done {
        int& counter;
        ~Done() { --counter; }
    } done{r.restarting};

    // The window goes whether shown or not, and the connection with it
    // before the new one opens.
    if (MainWindowHost* host = r.current.get()) {
        host->unload();
        retire(host);
    }
    CloseDatabase();
    letPendingMessagesRun();
    OpenDatabase();
    letPendingMessagesRun();
    if (recalculate())
        r.freshlyRecalculated = true;
    else
        r.recalculationFailed = true;
    Main();
}

namespace {

QStringList databaseFileFilters() {
    // The first filter, the one the dialog opens on, shows every kind of
    // file the program opens (the run command's own orvextdb.sqlite among
    // them); the kind is told by the content, so "All files" may choose any.
    return {QStringLiteral("Database files (*.mdb *.sqlite *.sqlite3 *.db)"),
            QStringLiteral("Mdb files (*.mdb)"),
            QStringLiteral("SQLite files (*.sqlite *.sqlite3 *.db)"),
            QStringLiteral("All files (*)")};
}

}  // namespace

QString ShowOpenDatabaseDialog(QWidget*) {
    const QString path = Dialogs::current().openFile(QStringLiteral("Please locate the db"),
                                                     databaseFileFilters(), QDir::currentPath());
    // Only an existing file is an answer; anything else counts as a cancel.
    if (path.isEmpty() || !QFileInfo(path).isFile()) return {};
    return path;
}

void releaseMainWindows() {
    Run& r = run();
    r.current.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int RunProgram() {
    // The run ends when the main window unloads, not when the last window
    // closes: between the old and the new main window of a restart only the
    // progress and splash windows are up.
    QApplication::setQuitOnLastWindowClosed(false);
    static const QMetaObject::Connection watch =
        QObject::connect(qApp, &QGuiApplication::lastWindowClosed, qApp, [] {
            Run& r = run();
            if (r.restarting == 0 && r.current && !r.current->isVisible())
                MainWindowUnloaded(r.current.get());
        });
    Main();
    int rc = 0;
    if (run().current) rc = QApplication::exec();
    releaseMainWindows();
    return rc;
}

}  // namespace orvex::engine
