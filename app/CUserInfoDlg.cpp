/*
 * Carries a user name and a password between the prompt's fields and its members. The OK button
 * closes the prompt only when both fields are non-empty.
 */
#include "CUserInfoDlg.h"

#include "DataExchange.h"
#include "DialogTemplates.h"
#include "Resources.h"
#include "UiHooks.h"

CUserInfoDlg::CUserInfoDlg()
    : kvui::TemplateDialog(res::userInfoTemplate())
{
}

const kvui::MessageMap& CUserInfoDlg::messageMap() const
{
    static const kvui::MessageMap map{
        kvui::onClicked(res::kPromptOk, &CUserInfoDlg::OnBnClickedOk),
    };
    return map;
}

void CUserInfoDlg::DoDataExchange(kvui::DataExchange& dx)
{
    kvui::exchangeText(dx, res::kPromptUserName, m_userName);
    kvui::exchangeText(dx, res::kPromptPassword, m_password);
}

void CUserInfoDlg::OnBnClickedOk()
{
    // Reads the fields first so that the emptiness test sees what was typed.
    updateData(true);
    if (m_userName.empty() || m_password.empty()) {
        kvui::messageBox(this, "test", "UserInfo", kvui::kMbOk);
        return;
    }
    OnOK();
}
