#include "ReportPdf.h"

#include "CyrillicFont.h"

#include "core/Error.h"
#include "textlib/ReportLines.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <memory>
#include <vector>

namespace zifarion {

namespace {
constexpr int kResolution = 300;
const QMarginsF kMarginsMm(25, 20, 20, 15);
constexpr qreal kFooterPointSize = 9;

// A line of the library that is all capitals, such as "ЧИСЛО СУДЬБЫ 4".
bool IsHeading(const QString& line)
{
    bool anyLetter = false;
    for (const QChar c : line) {
        if (c.isLower())
            return false;
        anyLetter = anyLetter || c.isLetter();
    }
    return anyLetter;
}

// Sizes given in screen pixels mean nothing on paper; a pixel is 1/96 inch.
QFont OnPaper(QFont font)
{
    if (font.pointSizeF() <= 0)
        font.setPointSizeF(font.pixelSize() * 72.0 / 96.0);
    return font;
}

// A line of text, or a row of a table when `cells` is set.
struct PlacedLine {
    const QTextLayout* layout;
    int line;
    qreal top;
    const QList<ReportTableCell>* cells = nullptr;
    qreal height = 0;
};

// Lays the paragraphs out on pages of the given size, line by line, so that a
// long paragraph may go on over the page break.
class PageLayout {
public:
    PageLayout(QPaintDevice* device, qreal width, qreal height)
        : m_device(device), m_width(width), m_height(height)
    {}

    void add(const QString& text, const QFont& font)
    {
        auto layout = std::make_unique<QTextLayout>(text, font, m_device);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout->setTextOption(option);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(m_width);
            if (m_pages.empty() || m_top + line.height() > m_height) {
                m_pages.emplace_back();
                m_top = 0;
            }
            line.setPosition({0, 0});
            m_pages.back().push_back({layout.get(), line.lineNumber(), m_top});
            m_top += line.height();
        }
        layout->endLayout();
        m_layouts.push_back(std::move(layout));
    }

    // A row of a table is never split over a page break.
    void addRow(const QList<ReportTableCell>& cells, qreal height)
    {
        if (m_pages.empty() || m_top + height > m_height) {
            m_pages.emplace_back();
            m_top = 0;
        }
        m_pages.back().push_back({nullptr, 0, m_top, &cells, height});
        m_top += height;
    }

    const std::vector<std::vector<PlacedLine>>& pages() const { return m_pages; }

private:
    QPaintDevice* m_device;
    qreal m_width;
    qreal m_height;
    qreal m_top = 0;
    std::vector<std::unique_ptr<QTextLayout>> m_layouts;
    std::vector<std::vector<PlacedLine>> m_pages;
};

// Each cell a box of an equal share of the width: its colour, its frame, the
// corner text at the top left and the middle text centred in a larger size.
void DrawTableRow(QPainter& painter, const PlacedLine& row, qreal width, const QFont& cornerFont,
                  const QFont& middleFont)
{
    const qreal cellWidth = width / static_cast<qreal>(row.cells->size());
    const qreal inset = cornerFont.pointSizeF() * painter.device()->logicalDpiY() / 144.0;
    for (qsizetype i = 0; i < row.cells->size(); ++i) {
        const ReportTableCell& cell = (*row.cells)[i];
        const QRectF box(static_cast<qreal>(i) * cellWidth, row.top, cellWidth, row.height);
        painter.fillRect(box, cell.fill);
        painter.drawRect(box);
        painter.setFont(cornerFont);
        painter.drawText(box.adjusted(inset, inset / 2, -inset, -inset),
                         Qt::AlignLeft | Qt::AlignTop, cell.corner);
        painter.setFont(middleFont);
        painter.drawText(box, Qt::AlignCenter, cell.middle);
    }
}

void DrawPageNumber(QPainter& painter, const QRectF& page, int number, int count)
{
    painter.drawText(page, Qt::AlignHCenter | Qt::AlignBottom,
                     QStringLiteral("%1 из %2").arg(number).arg(count));
}
} // namespace

QString ReportTitle::text() const
{
    const QString first = QStringLiteral("%1, %2").arg(name, birthDate);
    if (secondName.isEmpty())
        return first;
    return QStringLiteral("%1 и %2, %3").arg(first, secondName, secondBirthDate);
}

QFont ReportFont()
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(16);
    return font;
}

QPageLayout ReportPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, kMarginsMm,
                       QPageLayout::Millimeter);
}

int PaintReport(QPagedPaintDevice& device, int resolution, const ReportTitle& title,
                const QString& reportText, const QFont& font, const QColor& color,
                const ReportTable* table)
{
    const QFont textFont = OnPaper(WithCyrillic(font));
    // Without one, every letter of the report would be an empty box.
    if (!HasCyrillic(textFont))
        throw Error(QStringLiteral("no font with Cyrillic letters is installed"));
    QFont headingFont = textFont;
    headingFont.setBold(true);
    // Larger but not bold, so that bold stays the mark of the headings.
    QFont titleFont = textFont;
    titleFont.setPointSizeF(textFont.pointSizeF() * 1.25);
    QFont cellFont = titleFont;
    cellFont.setBold(true);
    QFont footerFont = textFont;
    footerFont.setPointSizeF(kFooterPointSize);

    // The painter's origin is the corner of the area inside the margins.
    const QRectF page({0, 0}, device.pageLayout().paintRectPixels(resolution).size());
    const qreal footer = 2 * QFontMetricsF(footerFont, &device).height();
    PageLayout layout(&device, page.width(), page.height() - footer);
    layout.add(title.text(), titleFont);
    if (!title.subject.isEmpty())
        layout.add(title.subject, titleFont);
    layout.add(QString(), textFont);
    QList<ReportTableCell> heads;
    if (table) {
        for (const QString& head : table->heads)
            heads.append({QString(), head, Qt::white});
        const qreal lineHeight = QFontMetricsF(textFont, &device).height();
        layout.addRow(heads, 1.5 * lineHeight);
        for (const QList<ReportTableCell>& row : table->rows)
            layout.addRow(row, 3 * lineHeight);
        layout.add(QString(), textFont);
    }
    for (const QString& line : ReportLines(reportText))
        layout.add(line, IsHeading(line) ? headingFont : textFont);

    QPainter painter(&device);
    painter.setPen(color);
    const auto& pages = layout.pages();
    const int count = static_cast<int>(pages.size());
    for (int number = 1; number <= count; ++number) {
        if (number > 1)
            device.newPage();
        for (const PlacedLine& placed : pages[static_cast<std::size_t>(number - 1)]) {
            if (placed.cells)
                DrawTableRow(painter, placed, page.width(), textFont, cellFont);
            else
                placed.layout->lineAt(placed.line).draw(&painter, {0, placed.top});
        }
        painter.setFont(footerFont);
        DrawPageNumber(painter, page, number, count);
    }
    painter.end();
    return count;
}

QByteArray ReportPdf(const ReportTitle& title, const QString& reportText, const QFont& font,
                     const QColor& color, const ReportTable* table)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kResolution);
    writer.setPageLayout(ReportPageLayout());
    writer.setTitle(title.text());
    writer.setCreator(QStringLiteral("Zifarion"));
    PaintReport(writer, kResolution, title, reportText, font, color, table);
    return bytes;
}

} // namespace zifarion
