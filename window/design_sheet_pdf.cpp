// SPDX-License-Identifier: MIT

#include "window/design_sheet_pdf.hpp"

#include "chart/chart_model.hpp"
#include "document/atomic_file.hpp"
#include "document/design_report.hpp"

#include <QCoreApplication>
#include <QDate>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <span>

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

// Rows as a table in columns, top to bottom then left to right: the quantity in one cell,
// the value with its unit in the next, a row of words alone across both; a hairline under
// each row. Returns the height used.
qreal drawColumns(QPainter& painter, const QRectF& area, std::span<const readouts::ReadoutRow> rows,
                  int columns) {
    const auto count = static_cast<int>(rows.size());
    const int perColumn = (count + columns - 1) / columns;
    const qreal width = area.width() / columns;
    const QPen text = painter.pen();
    for (int i = 0; i < count; ++i) {
        const readouts::ReadoutRow& row = rows[static_cast<std::size_t>(i)];
        const int column = i / perColumn;
        const int place = i % perColumn;
        const QRectF cell(area.left() + column * width, area.top() + place * rowPx, width - 12,
                          rowPx);
        const int flags = Qt::AlignVCenter | Qt::TextSingleLine;
        if (row.symbol.empty()) {
            painter.drawText(cell, flags | Qt::AlignLeft, rowText(row));
        } else {
            const QRectF quantity(cell.left(), cell.top(), cell.width() * 0.55, rowPx);
            const QRectF value(quantity.right(), cell.top(), cell.width() * 0.45, rowPx);
            painter.drawText(quantity, flags | Qt::AlignLeft, rowQuantity(row));
            painter.drawText(value, flags | Qt::AlignLeft, rowValue(row));
        }
        painter.setPen(QPen(Qt::lightGray, 0.5));
        painter.drawLine(cell.bottomLeft(), cell.bottomRight());
        painter.setPen(text);
    }
    return perColumn * rowPx;
}

qreal drawHeading(QPainter& painter, qreal x, qreal y, qreal width, const QString& text) {
    painter.setFont(pageFont(textPx, true));
    painter.drawText(QRectF(x, y, width, rowPx), Qt::AlignLeft | Qt::AlignVCenter, text);
    painter.setFont(pageFont(textPx));
    return rowPx;
}

// The chart at its screen proportions, scaled to the width it is given.
qreal drawChart(QPainter& painter, const QRectF& area, const SheetChart& chart) {
    const QSize size = chart.size.isEmpty() ? QSize(537, 273) : chart.size;
    const qreal scale = area.width() / size.width();
    painter.save();
    painter.translate(area.topLeft());
    painter.scale(scale, scale);
    chart.model.render(painter, QRect(QPoint(0, 0), size), chart.context);
    painter.restore();
    return size.height() * scale;
}

} // namespace

DesignSheetPage designSheetPage(const DesignReport& report, const QString& fileName) {
    return {report.title, QDate::currentDate().toString(Qt::ISODate), fileName, report.readouts,
            report.appendix};
}

void paintDesignSheet(QPagedPaintDevice& device, const DesignSheetPage& page,
                      const SheetChart& chart) {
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
    if (!page.buildSheet.empty()) {
        y += drawHeading(painter, marginPx, y, width, rowText(page.buildSheet.front()));
        drawColumns(painter, QRectF(marginPx, y, width, 0), std::span(page.buildSheet).subspan(1),
                    sheetColumns);
    }
}

QString writeDesignSheetPdf(const NativePath& path, const DesignSheetPage& page,
                            const SheetChart& chart) {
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
