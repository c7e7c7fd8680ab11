#include "CVantorinApp.h"

#include "CVantorinDlg.h"

CVantorinApp theApp;

CVantorinApp::CVantorinApp() = default;

CVantorinApp::~CVantorinApp() = default;

bool CVantorinApp::InitInstance()
{
    // The platform needs no start-up of its common controls or its sockets.
    CVantorinDlg dialog;
    dialog.doModal();
    return false;
}
