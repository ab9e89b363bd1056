#include "form_look.h"

#include "resource_ids.h"

#include <initializer_list>

namespace tolvex::win32 {
namespace {

// 8 pt: 11 pixels high at 96 dpi.
HFONT createFormFont(bool bold)
{
    return CreateFontW(-11, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, RUSSIAN_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                       L"MS Sans Serif");
}

HICON loadIcon(HINSTANCE instance, int id, int size)
{
    return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(id), IMAGE_ICON, size, size, 0));
}

} // namespace

FormLook::FormLook(HINSTANCE instance)
    : boldFont(createFormFont(true)), regularFont(createFormFont(false)), icon(loadIcon(instance, TOLVEX_ICON, 32)),
      smallIcon(loadIcon(instance, TOLVEX_ICON, 16)), folderIcon(loadIcon(instance, TOLVEX_FOLDER_ICON, 16)),
      folderDisabledIcon(loadIcon(instance, TOLVEX_FOLDER_DISABLED_ICON, 16))
{
}

FormLook::~FormLook()
{
    for (HFONT font : {boldFont, regularFont})
        DeleteObject(font);
    for (HICON picture : {icon, smallIcon, folderIcon, folderDisabledIcon})
        DestroyIcon(picture);
}

} // namespace tolvex::win32
