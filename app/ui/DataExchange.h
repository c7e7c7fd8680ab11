#pragma once
// Data exchange between a dialog's members and its controls. One
// DoDataExchange lists the pairs; updateData(false) shows the members in the
// controls, updateData(true) takes the control values into the members and
// stops at the first value that does not convert (with a message box), so the
// members after it keep their values.
#include <string>

class QWidget;

namespace kvui {

class TemplateDialog;

// The message of a field that should hold an integer.
inline constexpr const char* kMsgEnterInteger = "Please enter an integer.";

class DataExchange {
public:
    DataExchange(TemplateDialog& dialog, bool saveAndValidate)
        : m_dialog(dialog)
        , m_save(saveAndValidate)
    {
    }

    TemplateDialog& dialog() const { return m_dialog; }
    bool saveAndValidate() const { return m_save; }

    // Puts the focus on the control and ends the exchange as failed.
    [[noreturn]] void fail(int controlId);

private:
    TemplateDialog& m_dialog;
    bool m_save;
};

// Thrown by DataExchange::fail; caught by TemplateDialog::updateData.
struct DataExchangeFailure {
    int controlId;
};

// A text field.
void exchangeText(DataExchange& dx, int controlId, std::string& value);
// A field holding a decimal integer (blanks around it allowed); other text
// shows kMsgEnterInteger and fails the exchange.
void exchangeInt(DataExchange& dx, int controlId, int& value);
// Checks that the control of that id is `control` (bound to the dialog).
void exchangeControl(DataExchange& dx, int controlId, QWidget* control);

// The integer in a field's text, as the exchange reads it; false when it is none.
bool parseIntField(const std::string& text, int& value);

} // namespace kvui
