#include "toolkit/KestraGUIToolkit.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    return KestraGUIToolkit::GetTargetPath().isEmpty() ? 1 : 0;
}
