/*
 * Tests QtHost's random draws, its registry lookups and its stay-on-top switch. Registry values
 * come from a registry.ini file in the folder given to the constructor. Each section name in that
 * file is a full key path.
 */
#include "platform/qt_host.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <set>

namespace bj {
namespace {

// With 2000 draws of Random(6), every value from 1 to 6 should turn up. Random(1) returning 1
// shows that both ends of the range are included.
TEST(QtHost, RandomCoversOneToNAndNothingElse) {
    QtHost host(QDir::tempPath());
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int r = host.Random(6);
        ASSERT_GE(r, 1);
        ASSERT_LE(r, 6);
        seen.insert(r);
    }
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(host.Random(1), 1);
}

TEST(QtHost, RegistryValuesComeFromTheProgramFoldersIniFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QtHost host(dir.path());
    EXPECT_EQ(host.ProgramFolder(), dir.path().toStdString());
    const std::string key = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Kestrel\\Tools";
    // When there is no registry.ini file, a lookup returns nullopt rather than failing.
    EXPECT_EQ(host.RegistryValue(key, "Path"), std::nullopt) << "no file";

    QFile ini(dir.filePath("registry.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // Doubled backslashes in a value read back as single ones, as the Windows value expected below
    // shows.
    ini.write(
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Kestrel\\Tools]\n"
        "Path=/opt/kestrel/tools\n"
        "Windows=C:\\\\Tools\\\\run.exe\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\n"
        "PATH=/usr/bin/sysinfo\n");
    // The host was built before this file existed, so RegistryValue has to read the file when it
    // is called.
    ini.close();
    EXPECT_EQ(host.RegistryValue(key, "Path"), "/opt/kestrel/tools");
    EXPECT_EQ(host.RegistryValue(key, "Windows"), "C:\\Tools\\run.exe");
    // An unknown value name and an unknown section both give nullopt.
    EXPECT_EQ(host.RegistryValue(key, "Missing"), std::nullopt);
    EXPECT_EQ(host.RegistryValue("HKEY_LOCAL_MACHINE\\SOFTWARE\\Other", "Path"), std::nullopt);
    // A key with a space in it, as the about box's System Info looks it up.
    EXPECT_EQ(
        host.RegistryValue("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH"),
        "/usr/bin/sysinfo");
}

// Changing a widget's window flags in Qt hides it. SetStayOnTop must leave the widget shown, at
// the same geometry, both when turning the flag on and when turning it off.
TEST(QtHost, StayOnTopKeepsTheWindowWhereItIs) {
    QWidget w;
    w.setGeometry(120, 90, 200, 100);
    w.show();
    const QRect before = w.geometry();
    QtHost::SetStayOnTop(w, true);
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.geometry(), before);
    QtHost::SetStayOnTop(w, false);
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(w.geometry(), before);
}

}  // namespace
}  // namespace bj
