// The single condition of a log's layer query: the fields of the shown
// object's type (a stored field the type no longer offers stays first), the
// codes without trailing blanks, and the dictionary pickers, which reach the
// model editors' dialogs only with a shown object, a field with a registered
// dictionary and the dialogs installed.
#include "ui/logs/frames/log/FRM_LogLayerSingleQuery.h"

#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/RecordsTestSupport.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "graphics/logs/TYClass_Log.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "ui/editors/QuarvoDictionaryDialogs.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/logs/testsupport/LogSideFramesTestFixture_test.h"

#include <QToolButton>

using namespace LogSideFramesTest;

namespace {

// Sets up a log with its query and an object type DEMO with one table, DEMOLAY. Tests bind frames
// either with these definitions (BindShown) or without any, and record what the pickers receive in
// Picked and Conditions.
class LogSingleQueryFrame : public SideFrames {
protected:
    LogSingleQueryFrame()
        : Log(TY_Quarvo::CreateRoot<TYClass_Log>()),
          Defs(TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>())
    {
        auto* s = Defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->Description()->SetTab_Desc(QStringLiteral("DEMOLAY"));
        s->Description()->SetTab_Type(2);
        // LOCID is a field of the table too, yet it appears in none of the expected lists.
        s->FieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 4, 0, 0, 3,
                                 QStringLiteral("Object"));
        s->FieldDefs()->AddField(QStringLiteral("SOIL"), QStringLiteral("C"), 20, 0, 0, 0,
                                 QStringLiteral("Soil"));
        s->FieldDefs()->AddField(QStringLiteral("ROCK"), QStringLiteral("C"), 20, 0, 0, 0,
                                 QStringLiteral("Rock"));
        // Both fields name a dictionary, but only SOIL is registered below. ROCK thus stands for a
        // field whose dictionary cannot be found.
        s->FieldDefs()->FindFieldDef(QStringLiteral("SOIL"))->SetField_Dic(QStringLiteral("SOIL"));
        s->FieldDefs()->FindFieldDef(QStringLiteral("ROCK"))->SetField_Dic(QStringLiteral("ROCK"));
        auto* type = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        // The type's descriptor forms the first half of the field keys: DEMO and SOIL give
        // DEMO.SOIL, not DEMOLAY.SOIL.
        type->SetDescriptor(QStringLiteral("DEMO"));
        type->CoreTableNames()->AddString(QStringLiteral("DEMOLAY"));
        Registration.Add(QStringLiteral("SOIL")).Node(QStringLiteral("S"));
    }
    // The installed dialogs outlive a single test, and those from InstallPickers capture this
    // fixture. Putting back the set saved in Before keeps them from being called after the fixture
    // is gone.
    ~LogSingleQueryFrame() override { SetQuarvoDictionaryDialogs(Before); }
    TYClass_LogLayerSingleQuery* Query() const
    {
        return Log->LogDataSource()->LayerQuery()->LayerSingleQuery();
    }
    // Bound as inside an element showing an object of the demo type.
    std::unique_ptr<TYFRM_LogLayerSingleQuery> BindShown()
    {
        auto frame = std::make_unique<TYFRM_LogLayerSingleQuery>();
        // Binding finds no element above the query and sets ObjectDefinitions to null. The test's
        // definitions therefore have to be assigned after it, and before SetupEdits, which fills
        // the field list from them.
        frame->SetPropertyClassObject(Query(), &Host);
        frame->ObjectDefinitions = Defs.get();
        frame->SetupEdits();
        frame->show();
        return frame;
    }
    // Pickers that record the dictionary they were given.
    void InstallPickers()
    {
        TQuarvoDictionaryDialogs d;
        d.AppendDictionaryCode = [this](IQuarvoDictionary* Dictionary, QLineEdit* Edit) {
            Picked << Dictionary;
            // Changing the text through setText fires textChanged, which is how the appended code
            // reaches the query.
            Edit->setText(Edit->text() + QStringLiteral(",S"));
        };
        d.ShowWildcardCodeDlg = [this](IQuarvoDictionary* Dictionary, const QString& Condition) {
            Picked << Dictionary;
            Conditions << Condition;
        };
        SetQuarvoDictionaryDialogs(d);
    }

    QuarvoPtr<TYClass_Log> Log;
    QuarvoPtr<TYClass_ObjectTypeDefinitions> Defs;
    RecordsTest::TreeDictionaryRegistration Registration;
    // Saved during construction, before a test body can install other dialogs.
    const TQuarvoDictionaryDialogs Before = QuarvoDictionaryDialogs();
    QList<IQuarvoDictionary*> Picked;
    QStringList Conditions;
};

TEST_F(LogSingleQueryFrame, SetupOffersTheShownTypesFieldsAndKeepsAStoredOneItLacks)
{
    struct Row {
        const char* Stored;
        bool Shown;
        QStringList Items;
        int Selected;
    };
    // OLD.CLASS is not offered by the type, so it is inserted at the top, moves Soil and Rock down
    // and is selected at 0. An empty stored field inserts nothing and leaves the selection at -1.
    const Row rows[] = {
        {"DEMO.ROCK", true, {"Soil [DEMO.SOIL]", "Rock [DEMO.ROCK]"}, 1},
        {"", true, {"Soil [DEMO.SOIL]", "Rock [DEMO.ROCK]"}, -1},
        {"OLD.CLASS", true, {"OLD.CLASS [OLD.CLASS]", "Soil [DEMO.SOIL]", "Rock [DEMO.ROCK]"}, 0},
        // Without a shown object the list holds only what is stored.
        {"DEMO.SOIL", false, {"DEMO.SOIL [DEMO.SOIL]"}, 0},
        {"", false, {}, -1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Stored);
        Query()->SetQueryField(QString::fromLatin1(r.Stored));
        Query()->SetQueryDefinition(QStringLiteral("S*"));
        auto frame = r.Shown ? BindShown() : Bind<TYFRM_LogLayerSingleQuery>(Query());
        EXPECT_EQ(Items(frame->CBFields), r.Items);
        EXPECT_EQ(frame->CBFields->currentIndex(), r.Selected);
        EXPECT_EQ(frame->EDCodes->text(), QStringLiteral("S*"));
        // Filling the code edit fires textChanged; the setup flag must keep that from being
        // reported as a change.
        EXPECT_TRUE(Codes().empty());
    }
    EXPECT_EQ(Bind<TYFRM_LogLayerSingleQuery>(Query())->CurrentObject, nullptr) << "no element above";
}

TEST_F(LogSingleQueryFrame, TheChosenFieldAndTheTypedCodesAreStoredWithTheirCode)
{
    auto frame = BindShown();
    Choose(frame->CBFields, 0);
    EXPECT_EQ(Query()->QueryField(), QStringLiteral("DEMO.SOIL"));
    EXPECT_EQ(Codes(), (CodeList{GrfChange::RecalculatePictures}));
    frame->EDCodes->setFocus();
    // Each key runs EDCodesChange. After " S, " the query holds " S,", but the edit still has the
    // blank, so the next key gives " S, G". The last two blanks change nothing in the query.
    QTest::keyClicks(frame->EDCodes, QStringLiteral(" S, G  "));
    EXPECT_EQ(Query()->QueryDefinition(), QStringLiteral(" S, G")) << "trailing blanks only";
    EXPECT_EQ(LastCode(), GrfChange::RecalculatePictures);
}

TEST_F(LogSingleQueryFrame, ThePickersGetTheFieldsDictionaryOrNothing)
{
    // Not installed: the buttons are off and nothing is called.
    SetQuarvoDictionaryDialogs(TQuarvoDictionaryDialogs());
    Query()->SetQueryField(QStringLiteral("DEMO.SOIL"));
    auto frame = BindShown();
    EXPECT_FALSE(frame->EDCodes->Button()->isEnabled());
    EXPECT_FALSE(frame->Bt_DictWild->isEnabled());
    // The handlers are called directly, past the disabled buttons, so that their own checks are
    // exercised as well.
    frame->EDCodesButtonClick();
    frame->Bt_DictWildClick();

    InstallPickers();
    // The buttons are enabled or disabled while the edits are filled, so a new frame is needed to
    // see the installed pickers.
    frame = BindShown();
    EXPECT_TRUE(frame->EDCodes->Button()->isEnabled());
    EXPECT_TRUE(frame->Bt_DictWild->isEnabled());
    frame->EDCodes->setText(QStringLiteral("G"));
    // Drops the codes reported so far, among them the one from setting "G", so that the check
    // below sees only what the pickers cause.
    Codes();
    // The order matters: the append picker turns "G" into "G,S" first, and the wildcard picker
    // then gets "G,S" as its condition.
    frame->EDCodes->ButtonClick();
    frame->Bt_DictWild->click();
    IQuarvoDictionary* soil = Registration.GetDictionaryByDescriptor(QStringLiteral("SOIL"));
    EXPECT_EQ(Picked, (QList<IQuarvoDictionary*>{soil, soil}));
    EXPECT_EQ(Query()->QueryDefinition(), QStringLiteral("G,S")) << "the appended code is stored";
    EXPECT_EQ(Conditions, QStringList{"G,S"});
    // One code only: the append changes the text once, and the wildcard picker changes nothing.
    EXPECT_EQ(Codes(), (CodeList{GrfChange::RecalculatePictures}));

    // A field whose dictionary is not registered, and no shown object: nothing.
    Picked.clear();
    Query()->SetQueryField(QStringLiteral("DEMO.ROCK"));
    frame = BindShown();
    frame->EDCodesButtonClick();
    frame->Bt_DictWildClick();
    Query()->SetQueryField(QStringLiteral("DEMO.SOIL"));
    // Bound without definitions, the frame still shows DEMO.SOIL as its stored field, but has
    // nothing to look its dictionary up in. The pickers remain installed, so only the missing
    // dictionary stops the calls.
    frame = Bind<TYFRM_LogLayerSingleQuery>(Query());
    frame->EDCodesButtonClick();
    frame->Bt_DictWildClick();
    EXPECT_TRUE(Picked.isEmpty());
}

}  // namespace
