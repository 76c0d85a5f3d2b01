// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "app/game/OptionsFile.h"

#include <QDir>
#include <QSaveFile>
#include <algorithm>
#include <cstdlib>

#include "app/game/OptionLines.h"
#include "app/game/ZoomOption.h"
#include "files/FileBytes.h"
#include "text/Numbers.h"
#include "text/Quoting.h"

namespace briquo {

namespace {

// A relative or empty value counts as unset, so the options file never depends on the folder the
// game is started from.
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

// The file's name as a message shows it.
QString shownFileName(const std::filesystem::path& file) {
    return QString::fromStdString(shownPath(file.native()));
}

// yes or no (true or false) into choice.
std::optional<QString> applyYesNo(std::optional<bool>& choice, const QString& value) {
    if (value == QLatin1String("yes") || value == QLatin1String("true")) {
        choice = true;
    } else if (value == QLatin1String("no") || value == QLatin1String("false")) {
        choice = false;
    } else {
        return QStringLiteral("takes yes or no, not %1").arg(quotedArgument(value));
    }
    return std::nullopt;
}

std::optional<QString> applyFullScreen(GameOptions& options, const QString& value) {
    return applyYesNo(options.fullScreen, value);
}

std::optional<QString> applySound(GameOptions& options, const QString& value) {
    return applyYesNo(options.sound, value);
}

constexpr int kVolumeMax = 100;

std::optional<QString> applyVolume(GameOptions& options, const QString& value) {
    const std::optional<std::int64_t> volume = integerOf(argumentBytes(value));
    if (!volume || *volume < 0 || *volume > kVolumeMax) {
        return QStringLiteral("takes a whole number from 0 to %1, not %2")
            .arg(kVolumeMax)
            .arg(quotedArgument(value));
    }
    options.volume = static_cast<int>(*volume);
    return std::nullopt;
}

std::optional<QByteArray> yesOrNo(const std::optional<bool>& choice) {
    if (!choice) {
        return std::nullopt;
    }
    return QByteArray(*choice ? "yes" : "no");
}

// How the keys of one input are written: their names one after the other with " or " between
// ("Z or Space"), since a key's own name may hold a space ("Hiragana Katakana"); an input with
// no key at all is an empty value.
constexpr QLatin1StringView kKeySeparator(" or ");

// The keys of one input, each taken from any input that held it before, as the Controls dialog
// takes them; the game's own keys stay where no line says otherwise.
template <GameInput input>
std::optional<QString> applyKeys(GameOptions& options, const QString& value) {
    const QStringList names = value.isEmpty() ? QStringList() : value.split(kKeySeparator);
    if (names.size() > kKeysPerInput) {
        return QStringLiteral("takes at most %1 keys, not %2").arg(kKeysPerInput).arg(quotedArgument(value));
    }
    std::vector<int> chosen;
    for (const QString& name : names) {
        const std::optional<int> key = keyFromName(name);
        if (!key) {
            return QStringLiteral("takes key names, and %1 is none").arg(quotedArgument(name));
        }
        if (isCommandKey(*key)) {
            return QStringLiteral("cannot take %1: it is one of the game's commands")
                .arg(quotedArgument(name));
        }
        if (std::find(chosen.begin(), chosen.end(), gameKeyCode(*key)) != chosen.end()) {
            return QStringLiteral("names %1 twice").arg(quotedArgument(name));
        }
        chosen.push_back(gameKeyCode(*key));
    }
    KeyMap map = options.keys.value_or(KeyMap::defaults());
    for (int which = 0; which < kKeysPerInput; ++which) {
        map.assign({input, which},
                   which < static_cast<int>(chosen.size()) ? chosen[static_cast<std::size_t>(which)] : 0);
    }
    options.keys = map;
    return std::nullopt;
}

template <GameInput input>
std::optional<QByteArray> writtenKeys(const GameOptions& options) {
    if (!options.keys) {
        return std::nullopt;
    }
    QStringList names;
    for (int which = 0; which < kKeysPerInput; ++which) {
        if (const std::optional<QString> name = keyName(options.keys->qtKey({input, which}))) {
            names << *name;
        }
    }
    return names.join(kKeySeparator).toUtf8();
}

// A line the options file keeps: its name, how its value is taken (the problem, worded to follow
// the name, when it cannot be), and the value --save-options writes (none: the line is left out).
struct SavedOption {
    const char* name;
    std::optional<QString> (*take)(GameOptions& options, const QString& value);
    std::optional<QByteArray> (*written)(const GameOptions& options);
};

// Every line the file keeps, in the order --save-options writes them. A new line is one more entry
// here, its value in GameOptions and its merge in withSavedOptions.
constexpr SavedOption kSavedOptions[] = {
    {"zoom", applyZoom,
     [](const GameOptions& o) -> std::optional<QByteArray> {
         if (!o.zoom) {
             return std::nullopt;
         }
         return *o.zoom == kZoomFit ? QByteArray("fit") : QByteArray::number(*o.zoom);
     }},
    {"fullscreen", applyFullScreen, [](const GameOptions& o) { return yesOrNo(o.fullScreen); }},
    {"language", applyLanguage,
     [](const GameOptions& o) -> std::optional<QByteArray> {
         if (!o.language) {
             return std::nullopt;
         }
         return o.language->toUtf8();
     }},
    {"sound", applySound, [](const GameOptions& o) { return yesOrNo(o.sound); }},
    {"volume", applyVolume,
     [](const GameOptions& o) -> std::optional<QByteArray> {
         if (!o.volume) {
             return std::nullopt;
         }
         return QByteArray::number(*o.volume);
     }},
    {"key.left", applyKeys<GameInput::left>, writtenKeys<GameInput::left>},
    {"key.right", applyKeys<GameInput::right>, writtenKeys<GameInput::right>},
    {"key.up", applyKeys<GameInput::up>, writtenKeys<GameInput::up>},
    {"key.down", applyKeys<GameInput::down>, writtenKeys<GameInput::down>},
    {"key.button1", applyKeys<GameInput::button1>, writtenKeys<GameInput::button1>},
    {"key.button2", applyKeys<GameInput::button2>, writtenKeys<GameInput::button2>},
    {"key.button3", applyKeys<GameInput::button3>, writtenKeys<GameInput::button3>},
    {"key.button4", applyKeys<GameInput::button4>, writtenKeys<GameInput::button4>},
};

std::string savedOptionNames() {
    std::string names;
    for (const SavedOption& option : kSavedOptions) {
        names += names.empty() ? "" : ", ";
        names += option.name;
    }
    return names;
}

// One line of the file into options: the problem when it cannot be taken.
std::optional<std::string> takeSavedOption(GameOptions& options, std::string_view name,
                                           std::string_view value) {
    for (const SavedOption& option : kSavedOptions) {
        if (name == option.name) {
            const std::optional<QString> problem = option.take(options, argumentText(value));
            if (!problem) {
                return std::nullopt;
            }
            return std::string(name) + ' ' + argumentBytes(*problem);
        }
    }
    return quotedText(name) + " is no option the file keeps (" + savedOptionNames() + ")";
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

OptionsRead readOptionsText(std::string_view text, std::string_view where) {
    OptionsRead read;
    read.problems = readOptionLines(text, where, [&read](std::string_view name, std::string_view value) {
        return takeSavedOption(read.options, name, value);
    });
    return read;
}

OptionsRead readOptionsFile(const std::filesystem::path& file) {
    const FileBytes in = readRegularFile(file.native(), kOptionsFileMaxBytes);
    if (in.missing) {
        return {};
    }
    if (in.error) {
        OptionsRead read;
        read.problems.push_back(shownPath(file.native()) + ": " + *in.error + ": passed over");
        return read;
    }
    return readOptionsText(in.bytes, shownPath(file.native()));
}

QByteArray optionsText(const GameOptions& options) {
    QByteArray text = "# BRIQUO's remembered choices, written by briquo --save-options.\n";
    for (const SavedOption& option : kSavedOptions) {
        if (const std::optional<QByteArray> value = option.written(options)) {
            text += QByteArray(option.name) + '=' + *value + '\n';
        }
    }
    return text;
}

std::optional<QString> saveOptionsFile(const std::filesystem::path& file, const GameOptions& options) {
    if (!QDir().mkpath(fileName(file.parent_path()))) {
        return QStringLiteral("the options were not saved: cannot make the folder %1")
            .arg(shownFileName(file.parent_path()));
    }
    QSaveFile out(fileName(file));
    if (!out.open(QIODevice::WriteOnly) || out.write(optionsText(options)) < 0 || !out.commit()) {
        return QStringLiteral("the options were not saved in %1: %2")
            .arg(shownFileName(file), out.errorString());
    }
    return std::nullopt;
}

}  // namespace briquo
