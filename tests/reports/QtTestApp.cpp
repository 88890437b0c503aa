/*
 * Gives the whole test program one QApplication on the offscreen platform, made before the first
 * test and destroyed after the last.
 */
#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

namespace {

// One application object for the whole test program, headless.
class QtApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = std::make_unique<QApplication>(argc_, argv_);
    }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    // argc and argv are members because QApplication needs them to stay valid for its whole
    // lifetime.
    char name_[16] = "reports_ui";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

} // namespace
