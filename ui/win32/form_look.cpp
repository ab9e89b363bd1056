/*
 * Builds the form's two fonts and four icons for one dots-per-inch value, scaling every pixel size
 * from its 96-dpi value, and frees them all in the destructor. Copying is deleted because each
 * object owns its handles; a DPI change replaces the whole object instead.
 */
#include "form_look.h"

#include "resource_ids.h"
#include "window_dpi.h"

#include <initializer_list>

namespace tolvex::win32 {
namespace {

// 8 pt: 11 pixels high at 96 dpi.
HFONT createFormFont(bool bold, UINT dpi)
{
    // A negative height asks GDI for that character height, leaving out internal leading; the
    // Cyrillic character set is requested explicitly.
    return CreateFontW(-scaled(11, dpi), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, RUSSIAN_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                       L"MS Sans Serif");
}

HICON loadIcon(HINSTANCE instance, int id, int size)
{
    // LoadImage picks the resource image nearest the requested size. The folder picture's size is
    // also stored in folderIconSize for the button that draws it.
    return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(id), IMAGE_ICON, size, size, 0));
}

} // namespace

FormLook::FormLook(HINSTANCE instance, UINT dpi)
    : boldFont(createFormFont(true, dpi)), regularFont(createFormFont(false, dpi)),
      icon(loadIcon(instance, TOLVEX_ICON, scaled(32, dpi))),
      smallIcon(loadIcon(instance, TOLVEX_ICON, scaled(16, dpi))),
      folderIcon(loadIcon(instance, TOLVEX_FOLDER_ICON, scaled(16, dpi))),
      folderDisabledIcon(loadIcon(instance, TOLVEX_FOLDER_DISABLED_ICON, scaled(16, dpi))),
      folderIconSize(scaled(16, dpi))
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
