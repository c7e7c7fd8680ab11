#pragma once
// A dialog's handler table: which member function answers which event of
// which control. Each dialog class lists its entries once, in one table:
//
//     const kvui::MessageMap& MyDlg::messageMap() const
//     {
//         static const kvui::MessageMap map{
//             kvui::onClicked(1006, &MyDlg::OnBnClickedCleanAll),
//             kvui::onNotify(kvui::Event::ListClick, 1010, &MyDlg::OnNMClickDeviceList),
//             kvui::onMessage(kMsgDeviceFound, &MyDlg::OnDeviceFound),
//         };
//         return map;
//     }
//
// The first entry that matches an event answers it.
#include <cstdint>
#include <functional>
#include <vector>

namespace kvui {

class TemplateDialog;

enum class Event {
    Clicked,          // a button was clicked
    KillFocus,        // an edit field lost the focus
    ListClick,        // a click in a report list
    ListDoubleClick,  // a double click in a report list
    TabSelChange,     // the user selected another tab item
    Paint,            // the dialog is to be painted
    Destroy,          // the dialog's window goes away
    Message,          // a message of the program's own; the id is its number
};

// First message number that programs may use for messages of their own.
inline constexpr unsigned kUserMessage = 0x0400;

// What a notification handler gets: the control and the event.
struct NotifyHeader {
    int idFrom = 0;
    Event code = Event::ListClick;
};

struct MessageEntry {
    Event event;
    int id;   // control id; the message number for Event::Message; 0 otherwise
    std::function<long(TemplateDialog&, std::uintptr_t wParam, std::intptr_t lParam)> call;
};

using MessageMap = std::vector<MessageEntry>;

template <class D>
MessageEntry onClicked(int id, void (D::*handler)())
{
    return {Event::Clicked, id, [handler](TemplateDialog& d, std::uintptr_t, std::intptr_t) {
                (static_cast<D&>(d).*handler)();
                return 0L;
            }};
}

template <class D>
MessageEntry onKillFocus(int id, void (D::*handler)())
{
    return {Event::KillFocus, id, [handler](TemplateDialog& d, std::uintptr_t, std::intptr_t) {
                (static_cast<D&>(d).*handler)();
                return 0L;
            }};
}

// A notification whose handler sets a result: void Handler(const NotifyHeader&, long* result).
template <class D>
MessageEntry onNotify(Event event, int id, void (D::*handler)(const NotifyHeader&, long*))
{
    return {event, id, [handler, event, id](TemplateDialog& d, std::uintptr_t, std::intptr_t) {
                const NotifyHeader header{id, event};
                long result = 0;
                (static_cast<D&>(d).*handler)(header, &result);
                return result;
            }};
}

template <class D>
MessageEntry onPaint(void (D::*handler)())
{
    return {Event::Paint, 0, [handler](TemplateDialog& d, std::uintptr_t, std::intptr_t) {
                (static_cast<D&>(d).*handler)();
                return 0L;
            }};
}

template <class D>
MessageEntry onDestroy(void (D::*handler)())
{
    return {Event::Destroy, 0, [handler](TemplateDialog& d, std::uintptr_t, std::intptr_t) {
                (static_cast<D&>(d).*handler)();
                return 0L;
            }};
}

template <class D>
MessageEntry onMessage(unsigned message, long (D::*handler)(std::uintptr_t, std::intptr_t))
{
    return {Event::Message, static_cast<int>(message),
            [handler](TemplateDialog& d, std::uintptr_t wParam, std::intptr_t lParam) {
                return (static_cast<D&>(d).*handler)(wParam, lParam);
            }};
}

} // namespace kvui
