/*
 * Carries the report's look, the save folder, window places and column widths between the windows
 * and QSettings. RestoreSettings and SaveSettings use the same keys and must change together, or a
 * value is written that is not read back. Restoring checks the look, the folder and the places
 * before handing them on, while saving leaves an old key alone where there is nothing new to
 * store.
 */
#include "RememberedSettings.h"

#include "Forms.h"
#include "PeopleWindow.h"
#include "TForm.h"
#include "Unit1.h"
#include "Unit13.h"

#include <QFileInfo>
#include <QSettings>

namespace zifarion {

namespace {
const QString kReportFont = QStringLiteral("report/font");
const QString kReportColor = QStringLiteral("report/color");
const QString kSaveFolder = QStringLiteral("report/saveFolder");
const QString kWorkingPlace = QStringLiteral("windows/WorkingWindow");
const QString kPeoplePlace = QStringLiteral("windows/PeopleWindow");
const QString kPeopleColumns = QStringLiteral("people/columns");

// The key is built from the object name, so a window named "Form13" is kept under
// "windows/Form13". Renaming the object loses its saved place, and two windows sharing a name
// would share one place.
QString PlaceKey(const TForm& window)
{
    return QStringLiteral("windows/%1").arg(window.objectName());
}

// Sizes a report can be read in: a size beyond them, or a colour that cannot
// be seen, is a damaged setting, not a choice.
bool ReadableSize(const QFont& font)
{
    // Qt reports a point size of -1 for a font set in pixels, so such a font falls through to the
    // pixel range.
    if (font.pointSizeF() > 0)
        return font.pointSizeF() >= 6 && font.pointSizeF() <= 72;
    return font.pixelSize() >= 8 && font.pixelSize() <= 96;
}

// Starts from the look now shown and replaces only the parts that read well, so a bad font does
// not cost the person their colour, nor the reverse.
std::optional<FontChoice> ReadLook(const QSettings& settings, const FontChoice& shown)
{
    FontChoice look = shown;
    const QString font = settings.value(kReportFont).toString();
    const bool fontRead = !font.isEmpty() && look.font.fromString(font) &&
                          !look.font.family().isEmpty() && ReadableSize(look.font);
    // A missing or misspelt colour comes out invalid. One that is partly transparent is refused
    // too: "#80ff0000" has an alpha of 128, not 255.
    const QColor color = QColor::fromString(settings.value(kReportColor).toString());
    if (color.isValid() && color.alpha() == 255)
        look.color = color;
    // The font may have been changed by fromString and then refused for its size, so the shown one
    // is put back whole.
    if (!fontRead)
        look.font = shown.font;
    return look == shown ? std::nullopt : std::optional(look);
}
} // namespace

void RestoreSettings(const QSettings& settings, Forms& forms, const std::vector<TForm*>& windows)
{
    TForm13& report = *forms.Form13;
    if (const std::optional<FontChoice> look = ReadLook(settings, report.look()))
        report.setLook(*look);
    const QString folder = settings.value(kSaveFolder).toString();
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        report.setSaveFolder(folder);
    for (TForm* window : windows) {
        const QVariant place = settings.value(PlaceKey(*window));
        // toPoint() gives (0, 0) when it has no point to return, so that value counts as no saved
        // place.
        if (place.canConvert<QPoint>() && place.toPoint() != QPoint())
            window->setRememberedPlace(place.toPoint());
    }
    const QVariant workingPlace = settings.value(kWorkingPlace);
    if (workingPlace.canConvert<QPoint>() && workingPlace.toPoint() != QPoint())
        forms.Form1->setRememberedWorkingPlace(workingPlace.toPoint());
    PeopleWindow& people = *forms.Form1->peopleWindow();
    const QVariant peoplePlace = settings.value(kPeoplePlace);
    if (peoplePlace.canConvert<QPoint>() && peoplePlace.toPoint() != QPoint())
        people.setRememberedPlace(peoplePlace.toPoint());
    QList<int> widths;
    // Text that is not a number becomes 0 and a missing key gives an empty list; both reach
    // setColumnWidths as they are.
    for (const QString& width : settings.value(kPeopleColumns).toStringList())
        widths << width.toInt();
    people.setColumnWidths(widths);
    // This has to follow the loop above, since TForm::centre() uses a remembered place only if it
    // was set before the call.
    forms.Form1->centre();
}

void SaveSettings(QSettings& settings, Forms& forms, const std::vector<TForm*>& windows)
{
    const TForm13& report = *forms.Form13;
    settings.setValue(kReportFont, report.look().font.toString());
    // name() writes #RRGGBB without alpha, so the colour reads back opaque and passes the check in
    // ReadLook.
    settings.setValue(kReportColor, report.look().color.name());
    if (!report.saveFolder().isEmpty())
        settings.setValue(kSaveFolder, report.saveFolder());
    for (const TForm* window : windows) {
        // A window that was not moved in this run still returns the place remembered from an
        // earlier one, so that place is kept.
        if (const std::optional<QPoint> place = window->placeMovedByPerson())
            settings.setValue(PlaceKey(*window), *place);
    }
    if (const std::optional<QPoint> place = forms.Form1->workingPlaceMovedByPerson())
        settings.setValue(kWorkingPlace, *place);
    const PeopleWindow& people = *forms.Form1->peopleWindow();
    if (const std::optional<QPoint> place = people.placeMovedByPerson())
        settings.setValue(kPeoplePlace, *place);
    QStringList widths;
    for (const int width : people.columnWidths())
        widths << QString::number(width);
    settings.setValue(kPeopleColumns, widths);
    settings.sync();
}

} // namespace zifarion
