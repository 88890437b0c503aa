/*
 * Waits up to fifteen seconds after terminate, then kills the program and waits two more seconds;
 * the result reports only the first wait.
 */
#include "tests/support/QtProcess.h"

#include <QProcess>

bool terminateAndWait(QProcess& program)
{
    program.terminate();
    const bool finished = program.waitForFinished(15000);
    if (!finished) {
        program.kill();
        program.waitForFinished(2000);
    }
    return finished;
}
