/*
 * Numeric ids for the dialog templates and their controls, grouped by the dialog that holds them,
 * plus the message number for a found device. Handlers and dialogs name controls through these
 * constants.
 */
#pragma once
// Ids of the tool's dialogs and controls, and its own message numbers.
#include "MessageMap.h"

namespace res {

// Dialogs.
inline constexpr int kMainDialog = 102;
inline constexpr int kMulticastPage = 134;
inline constexpr int kRangePage = 135;
inline constexpr int kUserInfoDialog = 136;

// Main dialog.
inline constexpr int kCleanAll = 1006;
inline constexpr int kDeviceList = 1010;
inline constexpr int kDeviceIP = 1011;
inline constexpr int kSubnetMask = 1012;
inline constexpr int kGateway = 1013;
inline constexpr int kDeviceID = 1015;
inline constexpr int kMotify = 1016;
inline constexpr int kPassword = 1018;
inline constexpr int kPrimaryDNS = 1023;
inline constexpr int kSpareDNS = 1024;
inline constexpr int kIPProtoVerChoice = 1025;
inline constexpr int kUserName = 1027;
inline constexpr int kLabelIPProtoVer = 1030;
inline constexpr int kLabelDeviceID = 1031;
inline constexpr int kLabelDeviceIP = 1033;
inline constexpr int kLabelSubnetMask = 1034;
inline constexpr int kLabelGateway = 1035;
inline constexpr int kLabelPreferredDNS = 1036;
inline constexpr int kLabelAlternateDNS = 1037;
inline constexpr int kLabelUserName = 1038;
inline constexpr int kLabelPassword = 1039;
inline constexpr int kAutoGetIp = 1040;
inline constexpr int kUseIp = 1041;
inline constexpr int kGroupDNS = 1042;
inline constexpr int kTab = 1043;
inline constexpr int kLabelNote = 1071;

// Multicast page.
inline constexpr int kMulticastStart = 1047;
inline constexpr int kMulticastStop = 1050;

// Range page.
inline constexpr int kRangeStart = 1001;
inline constexpr int kRangeStop = 1002;
// The range page reuses numbers from the main dialog (1027 is also kUserName, 1018 is also
// kPassword), so an id picks out a control only within its own dialog.
inline constexpr int kBeginIP = 1027;
inline constexpr int kEndIP = 1018;
inline constexpr int kPort = 1051;
inline constexpr int kRangeList = 1060;
inline constexpr int kRangeClear = 1061;
inline constexpr int kLabelBeginIP = 1062;
inline constexpr int kLabelEndIP = 1063;
inline constexpr int kLabelPort = 1064;
inline constexpr int kRangeAdd = 1065;
inline constexpr int kRangeDelete = 1066;

// Credentials prompt.
inline constexpr int kPromptOk = 1067;
inline constexpr int kPromptLabelUserName = 1068;
inline constexpr int kPromptLabelPassword = 1069;
inline constexpr int kPromptUserName = 1070;
// 1018 once more, shared with kPassword and kEndIP, so this id too is read only within the prompt
// dialog.
inline constexpr int kPromptPassword = 1018;

// A found device reaches the main dialog as this message (2024).
inline constexpr unsigned kMsgDeviceFound = kvui::kUserMessage + 1000;

} // namespace res
