#pragma once

#include "TForm.h"

#include "platform/Platform.h"
#include "textlib/MemoText.h"

class QPushButton;

namespace zifarion {

class MemoView;
struct ReportTitle;

// The report: the texts of the nine topic windows joined in order. The user
// reads, edits, saves and re-fonts it here.
class TForm13 : public TForm {
    Q_OBJECT
public:
    TForm13(Forms& forms, Platform& platform);

    void PrintStrings(const QStringList& strings);
    void FormActivate(QObject* sender);
    void Memo1Change(QObject* sender);
    void BitBtn1Click(QObject* sender);
    void BitBtn2Click(QObject* sender);
    void BitBtn3Click(QObject* sender);

    MemoText& memoText() { return m_memoText; }

    // Does beforehand what the window's first show costs: its controls
    // polished, laid out and painted once, out of sight, and the report's
    // font loaded with the letters of the texts.
    void prepareFirstShow();

    MemoView* Memo1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;

protected:
    void activated() override;

private:
    void AssembleReport();
    void PlaceCaretAtLine(MemoView* memo, int line);
    QPushButton* addButton(const QString& name, const QString& icon, const QString& hint,
                           QRect geometry, void (TForm13::*handler)(QObject*));
    QStringList shownLines() const;
    ReportTitle reportTitle() const;

    MemoText m_memoText;
    FontChoice m_fontDialogChoice;
    // The folder of the last save of this run; the save dialog opens there.
    QString m_saveFolder;
};

} // namespace zifarion
