// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

namespace briquo {

// A controller's Start, the pause button that is not a key: the keys come as events, this one
// has to be asked for.
class PauseButton {
  public:
    virtual ~PauseButton() = default;
    // Whether the button went down since the last call: one press, one true.
    virtual bool pressed() = 0;
    // Whether a device with the button is there now. While none is, a pause waits for the keys
    // alone and asks for nothing.
    virtual bool present() const = 0;
};

}  // namespace briquo
