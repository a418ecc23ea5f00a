#pragma once
// A main window that, once unloaded, is deleted when messages next run, as
// the program's own window is: whether that happened while a handler of it
// was still at work.

#include <QObject>
#include <QPointer>
#include <memory>

#include "mainwindow/frmMain.h"

namespace orvex::test {

class DeletedOnClose {
  public:
    // Takes the window over from its owner.
    explicit DeletedOnClose(std::unique_ptr<mainwindow::frmMain>& owner)
        : window_(owner.release()) {
        window_->onUnloaded = [w = window_.data()] { w->deleteLater(); };
        QObject::connect(window_.data(), &QObject::destroyed, [this] { deletedAtWork_ = atWork_; });
    }
    ~DeletedOnClose() { delete window_.data(); }
    DeletedOnClose(const DeletedOnClose&) = delete;
    DeletedOnClose& operator=(const DeletedOnClose&) = delete;

    // Runs a handler of the window; true when the window outlived it.
    template <class Handler>
    bool outlives(Handler handler) {
        atWork_ = true;
        handler();
        atWork_ = false;
        return !deletedAtWork_;
    }
    bool deleted() const { return window_.isNull(); }

  private:
    QPointer<mainwindow::frmMain> window_;
    bool atWork_ = false;
    bool deletedAtWork_ = false;
};

}  // namespace orvex::test
