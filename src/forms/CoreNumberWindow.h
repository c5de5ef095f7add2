#pragma once

#include "TopicWindow.h"

namespace zifarion {

// The topic window of one core number (TForm2 to TForm6): every fill call
// replaces its memo with the one text of the number, so running it again
// gives the same text, not the text twice.
class CoreNumberWindow : public TopicWindow {
    Q_OBJECT
public:
    using TopicWindow::TopicWindow;

    // Runs LoadNumberText.
    void FormActivate(QObject* sender) override;
    // Loads the text of the number the main window shows now into Memo1.
    void LoadNumberText();
};

} // namespace zifarion
