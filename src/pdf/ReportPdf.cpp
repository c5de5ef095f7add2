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

struct PlacedLine {
    const QTextLayout* layout;
    int line;
    qreal top;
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

    const std::vector<std::vector<PlacedLine>>& pages() const { return m_pages; }

private:
    QPaintDevice* m_device;
    qreal m_width;
    qreal m_height;
    qreal m_top = 0;
    std::vector<std::unique_ptr<QTextLayout>> m_layouts;
    std::vector<std::vector<PlacedLine>> m_pages;
};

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
                const QString& reportText, const QFont& font, const QColor& color)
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
    QFont footerFont = textFont;
    footerFont.setPointSizeF(kFooterPointSize);

    // The painter's origin is the corner of the area inside the margins.
    const QRectF page({0, 0}, device.pageLayout().paintRectPixels(resolution).size());
    const qreal footer = 2 * QFontMetricsF(footerFont, &device).height();
    PageLayout layout(&device, page.width(), page.height() - footer);
    layout.add(title.text(), titleFont);
    layout.add(QString(), textFont);
    for (const QString& line : ReportLines(reportText))
        layout.add(line, IsHeading(line) ? headingFont : textFont);

    QPainter painter(&device);
    painter.setPen(color);
    painter.setFont(footerFont);
    const auto& pages = layout.pages();
    const int count = static_cast<int>(pages.size());
    for (int number = 1; number <= count; ++number) {
        if (number > 1)
            device.newPage();
        for (const PlacedLine& placed : pages[static_cast<std::size_t>(number - 1)])
            placed.layout->lineAt(placed.line).draw(&painter, {0, placed.top});
        DrawPageNumber(painter, page, number, count);
    }
    painter.end();
    return count;
}

QByteArray ReportPdf(const ReportTitle& title, const QString& reportText, const QFont& font,
                     const QColor& color)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kResolution);
    writer.setPageLayout(ReportPageLayout());
    writer.setTitle(title.text());
    writer.setCreator(QStringLiteral("Zifarion"));
    PaintReport(writer, kResolution, title, reportText, font, color);
    return bytes;
}

} // namespace zifarion
