// SPDX-License-Identifier: GPL-3.0-or-later
#include "reportprinter/reportprinter.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextLayout>

#include <algorithm>
#include <memory>

namespace {

// Sizes in points; the device's units are its own dots.
constexpr double titleSize = 16;
constexpr double headingSize = 11.5;
constexpr double textSize = 9;
constexpr double tableSize = 8;
// table() goes down from tableSize in steps of half a point and stops here, after seven sizes at
// most; if the words still do not fit, they are broken.
constexpr double smallestTableSize = 5;
constexpr double cellPadding = 2.5;

// Sets a document from top to bottom, with or without a painter. Without one it only moves m_y and
// m_page, which gives the number of pages or the height of a section. Both ways run through the
// same code, so a step that moves m_y must do so whether or not it draws; otherwise the counted
// pages and the drawn ones differ. Device and document are held by pointer and reference and must
// outlive the object.
class PageSetter
{
public:
    PageSetter(QPagedPaintDevice *device, const StationReportDocument &doc, QPainter *painter, int pages)
        : m_device(device)
        , m_doc(doc)
        , m_painter(painter)
        , m_pages(pages)
        , m_dots(device->logicalDpiY() / 72.0)
    {
        // The paint area in dots, with its origin at the corner inside the margins. At 600 dpi a
        // point is 600 / 72 = 8.33 dots, so the 19.8 points kept for the footer take 165.
        const QRect r = device->pageLayout().paintRectPixels(device->logicalDpiX());
        m_area = QRectF(0, 0, r.width(), r.height() - pt(textSize * 2.2)); // the footer's room below
    }

    // Sets the whole document; the number of pages it took.
    int run()
    {
        QFont title = font(titleSize);
        title.setBold(true);
        paragraph(m_doc.title, title, pt(2));
        paragraph(m_doc.head, font(textSize), pt(10));
        setBlocks();
        // newPage() sets the footer of the page it leaves, so the last page still needs its own.
        footer();
        return m_page;
    }

private:
    void setBlocks()
    {
        for (qsizetype i = 0; i < m_doc.blocks.size(); ++i) {
            const ReportBlock &block = m_doc.blocks.at(i);
            switch (block.kind) {
            case ReportBlock::Kind::Heading: {
                QFont f = font(headingSize);
                f.setBold(true);
                // A section that fits on a page starts on one; a longer one keeps its heading
                // with some lines of what follows.
                const double section = m_measuring ? 0 : sectionHeight(i);
                // For a longer section the room asked for is 11.5 * 1.4 + 9 * 5 = 61.1 points, the
                // heading and about four lines of text. While a section is being measured the
                // height is 0, which always fits.
                keep(section <= m_area.height() ? section : pt(headingSize * 1.4 + textSize * 5));
                m_y += pt(6);
                paragraph(block.text, f, pt(3));
                break;
            }
            case ReportBlock::Kind::Text:
                paragraph(block.text, font(textSize), pt(4));
                break;
            case ReportBlock::Kind::Table:
                table(block.table);
                break;
            case ReportBlock::Kind::Schematic:
                schematic(block.boxes);
                break;
            }
        }
    }

    double pt(double points) const { return points * m_dots; }

    // The height of the section that starts with heading `first`, set on a page of no end.
    double sectionHeight(qsizetype first) const
    {
        StationReportDocument section;
        section.blocks << m_doc.blocks.at(first);
        // A section reaches to the next heading or to the end of the document.
        for (qsizetype i = first + 1; i < m_doc.blocks.size() && m_doc.blocks.at(i).kind != ReportBlock::Kind::Heading; ++i)
            section.blocks << m_doc.blocks.at(i);
        // A second setter without a painter, on the same device so that the fonts measure the
        // same.
        PageSetter measure(m_device, section, nullptr, 0);
        // With this height keep() never finds the page full, so m_y is not set back and ends as
        // the height of the whole section.
        measure.m_area.setHeight(1e12);
        // Keeps setBlocks() from asking for the section's height again at its heading, which would
        // never end.
        measure.m_measuring = true;
        measure.setBlocks();
        return measure.m_y;
    }

    QFont font(double points) const
    {
        QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        f.setPointSizeF(points);
        // Any letter spacing turns the toolkit's ligatures off: "fi" stays two letters that
        // a reader's search and copy find (one ligature glyph they miss).
        f.setLetterSpacing(QFont::AbsoluteSpacing, 1.0 / 32); // the least it keeps (1/64 steps)
        return f;
    }

    bool drawing() const { return m_painter != nullptr; }

    void newPage()
    {
        // Must come before m_page goes up, because the footer shows the number of the page being
        // left.
        footer();
        if (drawing())
            m_device->newPage();
        ++m_page;
        m_y = 0;
    }

    // Room for `height` below, on a new page where this one has not that much left (and is
    // not empty: what is taller than a page starts at the top and breaks).
    void keep(double height)
    {
        // What fills the page exactly still stays on it. With m_y at 0 no page is started, so a
        // block taller than the page cannot leave an empty one behind or loop.
        if (m_y > 0 && m_y + height > m_area.height())
            newPage();
    }

    void footer()
    {
        if (!drawing())
            return;
        const QFont f = font(textSize * 0.85);
        m_painter->setFont(f);
        m_painter->setPen(Qt::black);
        // Starts 9 points below the text area and is 10.8 high, together the 19.8 points the
        // constructor took off the page's height.
        const QRectF line(0, m_area.bottom() + pt(textSize), m_area.width(), pt(textSize * 1.2));
        // The first arg() fills the lowest numbered place in the format, the second the next: %1
        // is this page and %2 the total.
        const QString page = m_doc.pageFormat.arg(m_page).arg(m_pages);
        const QFontMetricsF m(f, m_device);
        // The title is cut with an ellipsis so that at least 12 points stay free before the page
        // number on the same line.
        const QString title = m.elidedText(m_doc.title, Qt::ElideRight, line.width() - m.horizontalAdvance(page) - pt(12));
        m_painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter, title);
        m_painter->drawText(line, Qt::AlignRight | Qt::AlignVCenter, page);
    }

    // `text` wrapped to `width`, at word boundaries where it can be, anywhere where a word is
    // longer than the line (a web address).
    std::unique_ptr<QTextLayout> wrap(const QString &text, const QFont &f, double width, Qt::Alignment align = Qt::AlignLeft) const
    {
        // The device is passed so that the text is measured in its dots; with the screen's metrics
        // the line breaks would not match the print.
        auto layout = std::make_unique<QTextLayout>(text, f, m_device);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setAlignment(align);
        layout->setTextOption(option);
        layout->beginLayout();
        double y = 0;
        // createLine() gives an invalid line once the text is used up, which ends the loop.
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(width);
            // Stacks the lines from 0 downwards. paragraph() relies on these positions when it
            // moves single lines to another page.
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout->endLayout();
        return layout;
    }

    static double height(const QTextLayout &layout)
    {
        return layout.lineCount() == 0 ? 0 : layout.boundingRect().height();
    }

    void paragraph(const QString &text, const QFont &f, double after)
    {
        const auto layout = wrap(text, f, m_area.width());
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            // Asked for each line, so a paragraph can run over the end of a page and is broken
            // between lines.
            keep(line.height());
            if (drawing()) {
                m_painter->setPen(Qt::black);
                // draw() adds the line's own position to the point given, so that is taken off
                // first. A line at 300 in its layout, first on a new page with m_y at 0, is drawn
                // from -300 and lands at 0.
                line.draw(m_painter, QPointF(0, m_y - line.position().y()));
            }
            m_y += line.height();
        }
        // The space after is not checked against the page. Where it passes the end, the next
        // keep() starts a new page and the space is dropped.
        m_y += after;
    }

    // The widest word of `text` and its whole width.
    static std::pair<double, double> widths(const QString &text, const QFontMetricsF &m)
    {
        double word = 0;
        for (const QString &w : text.split(QLatin1Char(' ')))
            word = std::max(word, m.horizontalAdvance(w));
        return { word, m.horizontalAdvance(text) };
    }

    void table(const ReportTable &t)
    {
        // The header sets the number of columns: further cells in a row are ignored, and missing
        // ones are set blank.
        const int columns = int(t.header.size());
        if (columns == 0)
            return;
        // The largest size at which every column's longest word fits; the columns then share
        // what is left by how much more their whole texts want.
        double size = tableSize;
        QList<double> least, wanted;
        const double pad = pt(cellPadding);
        // Everything is measured again at each size. The loop ends at the first size that fits or
        // at smallestTableSize, whichever comes first.
        for (;;) {
            QFont headerFont = font(size);
            headerFont.setBold(true);
            const QFontMetricsF m(font(size), m_device);
            const QFontMetricsF h(headerFont, m_device);
            least = QList<double>(columns, 0);
            wanted = QList<double>(columns, 0);
            // A figure with its unit ("28 V/m") is not broken; words of text and headers are.
            const auto measure = [&](const QStringList &row, const QFontMetricsF &metrics, bool header) {
                for (int c = 0; c < columns && c < row.size(); ++c) {
                    const auto [word, whole] = widths(row.at(c), metrics);
                    // A right-aligned cell such as "28 V/m" needs its whole width as the least, a
                    // left-aligned one only its longest word. Header cells may be broken in either
                    // kind of column.
                    least[c] = std::max(least[c], (t.right.value(c) && !header ? whole : word) + 2 * pad);
                    wanted[c] = std::max(wanted[c], whole + 2 * pad);
                }
            };
            measure(t.header, h, true);
            for (const QStringList &row : t.rows)
                measure(row, m, false);
            double sum = 0;
            for (const double w : least)
                sum += w;
            if (sum <= m_area.width() || size <= smallestTableSize)
                break;
            size -= 0.5;
        }
        double leastSum = 0, wantedSum = 0;
        for (int c = 0; c < columns; ++c) {
            leastSum += least.at(c);
            wantedSum += wanted.at(c);
        }
        QList<double> width(columns, 0);
        // A table that fits at its wanted widths keeps them and may be narrower than the page.
        // Otherwise the room beyond the least widths is shared: with least 100 and 100, wanted 100
        // and 300 and a page of 300, the 100 left over go to the second column, giving 100 and
        // 200. The divisor is above 0 there, as wantedSum is more than the page and leastSum is
        // not. If even the least widths are too much, all shrink in proportion: 200 and 400 become
        // 100 and 200.
        for (int c = 0; c < columns; ++c) {
            if (wantedSum <= m_area.width())
                width[c] = wanted.at(c);
            else if (leastSum <= m_area.width())
                width[c] = least.at(c) + (wanted.at(c) - least.at(c)) * (m_area.width() - leastSum) / (wantedSum - leastSum);
            else
                width[c] = least.at(c) * m_area.width() / leastSum; // words break inside
        }
        const QFont f = font(size);
        QFont bold = f;
        bold.setBold(true);
        struct Row
        {
            // A QTextLayout cannot be copied, so the cells are held by pointer and a Row can only
            // be moved.
            std::vector<std::unique_ptr<QTextLayout>> cells;
            double height = 0;
        };
        const auto rowOf = [&](const QStringList &texts, const QFont &rowFont) {
            Row row;
            for (int c = 0; c < columns; ++c) {
                const Qt::Alignment align = t.right.value(c) ? Qt::AlignRight : Qt::AlignLeft;
                // The padding on both sides comes off again here, since the measured widths
                // include it. value() gives an empty text for a cell the row does not have.
                row.cells.push_back(wrap(texts.value(c), rowFont, width.at(c) - 2 * pad, align));
                // The tallest cell sets the height of the whole row.
                row.height = std::max(row.height, height(*row.cells.back()) + 2 * pad);
            }
            return row;
        };
        const Row header = rowOf(t.header, bold);
        std::vector<Row> rows;
        double total = header.height;
        for (const QStringList &texts : t.rows) {
            rows.push_back(rowOf(texts, f));
            total += rows.back().height;
        }
        // A table that fits on a page is not broken; a longer one repeats its header.
        keep(std::min(total, m_area.height()));
        // Draws at m_y but does not move it. The callers do that, so the count comes out the same
        // when nothing is drawn.
        const auto draw = [&](const Row &row, bool isHeader) {
            if (!drawing())
                return;
            double x = 0;
            double tableWidth = 0;
            for (const double w : width)
                tableWidth += w;
            // Filled first, so that the rule and the text lie on top of the grey.
            if (isHeader)
                m_painter->fillRect(QRectF(0, m_y, tableWidth, row.height), QColor(228, 228, 228));
            m_painter->setPen(QPen(QColor(150, 150, 150), pt(0.4)));
            m_painter->drawLine(QPointF(0, m_y + row.height), QPointF(tableWidth, m_y + row.height));
            m_painter->setPen(Qt::black);
            for (int c = 0; c < columns; ++c) {
                row.cells.at(c)->draw(m_painter, QPointF(x + pad, m_y + pad));
                x += width.at(c);
            }
        };
        keep(header.height);
        draw(header, true);
        m_y += header.height;
        for (const Row &row : rows) {
            // Not left to keep(), because the header has to be set again after the break and takes
            // its height from the new page. A row is moved whole and not split.
            if (m_y + row.height > m_area.height()) {
                newPage();
                draw(header, true);
                m_y += header.height;
            }
            draw(row, false);
            m_y += row.height;
        }
        m_y += pt(6);
    }

    // The line from the transmitter to the antenna: a box for each piece, joined by a line,
    // in rows as wide as the page.
    void schematic(const QList<SchematicBox> &boxes)
    {
        const QFont f = font(tableSize);
        QFont bold = f;
        bold.setBold(true);
        const double pad = pt(3);
        const double gap = pt(14);
        // Limits for the width of a box. A text of 20 points would need 20 + 6 + 1 = 27 and gets
        // 48; one of 150 would need 157, gets 120 and is wrapped.
        const double least = pt(48), most = pt(120);
        struct Placed
        {
            // Points into the caller's list, which stays unchanged while the rows are set.
            const SchematicBox *box;
            std::unique_ptr<QTextLayout> name, detail;
            double width, height;
        };
        std::vector<Placed> placed;
        const QFontMetricsF m(bold, m_device);
        const QFontMetricsF n(f, m_device);
        // Names on one line where the whole line fits the page so; broken at their blanks
        // otherwise, so that fewer rows are needed.
        double natural = -gap;
        // The sum starts at minus one gap, so n boxes count n - 1 gaps: three of 100 with gaps of
        // 14 give -14 + 3 * 114 = 328. The width must be worked out here as in the loop below, or
        // the choice of breaking names would rest on other boxes than those drawn.
        for (const SchematicBox &box : boxes)
            natural += gap + std::clamp(std::max(widths(box.name, m).second, n.horizontalAdvance(box.detail)) + 2 * pad + pt(1), least, most);
        const bool byWords = natural > m_area.width();
        for (const SchematicBox &box : boxes) {
            const auto [word, whole] = widths(box.name, m);
            // Only the name may be narrowed to its longest word; the detail asks for its full
            // width and wraps just where the upper limit cuts it.
            const double text = std::max(byWords ? word : whole, n.horizontalAdvance(box.detail));
            const double w = std::clamp(text + 2 * pad + pt(1), least, most);
            auto name = wrap(box.name, bold, w - 2 * pad, Qt::AlignHCenter);
            auto detail = wrap(box.detail, f, w - 2 * pad, Qt::AlignHCenter);
            // The 18 points for the symbol must match those by which box() moves the antenna's
            // text down.
            const double symbol = box.role == SchematicBox::Role::Antenna ? pt(18) : 0;
            // Worked out before the next line moves the two layouts away.
            const double h = symbol + height(*name) + height(*detail) + 2 * pad;
            placed.push_back({ &box, std::move(name), std::move(detail), w, h });
        }
        // Rows of boxes.
        size_t first = 0;
        m_y += pt(4);
        while (first < placed.size()) {
            // The first box is taken without a check, so each round uses up at least one and the
            // loop ends. Further boxes join while they fit: on a page of 500 with boxes of 120 and
            // gaps of 14 the widths run 120, 254, 388, and the fourth would make 522, so it starts
            // the next row.
            size_t last = first;
            double x = placed.at(first).width;
            double h = placed.at(first).height;
            while (last + 1 < placed.size() && x + gap + placed.at(last + 1).width <= m_area.width()) {
                ++last;
                x += gap + placed.at(last).width;
                h = std::max(h, placed.at(last).height);
            }
            // A row of boxes is kept whole on one page.
            keep(h + pt(4));
            if (drawing()) {
                double bx = 0;
                // Boxes of different heights are centred on this line, so the joining lines run
                // level from box to box.
                const double mid = m_y + h / 2;
                for (size_t i = first; i <= last; ++i) {
                    const Placed &p = placed.at(i);
                    const QRectF r(bx, m_y + (h - p.height) / 2, p.width, p.height);
                    box(p.box->role, r, *p.name, *p.detail, pad);
                    m_painter->setPen(QPen(Qt::black, pt(0.8)));
                    // Between two boxes the line spans the whole gap. After the last box of a row
                    // it is half a gap long, and is drawn only where another row follows.
                    if (i < last || last + 1 < placed.size())
                        m_painter->drawLine(QPointF(r.right(), mid), QPointF(r.right() + (i < last ? gap : gap / 2), mid));
                    // The other half of a broken joint, before the first box of a later row. That
                    // box stands at 0, so the line reaches 7 points to the left of the text area.
                    if (i == first && first > 0)
                        m_painter->drawLine(QPointF(r.left() - gap / 2, mid), QPointF(r.left(), mid));
                    bx += p.width + gap;
                }
            }
            // Outside the drawing branch, so that the counting run moves down by the same amount.
            m_y += h + pt(6);
            first = last + 1;
        }
        m_y += pt(2);
    }

    // Called only while drawing, as it uses m_painter unchecked. `pad` must be the one the layouts
    // were wrapped with, or the texts would not sit centred in the box.
    void box(SchematicBox::Role role, const QRectF &r, const QTextLayout &name, const QTextLayout &detail, double pad)
    {
        using Role = SchematicBox::Role;
        QRectF text = r.adjusted(pad, pad, -pad, -pad);
        // The transmitter's frame is heavier than the others, which tells it from a Part of the
        // same shape.
        m_painter->setPen(QPen(Qt::black, pt(role == Role::Transmitter ? 1.4 : 0.8)));
        m_painter->setBrush(Qt::NoBrush);
        switch (role) {
        case Role::Antenna: {
            // A dipole's symbol over its name.
            const double cx = r.center().x(), top = r.top() + pad;
            // A stem rises from the middle of the box to 8 points below the top, where two arms
            // spread 9 points to each side. There is no frame, so the last of the four lines
            // carries the joint from the box's left edge to the stem.
            m_painter->drawLine(QPointF(cx, r.center().y()), QPointF(cx, top + pt(8)));
            m_painter->drawLine(QPointF(cx, top + pt(8)), QPointF(cx - pt(9), top));
            m_painter->drawLine(QPointF(cx, top + pt(8)), QPointF(cx + pt(9), top));
            m_painter->drawLine(QPointF(r.left(), r.center().y()), QPointF(cx, r.center().y()));
            text.setTop(text.top() + pt(18));
            break;
        }
        case Role::Cable: {
            // Half the height is the most a corner can take, so a low box gets fully round ends
            // and a taller one corners of 6 points.
            const double radius = std::min(r.height() / 2, pt(6));
            m_painter->drawRoundedRect(r, radius, radius);
            break;
        }
        case Role::Part:
        case Role::Transmitter:
            m_painter->drawRect(r);
            break;
        }
        m_painter->setPen(Qt::black);
        name.draw(m_painter, text.topLeft());
        detail.draw(m_painter, QPointF(text.left(), text.top() + height(name)));
    }

    QPagedPaintDevice *m_device;
    const StationReportDocument &m_doc;
    QPainter *m_painter;
    int m_pages;
    double m_dots;
    QRectF m_area;
    // How far down the text area the page is filled, in dots. 0 stands for an empty page, which
    // keep() depends on.
    double m_y = 0;
    int m_page = 1;
    bool m_measuring = false; // a section's height, not its pages
};

} // namespace

// Only the US system gets Letter; the British imperial one gets A4 like the metric system.
QPageSize reportPageSize(const QLocale &locale)
{
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

// The page's size, margins and resolution must be set on the device beforehand and stay as they
// are: both runs take their area from it, and a change between them could make the total in the
// footer wrong.
bool printReport(const StationReportDocument &doc, QPagedPaintDevice *device)
{
    // First to count the pages (the footer says "of N"), then to draw.
    const int pages = PageSetter(device, doc, nullptr, 0).run();
    QPainter painter;
    if (!painter.begin(device))
        return false;
    PageSetter(device, doc, &painter, pages).run();
    // Errors in finishing the output show only here, so the result of end() is passed on.
    return painter.end();
}

QString attachmentName(const QString &stationFileName)
{
    QString name = stationFileName;
    for (QChar &c : name) {
        // Only ASCII letters and digits count as plain. Every other character becomes one
        // underscore, so the length stays the same: "Köln 1.json" turns into "K_ln_1.json".
        const bool plain = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char('-')
            || c == QLatin1Char('_');
        if (!plain)
            c = QLatin1Char('_');
    }
    return name.isEmpty() ? QStringLiteral("station.station") : name;
}

QByteArray reportPdf(const StationReportDocument &doc, const QPageSize &size, const QString &attachment, const QByteArray &station)
{
    QByteArray bytes;
    {
        // The inner block destroys the writer and then the buffer before `bytes` is returned, so
        // nothing still writes into it. The buffer is declared first because the writer uses it to
        // the end.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
        writer.setTitle(doc.title);
        writer.setCreator(programNameAndVersion());
        // Size, margins and resolution come before printReport(), which lays out the pages by
        // them. On A4 the margins leave 210 - 36 = 174 mm of width, about 4110 dots at 600 dpi.
        writer.setPageSize(size);
        writer.setPageMargins(QMarginsF(18, 15, 18, 12), QPageLayout::Millimeter);
        writer.setResolution(600);
        writer.addFileAttachment(attachmentName(attachment), station, QStringLiteral("application/json"));
        // An empty array tells the caller that printing failed; whatever was written so far is
        // dropped.
        if (!printReport(doc, &writer))
            return QByteArray();
    }
    return bytes;
}

SaveResult writeNewReport(const QString &path, const QByteArray &pdf)
{
    return writeNewFile(path, pdf);
}

SaveResult writeReport(const QString &path, const QByteArray &pdf)
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and puts it in place of `path` only in commit(). If
    // opening or writing fails, commit() is not reached and a file already at `path` stays as it
    // was.
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size() || !file.commit())
        return SaveResult::failure({ file.errorString() });
    return path;
}

QByteArray localeReportPdf(const StationReportDocument &doc, const QString &attachment, const QByteArray &station)
{
    return reportPdf(doc, reportPageSize(QLocale()), attachment, station);
}
