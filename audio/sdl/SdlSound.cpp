// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "audio/sdl/SdlSound.h"

#include <SDL.h>

#include <cstring>

#include "audio/EmbeddedEffects.h"

namespace briquo {

namespace {

// 512 samples are 11.6 ms at 44.1 kHz: an effect asked for waits at most that long for the
// buffer it starts in, and the audio thread wakes about 86 times a second.
constexpr Uint16 kBufferSamples = 512;

// The stream's own format, which SDL converts to whatever the device takes.
constexpr SDL_AudioFormat kFormat = AUDIO_S16SYS;
constexpr Uint8 kChannels = 1;

void mixInto(void* mixer, Uint8* stream, int bytes) {
    static_cast<Mixer*>(mixer)->mix(std::span(reinterpret_cast<std::int16_t*>(stream),
                                              static_cast<std::size_t>(bytes) / sizeof(std::int16_t)));
}

std::string sdlProblem(const char* what) {
    return std::string(what) + ": " + SDL_GetError();
}

struct Decoded {
    std::vector<std::int16_t> samples;
    std::optional<std::string> problem;
};

// One embedded WAV file as the stream's samples.
Decoded decode(Effect effect) {
    const std::span<const unsigned char> wav = embeddedEffect(effect);
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    // freesrc = 1: SDL closes the memory reader whatever happens.
    if (SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1, &spec, &data,
                       &length) == nullptr) {
        return {{}, sdlProblem(std::string(effectName(effect)).append(".wav").c_str())};
    }
    // tools/sounds makes every effect in the stream's own format: nothing is converted.
    const bool streamFormat =
        spec.format == kFormat && spec.channels == kChannels && spec.freq == kEffectRate;
    std::vector<std::int16_t> samples(streamFormat ? length / sizeof(std::int16_t) : 0);
    if (!samples.empty()) {
        std::memcpy(samples.data(), data, samples.size() * sizeof(std::int16_t));
    }
    SDL_FreeWAV(data);
    if (!streamFormat) {
        return {{}, std::string(effectName(effect)) + ".wav is not 16-bit mono at the stream's rate"};
    }
    return {std::move(samples), std::nullopt};
}

}  // namespace

SdlSound::SdlSound() {
    problem_ = start();
    if (problem_) {
        stop();  // what start() opened before it failed: the object plays nothing
    }
}

std::optional<std::string> SdlSound::start() {
    // SDL would otherwise take SIGINT and SIGTERM for a quit event that nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return sdlProblem("no audio");
    }
    subsystemStarted_ = true;
    quietAlsa_.emplace();

    EffectSamples effects;
    for (const Effect effect : kEffects) {
        Decoded decoded = decode(effect);
        if (decoded.problem) {
            return decoded.problem;
        }
        effects[effectIndex(effect)] = std::move(decoded.samples);
    }
    mixer_ = std::make_unique<Mixer>(std::move(effects));

    SDL_AudioSpec wanted{};
    wanted.freq = kEffectRate;
    wanted.format = kFormat;
    wanted.channels = kChannels;
    wanted.samples = kBufferSamples;
    wanted.callback = mixInto;
    wanted.userdata = mixer_.get();
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to whatever the device really takes.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device_ == 0) {
        return sdlProblem("no audio device");
    }
    bufferSamples_ = obtained.samples;
    SDL_PauseAudioDevice(device_, 0);
    return std::nullopt;
}

SdlSound::~SdlSound() {
    stop();
}

void SdlSound::stop() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);  // waits for a callback that is running
        device_ = 0;
    }
    mixer_.reset();
    quietAlsa_.reset();  // before the subsystem unloads ALSA
    if (subsystemStarted_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystemStarted_ = false;
    }
}

}  // namespace briquo
