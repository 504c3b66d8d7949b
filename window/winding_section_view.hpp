// SPDX-License-Identifier: MIT

#pragma once

#include "buildsheet/build_sheet.hpp"

#include <QWidget>

// The core window's cross-section with the coils' builds to scale: bobbin (one chamber or two
// side by side), primary, secondary and wraps, against the 90 % limit a wound coil may take.
// State is the last sheet set; painting only reads it.
class WindingSectionView : public QWidget {
    Q_OBJECT

public:
    explicit WindingSectionView(QWidget* parent = nullptr);

    void setSheet(const buildsheet::BuildSheet& sheet);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    class Mapping;
    void drawWindow(QPainter& painter, const Mapping& map) const;
    void drawCoil(QPainter& painter, const Mapping& map, bool fromRight) const;
    void drawLimit(QPainter& painter, const Mapping& map) const;
    void drawLegend(QPainter& painter, const QRectF& row) const;

    buildsheet::BuildSheet sheet_;
};
