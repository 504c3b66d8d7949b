// SPDX-License-Identifier: MIT

#include "chart/number_format.hpp"

#include <QLocale>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace chart {

QString formatAxisNumber(double value, const QString& groupSeparator,
                         const QString& decimalSeparator) {
    if (!std::isfinite(value)) {
        return {};
    }
    // DBL_MAX has 309 integer digits; sign, point and three decimals fit in the rest.
    std::array<char, 400> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed, 3);
    if (error != std::errc{}) {
        return {};
    }
    std::string_view digits(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    bool negative = false;
    if (!digits.empty() && digits.front() == '-') {
        negative = true;
        digits.remove_prefix(1);
    }
    const std::size_t point = digits.find('.');
    const std::string_view integer = digits.substr(0, point);
    std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : digits.substr(point + 1);
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.remove_suffix(1);
    }
    // -0.0001 rounds to zero and must not keep its sign.
    if (fraction.empty() && integer == "0") {
        negative = false;
    }

    QString text;
    text.reserve(static_cast<qsizetype>(digits.size()) +
                 static_cast<qsizetype>(integer.size()) / 3 + 2);
    if (negative) {
        text += QLatin1Char('-');
    }
    for (std::size_t i = 0; i < integer.size(); ++i) {
        if (i > 0 && (integer.size() - i) % 3 == 0) {
            text += groupSeparator;
        }
        text += QLatin1Char(integer[i]);
    }
    if (!fraction.empty()) {
        text += decimalSeparator;
        text += QLatin1StringView(fraction.data(), static_cast<qsizetype>(fraction.size()));
    }
    return text;
}

QString formatAxisNumber(double value, const QLocale& locale) {
    return formatAxisNumber(value, locale.groupSeparator(), locale.decimalPoint());
}

} // namespace chart
