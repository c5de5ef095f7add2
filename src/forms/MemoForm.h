#pragma once

#include "TForm.h"

#include "textlib/MemoText.h"

namespace zifarion {

class MemoView;

// A window whose Memo1 shows a memo text: the topic windows and the report.
// Memo1 sits in the client area, where each window places and styles it.
class MemoForm : public TForm {
    Q_OBJECT
public:
    MemoForm(Forms& forms, Platform& platform);

    // The memo's exact text, as the report takes it and the file receives it.
    MemoText& memoText() { return m_memoText; }
    MemoView* Memo1;

    // Brings the start of the text into view after each change.
    void Memo1Change(QObject* sender);

protected:
    void PlaceCaretAtLine(MemoView* memo, int line);
    // Binds Memo1's change event to Memo1Change. Only the program's own
    // changes return to the top; the user's typing stays where the user types.
    void bindMemo1Change();

    MemoText m_memoText;
};

} // namespace zifarion
