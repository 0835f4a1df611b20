// The close box of a window that a modal box blocks. Qt drops that request, so a player who closed
// the game while a question or the options were open would see nothing happen. Under X11 the
// request is watched for here and handed to the window, whose close answers its boxes as
// cancelled. Elsewhere nothing changes: the box must be answered first.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWidget>
#include <cstdint>

namespace mukur3 {

class CloseBoxWatch : public QAbstractNativeEventFilter {
  public:
    explicit CloseBoxWatch(QWidget* window);
    ~CloseBoxWatch() override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    QPointer<QWidget> window_;
    std::uint32_t protocols_ = 0;  // the atoms of the window manager's close request
    std::uint32_t deleteWindow_ = 0;
};

}  // namespace mukur3
