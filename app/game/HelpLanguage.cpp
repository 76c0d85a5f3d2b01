// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/game/HelpLanguage.h"

#include <QApplication>
#include <QTranslator>
#include <cstdio>

namespace briquo {

void loadHelpLanguage(QApplication& app, const QString& language) {
    if (language.isEmpty() || language == QLatin1String("ja")) {
        return;
    }
    // Lives as long as the application, which uses it whenever a text is shown.
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("briquo_%1").arg(language), QStringLiteral(":/translations"))) {
        std::fprintf(stderr, "briquo: this build has no help card in \"%s\": it stays in Japanese\n",
                     qPrintable(language));
        delete translator;
        return;
    }
    QApplication::installTranslator(translator);
}

}  // namespace briquo
