/*
 * Adapts frmMain to the engine's host interface: the registered factory makes a host, and its load
 * creates the window that the other methods act on.
 */
#include "mainwindow/MainWindowHost.h"

#include <memory>

#include "engine/ui/Startup.h"
#include "mainwindow/frmMain.h"

namespace orvex::mainwindow {

namespace {

class FrmMainHost : public engine::MainWindowHost {
  public:
    void load() override {
        window_ = std::make_unique<frmMain>();
        // The close box unloads the window by itself; the run then ends.
        window_->onUnloaded = [this] { engine::MainWindowUnloaded(this); };
        window_->Form_Load();
    }
    void show() override {
        if (window_ && !window_->isUnloaded()) window_->show();
    }
    bool isVisible() const override { return window_ && window_->isVisible(); }
    void unload() override {
        // Returns early for a window that already unloaded itself, so its end is not reported
        // again from here.
        if (!window_ || window_->isUnloaded()) return;
        window_->Form_Unload();
        engine::MainWindowUnloaded(this);
    }

  private:
    std::unique_ptr<frmMain> window_;
};

}  // namespace

void registerMainWindow() {
    engine::setMainWindowFactory([] { return std::make_unique<FrmMainHost>(); });
}

}  // namespace orvex::mainwindow
