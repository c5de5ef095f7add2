/*
 * Builds the memo view over the form's own text. Memo1Change runs only after bindMemo1Change has
 * connected it, and a hidden view remembers the caret moves until it is shown.
 */
#include "MemoForm.h"

#include "MemoView.h"

namespace zifarion {

MemoForm::MemoForm(Forms& forms, Platform& platform) : TForm(forms, platform)
{
    Memo1 = new MemoView(m_memoText, client());
    Memo1->setObjectName(QStringLiteral("Memo1"));
}

void MemoForm::bindMemo1Change()
{
    connect(Memo1, &MemoView::programChanged, this, [this] { Memo1Change(Memo1); });
}

void MemoForm::Memo1Change(QObject*)
{
    Memo1->moveCaretToStart();
    Memo1->scrollCaretIntoView();
    PlaceCaretAtLine(Memo1, 0);
}

void MemoForm::PlaceCaretAtLine(MemoView* memo, int line)
{
    memo->placeCaretAtLine(line);
}

} // namespace zifarion
