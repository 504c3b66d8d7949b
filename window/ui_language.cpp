// SPDX-License-Identifier: MIT

#include "window/ui_language.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

namespace uiLanguage {
namespace {

// Compiled into the program by qt_add_translations.
constexpr QLatin1StringView catalogueDirectory(":/i18n");
constexpr QLatin1StringView cataloguePrefix("mavek_");

} // namespace

QStringList available() {
    QStringList languages{QString::fromLatin1(slovak)};
    const QStringList catalogues =
        QDir(catalogueDirectory)
            .entryList({cataloguePrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : catalogues) {
        const QString code = file.mid(cataloguePrefix.size()).chopped(3);
        if (!languages.contains(code)) {
            languages << code;
        }
    }
    return languages;
}

QString forLocale(const QLocale& locale) {
    if (locale.language() == QLocale::C) {
        return QString::fromLatin1(slovak);
    }
    const QStringList have = available();
    for (const QString& preferred : locale.uiLanguages()) {
        QString code = preferred.section(u'-', 0, 0).toLower();
        if (code == QLatin1String("cs") || code == QLatin1String(slovak)) {
            return QString::fromLatin1(slovak);
        }
        if (have.contains(code)) {
            return code;
        }
    }
    return QString::fromLatin1(english);
}

QString resolve(const QString& chosen) {
    return available().contains(chosen) ? chosen : forLocale(QLocale::system());
}

QString remembered() {
    return QSettings().value(QString::fromLatin1(settingsKey)).toString();
}

void remember(const QString& chosen) {
    QSettings().setValue(QString::fromLatin1(settingsKey), chosen);
}

} // namespace uiLanguage

UiTranslation::UiTranslation(QObject* parent) : QObject(parent) {}

UiTranslation::~UiTranslation() {
    for (const std::unique_ptr<QTranslator>& translator : installed_) {
        QCoreApplication::removeTranslator(translator.get());
    }
}

void UiTranslation::install(const QString& language) {
    if (language == language_) {
        return;
    }
    for (const std::unique_ptr<QTranslator>& translator : installed_) {
        QCoreApplication::removeTranslator(translator.get());
    }
    installed_.clear();
    language_ = language;
    // Qt's own texts: beside the program on Windows, in Qt's translations folder elsewhere.
    const QStringList qtFolders{QCoreApplication::applicationDirPath() +
                                    QStringLiteral("/translations"),
                                QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    auto qt = std::make_unique<QTranslator>();
    for (const QString& folder : qtFolders) {
        if (qt->load(QStringLiteral("qtbase_") + language, folder)) {
            QCoreApplication::installTranslator(qt.get());
            installed_.push_back(std::move(qt));
            break;
        }
    }
    // Slovak is the texts' own language: it has no catalogue of the program's.
    auto own = std::make_unique<QTranslator>();
    if (language != QLatin1String(uiLanguage::slovak) &&
        own->load(QStringLiteral(":/i18n/mavek_") + language)) {
        QCoreApplication::installTranslator(own.get());
        installed_.push_back(std::move(own));
    }
}
