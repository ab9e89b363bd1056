/*
 * Starts the Windows shell: loads the common controls, builds the platform and the form, then
 * pumps messages until GetMessageW stops returning a positive value.
 */
#include "tform1.h"

#include <commctrl.h>
#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand)
{
    // The manifest asks for common controls 6; this loads them.
    InitCommonControls();

    tolvex::win32::Win32Platform platform;
    tolvex::win32::TForm1 form(instance, platform);
    form.show(showCommand);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // The form sees each message before dialog navigation, and a key it uses goes no further.
        if (form.FormKeyPress(message))
            continue;
        if (IsDialogMessageW(form.handle(), &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
