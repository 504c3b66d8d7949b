// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QLocale;
class QTranslator;

// The language of the interface: Slovak, the program's own, where the user prefers Slovak or
// Czech and under the C/POSIX locale; English everywhere else, unless the user chose one.
// Numbers keep the locale's decimal separator whatever the language.
namespace uiLanguage {

inline constexpr const char* slovak = "sk";
inline constexpr const char* english = "en";
// The choice kept between runs: "" for the locale's, else a language code.
inline constexpr const char* settingsKey = "language";

// The languages the program has texts for: Slovak and every compiled catalogue.
QStringList available();
// The language a locale's preferred UI languages give.
QString forLocale(const QLocale& locale);
// A chosen code when it is available, else the system locale's language.
QString resolve(const QString& chosen);
// The user's remembered choice ("" when automatic).
QString remembered();
void remember(const QString& chosen);

} // namespace uiLanguage

// The translators of one language, the program's and Qt's own (its dialogs), installed into
// the application; installing another language replaces them, and Qt then sends every widget
// a LanguageChange event.
class UiTranslation : public QObject {
    Q_OBJECT

public:
    explicit UiTranslation(QObject* parent = nullptr);
    ~UiTranslation() override;

    void install(const QString& language);
    QString language() const { return language_; }

private:
    std::vector<std::unique_ptr<QTranslator>> installed_;
    QString language_;
};
