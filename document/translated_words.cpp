// SPDX-License-Identifier: MIT

#include "document/translated_words.hpp"

#include <QCoreApplication>

namespace {

// Each word is looked up by its Slovak text, under the context its mark gave it.
template <class Words> Words translated(const char* context) {
    Words words;
    for (std::string* text : words.texts()) {
        *text = QCoreApplication::translate(context, text->c_str()).toStdString();
    }
    return words;
}

} // namespace

readouts::ReadoutWords translatedReadoutWords() {
    return translated<readouts::ReadoutWords>("ReadoutWords");
}

readouts::SheetWords translatedSheetWords() {
    return translated<readouts::SheetWords>("SheetWords");
}

readouts::ReadoutDescriptions translatedReadoutDescriptions() {
    return translated<readouts::ReadoutDescriptions>("ReadoutDescriptions");
}

readouts::PlanWords translatedPlanWords() {
    return translated<readouts::PlanWords>("PlanWords");
}
