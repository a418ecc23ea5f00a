#pragma once
// The small progress window of the statistics recalculation: a bar on its
// track, the percentage and the elapsed seconds over a picture of the game.

#include <QPixmap>
#include <QWidget>
#include <array>

class QLabel;

namespace orvex::engine {

class frmWait : public QWidget {
  public:
    explicit frmWait(QWidget* parent = nullptr);

    // The bar's colours, blue-green-red: pass 1, pass 2, record holders.
    static constexpr quint32 kPass1Colour = 0x004000;
    static constexpr quint32 kPass2Colour = 0x008000;
    static constexpr quint32 kRecordsColour = 0x00C000;

    // One progress step: the bar's width counter / denominator of the
    // track, the percentage ("#00" and "%") and the seconds ("###0.00" and
    // two apostrophes). A denominator of 0 leaves the bar and the
    // percentage as they are.
    void showProgress(int counter, int denominator, double seconds);
    void setBarColour(quint32 bgr);
    void setBarWidth(double twips);

    QWidget* picProgress = nullptr;  // the bar's track
    QLabel* lblProgress = nullptr;   // the bar
    QLabel* lblCounter = nullptr;    // the percentage
    QLabel* lblSecs = nullptr;       // the elapsed seconds
    std::array<QLabel*, 2> Label1{};

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void Form_Load();
    QPixmap picture_;
};

}  // namespace orvex::engine
