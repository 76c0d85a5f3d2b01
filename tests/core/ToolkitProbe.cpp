// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
// Compiled with a core library's include path and one toolkit header: it must not compile.
#include PROBE_HEADER
