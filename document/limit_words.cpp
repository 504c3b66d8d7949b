// SPDX-License-Identifier: MIT

#include "document/limit_words.hpp"

#include <QCoreApplication>

QString limitWords(optimiser::Limit limit) {
    switch (limit) {
    case optimiser::Limit::fit:
        return QCoreApplication::translate("LimitWords", "zaplnenie okna");
    case optimiser::Limit::flux:
        return QCoreApplication::translate("LimitWords", "indukcia");
    case optimiser::Limit::currentDensity:
        return QCoreApplication::translate("LimitWords", "prúdová hustota");
    case optimiser::Limit::rise:
        return QCoreApplication::translate("LimitWords", "oteplenie");
    case optimiser::Limit::regulation:
        return QCoreApplication::translate("LimitWords", "úbytok napätia uR");
    case optimiser::Limit::mass:
        return QCoreApplication::translate("LimitWords", "hmotnosť");
    case optimiser::Limit::none:
        break;
    }
    return {};
}
