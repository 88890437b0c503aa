#include "reports/ui/DriveSummaryWindow.h"

namespace dunmarsh {

TformDrives* formDrives = nullptr;

TformDrives::TformDrives(QWidget* centreOn) : QWidget(nullptr, Qt::Window)
{
    setObjectName("formDrives");
    setWindowTitle(QStringLiteral("Drives"));
    resize(480, 360);
    if (centreOn != nullptr)
        move(centreOn->geometry().center() - rect().center());
}

TformDrives::~TformDrives()
{
    if (formDrives == this)
        formDrives = nullptr;
}

} // namespace dunmarsh
