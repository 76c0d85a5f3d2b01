// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <QCoreApplication>
#include <QString>

namespace briquo {

// The language of the help card from now on: "ja" is the card as the game has it and needs no
// translation; "en" installs the English texts built into the program. Anything else installs
// nothing and gives false. Each call takes back what the one before installed. The locale is never
// asked: a player gets the Japanese card unless they ask for another.
bool loadHelpLanguage(QCoreApplication& app, const QString& language);

}  // namespace briquo
