#include "modules/judge/policy/unPolicyTables.h"

#include "modules/core/text/unText.h"

namespace velmarion {
namespace {

using enum TPolicyCode;

constexpr TPolicyGroup EveryRunner[] = {
    // A program may always end itself.
    {"KERNEL32", Allowed, "ExitProcess"},
};

constexpr TPolicyGroup NativeLenient[] = {
    // Shutting the machine down.
    {"ADVAPI32", Forbidden, "InitiateSystemShutdown* InitiateSystemShutdownEx*"},
    // Ending or locking the user's session.
    {"USER32", Forbidden, "ExitWindows ExitWindowsEx LockWorkStation"},
    // Dialogs and sounds wait for a person, or disturb one.
    {"USER32", Forbidden, "MessageBeep MessageBox* MessageBoxEx* MessageBoxIndirect* MessageBoxTimeout*"},
    {"KERNEL32", Forbidden, "Beep"},
    // The network would carry tests out and answers in.
    {"WS2_32", Forbidden,
     "WSARecv WSARecvDisconnect WSARecvEx WSARecvFrom WSASend WSASendDisconnect WSASendTo accept connect listen recv "
     "recvfrom send sendto socket"},
};

constexpr TPolicyGroup JavaVMLenient[] = {
    // The virtual machine makes sockets to learn which protocols exist; using one stays forbidden.
    {"WS2_32", Allowed, "socket"},
};

constexpr TPolicyGroup NativeStrict[] = {
    // Shutting the machine down.
    {"ADVAPI32", Forbidden, "AbortSystemShutdown* InitiateSystemShutdown* InitiateSystemShutdownEx*"},
    // The event log belongs to the administrator.
    {"ADVAPI32", Forbidden,
     "BackupEventLog* ClearEventLog* CloseEventLog ElfBackupEventLogFile* ElfClearEventLogFile* ElfCloseEventLog "
     "ElfFlushEventLog ElfOpenBackupEventLog* ElfOpenEventLog* ElfReadEventLog* ElfReportEvent* "
     "GetEventLogInformation GetNumberOfEventLogRecords GetOldestEventLogRecord NotifyChangeEventLog "
     "OpenBackupEventLog* OpenEventLog* ReadEventLog* RegisterEventSource* ReportEvent*"},
    // Services run with rights of their own, and outlive the program.
    {"ADVAPI32", Forbidden,
     "ChangeServiceConfig* ChangeServiceConfig2* CloseServiceHandle ControlService CreateService* DeleteService "
     "EnumDependentServices* EnumServiceGroup* EnumServicesStatus* EnumServicesStatusEx* GetServiceDisplayName* "
     "GetServiceKeyName* LockServiceDatabase OpenService* QueryServiceConfig* QueryServiceConfig2* "
     "QueryServiceLockStatus* QueryServiceStatus QueryServiceStatusEx RegisterServiceCtrlHandler* "
     "RegisterServiceCtrlHandlerEx* SetServiceBits SetServiceObjectSecurity SetServiceStatus StartService* "
     "StartServiceCtrlDispatcher* UnlockServiceDatabase"},
    // Event tracing shows what other processes do.
    {"ADVAPI32", Forbidden,
     "CloseTrace CreateTraceInstanceId EnableTrace EnumerateTraceGuids FlushTrace* OpenTrace* ProcessTrace "
     "QueryAllTraces* QueryTrace* RemoveTraceCallback SetTraceCallback StartTrace* StopTrace* UpdateTrace*"},
    // Changing the registry, or reaching that of another machine.
    {"ADVAPI32", Forbidden,
     "RegConnectRegistry* RegCreateKey* RegDeleteKey* RegDeleteValue* RegGetKeySecurity RegLoadKey* RegReplaceKey* "
     "RegRestoreKey* RegSaveKey* RegSaveKeyEx* RegSetKeySecurity RegSetValue* RegSetValueEx* RegUnLoadKey*"},
    // Encrypting and decrypting files in place.
    {"ADVAPI32", Forbidden,
     "CloseEncryptedFileRaw DecryptFile* EncryptFile* FileEncryptionStatus* OpenEncryptedFileRaw* "
     "ReadEncryptedFileRaw WriteEncryptedFileRaw"},
    // Learning who the user is, acting as another one, and changing access rights.
    {"ADVAPI32", Forbidden,
     "CreateProcessAsUser* CreateProcessAsUserSecure CreateProcessWithLogon* GetUserName* LogonUser* LogonUserEx* "
     "SetFileSecurity* SetSecurityInfo* SetSecurityInfoEx*"},
    // Installing software, and the back door of the compatibility layer.
    {"ADVAPI32", Forbidden, "InstallApplication UninstallApplication Wow64Win32ApiEntry"},
    // A registry key may be opened, but only for reading.
    {"ADVAPI32", Conditional, "RegCreateKeyEx* RegOpenCurrentUser RegOpenKey* RegOpenKeyEx* RegOpenUserClassesRoot"},
    // Reading a key that is open changes nothing.
    {"ADVAPI32", Allowed,
     "RegCloseKey RegEnumKey* RegEnumKeyEx* RegEnumValue* RegFlushKey RegNotifyChangeKeyValue RegQueryInfoKey* "
     "RegQueryMultipleValues* RegQueryValue* RegQueryValueEx*"},
    // The system's libraries trace their own work through these.
    {"ADVAPI32", NotWatched,
     "GetTraceEnableFlags GetTraceEnableLevel GetTraceLoggerHandle RegisterTraceGuids* TraceEvent TraceEventInstance "
     "TraceMessage TraceMessageVa UnregisterTraceGuids"},

    // Printing.
    {"GDI32", Forbidden, "AbortDoc EndDoc EndPage StartDoc* StartPage"},
    // Removing the machine's fonts.
    {"GDI32", Forbidden, "RemoveFontResource* RemoveFontResourceEx* RemoveFontMemResourceEx"},

    // Renaming the machine.
    {"KERNEL32", Forbidden,
     "AddLocalAlternateComputerName* DnsHostnameToComputerName* RemoveLocalAlternateComputerName* SetComputerName* "
     "SetComputerNameEx* SetLocalPrimaryComputerName*"},
    // The speaker and the serial ports lead out of the machine.
    {"KERNEL32", Forbidden,
     "Beep BuildCommDCB* BuildCommDCBAndTimeouts* ClearCommBreak ClearCommError CommConfigDialog* EscapeCommFunction "
     "GetCommConfig GetCommMask GetCommModemStatus GetCommProperties GetCommState GetCommTimeouts PurgeComm "
     "SetCommBreak SetCommConfig SetCommMask SetCommState SetCommTimeouts SetupComm TransmitCommChar WaitCommEvent"},
    // The machine's clock, region and power.
    {"KERNEL32", Forbidden,
     "SetLocalTime SetSystemPowerState SetSystemTime SetSystemTimeAdjustment SetTimeZoneInformation SetUserGeoID"},
    // Volumes and where they are mounted.
    {"KERNEL32", Forbidden, "DeleteVolumeMountPoint* SetVDMCurrentDirectories SetVolumeLabel* SetVolumeMountPoint*"},
    // A solution writes its answer and changes no other file or directory.
    {"KERNEL32", Forbidden,
     "CopyFile* CopyFileEx* CopyLZFile CreateDirectory* CreateDirectoryEx* CreateHardLink* DeleteFile* MoveFile* "
     "MoveFileEx* MoveFileWithProgress* PrivCopyFileEx* RemoveDirectory* ReplaceFile* SetFileAttributes* "
     "SetFileShortName* SetFileTime"},
    // A solution is one process, which leaves the others alone and takes the priority it is given.
    {"KERNEL32", Forbidden,
     "CreateProcess* CreateProcessInternal* CreateProcessInternalWSecure CreateToolhelp32Snapshot DebugActiveProcess "
     "DebugActiveProcessStop SetProcessDEPPolicy SetProcessPriorityBoost SetThreadPriorityBoost TerminateProcess "
     "WinExec WriteProcessMemory"},
    // It depends on which file or process is opened, and what for.
    {"KERNEL32", Conditional, "CreateFile* OpenFile* OpenProcess"},
    // Every thread starts through this, and no foreign process can be opened to start one in.
    {"KERNEL32", Allowed, "CreateRemoteThread"},

    // Using or reconfiguring the network.
    {"MSWSOCK", Forbidden,
     "AcceptEx MigrateWinsockConfiguration NPLoadNameSpaces ServiceMain SetService* StartWsdpService StopWsdpService "
     "SvchostPushServiceGlobals TransmitFile WSARecvEx dn_expand getnetbyname inet_network rcmd rexec rresvport "
     "s_perror sethostname"},
    // Look-ups that a runtime makes when it loads its network library.
    {"MSWSOCK", Allowed,
     "EnumProtocols* GetAcceptExSockaddrs GetAddressByName* GetNameByType* GetService* GetTypeByName* NSPStartup "
     "WSPStartup"},

    // Starting other programs, and loading or registering their code.
    {"SHELL32", Forbidden,
     "Activate_RunDLL AppCompat_RunDLL* CallCPLEntry16 Control_FillCache_RunDLL* Control_RunDLL* "
     "Control_RunDLLAsUser* DllGetClassObject DllGetVersion DllInstall DllRegisterServer DllUnregisterServer "
     "FindExeDlgProc FindExecutable* OpenAs_RunDLL* Options_RunDLL* PifMgr_CloseProperties PifMgr_GetProperties "
     "PifMgr_OpenProperties PifMgr_SetProperties PrintersGetCommand_RunDLL* RealShellExecute* RealShellExecuteEx* "
     "SHCreateLocalServerRunDll SHCreateProcessAsUser* SHEnableServiceObject SHHelpShortcuts_RunDLL* "
     "SHInvokePrinterCommand* SHLoadInProc SHRunControlPanel ShellExec_RunDLL* ShellExecute* ShellExecuteEx* "
     "WOWShellExecute*"},
    // Dialogs, menus and icons wait for a person, or disturb one.
    {"SHELL32", Forbidden,
     "CDefFolderMenu_Create CDefFolderMenu_Create2 GetFileNameFromBrowse PickIconDlg RestartDialog RestartDialogEx "
     "SHAddFromPropSheetExtArray SHAppBarMessage SHBrowseForFolder* SHCreateFileExtractIcon* "
     "SHCreatePropSheetExtArray SHCreateQueryCancelAutoPlayMoniker SHCreateShellFolderView SHCreateShellFolderViewEx "
     "SHDefExtractIcon* SHExtractIcons* SHFind_InitMenuPopup SHFlushClipboard SHGetInstanceExplorer "
     "SHGetShellStyleHInstance SHHandleUpdateImage SHLimitInputEdit SHMultiFileProperties SHObjectProperties "
     "SHOpenFolderAndSelectItems SHOpenPropSheet* SHSetInstanceExplorer SHShellFolderView_Message "
     "SHStartNetConnectionDialog* SHUpdateRecycleBinIcon ShellAbout* ShellHookProc ShellMessageBox* Shell_MergeMenus "
     "Shell_NotifyIcon*"},
    // The user's identity, environment, mail and settings.
    {"SHELL32", Forbidden,
     "DoEnvironmentSubst* IsUserAnAdmin OpenRegStream ReadCabinetState RegenerateUserEnvironment SHAddToRecentDocs "
     "SHEnumerateUnreadMailAccounts* SHGetSetFolderCustomSettings* SHGetSetSettings SHGetUnreadMailCountA "
     "SHGetUnreadMailCountW SHPropStgCreate SHPropStgReadMultiple SHPropStgWriteMultiple SHRestricted "
     "SHSetUnreadMailCount* SHTestTokenMembership WriteCabinetState"},
    // The shell's own ways to find, watch and change files, which would get round the checks on opening one.
    {"SHELL32", Forbidden,
     "ExtractVersionResource16* IsLFNDrive* IsNetDrive PathCleanupSpec PathGetShortPath PathIsExe PathIsSlow* "
     "PathMakeUniqueName PathProcessCommand PathQualify PathResolve PathYetAnotherMakeUniqueName RealDriveType "
     "SHBindToParent SHCLSIDFromString SHChangeNotification_Lock SHChangeNotification_Unlock SHChangeNotify "
     "SHChangeNotifyDeregister SHChangeNotifyRegister SHChangeNotifySuspendResume SHCreateDirectory "
     "SHCreateDirectoryExA SHCreateDirectoryExW SHCreateShellItem SHCreateStdEnumFmtEtc SHEmptyRecycleBin* "
     "SHFileOperation* SHFindFiles SHFormatDrive SHGetDesktopFolder SHGetDiskFreeSpace* SHGetDiskFreeSpaceEx* "
     "SHGetFileInfo* SHGetFolderLocation SHGetNewLinkInfo* SHGetPathFromIDList* SHGetRealIDL "
     "SHGetSpecialFolderLocation SHGetSpecialFolderPath* SHILCreateFromPath SHIsFileAvailableOffline "
     "SHParseDisplayName SHPathPrepareForWrite* SHQueryRecycleBin* SHSetLocalizedName SHValidateUNC SheChangeDir* "
     "SheChangeDirEx* SheConvertPath* SheFullPath* SheGetCurDrive SheGetDir* SheGetDirEx* SheGetPathOffset* "
     "SheRemoveQuotes* SheSetCurDrive SheShortenPath* SignalFileOpen Win32DeleteFile"},
    // Runtimes ask where the user's folders are.
    {"SHELL32", Allowed, "SHGetFolderPath* SHGetFolderPathAndSubDir*"},

    // Ending or locking the user's session, or posing as a part of it.
    {"USER32", Forbidden,
     "EndTask ExitWindows ExitWindowsEx LockWorkStation RegisterLogonProcess RegisterServicesProcess "
     "RegisterSystemThread SetDebugErrorLevel"},
    // Dialogs and sounds wait for a person, or disturb one.
    {"USER32", Forbidden,
     "DialogBoxIndirectParam* DialogBoxIndirectParamAorW DialogBoxParam* MessageBeep MessageBox* MessageBoxEx* "
     "MessageBoxIndirect* MessageBoxTimeout*"},
    // Talking to other programs, and listening in on them.
    {"USER32", Forbidden,
     "BroadcastSystemMessage* BroadcastSystemMessageEx* ChangeClipboardChain CsrBroadcastSystemMessageEx "
     "CsrBroadcastSystemMessageEAW CsrBroadcastSystemMessageExW DdeConnect DdeConnectList DdeInitialize* "
     "DeregisterShellHookWindow EmptyClipboard RegisterShellHookWindow RegisterUserApiHook SetWindowsHook* "
     "SetWindowsHookEx* UnhookWindowsHook UnhookWindowsHookEx"},
    // The desktop's look and settings.
    {"USER32", Forbidden,
     "ChangeDisplaySettings* ChangeDisplaySettingsEx* CreateDesktop* GetDesktopWindow SetDeskWallpaper "
     "SetDoubleClickTime SetProgmanWindow SetShellWindow SetShellWindowEx SetSysColors SetSysColorsTemp "
     "SetSystemCursor SetSystemMenu SetTaskmanWindow SwitchDesktop UnloadKeyboardLayout"},
    // A solution has no windows and touches none.
    {"USER32", Forbidden,
     "BringWindowToTop CascadeWindows CloseWindow CreateMDIWindow* CreateWindow* CreateWindowEx* DestroyWindow "
     "DisableProcessWindowsGhosting EditWndProc FindWindow* FindWindowEx* FlashWindow FlashWindowEx GetWindow "
     "KillSystemTimer KillTimer RegisterClass* RegisterClassEx* TileChildWindows TileWindows"},

    // Changing the machine's network providers.
    {"WS2_32", Forbidden,
     "WSAInstallServiceClass* WSAProviderConfigChange WSARemoveServiceClass WSASetService* WSCDeinstallProvider "
     "WSCEnableNSProvider WSCEnumProtocols WSCGetProviderPath WSCInstallNameSpace WSCInstallProvider "
     "WSCUnInstallNameSpace WSCUpdateProvider WSCWriteNameSpaceOrder WSCWriteProviderOrder"},
    // Resolving a name or an address may ask another machine.
    {"WS2_32", Forbidden,
     "WSAAsyncGetHostByAddr WSAAsyncGetHostByName WSAAsyncGetProtoByName WSAAsyncGetProtoByNumber "
     "WSAAsyncGetServByName WSAAsyncGetServByPort WSALookupServiceBegin* WSALookupServiceEnd WSALookupServiceNext* "
     "WSANSPIoctl freeaddrinfo getaddrinfo gethostbyaddr gethostbyname gethostname getnameinfo getprotobyname "
     "getprotobynumber getservbyname getservbyport"},
    // Conversions that only network code needs.
    {"WS2_32", Forbidden,
     "WSAAddressToString* WSAHtonl WSAHtons WSANtohl WSANtohs WSAStringToAddress* htonl htons inet_addr inet_ntoa "
     "ntohl ntohs"},
    // Sockets, and all that is done with one.
    {"WS2_32", Forbidden,
     "WSAAsyncSelect WSACancelAsyncRequest WSACancelBlockingCall WSACleanup WSACloseEvent WSAConnect WSACreateEvent "
     "WSADuplicateSocket* WSAEventSelect WSAGetLastError WSAGetOverlappedResult WSAGetQOSByName WSAIoctl "
     "WSAIsBlocking WSAJoinLeaf WSARecv WSARecvDisconnect WSARecvEx WSARecvFrom WSAResetEvent WSASend "
     "WSASendDisconnect WSASendTo WSASetBlockingHook WSASetEvent WSASetLastError WSASocket* WSAUnhookBlockingHook "
     "WSAWaitForMultipleEvents WSApSetPostRoutine accept bind closesocket connect getpeername getsockname getsockopt "
     "ioctlsocket listen recv recvfrom select send sendto setsockopt shutdown socket"},
    // Starting the library and listing what it offers, as runtimes do unasked.
    {"WS2_32", Allowed,
     "WSAEnumNameSpaceProviders* WSAEnumNetworkEvents WSAEnumProtocols* WSAGetServiceClassInfo* "
     "WSAGetServiceClassNameByClassId* WSAStartup"},
};

constexpr TPolicyGroup JavaVMStrict[] = {
    // The virtual machine has no need to write trace events.
    {"ADVAPI32", Forbidden, "TraceEvent TraceEventInstance"},
    // It keeps performance data in a directory named after the user, and protects it.
    {"ADVAPI32", Allowed, "GetUserName* SetFileSecurity*"},
    {"KERNEL32", Conditional, "CreateDirectory* CreateDirectoryEx*"},
    // It starts many threads of its own.
    {"KERNEL32", NotWatched, "CreateRemoteThread"},
    // It makes sockets to learn which protocols exist, and looks up the machine's own name.
    {"WS2_32", Allowed,
     "WSALookupServiceBegin* WSALookupServiceEnd WSALookupServiceNext* WSASocket* gethostbyname gethostname htonl "
     "htons inet_addr ntohl ntohs socket"},
};

constexpr TPolicyGroup DotNetStrict[] = {
    // The runtime looks at the services that it depends on.
    {"ADVAPI32", Allowed,
     "CloseServiceHandle EnumServicesStatus* EnumServicesStatusEx* QueryServiceStatus QueryServiceStatusEx"},
    {"ADVAPI32", Conditional, "OpenService*"},
    // It asks who the user is and which modules are loaded.
    {"ADVAPI32", Allowed, "GetUserName*"},
    {"KERNEL32", Allowed, "CreateToolhelp32Snapshot"},
    // It tries to store settings, in vain: keys are opened for reading only.
    {"ADVAPI32", Allowed, "RegDeleteValue* RegSetValue* RegSetValueEx*"},
    // It keeps caches of its configuration in folders of its own.
    {"KERNEL32", Allowed, "SetFileAttributes* SetFileTime"},
    {"KERNEL32", Conditional, "CreateDirectory* CreateDirectoryEx* DeleteFile* MoveFile* MoveFileEx* RemoveDirectory*"},
    // It registers its components, and makes a hidden window to get their messages.
    {"SHELL32", Allowed, "DllRegisterServer DllUnregisterServer"},
    {"USER32", Allowed, "CreateWindow* CreateWindowEx* RegisterClass* RegisterClassEx*"},
};

}  // namespace

std::vector<TPolicyTable> GetPolicyTables(TRuntimeClass runtime, TPolicyMode mode) {
  const auto byMode = [mode](TPolicyTable lenient, TPolicyTable strict) {
    return mode == TPolicyMode::Strict ? strict : lenient;
  };
  const TPolicyTable native = byMode(NativeLenient, NativeStrict);
  switch (runtime) {
    case TRuntimeClass::Native: return {native, EveryRunner};
    case TRuntimeClass::JavaVM: return {native, byMode(JavaVMLenient, JavaVMStrict), EveryRunner};
    case TRuntimeClass::DotNet: return {native, byMode({}, DotNetStrict), EveryRunner};
    case TRuntimeClass::Custom: break;
  }
  return {EveryRunner};
}

std::vector<std::string> ListFunctions(const TPolicyGroup& group) {
  std::vector<std::string> functions;
  for (const std::string_view name : Split(group.FunctionNames, ' ')) {
    if (name.ends_with('*')) {
      const std::string stem(name.substr(0, name.size() - 1));
      functions.insert(functions.end(), {stem, stem + 'A', stem + 'W'});
    } else {
      functions.emplace_back(name);
    }
  }
  return functions;
}

}  // namespace velmarion
