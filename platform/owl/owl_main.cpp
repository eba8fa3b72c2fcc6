#include "platform/owl/application.h"

// The class library's start-up: the program's own entry is OwlMain.
int main(int argc, char* argv[])
{
    return OwlMain(argc, argv);
}
