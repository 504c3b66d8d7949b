; Opening .mavek design files with MAVEK from Explorer. SHCTX is the root the CPack
; installer registers the program under: HKLM when it installs for all users.

!define MAVEK_PROGID "MAVEK.Design"
!define MAVEK_OPEN '"$INSTDIR\mavek.exe" "%1"'

!macro MavekAssociate
  WriteRegStr SHCTX "Software\Classes\.mavek" "" "${MAVEK_PROGID}"
  WriteRegStr SHCTX "Software\Classes\.mavek" "Content Type" "application/x-mavek"
  ; The files are text: Explorer offers a text editor among the other programs.
  WriteRegStr SHCTX "Software\Classes\.mavek" "PerceivedType" "text"
  WriteRegStr SHCTX "Software\Classes\.mavek\OpenWithProgids" "${MAVEK_PROGID}" ""
  WriteRegStr SHCTX "Software\Classes\${MAVEK_PROGID}" "" "MAVEK design"
  WriteRegStr SHCTX "Software\Classes\${MAVEK_PROGID}\DefaultIcon" "" '"$INSTDIR\mavek.exe",0'
  WriteRegStr SHCTX "Software\Classes\${MAVEK_PROGID}\shell\open\command" "" '${MAVEK_OPEN}'
  ; Explorer shows the new icon and the open command without a new login.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
!macroend

; Only what still belongs to this installation goes: another program may have taken .mavek
; over since, or another MAVEK folder may own the command.
!macro MavekUnassociate
  ReadRegStr $0 SHCTX "Software\Classes\${MAVEK_PROGID}\shell\open\command" ""
  StrCmp $0 '${MAVEK_OPEN}' 0 mavek_progid_kept
    DeleteRegKey SHCTX "Software\Classes\${MAVEK_PROGID}"
    DeleteRegValue SHCTX "Software\Classes\.mavek\OpenWithProgids" "${MAVEK_PROGID}"
    DeleteRegKey /ifempty SHCTX "Software\Classes\.mavek\OpenWithProgids"
    ReadRegStr $0 SHCTX "Software\Classes\.mavek" ""
    StrCmp $0 "${MAVEK_PROGID}" 0 mavek_extension_kept
      DeleteRegValue SHCTX "Software\Classes\.mavek" ""
      DeleteRegValue SHCTX "Software\Classes\.mavek" "Content Type"
      DeleteRegValue SHCTX "Software\Classes\.mavek" "PerceivedType"
      DeleteRegKey /ifempty SHCTX "Software\Classes\.mavek"
    mavek_extension_kept:
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
  mavek_progid_kept:
!macroend
