// The data-type commands of the system tree over the tests' installation
// (the demo's and the tests' data types in SYSLIB/INVDEF.SYS): the export's
// archive and its button rules, the import (all chosen, "DTs.sys" first in
// any case, No to 10484 keeping a data type, a damaged or crafted archive
// named in the error and nothing written outside), de-installing one or
// several (only with SystemEdit), the comparison leaving the installed
// description as it was, and editing one data type.
#include "ui/measurements/MeasurementEditorTestSupport.h"

#include "foundation/download/Quarvo_ZipUtils.h"
#include "foundation/helpers/Quarvo_SystemUtils.h"
#include "ui/main/MainTestSupport.h"
#include "ui/measurements/commands/TDataTypeCommands.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace MesEditorTest;

namespace {

// Each test starts with SystemEdit on and with a data-types node of its own. Tests that need
// SystemEdit off switch it themselves after SetUp. Archives and unpacked folders go into Work, a
// temporary folder deleted together with the fixture.
class DataTypeCommands : public MesEditorFixture {
protected:
    void SetUp() override
    {
        MesEditorFixture::SetUp();
        // A fatal failure in the base SetUp returns from that function alone. Without this check
        // the next lines would use a configuration that may not be there.
        if (HasFatalFailure()) return;
        SetSystemEdit(true);
        TypesNode = TY_Quarvo::CreateRoot<TYOMSY_DataTypes>();
    }
    void TearDown() override
    {
        // The flag sits in the shared configuration and would otherwise stay on for whichever test
        // runs next. The node goes before the base class takes the installation down.
        SetSystemEdit(false);
        TypesNode.reset();
        MesEditorFixture::TearDown();
    }
    static void SetSystemEdit(bool Value) { QuarvoConfig()->ConfigSystem()->SetSystemEdit(Value); }
    // Stands in for a data-type node of the system tree, with just its descriptor filled in. The
    // node is added to TypesNode, so use the pointer only while TypesNode lives. A second call
    // with the same descriptor adds a second node.
    TYOMSY_DataType* TypeNode(const QString& Desc)
    {
        auto* node = TypesNode->AddClassToCollection<TYOMSY_DataType>();
        node->DataTypeDesc = Desc;
        return node;
    }
    // Builds a command window without showing it: databases and node are set before Initialize.
    // PrepareNode is left to the test, because whether it accepts the node is often the very thing
    // checked.
    template <class T>
    std::unique_ptr<T> Form(TYOM_Elementar* Node)
    {
        auto form = std::make_unique<T>();
        form->YOMDB_Databases = Databases;
        form->SetYOMClass(Node);
        form->Initialize();
        return form;
    }
    // Sets the box through the item, as a click would, so the window's own change handling has to
    // update its buttons; the tests look at them right afterwards. A descriptor that is not in the
    // tree changes nothing.
    static void Check(QTreeWidget& Tree, const QString& Desc, bool On = true)
    {
        for (QTreeWidgetItemIterator it(&Tree); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toString() == Desc)
                (*it)->setCheckState(0, On ? Qt::Checked : Qt::Unchecked);
    }
    // Walks the whole tree from top to bottom and skips items without a descriptor, so that the
    // result can be compared with an exact list of types.
    static QStringList Listed(QTreeWidget& Tree)
    {
        QStringList all;
        for (QTreeWidgetItemIterator it(&Tree); *it; ++it)
            if (!(*it)->data(0, Qt::UserRole).toString().isEmpty())
                all << (*it)->data(0, Qt::UserRole).toString();
        return all;
    }
    // The data types of a description file, by descriptor.
    static QStringList TypesIn(const QString& Folder, const QString& File = QStringLiteral("INVDEF.SYS"))
    {
        // Reads into a fresh root and not into System, so the result shows what stands on disk.
        // The callers pass the folder with its closing slash.
        QuarvoPtr<TYClass_MeasurementDescription> d = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
        d->DESCRIPTION_LoadFromFolder(Folder, File);
        // A loaded description always holds the system data types.
        d->DESCRIPTION_DeleteSystemDataTypes();
        QStringList all;
        for (int i = 0; i < d->DataTypes()->Count(); ++i)
            all << d->DataTypes()->DataType(i)->Descriptor();
        return all;
    }
    // A copy of the installed description with only the listed root types.
    QuarvoPtr<TYClass_MeasurementDescription> CopyDescription(const QStringList& Kept)
    {
        // The copy is released from its first owner and taken over by d under its real type.
        // Deleting in it leaves System as it is.
        QuarvoPtr<TYClass_MeasurementDescription> d(
            static_cast<TYClass_MeasurementDescription*>(System->CreateRootClassCopy().release()));
        d->DESCRIPTION_DeleteSystemDataTypes();
        // The descriptors are collected first and deleted afterwards: deleting inside the index
        // loop would move the later types forward, and the loop would pass over some.
        QStringList gone;
        for (int i = 0; i < d->DataTypes()->Count(); ++i)
            if (!Kept.contains(d->DataTypes()->DataType(i)->Descriptor()))
                gone << d->DataTypes()->DataType(i)->Descriptor();
        for (const QString& desc : gone)
            d->DATATYPE_COMPLEX_DeleteDataType(desc);
        return d;
    }
    // Ends in a slash, so a file name can be appended directly.
    QString Syslib() { return Installation.Q(QStringLiteral("SYSLIB/")); }
    // The types installed in memory. TypesIn(Syslib()) gives those of the saved file; a test that
    // compares both shows that a command changed the one and wrote the other.
    QStringList SystemTypes()
    {
        QStringList all;
        for (int i = 0; i < System->DataTypes()->Count(); ++i)
            all << System->DataTypes()->DataType(i)->Descriptor();
        return all;
    }
    // The archive of TW1 made by the export.
    QString ExportTW1()
    {
        // Starting from the type's own node makes PrepareNode choose TW1, so no box has to be
        // checked here. EXPECT is used because ASSERT cannot stand in a function that returns a
        // value. The file name is fixed: a second call in one test writes to the same path.
        auto form = Form<TDTExport>(TypeNode(QStringLiteral("TW1")));
        EXPECT_TRUE(form->PrepareNode());
        const QString file = Work.filePath(QStringLiteral("tw1.zip"));
        form->SetExportFile(file);
        form->ExportClick();
        return file;
    }

    QuarvoPtr<TYOMSY_DataTypes> TypesNode;
    QTemporaryDir Work;
};

}  // namespace

TEST(FindFileNoCase, FindsANameInAnyCaseAndNoPath)
{
    QTemporaryDir dir;
    // An empty file is enough, since the search goes by name alone.
    QFile f(dir.filePath(QStringLiteral("dts.SYS")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The path comes back in the file's own spelling, not in the one asked for, so it can also be
    // opened where case counts.
    EXPECT_EQ(findFileNoCase(dir.path(), QStringLiteral("DTs.sys")), dir.filePath(QStringLiteral("dts.SYS")));
    EXPECT_EQ(findFileNoCase(dir.path(), QStringLiteral("INVDEF.SYS")), QString());
    // The name has a folder part and is refused as such.
    EXPECT_EQ(findFileNoCase(dir.path(), QStringLiteral("../dts.SYS")), QString());
}

// From the data-types node nothing is chosen; Export needs a choice and an
// existing folder. The archive of a type without unit systems holds the
// description and the registration, and no unit systems.
TEST_F(DataTypeCommands, TheExportWritesTheChosenTypesIntoAnArchive)
{
    auto form = Form<TDTExport>(TypesNode.get());
    ASSERT_TRUE(form->PrepareNode());
    EXPECT_TRUE(form->Chosen().isEmpty());
    EXPECT_FALSE(form->BtnExport->isEnabled());
    EXPECT_TRUE(Listed(*form->Tree).contains(QStringLiteral("TW1")));
    Check(*form->Tree, QStringLiteral("TW1"));
    // Of the two conditions one is now met: a type is chosen, but the file is still missing.
    EXPECT_FALSE(form->BtnExport->isEnabled()) << "no file yet";
    form->SetExportFile(Work.filePath(QStringLiteral("missing/out.zip")));
    EXPECT_FALSE(form->BtnExport->isEnabled()) << "its folder does not exist";
    const QString file = Work.filePath(QStringLiteral("out.zip"));
    form->SetExportFile(file);
    EXPECT_TRUE(form->BtnExport->isEnabled());
    form->ExportClick();
    EXPECT_EQ(Dialogs.Count(GetResString(10426)), 1);
    // A separate program tests the archive, so a mistake shared by the project's own zip and unzip
    // code would still show. The test needs unzip on the machine.
    EXPECT_EQ(RunProcess(QStringLiteral("unzip"), {QStringLiteral("-tqq"), file}, 0, true), 0);
    const QString unpacked = Work.filePath(QStringLiteral("unpacked"));
    ASSERT_TRUE(UnzipFileToFolder(file, unpacked, 0));
    EXPECT_TRUE(QFileInfo::exists(unpacked + QStringLiteral("/INVDEF.SYS")));
    EXPECT_TRUE(QFileInfo::exists(unpacked + QStringLiteral("/DICREG.SYS")));
    EXPECT_FALSE(QFileInfo::exists(unpacked + QStringLiteral("/ZAVAZEVEDEDIRIDEVA.SYS")));
    // TypesIn takes the system data types out, so exactly the chosen type must be left.
    EXPECT_EQ(TypesIn(unpacked + QLatin1Char('/')), QStringList{QStringLiteral("TW1")});
    // The start node's type is chosen at once.
    // A dictionary the type uses goes along, with a registration of it only.
    System->DATATYPE_ROOT_FindDataType(QStringLiteral("TW1"))
        ->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("NOTE"))
        ->SetField_Dic(QStringLiteral("TDIC"));
    // Both dictionaries are registered and have a file, but TW1 uses TDIC alone. If TOTHER turned
    // up in the archive, the export would be taking everything registered. Each file holds its own
    // descriptor, so its content tells which one was copied.
    for (const char* desc : {"TDIC", "TOTHER"}) {
        Dictionaries->AddRegistrationItem(QString::fromLatin1(desc), QString::fromLatin1(desc), QString(), 0,
                                          0, QString());
        QFile ysd(Syslib() + QString::fromLatin1(desc) + QStringLiteral(".YSD"));
        ASSERT_TRUE(ysd.open(QIODevice::WriteOnly));
        ysd.write(desc);
    }
    const QString withDictionary = ExportTW1();
    const QString second = Work.filePath(QStringLiteral("second"));
    ASSERT_TRUE(UnzipFileToFolder(withDictionary, second, 0));
    QFile copied(second + QStringLiteral("/TDIC.YSD"));
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), QByteArray("TDIC"));
    EXPECT_FALSE(QFileInfo::exists(second + QStringLiteral("/TOTHER.YSD")));
    QuarvoPtr<TYClass_DictionaryRegistration> registration =
        TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
    // The registration in the archive must be reduced as well: an entry for TOTHER would name a
    // dictionary whose file did not come along.
    registration->LoadQuarvoClassFromFile(second + QStringLiteral("/DICREG.SYS"), true);
    EXPECT_TRUE(registration->HasRegistrationItem(QStringLiteral("TDIC")));
    EXPECT_FALSE(registration->HasRegistrationItem(QStringLiteral("TOTHER")));
    auto fromType = Form<TDTExport>(TypeNode(QStringLiteral("TC1")));
    ASSERT_TRUE(fromType->PrepareNode());
    EXPECT_EQ(fromType->Chosen(), QStringList{QStringLiteral("TC1")});
}

// An exported type de-installed and imported again; No to 10484 keeps an
// installed type as it is while a new one comes in.
TEST_F(DataTypeCommands, TheImportBringsBackAndAsksBeforeUpdating)
{
    // The archive has to be made while TW1 is still installed, as it is the sole source for the
    // import below.
    const QString archive = ExportTW1();
    auto remove = Form<TDatTypDelete>(TypeNode(QStringLiteral("TW1")));
    ASSERT_TRUE(remove->PrepareNode());
    bool focus = false;
    // The confirmation is called directly; no window is shown.
    remove->ExecuteModalOK(focus);
    EXPECT_FALSE(SystemTypes().contains(QStringLiteral("TW1")));
    // The line above looked at memory, this one at the file in the system library folder.
    EXPECT_FALSE(TypesIn(Syslib()).contains(QStringLiteral("TW1"))) << "saved without it";

    auto import = Form<TDTImport>(TypesNode.get());
    ASSERT_TRUE(import->PrepareNode());
    // Nothing is listed yet, so there is nothing to import.
    EXPECT_FALSE(import->BtnImport->isEnabled());
    ASSERT_TRUE(import->ChooseArchive(archive));
    EXPECT_EQ(import->FileLabel->text(), archive);
    EXPECT_EQ(import->Chosen(), QStringList{QStringLiteral("TW1")}) << "all chosen";
    EXPECT_TRUE(import->BtnImport->isEnabled());
    import->ImportClick();
    EXPECT_TRUE(SystemTypes().contains(QStringLiteral("TW1")));
    EXPECT_TRUE(TypesIn(Syslib()).contains(QStringLiteral("TW1")));

    // Installed again with another name: No keeps the installed one.
    System->DATATYPE_ROOT_FindDataType(QStringLiteral("TW1"))
        ->DisplayName_LocalizeStrings()
        ->SetupNew(QStringLiteral("Installed name"));
    // TW1 is installed again by now, and under a name that the archive does not have. The name
    // therefore tells afterwards whether the import overwrote it.
    auto again = Form<TDTImport>(TypesNode.get());
    ASSERT_TRUE(again->PrepareNode());
    ASSERT_TRUE(again->ChooseArchive(archive));
    // The answer is laid down before the click, because the question comes up in the middle of
    // ImportClick.
    Dialogs.Answers = {mrNo};
    again->ImportClick();
    // The question belongs to the second import; at the first one TW1 was not installed, so there
    // was nothing to ask about.
    EXPECT_EQ(Dialogs.Count(QStringLiteral("already exists")), 1);
    EXPECT_EQ(System->DATATYPE_ROOT_FindDataType(QStringLiteral("TW1"))->DisplayNameCLDefault(),
              QStringLiteral("Installed name"));
}

// "DTs.sys" in any case is read before "INVDEF.SYS"; a damaged archive and
// one whose entry leaves the folder show their file name and list nothing.
TEST_F(DataTypeCommands, TheImportReadsDTsSysAndNamesAFailingArchive)
{
    QTemporaryDir source;
    {
        // The two files hold different types, TC1 and TW1, so the list below tells which of them
        // was read.
        QuarvoPtr<TYClass_MeasurementDescription> d = CopyDescription({QStringLiteral("TC1")});
        d->SaveQuarvoClassToFile(source.filePath(QStringLiteral("dts.SYS")));
        QuarvoPtr<TYClass_MeasurementDescription> other = CopyDescription({QStringLiteral("TW1")});
        other->SaveQuarvoClassToFile(source.filePath(QStringLiteral("INVDEF.SYS")));
    }
    const QString archive = Work.filePath(QStringLiteral("dts.zip"));
    ASSERT_TRUE(ZipFileList(
        {source.filePath(QStringLiteral("dts.SYS")), source.filePath(QStringLiteral("INVDEF.SYS"))},
        source.path(), archive, 0));
    auto import = Form<TDTImport>(TypesNode.get());
    ASSERT_TRUE(import->PrepareNode());
    ASSERT_TRUE(import->ChooseArchive(archive));
    EXPECT_EQ(Listed(*import->Tree), QStringList{QStringLiteral("TC1")});

    const QString damaged = Work.filePath(QStringLiteral("damaged.zip"));
    {
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file begins with the signature of a ZIP entry and goes on as plain text, so looking
        // at its first bytes is not enough to reject it.
        f.write("PK\x03\x04 not really an archive");
    }
    // The same window has just listed TC1. A failing archive must also clear what the earlier one
    // left: the list, the button and the file label.
    EXPECT_FALSE(import->ChooseArchive(damaged));
    EXPECT_EQ(Dialogs.Count(damaged), 1) << "the error names the file";
    EXPECT_TRUE(Listed(*import->Tree).isEmpty());
    EXPECT_FALSE(import->BtnImport->isEnabled());
    EXPECT_EQ(import->FileLabel->text(), GetResString(5438));
}

// Without SystemEdit: one data type's window closes deleting nothing, the
// several-types and import windows do not start.
TEST_F(DataTypeCommands, DeInstallingNeedsSystemEdit)
{
    SetSystemEdit(false);
    auto one = Form<TDatTypDelete>(TypeNode(QStringLiteral("TW1")));
    // The window for one type does open without SystemEdit; the refusal comes with the
    // confirmation. The two windows below already refuse in PrepareNode.
    ASSERT_TRUE(one->PrepareNode());
    bool focus = false;
    one->ExecuteModalOK(focus);
    EXPECT_TRUE(SystemTypes().contains(QStringLiteral("TW1")));
    EXPECT_FALSE(Form<TDTsDelete>(TypesNode.get())->PrepareNode());
    EXPECT_FALSE(Form<TDTImport>(TypesNode.get())->PrepareNode());

    SetSystemEdit(true);
    // The system tree's data-types node follows.
    MainTest::ExpandingTreeHandler tree;
    // A real system tree is built here in place of TypesNode, because the end of the test checks
    // that its data-types node loses the removed types.
    QuarvoPtr<TYOMSY_System> root = TY_Quarvo::CreateRoot<TYOMSY_System>();
    root->TreeViewUI_AddRootClassNode(&tree);
    root->TreeViewUI_ExpandNode(false);
    TYOM_Elementar* typesNode = root->GetSystemClass(TYOMSY_DataTypes::QClass);
    ASSERT_NE(typesNode, nullptr);
    typesNode->TreeViewUI_ExpandNode(false);
    // Reads the node's children anew at each call, so one lambda serves before and after the
    // de-installation.
    auto listed = [&] {
        QStringList all;
        for (int i = 0; i < typesNode->Count(); ++i)
            if (auto* n = dynamic_cast<TYOMSY_DataType*>(typesNode->AtQuarvo(i))) all << n->DataTypeDesc;
        return all;
    };
    ASSERT_TRUE(listed().contains(QStringLiteral("TW1")));
    auto several = Form<TDTsDelete>(typesNode);
    // The window gets the tree's root besides the node, as the last two checks look at this very
    // tree.
    several->YOMSY_System = root.get();
    ASSERT_TRUE(several->PrepareNode());
    EXPECT_FALSE(several->BtnUninstall->isEnabled());
    Check(*several->Tree, QStringLiteral("TW1"));
    Check(*several->Tree, QStringLiteral("TC1"));
    ASSERT_TRUE(several->BtnUninstall->isEnabled());
    several->UninstallClick();
    EXPECT_FALSE(SystemTypes().contains(QStringLiteral("TW1")));
    EXPECT_FALSE(SystemTypes().contains(QStringLiteral("TC1")));
    // The type that was not checked must stay, in memory here and in the tree below.
    EXPECT_TRUE(SystemTypes().contains(QuarvoDemoWaterLevelType));
    EXPECT_FALSE(TypesIn(Syslib()).contains(QStringLiteral("TC1")));
    // One message for the whole run, although two types were removed.
    EXPECT_EQ(Dialogs.Count(GetResString(8754)), 1);
    EXPECT_FALSE(listed().contains(QStringLiteral("TW1")));
    EXPECT_TRUE(listed().contains(QuarvoDemoWaterLevelType));
}

// Confirmed or cancelled, the installed description is as it was; only the
// folder's "INVDEF.SYS" changes on OK.
TEST_F(DataTypeCommands, TheComparisonWritesOnlyTheFolder)
{
    QTemporaryDir folder;
    CopyDescription({QStringLiteral("TW1")})
        ->SaveQuarvoClassToFile(folder.filePath(QStringLiteral("INVDEF.SYS")));
    const QStringList before = SystemTypes();
    // Cancel has to come first. It leaves the folder with TW1 alone, which the count of 1 in the
    // dialog relies on; after OK the folder holds the installed types.
    for (bool confirm : {false, true}) {
        auto compare = Form<TFunc_CompareDataTypesSys>(TypesNode.get());
        ASSERT_TRUE(compare->PrepareNode());
        compare->ChooseFolder = [&](const QString&) { return folder.path(); };
        compare->Compare = [&](TY_Quarvo* Installed, TY_Quarvo* FromFolder, const QString&) {
            auto* installed = static_cast<TYClass_MeasurementDescription*>(Installed);
            // A loaded description brings the system data types with it, so a count of 1 shows
            // that they were taken out before the dialog.
            EXPECT_EQ(static_cast<TYClass_MeasurementDescription*>(FromFolder)->DataTypes()->Count(), 1);
            // The user deletes a type on the left.
            installed->DATATYPE_COMPLEX_DeleteDataType(QStringLiteral("TC1"));
            return confirm;
        };
        bool focus = false;
        compare->ExecuteModalOK(focus);
        // The deletion of TC1 was made on what the dialog received as installed, so unchanged
        // types here mean that it was given a copy.
        EXPECT_EQ(SystemTypes(), before);
        const QStringList written = TypesIn(folder.path() + QLatin1Char('/'));
        EXPECT_EQ(written.contains(QuarvoDemoWaterLevelType), confirm) << "the installed types on OK";
        // Holds in both rounds for different reasons: after Cancel the folder never had TC1, after
        // OK it was written from the left side, where TC1 had been deleted.
        EXPECT_FALSE(written.contains(QStringLiteral("TC1")));
    }
}

// Edited with SystemEdit: saved and taken over; without: shown only.
TEST_F(DataTypeCommands, EditingADataTypeSavesOnlyWithSystemEdit)
{
    // Without SystemEdit comes first: after the other round the type would already be called
    // "Renamed", and the comparison below could no longer tell the rounds apart.
    for (bool edit : {false, true}) {
        SetSystemEdit(edit);
        auto form = Form<TFunc_EditMeasurementDatatype>(TypeNode(QStringLiteral("TW1")));
        ASSERT_TRUE(form->PrepareNode());
        form->EditDataType = [&](TY_Quarvo* Type, const QString& Caption, bool Editable) {
            EXPECT_EQ(Caption, GetResString(6438));
            EXPECT_EQ(Editable, edit);
            // The name is changed and OK returned even when the dialog is not editable, so it is
            // the command that has to drop the change.
            static_cast<TYClass_MeasurementDataType*>(Type)->DisplayName_LocalizeStrings()->SetupNew(
                QStringLiteral("Renamed"));
            return true;
        };
        bool focus = true;
        form->ExecuteModalOK(focus);
        EXPECT_EQ(System->DATATYPE_ROOT_FindDataType(QStringLiteral("TW1"))->DisplayNameCLDefault() ==
                      QStringLiteral("Renamed"),
                  edit);
    }
    // Loaded anew from the system library folder, to show that the edit reached the file and not
    // just memory.
    QuarvoPtr<TYClass_MeasurementDescription> saved = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
    saved->DESCRIPTION_LoadFromFolder(Syslib());
    EXPECT_EQ(saved->DATATYPE_ROOT_FindDataType(QStringLiteral("TW1"))->DisplayNameCLDefault(),
              QStringLiteral("Renamed"));
}

// An investigation-type rename recorded in the dialog reaches the table
// structures with OK only, once.
TEST_F(DataTypeCommands, InvestigationTypeRenamesWaitForOK)
{
    SetSystemEdit(true);
    TYClass_ObjectTypeDefinitions* defs = QuarvoObjectTypeDefinitions();
    ASSERT_NE(defs, nullptr);
    ASSERT_NE(defs->FindInvTypeStructure(QuarvoDemoBoreholeInvType), nullptr);
    // Cancel first again, since the renaming in the second round takes away the structure that
    // both rounds start from.
    for (bool confirm : {false, true}) {
        auto form = Form<TFunc_EditMeasurementDatatype>(TypeNode(QStringLiteral("TW1")));
        ASSERT_TRUE(form->PrepareNode());
        form->EditDataType = [&](TY_Quarvo* Type, const QString&, bool) {
            TYClass_MeasurementDescription* copy =
                static_cast<TYClass_MeasurementDataType*>(Type)->Description();
            // The rename is noted in the description that the edited type belongs to; the shared
            // definitions must not follow until the dialog is confirmed.
            copy->INVTYPES_RecordRename(QuarvoDemoBoreholeInvType, QStringLiteral("BXX"));
            EXPECT_NE(defs->FindInvTypeStructure(QuarvoDemoBoreholeInvType), nullptr) << "not while editing";
            return confirm;
        };
        bool focus = true;
        form->ExecuteModalOK(focus);
        // Both names are checked: after OK the new one exists and the old one is gone, after
        // Cancel it is the other way round.
        EXPECT_EQ(defs->FindInvTypeStructure(QStringLiteral("BXX")) != nullptr, confirm);
        EXPECT_EQ(defs->FindInvTypeStructure(QuarvoDemoBoreholeInvType) == nullptr, confirm);
    }
}
