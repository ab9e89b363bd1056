#include "baked_pictures.h"

#include <cstring>

namespace tolvex::qt {

QImage bakedPicture(const char* name)
{
    for (std::size_t i = 0; i < bakedPictureCount; ++i) {
        const BakedPicture& picture = bakedPictures[i];
        if (std::strcmp(picture.name, name) == 0)
            return QImage(reinterpret_cast<const uchar*>(picture.pixels), picture.width, picture.height,
                          picture.width * 4, QImage::Format_ARGB32_Premultiplied);
    }
    return {};
}

} // namespace tolvex::qt
