#include "app/ToolsApplication.h"

int main(int argc, char* argv[])
{
    return apt::ToolsApplication::startUp(argc, argv);
}
