/*
 * Watches X11 client messages for the window manager's close request on one window while a modal
 * box is up, and hands each match on as a queued close. The constructor looks up the two atoms
 * over the XCB connection and installs the filter only when both are found. nativeEventFilter
 * matches each event against those atoms and the window's id.
 */
#include "shell/close_box.h"

#include <xcb/xcb.h>
#include <QApplication>
#include <QGuiApplication>
#include <cstdlib>
#include <string_view>

namespace mukur3 {

namespace {

std::uint32_t atom(xcb_connection_t* connection, std::string_view name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data());
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    // A missing reply gives 0, and the constructor then leaves the filter uninstalled.
    if (!reply) return 0;
    const std::uint32_t found = reply->atom;
    std::free(reply);
    return found;
}

}  // namespace

CloseBoxWatch::CloseBoxWatch(QWidget* window) : window_(window) {
    // Other platforms may answer for X11 too (offscreen does), without a connection.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return;
    protocols_ = atom(connection, "WM_PROTOCOLS");
    deleteWindow_ = atom(connection, "WM_DELETE_WINDOW");
    if (protocols_ && deleteWindow_) qApp->installNativeEventFilter(this);
}

CloseBoxWatch::~CloseBoxWatch() {
    qApp->removeNativeEventFilter(this);
}

bool CloseBoxWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    // Without a modal box Qt hands the request on itself.
    if (eventType != "xcb_generic_event_t" || !window_ || !QApplication::activeModalWidget()) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit of response_type marks an event sent by another client, such as the window
    // manager, so it is masked off before the type is compared.
    if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE) return false;
    const auto* request = static_cast<const xcb_client_message_event_t*>(message);
    if (request->format != 32 || request->type != protocols_ || request->data.data32[0] != deleteWindow_ ||
        request->window != window_->winId())
        return false;
    // After this event: the close runs in whichever loop the box keeps.
    QMetaObject::invokeMethod(
        window_,
        [window = window_] {
            if (window) window->close();
        },
        Qt::QueuedConnection);
    // Returning true stops Qt from handling the event itself.
    return true;
}

}  // namespace mukur3
