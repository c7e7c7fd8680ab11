#pragma once
// The tool's application object: InitInstance shows the main dialog modally
// and returns false once it has closed, so the program ends with it.

class CVantorinApp {
public:
    CVantorinApp();
    virtual ~CVantorinApp();
    CVantorinApp(const CVantorinApp&) = delete;
    CVantorinApp& operator=(const CVantorinApp&) = delete;

    // Needs a running QApplication.
    virtual bool InitInstance();
};

// The one application object of the process.
extern CVantorinApp theApp;
