// SPDX-License-Identifier: MIT

#include "window/readout_labels.hpp"

#include "readouts/readout_texts.hpp"
#include "ui_mavek.h"

#include <type_traits>

namespace {

// Adapts a producer of the record with, as it needs them, the separator and the words.
template <auto Produce> std::string fromRecord(const ReadoutSources& in) {
    using F = decltype(Produce);
    using calc::DesignState;
    using readouts::ReadoutWords;
    if constexpr (std::is_invocable_v<F, const DesignState&>) {
        return Produce(in.state);
    } else if constexpr (std::is_invocable_v<F, const DesignState&, std::string_view>) {
        return Produce(in.state, in.separator);
    } else if constexpr (std::is_invocable_v<F, const DesignState&, const ReadoutWords&>) {
        return Produce(in.state, in.words);
    } else {
        return Produce(in.state, in.separator, in.words);
    }
}

std::string fromUkSlider(const ReadoutSources& in) {
    return readouts::shortCircuitVoltageText(in.ukPosition, in.separator, in.words);
}

std::string fromPkSlider(const ReadoutSources& in) {
    return readouts::shortCircuitLossesText(in.pkPosition, in.words);
}

} // namespace

std::array<ReadoutLabel, 25> bindReadoutLabels(const Ui::TForm1& form) {
    using namespace readouts;
    // clang-format off
    return {{
        {form.Label1,  fromRecord<primaryVoltageText>},
        {form.Label2,  fromRecord<secondaryVoltageText>},
        {form.Label3,  fromRecord<ratedPowerText>},
        {form.Label4,  fromRecord<fluxDensityText>},
        {form.Label5,  fromRecord<fieldStrengthText>},
        {form.Label6,  fromRecord<frequencyText>},
        {form.Label7,  fromRecord<magneticPathLengthText>},
        {form.Label8,  fromRecord<currentDensityText>},
        {form.Label9,  fromRecord<loadPowerText>},
        {form.Label10, fromRecord<voltageRatioText>},
        {form.Label11, fromRecord<coreSectionText>},
        {form.Label12, fromRecord<turnsPerVoltText>},
        {form.Label13, fromRecord<primaryTurnsText>},
        {form.Label14, fromRecord<secondaryTurnsText>},
        {form.Label15, fromRecord<magnetisingCurrentText>},
        {form.Label16, fromRecord<primaryCurrentText>},
        {form.Label17, fromRecord<secondaryCurrentText>},
        {form.Label18, fromRecord<primaryWireSectionText>},
        {form.Label19, fromRecord<secondaryWireSectionText>},
        {form.Label20, fromRecord<primaryWireDiameterText>},
        {form.Label21, fromRecord<secondaryWireDiameterText>},
        {form.Label22, fromRecord<powerFactorText>},
        {form.Label23, fromUkSlider},
        {form.Label24, fromPkSlider},
        {form.Label25, fromRecord<secondaryVoltageUnderLoadText>},
    }};
    // clang-format on
}
