// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
// Draws the game's pictures into a folder: the tiles, the title picture, the logo and the icons.
// Run it after changing a picture and commit its output in assets/.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "tools/pictures/Pictures.h"

namespace {

bool save(const QImage& image, const QString& path) {
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");  // fonts need an application, not a display
    }
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: briquo_pictures <assets folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath("tiles") || !out.mkpath("icons")) {
        std::fprintf(stderr, "cannot make the folders in %s\n", argv[1]);
        return 1;
    }
    using namespace briquo::pictures;
    bool ok = true;
    for (int code = 0; code < 12; ++code) {
        ok = save(tile(code), out.filePath(QString("tiles/tile%1.png").arg(code))) && ok;
    }
    ok = save(titlePicture(), out.filePath("title.png")) && ok;
    ok = save(logo(), out.filePath("torvik.png")) && ok;
    // The 32 px icon is the window's own, embedded; every size the desktop's icon theme asks for
    // is drawn anew, and the SVG serves every other.
    ok = save(icon(32), out.filePath("icon.png")) && ok;
    for (int size : {16, 22, 24, 48, 64, 128, 256}) {
        ok = save(icon(size), out.filePath(QString("icons/briquo-%1.png").arg(size))) && ok;
    }
    QFile svg(out.filePath("icons/briquo.svg"));
    if (!svg.open(QIODevice::WriteOnly | QIODevice::Truncate) || svg.write(iconSvg()) < 0 || !svg.flush()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(svg.fileName()));
        ok = false;
    }
    return ok ? 0 : 1;
}
