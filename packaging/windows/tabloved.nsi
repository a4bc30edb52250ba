; SPDX-License-Identifier: GPL-3.0-or-later
; The installer of Табловед for 64-bit Windows, made by scripts/windows.sh:
;   makensis -INPUTCHARSET UTF8 -DVERSION=1.2.3 -DSTAGE=folder -DICON=tabloved.ico
;            -DOUTFILE=setup.exe tabloved.nsi
; STAGE holds what the zip holds: tabloved.exe, help.chm, Прочтите.txt, LICENSES.
; Installs for the current user (no administrator needed) or for all users;
; /S installs silently, /CurrentUser or /AllUsers choose without asking.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define NAME "Табловед"
!define KEY "Tabloved"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${KEY}"

Name "${NAME}"
OutFile "${OUTFILE}"
BrandingText "${NAME} ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1049 "ProductName" "${NAME}"
VIAddVersionKey /LANG=1049 "FileDescription" "Установка программы ${NAME}"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "LegalCopyright" "GPL-3.0-or-later"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "Software\${KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallMode"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "Software\${KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallDir"
!include MultiUser.nsh
!include MUI2.nsh

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\tabloved.exe"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\Прочтите.txt"

; The program's licence before anything is installed.
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}/LICENSES/GPL-3.0-or-later.txt"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

Function .onInit
    !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
    !insertmacro MULTIUSER_UNINIT
FunctionEnd

; A file type that opens in the program, shown with its icon.
!macro FileType EXT CLASS TEXT
    WriteRegStr SHCTX "Software\Classes\${EXT}" "" "${CLASS}"
    WriteRegStr SHCTX "Software\Classes\${CLASS}" "" "${TEXT}"
    WriteRegStr SHCTX "Software\Classes\${CLASS}\DefaultIcon" "" "$INSTDIR\tabloved.exe,0"
    WriteRegStr SHCTX "Software\Classes\${CLASS}\shell\open\command" "" '"$INSTDIR\tabloved.exe" "%1"'
!macroend

; Removed only while it is still the program's: another program may have taken it since.
!macro RemoveFileType EXT CLASS
    ReadRegStr $0 SHCTX "Software\Classes\${EXT}" ""
    StrCmp $0 "${CLASS}" 0 +2
    DeleteRegKey SHCTX "Software\Classes\${EXT}"
    DeleteRegKey SHCTX "Software\Classes\${CLASS}"
!macroend

Section "${NAME}"
    SetOutPath "$INSTDIR"
    File "${STAGE}/tabloved.exe"
    File "${STAGE}/help.chm"
    File "${STAGE}/Прочтите.txt"
    SetOutPath "$INSTDIR\LICENSES"
    File "${STAGE}/LICENSES/*.*"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateShortCut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\tabloved.exe" "" "$INSTDIR\tabloved.exe" 0

    !insertmacro FileType ".ftb" "Tabloved.Table" "Футбольная таблица"
    !insertmacro FileType ".fkl" "Tabloved.Calendar" "Футбольный календарь"
    ; Explorer shows the new types and icons at once.
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

    WriteRegStr SHCTX "Software\${KEY}" "InstallMode" "$MultiUser.InstallMode"
    WriteRegStr SHCTX "Software\${KEY}" "InstallDir" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tabloved.exe,0"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Only what the installer put there goes: league files, the user's settings
; and recovery files stay, and so does the folder when it holds anything else.
Section "Uninstall"
    Delete "$INSTDIR\tabloved.exe"
    Delete "$INSTDIR\help.chm"
    Delete "$INSTDIR\Прочтите.txt"
    RMDir /r "$INSTDIR\LICENSES"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\${NAME}.lnk"
    !insertmacro RemoveFileType ".ftb" "Tabloved.Table"
    !insertmacro RemoveFileType ".fkl" "Tabloved.Calendar"
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    DeleteRegKey SHCTX "Software\${KEY}"
SectionEnd
