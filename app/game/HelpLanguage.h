// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QApplication;

namespace briquo {

// The help card's language, as --language or the options file chose it: Japanese, the game's own,
// needs nothing; another language installs the translation of the card's texts that the build
// embeds (":/translations/briquo_<language>.qm"). Where the build has none, one line says so and
// the card stays Japanese. Call it once the application exists, before any window is built.
void loadHelpLanguage(QApplication& app, const QString& language);

}  // namespace briquo
