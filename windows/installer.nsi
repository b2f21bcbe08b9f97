; SPDX-FileCopyrightText: 2026 Zespół Kalmenar
; SPDX-License-Identifier: GPL-3.0-or-later

; The installer: kalmenar.exe for the current user alone (no administrator rights), a Start-menu
; shortcut, and an uninstaller that Apps & features lists. Installed again, over this version or
; an older one, it installs where the uninstall entry says the program is: one installation, one
; entry. makensis gets VERSION (1.9b), NUMERIC_VERSION (1.9.0.0), EXE (the program), ICON and
; OUTFILE.

Unicode true
; 64-bit: Debian's Wine cannot run the 32-bit stub, and the program is 64-bit anyway
Target amd64-unicode
SetCompressor /SOLID lzma
; The files keep the build's own date (SOURCE_DATE_EPOCH), which makes two builds alike.
SetDateSave on

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Kalmenar"

Name "Kalmenar ${VERSION}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\Kalmenar"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Kalmenar ${VERSION}"

!include "FileFunc.nsh"
!include "MUI2.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\kalmenar.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Polish"

VIProductVersion "${NUMERIC_VERSION}"
VIAddVersionKey /LANG=${LANG_POLISH} "ProductName" "Kalmenar"
VIAddVersionKey /LANG=${LANG_POLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_POLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_POLISH} "FileDescription" "Instalator programu Kalmenar"
VIAddVersionKey /LANG=${LANG_POLISH} "CompanyName" "Zespół Kalmenar"
VIAddVersionKey /LANG=${LANG_POLISH} "LegalCopyright" "© 2026 Zespół Kalmenar, GPL-3.0-or-later"

Section
    SetShellVarContext current
    SetOutPath "$INSTDIR"
    File "/oname=kalmenar.exe" "${EXE}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\Kalmenar.lnk" "$INSTDIR\kalmenar.exe"

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Kalmenar"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Zespół Kalmenar"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\kalmenar.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ; what Apps & features shows as the size, in KiB
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    Delete "$SMPROGRAMS\Kalmenar.lnk"
    Delete "$INSTDIR\kalmenar.exe"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
