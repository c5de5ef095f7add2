/*
 * Hands the arguments to RunApplication and returns its exit status.
 */
#include "StartUp.h"

int main(int argc, char* argv[])
{
    return zifarion::RunApplication(argc, argv);
}
