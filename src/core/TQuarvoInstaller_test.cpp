/*
 * Checks that installers put back earlier values when scopes nest, when an exception leaves the
 * scope, and when a whole start-up list is undone. The cases work on the shared gText, and the
 * first one sets it back to "program" at its end because the second expects that text after
 * UndoAll.
 */
#include "core/TQuarvoInstaller.h"

#include "core/TY_Resources.h"

#include <gtest/gtest.h>

#include <QString>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

QString gText = QStringLiteral("program");
const QString& Text()
{
    return gText;
}
void SetText(const QString& Value)
{
    gText = Value;
}

std::vector<std::string> gFreed;
void FreeFirst()
{
    gFreed.push_back("first");
}
void FreeSecond()
{
    gFreed.push_back("second");
}

struct TestLookup : IQuarvoResourceLookup {
    QString LookupResString(quint16 ID) const override { return QStringLiteral("text %1").arg(ID); }
};

TEST(Installer, PutsBackWhatWasInstalledBeforeAlsoWhenNested)
{
    {
        TQuarvoInstaller outer(Text, SetText, QStringLiteral("outer"));
        EXPECT_EQ(gText, "outer");
        {
            TQuarvoInstaller inner(Text, SetText, QStringLiteral("inner"));
            EXPECT_EQ(gText, "inner");
        }
        EXPECT_EQ(gText, "outer");
        // Kept as it is now, whatever changes it later.
        TQuarvoInstaller kept(Text, SetText);
        // The installer kept is destroyed before outer, so "changed" gives way first to "outer"
        // and then to "program".
        SetText(QStringLiteral("changed"));
    }
    EXPECT_EQ(gText, "program");

    // An exception that leaves the scope undoes the installation too.
    try {
        // This form has no getter: the end of the scope installs the third argument, not the text
        // that was there before.
        TQuarvoInstaller failing(SetText, QStringLiteral("while failing"), QStringLiteral("restored"));
        throw std::runtime_error("fails");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(gText, "restored");
    SetText(QStringLiteral("program"));

    // A service through its pointer slot.
    TestLookup lookup;
    const IQuarvoResourceLookup* before = QuarvoResourceLookup();
    {
        // Declared after lookup, in an inner scope, so the slot stops pointing at lookup before
        // lookup is destroyed.
        TQuarvoInstaller texts(QuarvoResourceLookup, SetQuarvoResourceLookup, &lookup);
        EXPECT_EQ(GetResString(7), "text 7");
    }
    EXPECT_EQ(QuarvoResourceLookup(), before);
}

TEST(Installer, AStartUpIsUndoneInReverseOrderOnce)
{
    gFreed.clear();
    {
        TQuarvoInstallations done;
        done.Created(FreeFirst);
        done.Install(Text, SetText, QStringLiteral("set"));
        done.Created(FreeSecond);
        EXPECT_EQ(done.Count(), 3);
        EXPECT_EQ(gText, "set");
        // Runs FreeSecond, then SetText with "program", then FreeFirst.
        done.UndoAll();
        EXPECT_EQ(gFreed, (std::vector<std::string>{"second", "first"}));
        EXPECT_EQ(gText, "program");
        EXPECT_EQ(done.Count(), 0);
    }
    EXPECT_EQ(gFreed.size(), 2u) << "nothing is undone twice";
}

}  // namespace
