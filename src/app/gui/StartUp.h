#pragma once

// The editor's program entry: application title, the previous-instance test
// (a later start hands its command line to the running instance and ends),
// the welcome offer, the main window and the event loop.

namespace skelmar {

int RunEditor(int argc, char **argv);

} // namespace skelmar
