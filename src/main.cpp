// skelmar: the style sheet editor.
#include "app/gui/StartUp.h"

int main(int argc, char **argv)
{
    return skelmar::RunEditor(argc, argv);
}
