/*
 * Finds pictures built into the program by name and shows their pixels to Qt as images without
 * copying them.
 */
#include "baked_pictures.h"

#include <cstring>

namespace tolvex::qt {

const BakedPicture* bakedPicture(const char* name)
{
    // A linear search: the first entry with an equal name wins, and null means no match.
    for (std::size_t i = 0; i < bakedPictureCount; ++i)
        if (std::strcmp(bakedPictures[i].name, name) == 0)
            return &bakedPictures[i];
    return nullptr;
}

QImage imageOf(const BakedPicture& picture)
{
    // Each row is width × 4 bytes, so a 64-pixel-wide picture has a 256-byte stride.
    return QImage(reinterpret_cast<const uchar*>(picture.pixels), picture.width, picture.height, picture.width * 4,
                  QImage::Format_ARGB32_Premultiplied);
}

} // namespace tolvex::qt
