// SPDX-License-Identifier: MIT

#include "readouts/readout_row.hpp"

namespace readouts {

ReadoutRow readoutRow(std::string_view head, std::string number, std::string_view unit) {
    constexpr std::string_view equals = " = ";
    const std::string_view quantity =
        head.ends_with(equals) ? head.substr(0, head.size() - equals.size()) : head;
    const std::size_t space = quantity.find_last_of(' ');
    const std::size_t symbolStart = space == std::string_view::npos ? 0 : space + 1;
    return {std::string(quantity.substr(0, symbolStart)), std::string(quantity.substr(symbolStart)),
            std::move(number), std::string(unit)};
}

ReadoutRow wordsRow(std::string words) {
    return {std::move(words), {}, {}, {}};
}

} // namespace readouts
