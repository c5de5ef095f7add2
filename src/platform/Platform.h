#pragma once

#include <QColor>
#include <QDate>
#include <QFont>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QPageLayout;
class QPagedPaintDevice;
class QWidget;

namespace zifarion {

// What a font dialog chooses: the font and the colour text is drawn in.
struct FontChoice {
    QFont font;
    QColor color;

    friend bool operator==(const FontChoice&, const FontChoice&) = default;
};

// What a save dialog gives: the name and the file type chosen.
struct SaveChoice {
    QString path;
    QString filter;
};

// Everything the program asks of the system it runs on: sounds, message
// boxes, dialogs, the printer, the keyboard layout, the web browser and the
// calendar.
// Windows reach these only through here, so tests can answer and record them.
class Platform {
public:
    virtual ~Platform() = default;

    virtual void beep() = 0;
    virtual void showWarning(QWidget* parent, const QString& text) = 0;
    virtual void showError(QWidget* parent, const QString& text) = 0;
    // A Yes/No question; true for Yes.
    virtual bool confirm(QWidget* parent, const QString& text) = 0;

    // Text the person types in answer to `question`, starting from
    // `initial` (a note may have several lines); nothing if cancelled.
    virtual std::optional<QString> askText(QWidget* parent, const QString& question,
                                           const QString& initial) = 0;

    // The name and type the user picked in a save dialog that opens in
    // `folder`, or nothing if cancelled.
    virtual std::optional<SaveChoice> saveFileName(QWidget* parent, const QString& filter,
                                                   const QString& defaultSuffix,
                                                   const QString& folder) = 0;
    // The font and colour chosen in a font dialog that starts from `initial`.
    virtual std::optional<FontChoice> chooseFont(QWidget* parent, const FontChoice& initial) = 0;

    // Prints the lines one below the other in `font` on the default printer,
    // a new page when one is full; false when printing failed.
    virtual bool printLines(const QStringList& lines, const QFont& font) = 0;

    // Paints pages on a device at a resolution in dots per inch; the number of pages.
    using PagePainter = std::function<int(QPagedPaintDevice& device, int resolution)>;
    // The system's print dialog with a preview of what `paint` draws on pages
    // laid out as `layout`, printed when the person asks.
    virtual void printPreview(QWidget* parent, const QPageLayout& layout,
                              const PagePainter& paint) = 0;

    virtual void activateRussianLayout() = 0;

    // The built-in music: play restarts it from its beginning and loops it.
    virtual void playMusic() = 0;
    virtual void stopMusic() = 0;

    virtual void openUrl(const QString& url) = 0;
    // Puts `text` on the clipboard.
    virtual void copyText(const QString& text) = 0;
    virtual QDate today() = 0;
};

// The message boxes' caption.
inline const QString kApplicationTitle = QStringLiteral("Zifarion");

} // namespace zifarion
