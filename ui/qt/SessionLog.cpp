// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "ui/qt/SessionLog.h"

namespace briquo {

Q_LOGGING_CATEGORY(sessionLog, "briquo.session", QtInfoMsg)

}  // namespace briquo
