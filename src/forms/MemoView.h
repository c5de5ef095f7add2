#pragma once

#include <QPlainTextEdit>

namespace zifarion {

class MemoText;

// Shows a MemoText. The model holds the exact text; the widget shows its
// lines (a lone CR shows as a line break). What the user types goes back
// into the model with CR LF breaks. A hidden view catches up when shown, so
// windows that are never shown cost nothing to fill; until then the program's
// caret moves and scrolls are only remembered, and done when it shows.
class MemoView : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MemoView(MemoText& model, QWidget* parent = nullptr);

    // Puts the caret, with an empty selection, at the start of the text.
    void moveCaretToStart();
    // Puts the caret, with an empty selection, at the start of `line`.
    void placeCaretAtLine(int line);
    // Scrolls the view so that the caret can be seen.
    void scrollCaretIntoView();

    // While one lives, a shown view leaves the program's changes unshown and
    // shows the text they made once, when the last one ends.
    class Hold {
    public:
        explicit Hold(MemoView& view);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        MemoView& m_view;
    };

signals:
    // The program changed the text (not the user's typing).
    void programChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void modelChanged();
    void userEdited();
    bool showsLater() const;
    void catchUp();
    void render();

    MemoText& m_model;
    QString m_shownText; // the model's text as the widget last showed it
    bool m_stale = true;
    bool m_rendering = false;
    bool m_takingUserEdit = false;
    int m_holds = 0;
    int m_pendingCaretLine = -1;
    bool m_pendingScroll = false;
};

} // namespace zifarion
