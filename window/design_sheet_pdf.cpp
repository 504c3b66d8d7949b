// SPDX-License-Identifier: MIT

#include "window/design_sheet_pdf.hpp"

#include "chart/tchart.hpp"
#include "window/atomic_file.hpp"

#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

namespace {

constexpr int dotsPerInch = 96;
constexpr qreal marginPx = 48; // half an inch
constexpr int titlePx = 18;
constexpr int textPx = 12;
constexpr qreal rowPx = 16;
constexpr qreal gapPx = 14;
constexpr int readoutColumns = 2;
constexpr int sheetColumns = 3;

QFont pageFont(int pixels, bool bold = false) {
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Lines as a table in columns, top to bottom then left to right: the quantity before its
// first " = " in one cell, the value in the next, a hairline under each row. Returns the
// height used.
qreal drawColumns(QPainter& painter, const QRectF& area, const QStringList& lines, int columns) {
    const auto rows = static_cast<int>((lines.size() + columns - 1) / columns);
    const qreal width = area.width() / columns;
    const QLatin1String equals(" = ");
    const QPen text = painter.pen();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto column = static_cast<int>(i / rows);
        const auto row = static_cast<int>(i % rows);
        const QRectF cell(area.left() + column * width, area.top() + row * rowPx, width - 12,
                          rowPx);
        const qsizetype split = lines[i].indexOf(equals);
        const int flags = Qt::AlignVCenter | Qt::TextSingleLine;
        if (split < 0) {
            painter.drawText(cell, flags | Qt::AlignLeft, lines[i]);
        } else {
            const QRectF quantity(cell.left(), cell.top(), cell.width() * 0.55, rowPx);
            const QRectF value(quantity.right(), cell.top(), cell.width() * 0.45, rowPx);
            painter.drawText(quantity, flags | Qt::AlignLeft, lines[i].left(split));
            painter.drawText(value, flags | Qt::AlignLeft, lines[i].mid(split + equals.size()));
        }
        painter.setPen(QPen(Qt::lightGray, 0.5));
        painter.drawLine(cell.bottomLeft(), cell.bottomRight());
        painter.setPen(text);
    }
    return rows * rowPx;
}

qreal drawHeading(QPainter& painter, qreal x, qreal y, qreal width, const QString& text) {
    painter.setFont(pageFont(textPx, true));
    painter.drawText(QRectF(x, y, width, rowPx), Qt::AlignLeft | Qt::AlignVCenter, text);
    painter.setFont(pageFont(textPx));
    return rowPx;
}

// The chart at its screen proportions, scaled to the width it is given.
qreal drawChart(QPainter& painter, const QRectF& area, const TChart& chart) {
    const QSize size = chart.size().isEmpty() ? QSize(537, 273) : chart.size();
    const qreal scale = area.width() / size.width();
    painter.save();
    painter.translate(area.topLeft());
    painter.scale(scale, scale);
    chart.Render(painter, QRect(QPoint(0, 0), size));
    painter.restore();
    return size.height() * scale;
}

} // namespace

void paintDesignSheet(QPagedPaintDevice& device, const DesignSheetPage& page, const TChart& chart) {
    QPainter painter(&device);
    painter.setPen(Qt::black);
    const qreal width = device.width() - 2 * marginPx;
    qreal y = marginPx;

    painter.setFont(pageFont(titlePx, true));
    painter.drawText(QRectF(marginPx, y, width, titlePx * 1.5), Qt::AlignLeft | Qt::AlignVCenter,
                     page.program);
    y += titlePx * 1.5;
    painter.setFont(pageFont(textPx));
    QString stamp = page.date;
    if (!page.fileName.isEmpty()) {
        stamp += QStringLiteral("   ") + page.fileName;
    }
    painter.drawText(QRectF(marginPx, y, width, rowPx), Qt::AlignLeft | Qt::AlignVCenter, stamp);
    y += rowPx + gapPx;

    y += drawColumns(painter, QRectF(marginPx, y, width, 0), page.readouts, readoutColumns);
    y += gapPx;
    y += drawChart(painter, QRectF(marginPx, y, width, 0), chart);
    y += gapPx;
    if (!page.buildSheet.isEmpty()) {
        y += drawHeading(painter, marginPx, y, width, page.buildSheet.first());
        drawColumns(painter, QRectF(marginPx, y, width, 0), page.buildSheet.mid(1), sheetColumns);
    }
}

QString writeDesignSheetPdf(const NativePath& path, const DesignSheetPage& page,
                            const TChart& chart) {
    AtomicFile file(path);
    const auto failed = [&] {
        return QCoreApplication::translate("DesignSheet", "PDF „%1“ sa nedá zapísať: %2")
            .arg(path.fileName(), file.errorString());
    };
    if (!file.open()) {
        return failed();
    }
    {
        QPdfWriter writer(&file.device());
        writer.setResolution(dotsPerInch);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(page.program);
        writer.setCreator(page.program);
        paintDesignSheet(writer, page, chart);
    }
    return file.commit() ? QString() : failed();
}
