// Lumio: the desktop dictionary.
#include "app/startup.h"

int main(int argc, char *argv[]) { return lumio::runLumio(argc, argv); }
