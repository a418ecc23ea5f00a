#include "engine/ui/RecalculateStatistics.h"

#include <QTime>
#include <memory>

#include "engine/Session.h"
#include "engine/recalc/Recalculation.h"
#include "engine/ui/frmWait.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Controls.h"

namespace orvex::engine {

namespace {

// Seconds since midnight, as the timer the elapsed seconds are read from.
double timer() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

// The start, rounded to a whole second, so that the seconds shown count from
// the same moment in every phase: the first figures may be up to half a
// second off, a little below zero even.
qint32 recalcStartTime = 0;

double elapsedSeconds() {
    double secs = timer() - recalcStartTime;
    // Past midnight the timer starts again from 0.
    if (secs < -1.0) secs += 24 * 60 * 60;
    return secs;
}

class WaitProgress : public RecalcProgress {
  public:
    explicit WaitProgress(frmWait& window) : window_(window) {}

    void begin(RecalcPhase phase, int) override {
        switch (phase) {
            case RecalcPhase::Players:
                window_.setBarColour(frmWait::kPass1Colour);
                break;
            case RecalcPhase::Opponents:
                window_.setBarColour(frmWait::kPass2Colour);
                break;
            case RecalcPhase::Records:
                window_.setBarColour(frmWait::kRecordsColour);
                break;
        }
    }
    void step(RecalcPhase, int done, int total) override {
        window_.showProgress(done, total, elapsedSeconds());
        ui::letPendingMessagesRun();
    }

  private:
    frmWait& window_;
};

}  // namespace

bool RecalculateStatistics() {
    Session& s = session();
    recalcStartTime = static_cast<qint32>(text::roundHalfEven(timer()));
    auto window = std::make_unique<frmWait>();
    window->setBarColour(frmWait::kPass1Colour);
    window->setBarWidth(0);
    window->show();
    ui::letPendingMessagesRun();

    QString failure;
    try {
        WaitProgress progress(*window);
        recalculateStatistics(s.db(), s.arrPlayers, s.settings.gameLimit, progress);
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    } catch (...) {
        failure = QStringLiteral("Unknown error.");
    }
    window.reset();
    if (failure.isNull()) return true;

    // The transaction has rolled back: the previous statistics are intact.
    s.statsCurrent = false;
    Dialogs::current().critical(QStringLiteral("Critical error!"),
                                QStringLiteral("The statistics could not be recalculated:\n") +
                                    failure +
                                    QStringLiteral("\n\nThe statistics stored before are kept."));
    return false;
}

}  // namespace orvex::engine
