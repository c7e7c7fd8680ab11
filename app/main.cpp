// The search tool: one modal dialog; the program ends when it closes.
#include "CVantorinApp.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("SearcherTool"));
    theApp.InitInstance();
    return 0;
}
