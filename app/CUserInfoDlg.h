#pragma once
// The credentials prompt: asks for a user name and a password. Its OK button
// (1067) keeps it open with the message "test" while either field is empty;
// Enter ends it through the default OK command without that test, Escape and
// the close box cancel it.
#include "TemplateDialog.h"

#include <string>

class CUserInfoDlg : public kvui::TemplateDialog {
public:
    CUserInfoDlg();

    void setUserName(const std::string& name) { m_userName = name; }
    void setPassword(const std::string& password) { m_password = password; }
    const std::string& getUserName() const { return m_userName; }
    const std::string& getPassword() const { return m_password; }

    void DoDataExchange(kvui::DataExchange& dx) override;
    void OnBnClickedOk();

protected:
    const kvui::MessageMap& messageMap() const override;

private:
    std::string m_userName;
    std::string m_password;
};
