// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
// Writes a long made-up recording (see LongRecording.h) for the memory figures of
// bench/recording_memory.sh.
//   long_recording FILE READINGS day|dense

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "bench/LongRecording.h"

int main(int argc, char** argv) {
    const std::string shape = argc == 4 ? argv[3] : "";
    if (shape != "day" && shape != "dense") {
        std::fprintf(stderr, "usage: long_recording FILE READINGS day|dense\n");
        return 2;
    }
    using briquo::bench::LongShape;
    const std::string text = briquo::recording::recordingText(briquo::bench::longRecording(
        std::atoll(argv[2]), shape == "day" ? LongShape::busyDay : LongShape::denseClock));
    std::ofstream out(argv[1], std::ios::binary);
    out << text;
    return out.good() ? 0 : 1;
}
