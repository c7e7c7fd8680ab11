/*
 * Defines the four dialog layouts as constant tables: the main window with its device list and
 * settings form, the two child search pages, and the credentials prompt. Each control entry gives
 * an id, a kind, an initial text, four placement numbers and style bits. Entries with id 0 are
 * picture and group-box decoration that no code reaches by id.
 */
#include "DialogTemplates.h"

#include "Resources.h"

namespace res {

using kvui::ControlKind;
using kvui::ControlTemplate;
using kvui::DialogTemplate;

namespace {

// Every edit box gets automatic horizontal scrolling, so text longer than the box can still be
// entered.
constexpr unsigned kEdit = kvui::kAutoHScroll;
// Applied only to the main form's labels, together with kHidden on the IP-version label.
constexpr unsigned kRight = kvui::kRightAligned;

} // namespace

// Each template is a function-local static, built once on the first call, so every caller gets the
// same object and C++11 makes the initialization thread-safe.
const DialogTemplate& mainDialogTemplate()
{
    // The style has a minimize box but no maximize box. The IP-version choice and its label start
    // hidden, and the Device ID edit is disabled, so the user cannot type into it.
    static const DialogTemplate t{
        kMainDialog, 667, 413, "Device Searcher Tool", 9, "\u5B8B\u4F53",   // 宋体
        kvui::kPopup | kvui::kVisible | kvui::kCaption | kvui::kSystemMenu | kvui::kMinimizeBox |
            kvui::kModalFrame,
        {
            {kIPProtoVerChoice, ControlKind::ComboDropList, "", 261, 10, 79, 37, kvui::kHidden},
            {kLabelIPProtoVer, ControlKind::Label, "IP Proto Ver:", 205, 14, 53, 8, kRight | kvui::kHidden},
            {kTab, ControlKind::TabControl, "", 4, 7, 426, 141, 0},
            {kLabelNote, ControlKind::Label, "Note:Double click to open device's webserver", 7, 156, 177, 8, 0},
            {kDeviceList, ControlKind::ListView, "", 4, 167, 428, 220, 0},
            {kCleanAll, ControlKind::PushButton, "Clean All", 4, 390, 50, 14, 0},
            {0, ControlKind::Picture, "", 458, 14, 79, 39, 0},
            {0, ControlKind::GroupBox, "", 444, 53, 194, 295, 0},
            {kLabelDeviceID, ControlKind::Label, "Device ID:", 456, 69, 85, 8, kRight},
            {kDeviceID, ControlKind::Edit, "", 542, 66, 84, 14, kEdit | kvui::kDisabled},
            {kAutoGetIp, ControlKind::AutoRadioButton, "Device obtain an IP address automatically", 452, 90, 180, 10, 0},
            {kUseIp, ControlKind::AutoRadioButton, "Device user the following IP address", 452, 102, 160, 10, 0},
            {0, ControlKind::GroupBox, "", 451, 123, 182, 71, 0},
            {kLabelDeviceIP, ControlKind::Label, "Device IP:", 456, 138, 85, 8, kRight},
            {kDeviceIP, ControlKind::Edit, "", 542, 135, 84, 14, kEdit},
            {kLabelSubnetMask, ControlKind::Label, "Subnet Mask:", 456, 158, 85, 8, kRight},
            {kSubnetMask, ControlKind::Edit, "", 543, 155, 84, 14, kEdit},
            {kLabelGateway, ControlKind::Label, "Default Gateway:", 456, 180, 85, 8, kRight},
            {kGateway, ControlKind::Edit, "", 542, 177, 84, 14, kEdit},
            {kGroupDNS, ControlKind::GroupBox, "DNS", 452, 206, 182, 53, 0},
            {kLabelPreferredDNS, ControlKind::Label, "Preferred DNS Server:", 456, 222, 85, 8, kRight},
            {kPrimaryDNS, ControlKind::Edit, "", 542, 219, 84, 14, kEdit},
            {kLabelAlternateDNS, ControlKind::Label, "Alternate DNS Server:", 456, 241, 85, 8, kRight},
            {kSpareDNS, ControlKind::Edit, "", 542, 238, 84, 14, kEdit},
            {kLabelUserName, ControlKind::Label, "User Name:", 456, 280, 85, 8, kRight},
            {kUserName, ControlKind::Edit, "", 542, 277, 84, 14, kEdit},
            {kLabelPassword, ControlKind::Label, "Password:", 456, 302, 85, 8, kRight},
            // The password echoes as a password.
            {kPassword, ControlKind::Edit, "", 542, 299, 84, 14, kEdit | kvui::kPassword},
            {kMotify, ControlKind::PushButton, "Motify", 542, 318, 50, 14, 0},
        }};
    // The returned reference stays valid for the rest of the program.
    return t;
}

// Child style with no caption: the page is meant to be placed inside the main dialog's tab control
// rather than shown as a window of its own.
const DialogTemplate& multicastPageTemplate()
{
    static const DialogTemplate t{kMulticastPage, 186, 93, "", 8, "MS Shell Dlg", kvui::kChild,
                                  {
                                      {kMulticastStart, ControlKind::PushButton, "Button1", 8, 52, 50, 14, 0},
                                      {kMulticastStop, ControlKind::PushButton, "Button2", 76, 52, 50, 14, 0},
                                  }};
    return t;
}

// Same child style and font as the multicast page; no control here carries kHidden or kDisabled,
// so every control starts usable.
const DialogTemplate& rangePageTemplate()
{
    static const DialogTemplate t{kRangePage, 315, 149, "", 8, "MS Shell Dlg", kvui::kChild,
                                  {
                                      {kLabelBeginIP, ControlKind::Label, "Static", 16, 7, 28, 9, 0},
                                      {kBeginIP, ControlKind::Edit, "", 44, 7, 61, 14, kEdit},
                                      {kLabelEndIP, ControlKind::Label, "Static", 131, 7, 28, 8, 0},
                                      {kEndIP, ControlKind::Edit, "", 163, 7, 64, 14, kEdit},
                                      {kLabelPort, ControlKind::Label, "Static", 15, 25, 17, 8, 0},
                                      {kPort, ControlKind::Edit, "", 43, 25, 61, 14, kEdit},
                                      {kRangeAdd, ControlKind::PushButton, "Button", 117, 26, 50, 14, 0},
                                      {kRangeDelete, ControlKind::PushButton, "Button", 174, 25, 50, 14, 0},
                                      {kRangeClear, ControlKind::PushButton, "Button", 229, 26, 50, 14, 0},
                                      {kRangeList, ControlKind::ListView, "", 14, 46, 233, 50, 0},
                                      {kRangeStart, ControlKind::PushButton, "Button", 15, 102, 50, 14, 0},
                                      {kRangeStop, ControlKind::PushButton, "Button", 73, 102, 50, 14, 0},
                                  }};
    return t;
}

const DialogTemplate& userInfoTemplate()
{
    // Unlike the main dialog, this style lacks kVisible, and its password edit is masked in the
    // same way as the main form's.
    static const DialogTemplate t{
        kUserInfoDialog, 198, 113, "Dialog", 8, "MS Shell Dlg",
        kvui::kPopup | kvui::kCaption | kvui::kSystemMenu | kvui::kModalFrame,
        {
            {kPromptLabelUserName, ControlKind::Label, "UserName:", 31, 21, 36, 8, 0},
            {kPromptUserName, ControlKind::Edit, "", 67, 17, 62, 16, kEdit},
            {kPromptLabelPassword, ControlKind::Label, "Password:", 32, 48, 34, 8, 0},
            {kPromptPassword, ControlKind::Edit, "", 69, 44, 60, 16, kEdit | kvui::kPassword},
            {kPromptOk, ControlKind::PushButton, "OK", 68, 72, 63, 14, 0},
        }};
    return t;
}

} // namespace res
