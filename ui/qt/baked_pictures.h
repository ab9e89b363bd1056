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

// The picture made from the PNG file called `name`, or null if there is none.
const BakedPicture* bakedPicture(const char* name);

// The picture's pixels as an image, read in place.
QImage imageOf(const BakedPicture& picture);

} // namespace tolvex::qt
