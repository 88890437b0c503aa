#pragma once

#include <QWidget>

namespace dunmarsh {

// The drive summary window. Created once at start-up, fourth, centred on the
// main window; it shows nothing yet: the main window's "Drives" button stays
// disabled until the drive summary is built.
class TformDrives : public QWidget {
    Q_OBJECT

public:
    explicit TformDrives(QWidget* centreOn = nullptr);
    ~TformDrives() override;
};

extern TformDrives* formDrives;

} // namespace dunmarsh
