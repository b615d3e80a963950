; The Windows installer: camtune.exe, camtune-cli.exe, the mobile provider
; database they read (serviceproviders.xml) and the licences into
; Program Files\camtune, a Start menu entry, an uninstaller and the entry in
; "Programs and Features". Built by the Windows desktop build's `installer`
; target (cmake/WindowsInstaller.cmake), which passes:
;   VERSION   the program's version
;   STAGE     a folder holding camtune.exe, camtune-cli.exe, serviceproviders.xml,
;             camtune.ico and licenses\
;   OUTFILE   the installer to write
;   LICENSE   (optional) the program's licence, shown before installing
; A silent install and uninstall take /S.
;
; camtune.exe is offered in Explorer's "Open with" for .cfg files (the camera's
; menu.cfg among them); .cfg's default program, which other programs' files
; share, is left as it was.

Unicode true
; The name the release carries ends in "-setup.exe"; the installer asks for
; administrator rights in its manifest, so Windows applies no installer guesswork.
!pragma warning disable 9000
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include MUI2.nsh
!include x64.nsh
!include FileFunc.nsh

!define PRODUCT camtune
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define APPLICATION_KEY "Software\Classes\Applications\camtune.exe"
!define OPEN_WITH_KEY "Software\Classes\.cfg\OpenWithList\camtune.exe"
; SHChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, NULL, NULL): Explorer reads
; the file types again.
!define NOTIFY_ASSOCIATIONS "shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} ${VERSION} setup"
VIAddVersionKey /LANG=1033 "LegalCopyright" "see the licences in the installed folder"

!define MUI_ICON "${STAGE}/camtune.ico"
!define MUI_UNICON "${STAGE}/camtune.ico"
!define MUI_FINISHPAGE_RUN "$INSTDIR\camtune.exe"

!insertmacro MUI_PAGE_WELCOME
!ifdef LICENSE
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!endif
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_ICONSTOP "${PRODUCT} needs 64-bit Windows." /SD IDOK
    Abort
  ${EndIf}
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Section "camtune"
  SetOutPath "$INSTDIR"
  File "${STAGE}/camtune.exe"
  File "${STAGE}/camtune-cli.exe"
  File "${STAGE}/serviceproviders.xml"
  SetOutPath "$INSTDIR\licenses"
  File /r "${STAGE}/licenses/*"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\camtune.exe"

  WriteRegStr HKLM "${APPLICATION_KEY}" "FriendlyAppName" "${PRODUCT}"
  WriteRegStr HKLM "${APPLICATION_KEY}\DefaultIcon" "" "$INSTDIR\camtune.exe,0"
  WriteRegStr HKLM "${APPLICATION_KEY}\SupportedTypes" ".cfg" ""
  WriteRegStr HKLM "${APPLICATION_KEY}\shell\open\command" "" '"$INSTDIR\camtune.exe" "%1"'
  WriteRegStr HKLM "${OPEN_WITH_KEY}" "" ""
  System::Call '${NOTIFY_ASSOCIATIONS}'

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\camtune.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Only what the installer put there goes: a folder the user chose may hold
; other files, which stay (and the folder with them).
Section "Uninstall"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  Delete "$INSTDIR\camtune.exe"
  Delete "$INSTDIR\camtune-cli.exe"
  Delete "$INSTDIR\serviceproviders.xml"
  RMDir /r "$INSTDIR\licenses"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  DeleteRegKey HKLM "${APPLICATION_KEY}"
  DeleteRegKey HKLM "${OPEN_WITH_KEY}"
  DeleteRegKey /ifempty HKLM "Software\Classes\.cfg\OpenWithList"
  DeleteRegKey /ifempty HKLM "Software\Classes\.cfg"
  System::Call '${NOTIFY_ASSOCIATIONS}'
SectionEnd
