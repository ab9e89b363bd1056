; The Windows installer: Tolvex for the current user alone, so that no administrator is needed.
; Built by packaging/windows/build-installer, which passes the project's identity:
; EXE, ICON, OUTFILE, VERSION, VERSION_QUAD, PUBLISHER, COPYRIGHT, HOMEPAGE.
; 64-bit like the program it carries, which also lets it run under a Wine without 32-bit support.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include "MUI2.nsh"
!include "FileFunc.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tolvex"

Name "Tolvex"
BrandingText "Tolvex ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Tolvex"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\tolvex.exe"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The program speaks Russian; the installer speaks the user's language where it can.
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "English"

; A running program cannot be deleted: the uninstaller asks, rather than leave half of it behind.
LangString CloseTolvexFirst ${LANG_RUSSIAN} "Tolvex запущен. Закройте его и нажмите «Повтор»."
LangString CloseTolvexFirst ${LANG_ENGLISH} "Tolvex is running. Close it, then press Retry."

VIProductVersion "${VERSION_QUAD}"
VIFileVersion "${VERSION_QUAD}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "ProductName" "Tolvex"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "ProductVersion" "${VERSION_QUAD}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "FileVersion" "${VERSION_QUAD}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "LegalCopyright" "${COPYRIGHT}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "FileDescription" "Tolvex — установка"

Section
    SetShellVarContext current
    SetOutPath "$INSTDIR"
    File "/oname=tolvex.exe" "${EXE}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\Tolvex.lnk" "$INSTDIR\tolvex.exe"

    ; What "Apps" and "Programs and Features" list.
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Tolvex"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tolvex.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "URLInfoAbout" "${HOMEPAGE}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
    SetShellVarContext current
retry:
    ClearErrors
    Delete "$INSTDIR\tolvex.exe"
    IfErrors 0 removed
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(CloseTolvexFirst)" /SD IDCANCEL IDRETRY retry
    Abort
removed:
    Delete "$SMPROGRAMS\Tolvex.lnk"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
