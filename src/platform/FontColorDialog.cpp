#include "FontColorDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace zifarion {

namespace {
struct NamedColor {
    const char16_t* name;
    QRgb rgb;
};

constexpr NamedColor kColors[] = {
    {u"Чёрный", 0x000000},       {u"Бордовый", 0x800000},    {u"Зелёный", 0x008000},
    {u"Оливковый", 0x808000},    {u"Тёмно-синий", 0x000080}, {u"Фиолетовый", 0x800080},
    {u"Сине-зелёный", 0x008080}, {u"Серый", 0x808080},       {u"Серебристый", 0xc0c0c0},
    {u"Красный", 0xff0000},      {u"Салатовый", 0x00ff00},   {u"Жёлтый", 0xffff00},
    {u"Синий", 0x0000ff},        {u"Фуксия", 0xff00ff},      {u"Морская волна", 0x00ffff},
    {u"Белый", 0xffffff},
};

QIcon Swatch(const QColor& color)
{
    QPixmap pixmap(24, 14);
    pixmap.fill(color);
    QPainter painter(&pixmap);
    painter.setPen(Qt::gray);
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return pixmap;
}
} // namespace

namespace {
// The font as the dialog lists it: the family and style the system gives for
// it, in points, so that a font given in pixels starts at its own size and
// style.
QFont AsListed(const QFont& font)
{
    const QFontInfo given(font);
    QFont listed = font;
    listed.setFamily(given.family());
    listed.setStyleName(given.styleName());
    listed.setPointSizeF(given.pointSizeF());
    return listed;
}
} // namespace

FontColorDialog::FontColorDialog(const FontChoice& initial, QWidget* parent)
    : QDialog(parent), m_fontDialog(new QFontDialog(AsListed(initial.font), this)),
      m_colorBox(new QComboBox(this))
{
    setObjectName(QStringLiteral("FontDialog1"));
    setWindowTitle(QCoreApplication::translate("QFontDialog", "Select Font"));
    // Held as a part of this dialog, with this dialog's buttons.
    m_fontDialog->setWindowFlags(Qt::Widget);
    m_fontDialog->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    // Escape in the font part ends the whole dialog, not only that part.
    connect(m_fontDialog, &QDialog::finished, this, &QDialog::done);
    m_fontDialog->installEventFilter(this);
    setupColors(initial.color);

    auto* colorRow = new QFormLayout;
    colorRow->addRow(QStringLiteral("Цвет:"), m_colorBox);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The font part keeps hidden buttons of its own, one of them the default,
    // so OK is made the default that Enter presses in the rest of the dialog.
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_fontDialog);
    layout->addLayout(colorRow);
    layout->addWidget(buttons);
    m_fontDialog->show();
}

void FontColorDialog::setupColors(const QColor& initial)
{
    for (const NamedColor& color : kColors)
        m_colorBox->addItem(Swatch(QColor(color.rgb)), QString::fromUtf16(color.name),
                            QColor(color.rgb));
    // A colour outside the sixteen, given from elsewhere, is kept as it is.
    int index = m_colorBox->findData(initial);
    if (index < 0) {
        m_colorBox->addItem(Swatch(initial), initial.name(), initial);
        index = m_colorBox->count() - 1;
    }
    m_colorBox->setCurrentIndex(index);
    connect(m_colorBox, &QComboBox::currentIndexChanged, this, &FontColorDialog::showSampleColor);
    showSampleColor();
}

// The font dialog's sample, its one centred text, shows the colour too.
void FontColorDialog::showSampleColor()
{
    const QColor color = m_colorBox->currentData().value<QColor>();
    for (QLineEdit* sample : m_fontDialog->findChildren<QLineEdit*>()) {
        if (!(sample->alignment() & Qt::AlignHCenter))
            continue;
        QPalette palette = sample->palette();
        palette.setColor(QPalette::Text, color);
        sample->setPalette(palette);
    }
}

// Enter in the font part, which has no buttons of its own, is OK.
bool FontColorDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_fontDialog && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

FontChoice FontColorDialog::choice() const
{
    return {m_fontDialog->currentFont(), m_colorBox->currentData().value<QColor>()};
}

} // namespace zifarion
