#include "platform/owl/application.h"

#include "platform/runtime/file_names.h"

// The class library's start-up: the program's own entry is OwlMain, its texts and arguments Windows-1252.
int main(int argc, char* argv[])
{
    runtime::take_arguments(runtime::CodePage::windows_1252, argc, argv);
    return OwlMain(argc, argv);
}
