/*
 * Stands in for the desktop without showing anything. Each method but today() appends a line to
 * `calls`, so the list keeps the order of calls across different services. Dialog methods then
 * take their answer from the front of a queue, while the other inputs worth checking go into lists
 * of their own.
 */
#include "FakePlatform.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPdfWriter>

namespace zifarion {

namespace {
// Removes and returns the oldest answer. An empty queue gives a value-initialized T: false for
// bool, no value for an optional, an empty string for QString.
template <typename T> T TakeFront(std::deque<T>& queue)
{
    T value{};
    if (!queue.empty()) {
        value = std::move(queue.front());
        queue.pop_front();
    }
    return value;
}
} // namespace

void FakePlatform::beep()
{
    calls << QStringLiteral("beep");
}

void FakePlatform::showWarning(QWidget*, const QString& text)
{
    calls << QStringLiteral("warning: ") + text;
}

void FakePlatform::showError(QWidget*, const QString& text)
{
    calls << QStringLiteral("error: ") + text;
}

bool FakePlatform::confirm(QWidget*, const QString& text)
{
    calls << QStringLiteral("confirm: ") + text;
    return TakeFront(confirmAnswers);
}

std::optional<QString> FakePlatform::askText(QWidget*, const QString& question, const QString&)
{
    calls << QStringLiteral("ask: ") + question;
    return TakeFront(textAnswers);
}

std::optional<SaveChoice> FakePlatform::saveFileName(QWidget*, const QString& filter,
                                                     const QString& defaultSuffix,
                                                     const QString& folder)
{
    // The two-argument arg() fills both places in one pass, so a "%2" inside `filter` stays as it
    // is.
    calls << QStringLiteral("save dialog: %1 [%2]").arg(filter, defaultSuffix);
    saveDialogFolders << folder;
    // Both queues are taken from before the cancel check, so a cancelled dialog uses up its filter
    // too. With names {nullopt, "a"} and filters {"X", "Y"}, the second dialog returns "a" with
    // "Y".
    const std::optional<QString> name = TakeFront(saveNames);
    QString type = TakeFront(saveFilters);
    if (!name)
        return std::nullopt;
    // Without a queued type, "Text (*.txt);;All (*)" gives "Text (*.txt)".
    return SaveChoice{*name, type.isEmpty() ? filter.section(QStringLiteral(";;"), 0, 0) : type};
}

std::optional<FontChoice> FakePlatform::chooseFont(QWidget*, const FontChoice& initial)
{
    calls << QStringLiteral("font dialog");
    fontDialogStarts << initial;
    return TakeFront(fontAnswers);
}

bool FakePlatform::printLines(const QStringList& lines, const QFont&)
{
    calls << QStringLiteral("print");
    printJobs << lines;
    return !printerFails;
}

void FakePlatform::printPreview(QWidget*, const QPageLayout& layout, const PagePainter& paint)
{
    calls << QStringLiteral("print preview");
    QByteArray pages;
    QBuffer buffer(&pages);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(layout);
    // `paint` has to end its painter before it returns, as that completes the PDF in `pages`. The
    // page count it returns is not kept.
    paint(writer, writer.resolution());
    buffer.close();
    previews << pages;
}

void FakePlatform::activateRussianLayout()
{
    calls << QStringLiteral("russian layout");
}

void FakePlatform::playMusic()
{
    calls << QStringLiteral("play music");
}

void FakePlatform::stopMusic()
{
    calls << QStringLiteral("stop music");
}

void FakePlatform::openUrl(const QString& url)
{
    calls << QStringLiteral("open: ") + url;
}

QDate FakePlatform::today()
{
    return todayDate;
}

void FakePlatform::copyText(const QString& text)
{
    calls << QStringLiteral("copy");
    clipboard = text;
}

} // namespace zifarion
