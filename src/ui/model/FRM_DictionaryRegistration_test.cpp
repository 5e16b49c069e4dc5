/*
 * Runs the two frames and the rename against real files in a temporary folder, while dialogs are
 * recorded and not shown. The fixture names one dictionary in three kinds of places, and
 * References() puts them into a single line, so one comparison shows whether a rename reached them
 * all or was fully undone. The tests drive the controls as a user would, by setting texts and
 * check states, and then look at the item, the definitions, the folder and the recorded messages.
 * Failures are provoked before the move, during it and after it, because each point leaves a
 * different amount to put back.
 */
#include "ui/model/FRM_DictionaryRegistration.h"

#include "core/EQuarvoError.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/model/ModelCheckLists.h"
#include "ui/model/ObjectTypeEditorTestSupport.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidgetItemIterator>

#include <unistd.h>

namespace {

using namespace ModelEditorsTest;

// Both have the full eight characters and differ in the last one, so each is a valid file
// descriptor.
const QString kOld = QStringLiteral("ABCDEFGH");
const QString kNew = QStringLiteral("ABCDEFGI");

// A registration of two dictionaries in a system library folder, the first
// named by a field of T1's layer table, twice in T2's own list and by a
// parameter of the groundwater data type.
class DictionaryRegistrationTest : public TObjectTypeFixture {
protected:
    DictionaryRegistrationTest()
    {
        Dictionaries->SetSystemFolder(Folder());
        Dictionaries->AddRegistrationItem(kOld, QStringLiteral("Soil"), QStringLiteral(","), 0, 1, QString());
        Dictionaries->AddRegistrationItem(QStringLiteral("COLOURS"), QStringLiteral("Colours"), QString(), 0,
                                          1, QString());
        // Just the first dictionary gets a file. COLOURS stays without one, which the test of the
        // create buttons relies on.
        WriteFile(kOld + QStringLiteral(".YSD"), "soil");
        Field = Defs->FindDefinitionsCoreStructure(QStringLiteral("T1LAYER"))
                    ->GetFieldDefs()
                    ->AddField(QStringLiteral("SOIL"), QStringLiteral("C"), 40, 0);
        Field->SetField_Dic(kOld);
        Defs->DoObjectTypeDictionary(QStringLiteral("T2"), kOld, otd_Add);
        // Added a second time on purpose: a rename has to rewrite both entries, and unticking the
        // type has to remove both.
        Defs->DoObjectTypeDictionary(QStringLiteral("T2"), kOld, otd_Add);
        auto* dt = Description->DataTypes()->At<TYClass_MeasurementDataType>(0);
        auto* group =
            dt->MeasurementParameterGroups()->AddClassToCollection<TYClass_MeasurementParameterGroup>();
        group->SetDescriptor(QStringLiteral("G1"));
        Param = group->ParamDefs()->AddField(QStringLiteral("KIND"), QStringLiteral("C"), 10, 0);
        Param->SetField_Grp(QStringLiteral("G1"));
        Param->SetField_Dic(kOld);
        dt->MESPARAM_Changed();
    }
    // Ends with a slash, so file names can be appended directly.
    QString Folder() const { return FDir.path() + u'/'; }
    // Returns void because ASSERT_TRUE leaves the function with a plain return.
    void WriteFile(const QString& Name, const QByteArray& Bytes) const
    {
        QFile f(Folder() + Name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Bytes);
    }
    bool Exists(const QString& Desc) const { return QFile::exists(Folder() + Desc + QStringLiteral(".YSD")); }
    TYClass_DictionaryRegistrationItem* Item(const QString& Desc) const
    {
        return Dictionaries->GetRegistrationItemByDescriptor(Desc);
    }
    // The definitions and the description must be set before the object is, since
    // SetPropertyClassObject already reads them to fill the lists. The edits are filled by the
    // separate SetupEdits call.
    std::unique_ptr<TYFRM_DictionaryRegistrationItem> Open(TYClass_DictionaryRegistrationItem* I)
    {
        auto frame = std::make_unique<TYFRM_DictionaryRegistrationItem>();
        frame->ObjectTypeDefinitions = Defs;
        frame->MeasurementDescription = Description.get();
        frame->SetPropertyClassObject(I, nullptr);
        frame->SetupEdits();
        return frame;
    }
    // Keeps order and duplicates, so a doubled entry shows up as two.
    QStringList T2List() const
    {
        QStringList out;
        const TYClass_StringList* list = T2->ObjectTypeDictionaries();
        for (int i = 0; i < list->Count(); ++i)
            out << list->GetString(i);
        return out;
    }
    // Searches all levels of the tree for an exact text in column 0; null when there is none.
    static QTreeWidgetItem* Node(QTreeWidget* List, const QString& Text)
    {
        for (QTreeWidgetItemIterator it(List); *it; ++it)
            if ((*it)->text(0) == Text) return *it;
        return nullptr;
    }
    // Every place that names the dictionary, in one line.
    QString References() const
    {
        // The field of T1, the list of T2 and the parameter, separated by bars. In the fresh
        // fixture this is ABCDEFGH|ABCDEFGH,ABCDEFGH|ABCDEFGH.
        return QStringList{Field->Field_Dic(), T2List().join(u','), Param->Field_Dic()}.join(u'|');
    }

    QTemporaryDir FDir;
    TYClass_FieldDef* Field = nullptr;
    TYClass_FieldDef* Param = nullptr;
    RecordingDialogs FDialogs;
};

TEST_F(DictionaryRegistrationTest, FileDescriptorsAreOneToEightCapitalsOrDigits)
{
    // One and eight characters are the two ends of the permitted length.
    for (const char* good : {"A", "ABCDEFGH", "S3SART", "12345678"})
        EXPECT_TRUE(IsValidFileDescriptor(QString::fromLatin1(good))) << good;
    // ABCDEFGHI is one character too long, and Ä is a capital outside A-Z. Decoding as UTF-8 keeps
    // Ä a single character, so it fails for its range and not for its bytes.
    for (const char* bad : {"", "ABCDEFGHI", "abc", "../../x", "A B", "A.B", "Ä", "A/B"})
        EXPECT_FALSE(IsValidFileDescriptor(QString::fromUtf8(bad))) << bad;
}

TEST_F(DictionaryRegistrationTest, RenameMovesTheFileAndRewritesEveryFieldAndParameter)
{
    auto frame = Open(Item(kOld));
    frame->tbx_Desc->setText(kNew);
    // The typed name is in the item before any check, so it is found under the new descriptor
    // while the file still has the old name.
    EXPECT_EQ(Item(kNew), frame->Item());
    EXPECT_TRUE(frame->FrameIsValid(true));
    EXPECT_TRUE(FDialogs.Shown.isEmpty()) << FDialogs.Shown.join(u'\n').toStdString();
    EXPECT_FALSE(Exists(kOld));
    EXPECT_TRUE(Exists(kNew));
    EXPECT_EQ(References(), kNew + u'|' + kNew + u',' + kNew + u'|' + kNew);
    // The registration was saved with the new descriptor.
    QuarvoPtr<TYClass_DictionaryRegistration> saved = CreateQuarvoDictionaryRegistration(Folder());
    // Makes the fixture's registration the global one for the rest of the test, after a second
    // registration was created from the folder.
    SetQuarvoGlobalDictionaryRegistration(Dictionaries.get());
    EXPECT_NE(saved->GetRegistrationItemByDescriptor(kNew), nullptr);
    EXPECT_EQ(saved->GetRegistrationItemByDescriptor(kOld), nullptr);
    // The frame took the new descriptor over: a second check moves nothing.
    EXPECT_EQ(frame->FOldDesc, kNew);
    // Were the rename tried again, it would fail, as the old file is gone. True shows that the
    // comparison with FOldDesc ended the check early.
    EXPECT_TRUE(frame->FrameIsValid(true));
    EXPECT_TRUE(Exists(kNew));
}

// The name colours would also fail as a file descriptor because of its lower case. The message
// expected here shows that uniqueness is checked first.
TEST_F(DictionaryRegistrationTest, ADescriptorOfAnotherItemIgnoringCaseIsRefusedAndNothingRenamed)
{
    auto frame = Open(Item(kOld));
    frame->tbx_Desc->setText(QStringLiteral("colours"));
    EXPECT_FALSE(frame->FrameIsValid(true));
    ASSERT_EQ(FDialogs.Shown.size(), 1);
    // The recorded text has the caption and the dialog type in front of the message, hence the
    // comparison of the end.
    EXPECT_TRUE(FDialogs.Shown[0].endsWith(
        QStringLiteral("The descriptor (colours) must be unique. This one is already in use.")));
    EXPECT_TRUE(Exists(kOld));
    EXPECT_EQ(References(), kOld + u'|' + kOld + u',' + kOld + u'|' + kOld);
    // Without the message nothing is shown either.
    EXPECT_FALSE(frame->FrameIsValid(false));
    EXPECT_EQ(FDialogs.Shown.size(), 1);
}

TEST_F(DictionaryRegistrationTest, AFailedRenameLeavesItemReferencesAndFileAsTheyWere)
{
    const struct {
        const char* Typed;
        bool RemoveOldFile;
        const char* Message;
    } cases[] = {
        {"ABCDEFGI", true, "could not be opened"},      // no file to move: 1044
        {"../x", false, "length of 8 characters"},      // no file descriptor: 4169
        {"abcdefgi", false, "length of 8 characters"},  // lower case
    };
    for (const auto& c : cases) {
        // The first case has no file to move. It is written again at the end of the pass, so the
        // next case starts from the full state.
        if (c.RemoveOldFile) QFile::remove(Folder() + kOld + QStringLiteral(".YSD"));
        FDialogs.Shown.clear();
        auto frame = Open(Item(kOld));
        frame->tbx_Desc->setText(QString::fromLatin1(c.Typed));
        EXPECT_FALSE(frame->FrameIsValid(true)) << c.Typed;
        ASSERT_EQ(FDialogs.Shown.size(), 1) << c.Typed;
        EXPECT_TRUE(FDialogs.Shown[0].contains(QLatin1String(c.Message))) << FDialogs.Shown[0].toStdString();
        // The item already carried the typed name; finding it under the old one shows that
        // FrameIsValid put it back.
        EXPECT_NE(Item(kOld), nullptr) << c.Typed;
        EXPECT_EQ(frame->tbx_Desc->text(), kOld);
        EXPECT_EQ(References(), kOld + u'|' + kOld + u',' + kOld + u'|' + kOld) << c.Typed;
        EXPECT_FALSE(Exists(QString::fromLatin1(c.Typed)));
        if (c.RemoveOldFile) WriteFile(kOld + QStringLiteral(".YSD"), "soil");
    }
}

TEST_F(DictionaryRegistrationTest, AFailureAfterTheMovePutsFileAndReferencesBack)
{
    TDictionaryRenameScope scope;
    scope.SystemFolder = Folder();
    scope.Definitions = Defs;
    scope.Description = Description.get();
    QString seen;
    // Throws at the last step of the rename, when the file is moved and the references are
    // rewritten, so the whole way back is exercised. It first notes the references, to prove the
    // rewrite had happened.
    scope.Save = [&] {
        seen = References();
        throw EQuarvoError::CreateStr(QStringLiteral("disk full"));
    };
    EXPECT_THROW(RenameDictionaryDescriptor(scope, kOld, kNew), EQuarvoError);
    // The save saw the rewritten references; afterwards all is as before.
    EXPECT_EQ(seen, kNew + u'|' + kNew + u',' + kNew + u'|' + kNew);
    EXPECT_EQ(References(), kOld + u'|' + kOld + u',' + kOld + u'|' + kOld);
    EXPECT_TRUE(Exists(kOld));
    EXPECT_FALSE(Exists(kNew));
    // An existing target is never overwritten.
    WriteFile(kNew + QStringLiteral(".YSD"), "other");
    // Without a save function nothing is left that could throw but the rename's own checks, so the
    // exception comes from the existing target.
    scope.Save = nullptr;
    EXPECT_THROW(RenameDictionaryDescriptor(scope, kOld, kNew), EQuarvoError);
    EXPECT_TRUE(Exists(kOld));
    EXPECT_EQ(References(), kOld + u'|' + kOld + u',' + kOld + u'|' + kOld);
}

TEST_F(DictionaryRegistrationTest, AMoveRefusedByAReadOnlyFolderChangesNothing)
{
    if (geteuid() == 0) GTEST_SKIP() << "file permissions do not bind the super-user";
    const QFileDevice::Permissions before = QFile::permissions(FDir.path());
    // Reading and entering the folder stay possible, so the old file is found. Renaming needs
    // write permission on the folder, so the move itself fails.
    QFile::setPermissions(FDir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    auto frame = Open(Item(kOld));
    frame->tbx_Desc->setText(kNew);
    EXPECT_FALSE(frame->FrameIsValid(true));
    // Given back before the expectations, which need no restricted folder, and so that the
    // temporary folder can be removed at the end.
    QFile::setPermissions(FDir.path(), before);
    EXPECT_NE(Item(kOld), nullptr);
    EXPECT_TRUE(Exists(kOld));
    EXPECT_EQ(References(), kOld + u'|' + kOld + u',' + kOld + u'|' + kOld);
}

TEST_F(DictionaryRegistrationTest, ObjectTypeListAddsAndUncheckingRemovesEveryEntry)
{
    auto frame = Open(Item(kOld));
    QTreeWidgetItem* t2 = Node(frame->clb_ObjectTypes, QStringLiteral("Abc well [T2]"));
    QTreeWidgetItem* t1 = Node(frame->clb_ObjectTypes, QStringLiteral("Boring [T1]"));
    // Both rows are dereferenced below, so the test stops here if one is absent.
    ASSERT_TRUE(t1 && t2);
    EXPECT_EQ(t2->checkState(0), Qt::Checked);
    EXPECT_EQ(t1->checkState(0), Qt::Unchecked);
    // Checked ones come first.
    EXPECT_EQ(frame->clb_ObjectTypes->topLevelItem(0), t2);
    // Changing the check state in code raises the same signal as a click and so reaches the Remove
    // callback of the frame. The list held the dictionary twice and must now be empty.
    t2->setCheckState(0, Qt::Unchecked);
    EXPECT_TRUE(T2List().isEmpty());
    t1->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(Defs->DoObjectTypeDictionary(QStringLiteral("T1"), kOld, otd_Find));
    // The usage tree follows: T1 is there with its own list and its field.
    bool found = false;
    // Searched by part of the text, since the row may show more than the name.
    for (QTreeWidgetItemIterator it(frame->tl_Usage); *it; ++it)
        found = found || (*it)->text(0).contains(QLatin1String("Boring"));
    EXPECT_TRUE(found);
}

TEST_F(DictionaryRegistrationTest, OptionsStandardAndDatabaseFieldsWriteTheItem)
{
    TYClass_DictionaryRegistrationItem* item = Item(kOld);
    // A single bit is set before the frame opens, so the ticks must come from the item.
    item->SetOptions(1u << drio_IsSEP3);
    auto frame = Open(item);
    ASSERT_EQ(frame->clb_Options->topLevelItemCount(), 13);
    EXPECT_EQ(frame->clb_Options->topLevelItem(4)->checkState(0), Qt::Checked);
    EXPECT_EQ(frame->clb_Options->topLevelItem(12)->text(0),
              QStringLiteral("Eingegebene Schlüssel müssen eindeutig sein"));
    // The word goes from 16 to 4112 by ticking row 12 and to 4096 by unticking row 4; the
    // comparison below also shows that no other bit was touched.
    frame->clb_Options->topLevelItem(12)->setCheckState(0, Qt::Checked);
    frame->clb_Options->topLevelItem(4)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(item->Options(), 1u << drio_UniqueCodeInput);

    // The fixture's item is no database dictionary, so the panel starts disabled and follows the
    // check box.
    EXPECT_FALSE(frame->pan_Database->isEnabled());
    frame->cbx_IsDatabaseDictionary->setChecked(true);
    EXPECT_TRUE(item->IsDatabaseDictionary());
    EXPECT_TRUE(frame->pan_Database->isEnabled());
    // Outer blanks are put in to show that the item receives the trimmed texts.
    frame->tbx_DatabaseSource->setText(QStringLiteral("  ZONES "));
    frame->tbx_DatabaseFieldCode->setText(QStringLiteral(" CODE"));
    frame->tbx_VisibleCondition->setText(QStringLiteral(" A=1 "));
    EXPECT_EQ(item->DatabaseSource(), QStringLiteral("ZONES"));
    EXPECT_EQ(item->DatabaseFieldCode(), QStringLiteral("CODE"));
    EXPECT_EQ(item->DRI_DBOption()->VisibleCondition(), QStringLiteral("A=1"));
    // The descriptor is stored as typed; only the check decides on it.
    frame->tbx_Desc->setText(QStringLiteral("ab c"));
    EXPECT_EQ(item->Descriptor(), QStringLiteral("ab c"));
    // The standard stores the translation type's ID.
    frame->ddl_TRC->setCurrentIndex(1);
    // Compares with the value behind the selected entry; the position 1 itself is not what the
    // item stores.
    EXPECT_EQ(item->ClassLanguage(), quint16(SelectedValue(frame->ddl_TRC)));
}

TEST_F(DictionaryRegistrationTest, AGroundDescriptionDictionaryIsShownButNotChangeable)
{
    TYClass_DictionaryRegistrationItem* item = Item(kOld);
    // Set before the frame is opened, because the enabling is worked out while the edits are
    // filled.
    item->Dic_UGLConfigDescriptor = QStringLiteral("UGLCONF");
    auto frame = Open(item);
    EXPECT_EQ(frame->tbx_Desc->text(), kOld);
    // The two panels stand for the controls inside them, which Qt disables together with their
    // parent.
    for (QWidget* w : {static_cast<QWidget*>(frame->tbx_Desc), static_cast<QWidget*>(frame->ddl_TRC),
                       static_cast<QWidget*>(frame->tbx_DisplayName), frame->pan_Lists, frame->pan_Lower})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
}

TEST_F(DictionaryRegistrationTest, CreateButtonsMakeOnlyMissingFiles)
{
    auto frame = Open(Item(QStringLiteral("COLOURS")));
    frame->CreateClick();
    EXPECT_TRUE(Exists(QStringLiteral("COLOURS")));
    // Recorded as caption, dialog type and message, joined by bars.
    EXPECT_EQ(FDialogs.Shown.value(0),
              QStringLiteral("Wörterbüch erstellen|%1|Fertig.").arg(int(mtInformation)));
    // Removed again so that the second button has a file to make.
    QFile::remove(Folder() + QStringLiteral("COLOURS.YSD"));
    TYFRM_DictionaryRegistrationItems all;
    // Given the list itself; CreateAllClick looks for the registration above it.
    all.SetPropertyClassObject(Dictionaries->GetRegistrationItems(), nullptr);
    all.SetupEdits();
    all.CreateAllClick();
    EXPECT_TRUE(Exists(QStringLiteral("COLOURS")));
    QFile soil(Folder() + kOld + QStringLiteral(".YSD"));
    ASSERT_TRUE(soil.open(QIODevice::ReadOnly));
    // The file that was there keeps its bytes, so creating does not overwrite it.
    EXPECT_EQ(soil.readAll(), QByteArray("soil"));
}

}  // namespace
