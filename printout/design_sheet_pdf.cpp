// SPDX-License-Identifier: MIT

#include "printout/design_sheet_pdf.hpp"

#include "chart/chart_model.hpp"
#include "document/design_report.hpp"
#include "document/output_file.hpp"
#include "document/translated_words.hpp"
#include "printout/winding_section.hpp"

#include <QCoreApplication>
#include <QDate>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <array>
#include <span>
#include <utility>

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

QString stampOf(const DesignSheetPage& page) {
    QString stamp = page.date;
    if (!page.fileName.isEmpty()) {
        stamp += QStringLiteral("   ") + page.fileName;
    }
    return stamp;
}

// The plan's page: the window to scale on paper, in colours that print, light enough to keep
// the black lines and any text over them legible.
constexpr qreal mmPerInch = 25.4;
constexpr qreal drawingWidthPx = 300;
constexpr qreal drawingHeightPx = 470;
constexpr qreal swatchPx = 10;
const QColor paperPrimary(252, 214, 160);
const QColor paperSecondary(160, 200, 238);
const QColor paperBobbin(214, 214, 214);

// Further windings 3 … 8, light enough for the black lines and text over them.
const std::array<QColor, 6> paperFurther{QColor(184, 228, 176), QColor(228, 196, 236),
                                         QColor(250, 240, 150), QColor(176, 230, 228),
                                         QColor(244, 186, 186), QColor(214, 204, 176)};

QColor furtherColour(int winding) {
    return paperFurther.at(static_cast<std::size_t>(winding - 3) % paperFurther.size());
}

QColor paperColour(const SectionBand& band) {
    switch (band.part) {
    case SectionPart::primary:
        return paperPrimary;
    case SectionPart::secondary:
        return paperSecondary;
    case SectionPart::further:
        return furtherColour(band.winding);
    case SectionPart::bobbin:
        break;
    }
    return paperBobbin;
}

QString planText(const std::string& text) {
    return QString::fromStdString(text);
}

// The largest of the standard drawing scales (10 : 1 down to 1 : 100) at which `mm` fits
// into `px`, as a ratio of paper to object.
std::pair<int, int> drawingScale(const QSizeF& mm, const QSizeF& px) {
    constexpr std::array<std::pair<int, int>, 10> scales{
        {{10, 1}, {5, 1}, {2, 1}, {1, 1}, {1, 2}, {1, 5}, {1, 10}, {1, 20}, {1, 50}, {1, 100}}};
    for (const auto& scale : scales) {
        const qreal pxPerMm = dotsPerInch / mmPerInch * scale.first / scale.second;
        if (mm.width() * pxPerMm <= px.width() && mm.height() * pxPerMm <= px.height()) {
            return scale;
        }
    }
    return scales.back();
}

// The window's section to a standard scale, black outlines over light fills, with the scale
// and the window's size under it. Returns the height used.
qreal drawSection(QPainter& painter, const QRectF& area, const SheetPlan& plan) {
    const WindingSection section = windingSection(plan.sheet);
    if (section.window.isEmpty()) {
        return 0;
    }
    const QSizeF mm(section.width, section.window.height());
    const auto [paper, object] = drawingScale(mm, area.size() - QSizeF(0, 2 * rowPx));
    const qreal pxPerMm = dotsPerInch / mmPerInch * paper / object;
    const QPointF origin(area.left() + (area.width() - mm.width() * pxPerMm) / 2, area.top());
    const auto toPage = [&](const QRectF& r) {
        return QRectF(origin + r.topLeft() * pxPerMm, r.size() * pxPerMm);
    };
    painter.save();
    painter.setPen(QPen(Qt::black, 0.75));
    const QFontMetricsF metrics(painter.font());
    const bool numbered = !plan.sheet.further.empty();
    for (const SectionBand& band : section.bands) {
        painter.setBrush(paperColour(band));
        const QRectF drawn = toPage(band.mm);
        painter.drawRect(drawn);
        // Each winding's number where it fits, a tapped one's with a tick at its middle.
        const QString number =
            band.winding > 0 && numbered ? QString::number(band.winding) : QString();
        if (!number.isEmpty() && metrics.horizontalAdvance(number) + 2 <= drawn.width()) {
            painter.drawText(drawn, Qt::AlignCenter | Qt::TextSingleLine, number);
        }
        if (band.tap) {
            const qreal mid = drawn.center().y();
            painter.drawLine(QPointF(drawn.left(), mid), QPointF(drawn.right() + 6, mid));
        }
    }
    painter.setPen(QPen(Qt::black, 0.75, Qt::DashLine));
    for (const qreal x : section.limits) {
        painter.drawLine(origin + QPointF(x * pxPerMm, 0),
                         origin + QPointF(x * pxPerMm, mm.height() * pxPerMm));
    }
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(toPage(section.window));
    painter.restore();
    const qreal below = area.top() + mm.height() * pxPerMm + 4;
    const QString caption =
        QCoreApplication::translate("DesignSheet", "okno c × hw = %1, mierka %2 : %3")
            .arg(planText(plan.plan.window))
            .arg(paper)
            .arg(object);
    painter.drawText(QRectF(area.left(), below, area.width(), rowPx),
                     Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, caption);
    return below + rowPx - area.top();
}

// What each fill and line of the drawing is. Returns the height used.
qreal drawSectionLegend(QPainter& painter, const QRectF& area, const SheetPlan& plan) {
    std::vector<std::pair<QColor, QString>> fills{
        {paperPrimary, QCoreApplication::translate("DesignSheet", "primárne vinutie")},
        {paperSecondary, QCoreApplication::translate("DesignSheet", "sekundárne vinutie")},
    };
    bool tapped = plan.sheet.secondary.tap;
    for (std::size_t j = 0; j < plan.plan.further.size() && j < plan.sheet.further.size(); ++j) {
        const buildsheet::Winding& w = plan.sheet.further[j];
        QString name = planText(plan.plan.further[j].title);
        if (!w.name.empty()) {
            name += QStringLiteral(" – ") + planText(w.name);
        }
        fills.emplace_back(furtherColour(static_cast<int>(j) + 3), name);
        tapped = tapped || w.tap;
    }
    fills.emplace_back(paperBobbin, QCoreApplication::translate("DesignSheet", "kostra cievky"));
    qreal y = area.top();
    const qreal text = area.left() + swatchPx + 8;
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    const auto swatchAt = [&](qreal top) {
        return QRectF(area.left(), top + (rowPx - swatchPx) / 2, swatchPx, swatchPx);
    };
    for (const auto& [colour, name] : fills) {
        painter.setPen(QPen(Qt::black, 0.75));
        painter.setBrush(colour);
        painter.drawRect(swatchAt(y));
        painter.drawText(QRectF(text, y, area.right() - text, rowPx), flags, name);
        y += rowPx;
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawRect(swatchAt(y));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(text, y, area.right() - text, rowPx), flags,
                     QCoreApplication::translate("DesignSheet", "okno jadra"));
    y += rowPx;
    const QRectF swatch = swatchAt(y);
    painter.setPen(QPen(Qt::black, 0.75, Qt::DashLine));
    painter.drawLine(QPointF(swatch.center().x(), swatch.top()),
                     QPointF(swatch.center().x(), swatch.bottom()));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(text, y, area.right() - text, rowPx), flags,
                     QCoreApplication::translate("DesignSheet", "hranica 90 % šírky okna"));
    if (tapped) {
        y += rowPx;
        const QRectF tick = swatchAt(y);
        painter.drawLine(QPointF(tick.left(), tick.center().y()),
                         QPointF(tick.right(), tick.center().y()));
        painter.drawText(QRectF(text, y, area.right() - text, rowPx), flags,
                         QCoreApplication::translate("DesignSheet", "stredná odbočka vinutia"));
    }
    painter.setBrush(Qt::NoBrush);
    return y + rowPx - area.top();
}

// A section of the plan under its heading: the caption with its symbol in one column, wide
// enough for the longest, the value in the next; a line of words alone across both. Returns
// the height used.
qreal drawPlanSection(QPainter& painter, const QRectF& area, const readouts::PlanSection& section) {
    qreal y = area.top();
    y += drawHeading(painter, area.left(), y, area.width(), planText(section.title));
    const auto left = [](const readouts::PlanLine& line) {
        return line.symbol.empty() ? planText(line.caption)
                                   : planText(line.caption + " " + line.symbol);
    };
    const QFontMetricsF metrics(painter.font());
    qreal captionWidth = 0;
    for (const readouts::PlanLine& line : section.lines) {
        if (!line.value.empty()) {
            captionWidth = std::max(captionWidth, metrics.horizontalAdvance(left(line)));
        }
    }
    captionWidth = std::min(captionWidth + 10, area.width() * 0.62);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    for (const readouts::PlanLine& line : section.lines) {
        if (line.value.empty()) {
            painter.drawText(QRectF(area.left(), y, area.width(), rowPx), flags, left(line));
        } else {
            painter.drawText(QRectF(area.left(), y, captionWidth, rowPx), flags, left(line));
            painter.drawText(
                QRectF(area.left() + captionWidth, y, area.width() - captionWidth, rowPx), flags,
                planText(line.value));
        }
        painter.setPen(QPen(Qt::lightGray, 0.5));
        painter.drawLine(QPointF(area.left(), y + rowPx), QPointF(area.right(), y + rowPx));
        painter.setPen(Qt::black);
        y += rowPx;
    }
    return y - area.top();
}

// The symbols on the plan's page, each with what it stands for: the sheet's own lines with
// their descriptions from the sheet, then the plan's own symbols.
std::vector<std::pair<QString, QString>> planSymbols() {
    static constexpr std::array<const char*, 10> sheetSymbols{"d1", "d2", "d1iz", "d2iz", "a",
                                                              "b",  "c",  "hw",   "R1",   "R2"};
    static constexpr std::array<std::pair<const char*, const char*>, 7> planOwn{{
        {"N1, N2", QT_TRANSLATE_NOOP("PlanSymbols", "závity vinutia spolu")},
        {"N1/N2", QT_TRANSLATE_NOOP("PlanSymbols", "pomer závitov, napätí naprázdno U1/U20")},
        {"ℓ", QT_TRANSLATE_NOOP("PlanSymbols", "dĺžka drôtu cievky bez vývodov")},
        {"kFe", QT_TRANSLATE_NOOP("PlanSymbols", "činiteľ plnenia železa: podiel ocele vo zväzku")},
        {"z", QT_TRANSLATE_NOOP("PlanSymbols", "závity")},
        {"⌈x⌉", QT_TRANSLATE_NOOP("PlanSymbols", "x zaokrúhlené nahor")},
        {"E, U, I", QT_TRANSLATE_NOOP("PlanSymbols", "tvary plechov jadra")},
    }};
    const readouts::SheetWords words = translatedSheetWords();
    std::vector<std::pair<QString, QString>> out;
    out.reserve(sheetSymbols.size() + planOwn.size());
    for (const char* symbol : sheetSymbols) {
        out.emplace_back(QString::fromUtf8(symbol),
                         QString::fromStdString(readouts::sheetLineDescription(symbol, words)));
    }
    // The turns' unit is the sheet's word, as the plan's values show it.
    const QString turns = QString::fromStdString(words.turnsUnit);
    for (const auto& [symbol, description] : planOwn) {
        const bool unit = std::string_view(symbol) == readouts::SheetWords{}.turnsUnit;
        out.emplace_back(unit ? turns : QString::fromUtf8(symbol),
                         QCoreApplication::translate("PlanSymbols", description));
    }
    return out;
}

// The page's content from the top of `area`: title and stamp, the drawing beside its legend,
// the core and what to measure, then the windings two side by side, further ones on a new page
// where the page is full. Returns the height used on the last page.
qreal drawPlan(QPainter& painter, QPagedPaintDevice& device, const QRectF& area,
               const DesignSheetPage& page) {
    const readouts::WindingPlan& plan = page.plan.plan;
    qreal y = area.top();
    painter.setFont(pageFont(titlePx, true));
    painter.drawText(QRectF(area.left(), y, area.width(), titlePx * 1.5),
                     Qt::AlignLeft | Qt::AlignVCenter, planText(plan.title));
    y += titlePx * 1.5;
    painter.setFont(pageFont(textPx));
    painter.drawText(QRectF(area.left(), y, area.width(), rowPx), Qt::AlignLeft | Qt::AlignVCenter,
                     page.program + QStringLiteral("   ") + stampOf(page));
    y += rowPx + gapPx;

    const qreal beside = area.left() + drawingWidthPx + 2 * gapPx;
    const qreal besideWidth = area.right() - beside;
    const qreal drawing =
        drawSection(painter, QRectF(area.left(), y, drawingWidthPx, drawingHeightPx), page.plan);
    qreal right = y;
    right += drawSectionLegend(painter, QRectF(beside, right, besideWidth, 0), page.plan) + gapPx;
    right += drawPlanSection(painter, QRectF(beside, right, besideWidth, 0), plan.core) + gapPx;
    right += drawPlanSection(painter, QRectF(beside, right, besideWidth, 0), plan.measure);
    y = std::max(y + drawing, right) + gapPx;

    const qreal half = (area.width() - 2 * gapPx) / 2;
    std::vector<const readouts::PlanSection*> windings{&plan.primary, &plan.secondary};
    for (const readouts::PlanSection& section : plan.further) {
        windings.push_back(&section);
    }
    const auto heightOf = [](const readouts::PlanSection* section) {
        return section == nullptr ? 0.0 : rowPx * static_cast<qreal>(section->lines.size() + 1);
    };
    for (std::size_t i = 0; i < windings.size(); i += 2) {
        const readouts::PlanSection* first = windings[i];
        const readouts::PlanSection* second = i + 1 < windings.size() ? windings[i + 1] : nullptr;
        if (i > 0) {
            y += gapPx;
            if (y + std::max(heightOf(first), heightOf(second)) > area.bottom()) {
                device.newPage();
                y = area.top();
            }
        }
        qreal used = drawPlanSection(painter, QRectF(area.left(), y, half, 0), *first);
        if (second != nullptr) {
            used = std::max(
                used, drawPlanSection(painter, QRectF(area.left() + half + 2 * gapPx, y, half, 0),
                                      *second));
        }
        y += used;
    }
    return y - area.top();
}

} // namespace

// The symbols a page uses, in two columns under a rule that keeps them apart from the page's
// content: the symbol, then what it stands for. Returns the height used.
qreal drawSymbolLegend(QPainter& painter, const QRectF& area,
                       const std::vector<std::pair<QString, QString>>& symbols) {
    painter.setPen(QPen(Qt::black, 0.75));
    painter.drawLine(area.topLeft(), area.topRight());
    painter.setPen(Qt::black);
    qreal y = area.top() + 4;
    y += drawHeading(painter, area.left(), y, area.width(),
                     QCoreApplication::translate("DesignSheet", "Značky na tejto strane"));
    const QFontMetricsF metrics(painter.font());
    qreal symbolWidth = 0;
    for (const auto& entry : symbols) {
        symbolWidth = std::max(symbolWidth, metrics.horizontalAdvance(entry.first));
    }
    symbolWidth += 10;
    // One entry a row across the page, a long description wrapped onto the next line.
    const qreal textWidth = area.width() - symbolWidth;
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const qreal lead = (rowPx - metrics.height()) / 2;
    for (const auto& [symbol, description] : symbols) {
        const QRectF text = metrics.boundingRect(QRectF(0, 0, textWidth, 1000), flags, description);
        const qreal height = std::max(rowPx, text.height() + 2 * lead);
        painter.drawText(QRectF(area.left(), y + lead, symbolWidth, height), flags, symbol);
        painter.drawText(QRectF(area.left() + symbolWidth, y + lead, textWidth, height), flags,
                         description);
        y += height;
    }
    return y - area.top();
}

DesignSheetPage designSheetPage(const DesignReport& report, const QString& fileName,
                                SheetPlan plan) {
    return {report.title,    QDate::currentDate().toString(Qt::ISODate),
            fileName,        report.readouts,
            report.appendix, std::move(plan)};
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
    painter.drawText(QRectF(marginPx, y, width, rowPx), Qt::AlignLeft | Qt::AlignVCenter,
                     stampOf(page));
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
    if (page.plan.plan.title.empty()) {
        return;
    }
    device.newPage();
    const QRectF area(marginPx, marginPx, width, device.height() - 2 * marginPx);
    qreal used = drawPlan(painter, device, area, page);
    const std::vector<std::pair<QString, QString>> symbols = planSymbols();
    // With further windings, the legend's own page when it would run off this one (one row a
    // symbol at the least); a design of two windings keeps its one page.
    if (!page.plan.sheet.further.empty() &&
        used + 2 * gapPx + rowPx * static_cast<qreal>(symbols.size() + 2) > area.height()) {
        device.newPage();
        used = -2 * gapPx;
    }
    drawSymbolLegend(painter, QRectF(area.left(), area.top() + used + 2 * gapPx, width, 0),
                     symbols);
}

QString writeDesignSheetPdf(OutputFile& file, const DesignSheetPage& page,
                            const SheetChart& chart) {
    {
        QPdfWriter writer(&file.device());
        writer.setResolution(dotsPerInch);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(page.program);
        writer.setCreator(page.program);
        paintDesignSheet(writer, page, chart);
    }
    if (file.commit()) {
        return {};
    }
    return file.isStandardOutput()
               ? QCoreApplication::translate("DesignSheet",
                                             "PDF sa nepodarilo zapísať na štandardný výstup: %1.")
                     .arg(file.errorString())
               : QCoreApplication::translate("DesignSheet", "PDF „%1“ sa nedá zapísať: %2")
                     .arg(file.target().fileName(), file.errorString());
}

QString writeDesignSheetPdf(const NativePath& path, const DesignSheetPage& page,
                            const SheetChart& chart, const NativePath& design) {
    OutputFile file(path);
    if (!design.isEmpty()) {
        file.protect(design);
    }
    return writeDesignSheetPdf(file, page, chart);
}
