#pragma once

#include "Platform.h"

#include <QStringList>

#include <deque>

namespace zifarion {

// A platform for tests: it records every call as a line of text and answers
// dialogs from queues that the test fills beforehand.
class FakePlatform final : public Platform {
public:
    void beep() override;
    void showWarning(QWidget* parent, const QString& text) override;
    void showError(QWidget* parent, const QString& text) override;
    bool confirm(QWidget* parent, const QString& text) override;
    std::optional<QString> askText(QWidget* parent, const QString& question,
                                   const QString& initial) override;
    std::optional<SaveChoice> saveFileName(QWidget* parent, const QString& filter,
                                           const QString& defaultSuffix,
                                           const QString& folder) override;
    std::optional<FontChoice> chooseFont(QWidget* parent, const FontChoice& initial) override;
    bool printLines(const QStringList& lines, const QFont& font) override;
    void printPreview(QWidget* parent, const QPageLayout& layout,
                      const PagePainter& paint) override;
    void activateRussianLayout() override;
    void playMusic() override;
    void stopMusic() override;
    void openUrl(const QString& url) override;
    void copyText(const QString& text) override;
    QDate today() override;

    QStringList calls;                                 // e.g. "warning: Введите имя!"
    std::deque<bool> confirmAnswers;                   // empty: answer No
    std::deque<std::optional<QString>> textAnswers;    // empty: cancel
    std::deque<std::optional<QString>> saveNames;      // empty: cancel
    std::deque<QString> saveFilters;                   // empty: the first type offered
    QStringList saveDialogFolders;                     // the folder each save dialog opened in
    std::deque<std::optional<FontChoice>> fontAnswers; // empty: cancel
    QList<FontChoice> fontDialogStarts;                // what each dialog started from
    QList<QStringList> printJobs;                      // the lines of each print
    QList<QByteArray> previews;                        // each preview's pages, as a PDF
    bool printerFails = false;
    QDate todayDate = QDate(2025, 12, 14);
    QString clipboard; // what copyText() put there last
};

} // namespace zifarion
