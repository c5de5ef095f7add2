#pragma once

#include <QPlainTextEdit>

namespace zifarion {

class MemoText;

// Shows a MemoText. The model holds the exact text; the widget shows its
// lines (a lone CR shows as a line break). What the user types goes back
// into the model with CR LF breaks. A hidden view catches up when shown, so
// windows that are never shown cost nothing to fill.
class MemoView : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MemoView(MemoText& model, QWidget* parent = nullptr);

    // Puts the caret, with an empty selection, at the start of `line`.
    void placeCaretAtLine(int line);

signals:
    // The program changed the text (not the user's typing).
    void programChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void modelChanged();
    void userEdited();
    void render();

    MemoText& m_model;
    QString m_shownText; // the model's text as the widget last showed it
    bool m_stale = true;
    bool m_rendering = false;
    bool m_takingUserEdit = false;
    int m_pendingCaretLine = -1;
};

} // namespace zifarion
