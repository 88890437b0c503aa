/*
 * Sends every program start through a replaceable hook whose default starts the program detached
 * through QProcess.
 */
#include "platform/qt/Launcher.h"

#include "platform/qt/Encoding.h"

#include <QProcess>
#include <QStringList>

Hook<ProgramLauncher>& programLauncher()
{
    static Hook<ProgramLauncher> hook(startDetachedProgram);
    return hook;
}

bool startProgram(const std::string& program, const std::vector<std::string>& arguments)
{
    // Always goes through the hook, so a replacement sees every start.
    return programLauncher()(program, arguments);
}

bool startDetachedProgram(const std::string& program, const std::vector<std::string>& arguments)
{
    QStringList args;
    for (const std::string& argument : arguments)
        args.push_back(fromPathBytes(argument));
    return QProcess::startDetached(fromPathBytes(program), args);
}
