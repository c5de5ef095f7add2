#include "EmbeddedResources.h"

#include <QFile>
#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void InitZifarionResources()
{
    Q_INIT_RESOURCE(zifarion);
}

namespace zifarion {

void LoadEmbeddedResources()
{
    InitZifarionResources();
}

QByteArray EmbeddedMusic()
{
    QFile wave(QStringLiteral(":/music/WAVE_0.wav"));
    return wave.open(QIODevice::ReadOnly) ? wave.readAll() : QByteArray();
}

} // namespace zifarion
