// The process entry of tendral-pos.

#include "shell/app/run.hpp"

int main() { tendral::shell::app::desktop_main(); }
