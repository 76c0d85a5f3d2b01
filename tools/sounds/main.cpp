// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
// Makes the game's sound effects at build time: each as a WAV file (16-bit mono PCM), to listen
// to and to look at, and all of them, byte for byte, in a C++ source that embeds them in the
// program. Usage: briquo_sounds FOLDER
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "audio/Effect.h"
#include "tools/sounds/Recipes.h"

namespace {

using Bytes = std::vector<unsigned char>;

void putLittleEndian(Bytes& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
    }
}

void putTag(Bytes& out, const char (&tag)[5]) {
    out.insert(out.end(), tag, tag + 4);
}

// The canonical 44-byte header of a PCM WAV file, then the samples.
Bytes wavFile(const std::vector<std::int16_t>& samples) {
    constexpr std::uint32_t kChannels = 1;
    constexpr std::uint32_t kBytesPerSample = 2;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
    Bytes out;
    putTag(out, "RIFF");
    putLittleEndian(out, 36 + dataBytes, 4);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    putLittleEndian(out, 16, 4);
    putLittleEndian(out, 1, 2);  // PCM
    putLittleEndian(out, kChannels, 2);
    putLittleEndian(out, briquo::kEffectRate, 4);
    putLittleEndian(out, briquo::kEffectRate * kChannels * kBytesPerSample, 4);
    putLittleEndian(out, kChannels * kBytesPerSample, 2);
    putLittleEndian(out, 8 * kBytesPerSample, 2);
    putTag(out, "data");
    putLittleEndian(out, dataBytes, 4);
    for (const std::int16_t s : samples) {
        putLittleEndian(out, static_cast<std::uint16_t>(s), 2);
    }
    return out;
}

bool writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
        std::fprintf(stderr, "briquo_sounds: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

// The source that embeds every WAV file, for audio/EmbeddedEffects.h.
std::string embeddingSource(const std::vector<Bytes>& wavs) {
    // The made source's own licence lines, which reuse is not to take for this file's.
    // REUSE-IgnoreStart
    std::string text =
        "// SPDX-License-Identifier: GPL-3.0-or-later\n"
        "// SPDX-FileCopyrightText: 2026 The BRIQUO developers\n"
        "// Made by briquo_sounds (tools/sounds) at build time: the effects' WAV files, byte for byte.\n"
        "#include \"audio/EmbeddedEffects.h\"\n\n"
        "namespace briquo {\n\nnamespace {\n\n";
    // REUSE-IgnoreEnd
    char hex[8];  // "0xff,"
    for (std::size_t e = 0; e < wavs.size(); ++e) {
        text += "// " + std::string(briquo::effectName(briquo::kEffects[e])) + ".wav\n";
        text += "constexpr unsigned char kWav" + std::to_string(e) + "[] = {";
        for (std::size_t i = 0; i < wavs[e].size(); ++i) {
            if (i % 20 == 0) {
                text += "\n    ";
            }
            std::snprintf(hex, sizeof hex, "0x%02x,", wavs[e][i]);
            text += hex;
        }
        text += "\n};\n\n";
    }
    text += "}  // namespace\n\nstd::span<const unsigned char> embeddedEffect(Effect effect) {\n";
    text += "    static constexpr std::span<const unsigned char> kWavs[kEffectCount] = {\n";
    for (std::size_t e = 0; e < wavs.size(); ++e) {
        text += "        kWav" + std::to_string(e) + ",\n";
    }
    text += "    };\n    return kWavs[effectIndex(effect)];\n}\n\n}  // namespace briquo\n";
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: briquo_sounds FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::vector<Bytes> wavs;
    for (const briquo::Effect effect : briquo::kEffects) {
        wavs.push_back(wavFile(briquo::sounds::makeEffect(effect)));
        const Bytes& wav = wavs.back();
        if (!writeFile(folder / (std::string(briquo::effectName(effect)) + ".wav"),
                       std::string(wav.begin(), wav.end()))) {
            return 1;
        }
    }
    return writeFile(folder / "EmbeddedEffects.cpp", embeddingSource(wavs)) ? 0 : 1;
}
