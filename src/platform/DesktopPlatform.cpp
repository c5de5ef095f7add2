#include "DesktopPlatform.h"

#include "FontColorDialog.h"

#include <QFileDialog>
#include <QMessageBox>

namespace zifarion {

namespace {
QMessageBox::StandardButton Ask(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, kApplicationTitle, text, buttons, parent);
    return static_cast<QMessageBox::StandardButton>(box.exec());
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
    return Ask(parent, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

std::optional<QString> DesktopPlatform::saveFileName(QWidget* parent, const QString& filter,
                                                     const QString& defaultSuffix,
                                                     const QString& folder)
{
    // The caller asks before it replaces a file, so the dialog does not.
    QFileDialog dialog(parent, QString(), folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(defaultSuffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<FontChoice> DesktopPlatform::chooseFont(QWidget* parent, const FontChoice& initial)
{
    FontColorDialog dialog(initial, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

QDate DesktopPlatform::today()
{
    return QDate::currentDate();
}

} // namespace zifarion
