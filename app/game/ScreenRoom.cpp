// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "app/game/ScreenRoom.h"

#include <poll.h>
#include <wayland-client.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace briquo {

namespace {

// What is assumed when the window manager does not answer: a border and a title bar as large as
// common themes draw them, so that the title bar stays on the screen.
constexpr FrameExtents kGuessedFrame{4, 4, 32, 4};
// How long the window manager is given to say how it would frame a window. It answers in
// milliseconds; the limit is only for one that never does.
constexpr std::chrono::milliseconds kFrameAnswerLimit{2000};

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPtr<Reply> own(Reply* reply) {
    return ReplyPtr<Reply>(reply, &std::free);
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const auto reply = own(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// A property of 32-bit values, empty when it is not there.
std::vector<std::uint32_t> cardinals(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name,
                                     xcb_atom_t type) {
    const auto reply = own(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, name, type, 0, 1024), nullptr));
    if (reply == nullptr || reply->format != 32) {
        return {};
    }
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

// A window manager that follows the desktop conventions names its own window on the root, and
// that window names itself again.
bool windowManagerRuns(xcb_connection_t* connection, xcb_window_t root) {
    const xcb_atom_t check = atom(connection, "_NET_SUPPORTING_WM_CHECK");
    const std::vector<std::uint32_t> onRoot = cardinals(connection, root, check, XCB_ATOM_WINDOW);
    if (onRoot.empty()) {
        return false;
    }
    const std::vector<std::uint32_t> onItself = cardinals(connection, onRoot[0], check, XCB_ATOM_WINDOW);
    return !onItself.empty() && onItself[0] == onRoot[0];
}

// The work area of the current desktop, within the screen.
ScreenSize freeArea(xcb_connection_t* connection, const xcb_screen_t& screen) {
    const ScreenSize whole{screen.width_in_pixels, screen.height_in_pixels};
    const std::vector<std::uint32_t> areas =
        cardinals(connection, screen.root, atom(connection, "_NET_WORKAREA"), XCB_ATOM_CARDINAL);
    const std::vector<std::uint32_t> desktop =
        cardinals(connection, screen.root, atom(connection, "_NET_CURRENT_DESKTOP"), XCB_ATOM_CARDINAL);
    std::size_t first = desktop.empty() ? 0 : 4 * static_cast<std::size_t>(desktop[0]);
    if (first + 4 > areas.size()) {
        first = 0;
    }
    if (areas.size() < 4) {
        return whole;
    }
    const int x = static_cast<int>(areas[first]);
    const int y = static_cast<int>(areas[first + 1]);
    const int right = std::min<int>(x + static_cast<int>(areas[first + 2]), whole.width);
    const int bottom = std::min<int>(y + static_cast<int>(areas[first + 3]), whole.height);
    return {std::max(0, right - std::max(0, x)), std::max(0, bottom - std::max(0, y))};
}

// Asks the window manager how it would frame a new window (_NET_REQUEST_FRAME_EXTENTS): an
// unmapped window is made, the question is sent, and the answer comes as a property of that
// window. None when the window manager does not answer within the limit.
std::optional<FrameExtents> askFrame(xcb_connection_t* connection, const xcb_screen_t& screen) {
    const xcb_atom_t request = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = atom(connection, "_NET_FRAME_EXTENTS");
    const std::vector<std::uint32_t> supported =
        cardinals(connection, screen.root, atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    if (request == XCB_ATOM_NONE ||
        std::find(supported.begin(), supported.end(), request) == supported.end()) {
        return std::nullopt;
    }
    const xcb_window_t window = xcb_generate_id(connection);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen.root, 0, 0, kGameWidth, kGameHeight, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen.root_visual, XCB_CW_EVENT_MASK, &events);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    xcb_send_event(connection, 0, screen.root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);

    std::optional<FrameExtents> answer;
    const auto deadline = std::chrono::steady_clock::now() + kFrameAnswerLimit;
    while (!answer) {
        xcb_generic_event_t* event = xcb_poll_for_event(connection);
        if (event == nullptr) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || xcb_connection_has_error(connection) != 0) {
                break;
            }
            pollfd fd{xcb_get_file_descriptor(connection), POLLIN, 0};
            poll(&fd, 1, static_cast<int>(left.count()));
            continue;
        }
        const auto freeEvent = own(event);
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
            reinterpret_cast<const xcb_property_notify_event_t*>(event)->atom == extents) {
            const std::vector<std::uint32_t> sides =
                cardinals(connection, window, extents, XCB_ATOM_CARDINAL);
            if (sides.size() == 4) {
                answer = FrameExtents{static_cast<int>(sides[0]), static_cast<int>(sides[1]),
                                      static_cast<int>(sides[2]), static_cast<int>(sides[3])};
            }
        }
    }
    xcb_destroy_window(connection, window);
    xcb_flush(connection);
    return answer;
}

// ---- Wayland: the output's size, as its compositor announces it to any client.

// What the compositor frames a window with is not told; Qt draws its own title bar where the
// compositor leaves it to the program. The help card is drawn inside the main window there.
constexpr FrameExtents kWaylandFrame{4, 4, 32, 4, 1};

// The first output the compositor announces: its current mode in its own pixels, its scale, and
// whether it is turned on its side.
struct WaylandOutput {
    wl_output* output = nullptr;
    int width = 0;
    int height = 0;
    int scale = 1;
    bool sideways = false;
};

void onGeometry(void* data, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*, const char*,
                int32_t transform) {
    auto* out = static_cast<WaylandOutput*>(data);
    out->sideways = transform == WL_OUTPUT_TRANSFORM_90 || transform == WL_OUTPUT_TRANSFORM_270 ||
                    transform == WL_OUTPUT_TRANSFORM_FLIPPED_90 ||
                    transform == WL_OUTPUT_TRANSFORM_FLIPPED_270;
}

void onMode(void* data, wl_output*, uint32_t flags, int32_t width, int32_t height, int32_t) {
    if ((flags & WL_OUTPUT_MODE_CURRENT) != 0) {
        auto* out = static_cast<WaylandOutput*>(data);
        out->width = width;
        out->height = height;
    }
}

void onDone(void*, wl_output*) {}

void onScale(void* data, wl_output*, int32_t factor) {
    static_cast<WaylandOutput*>(data)->scale = std::max(1, factor);
}

// Version 4's name and description, which a version 2 output never sends.
void onText(void*, wl_output*, const char*) {}

const wl_output_listener kOutputListener{onGeometry, onMode, onDone, onScale, onText, onText};

void onGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
    auto* out = static_cast<WaylandOutput*>(data);
    if (out->output == nullptr && std::strcmp(interface, wl_output_interface.name) == 0) {
        // Version 2 brings the scale.
        out->output = static_cast<wl_output*>(
            wl_registry_bind(registry, name, &wl_output_interface, std::min<uint32_t>(version, 2)));
        wl_output_add_listener(out->output, &kOutputListener, out);
    }
}

void onGlobalRemove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener kRegistryListener{onGlobal, onGlobalRemove};

// The output's size in the logical pixels Qt lays windows out in: its mode less its scale. None
// when no compositor answers or it has no output.
std::optional<ScreenRoom> measureWaylandRoom() {
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        return std::nullopt;
    }
    WaylandOutput out;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &out);
    // The first round trip brings the globals, the second what the output says of itself.
    const bool answered = wl_display_roundtrip(display) >= 0 && wl_display_roundtrip(display) >= 0;
    std::optional<ScreenRoom> room;
    if (answered && out.width > 0 && out.height > 0) {
        const int width = out.sideways ? out.height : out.width;
        const int height = out.sideways ? out.width : out.height;
        room = ScreenRoom{{width / out.scale, height / out.scale}, kWaylandFrame, true};
    }
    if (out.output != nullptr) {
        wl_output_destroy(out.output);
    }
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return room;
}

// ---- X11.

std::optional<ScreenRoom> measureX11Room() {
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    const auto disconnect =
        std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>(connection, &xcb_disconnect);
    if (xcb_connection_has_error(connection) != 0) {
        return std::nullopt;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) {
        xcb_screen_next(&screens);
    }
    if (screens.rem == 0) {
        return std::nullopt;
    }
    const xcb_screen_t& screen = *screens.data;
    ScreenRoom room;
    if (!windowManagerRuns(connection, screen.root)) {
        // Nothing frames the windows and nothing keeps panels free.
        room.free = {screen.width_in_pixels, screen.height_in_pixels};
        return room;
    }
    room.free = freeArea(connection, screen);
    if (const std::optional<FrameExtents> frame = askFrame(connection, screen)) {
        room.frame = *frame;
    } else {
        room.frame = kGuessedFrame;
        room.frameGuessed = true;
    }
    return room;
}

}  // namespace

std::optional<ScreenRoom> measureScreenRoom() {
    // The platforms in the order Qt tries them: the first whose display answers is measured.
    const char* platforms = std::getenv("QT_QPA_PLATFORM");
    std::string list = platforms != nullptr && *platforms != '\0' ? platforms : "xcb";
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(';', start), list.size());
        const std::string entry = list.substr(start, end - start);
        start = end + 1;
        // "xcb:option=value" names the platform before the colon.
        const std::string name = entry.substr(0, entry.find(':'));
        std::optional<ScreenRoom> room;
        if (name == "xcb") {
            room = measureX11Room();
        } else if (name.rfind("wayland", 0) == 0) {
            room = measureWaylandRoom();
        } else if (!name.empty()) {
            return std::nullopt;
        }
        if (room) {
            return room;
        }
    }
    return std::nullopt;
}

}  // namespace briquo
