#pragma once

#include "Platform.h"

#include <QDialog>

class QComboBox;
class QFontDialog;

namespace zifarion {

// Qt's font dialog with the colour choice it lacks: the sixteen colours of the
// classic font dialog, by name, under the font, its size and its effects.
class FontColorDialog : public QDialog {
    Q_OBJECT
public:
    explicit FontColorDialog(const FontChoice& initial, QWidget* parent = nullptr);

    FontChoice choice() const;

    QFontDialog* fontDialog() const { return m_fontDialog; }
    QComboBox* colorBox() const { return m_colorBox; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setupColors(const QColor& initial);
    void showSampleColor();

    QFontDialog* m_fontDialog;
    QComboBox* m_colorBox;
};

} // namespace zifarion
