// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "app/game/DisplayCheck.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "text/Quoting.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace briquo {

namespace {

// An unset variable and an empty one read the same, so callers test only for empty.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

const char* xcbErrorText(int error) {
    switch (error) {
        case XCB_CONN_ERROR:
            return "cannot connect, or the server refused";
        case XCB_CONN_CLOSED_PARSE_ERR:
            return "the display name cannot be read";
        case XCB_CONN_CLOSED_INVALID_SCREEN:
            return "there is no such screen";
        default:
            return "the server refused the connection";
    }
}

std::optional<std::string> x11Problem(const std::string& display) {
    if (display.empty()) {
        return "DISPLAY is not set";
    }
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const int error = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    if (error != 0) {
        return "no X display at " + quotedText(display) + " (" + xcbErrorText(error) + ")";
    }
    return std::nullopt;
}

// The socket libwayland-client would connect to: WAYLAND_DISPLAY, wayland-0 when it is unset, in
// XDG_RUNTIME_DIR unless it is a full path. A socket handed over in WAYLAND_SOCKET is taken as is.
std::optional<std::string> waylandProblem() {
    if (!environment("WAYLAND_SOCKET").empty()) {
        return std::nullopt;
    }
    std::string name = environment("WAYLAND_DISPLAY");
    if (name.empty()) {
        name = "wayland-0";
    }
    std::string path = name;
    if (name.front() != '/') {
        const std::string runtimeDir = environment("XDG_RUNTIME_DIR");
        if (runtimeDir.empty()) {
            return std::string("no Wayland compositor (XDG_RUNTIME_DIR is not set)");
        }
        path = runtimeDir + "/" + name;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof(address.sun_path)) {
        return "no Wayland compositor (the socket path " + shownPath(path) + " is too long)";
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return std::string("no Wayland compositor (") + std::strerror(errno) + ")";
    }
    const int connected = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    const int error = errno;
    close(fd);
    if (connected != 0) {
        return "no Wayland compositor at " + shownPath(path) + " (" + std::strerror(error) + ")";
    }
    return std::nullopt;
}

// The platform names the installed plugins offer, read from their metadata without loading them,
// in the folders Qt looks in.
QStringList platformKeys() {
    QStringList folders;
    // This variable names the folder of the platform plugins itself, so it is used as it stands;
    // the plugin roots below get "/platforms" added.
    if (const QString own = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"); !own.isEmpty()) {
        folders << own;
    }
    QStringList pluginRoots = qEnvironmentVariable("QT_PLUGIN_PATH").split(':', Qt::SkipEmptyParts);
    pluginRoots << QLibraryInfo::path(QLibraryInfo::PluginsPath);
    for (const QString& root : pluginRoots) {
        folders << root + QStringLiteral("/platforms");
    }
    QStringList keys;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& file : dir.entryList({QStringLiteral("*.so")}, QDir::Files)) {
            const QJsonObject meta =
                QPluginLoader(dir.filePath(file)).metaData().value(QStringLiteral("MetaData")).toObject();
            for (const QJsonValue key : meta.value(QStringLiteral("Keys")).toArray()) {
                // Lower case, to match the names that displayProblem looks up.
                keys << key.toString().toLower();
            }
        }
    }
    return keys;
}

// Set by catchPlatformFailure(true), used by the handler to pass messages on, and put back by
// catchPlatformFailure(false).
QtMessageHandler previousHandler = nullptr;

void reportPlatformFailure(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        previousHandler(type, context, message);
        return;
    }
    // Only the first line of Qt's message is kept, so the report stays one line.
    std::fprintf(stderr, "briquo: cannot open a display: %s\n",
                 message.section(QLatin1Char('\n'), 0, 0).toLocal8Bit().constData());
    std::fflush(stderr);
    // Returning from a fatal message would let Qt abort. _Exit ends the program with no
    // destructors or exit handlers run on a half-built application; it need not flush streams
    // either, hence the fflush before it.
    std::_Exit(1);
}

}  // namespace

std::optional<std::string> displayProblem() {
    std::string request = environment("QT_QPA_PLATFORM");
    if (request.empty()) {
        request = "xcb";
    }
    const std::string display = environment("DISPLAY");
    std::optional<QStringList> keys;
    std::string reasons;
    for (const QString& entry : QString::fromStdString(request).split(';', Qt::SkipEmptyParts)) {
        // "xcb:option=value" names the platform before the colon.
        const QString name = entry.section(QLatin1Char(':'), 0, 0).trimmed().toLower();
        std::optional<std::string> problem;
        if (name == QLatin1String("xcb")) {
            problem = x11Problem(display);
        } else if (name.startsWith(QLatin1String("wayland"))) {
            problem = waylandProblem();
        } else {
            if (!keys) {
                keys = platformKeys();
            }
            if (!keys->contains(name)) {
                problem = "no platform plugin " + quotedText(name.toStdString()) + " is installed";
            }
        }
        if (!problem) {
            return std::nullopt;
        }
        reasons += (reasons.empty() ? "" : "; ") + *problem;
    }
    if (reasons.empty()) {
        return "no platform named in " + quotedText(request);
    }
    return reasons;
}

void catchPlatformFailure(bool on) {
    if (on) {
        previousHandler = qInstallMessageHandler(reportPlatformFailure);
    } else {
        qInstallMessageHandler(previousHandler);
    }
}

int endBeforeDisplayTeardown(int status) {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return status;
    }
#if defined(__SANITIZE_ADDRESS__)
    // The leak check a normal end runs: what is still held now is held by Qt, as at any end.
    __lsan_do_leak_check();
#endif
    std::fflush(nullptr);
    std::_Exit(status);
}

}  // namespace briquo
