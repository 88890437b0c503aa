#include "reports/ui/Launcher.h"

#include "platform/MessageBox.h"
#include "reports/MainSettings.h"
#include "reports/ReportCommands.h"

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <utility>

namespace {

ProgramLauncher& launcherFunction()
{
    static ProgramLauncher launcher = startDetachedProgram;
    return launcher;
}

QString fileSystemText(const std::string& bytes)
{
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}

} // namespace

ProgramLauncher setProgramLauncher(ProgramLauncher launcher)
{
    ProgramLauncher previous = std::move(launcherFunction());
    launcherFunction() = launcher ? std::move(launcher) : ProgramLauncher(startDetachedProgram);
    return previous;
}

bool startProgram(const std::string& program, const std::vector<std::string>& arguments)
{
    return launcherFunction()(program, arguments);
}

bool startDetachedProgram(const std::string& program, const std::vector<std::string>& arguments)
{
    QStringList args;
    for (const std::string& argument : arguments)
        args.push_back(fileSystemText(argument));
    return QProcess::startDetached(fileSystemText(program), args);
}

void runExternalViewer(const std::string& path)
{
    if (!startProgram(externalViewerProgram, {path}))
        showMessage(externalViewerFailedText(externalViewerProgram, path), dunmarshTitle, MsgIcon::Warning);
}
