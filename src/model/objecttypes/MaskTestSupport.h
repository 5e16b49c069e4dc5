// Helpers of the input-mask tests: the classes registered as at start-up
// with the legacy readers, an installation with a SYSLIB folder, mask files
// written there, the lines of an error, and the bytes of legacy masks built
// from their stored layout.
#pragma once

#include "core/EQuarvoError.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ObjectStream.h"
#include "core/TY_SmallRecords.h"
#include "core/legacy/TSLegacyFile.h"
#include "core/legacy/TSObject.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/LegacyBytes.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/users/UsersTestSupport.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TYClass_Mask.h"

#include <gtest/gtest.h>

#include <functional>

namespace MaskTest {

// Each test gets its own fixture object, so the scoped members exist before SetUp registers the
// classes and are destroyed, in reverse order of declaration, only after TearDown has run.
class MaskTestBase : public ::testing::Test {
protected:
    void SetUp() override
    {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterLegacyStreamClasses();
        // Copies, not references: a test may change the live identifications, and TearDown assigns
        // these values back through QuarvoStmIdf.
        FSavedMaskIdf = QuarvoStmIdf(u"Quarvo20-MASK");
        FSavedRegIdf = QuarvoStmIdf(u"Quarvo20-MSKREG");
        // The flag is static and outlives the fixture, so it is reset here as well as in TearDown.
        TYClass_Mask::SetDisplayEnlarged(false);
    }
    void TearDown() override
    {
        TYClass_Mask::SetDisplayEnlarged(false);
        ClearStreamClassRegistry();
        QuarvoStmIdf(u"Quarvo20-MASK") = FSavedMaskIdf;
        QuarvoStmIdf(u"Quarvo20-MSKREG") = FSavedRegIdf;
    }

    // A file below SYSLIB.
    QString Syslib(const QString& Name) const { return installation.Q(QStringLiteral("SYSLIB/") + Name); }
    void WriteSyslib(const QString& Name, const QByteArray& Bytes) const
    {
        installation.Write(QStringLiteral("SYSLIB/") + Name, Bytes);
    }
    QByteArray ReadSyslib(const QString& Name) const
    {
        return installation.Read(QStringLiteral("SYSLIB/") + Name);
    }

    ScopedClassRegistry registry;
    TestResourceTable texts;
    UsersTest::ScopedInstallation installation;

private:
    TSTMIdf FSavedMaskIdf;
    TSTMIdf FSavedRegIdf;
};

// ---- Legacy masks, from the stored layout ------------------------------------------------

struct LegacyEntry {
    // EType to Height have no defaults and come first, so a plain entry can be written as {1, 10,
    // 20, 100, 15}: Left 10, Top 20, Width 100, Height 15, Align 1, the rest zero or empty. This
    // is not the stored order, where EType follows Height.
    quint8 EType;
    qint16 Left, Top, Width, Height;
    QByteArray Text = {};
    QByteArray Field = {};
    quint8 VType = 0;
    // Written as it stands straight after VType, without a length or a check, so the caller keeps
    // the two consistent.
    QByteArray Validator = {};  // the object bytes, for VType 1 to 6
    quint8 Align = 1;
    quint8 Border = 0;
    qint32 Color = 0;
    quint8 Required = 0;
    quint8 Disabled = 0;
    quint8 CharCase = 0;
};

// The layout grows with hi: 1 ends after Disabled, 2 and 3 add CharCase, Align, Border and Color,
// and from 4 on two zero bytes stand between CharCase and Align.
inline QByteArray LegacyEntryBytes(const LegacyEntry& e, quint8 hi)
{
    TLegacyBytes b;
    b.id(2020).i16(e.Left).i16(e.Top).i16(e.Width).i16(e.Height).u8(e.EType);
    b.text(e.Text).text(e.Field).u8(e.VType).raw(e.Validator);
    // Other entry types still store two empty texts, which keeps the following fields in place.
    b.text(e.EType == 3 ? "short help" : "")
        .text(e.EType == 3 ? "long help" : "")
        .u8(e.Required)
        .u8(e.Disabled);
    if (hi > 1) b.u8(e.CharCase);
    if (hi > 3) b.u8(0).u8(0);
    if (hi > 1) b.u8(e.Align).u8(e.Border).i32(e.Color);
    return b.bytes();
}

struct LegacyPage {
    QByteArray Name;
    std::vector<LegacyEntry> Entries;
};

// For hi up to 2 the two sizes and the scaled flag are left out, so isScaled then has no effect.
inline QByteArray LegacyMaskBytes(quint8 hi, const QByteArray& caption, const std::vector<LegacyPage>& pages,
                                  bool isScaled = false)
{
    TLegacyBytes b;
    b.root(2022, "Quarvo20-MASK", hi, 0).descr9("MBOHR").text("Bohrung").i32(0);
    if (hi > 2) b.i32(640).i32(480).u8(isScaled ? 1 : 0);
    b.text(caption).coll(qint32(pages.size()));
    for (const LegacyPage& page : pages) {
        b.id(2021).text(page.Name).i16(0).coll(qint32(page.Entries.size()));
        // Entries take the same hi as the root, so their optional fields match the version the
        // mask announces.
        for (const LegacyEntry& e : page.Entries)
            b.raw(LegacyEntryBytes(e, hi));
    }
    return b.bytes();
}

}  // namespace MaskTest
