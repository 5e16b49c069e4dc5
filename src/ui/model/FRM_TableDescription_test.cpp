/*
 * Binds the table structure frames to model objects of the fixture, changes their widgets and then
 * reads the model back, so the frames' signal handlers are what is tested. Most edits reach the
 * model at once; a new descriptor reaches the object types' table lists in FrameIsValid, so the
 * rename test calls it before looking. Messages are answered by a recorder in the fixture. Two
 * tests work on the global definitions, filled as a copy of the fixture's, and the fixture frees
 * these after each test.
 */
#include "ui/model/FRM_TableDescription.h"

#include "model/dictionaries/TYClass_TranslationTypes.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/model/ModelCheckLists.h"
#include "ui/model/ObjectTypeEditorTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace {

using namespace ModelEditorsTest;

class TableDescriptionTest : public TObjectTypeFixture {
protected:
    // Runs after every test, also those that made no global definitions, so that names changed in
    // one test do not reach the next.
    ~TableDescriptionTest() override { FreeQuarvoObjectTypeDefinitions(); }
    // Callers use the result unchecked, so Desc must name a structure the fixture holds, such as
    // T1HEAD or T1LAYER.
    TYClass_TableStructure* Structure(const char* Desc) const
    {
        return Defs->FindDefinitionsCoreStructure(QString::fromLatin1(Desc));
    }
    static std::unique_ptr<TYFRM_TableDescription> Open(TYClass_TableDescription* D,
                                                        const TYClass_TranslationTypes* Types = nullptr)
    {
        auto frame = std::make_unique<TYFRM_TableDescription>();
        // The catalogue goes in before SetupEdits so that the language list is filled from it;
        // null leaves the program's own in use.
        frame->TranslationTypes = Types;
        frame->SetPropertyClassObject(D, nullptr);
        frame->SetupEdits();
        return frame;
    }
    // Walks the whole tree, since the options lie below group nodes, and compares the caption
    // exactly. Null means the option is not offered, which the geometry test relies on.
    static QTreeWidgetItem* Option(const TYFRM_TableDescription& Frame, const QString& Text)
    {
        for (QTreeWidgetItemIterator it(Frame.Options); *it; ++it)
            if ((*it)->text(0) == Text) return *it;
        return nullptr;
    }
    static QStringList Strings(const TYClass_StringList* List)
    {
        QStringList out;
        for (int i = 0; i < List->Count(); ++i)
            out << List->GetString(i);
        return out;
    }
    // Keeps the text of each message in Shown and replies with Answer, so a test can count the
    // questions and choose the reply beforehand.
    RecordingDialogs FDialogs;
};

TEST_F(TableDescriptionTest, TableTypeDecidesTheInvestigationType)
{
    // Kept says whether the investigation type outlives the change from type 1. In the first row
    // the type stays 1, so no index change is signalled and the value just has to remain.
    const struct {
        quint16 Type;
        bool Kept;
    } cases[] = {{1, true}, {2, false}, {6, true}, {8, true}, {9, true}, {16, false}, {34, false}};
    for (const auto& c : cases) {
        TYClass_TableDescription* d = Structure("T1HEAD")->GetDescription();
        d->SetTab_Type(1);
        d->SetTab_InvestigationType(QStringLiteral("BOH"));
        auto frame = Open(d);
        ASSERT_TRUE(frame->tbx_InvestigationType->isEnabled());
        // The entry is found by its caption because a list index is not a type number: 34 is a
        // valid type, yet only 30 are offered.
        frame->ddl_Type->setCurrentIndex(frame->ddl_Type->findText([&] {
            QString text;
            TYClass_TableDescription::GetTabTypeAsString(c.Type, text);
            return text;
        }()));
        EXPECT_EQ(d->Tab_Type(), c.Type);
        EXPECT_EQ(frame->tbx_InvestigationType->isEnabled(), c.Kept) << c.Type;
        // For types 2, 16 and 34 the value must be emptied in the model as well, not just locked
        // in the frame, or a hidden "BOH" would stay stored.
        EXPECT_EQ(d->Tab_InvestigationType(), c.Kept ? QStringLiteral("BOH") : QString()) << c.Type;
    }
}

TEST_F(TableDescriptionTest, OfferedTypesLeaveOut23AndAStoredUnknownTypeSelectsNothing)
{
    const auto types = TYFRM_TableDescription::OfferedTableTypes();
    EXPECT_EQ(types.size(), 30u);
    EXPECT_EQ(std::count(types.begin(), types.end(), 23), 0);
    TYClass_TableDescription* d = Structure("T1HEAD")->GetDescription();
    d->SetTab_Type(23);
    auto frame = Open(d);
    // Falling back to the first entry would show a type the table does not have; -1 leaves the
    // stored 23 alone, so merely opening the frame changes nothing.
    EXPECT_EQ(frame->ddl_Type->currentIndex(), -1);
    EXPECT_EQ(d->Tab_Type(), 23);
}

TEST_F(TableDescriptionTest, GeometrySettingsOnlyForType34AndApartFromTheOptionBits)
{
    TYClass_TableDescription* d = Structure("T1HEAD")->GetDescription();
    // Bit 9 is set beforehand as a witness: ticking and clearing a geometry setting must leave
    // Tab_Opt at 512.
    d->SetTab_Opt(1u << 9);
    auto frame = Open(d);
    EXPECT_EQ(Option(*frame, QStringLiteral("WKT-Feld unterstützt Point")), nullptr);
    EXPECT_EQ(frame->Options->topLevelItemCount(), 1);
    frame->ddl_Type->setCurrentIndex(frame->ddl_Type->findText(QStringLiteral("RUZA-Geometrien")));
    ASSERT_EQ(frame->Options->topLevelItemCount(), 2);
    EXPECT_EQ(frame->Options->topLevelItem(1)->text(0), GetResString(1433));
    // Looked up only after the type change, because the geometry group and its nodes do not exist
    // before it.
    QTreeWidgetItem* point = Option(*frame, QStringLiteral("WKT-Feld unterstützt Point"));
    ASSERT_NE(point, nullptr);
    point->setCheckState(0, Qt::Checked);
    const TYClass_TableExtOption_Geometry* g = d->Tab_ExtOptions()->GetTableExtOption_Geometry();
    EXPECT_TRUE(g->SupportsPoint());
    EXPECT_FALSE(g->SupportsLine());
    EXPECT_EQ(d->Tab_Opt(), 1u << 9);
    point->setCheckState(0, Qt::Unchecked);
    EXPECT_FALSE(g->SupportsPoint());
    EXPECT_EQ(d->Tab_Opt(), 1u << 9);
    // An ordinary option does go into Tab_Opt, beside the bit already there: 512 | 16 = 528.
    Option(*frame, QStringLiteral("Schreibsperre"))->setCheckState(0, Qt::Checked);
    EXPECT_EQ(d->Tab_Opt(), (1u << 9) | (1u << 4));
}

TEST_F(TableDescriptionTest, ComponentsOfALayerTableAreAskedBeforeAndNeverHalfChanged)
{
    const QString components = OptionBitsModel::TableOptions().Caption(8);
    // Types 2 and 19 ask first, and No leaves the option off. With type 2 and Yes a second message
    // refuses the change, giving 1 + 1 = 2 messages. Type 1 sets the option without a question,
    // hence mrNone as its answer.
    const struct {
        quint16 Type;
        int Answer;
        bool Asked;
        bool Set;
        bool Refused;
    } cases[] = {{2, mrNo, true, false, false},
                 {19, mrNo, true, false, false},
                 {2, mrYes, true, false, true},
                 {1, mrNone, false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Type);
        TYClass_TableDescription* d = Structure("T1LAYER")->GetDescription();
        d->SetTab_Type(c.Type);
        d->SetTab_Opt(0);
        auto frame = Open(d);
        // Emptied after the frame is open, so that only messages caused by ticking the node are
        // counted.
        FDialogs.Shown.clear();
        FDialogs.Answer = c.Answer;
        QTreeWidgetItem* node = Option(*frame, components);
        node->setCheckState(0, Qt::Checked);
        EXPECT_EQ(d->LayerHasComponents(), c.Set);
        // The tick has to go back together with the model value; otherwise the tree would show an
        // option that is not stored.
        EXPECT_EQ(node->checkState(0) == Qt::Checked, c.Set);
        ASSERT_EQ(FDialogs.Shown.size(), (c.Asked ? 1 : 0) + (c.Refused ? 1 : 0));
        if (c.Asked) EXPECT_TRUE(FDialogs.Shown[0].endsWith(GetResString(9340)));
        if (c.Refused) EXPECT_TRUE(FDialogs.Shown[1].endsWith(GetResString(4888)));
    }
}

TEST_F(TableDescriptionTest, DuplicateDescriptorBlocksWith5532)
{
    TYClass_TableDescription* d = Structure("T1LAYER")->GetDescription();
    auto frame = Open(d);
    frame->tbx_Desc->setText(QStringLiteral("T1HEAD"));
    EXPECT_FALSE(frame->FrameIsValid(true));
    ASSERT_EQ(FDialogs.Shown.size(), 1);
    EXPECT_TRUE(FDialogs.Shown[0].contains(QStringLiteral("(T1HEAD)"))) << FDialogs.Shown[0].toStdString();
    // A recorded message starts with its caption and a bar, so this checks the caption and the
    // line above it the name in the text.
    EXPECT_TRUE(FDialogs.Shown[0].startsWith(GetResString(2787) + u'|'));
    // The same frame accepts a free name afterwards: a failed check leaves nothing behind that
    // blocks the next one.
    frame->tbx_Desc->setText(QStringLiteral("T1LAY2"));
    EXPECT_TRUE(frame->FrameIsValid(true));
}

TEST_F(TableDescriptionTest, RenameReachesEveryObjectTypeOnceOnly)
{
    // Lower case on purpose: the rename must find the entry regardless of case, so T2's "t1layer"
    // becomes "T1LAY" as well.
    T2->CoreTableNames()->AddString(QStringLiteral("t1layer"));
    TYClass_ObjectTypeDefinitions* global = CreateQuarvoObjectTypeDefinitions();
    global->AssignClass(Defs);
    // Looked up again in the copy, because the fixture's T1 and T2 belong to the other definitions
    // and would not show the rename.
    auto* t1 = global->FindObjectType(QStringLiteral("T1"));
    auto* t2 = global->FindObjectType(QStringLiteral("T2"));
    auto frame = Open(global->FindDefinitionsCoreStructure(QStringLiteral("T1LAYER"))->GetDescription());
    frame->tbx_Desc->setText(QStringLiteral("T1LAY"));
    EXPECT_TRUE(frame->FrameIsValid(true));
    EXPECT_EQ(Strings(t1->CoreTableNames()),
              (QStringList{QStringLiteral("T1HEAD"), QStringLiteral("T1LAY")}));
    EXPECT_EQ(Strings(t2->CoreTableNames()), QStringList{QStringLiteral("T1LAY")});

    // A copy of a core structure keeps the old one: the new name is added
    // beside it, and a second check adds nothing more.
    auto* view = t1->SystemViewTableStructures()->AddClassToCollection<TYClass_TableStructure>();
    // The same descriptor as T1's core structure, but on a structure among the system views.
    // T1HEAD therefore still exists after the rename and must stay in the list.
    view->GetDescription()->SetTab_Desc(QStringLiteral("T1HEAD"));
    auto copy = Open(view->GetDescription());
    copy->tbx_Desc->setText(QStringLiteral("T1HEAD2"));
    EXPECT_TRUE(copy->FrameIsValid(true));
    EXPECT_TRUE(copy->FrameIsValid(true));
    EXPECT_EQ(Strings(t1->CoreTableNames()),
              (QStringList{QStringLiteral("T1HEAD"), QStringLiteral("T1LAY"), QStringLiteral("T1HEAD2")}));
}

TEST_F(TableDescriptionTest, LanguageListStoresTheTranslationTypeIDOverACatalogueWithGaps)
{
    // IDs 1, 2 and 4 make index and ID differ: index 2 stands for ID 4, where counting on from 1
    // would give 3. Declared before the frames, which hold it by plain pointer, so it outlives
    // them.
    QuarvoPtr<TYClass_TranslationTypes> types = TY_Quarvo::CreateRoot<TYClass_TranslationTypes>();
    for (const auto& [id, name] : {std::pair{1, "German"}, {2, "English"}, {4, "Dutch"}}) {
        auto* t = types->AddClassToCollection<TYClass_TranslationType>();
        t->SetTranslationID(quint16(id));
        t->SetTranslationName(QString::fromLatin1(name));
    }
    TYClass_TableDescription* d = Structure("T1HEAD")->GetDescription();
    const struct {
        quint16 Stored;
        int Shown;
    } shown[] = {{0, 0}, {1, 0}, {2, 1}, {4, 2}};
    // A stored 0 is shown as the first entry, just like 1, but must still be 0 after opening.
    for (const auto& s : shown) {
        d->SetTab_Language(s.Stored);
        auto frame = Open(d, types.get());
        EXPECT_EQ(frame->ddl_LanguageType->currentIndex(), s.Shown) << s.Stored;
        EXPECT_EQ(d->Tab_Language(), s.Stored);
    }
    auto frame = Open(d, types.get());
    // The loop left 4 stored, so the frame already opens at index 2 and the value simply holds;
    // the step to index 0 is the one that writes, giving ID 1.
    frame->ddl_LanguageType->setCurrentIndex(2);
    EXPECT_EQ(d->Tab_Language(), 4);
    frame->ddl_LanguageType->setCurrentIndex(0);
    EXPECT_EQ(d->Tab_Language(), 1);
}

TEST_F(TableDescriptionTest, StructureFrameListsTheTypesUsingTheTable)
{
    // T1 lists the table already; with T2 added, the frame has to show two object types.
    T2->CoreTableNames()->AddString(QStringLiteral("T1LAYER"));
    TYClass_ObjectTypeDefinitions* global = CreateQuarvoObjectTypeDefinitions();
    global->AssignClass(Defs);
    TYFRM_TableStructure frame;
    frame.SetPropertyClassObject(global->FindDefinitionsCoreStructure(QStringLiteral("T1LAYER")), nullptr);
    frame.SetupEdits();
    ASSERT_EQ(frame.lbx_ObjectTypes->count(), 2);
    // Filling the outer frame also binds and fills the description frame inside it.
    EXPECT_EQ(frame.TableDescriptionFrame->tbx_Desc->text(), QStringLiteral("T1LAYER"));
}

TEST_F(TableDescriptionTest, CoreTableListChecksTheTypesTablesAndDropsUnknownOnes)
{
    // The lists of an object type answer the key of this frame.
    EXPECT_EQ(T1->CoreTableNames()->GetFrameClass(nullptr).ClassName(),
              QStringLiteral("TYFrame_CoreTableRefs"));
    // No core structure has this name, so its row shows the bare name instead of "description
    // (name)".
    T1->CoreTableNames()->AddString(QStringLiteral("OLDTAB"));
    TYFRM_TableStructuresRef frame;
    frame.SetPropertyClassObject(T1->CoreTableNames(), nullptr);
    frame.SetupEdits();
    QStringList texts;
    for (int i = 0; i < frame.Tables->topLevelItemCount(); ++i)
        texts << frame.Tables->topLevelItem(i)->text(0);
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Head (T1HEAD)"), QStringLiteral("Layers (T1LAYER)"),
                                  QStringLiteral("OLDTAB")}));
    QTreeWidgetItem* old = frame.Tables->topLevelItem(2);
    EXPECT_EQ(CheckListBinding::NodeImage(old), 420);
    // Opening the frame must not drop the unknown name by itself; that happens only when its row
    // is unticked.
    EXPECT_EQ(Strings(T1->CoreTableNames()).size(), 3);
    old->setCheckState(0, Qt::Unchecked);
    frame.Tables->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    // Each untick takes one name out: T1HEAD, T1LAYER, OLDTAB without OLDTAB and T1HEAD leaves
    // T1LAYER.
    EXPECT_EQ(Strings(T1->CoreTableNames()), QStringList{QStringLiteral("T1LAYER")});

    TYFRM_TableStructuresRef other;
    other.SetPropertyClassObject(T2->CoreTableNames(), nullptr);
    other.SetupEdits();
    // T2 stores no unknown name, so only the two existing structures are offered, both unticked at
    // first.
    ASSERT_EQ(other.Tables->topLevelItemCount(), 2);
    EXPECT_EQ(other.Tables->topLevelItem(0)->checkState(0), Qt::Unchecked);
    other.Tables->topLevelItem(1)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(Strings(T2->CoreTableNames()), QStringList{QStringLiteral("T1LAYER")});

    // A list outside any definitions is a plain string list without the
    // key, and shows nothing.
    QuarvoPtr<TYClass_StringList> loose = TY_Quarvo::CreateRoot<TYClass_StringList>();
    EXPECT_EQ(loose->GetFrameClass(nullptr).ClassName(), QStringLiteral("TYClass_StringList"));
    loose->AddString(QStringLiteral("T1HEAD"));
    TYFRM_TableStructuresRef none;
    none.SetPropertyClassObject(loose.get(), nullptr);
    EXPECT_EQ(none.Tables->topLevelItemCount(), 0);
}

TEST_F(TableDescriptionTest, MainTableProjectFieldOnlyWithProjectsShown)
{
    TYClass_TableExtOption_MainTab* o =
        Structure("T1HEAD")->GetDescription()->Tab_ExtOptions()->GetTableExtOption_MainTab();
    TYfrm_TableExtOption_MainTab frame;
    frame.SetPropertyClassObject(o, nullptr);
    frame.SetupEdits();
    EXPECT_FALSE(frame.tbx_ProjectNameField->isEnabled());
    frame.cbx_ShowProjects->setChecked(true);
    EXPECT_TRUE(frame.tbx_ProjectNameField->isEnabled());
    // Typed after the box is ticked, since the field is locked until then; both values must arrive
    // in the option object.
    frame.tbx_ProjectNameField->setText(QStringLiteral("PROJ"));
    EXPECT_TRUE(o->ShowProjectsInUniqueLocationIDDatabases());
    EXPECT_EQ(o->ProjectNameField(), QStringLiteral("PROJ"));
}

}  // namespace
