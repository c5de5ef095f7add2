#include "EmbeddedResources.h"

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

} // namespace zifarion
