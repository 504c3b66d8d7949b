// SPDX-License-Identifier: MIT

#include "window/readout_labels.hpp"

#include <QLabel>

std::array<QLabel*, readouts::readoutCount> readoutLabels(const QWidget& form) {
    std::array<QLabel*, readouts::readoutCount> labels{};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        labels.at(i) = form.findChild<QLabel*>(QStringLiteral("Label%1").arg(i + 1),
                                               Qt::FindDirectChildrenOnly);
    }
    return labels;
}
