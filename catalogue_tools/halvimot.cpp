// Halvimot: turns a record catalogue into article lines for a database.

#include "catalogue_tools/single_type_tools.h"

int main(int argc, char** argv)
{
    return SingleTypeMain(argc, argv, "halvimot");
}
