// The commands on the object as a whole, on a real object node of an SQLite
// project: the type's default general data entered in the general-data mask
// and taken over into the object, a new object asked of the main window, and
// cancelling the first edit of an object just made, which deletes it.
#include "ui/editors/object/DLG_BaseEdit_LinkInvId.h"
#include "ui/editors/object/DLG_BaseEdit_SourceInvId.h"
#include "ui/editors/object/Dlg_Baseedit_CreateGroup.h"
#include "ui/editors/object/ObjectEditorTestSupport.h"

#include "core/TY_Resources.h"
#include "model/objects/TY_QuarvoEditObject.h"
#include "model/objects/access/TY_DBData_Object.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQResult.h"
#include "ui/main/TYOMDB_Databases.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace ObjectEditorTest;

namespace {

class ObjectEditorObjects : public ObjectEditor {
protected:
    // The stored defaults of the type, through a database object of its own.
    QString StoredDefault(const char* Field)
    {
        QuarvoPtr<TYClass_QuarvoObject> defaults = TYClass_QuarvoObject::Database_Create(&Database());
        TY_Quarvo::CreateRoot<TYClass_DBData_Object>()->LOCDEF_LoadDefaults(
            Database(), PrjID, QStringLiteral("DEMO"), *defaults);
        return defaults->GENDATA_GetFieldContent(QString::fromLatin1(Field));
    }
    int Delivered(MainTest::CodeRecorder& Codes, int Code)
    {
        int n = 0;
        for (const auto& [code, param] : Codes.Delivered())
            if (code == Code) ++n;
        return n;
    }
};

TEST_F(ObjectEditorObjects, DefaultGeneralDataAreStoredAndFillOnlyEmptyFields)
{
    TBAS_EDITOR& e = *Open();
    // Outside edit mode the command is not offered.
    EXPECT_FALSE(e.Action(119)->isEnabled());
    Click(e, 102);
    ASSERT_TRUE(e.Action(119)->isEnabled());
    Click(e, 119);
    ASSERT_NE(e.DefaultQuarvoObject(), nullptr);
    EXPECT_TRUE(TBAS_EDITOR::DefaultGeneralDataEditing());
    ASSERT_NE(e.MaskEditor(), nullptr);
    EXPECT_EQ(e.MaskEditor()->QuarvoObject(), e.DefaultQuarvoObject());
    EXPECT_TRUE(e.MaskEditor()->EditGeneralDefaults());
    EXPECT_TRUE(e.Action(119)->isChecked());
    EXPECT_EQ(e.Action(119)->toolTip(), GetResString(2446));
    // Saving waits for the end of the entry.
    EXPECT_FALSE(e.Action(103)->isEnabled());
    Type(e, "NOTE", QStringLiteral("from defaults"));
    Type(e, "LONGNAME", QStringLiteral("Default name"));
    Script.Answers = {mrYes};
    Click(e, 119);
    EXPECT_TRUE(Asked("Do you want to use the general default data for the current object?"));
    EXPECT_EQ(e.DefaultQuarvoObject(), nullptr);
    EXPECT_FALSE(TBAS_EDITOR::DefaultGeneralDataEditing());
    EXPECT_FALSE(e.Action(119)->isChecked());
    EXPECT_EQ(e.Action(119)->toolTip(), GetResString(2210));
    EXPECT_EQ(StoredDefault("NOTE"), QStringLiteral("from defaults"));
    // The object's own mask again, in edit mode: the empty note filled, the name kept.
    ASSERT_NE(e.MaskEditor(), nullptr);
    EXPECT_EQ(e.MaskEditor()->QuarvoObject(), e.QuarvoObject());
    EXPECT_FALSE(e.MaskEditor()->EditGeneralDefaults());
    EXPECT_TRUE(e.InEditModeFlag());
    EXPECT_EQ(Text(e, "NOTE"), QStringLiteral("from defaults"));
    EXPECT_EQ(Text(e, "LONGNAME"), QStringLiteral("Demo 1"));
    Click(e, 103);
    EXPECT_EQ(Stored("NOTE"), QStringLiteral("from defaults"));
    EXPECT_EQ(Stored("LONGNAME"), QStringLiteral("Demo 1"));
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ObjectEditorObjects, NoToTheDefaultsStoresThemButLeavesTheObject)
{
    TBAS_EDITOR& e = *Open();
    Click(e, 102);
    Click(e, 119);
    Type(e, "NOTE", QStringLiteral("only stored"));
    Script.Answers = {mrNo};
    Click(e, 119);
    EXPECT_EQ(StoredDefault("NOTE"), QStringLiteral("only stored"));
    EXPECT_EQ(Text(e, "NOTE"), QString());
    // The next entry starts from what was stored.
    Click(e, 119);
    EXPECT_EQ(Text(e, "NOTE"), QStringLiteral("only stored"));
    // Another node drops the entry unstored and lifts the global mark.
    Editor.reset();
    EXPECT_FALSE(TBAS_EDITOR::DefaultGeneralDataEditing());
}

TEST_F(ObjectEditorObjects, NewObjectSavesFirstThenAsksTheMainWindow)
{
    ConfigureDatabase(false);
    MainTest::CodeRecorder codes;
    TBAS_EDITOR& e = *Open();
    EXPECT_TRUE(e.Action(135)->isVisible());
    EXPECT_TRUE(e.Action(135)->isEnabled());
    Click(e, 102);
    Type(e, "LONGNAME", QStringLiteral("Before new"));
    // No to the save question stops the command: no new object.
    Script.Answers = {mrNo};
    Click(e, 135);
    EXPECT_TRUE(Asked("The object data of"));
    EXPECT_EQ(Delivered(codes, 21), 0);
    EXPECT_EQ(Stored("LONGNAME"), QStringLiteral("Demo 1"));
    Script.Answers = {mrYes};
    Type(e, "LONGNAME", QStringLiteral("Before new"));
    Click(e, 135);
    EXPECT_EQ(Stored("LONGNAME"), QStringLiteral("Before new"));
    EXPECT_EQ(Delivered(codes, 21), 1);
    EXPECT_TRUE(e.QuarvoObject()->Runtime.LastLayerDepthChecked);
}

TEST_F(ObjectEditorObjects, CancellingAJustCreatedObjectDeletesItOnYes)
{
    MainTest::CodeRecorder codes;
    Node = ObjectNode(*Project, LocID);
    ASSERT_NE(Node, nullptr);
    Node->JustCreatedLoc = true;
    Editor = OpenOn(Node);
    TBAS_EDITOR& e = *Editor;
    Click(e, 102);
    Type(e, "NOTE", QStringLiteral("typed"));
    // No keeps the object and the edits.
    Script.Answers = {mrNo};
    Click(e, 104);
    EXPECT_TRUE(Asked("Do you really want to stop editing and delete the object just created?"));
    EXPECT_TRUE(e.InEditModeFlag());
    EXPECT_EQ(Text(e, "NOTE"), QStringLiteral("typed"));
    EXPECT_EQ(StoredRows(QStringLiteral("DEMOLOC")), 1);
    Script.Answers = {mrYes};
    Click(e, 104);
    EXPECT_EQ(StoredRows(QStringLiteral("DEMOLOC")), 0);
    EXPECT_EQ(ObjectNode(*Project, LocID), nullptr);
    EXPECT_FALSE(e.InEditModeFlag());
    EXPECT_EQ(e.QuarvoObject(), nullptr);
    EXPECT_EQ(e.ValidEditorType(), NoEditor);
    EXPECT_EQ(e.MessageText(),
              QStringLiteral("The current Quarvo object is not an object or measurement point."));
    EXPECT_EQ(Delivered(codes, 5), 1);
    EXPECT_EQ(Delivered(codes, 4), 0);
}

TEST_F(ObjectEditorObjects, ASavedObjectIsNoLongerJustCreated)
{
    Node = ObjectNode(*Project, LocID);
    ASSERT_NE(Node, nullptr);
    Node->JustCreatedLoc = true;
    Editor = OpenOn(Node);
    TBAS_EDITOR& e = *Editor;
    Click(e, 102);
    Type(e, "NOTE", QStringLiteral("kept"));
    Click(e, 103);
    EXPECT_FALSE(Node->JustCreatedLoc);
    // Cancelling now only reloads: the object stays.
    Click(e, 104);
    EXPECT_FALSE(Asked("delete the object just created"));
    EXPECT_EQ(StoredRows(QStringLiteral("DEMOLOC")), 1);
    EXPECT_EQ(Stored("NOTE"), QStringLiteral("kept"));
}

// The group dialog: Enter cancels (Cancel is the default button), OK needs a
// name and makes the group once per object of the tagged records.
TEST_F(ObjectEditorObjects, TheObjectGroupHoldsEachTaggedObjectOnceAndEnterCancels)
{
    const qint32 second = NewLocation(QStringLiteral("Demo 2"));
    QuarvoPtr<TYClass_QuarvoObject> first = Load(LocID);
    QuarvoPtr<TYClass_QuarvoObject> other = Load(second);
    first->Runtime.YOMClassName = QStringLiteral("Demo 1");
    other->Runtime.YOMClassName = QStringLiteral("Demo 2");
    auto rows = TY_Quarvo::CreateRoot<TYClass_Table>();
    rows->FieldDefs()->AddField(QStringLiteral("NAME"), QStringLiteral("C"), 40, 0);
    QList<TYClass_Record*> records;
    for (TY_Quarvo* tag : {static_cast<TY_Quarvo*>(first.get()), static_cast<TY_Quarvo*>(other.get()),
                           static_cast<TY_Quarvo*>(first.get()), static_cast<TY_Quarvo*>(nullptr)}) {
        TYClass_Record* r = rows->AppendRecord();
        r->QuarvoTag = tag;
        records << r;
    }
    TYOMDB_Objects* folder = Project->GetLocationsNode();
    ASSERT_TRUE(folder);
    const QStringList before = Captions(*folder);
    {
        TDlgBaseEdit_CreateGroup dialog(nullptr, folder, records, QStringLiteral("Walk"));
        dialog.show();
        QTest::keyClick(dialog.EDName(), Qt::Key_Return);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_FALSE(dialog.isVisible());
    }
    {
        TDlgBaseEdit_CreateGroup dialog(nullptr, folder, records, QStringLiteral("   "));
        EXPECT_FALSE(dialog.ButtonOK()->isEnabled());
        dialog.EDName()->setText(QStringLiteral("  Walk 1 "));
        EXPECT_TRUE(dialog.ButtonOK()->isEnabled());
        // Without a database node OK makes nothing and leaves the dialog open.
        TDlgBaseEdit_CreateGroup orphan(nullptr, nullptr, records, QStringLiteral("Walk"));
        orphan.show();
        orphan.ButtonOK()->click();
        EXPECT_TRUE(orphan.isVisible());
        dialog.show();
        dialog.ButtonOK()->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(Captions(*folder).size(), before.size() + 1);
    TYOM_Elementar* group = nullptr;
    for (int i = 0; i < folder->Count(); ++i)
        if (folder->AtQuarvo(i)->GetUserClassName() == QStringLiteral("Walk 1"))
            group = dynamic_cast<TYOM_Elementar*>(folder->AtQuarvo(i));
    ASSERT_TRUE(group) << Captions(*folder).join(QLatin1Char('|')).toStdString();
    TYClass_YQQuery* query = group->GetObjectQuery();
    ASSERT_TRUE(query);
    EXPECT_EQ(query->QueryExecuteType(), yqqet_group);
    const TYClass_YQResult* result = query->QueryResult();
    EXPECT_EQ(result->Objects()->ObjectCount(), 2);
    EXPECT_GE(result->Objects()->FindLocationIndex(PrjID, LocID), 0);
    EXPECT_GE(result->Objects()->FindLocationIndex(PrjID, second), 0);
}

// A links table whose fifth field names the linked subject.
class ObjectEditorLinks : public ObjectEditor {
protected:
    void AdjustTypes() override
    {
        AddTable(QStringLiteral("DEMO"), QStringLiteral("DEMOLNK"), 12,
                 {QStringLiteral("LNKINVID"), QStringLiteral("LNKINVIDT"), QStringLiteral("SUBJECT")});
    }
    // Runs the handler while the step answers its dialog.
    template <class D>
    bool Define(TBAS_EDITOR& E, bool Own, QString& Text, QString& ID, const std::function<void(D*)>& Step)
    {
        QTimer::singleShot(0, [Step] {
            auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            Step(d);
        });
        return E.Event_DefineLink(Own, Text, ID);
    }
};

TEST_F(ObjectEditorLinks, TheLinkButtonOffersOtherObjectsOrTheObjectsOwnEntry)
{
    NewLocation(QStringLiteral("Demo 2"));
    TBAS_EDITOR& e = *Open();
    QString text, id;
    // Only the links page answers.
    EXPECT_FALSE(e.Event_DefineLink(false, text, id));
    e.Editor_SetExternal(ObjectLink_Editor);
    ASSERT_NE(e.ObjectGrid(), nullptr);
    EXPECT_TRUE(Define<TDlgSelLInv>(e, false, text, id, [](TDlgSelLInv* D) {
        D->RGInvTypeClick(1);
        D->ButtonOKClick();
    }));
    EXPECT_EQ(text, QStringLiteral("Demo 2"));
    EXPECT_FALSE(id.isEmpty());
    EXPECT_LE(id.size(), 16);
    text.clear();
    id.clear();
    EXPECT_TRUE(Define<TDlgSelIInv>(e, true, text, id, [](TDlgSelIInv* D) {
        EXPECT_EQ(D->windowTitle(), QStringLiteral("SUBJECT assign"));
        D->ButtonOKClick();
    }));
    EXPECT_EQ(text, QStringLiteral("Demo 1"));
    EXPECT_FALSE(id.isEmpty());
    EXPECT_FALSE(Define<TDlgSelIInv>(e, true, text, id, [](TDlgSelIInv* D) { D->reject(); }));
}

}  // namespace
