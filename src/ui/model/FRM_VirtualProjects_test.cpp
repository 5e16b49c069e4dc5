/*
 * Drives the two virtual project frames without a host, on a small set of object types built for
 * each test. The fixture installs a recording dialog service, creates the definitions and takes
 * the management object from fresh database settings. The tests then set that object on a frame,
 * call SetupEdits, operate the controls and compare the model with the expected pairs of object
 * type and field.
 */
#include "ui/model/FRM_VirtualProjects.h"

#include "core/TY_QuarvoDialogs.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_VirtualProjectManagement.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "ui/model/ObjectTypeEditorTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace {

// Takes the place of the program's dialogs for as long as it lives: it records the question and
// returns Answer at once, so no modal box holds up a test. The destructor puts the earlier service
// back, so nested instances must end in reverse order.
class VirtualProjectAnswers : public IQuarvoDialogs {
public:
    VirtualProjectAnswers() : FOld(QuarvoDialogs()) { SetQuarvoDialogs(this); }
    ~VirtualProjectAnswers() override { SetQuarvoDialogs(FOld); }
    int ShowMessageDlgPos(const QString& Text, const QString&, TQuarvoMsgDlgType, TQuarvoMsgDlgButtons, int,
                          qint32, int, int, TEW_PosType) override
    {
        Asked << Text;
        return Answer;
    }
    QStringList Asked;
    int Answer = mrYes;

private:
    IQuarvoDialogs* FOld;
};

// Three object types in the program's definitions: "BH" and "WELL" offer
// projects through a character field of their main table, "PZ" does not.
class VirtualProjectFrames : public ModelEditorsTest::TObjectTypeFixture {
protected:
    VirtualProjectFrames()
    {
        RegisterQuarvoDatabaseClasses();
        Defs = CreateQuarvoObjectTypeDefinitions();
        // The defaults come out in the order the types are added here, so BH has index 0 in the
        // tests.
        AddMainTable("BH", "BHHEAD", "SITE");
        AddMainTable("PZ", "PZHEAD", "");
        AddMainTable("WELL", "WLHEAD", "AREA");
        Settings = TY_Quarvo::CreateRoot<TYClass_DatabaseSettings>();
        // Borrowed from Settings and valid only as long as that object lives.
        Management = Settings->VirtualProjectManagement();
    }
    ~VirtualProjectFrames() override { FreeQuarvoObjectTypeDefinitions(); }
    // An empty ProjectField also turns the project switch off, so PZ misses both conditions for a
    // default setting. The other two types get the switch and the name.
    void AddMainTable(const char* Type, const char* Table, const char* ProjectField)
    {
        TYClass_ObjectType* type = AddType(Type, Type);
        TYClass_TableStructure* s = AddTable(*type, Table, 1, Table);
        s->GetDescription()->SetIsMainTab(true);
        s->GetFieldDefs()->AddField(QStringLiteral("SITE"), QStringLiteral("C"), 20, 0);
        s->GetFieldDefs()->AddField(QStringLiteral("AREA"), QStringLiteral("C"), 20, 0);
        // The one numeric field, there to show that it is left out of the choices.
        s->GetFieldDefs()->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 10, 2);
        auto* main = s->GetDescription()->Tab_ExtOptions()->GetTableExtOption_MainTab();
        main->SetShowProjectsInUniqueLocationIDDatabases(*ProjectField != 0);
        main->SetProjectNameField(QLatin1String(ProjectField));
    }
    // Gives one line per setting, such as BH=SITE, so that a single comparison covers count, order
    // and content.
    QStringList Settings_() const
    {
        QStringList lines;
        const TYClass_VirtualProjectSettings* all = Management->VirtualProjectSettings();
        for (int i = 0; i < all->Count(); ++i)
            lines << all->Setting(i)->OTDescriptor() + u'=' + all->Setting(i)->ProjectField();
        return lines;
    }

    // Declared ahead of Settings and therefore destroyed after it, so the recording dialogs stay
    // installed until the settings are gone.
    VirtualProjectAnswers Boxes;
    QuarvoPtr<TYClass_DatabaseSettings> Settings;
    TYClass_VirtualProjectManagement* Management = nullptr;
};

TEST_F(VirtualProjectFrames, SwitchingOnCreatesTheDefaultsOnceAndAutofillAsksBeforeReplacing)
{
    TYFRM_VirtualProjectManagement frame;
    frame.SetPropertyClassObject(Management, nullptr);
    frame.SetupEdits();
    EXPECT_FALSE(frame.Btn_Autofill->isEnabled());
    frame.CheckUseVirtualProjects->click();
    EXPECT_TRUE(Management->UseVirtualProjects());
    EXPECT_TRUE(frame.Btn_Autofill->isEnabled());
    EXPECT_EQ(Settings_(), (QStringList{QStringLiteral("BH=SITE"), QStringLiteral("WELL=AREA")}));

    // Off and on again: the settings made stay.
    Management->VirtualProjectSettings()->Setting(0)->SetProjectField(QStringLiteral("AREA"));
    // The second click switches on with two settings present. The handler generates only into an
    // empty collection, so the AREA set by hand survives.
    frame.CheckUseVirtualProjects->click();
    frame.CheckUseVirtualProjects->click();
    EXPECT_EQ(Settings_().first(), QStringLiteral("BH=AREA"));
    EXPECT_TRUE(Boxes.Asked.isEmpty());

    // A refusal is asked for first: one entry in Asked proves that the question came, and AREA is
    // still there. The same call with mrYes then brings back SITE.
    Boxes.Answer = mrNo;
    frame.Btn_AutofillClick();
    ASSERT_EQ(Boxes.Asked.size(), 1);
    EXPECT_EQ(Settings_().first(), QStringLiteral("BH=AREA"));
    Boxes.Answer = mrYes;
    frame.Btn_AutofillClick();
    EXPECT_EQ(Settings_(), (QStringList{QStringLiteral("BH=SITE"), QStringLiteral("WELL=AREA")}));
}

TEST_F(VirtualProjectFrames, ASettingOffersTheCharacterFieldsOfItsMainTable)
{
    GenerateVirtualProjectDefaults(*Management);
    TYClass_VirtualProjectSetting* bh = Management->VirtualProjectSettings()->Setting(0);
    TYFRM_VirtualProjectSetting frame;
    frame.SetPropertyClassObject(bh, nullptr);
    frame.SetupEdits();
    QStringList items;
    for (int i = 0; i < frame.Cbx_ProjectField->count(); ++i)
        items << frame.Cbx_ProjectField->itemText(i);
    EXPECT_EQ(items, (QStringList{QStringLiteral("SITE"), QStringLiteral("AREA")}));
    EXPECT_EQ(frame.Cbx_ProjectField->currentText(), QStringLiteral("SITE"));
    // Outside SetupEdits, a change of the index goes through currentTextChanged into the setting
    // at once.
    frame.Cbx_ProjectField->setCurrentIndex(1);
    EXPECT_EQ(bh->ProjectField(), QStringLiteral("AREA"));

    // A field that is not among them: no selection, nothing changed.
    bh->SetProjectField(QStringLiteral("GONE"));
    // Refilling clears the box and adds items, both of which change its text; GONE remains because
    // the handler ignores changes during setup.
    frame.SetupEdits();
    EXPECT_EQ(frame.Cbx_ProjectField->currentIndex(), -1);
    EXPECT_EQ(bh->ProjectField(), QStringLiteral("GONE"));
    // No object type has this descriptor, so there is no table to take fields from.
    bh->SetOTDescriptor(QStringLiteral("NONE"));
    EXPECT_TRUE(VirtualProjectFieldNames(*bh).isEmpty());
}

}  // namespace
