/*
 * Tests how object types are listed, installed, removed, copied and loaded, using real files in a
 * temporary folder. One builder makes both the installed definitions and the packages, so the two
 * differ just where a test changes them. Small recording classes take the place of the dictionary,
 * sign and ground-description services. Some of these are set through process-wide setters, so a
 * test that plugs in a local object sets null again at its end. Most expected lists also fix the
 * order, since replacing in place and appending are part of the behaviour.
 */
#include "core/EQuarvoError.h"
#include "core/QuarvoAsciiText.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_QuarvoTree.h"
#include "core/TY_ValueLists.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/tables/IQuarvoDictionaryRegistration.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/helpers/Quarvo_IOUtils.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeInstall.h"
#include "model/objecttypes/TYClass_ObjectTypeVersionOptionSets.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Records calls in the order they arrive, so a test sees both which structures were handled and
// how often. Variables are known for T1_UGL alone.
class CountingGroundDescriptions : public IQuarvoGroundDescriptionConfigs {
public:
    void Clear() override { Loaded.clear(); }
    void CheckLoadUGL(const QString& AFolder, const QString& AStructureDesc) override
    {
        // Throws before recording, so a damaged structure leaves no trace in Loaded and a test can
        // tell whether the caller went on to the next one.
        if (AStructureDesc == Damaged) throw EQuarvoError::CreateStr("damaged");
        Loaded << AFolder + ":" + AStructureDesc;
    }
    void DeleteUGL(const QString& AStructureDesc) override { Deleted << AStructureDesc; }
    QStringList GetGLQVarNames(const QString& AStructureDesc) const override
    {
        return AStructureDesc == "T1_UGL" ? QStringList{"PETRO", "COLOR"} : QStringList{};
    }
    QStringList Deleted, Loaded;
    QString Damaged;
};

// Dictionaries that load: "SOIL" (already usable after a load), never "ROCK".
class LoadingRegistration : public IQuarvoDictionaryRegistration {
public:
    IQuarvoDictionary* GetDictionaryByDescriptor(const QString&) const override { return nullptr; }
    // A dictionary becomes usable by being loaded, so a caller that asks before loading gets false
    // even for SOIL.
    bool CanUseDictionary(const QString& Descriptor) const override { return Loaded.contains(Descriptor); }
    bool ValidateDictionary(int, const QString&, TTY_ValidInfo&) const override { return true; }
    bool LoadDictionaryByDescriptor(const QString& Descriptor) const override
    {
        if (Descriptor != "SOIL") return false;
        Loaded << Descriptor;
        return true;
    }
    // Mutable because the interface declares loading as const.
    mutable QStringList Loaded;
};

// Keeps the descriptors exactly as received, which lets a test see the spelling the caller passes
// on. Each type has the one sign S1, and copying does nothing.
class SignLibraries : public IQuarvoSignLibraries {
public:
    void CopyObjectTypeSign(const QString&, const QString&, const QString&) override {}
    void LoadObjectTypeSigns(const QString& AObjectTypeDesc) override { Loaded << AObjectTypeDesc; }
    QStringList ObjectTypeSigns(const QString&) const override { return {"S1"}; }
    QStringList Loaded;
};

// RegisterFrom appends without looking for duplicates, so a dictionary registered twice would show
// up twice.
class RecordingDictionaries : public IQuarvoObjectTypeDictionaryFiles {
public:
    bool IsRegistered(const QString& ADictionary) const override { return Registered.contains(ADictionary); }
    void RegisterFrom(const QString& ADictionary, const QString&) override { Registered << ADictionary; }
    void Unregister(const QString& ADictionary) override { Registered.removeAll(ADictionary); }
    QStringList Registered;
};

// Three types: T1 "Borehole" (tables T1_LOC, the shared LAY, a ground
// description T1_UGL; dictionary "SOIL"; masks M1 and the shared MS),
// T2 "Well" (T2_LOC, LAY; links to T1; mask MS), T3 "Sheet" (T3_LOC).
class ObjectTypeInstall : public ::testing::Test {
protected:
    void SetUp() override
    {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        RegisterQuarvoCoreClasses();
        // A failed assertion here ends SetUp, and the test framework then does not run the test
        // body.
        ASSERT_TRUE(dir.isValid());
        defs = MakeDefinitions("1.5.0");
        masks = TY_Quarvo::CreateRoot<TYClass_InputMaskRegistration>();
        for (const char* m : {"M1", "MS", "M3"})
            masks->GetRegistrationItems()
                ->AddClassToCollection<TYClass_InputMaskRegistrationItem>()
                ->SetDescriptor(QString::fromLatin1(m));
        // MS is listed under a table of T1 and under the type T2 itself, so the tests cover both
        // kinds of owner and a mask that outlives one of them.
        masks->AddToMaskLists("T1", "M1");
        masks->AddToMaskLists("T1_LOC", "MS");
        masks->AddToMaskLists("T2", "MS");
        masks->AddToMaskLists("T3", "M3");
    }

    // Just T1 gets a version. T2 and T3 are the same in any two sets built here, so a packaged T3
    // does not count as newer than the installed one.
    static QuarvoPtr<TYClass_ObjectTypeDefinitions> MakeDefinitions(const char* t1Version)
    {
        auto d = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        // SOIL is named by a field here and by the type's own list further down, so collecting the
        // dictionaries has to merge the two.
        Core(*d, "T1_LOC", 1)->GetFieldDefs()->Field(0)->SetField_Dic("SOIL");
        Core(*d, "LAY", 2);
        // The flag is what makes T1_UGL a ground description: LAY has the same table type without
        // it and is not treated as one.
        Core(*d, "T1_UGL", 2)->GetDescription()->SetIsClassData(true);
        Core(*d, "T2_LOC", 1);
        Core(*d, "T3_LOC", 1);
        TYClass_ObjectType* t1 = Type(*d, "T1", "Borehole", {"T1_LOC", "LAY", "T1_UGL"});
        t1->ObjectTypeDictionaries()->AddString("SOIL");
        auto* version =
            t1->ObjectTypeVersionOptionSets()->AddClassToCollection<TYClass_ObjectTypeVersionOptionSet>();
        version->SetVersionStr(QString::fromLatin1(t1Version));
        // The link is in lower case while the type is called T1, so it is found only if links are
        // compared without regard to case.
        Type(*d, "T2", "Well", {"T2_LOC", "LAY"})->LinkedObjectTypes()->AddString("t1");
        Type(*d, "T3", "Sheet", {"T3_LOC"});
        return d;
    }
    // Each structure starts with the single text field F, shown as "Field". Tests rely on it being
    // Field(0) when they give it a dictionary.
    static TYClass_TableStructure* Core(TYClass_ObjectTypeDefinitions& d, const char* desc, quint16 type)
    {
        auto* s = d.CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->GetDescription()->SetTab_Desc(QString::fromLatin1(desc));
        s->GetDescription()->SetTab_Type(type);
        s->GetFieldDefs()->AddTextFieldDef(QStringLiteral("F"), 10, QStringLiteral("Field"));
        return s;
    }
    // Types can be installed from the web unless a test switches that off. The returned pointer
    // belongs to the collection in d.
    static TYClass_ObjectType* Type(TYClass_ObjectTypeDefinitions& d, const char* desc, const char* name,
                                    const QStringList& tables)
    {
        auto* t = d.ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        t->SetDescriptor(QString::fromLatin1(desc));
        t->SetCanInstall(true);
        t->DisplayName_LocalizeStrings()->SetString(ystr_automatic, QString::fromLatin1(name));
        for (const QString& table : tables)
            t->CoreTableNames()->AddString(table);
        return t;
    }
    QString Path(const QString& relative) const { return QDir(dir.path()).filePath(relative); }
    // Creates the folders on the way to the file. The assertion inside ends this helper and not
    // the calling test; the file is closed, and so fully written, when f goes out of scope.
    void Write(const QString& relative, const QByteArray& content = "x") const
    {
        QDir().mkpath(QFileInfo(Path(relative)).absolutePath());
        QFile f(Path(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // The marker text keeps a missing file apart from one that exists but is empty.
    QByteArray Read(const QString& relative) const
    {
        QFile f(Path(relative));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static QStringList Descriptors(const TYClass_ObjectTypeDefinitions& d)
    {
        QStringList out;
        for (int i = 0; i < d.ObjectTypes()->Count(); ++i)
            out << d.ObjectTypes()->ObjectType(i)->Descriptor();
        return out;
    }
    static QStringList Structures(const TYClass_ObjectTypeDefinitions& d)
    {
        QStringList out;
        for (int i = 0; i < d.CoreStructures()->Count(); ++i)
            out << d.CoreStructures()->Structure(i)->GetStructureDescriptor();
        return out;
    }
    // Returns the texts of the direct children alone; deeper levels need a call on the child node.
    static QStringList Lines(const TYClass_QuarvoTreeNode* parent)
    {
        QStringList out;
        for (const TYClass_QuarvoTreeNode* n = parent->GetFirstChild(); n; n = n->GetNextSibling())
            out << n->Text();
        return out;
    }

    // Members are destroyed in reverse order, so the definitions and masks go before the temporary
    // folder, and the class registry goes last.
    ScopedClassRegistry registry;
    TestResourceTable texts;
    QTemporaryDir dir;
    QuarvoPtr<TYClass_ObjectTypeDefinitions> defs;
    QuarvoPtr<TYClass_InputMaskRegistration> masks;
};

TEST_F(ObjectTypeInstall, PackageTreeFollowsTheScanOptions)
{
    // "A" holds T1 and T2 at 2.0 (T2 not offered online), the discontinued
    // package T3, the system folder the installed definitions.
    QuarvoPtr<TYClass_ObjectTypeDefinitions> a = MakeDefinitions("2.0.0");
    // A keeps T1 and T2, and B below keeps T3, so each type comes from one package. The SYSLIB
    // folder gets all three and is passed to the scan as the system folder.
    a->RemoveObjectType("T3");
    a->FindObjectType("T2")->SetCanInstall(false);
    QDir().mkpath(Path("A"));
    a->SaveUpdates(Path("A"));
    QuarvoPtr<TYClass_ObjectTypeDefinitions> b = MakeDefinitions("1.0.0");
    b->RemoveObjectType("T1");
    b->RemoveObjectType("T2");
    QDir().mkpath(Path("B/DISCONTINUED"));
    b->SaveUpdates(Path("B/DISCONTINUED"));
    QDir().mkpath(Path("SYSLIB"));
    defs->SaveUpdates(Path("SYSLIB"));

    // The leaves are compared for the first folder only, while the entry count covers all folders.
    // Exporting gives 5: two types from A and three from SYSLIB, with the discontinued package
    // still skipped. The web scan also gives 2, but those are T1 from A and T3 from the
    // discontinued folder.
    const struct {
        quint32 options;
        const char* descriptor;
        QStringList folders;
        QStringList firstLeaves;
        int entries;
    } cases[] = {
        {0, "", {"A"}, {"Borehole   [T1]", "Well   [T2]"}, 2},
        {LTPBuild(bt_ExportLTP), "", {"A", "SYSLIB"}, {"Borehole   [T1]", "Well   [T2]"}, 5},
        // Online: only offered types, and the discontinued package as well.
        {LTPBuild(bt_InstallFromWeb), "", {"A", "B/DISCONTINUED"}, {"Borehole   [T1]"}, 2},
        {LTPBuild(bt_SelectLTP) | LTPBuild(bt_DisplayOnlySelected), "t2", {"A"}, {"Well   [T2]"}, 1},
    };
    for (const auto& c : cases) {
        // Each case needs a tree of its own, because scanning adds another root node and does not
        // clear the tree.
        QuarvoPtr<TYClass_QuarvoTree> tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
        TObjectTypeEntries entries;
        defs->BuildObjectTypesTV(dir.path(), *tree, entries, c.options, QString::fromLatin1(c.descriptor),
                                 Path("SYSLIB"));
        ASSERT_EQ(tree->GetItems()->Count(), 1) << c.options;
        TYClass_QuarvoTreeNode* root = tree->GetItems()->Node(0);
        EXPECT_EQ(root->Text(), "Object types");
        EXPECT_EQ(Lines(root), c.folders) << c.options;
        EXPECT_EQ(Lines(root->GetFirstChild()), c.firstLeaves) << c.options;
        EXPECT_EQ(entries.Count(), c.entries) << c.options;
        // Every leaf carries its entry.
        for (const TYClass_QuarvoTreeNode* leaf = root->GetFirstChild()->GetFirstChild(); leaf;
             leaf = leaf->GetNextSibling())
            EXPECT_TRUE(SameTextAscii(static_cast<TObjectTypeEntry*>(leaf->Data())->LTPDesc,
                                      leaf->Text().section('[', 1).chopped(1)));
    }

    TObjectTypeEntries entries;
    QuarvoPtr<TYClass_QuarvoTree> tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    defs->BuildObjectTypesTV(dir.path(), *tree, entries,
                             LTPBuild(bt_SelectLTP) | LTPBuild(bt_DisplayOnlySelected), "T2", Path("SYSLIB"));
    ASSERT_NE(entries.FindEntry("t2"), nullptr);
    EXPECT_TRUE(entries.FindEntry("t2")->Checked);
    // The entry remembers the folder of the package and not the path of its definitions file.
    EXPECT_EQ(entries.FindEntry("t2")->SourceDir, Path("A"));
    // With just the selected type displayed, T1 does not become an entry at all, as opposed to an
    // unchecked one.
    EXPECT_EQ(entries.FindEntry("T1"), nullptr);

    // Online: 2.0 may be installed over the installed 1.5, the same version not.
    defs->BuildObjectTypesTV(dir.path(), *tree, entries, LTPBuild(bt_InstallFromWeb), {}, Path("SYSLIB"));
    // The installed T1 is at 1.5.0, lower than the 2.0.0 in package A. The packaged T3 has the
    // same version as the installed one and is therefore listed but disabled.
    EXPECT_TRUE(entries.FindEntry("T1")->Enabled);
    EXPECT_EQ(entries.FindEntry("T1")->VersionStr, "2.0.0");
    EXPECT_FALSE(entries.FindEntry("T3")->Enabled);
    EXPECT_FALSE(entries.FindEntry("T1")->Checked);
}

TEST_F(ObjectTypeInstall, ADamagedPackageRaisesItsLines)
{
    // The name must be the one the scan looks for; under another name the file would be ignored
    // and nothing would throw.
    Write("BAD/LTPDEF.SYS", "not a definitions file");
    QuarvoPtr<TYClass_QuarvoTree> tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    TObjectTypeEntries entries;
    // The exception is caught by hand because the test also needs its text, which has to name the
    // broken file.
    try {
        defs->BuildObjectTypesTV(dir.path(), *tree, entries, 0);
        FAIL() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_TRUE(e.Errors().join(' ').contains("LTPDEF.SYS")) << e.Errors().join('\n').toStdString();
    }
    // The list is cleared at the start and loading fails before the first entry is added, so
    // nothing is left in it.
    EXPECT_EQ(entries.Count(), 0);
}

TEST_F(ObjectTypeInstall, AddingReplacesAndRemovingKeepsSharedStructures)
{
    CountingGroundDescriptions configs;
    // Without this service, removing a type would leave no record of its ground description. The
    // object is local, hence the reset at the end of the test.
    SetQuarvoGroundDescriptionConfigs(&configs);
    QuarvoPtr<TYClass_ObjectTypeDefinitions> package = MakeDefinitions("2.0.0");
    package->FindDefinitionsCoreStructure("LAY")->GetFieldDefs()->AddTextFieldDef("NEW", 5, "New");

    // A reinstall replaces the type and its structures in place.
    ASSERT_TRUE(defs->AddObjectType(*package, "t1"));
    // T1 was first and is now last: the old type is removed and the new one appended.
    EXPECT_EQ(Descriptors(*defs), (QStringList{"T2", "T3", "T1"}));
    EXPECT_EQ(defs->FindObjectType("T1")->VersionStr(), "2.0.0");
    // Its own structures went with the old type; the shared one is replaced where it was.
    EXPECT_EQ(Structures(*defs), (QStringList{"LAY", "T2_LOC", "T3_LOC", "T1_LOC", "T1_UGL"}));
    // The field NEW was added to the package's LAY alone, so finding it here shows that the shared
    // structure was replaced and not just kept.
    EXPECT_NE(defs->FindDefinitionsCoreStructure("LAY")->GetFieldDefs()->FindFieldDef("NEW"), nullptr);
    // The removal freed the old T1's ground-description configuration, once.
    EXPECT_EQ(configs.Deleted, QStringList{"T1_UGL"});
    EXPECT_FALSE(defs->AddObjectType(*package, "T9"));

    // T1 goes with its own structures; the layer table T2 names stays.
    ASSERT_TRUE(defs->RemoveObjectType("T1"));
    EXPECT_EQ(Descriptors(*defs), (QStringList{"T2", "T3"}));
    EXPECT_EQ(Structures(*defs), (QStringList{"LAY", "T2_LOC", "T3_LOC"}));
    // The second T1_UGL comes from the removal just made; the first was recorded during the
    // reinstall.
    EXPECT_EQ(configs.Deleted, (QStringList{"T1_UGL", "T1_UGL"}));
    EXPECT_FALSE(defs->RemoveObjectType("T1"));
    // The pointer outlives the test while configs does not, so leaving it set would give later
    // tests a dead object.
    SetQuarvoGroundDescriptionConfigs(nullptr);
}

TEST_F(ObjectTypeInstall, ATypeOthersLinkToCannotBeDeleted)
{
    // T2 names T1 as a link and stands in the way. Nothing links to T2, and T9 does not exist;
    // both give an empty text.
    EXPECT_EQ(defs->CanDeleteObjectType("T1"), "Well [T2]");
    EXPECT_TRUE(defs->CanDeleteObjectType("T2").isEmpty());
    EXPECT_TRUE(defs->CanDeleteObjectType("T9").isEmpty());
}

TEST_F(ObjectTypeInstall, RemovingWithFilesDeletesOnlyWhatNoOtherTypeUses)
{
    for (const char* f : {"M1.YSM", "MS.YSM", "M3.YSM", "SOIL.YSD"})
        Write(QString::fromLatin1(f));
    RecordingDictionaries dictionaries;
    dictionaries.Registered = QStringList{"SOIL"};

    // The descriptor is in lower case, so the lookups on the way have to ignore case. M1 and SOIL
    // belong to T1 alone and go with it; MS is also listed under T2.
    defs->DeleteObjectTypeFromConfiguration("t1", true, dir.path(), masks.get(), &dictionaries);
    EXPECT_EQ(Descriptors(*defs), (QStringList{"T2", "T3"}));
    EXPECT_FALSE(QFile::exists(Path("M1.YSM")));
    EXPECT_FALSE(QFile::exists(Path("SOIL.YSD")));
    // T2 lists MS as well: its file and registration stay, T1's table leaves its list.
    EXPECT_TRUE(QFile::exists(Path("MS.YSM")));
    EXPECT_TRUE(QFile::exists(Path("M3.YSM")));
    EXPECT_NE(masks->GetRegistrationItemByDescriptor("MS"), nullptr);
    EXPECT_EQ(masks->GetRegistrationItemByDescriptor("M1"), nullptr);
    // T1_LOC has left the owners of MS, which shows that the list entry was removed even though
    // the mask itself stays.
    EXPECT_EQ(masks->OwnersOfMask("MS"), QStringList{"T2"});
    EXPECT_TRUE(dictionaries.Registered.isEmpty());

    // Without files the files stay.
    defs->DeleteObjectTypeFromConfiguration("T3", false, dir.path(), masks.get());
    EXPECT_TRUE(QFile::exists(Path("M3.YSM")));
    EXPECT_EQ(masks->GetRegistrationItemByDescriptor("M3"), nullptr);
}

TEST_F(ObjectTypeInstall, PackageNamesThatAreNoPlainFileNamesAreRefusedBeforeAnyFile)
{
    Write("PKG/M1.YSM", "mask");
    // This is the file that "../X" would reach from PKG, so its survival below shows that no path
    // led out of the folder.
    Write("X.YSM", "outside");
    // The bad name comes after the valid M1. If names were checked one by one while copying,
    // M1.YSM would already be in DEST when the error is raised.
    masks->AddToMaskLists("T1", "../X");
    QDir().mkpath(Path("DEST"));
    auto dest = TY_Quarvo::CreateRoot<TYClass_InputMaskRegistration>();
    try {
        defs->CopyObjectTypeMasks(*masks, Path("PKG"), Path("DEST"), "T1", *dest);
        FAIL() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_TRUE(e.Errors().join(' ').contains("../X")) << e.Errors().join('\n').toStdString();
    }
    EXPECT_TRUE(QDir(Path("DEST")).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(dest->GetRegistrationItems()->Count(), 0);

    // Nor is anything removed for such a name.
    EXPECT_THROW(defs->DeleteObjectTypeFromConfiguration("T1", true, Path("PKG"), masks.get()), EQuarvoError);
    EXPECT_TRUE(QFile::exists(Path("PKG/M1.YSM")));
    EXPECT_TRUE(QFile::exists(Path("X.YSM")));
    EXPECT_NE(defs->FindObjectType("T1"), nullptr);
    // No sign library is set in this test, so the exceptions come from the name check, which runs
    // before the library is looked up.
    for (const char* bad : {"", "..", "a/b", "a\\b"})
        EXPECT_THROW(defs->CopyObjectTypeSign(Path("PKG"), Path("DEST"), QString::fromLatin1(bad)),
                     EQuarvoError);
}

TEST_F(ObjectTypeInstall, CopiesTakeNewerFilesRegisterThemAndKeepTheOldFileOnFailure)
{
    Write("PKG/M1.YSM", "new mask");
    Write("PKG/MS.YSM", "new shared");
    Write("PKG/SOIL.YSD", "new soil");
    Write("DEST/MS.YSM", "newer here");
    Write("DEST/SOIL.YSD", "old soil");
    // All times are set relative to one source file: MS in DEST becomes newer than the package's
    // copy, and SOIL in DEST older. M1 is missing there, so the three cases of the copy rule are
    // covered.
    const double now = GetFileDateTime(Path("PKG/M1.YSM"));
    SetFileDateTime(Path("DEST/MS.YSM"), now + 1);
    SetFileDateTime(Path("DEST/SOIL.YSD"), now - 1);

    auto dest = TY_Quarvo::CreateRoot<TYClass_InputMaskRegistration>();
    defs->CopyObjectTypeMasks(*masks, Path("PKG"), Path("DEST"), "T1", *dest);
    EXPECT_EQ(Read("DEST/M1.YSM"), "new mask");
    // The newer file stays, yet the registration and the list entries for MS are still taken over.
    EXPECT_EQ(Read("DEST/MS.YSM"), "newer here");
    EXPECT_NE(dest->GetRegistrationItemByDescriptor("M1"), nullptr);
    EXPECT_TRUE(dest->InputMaskListHasItem("T1_LOC", "MS"));
    // T2 lists MS in the source as well, but T2 is not an owner belonging to T1, so that pair is
    // not brought along.
    EXPECT_FALSE(dest->InputMaskListHasItem("T2", "MS"));
    // Twice: still one item per mask.
    defs->CopyObjectTypeMasks(*masks, Path("PKG"), Path("DEST"), "T1", *dest);
    // The two items are M1 and MS; the second call replaced them and did not add to them.
    EXPECT_EQ(dest->GetRegistrationItems()->Count(), 2);

    // Making the target read-only forces the copy to fail. This needs a user to whom permission
    // bits apply; root could write the file regardless.
    RecordingDictionaries dictionaries;
    ::chmod(QFile::encodeName(Path("DEST/SOIL.YSD")).constData(), 0444);
    try {
        defs->CopyObjectTypeDictionaries(Path("PKG"), Path("DEST"), "T1", &dictionaries);
        FAIL() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_TRUE(e.Errors().join(' ').contains("SOIL.YSD")) << e.Errors().join('\n').toStdString();
    }
    EXPECT_EQ(Read("DEST/SOIL.YSD"), "old soil");
    ::chmod(QFile::encodeName(Path("DEST/SOIL.YSD")).constData(), 0644);
    // The folder is writable again for this file, and the copy goes through because the source is
    // still the newer one.
    defs->CopyObjectTypeDictionaries(Path("PKG"), Path("DEST"), "T1", &dictionaries);
    EXPECT_EQ(Read("DEST/SOIL.YSD"), "new soil");
    // One SOIL after two calls shows that the failed copy did not register the dictionary.
    EXPECT_EQ(dictionaries.Registered, QStringList{"SOIL"});
}

TEST_F(ObjectTypeInstall, SavedUpdatesLoadBackWhole)
{
    QDir().mkpath(Path("OUT"));
    defs->SaveUpdates(Path("OUT"));
    auto loaded = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    loaded->LoadQuarvoClassFromFile(Path("OUT/LTPDEF.SYS"), true);
    EXPECT_EQ(Descriptors(*loaded), (QStringList{"T1", "T2", "T3"}));
    // Saving must leave nothing beside the definitions file, such as a temporary file.
    EXPECT_EQ(QDir(Path("OUT")).entryList(QDir::Files), QStringList{"LTPDEF.SYS"});
}

TEST_F(ObjectTypeInstall, GroundDescriptionsLoadEachConfigurationAndSkipADamagedOne)
{
    // Without the service nothing happens and no variable is known.
    defs->GroundDescription_LoadConfigs("/sys");
    // The stale entry shows that the list is emptied even when there is nothing to put in it.
    QStringList fields{"stale"};
    defs->SetupSVQClauselFieldNames("LAY", fields);
    EXPECT_TRUE(fields.isEmpty());

    CountingGroundDescriptions configs;
    SetQuarvoGroundDescriptionConfigs(&configs);
    // A second ground description is needed to see whether loading goes on after the damaged one:
    // T1_UGL throws and T3_UGL must still be loaded.
    Core(*defs, "T3_UGL", 2)->GetDescription()->SetIsClassData(true);
    defs->FindObjectType("T3")->CoreTableNames()->AddString("T3_UGL");
    configs.Loaded = QStringList{"old"};
    configs.Damaged = "T1_UGL";
    defs->GroundDescription_LoadConfigs("/sys");
    // "old" is gone because loading clears the service first, and T1_UGL is absent because it
    // threw before being recorded.
    EXPECT_EQ(configs.Loaded, QStringList{"/sys:T3_UGL"});

    EXPECT_TRUE(defs->GroundDescription_Exists("t1"));
    EXPECT_FALSE(defs->GroundDescription_Exists("T2"));
    EXPECT_TRUE(defs->GroundDescription_HasObjectStructure());
    EXPECT_EQ(defs->GroundDescription_GetObjectStructureDescriptor(), "T1_UGL");
    defs->SetupSVQClauselFieldNames("LAY", fields);
    // A variable has no separate display name, so its name appears on both sides.
    EXPECT_EQ(fields, (QStringList{"PETRO [PETRO]", "COLOR [COLOR]"}));

    // Layer queries: the dictionary fields of each type's layer table, then the variables.
    defs->FindDefinitionsCoreStructure("LAY")->GetFieldDefs()->Field(0)->SetField_Dic("GEO");
    defs->GetLayerQueryFields(fields);
    // LAY is shared, so its dictionary field is listed once per type and prefixed with the type.
    // SOIL sits in T1_LOC, which is not a layer table, and does not appear.
    EXPECT_EQ(fields, (QStringList{"Field [T1.F]", "Field [T2.F]", "PETRO [PETRO]", "COLOR [COLOR]"}));
    // The service is taken away before the types are removed, so those removals no longer reach
    // configs.
    SetQuarvoGroundDescriptionConfigs(nullptr);
    defs->RemoveObjectType("T1");
    defs->RemoveObjectType("T3");
    defs->SetupSVQClauselFieldNames("lay", fields);
    // With no ground description left, the list holds the table's own dictionary field and no
    // variables. The type prefix is absent because the request was for a table.
    EXPECT_EQ(fields, QStringList{"Field [F]"});
}

TEST_F(ObjectTypeInstall, DictionariesOfTheTypes)
{
    QStringList used;
    defs->BuildDictionaryList("T1", used);
    // SOIL is named both by the type and by a field of T1_LOC but is listed once.
    EXPECT_EQ(used, QStringList{"SOIL"});
    EXPECT_TRUE(defs->DICT_IsObjectTypeDictionary("soil"));
    EXPECT_FALSE(defs->DICT_IsObjectTypeDictionary("ROCK"));
    QStringList candidates{"ROCK", "Soil", "GEO"};
    defs->RemoveNeededDictionariesFromList(candidates);
    // "Soil" is removed although the types spell it SOIL; the rest keep their order.
    EXPECT_EQ(candidates, (QStringList{"ROCK", "GEO"}));

    // Renaming has to reach both places that name the dictionary, the field and the type's own
    // list, as the next two checks show.
    defs->ObjectType_ChangeDictionaryItemDescriptor("soil", "SOIL2");
    EXPECT_EQ(defs->FindDefinitionsCoreStructure("T1_LOC")->GetFieldDefs()->Field(0)->Field_Dic(), "SOIL2");
    EXPECT_EQ(defs->FindObjectType("T1")->ObjectTypeDictionaries()->Strings(), QStringList{"SOIL2"});

    // No registration installed: every dictionary is missing.
    EXPECT_EQ(defs->CheckObjectTypeDictionaries("T1", true), QStringList{"SOIL2"});
    // The second argument decides what an unknown type means: false gives an empty list, true
    // throws.
    EXPECT_TRUE(defs->CheckObjectTypeDictionaries("T9", false).isEmpty());
    EXPECT_THROW(defs->CheckObjectTypeDictionaries("T9", true), EQuarvoError);
}

TEST_F(ObjectTypeInstall, TypeDictionariesLoadThroughTheRegistration)
{
    // ROCK is the dictionary the registration refuses, and it is named by the shared layer table
    // alone, not by the list of any type.
    defs->FindDefinitionsCoreStructure("LAY")->GetFieldDefs()->Field(0)->SetField_Dic("ROCK");
    QStringList detected;
    // No registration: nothing can be loaded.
    EXPECT_THROW(defs->LoadObjectTypeDictionaries("T1", 0, &detected), EQuarvoError);
    EXPECT_THROW(defs->LoadObjectTypeDictionaries("T9", DictionaryLoadOption(dilopt_CheckObjectTypeInstalled),
                                                  &detected),
                 EQuarvoError);
    // Without the installed check an unknown type counts as having nothing to load.
    EXPECT_NO_THROW(defs->LoadObjectTypeDictionaries("T9", 0, &detected));

    LoadingRegistration registration;
    SetQuarvoDictionaryRegistration(&registration);
    SignLibraries signs;
    SetQuarvoSignLibraries(&signs);
    defs->LoadObjectTypeDictionaries("t1", 0, &detected);
    // ROCK causes no error here, because without the option for tables just the type's own list is
    // loaded.
    EXPECT_EQ(detected, QStringList{"SOIL"});
    // The call used "t1", so the sign service receives the stored descriptor and not the caller's
    // spelling.
    EXPECT_EQ(signs.Loaded, QStringList{"T1"});
    // The tables' dictionaries too: ROCK cannot be loaded.
    EXPECT_THROW(
        defs->LoadObjectTypeDictionaries("T1", DictionaryLoadOption(dilopt_LoadTabsDictionaries), &detected),
        EQuarvoError);
    // The last argument names tables to leave out, again without regard to case. Skipping LAY
    // removes the one use of ROCK, so the same options no longer throw.
    defs->LoadObjectTypeDictionaries("T1", DictionaryLoadOption(dilopt_LoadTabsDictionaries), &detected,
                                     {"lay"});
    // LAY is included again, but the failure to load ROCK is now ignored, and signs are not loaded
    // at all.
    defs->LoadObjectTypeDictionaries("T1",
                                     DictionaryLoadOption(dilopt_LoadTabsDictionaries) |
                                         DictionaryLoadOption(dilopt_IgnoreException) |
                                         DictionaryLoadOption(dilopt_IgnoreSGNSYM),
                                     &detected);
    EXPECT_EQ(detected, QStringList{"SOIL"});
    EXPECT_EQ(signs.Loaded.size(), 2);

    // ROCK is missing for both types using LAY; only a well version table reports to the filter event.
    QStringList filterErrors;
    defs->OnWellVersionFilterError = [&](const QString& Text) { filterErrors << Text; };
    EXPECT_EQ(defs->CheckDictionaries(), (QStringList{"T1: ROCK", "T2: ROCK"}));
    EXPECT_TRUE(filterErrors.isEmpty());
    // A table of type 29 is reported to the event with type, table, field and dictionary. LAY
    // lacked the same dictionary above and gave no report.
    Core(*defs, "T3_PIPEV", 29)->GetFieldDefs()->Field(0)->SetField_Dic("ROCK");
    defs->FindObjectType("T3")->CoreTableNames()->AddString("T3_PIPEV");
    defs->CheckDictionaries();
    EXPECT_EQ(filterErrors, QStringList{"T3: T3_PIPEV.F (ROCK)"});

    QuarvoPtr<TYClass_QuarvoTree> tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    defs->DisplayDependencies("T1", *tree);
    ASSERT_EQ(tree->GetItems()->Count(), 2);
    EXPECT_EQ(tree->GetItems()->Node(0)->Text(), "Dictionaries");
    // The type's own dictionary comes first, followed by those of its tables.
    EXPECT_EQ(Lines(tree->GetItems()->Node(0)), (QStringList{"SOIL", "ROCK"}));
    EXPECT_EQ(Lines(tree->GetItems()->Node(1)), QStringList{"S1"});

    // A fresh tree is needed because the nodes of the previous call would otherwise remain in it.
    tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    defs->DICT_DictionaryUsageTree("rock", *tree);
    QStringList top;
    for (int i = 0; i < tree->GetItems()->Count(); ++i)
        top << tree->GetItems()->Node(i)->Text();
    // T3 is listed because of the T3_PIPEV table added above; T1 and T2 both reach ROCK through
    // LAY. Below each type comes the table, and below that the field.
    EXPECT_EQ(top, (QStringList{"Borehole   [T1]", "Well   [T2]", "Sheet   [T3]"}));
    EXPECT_EQ(Lines(tree->GetItems()->Node(0)->GetFirstChild()), QStringList{"Field   [F]"});
    // Both services are local objects, so the process-wide pointers must be cleared before they go
    // out of scope.
    SetQuarvoSignLibraries(nullptr);
    SetQuarvoDictionaryRegistration(nullptr);
}

}  // namespace
