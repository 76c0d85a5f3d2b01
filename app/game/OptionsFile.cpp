// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "app/game/OptionsFile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <cstdlib>

#include "app/game/ZoomOption.h"

namespace briquo {

namespace {

std::optional<std::filesystem::path> absoluteFolder(const char* variable) {
    const char* value = std::getenv(variable);
    if (value == nullptr || value[0] != '/') {
        return std::nullopt;
    }
    return std::filesystem::path(value);
}

QString fileName(const std::filesystem::path& file) {
    return argumentText(file.native());
}

}  // namespace

std::optional<std::filesystem::path> optionsFilePath() {
    std::optional<std::filesystem::path> config = absoluteFolder("XDG_CONFIG_HOME");
    if (!config) {
        const std::optional<std::filesystem::path> home = absoluteFolder("HOME");
        if (!home) {
            return std::nullopt;
        }
        config = *home / ".config";
    }
    return *config / "briquo" / "briquo.conf";
}

OptionsRead readOptionsText(const QByteArray& text, const QString& where) {
    OptionsRead read;
    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = argumentText(lines[i].toStdString()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) {
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        std::optional<QString> problem;
        if (equals < 0) {
            problem = QStringLiteral("\"%1\" is no \"name=value\"").arg(line);
        } else {
            const QString name = line.left(equals).trimmed();
            if (std::optional<QString> bad =
                    applySavedOption(read.options, name, line.mid(equals + 1).trimmed())) {
                problem = name + u' ' + *bad;
            }
        }
        if (problem) {
            read.problems.push_back(
                QStringLiteral("%1 line %2: %3: passed over").arg(where).arg(i + 1).arg(*problem));
        }
    }
    return read;
}

OptionsRead readOptionsFile(const std::filesystem::path& file) {
    QFile in(fileName(file));
    if (!in.exists()) {
        return {};
    }
    if (!in.open(QIODevice::ReadOnly)) {
        OptionsRead read;
        read.problems.push_back(QStringLiteral("%1: %2: passed over").arg(fileName(file), in.errorString()));
        return read;
    }
    return readOptionsText(in.readAll(), fileName(file));
}

QByteArray optionsText(const GameOptions& options) {
    QByteArray text = "# BRIQUO's remembered choices, written by briquo --save-options.\n";
    if (options.zoom) {
        text +=
            "zoom=" + (*options.zoom == kZoomFit ? QByteArray("fit") : QByteArray::number(*options.zoom)) +
            "\n";
    }
    if (options.fullScreen) {
        text += QByteArray("fullscreen=") + (*options.fullScreen ? "yes" : "no") + "\n";
    }
    if (options.language) {
        text += "language=" + options.language->toUtf8() + "\n";
    }
    return text;
}

std::optional<QString> saveOptionsFile(const std::filesystem::path& file, const GameOptions& options) {
    if (!QDir().mkpath(fileName(file.parent_path()))) {
        return QStringLiteral("the options were not saved: cannot make the folder %1")
            .arg(fileName(file.parent_path()));
    }
    QSaveFile out(fileName(file));
    if (!out.open(QIODevice::WriteOnly) || out.write(optionsText(options)) < 0 || !out.commit()) {
        return QStringLiteral("the options were not saved in %1: %2").arg(fileName(file), out.errorString());
    }
    return std::nullopt;
}

}  // namespace briquo
