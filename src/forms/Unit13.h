#pragma once

#include "MemoForm.h"

#include "platform/Platform.h"

class QPushButton;

namespace zifarion {

struct ReportTitle;

// The report: the texts of the nine topic windows joined in order. The user
// reads, edits, saves and re-fonts it here.
class TForm13 : public MemoForm {
    Q_OBJECT
public:
    TForm13(Forms& forms, Platform& platform);

    void PrintStrings(const QStringList& strings);
    void FormActivate(QObject* sender);
    void BitBtn1Click(QObject* sender);
    void BitBtn2Click(QObject* sender);
    void BitBtn3Click(QObject* sender);

    // Does beforehand what the window's first show costs: its controls
    // polished, laid out and painted once, out of sight, and the report's
    // font loaded with the letters of the texts.
    void prepareFirstShow();

    // «Печать...» (Ctrl+P): the report on paper, laid out as its PDF, after a preview.
    void printReport();

    // The font and colour the report is shown in.
    const FontChoice& look() const { return m_look; }
    void setLook(const FontChoice& look);
    // Where the save dialog opens: the folder of the last save.
    const QString& saveFolder() const { return m_saveFolder; }
    void setSaveFolder(const QString& folder) { m_saveFolder = folder; }

    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QPushButton* PrintButton;

protected:
    void activated() override;
    // The memo gives the room, and scrolls.
    void shrinkClient(QSize by) override;

private:
    void AssembleReport();
    QPushButton* addButton(const QString& name, const QString& icon, const QString& hint,
                           QRect geometry, void (TForm13::*handler)(QObject*));
    QStringList shownLines() const;
    ReportTitle reportTitle() const;

    FontChoice m_look;
    QString m_saveFolder;
};

} // namespace zifarion
