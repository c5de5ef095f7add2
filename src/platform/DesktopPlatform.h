#pragma once

#include "Platform.h"

#include <QByteArray>

#include <memory>

namespace zifarion {

class AudioOutput;

// The platform of a real desktop session: Qt's dialogs and the system's own
// services. The keyboard layout and the music have one source per system;
// the music is the wave file `music`, which the application hands over.
class DesktopPlatform final : public Platform {
public:
    explicit DesktopPlatform(QByteArray music);
#ifndef Q_OS_WIN
    // The music played through `audio` in place of the system's default device.
    DesktopPlatform(QByteArray music, std::unique_ptr<AudioOutput> audio);
#endif
    ~DesktopPlatform() override;

    void beep() override;
    void showWarning(QWidget* parent, const QString& text) override;
    void showError(QWidget* parent, const QString& text) override;
    bool confirm(QWidget* parent, const QString& text) override;
    std::optional<QString> askText(QWidget* parent, const QString& question,
                                   const QString& initial) override;
    std::optional<SaveChoice> saveFileName(QWidget* parent, const QString& filter,
                                           const QString& defaultSuffix,
                                           const QString& folder) override;
    std::optional<FontChoice> chooseFont(QWidget* parent, const FontChoice& initial) override;
    bool printLines(const QStringList& lines, const QFont& font) override;
    void printPreview(QWidget* parent, const QPageLayout& layout,
                      const PagePainter& paint) override;
    void activateRussianLayout() override;
    void playMusic() override;
    void stopMusic() override;
    void openUrl(const QString& url) override;
    void copyText(const QString& text) override;
    QDate today() override;

private:
    // The services that differ between systems; one definition per system.
    struct System;
    std::unique_ptr<System> m_system;
};

} // namespace zifarion
