/*
 * Carries out the program's requests to the desktop with Qt's dialogs, printer and clipboard. Each
 * dialog lives on the stack and runs until the user closes it, so a call returns with the answer
 * in hand. Where the user can back out of giving a text, file name or font, the answer is nullopt,
 * which keeps cancelling apart from an empty or unchanged value.
 */
#include "DesktopPlatform.h"

#include "FontColorDialog.h"
#include "LinePrinter.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>

namespace zifarion {

namespace {
QMessageBox::StandardButton Ask(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, kApplicationTitle, text, buttons, parent);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

// "pdf" for a filter such as "Документ PDF (*.pdf)".
QString FilterSuffix(const QString& filter)
{
    const qsizetype star = filter.indexOf(QStringLiteral("(*."));
    if (star < 0)
        return QString();
    // The search starts at the suffix's first letter and stops at a space, semicolon or bracket,
    // so "(*.jpg *.jpeg)" gives "jpg". For "Документ PDF (*.pdf)" star is 13 and end is 19, so
    // three letters are taken from 16. Without an end mark, -1 takes the rest.
    const qsizetype end = filter.indexOf(QRegularExpression(QStringLiteral("[ );]")), star + 3);
    return filter.mid(star + 3, end < 0 ? -1 : end - star - 3);
}
} // namespace

void DesktopPlatform::showWarning(QWidget* parent, const QString& text)
{
    Ask(parent, QMessageBox::Warning, text, QMessageBox::Ok);
}

void DesktopPlatform::showError(QWidget* parent, const QString& text)
{
    Ask(parent, QMessageBox::Critical, text, QMessageBox::Ok);
}

bool DesktopPlatform::confirm(QWidget* parent, const QString& text)
{
    // Closing the box or pressing Escape counts as No, since Qt takes the single button with the
    // No role for the escape button.
    return Ask(parent, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

std::optional<QString> DesktopPlatform::askText(QWidget* parent, const QString& question,
                                                const QString& initial)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(kApplicationTitle);
    dialog.setLabelText(question);
    // Makes the dialog use a text box of several lines; this has to come before the loop below,
    // which looks for that box among the dialog's children.
    dialog.setOption(QInputDialog::UsePlainTextEditForTextInput);
    dialog.setTextValue(initial);
    // Tab leaves the text for the buttons, so that the keyboard alone gets to «OK».
    for (QPlainTextEdit* text : dialog.findChildren<QPlainTextEdit*>())
        text->setTabChangesFocus(true);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

std::optional<SaveChoice> DesktopPlatform::saveFileName(QWidget* parent, const QString& filter,
                                                        const QString& defaultSuffix,
                                                        const QString& folder)
{
    // The caller asks before it replaces a file, so the dialog does not. A
    // dialog in a folder that is not there would join a typed path to it.
    QFileDialog dialog(parent, QString(), QFileInfo(folder).isDir() ? folder : QDir::homePath());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(filter);
    // Holds for the filter shown at first; the handler below replaces it when the user picks
    // another one.
    dialog.setDefaultSuffix(defaultSuffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // A name typed without an extension takes the one of the type chosen.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& chosenFilter) {
                         const QString suffix = FilterSuffix(chosenFilter);
                         // A filter such as "(*)" names no suffix, and the one set before then
                         // stays.
                         if (!suffix.isEmpty())
                             dialog.setDefaultSuffix(suffix);
                     });
    // The list is checked before constFirst(), which must not be called on an empty one.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // The filter goes back with the name, so that the caller can tell which type was chosen even
    // when the typed extension says something else.
    return SaveChoice{dialog.selectedFiles().constFirst(), dialog.selectedNameFilter()};
}

std::optional<FontChoice> DesktopPlatform::chooseFont(QWidget* parent, const FontChoice& initial)
{
    FontColorDialog dialog(initial, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

bool DesktopPlatform::printLines(const QStringList& lines, const QFont& font)
{
    return PrintLines(lines, font);
}

void DesktopPlatform::printPreview(QWidget* parent, const QPageLayout& layout,
                                   const PagePainter& paint)
{
    // Declared before the dialog, which holds a pointer to it, and so destroyed after it.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(layout);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Предварительный просмотр"));
    // The signal comes whenever the preview has to be drawn anew, after a change of page settings
    // for instance, so `paint` may run several times and must draw the whole document each time.
    // It gets the resolution of the printer it draws on. Holding `paint` by reference is enough,
    // because exec() returns before this method does.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter* shown) { paint(*shown, shown->resolution()); });
    dialog.exec();
}

QDate DesktopPlatform::today()
{
    // The date by the computer's local time zone, not UTC.
    return QDate::currentDate();
}

void DesktopPlatform::copyText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

} // namespace zifarion
