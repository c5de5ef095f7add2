#pragma once

#include "TForm.h"

#include "core/Calculation.h"
#include "core/TopicInputs.h"

#include <array>
#include <optional>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace zifarion {

class CompatibilityWindow;
class DatePicker;
class PeopleWindow;
class ForecastWindow;
class TopicWindow;
class TsLabelFX;
class WorkingWindow;

// The main window: the name and the birth date go in, "Расчёт" computes the
// numbers into the fields below and hands them to the topic windows, whose
// texts the report window then joins.
class TForm1 : public TForm {
    Q_OBJECT
public:
    TForm1(Forms& forms, Platform& platform);

    void FormCreate(QObject* sender);
    void N2Click(QObject* sender);
    void FormActivate(QObject* sender);
    void N3Click(QObject* sender);
    void N5Click(QObject* sender);
    void N10Click(QObject* sender);
    void N8Click(QObject* sender);
    void Button1Click(QObject* sender);
    // «Ход расчёта...»: opens the working of the last calculation.
    void showWorking();
    // «Прогноз...»: the forecast for the name and birth date of the fields.
    void showForecast();
    ForecastWindow* forecastWindow() const { return m_forecastWindow; }
    // Where the person put «Ход расчёта» in an earlier run, and where it is
    // now if the person moved it.
    void setRememberedWorkingPlace(QPoint frameTopLeft) { m_workingPlace = frameTopLeft; }
    std::optional<QPoint> workingPlaceMovedByPerson() const;
    // «Картотека...»: the register of people.
    PeopleWindow* peopleWindow() const { return m_peopleWindow; }
    // «Совместимость...»: opens the comparison of two people, the first being
    // the one in this window's fields when it first opens.
    void showCompatibility();
    CompatibilityWindow* compatibilityWindow() const { return m_compatibilityWindow; }

    void ClearResults();
    // The name as it is calculated (CheckName), or nothing after the warning
    // of an empty name or of a name without a letter that counts.
    std::optional<QString> CheckNameEntered();
    // Whether today's date is one the program computes with; if not, says so.
    bool CheckToday();
    // Whether the date field names a date; if not, says so and puts the person back there.
    bool CheckDateEntered();

    // What the topic windows read: the fields as this window shows them now.
    FieldTexts topicInputs() const;

    // The last calculation that computed numbers, with its steps, if any.
    const std::optional<Calculation>& lastCalculation() const { return m_lastCalculation; }

    QLineEdit* Edit1;
    DatePicker* DateTimePicker1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QLineEdit* Edit5;
    QLineEdit* Edit6;
    std::array<QLabel*, 9> digitCountLabels{}; // Label10 .. Label18
    QLabel* Label20;
    QLabel* Label22;
    QLabel* Label24;
    QLabel* Label26;
    QLabel* Label28;
    QPushButton* Button1;

protected:
    void activated() override;

private:
    void setupWindow();
    void setupNameAndDate();
    void setupDigitCounts();
    void setupPlanes();
    void setupNumberFields();
    void setupMenu();
    void setupKeyboard();
    QLineEdit* addNumberField(const QString& name, const QString& caption, QPoint captionAt,
                              QPoint fieldAt);
    void emptyNumberFields();
    void emptyTopicMemos();
    void showProfile(const struct NumberProfile& profile);
    void fillTopicWindows();
    void showReport();
    void showWindow(QWidget* window);

    QGroupBox* GroupBox1 = nullptr;
    std::optional<Calculation> m_lastCalculation;
    WorkingWindow* m_workingWindow = nullptr;
    PeopleWindow* m_peopleWindow = nullptr;
    ForecastWindow* m_forecastWindow = nullptr;
    std::optional<QPoint> m_workingPlace;
    CompatibilityWindow* m_compatibilityWindow = nullptr;
    QAction* m_printItem = nullptr;
};

} // namespace zifarion
