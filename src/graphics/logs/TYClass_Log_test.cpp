/*
 * Tests the parameter classes of a log column: their registration, their defaults, their storage,
 * the child nodes they show and the way the sub-layer style picks its parameters. Typically a test
 * makes a root with CreateRoot, changes it, turns it into bytes and loads it again, then reads the
 * loaded object through its accessors. The tree tests instead compare TreeChildren with an
 * expected list after each switch is changed. Preparers, layer queries and object type definitions
 * are shared by the whole process, so a test that installs one has to take it away again before it
 * ends.
 */
#include "core/TY_QuarvoCompare.h"
#include "core/testsupport/QuarvoClassChecks.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "foundation/config/ConfigTestSupport.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_ScaleParams.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/testsupport/GraphicDocumentTestSupport.h"
#include "graphics/logs/GraphicsLogsTestFixture_test.h"
#include "graphics/logs/TYClass_Log.h"
#include "graphics/logs/TYClass_LogBoreholeDocuments.h"
#include "graphics/logs/TYClass_SubLayers.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/layer/TSVQ_LayerQueries.h"
#include "model/queries/layer/TYClass_LogLayerQueryGeothermic.h"
#include "model/queries/layer/TYClass_SVQ_Definitions.h"
#include "model/queries/layer/TYClass_SVQ_Execute.h"
#include "model/queries/layer/TYClass_SVQ_LayerQuery.h"

#include <QTemporaryDir>

namespace {

// Objects here stand alone, without a graphic around them. The class adds nothing to
// GraphicsLogsTest and only gives these tests a suite of their own.
class LogParams : public GraphicsLogsTest {};

// The graphics libraries register in the graphics group, which the core's
// checks do not make again: here they go with the core group.
void RegisterGraphicsClassesForTheChecks()
{
    RegisterQuarvoGraphicsElementClasses();
    RegisterQuarvoGraphicsDocumentClasses();
    RegisterQuarvoGraphicsLogsClasses();
}

// Derives from the plain test class and not from GraphicsLogsTest, because it fills a class
// registry of its own in the constructor.
class LogClassChecks : public ::testing::Test {
protected:
    LogClassChecks()
    {
        // The libraries are added first and RegisterQuarvoCoreClasses comes last, so that the core
        // registration finds them added. A library whose classes these checks need belongs above
        // that last call.
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoDictionariesClassRegistration();
        AddQuarvoObjectsClassRegistration();
        AddQuarvoQueriesClassRegistration();
        AddQuarvoGraphicsBasicClassRegistration();
        AddQuarvoClassRegistration(qcg_Core, &RegisterGraphicsClassesForTheChecks);
        RegisterQuarvoCoreClasses();
    }
    // Members are constructed before the constructor's body runs, so this registry is already in
    // place when the registration calls are made. It is destroyed after Texts, in reverse order of
    // declaration.
    ScopedClassRegistry Registry;
    TestResourceTable Texts;
};

// The classes of this library, checked by the core's generic checks.
TEST_F(LogClassChecks, EveryClassIsBoundDeclaredAndSurvivesEveryForm)
{
    // Each check returns its findings as a list of strings. Comparing with an empty list makes a
    // failure print the offending entries instead of a bare false.
    EXPECT_EQ(QuarvoClassIDMismatches(), QStringList());
    const std::vector<TY_ClassInfo*> classes = ClassesOfRegistration(&RegisterQuarvoGraphicsLogsClasses);
    // The lower bound keeps the next two checks from passing on nothing: an empty class list would
    // give no disagreements and no round trip failures. Adding classes does not break it, while
    // losing registrations until fewer than 40 remain does.
    EXPECT_GE(classes.size(), 40u);
    EXPECT_EQ(QuarvoItemListDisagreements(classes), QStringList());
    EXPECT_EQ(QuarvoRoundTripFailures(classes), QStringList());
}

// A root of each column class, made with every default, compares equal
// with its copies through the three forms.
TEST_F(LogParams, NewRootsComeBackEqualThroughBinaryXMLAndJSON)
{
    for (const TY_ClassInfo* cls :
         {&TYClass_Log::QClass, &TYClass_SubLayers::QClass, &TYClass_LogBoreholeDocuments::QClass}) {
        SCOPED_TRACE(cls->ClassName().toStdString());
        QuarvoPtr<TY_Quarvo> root = TY_Quarvo::CreateRoot(*cls);
        // The binary form goes through LoadedAs, which returns the object itself. The XML and JSON
        // forms are loaded into a root made beforehand, so there the loader works on an object
        // that already has its defaults.
        QuarvoPtr<TY_Quarvo> binary = LoadedAs(*cls, Bytes(*root));
        EXPECT_TRUE(root->Compare_ClassIdenticalWith(binary.get()));
        QuarvoPtr<TY_Quarvo> xml = TY_Quarvo::CreateRoot(*cls);
        xml->LoadFromClassXMLString(root->SaveToClassXMLString());
        EXPECT_TRUE(root->Compare_ClassIdenticalWith(xml.get()));
        QuarvoPtr<TY_Quarvo> json = TY_Quarvo::CreateRoot(*cls);
        json->LoadFromClassJSONString(root->SaveToClassJSONString());
        EXPECT_TRUE(root->Compare_ClassIdenticalWith(json.get()));
    }
}

// One row per default: the value of a new object, and of an object whose
// stream lacked the ident (the value removed before storing).
struct TDefaultRow {
    const TY_ClassInfo* Class;
    quint8 Ident;
    // Compared through ToString on both sides, so a row fixes the text of the value and not the
    // type of the variant.
    TY_Variant Expected;
};

// Load and Save are handed in, so the same rows can be run through another storage form without
// touching the loop. Save must accept an object from which a value has been removed.
void CheckDefaults(const std::vector<TDefaultRow>& Rows,
                   const std::function<QuarvoPtr<TY_Quarvo>(const TY_ClassInfo&, const QByteArray&)>& Load,
                   const std::function<QByteArray(TY_Quarvo&)>& Save)
{
    for (const TDefaultRow& row : Rows) {
        SCOPED_TRACE(row.Class->ClassName().toStdString() + " ident " + std::to_string(row.Ident));
        QuarvoPtr<TY_Quarvo> fresh = TY_Quarvo::CreateRoot(*row.Class);
        EXPECT_EQ(fresh->GetPropertyValueVariant(row.Ident).ToString(), row.Expected.ToString());
        // Removing the value is what makes the stream lack the ident. If it stayed, the load below
        // would read back the stored value and the default would not be tested; hence the fatal
        // check that it is gone. That check leaves this function on failure, so the remaining rows
        // are then not run.
        fresh->FreeObject(row.Ident);
        ASSERT_EQ(fresh->GetObject(row.Ident), nullptr);
        QuarvoPtr<TY_Quarvo> loaded = Load(*row.Class, Save(*fresh));
        // The object was stored without the value, so what is read here was put in on the loading
        // side. It has to be the same default that a new object gets above.
        EXPECT_EQ(loaded->GetPropertyValueVariant(row.Ident).ToString(), row.Expected.ToString());
    }
}

TEST_F(LogParams, DefaultsOfNewObjectsAndOfStreamsWithoutTheIdent)
{
    // The symbol values come up again in TheDispatcherAnswersFromTheCurrentStyle, which reads 80
    // from new VEKT symbols and 40 and 0 from new Z1 symbols. A changed default has to be changed
    // in both tests.
    const std::vector<TDefaultRow> rows = {
        {&TYClass_LogTextOptions::QClass, 11, TY_Variant::Byte(2)},
        {&TYClass_LogTextOptions::QClass, 2, TY_Variant::Byte(1)},
        {&TYClass_LogTextOptions::QClass, 4, TY_Variant::Byte(1)},
        {&TYClass_LogTextOptions::QClass, 3, TY_Variant::Byte(0)},
        {&TYClass_LogDataSource::QClass, 4, TY_Variant::Word16(1)},
        {&TYClass_LogLayers::QClass, 1, TY_Variant::Byte(1)},
        {&TYClass_LogLayers::QClass, 3, TY_Variant::Byte(1)},
        {&TYClass_LogLayers::QClass, 4, TY_Variant::Int16(100)},
        {&TYClass_MainLayers::QClass, 1, TY_Variant::Byte(1)},
        {&TYClass_MainLayers::QClass, 2, TY_Variant::Byte(1)},
        {&TYClass_LogPlasticity::QClass, 1, TY_Variant::Byte(1)},
        {&TYClass_LogPlasticity::QClass, 3, TY_Variant::Byte(1)},
        {&TYClass_LogTextMacro::QClass, 1, TY_Variant::Byte(quint8(TWB_WhatText::Klartext))},
        {&TYClass_SubLayersKORUNEParams::QClass, 1, TY_Variant::Byte(3)},
        {&TYClass_SubLayersKORUNEParams::QClass, 2, TY_Variant::Byte(10)},
        {&TYClass_SubLayersKORUNEParams::QClass, 3, TY_Variant::Word16(200)},
        {&TYClass_SubLayersY1InterbeddingParams::QClass, 2, TY_Variant::Word16(200)},
        {&TYClass_SubLayersVEKTSymbols::QClass, 5, TY_Variant::Int16(80)},
        {&TYClass_SubLayersZ1Symbols::QClass, 5, TY_Variant::Int16(0)},
        {&TYClass_SubLayersZ1Symbols::QClass, 3, TY_Variant::Int16(40)},
        {&TYClass_SubLayersY3Layers::QClass, 1, TY_Variant::Byte(1)},
        {&TYClass_LogBoreholeDocumentsHeader::QClass, 2, TY_Variant::Byte(1)},
    };
    CheckDefaults(
        rows, [](const TY_ClassInfo& c, const QByteArray& b) { return LoadedAs(c, b); },
        [](TY_Quarvo& o) { return Bytes(o); });
}

TEST_F(LogParams, AStoredValueIsNeverOverwrittenByItsDefault)
{
    // Zero and false are the values that a loader could most easily take for a missing entry. Both
    // have to come back as they were stored.
    auto options = TY_Quarvo::CreateRoot<TYClass_LogTextOptions>();
    options->SetDecimalsValue(0);
    options->SetDrawDepth(false);
    auto loaded = Loaded<TYClass_LogTextOptions>(Bytes(*options));
    EXPECT_EQ(loaded->Decimals(), 0);
    EXPECT_FALSE(loaded->DrawDepth());
}

TEST_F(LogParams, TheColumnDeclaresNoIdentOneAndHoldsItsChildren)
{
    auto log = TY_Quarvo::CreateRoot<TYClass_Log>();
    // Ident 1 is empty in the new object and still empty after loading, so the defaults filled in
    // on loading must not create it either.
    EXPECT_EQ(log->GetObject(1), nullptr);
    auto loaded = Loaded<TYClass_Log>(Bytes(*log));
    EXPECT_EQ(loaded->GetObject(1), nullptr);
    // Fatal checks, because the lines after them call through these pointers and a null one would
    // crash the test program instead of failing the test.
    ASSERT_NE(loaded->LogLayers(), nullptr);
    ASSERT_NE(loaded->LogBoreholeDocuments(), nullptr);
    ASSERT_NE(loaded->LogLayers()->SubLayers(), nullptr);
    EXPECT_EQ(loaded->LogText()->LogTextMacro()->TextMacro_LocalizeStrings(), nullptr)
        << "the per-language macros are not made with a new object";
    // A new line is solid, black, geometric, 0.1 mm.
    TYClass_Line* ticks = loaded->LogText()->LogTextOptions()->TextTicks();
    EXPECT_EQ(ticks->Style(), 1);
    EXPECT_EQ(ticks->Color(), 0u);
    EXPECT_TRUE(ticks->ExtendedPen());
    // The width counts hundredths of a millimetre: 10 of them are the 0.1 mm named above.
    EXPECT_EQ(ticks->WidthHMM(), 10);
}

// A child stored under another class is adopted as the declared one; a
// byte beyond its enumeration is kept as stored.
TEST_F(LogParams, BadStoredDataIsAdoptedWithoutRaising)
{
    // Ident 3 now holds an object of a class not declared for it. The accessors give null instead
    // of an object of the wrong type, so the test looks at LogLayers before asking it for
    // SubLayers; either of the two may be the one that is null.
    auto log = TY_Quarvo::CreateRoot<TYClass_Log>();
    log->SetObject(3, TY_Quarvo::CreateRoot<TYClass_LogFilters>());
    TYClass_SubLayers* subLayers = log->LogLayers() ? log->LogLayers()->SubLayers() : nullptr;
    EXPECT_EQ(subLayers, nullptr) << "the replaced child reads as null";
    // After a round trip LogGraphic and LogLayers are there again, so the repair happens on
    // loading. Until then a caller has to reckon with null.
    auto loaded = Loaded<TYClass_Log>(Bytes(*log));
    ASSERT_NE(loaded->LogGraphic(), nullptr);
    ASSERT_NE(loaded->LogLayers(), nullptr);

    auto sub = TY_Quarvo::CreateRoot<TYClass_SubLayers>();
    sub->SetPVByte(2, 200);
    // Switched on so that the empty tree below is the result of the unknown style 200 and not of
    // sub-layers being turned off.
    sub->SetDrawSubLayers(true);
    auto back = Loaded<TYClass_SubLayers>(Bytes(*sub));
    // The byte survives the round trip although no style answers to it. The code that selects by
    // style therefore needs a branch for unknown values: no children, no area components and null
    // for the borders.
    EXPECT_EQ(quint8(back->ConfigType()), 200);
    EXPECT_TRUE(back->TreeChildren().empty());
    EXPECT_FALSE(back->DrawAreaComponents());
    EXPECT_EQ(back->AreaLayerBorders(), nullptr);
}

TEST_F(LogParams, DocumentSourceIsACaseSensitivePrefix)
{
    // One object serves all rows, each text replacing the last. The bare prefix is enough, with
    // nothing after it, while a leading space or lower case letters make it an ordinary source.
    auto source = TY_Quarvo::CreateRoot<TYClass_LogDataSource>();
    const std::vector<std::pair<const char*, bool>> cases = {{">DOCxyz", true},  {">DOC", true},
                                                             {">docxyz", false}, {" >DOCxyz", false},
                                                             {"B_LAY", false},   {"", false}};
    for (const auto& [text, expected] : cases) {
        source->SetDataSource(QString::fromLatin1(text));
        EXPECT_EQ(source->BuildFromDocuments(), expected) << text;
    }
}

// ---- The kept parameter values of a geothermic operation ----------------------------------------

QuarvoPtr<TYClass_LogLayerQueryOperation> OperationWithKeptParams()
{
    // Builds an operation whose ident 4 holds parameter values as they look after loading: a
    // generic node that carries the class ID of the values, with one string at ident 1. The
    // operation type is left alone, so each test sets the one it needs.
    auto op = TY_Quarvo::CreateRoot<TYClass_LogLayerQueryOperation>();
    QuarvoPtr<TY_Quarvo> p = TY_Quarvo::CreateRoot(TY_QuarvoLoaded::QClass);
    // A plain pointer for filling the node while p still owns it. The cast is valid because the
    // object was created from the class info of TY_QuarvoLoaded.
    auto* node = static_cast<TY_QuarvoLoaded*>(p.get());
    node->LoadedQuarvoClassID = kInputPropertiesValuesClassID;
    auto value = TY_Property::CreateProperty(ptString, 1);
    value->SetVariantValue(TY_Variant(QStringLiteral("lambda=2.1")));
    node->Insert(std::move(value));
    op->SetObject(4, std::move(p));
    return op;
}

TEST_F(LogParams, StoringAClassificationDropsTheKeptParametersAGeothermicOneKeepsThem)
{
    auto geothermic = OperationWithKeptParams();
    geothermic->SetOperationType(dloglct_geothermic);
    // These bytes are compared with those of the loaded object stored again, so loading may
    // neither add nor lose anything in the kept parameters, the class ID of their node included.
    const QByteArray stored = Bytes(*geothermic);
    auto back = Loaded<TYClass_LogLayerQueryOperation>(stored);
    ASSERT_NE(back->OperationParams(), nullptr);
    EXPECT_EQ(back->OperationParams()->GetPVString(1), QStringLiteral("lambda=2.1"));
    EXPECT_EQ(Bytes(*back), stored) << "byte for byte";

    // Starts from the same helper as the geothermic case, so the operation type alone makes the
    // difference. The parameters are gone after the round trip, while GeothermicOptions can still
    // be read and shows lqgtd_Layers.
    auto classification = OperationWithKeptParams();
    classification->SetOperationType(dloglct_classification);
    auto dropped = Loaded<TYClass_LogLayerQueryOperation>(Bytes(*classification));
    EXPECT_EQ(dropped->OperationParams(), nullptr);
    EXPECT_EQ(dropped->GeothermicOptions()->GeothermicDisplay(), lqgtd_Layers);
}

// A preparer of the analyses: records what it was asked.
class TRecordingPreparer : public IQuarvoOperationParamsPreparer {
public:
    // Overwrites ident 1, the place where OperationWithKeptParams puts "lambda=2.1". A test can
    // thus tell from the operation itself whether its own values were handed to the preparer.
    void PrepareFromConfig(TY_Quarvo& Values, const TY_Quarvo* Definitions, bool RemoveNotUsed) override
    {
        ++Calls;
        LastDefinitions = Definitions;
        LastRemove = RemoveNotUsed;
        Values.SetPVString(1, QStringLiteral("prepared"));
    }
    int Calls = 0;
    // Starts as a pointer that is neither null nor a real object, so that a call with null
    // definitions can be told from no call at all. It must not be dereferenced before a call has
    // set it.
    const TY_Quarvo* LastDefinitions = reinterpret_cast<const TY_Quarvo*>(1);
    bool LastRemove = false;
};

TEST_F(LogParams, AMissingLayerQueryFileLeavesTheParametersAlone)
{
    TRecordingPreparer preparer;
    // The preparer is a local object and only its address is installed. It has to be taken out
    // with nullptr before the test returns, or later tests would reach a destroyed object.
    InstallQuarvoOperationParamsPreparer(&preparer);
    auto op = OperationWithKeptParams();
    // The type is geothermic, so that the missing call below cannot be put down to the type.
    op->SetOperationType(dloglct_geothermic);
    op->SetOperationFile(QStringLiteral("/nonexistent/none.YLQ"));
    op->PrepareOperationParams();
    EXPECT_EQ(preparer.Calls, 0);
    EXPECT_EQ(op->OperationParams()->GetPVString(1), QStringLiteral("lambda=2.1"));
    InstallQuarvoOperationParamsPreparer(nullptr);
}

TEST_F(LogParams, AGeothermicOperationFollowsTheDefinitionsOfItsLayerQueryFile)
{
    const QTemporaryDir dir;
    // Declared after the directory it writes into, so it is destroyed first, while the directory
    // still exists.
    const ConfigTest::ScopedSettingsStore store(dir.filePath(QStringLiteral("settings")));
    // A layer query file with geothermic operation 7 and its input-property definitions.
    auto file = TY_Quarvo::CreateRoot<TYClass_SVQ_LayerQuery>();
    file->SetObjectTypeDesc(QStringLiteral("BOHRUNG"));
    TYClass_SVQ_Geothermic* geo = file->Execute()->Geothermics()->AddGeothermic();
    // This 7 is the ID by which an operation finds its entry in the file. The 7 in SetObject below
    // is the ident at which the entry keeps its definitions; the two are unrelated.
    geo->SetGeothermicID(7);
    QuarvoPtr<TY_Quarvo> p = TY_Quarvo::CreateRoot(TY_QuarvoLoaded::QClass);
    // The node has no content. Its class ID is enough to recognise the definitions when the
    // preparer receives them.
    static_cast<TY_QuarvoLoaded*>(p.get())->LoadedQuarvoClassID = InputPropertiesClassID;
    geo->SetObject(7, std::move(p));
    const QString path = dir.filePath(QStringLiteral("GEO.YLQ"));
    file->SaveQuarvoClassToFile(path);
    CreateQuarvoLayerQueries(nullptr);
    // A guard and not a plain call at the end, because a fatal check returns from the middle of
    // the test. It is declared after the directory and the settings store, so the layer queries
    // are freed before either goes.
    struct TFree {
        ~TFree() { FreeQuarvoLayerQueries(); }
    } freeQueries;
    TRecordingPreparer preparer;
    InstallQuarvoOperationParamsPreparer(&preparer);

    // The file and ID 7 already fit, but no geothermic type is set, so the count stays 0. With the
    // type set and ID 8 it is still 0, because the file has no such entry. Only with the type, the
    // file and ID 7 together does it become 1.
    auto op = OperationWithKeptParams();
    op->SetOperationFile(path);
    op->SetOperationID(7);
    op->PrepareOperationParams();
    EXPECT_EQ(preparer.Calls, 0) << "only a geothermic operation";
    op->SetOperationType(dloglct_geothermic);
    op->SetOperationID(8);
    op->PrepareOperationParams();
    EXPECT_EQ(preparer.Calls, 0) << "no operation 8 in the file";
    op->SetOperationID(7);
    op->PrepareOperationParams();
    EXPECT_EQ(preparer.Calls, 1);
    ASSERT_NE(preparer.LastDefinitions, nullptr);
    EXPECT_EQ(static_cast<const TY_QuarvoLoaded*>(preparer.LastDefinitions)->LoadedQuarvoClassID,
              InputPropertiesClassID);
    EXPECT_TRUE(preparer.LastRemove);
    // The kept "lambda=2.1" has been replaced, so the preparer worked on the operation's own
    // values and not on a copy.
    EXPECT_EQ(op->OperationParams()->GetPVString(1), QStringLiteral("prepared"));
    InstallQuarvoOperationParamsPreparer(nullptr);
}

TEST_F(LogParams, SwitchingToASingleQueryHidesTheOperationAndKeepsItsValues)
{
    auto query = TY_Quarvo::CreateRoot<TYClass_LogLayerQuery>();
    // Set before the query type is switched, so that the operation holds something that could get
    // lost when its node disappears.
    query->LayerQueryOperation()->SetOperationType(dloglct_geothermic);
    query->LayerQueryOperation()->SetOperationID(7);
    EXPECT_EQ(query->TreeChildren(), (TLogTreeChildren{{query->LayerQueryOperation(), false}}));
    query->SetLayerQueryType(dloglqt_singlequery);
    EXPECT_EQ(query->TreeChildren(), (TLogTreeChildren{{query->LayerSingleQuery(), false}}));
    EXPECT_EQ(query->LayerSingleQuery()->TreeChildren(),
              (TLogTreeChildren{{query->LayerSingleQuery()->QuerySign(), true}}));
    // Stored while the single query is selected. The hidden operation has to be written all the
    // same, or switching back after loading would find it reset.
    auto back = Loaded<TYClass_LogLayerQuery>(Bytes(*query));
    EXPECT_EQ(back->LayerQueryOperation()->OperationID(), 7);
    EXPECT_EQ(back->LayerQueryOperation()->OperationType(), dloglct_geothermic);
    EXPECT_EQ(back->LayerQueryOperation()->OperationCode(), 4);
}

TEST_F(LogParams, TheSingleQueryKeepsAQuoteInsideItsValue)
{
    auto single = TY_Quarvo::CreateRoot<TYClass_LogLayerSingleQuery>();
    single->SetQueryField(QStringLiteral("B_LAY.OWNER"));
    single->SetQueryDefinition(QStringLiteral("O'Brien"));
    single->QuerySign()->SetVectorSign(QStringLiteral("QUARDEF"), 12, 0x0000FF, 0xFFFFFF, 0);
    // The caption and field name use the part after the dot: B_LAY.OWNER gives OWNER. A field
    // without a dot, such as PETRO further down, is used whole.
    EXPECT_EQ(single->ClauselFieldName(), QStringLiteral("OWNER"));
    EXPECT_EQ(single->ClauselCaption(), QStringLiteral("OWNER contains 'O''Brien'"));
    QString value;
    // Quoting doubles the inner quote, giving 'O''Brien', and unquoting turns the pair back into
    // one. In 'O'Brien' the second quote is followed by B and not by another quote, so the text is
    // refused.
    ASSERT_TRUE(UnquoteClauselLiteral(QuotedClauselLiteral(QStringLiteral("O'Brien")), value));
    EXPECT_EQ(value, QStringLiteral("O'Brien"));
    EXPECT_FALSE(UnquoteClauselLiteral(QStringLiteral("'O'Brien'"), value)) << "a lone quote ends no literal";
    single->SetQueryField(QStringLiteral("PETRO"));
    EXPECT_EQ(single->ClauselFieldName(), QStringLiteral("PETRO"));

    auto query = TY_Quarvo::CreateRoot<TYClass_SVQ_LayerQuery>();
    // The field is PETRO by now, and that is what the clause must show. The value goes in without
    // quotes or doubling, unlike in the caption, and sign index 12 set above arrives at layer 1.
    single->MakeLayerQuery(*query, QStringLiteral("BOHRUNG"), QStringLiteral("QUARDEF"));
    TYClass_SVQ_Clausel* clause = query->FindClausel(1);
    ASSERT_NE(clause, nullptr);
    EXPECT_EQ(clause->ClauselDef()->SingleDef(), QStringLiteral("O'Brien")) << "the value itself, whole";
    EXPECT_EQ(clause->ClauselField(), QStringLiteral("PETRO"));
    EXPECT_EQ(query->FindLayer(1)->LayerSign()->MainSignIndex(), 12);
}

// ---- Trees
// -------------------------------------------------------------------------------------------------

class LogTrees : public GraphicsLogsTest {
protected:
    // Sets up a graphic with one element, which holds the scale at ident 9 and, once Column is
    // called, the log column at ident 10. A column finds its scale only through this surrounding
    // element.
    LogTrees()
    {
        RegisterGraphicDocumentTestClasses();
        Doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        Element = Doc->GraphicObjects()->AddClassToCollection<TYTestDoc_Rect>();
        Scale = static_cast<TYClass_ScaleParams*>(
            Element->SetObject(9, TY_Quarvo::CreateRoot<TYClass_ScaleParams>()));
    }
    // Puts a new column of class T at ident 10 and returns a plain pointer to it. The element
    // takes the ownership, so the pointer must not be used after Doc is gone.
    template <class T>
    T* Column()
    {
        return static_cast<T*>(Element->SetObject(10, TY_Quarvo::CreateRoot<T>()));
    }
    // Owns the whole structure. Element and Scale only point into it.
    QuarvoPtr<TYClass_Graphic> Doc;
    TYTestDoc_Rect* Element = nullptr;
    TYClass_ScaleParams* Scale = nullptr;
};

TEST_F(LogTrees, TheColumnShowsScaleSourceGraphicAndTextOrTheDocuments)
{
    // The scale is no child of the column but its neighbour in the element, yet it comes first in
    // the column's tree.
    TYClass_Log* log = Column<TYClass_Log>();
    EXPECT_EQ(log->TreeChildren(), (TLogTreeChildren{{Scale, false},
                                                     {log->LogDataSource(), false},
                                                     {log->LogGraphic(), false},
                                                     {log->LogText(), false}}));
    log->LogDataSource()->SetDataSource(QStringLiteral(">DOC"));
    EXPECT_EQ(log->TreeChildren(),
              (TLogTreeChildren{
                  {Scale, false}, {log->LogDataSource(), false}, {log->LogBoreholeDocuments(), false}}));

    // A root without an element around it has no scale to show, so 3 of the 4 nodes remain and the
    // data source moves to the front.
    auto outside = TY_Quarvo::CreateRoot<TYClass_Log>();
    EXPECT_EQ(outside->TreeChildren().size(), 3u);
    EXPECT_EQ(outside->TreeChildren().front().Child, outside->LogDataSource())
        << "no scale outside a graphic";
}

TEST_F(LogTrees, NodesFollowTheirSwitches)
{
    // One column is used for the whole test, and the switches are changed one after another
    // without being reset. A step inserted in between has to allow for what the earlier steps left
    // behind.
    auto log = TY_Quarvo::CreateRoot<TYClass_Log>();
    TYClass_LogGraphic* graphic = log->LogGraphic();
    TYClass_LogTable* table = graphic->LogTable();
    EXPECT_EQ(graphic->TreeChildren(),
              (TLogTreeChildren{{log->LogLayers(), false}, {graphic->LogSpecialElements(), false}}));
    graphic->SetDrawType(dlogdt_table);
    EXPECT_EQ(graphic->TreeChildren(), (TLogTreeChildren{{table, false}}));
    EXPECT_EQ(
        table->TreeChildren(),
        (TLogTreeChildren{{table->Boundaries(), true}, {table->Sides(), true}, {table->Ticks(), true}}));
    table->SetTableType(dlogtt_circle);
    EXPECT_EQ(table->TreeChildren(), (TLogTreeChildren{{table->SignOutLine(), true}}));

    TYClass_LogLayers* layers = log->LogLayers();
    EXPECT_EQ(layers->TreeChildren().size(), 2u);
    layers->SetDrawLayers(false);
    EXPECT_TRUE(layers->TreeChildren().empty());
    // The main layers have a switch of their own. They are asked directly here, because their
    // parent no longer lists them after SetDrawLayers(false).
    layers->MainLayers()->SetDrawMainLayers(false);
    EXPECT_TRUE(layers->MainLayers()->TreeChildren().empty());

    TYClass_LogDataSource* source = log->LogDataSource();
    EXPECT_TRUE(source->TreeChildren().empty());
    source->SetSignSourceType(dlogsst_query);
    EXPECT_EQ(source->TreeChildren(), (TLogTreeChildren{{source->LayerQuery(), false}}));

    TYClass_LogText* text = log->LogText();
    // The ticks belong to LogTextOptions but hang directly below the text, and the options
    // themselves get no node.
    EXPECT_EQ(text->TreeChildren(), (TLogTreeChildren{{text->LogTextMacro(), false},
                                                      {text->Schriftart(), false},
                                                      {text->LogTextOptions()->TextTicks(), false}}));
    TYClass_LogLayerQueryOperation* op = source->LayerQuery()->LayerQueryOperation();
    EXPECT_TRUE(op->TreeChildren().empty());
    op->SetOperationType(dloglct_geothermic);
    EXPECT_EQ(op->TreeChildren().size(), 2u);
}

TEST_F(LogTrees, SubLayerNodesByStyle)
{
    auto sub = TY_Quarvo::CreateRoot<TYClass_SubLayers>();
    sub->SetConfigType(slcft_y1);
    EXPECT_EQ(sub->TreeChildren(), (TLogTreeChildren{{sub->SubLayersY1()->SubLayersY1Interbedding(), false}}))
        << "the interbedding even with DrawSubLayers off";
    sub->SetDrawSubLayers(true);
    EXPECT_EQ(sub->TreeChildren(), (TLogTreeChildren{{sub->SubLayersY1()->SubLayersY1Interbedding(), false},
                                                     {sub->SubLayersY1()->SubLayersY1Layers(), false}}));
    // The child pointers are collected once, before the loop, so changing the style must leave the
    // child objects in place. Some styles share parameters: slcft_me shows those of Y3 and
    // slcft_sep3 those of Z1. The value 13, one above the highest style in the code table further
    // down, behaves like the empty style.
    const std::vector<std::pair<TSubLayerConfigType, TLogTreeChildren>> cases = {
        {slcft_empty, {}},
        {slcft_vekt,
         {{sub->SubLayersVEKT()->SubLayersVEKTSymbols(), false},
          {sub->SubLayersVEKT()->SubLayersVEKTLayers(), false}}},
        {slcft_korune, {{sub->SubLayersKORUNE(), false}}},
        {slcft_me, {{sub->SubLayersY3()->SubLayersY3Layers(), false}}},
        {slcft_r1, {{sub->SubLayersR1()->SubLayersR1Layers(), false}}},
        {slcft_sep3,
         {{sub->SubLayersZ1()->SubLayersZ1Symbols(), false},
          {sub->SubLayersZ1()->SubLayersZ1Layers(), false}}},
        {TSubLayerConfigType(13), {}},
    };
    for (const auto& [type, expected] : cases) {
        sub->SetConfigType(type);
        EXPECT_EQ(sub->TreeChildren(), expected) << int(type);
    }
    // Z1 shows nothing once sub-layers are off, unlike Y1, which keeps its interbedding node. The
    // Z1 symbols still answer when asked directly.
    sub->SetDrawSubLayers(false);
    sub->SetConfigType(slcft_z1);
    EXPECT_TRUE(sub->TreeChildren().empty());
    EXPECT_EQ(sub->SubLayersZ1()->SubLayersZ1Symbols()->TreeChildren(),
              (TLogTreeChildren{{sub->SubLayersZ1()->SubLayersZ1Symbols()->SymbolSignOutLine(), true}}));
}

// The property tree as the frame handler builds it, through a recording
// tree handler: the rules decide which nodes exist.
TEST_F(LogTrees, ThePropertyTreeCallsTheRules)
{
    TYClass_Log* log = Column<TYClass_Log>();
    RecordingTreeHandler tree;
    log->TreeViewUI_AddRootClassTree(&tree);
    ASSERT_EQ(tree.Roots.size(), 1u);
    EXPECT_EQ(tree.ChildCaptions(tree.Roots.front()), (QStringList{Scale->UserClassName(), GetResString(3141),
                                                                   GetResString(1152), GetResString(1118)}));
    // The column belongs to Doc and outlives the local tree handler, so the connection is cut
    // while the handler still exists.
    log->TreeViewUI_ClearConnection();
}

// ---- Styles ------------------------------------------------------------------------------------------

class SubLayerStyles : public GraphicsLogsTest {};

TEST_F(SubLayerStyles, CodesSelectTheirStyleWithoutRegardToCase)
{
    auto sub = TY_Quarvo::CreateRoot<TYClass_SubLayers>();
    // Several codes share a style, and both an unknown code and an empty one give 0. They come
    // last on purpose of the order: PORVIK leaves style 9 behind, which the unknown code has to
    // bring back to 0.
    const std::vector<std::pair<const char*, int>> cases = {
        {"bokorune", 2}, {"KELDVEKT", 1}, {"oskwert", 1},   {"Y1BORLOG", 3},  {"YTBORLOG", 3},
        {"UGBORLOG", 3}, {"Y3BORLOG", 4}, {"MEBORLOG", 10}, {"R1BORLOG", 5},  {"Z1BORLOG", 6},
        {"YEMENOBJ", 7}, {"ENISOBOR", 8}, {"ENISO002", 12}, {"OENB4400", 11}, {"KELDSEP3", 9},
        {"PORVIK", 9},   {"XYZ", 0},      {"", 0}};
    for (const auto& [code, style] : cases) {
        EXPECT_EQ(int(sub->GetConfigTypeByDesc(QString::fromLatin1(code))), style) << code;
        // Despite its name, GetConfigTypeByDesc also stores the style it finds, so a call made
        // only to look up a code changes the object.
        EXPECT_EQ(int(sub->ConfigType()), style) << code;
    }
}

TEST_F(SubLayerStyles, TheDispatcherAnswersFromTheCurrentStyle)
{
    auto sub = TY_Quarvo::CreateRoot<TYClass_SubLayers>();
    // An unknown code selects style 0, for which the dispatcher answers false, 0 or null. Callers
    // have to expect null for borders and outlines.
    sub->SetConfigTypeByDesc(QStringLiteral("XYZ"));
    EXPECT_FALSE(sub->DrawAreaComponents());
    EXPECT_EQ(sub->AreaXOffset(), 0);
    EXPECT_EQ(sub->AreaLayerBorders(), nullptr);
    EXPECT_FALSE(sub->DrawSymbolComponents());
    EXPECT_EQ(sub->SymbolSignOutLine(), nullptr);

    // Set on the Y3 layers before the style is chosen. MEBORLOG selects style 10, which reads the
    // Y3 parameters, so the 33 comes out of AreaXOffset without having been copied.
    sub->SubLayersY3()->SubLayersY3Layers()->SetXOffset(33);
    sub->SetConfigTypeByDesc(QStringLiteral("MEBORLOG"));
    EXPECT_EQ(int(sub->ConfigType()), 10);
    EXPECT_TRUE(sub->DrawAreaComponents());
    EXPECT_EQ(sub->AreaXOffset(), 33);
    EXPECT_EQ(sub->AreaLayerBorders(), sub->SubLayersY3()->SubLayersY3Layers()->LayerBorders());
    EXPECT_FALSE(sub->DrawSymbolComponents());

    sub->SetConfigType(slcft_sep3);
    TYClass_SubLayersZ1Symbols* z1 = sub->SubLayersZ1()->SubLayersZ1Symbols();
    // Only the width is set. The 40 and 0 read below are defaults of new Z1 symbols, which shows
    // that each answer comes from its own value.
    z1->SetXWide(55);
    EXPECT_TRUE(sub->DrawSymbolComponents());
    EXPECT_EQ(sub->SymbolSignOutLine(), z1->SymbolSignOutLine());
    EXPECT_EQ(sub->SymbolXWide(), 55);
    EXPECT_EQ(sub->SymbolYWide(), 40);
    EXPECT_EQ(sub->SymbolXOffset(), 0);
    EXPECT_EQ(sub->AreaLayerBorders(), sub->SubLayersZ1()->SubLayersZ1Layers()->LayerBorders());

    sub->SetConfigType(slcft_vekt);
    EXPECT_EQ(sub->SymbolXOffset(), 80);
    // This style has neither area nor symbol components, although it has a node in the tree. Its
    // parameters are reached through SubLayersKORUNE and not through the dispatcher.
    sub->SetConfigType(slcft_korune);
    EXPECT_FALSE(sub->DrawAreaComponents());
    EXPECT_FALSE(sub->DrawSymbolComponents());
}

TEST_F(SubLayerStyles, NewLinesOfEachStyle)
{
    auto sub = TY_Quarvo::CreateRoot<TYClass_SubLayers>();
    struct TRow {
        TYClass_LayerBorders* Borders;
        int Boundaries;
        int Sides;
    };
    // A plain new line has style 1, as the test of the new column shows. The other numbers are
    // thus set by the style that owns the line, and Y1 has boundaries and sides the other way
    // round from VEKT and Z1.
    const std::vector<TRow> rows = {
        {sub->SubLayersVEKT()->SubLayersVEKTLayers()->LayerBorders(), 1, 0},
        {sub->SubLayersY1()->SubLayersY1Layers()->LayerBorders(), 0, 1},
        {sub->SubLayersY3()->SubLayersY3Layers()->LayerBorders(), 0, 0},
        {sub->SubLayersR1()->SubLayersR1Layers()->LayerBorders(), 0, 0},
        {sub->SubLayersZ1()->SubLayersZ1Layers()->LayerBorders(), 1, 0},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].Borders->Boundaries()->Style(), rows[i].Boundaries) << i;
        EXPECT_EQ(rows[i].Borders->Sides()->Style(), rows[i].Sides) << i;
    }
    TYClass_SubLayersKORUNELines* korune = sub->SubLayersKORUNE()->SubLayersKORUNELines();
    EXPECT_EQ(korune->Wechselfolge()->Style(), 3);
    EXPECT_EQ(korune->Abfolge()->Style(), 0);
    EXPECT_EQ(korune->Mischgestein()->Style(), 3);
    EXPECT_EQ(sub->SubLayersY1()
                  ->SubLayersY1Interbedding()
                  ->SubLayersY1InterbeddingLines()
                  ->Wechselfolge()
                  ->Style(),
              3);
    // The main layers' borders stay solid.
    auto main = TY_Quarvo::CreateRoot<TYClass_MainLayers>();
    EXPECT_EQ(main->LayerBorders()->Sides()->Style(), 1);
    // A stored style is not overwritten by the style's new line.
    TYClass_LayerBorders* vekt = sub->SubLayersVEKT()->SubLayersVEKTLayers()->LayerBorders();
    // A new VEKT side line has style 0, so the 4 can only come back from the stream. It would be
    // lost if the style prepared its lines after the stored values had been read.
    vekt->Sides()->SetStyle(4);
    auto back = Loaded<TYClass_SubLayers>(Bytes(*sub));
    EXPECT_EQ(back->SubLayersVEKT()->SubLayersVEKTLayers()->LayerBorders()->Sides()->Style(), 4);
    // New symbols are prepared for symbols: main sign 1 is sign 1.
    EXPECT_EQ(back->SubLayersVEKT()->SubLayersVEKTSymbols()->SymbolSignOutLine()->GetSign()->MainSignIndex(),
              1);
}

TEST_F(SubLayerStyles, TheChooserListsTheCatalogueTypesAndSelectsTheLastOfTheStyle)
{
    // The chooser takes its types from this shared catalogue. The guard below frees it on every
    // way out of the test, so other tests do not find these three types.
    TYClass_ObjectTypeDefinitions* defs = CreateQuarvoObjectTypeDefinitions();
    struct TFree {
        ~TFree() { FreeQuarvoObjectTypeDefinitions(); }
    } freeDefs;
    for (const char* code : {"OSKWERT", "KELDVEKT", "BOKORUNE"})
        defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>()->SetDescriptor(
            QString::fromLatin1(code));
    auto sub = TY_Quarvo::CreateRoot<TYClass_SubLayers>();
    sub->SetConfigType(slcft_vekt);
    QStringList list;
    // KELDVEKT and OSKWERT both have the VEKT style and stand at positions 1 and 2 after the empty
    // line, so the last of them, 2, is returned. The lines do not follow the order in which the
    // types were added.
    EXPECT_EQ(sub->GetConfigTypeList(list), 2);
    EXPECT_EQ(list,
              (QStringList{QString(), QStringLiteral("KELDVEKT [KELDVEKT]"),
                           QStringLiteral("OSKWERT [OSKWERT]"), QStringLiteral("BOKORUNE [BOKORUNE]")}));
    sub->SetConfigType(slcft_y3);
    list = QStringList{QStringLiteral("kept")};
    EXPECT_EQ(sub->GetConfigTypeList(list), 0) << "no line of the style";
    // The line already there, the empty line and three types make 5. A caller that uses a list
    // again has to clear it first.
    EXPECT_EQ(list.size(), 5) << "the list is not cleared first";
}

}  // namespace
