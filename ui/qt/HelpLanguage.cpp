// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "ui/qt/HelpLanguage.h"

#include <QTranslator>
#include <memory>

namespace briquo {

namespace {

// The translator this installs, found again by its name to be taken back.
constexpr char kTranslatorName[] = "briquoHelpLanguage";

}  // namespace

bool loadHelpLanguage(QCoreApplication& app, const QString& language) {
    if (auto* installed =
            app.findChild<QTranslator*>(QLatin1String(kTranslatorName), Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    if (language == QLatin1String("ja")) {
        return true;
    }
    // Only the languages the build compiled in: the name is looked up in the resources, never on
    // the disk.
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/translations/briquo_%1.qm").arg(language))) {
        return false;
    }
    translator->setObjectName(QLatin1String(kTranslatorName));
    translator->setParent(&app);
    return QCoreApplication::installTranslator(translator.release());
}

}  // namespace briquo
