// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <QLoggingCategory>

namespace briquo {

// "briquo.session": what the game received and what it decided (a close asked for, a quit
// signal, a pause and a resume, the session's end and its save). Off unless asked for, as with
// QT_LOGGING_RULES="briquo.session.debug=true", so that a test can tell a close never delivered
// from one never answered.
Q_DECLARE_LOGGING_CATEGORY(sessionLog)

}  // namespace briquo
