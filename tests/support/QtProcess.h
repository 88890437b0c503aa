#pragma once

class QProcess;

// Asks a started program to stop (SIGTERM) and waits, generously, for its
// end; one that does not end is killed. True when it ended when asked.
bool terminateAndWait(QProcess& program);
