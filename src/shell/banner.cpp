/*
 * Loads banner.png from the program's folder on first request into a file-level cache. A failed
 * load keeps nothing, so each later call tries again; release frees it.
 */
#include "banner.h"

#include <QPixmap>

#include <memory>

#include "platform/services.h"

namespace zelvo {

namespace {
    std::unique_ptr<QPixmap> g_cache;
}

const QPixmap* Banner::afi()
{
    if (!g_cache) {
        auto picture = std::make_unique<QPixmap>();
        if (picture->load(platform::GetFolderItem(QStringLiteral("banner.png"))))
            g_cache = std::move(picture);
    }
    return g_cache.get();
}

void Banner::release()
{
    g_cache.reset();
}

} // namespace zelvo
