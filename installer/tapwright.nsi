; Per-user installer of Tapwright 99: no administrator rights, a Start-menu shortcut, an optional
; start with Windows, and an uninstaller that asks before it removes the user's macro files.
; makensis -DVERSION=x.y.z -DSTAGE=<folder with the program files> -DOUTFILE=<setup.exe>
Unicode true
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define PRODUCT "Tapwright 99"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tapwright99"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails nevershow
ShowUninstDetails nevershow

!include "MUI2.nsh"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Section "${PRODUCT}" SecProgram
  SectionIn RO
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "${STAGE}/TAPWRT.EXE"
  File "${STAGE}/TPWHOOK.DLL"
  File "${STAGE}/GUIDEWIN.EXE"
  File "${STAGE}/PTFINDER.EXE"
  File "${STAGE}/TAPWRITE.HTM"
  File "${STAGE}/TWTUT.PDF"
  File "${STAGE}/README.txt"
  SetOutPath "$INSTDIR\images"
  File "${STAGE}/images/*.png"
  SetOutPath "$INSTDIR\Icons"
  File "${STAGE}/Icons/*.ICO"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  CreateDirectory "$SMPROGRAMS\${PRODUCT}"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}\${PRODUCT}.lnk" "$INSTDIR\TAPWRT.EXE"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}\${PRODUCT} Help.lnk" "$INSTDIR\TAPWRITE.HTM"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}\${PRODUCT} Tutorial.lnk" "$INSTDIR\TWTUT.PDF"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}\Uninstall ${PRODUCT}.lnk" "$INSTDIR\Uninstall.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Tapwright"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\TAPWRT.EXE"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Off unless chosen: starting with Windows is the user's decision.
Section /o "Start with Windows (in the system tray)" SecAutostart
  WriteRegStr HKCU "${RUN_KEY}" "Tapwright99" '"$INSTDIR\TAPWRT.EXE" /S'
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  DeleteRegValue HKCU "${RUN_KEY}" "Tapwright99"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  Delete "$SMPROGRAMS\${PRODUCT}\${PRODUCT}.lnk"
  Delete "$SMPROGRAMS\${PRODUCT}\${PRODUCT} Help.lnk"
  Delete "$SMPROGRAMS\${PRODUCT}\${PRODUCT} Tutorial.lnk"
  Delete "$SMPROGRAMS\${PRODUCT}\Uninstall ${PRODUCT}.lnk"
  RMDir "$SMPROGRAMS\${PRODUCT}"
  Delete "$INSTDIR\TAPWRT.EXE"
  Delete "$INSTDIR\TPWHOOK.DLL"
  Delete "$INSTDIR\GUIDEWIN.EXE"
  Delete "$INSTDIR\PTFINDER.EXE"
  Delete "$INSTDIR\TAPWRITE.HTM"
  Delete "$INSTDIR\TWTUT.PDF"
  Delete "$INSTDIR\README.txt"
  ; The help's pictures are ours alone.
  RMDir /r "$INSTDIR\images"
  ; The shipped icons go; icons the user added stay unless the user files are removed below.
  Delete "$INSTDIR\Icons\ARROW.ICO"
  Delete "$INSTDIR\Icons\CROSS.ICO"
  Delete "$INSTDIR\Icons\DIAMOND.ICO"
  Delete "$INSTDIR\Icons\DOT.ICO"
  Delete "$INSTDIR\Icons\RING.ICO"
  Delete "$INSTDIR\Icons\SQUARE.ICO"
  Delete "$INSTDIR\Icons\STAR.ICO"
  Delete "$INSTDIR\Icons\TRIANGLE.ICO"
  RMDir "$INSTDIR\Icons"
  Delete "$INSTDIR\Uninstall.exe"
  ; The macro files and settings are the user's work: removed only on a clear yes
  ; (a silent uninstall keeps them).
  MessageBox MB_YESNO|MB_ICONQUESTION "Remove your macro files and settings too?$\r$\n$\r$\n$INSTDIR$\r$\n$APPDATA\${PRODUCT}" /SD IDNO IDYES remove_user_files
  Goto done
remove_user_files:
  Delete "$INSTDIR\*.TPW"
  Delete "$INSTDIR\*.BAK"
  Delete "$INSTDIR\*.TWS"
  Delete "$INSTDIR\TAPWR.INI"
  Delete "$INSTDIR\TempCap.Txt"
  Delete "$INSTDIR\TW*.TXT"
  Delete "$INSTDIR\TAPWRT.TMP"
  RMDir /r "$INSTDIR\Icons"
  RMDir /r "$APPDATA\${PRODUCT}"
done:
  RMDir "$INSTDIR"
SectionEnd
