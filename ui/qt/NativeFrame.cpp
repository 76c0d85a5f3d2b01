// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "ui/qt/NativeFrame.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <memory>

namespace briquo {

namespace {

// xcb's replies are malloc'd.
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPtr<Reply> own(Reply* reply) {
    return ReplyPtr<Reply>(reply, &std::free);
}

xcb_atom_t frameExtentsAtom(xcb_connection_t* connection) {
    // Asked of the server once, on the first call; later calls reuse the answer, XCB_ATOM_NONE
    // included, whatever connection they pass.
    static const xcb_atom_t atom = [connection] {
        constexpr char kName[] = "_NET_FRAME_EXTENTS";
        // The 1 asks for an existing atom only, so a name nobody has interned yields XCB_ATOM_NONE
        // instead of being created.
        const auto reply = own(xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 1, sizeof kName - 1, kName), nullptr));
        return reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }();
    return atom;
}

}  // namespace

std::optional<NativeFrame> nativeFrame(const QWidget& window) {
    // The offscreen platform has the X11 interface too, with no connection behind it when it
    // draws without a display, and windows that X11 never heard of.
    const auto* x11 = qGuiApp != nullptr && QGuiApplication::platformName() == QLatin1String("xcb")
                          ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                          : nullptr;
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr || xcb_connection_has_error(connection) != 0 || !window.isVisible() ||
        window.internalWinId() == 0) {
        return std::nullopt;
    }
    const xcb_atom_t extentsAtom = frameExtentsAtom(connection);
    if (extentsAtom == XCB_ATOM_NONE) {
        return std::nullopt;
    }
    const auto id = static_cast<xcb_window_t>(window.internalWinId());
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const auto geometryCookie = xcb_get_geometry(connection, id);
    const auto placeCookie = xcb_translate_coordinates(connection, id, screen->root, 0, 0);
    const auto extentsCookie = xcb_get_property(connection, 0, id, extentsAtom, XCB_ATOM_CARDINAL, 0, 4);
    const auto geometry = own(xcb_get_geometry_reply(connection, geometryCookie, nullptr));
    const auto place = own(xcb_translate_coordinates_reply(connection, placeCookie, nullptr));
    const auto extents = own(xcb_get_property_reply(connection, extentsCookie, nullptr));
    if (geometry == nullptr || place == nullptr || extents == nullptr ||
        xcb_get_property_value_length(extents.get()) != 4 * sizeof(std::uint32_t)) {
        return std::nullopt;
    }
    const auto* sides = static_cast<const std::uint32_t*>(xcb_get_property_value(extents.get()));
    const int left = static_cast<int>(sides[0]);
    const int right = static_cast<int>(sides[1]);
    const int top = static_cast<int>(sides[2]);
    const int bottom = static_cast<int>(sides[3]);
    const QRect client(place->dst_x, place->dst_y, geometry->width, geometry->height);
    return NativeFrame{client, client.adjusted(-left, -top, right, bottom)};
}

}  // namespace briquo
