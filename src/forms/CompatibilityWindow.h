#pragma once

#include "TForm.h"

#include "core/Compatibility.h"
#include "textlib/TextLibrary.h"

#include <optional>

class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;

namespace zifarion {

class PersonBox;

// «Совместимость»: two people, each typed as in the main window or chosen
// from the register of people; «Сравнить»
// shows their numbers side by side with the numbers of the pair, the
// reading made of the pair's text and how the pair's numbers were reached.
// The reading is saved as the report is, as text or PDF.
class CompatibilityWindow : public TForm {
    Q_OBJECT
public:
    CompatibilityWindow(Forms& forms, Platform& platform, QWidget* owner);

    // Calculates both people and shows the pair; a person who cannot be
    // calculated is named in a warning and nothing of an earlier pair stays.
    void compare();
    // «Сохранить...»: the reading as text or PDF.
    void saveReading();

    // The last pair compared.
    const std::optional<Compatibility>& pair() const { return m_pair; }

    PersonBox* FirstPerson;
    PersonBox* SecondPerson;
    QPushButton* CompareButton;
    QTableWidget* ProfilesTable;
    QTabWidget* Pages;
    QPlainTextEdit* ReadingText;
    QPlainTextEdit* WorkingText;
    QPushButton* SaveButton;
    QPushButton* CloseButton;

protected:
    // Escape closes it, as it does a dialog.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setupPeople();
    void setupResults();
    void setupButtons();
    void clearPair();
    void offerRegister(PersonBox& person);
    void showProfiles(const Compatibility& pair);

    TextLibrary m_library;
    std::optional<Compatibility> m_pair;
    QString m_reading;
};

} // namespace zifarion
