// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "audio/Effect.h"
#include "audio/Mixer.h"
#include "audio/sdl/QuietAlsa.h"

namespace briquo {

// The game's effects through SDL2's audio, on the default output device. Building one starts
// SDL's audio subsystem, decodes every embedded effect to the stream's samples and only then
// opens the device, whose callback does nothing but mix; destroying it closes the device and
// stops the subsystem again, so a game that never builds one costs nothing. Where SDL cannot
// start or no device opens, it plays nothing and says why.
class SdlSound {
  public:
    SdlSound();
    ~SdlSound();
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    // Why nothing plays, in a few words; none while it plays.
    const std::optional<std::string>& problem() const { return problem_; }

    // What the game asks to play goes here; none when nothing plays.
    Mixer* mixer() { return device_ != 0 ? mixer_.get() : nullptr; }

    // Samples per buffer the device asked for, and its rate: the longest wait of an effect for
    // its buffer is their quotient.
    int bufferSamples() const { return bufferSamples_; }

  private:
    std::optional<std::string> start();
    void stop();

    std::unique_ptr<Mixer> mixer_;
    std::uint32_t device_ = 0;  // SDL's device id, 0 while none is open
    bool subsystemStarted_ = false;
    std::optional<QuietAlsa> quietAlsa_;  // while the subsystem runs: ALSA's own lines held back
    int bufferSamples_ = 0;
    std::optional<std::string> problem_;
};

}  // namespace briquo
