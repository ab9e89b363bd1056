#pragma once

// Resource identifiers shared by the resource script and the Windows shell.
#define TOLVEX_ICON 1
#define TOLVEX_FOLDER_ICON 2
#define TOLVEX_FOLDER_DISABLED_ICON 3
