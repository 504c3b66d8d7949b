// SPDX-License-Identifier: MIT

#pragma once

#include "buildsheet/build_sheet.hpp"

#include <QWidget>

// The core window's cross-section with the coils' builds to scale (windingSection): bobbin,
// primary and secondary, in one chamber or two, against the 90 % limit a wound coil may take. State
// is the last sheet set; painting only reads it.
class WindingSectionView : public QWidget {
    Q_OBJECT

public:
    explicit WindingSectionView(QWidget* parent = nullptr);

    void setSheet(const buildsheet::BuildSheet& sheet);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    class Mapping;
    void drawLegend(QPainter& painter, const QRectF& row) const;

    buildsheet::BuildSheet sheet_;
};
