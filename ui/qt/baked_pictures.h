#pragma once

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace tolvex::qt {

// A picture built into the program as its pixels, by bake_pictures at build time.
struct BakedPicture {
    const char* name;
    int width;
    int height;
    const std::uint32_t* pixels;
};

extern const BakedPicture bakedPictures[];
extern const std::size_t bakedPictureCount;

// The picture made from the PNG file called `name`, read in place; null if there is none.
QImage bakedPicture(const char* name);

} // namespace tolvex::qt
