// skelmar: the style sheet editor.
#include "shell/gui/StartUp.h"

int main(int argc, char **argv)
{
    return skelmar::RunEditor(argc, argv);
}
