// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace briquo::test {

// SDL's disk audio driver for as long as this lives: what an audio device opened meanwhile plays
// goes into a fresh file in the temporary folder, at the pace of a real device. The file goes
// with it.
class DiskAudioFile {
  public:
    // The file is named for the test ("briquo-sound") and the process.
    explicit DiskAudioFile(const std::string& name)
        : path_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()) + ".raw")) {
        std::filesystem::remove(path_);
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", path_.c_str(), 1);
    }
    ~DiskAudioFile() {
        ::unsetenv("SDL_AUDIODRIVER");
        ::unsetenv("SDL_DISKAUDIOFILE");
        std::filesystem::remove(path_);
    }
    DiskAudioFile(const DiskAudioFile&) = delete;
    DiskAudioFile& operator=(const DiskAudioFile&) = delete;

    // Whether a device has opened it.
    bool exists() const { return std::filesystem::exists(path_); }
    // The bytes played so far; none before a device opens it.
    std::uintmax_t size() const {
        std::error_code error;
        const std::uintmax_t bytes = std::filesystem::file_size(path_, error);
        return error ? 0 : bytes;
    }
    // The samples played so far, as the device's 16-bit stream holds them.
    std::vector<std::int16_t> samples() const {
        std::ifstream in(path_, std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::int16_t> samples(bytes.size() / 2);
        if (!samples.empty()) {
            std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        }
        return samples;
    }

  private:
    std::filesystem::path path_;
};

}  // namespace briquo::test
