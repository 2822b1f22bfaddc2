/*
 * Starts the program by calling ruvo::Main and returning its exit code.
 */
#include "screens/program_entry.h"

int main() { return ruvo::Main(); }
