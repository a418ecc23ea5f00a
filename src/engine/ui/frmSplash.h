#pragma once
// The splash window shown while the program starts: the SPLASH picture,
// the version line and two credit lines.

#include <QPixmap>
#include <QWidget>
#include <array>

class QLabel;

namespace orvex::engine {

class frmSplash : public QWidget {
  public:
    explicit frmSplash(QWidget* parent = nullptr);

    // Label1(0) and Label1(1): the credits; Label1(2): "v3.4 - 24/1/2012".
    std::array<QLabel*, 3> Label1{};

    const QPixmap& picture() const { return picture_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void Form_Load();

    QPixmap picture_;
};

}  // namespace orvex::engine
