/*
 * Tests the object itself: its identity, its stream in the current and the older form, and where
 * it finds its type definitions. The fixture registers the stream classes and builds the type BOH,
 * from which most tests create objects, fill tables and compare results. Stream tests save, load
 * and save again and compare the bytes. Other tests move the definitions into the cache of an
 * owner, after which the object holds only a key and must ask that owner. The older stream is
 * written by hand as bytes, so its layout is fixed by the helpers near the end.
 */
#include "model/objects/TY_QuarvoObject.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/legacy/TSLegacyFile.h"
#include "core/testsupport/LegacyBytes.h"
#include "core/testsupport/QuarvoClassChecks.h"
#include "model/objects/ObjectsTestSupport.h"
#include "model/objects/TY_DynamicMeasurementData.h"
#include "model/objects/TY_Invid.h"
#include "model/objects/TY_ObjectDetails.h"
#include "model/objects/TY_QuarvoObjectsCache.h"

QUARVO_CLASS_IMPL(ObjectsTest::FakeCacheOwner)

namespace {

using namespace ObjectsTest;

// Takes the base class, so it serves whatever can save itself. Comparing two results covers all
// that is written to the stream, without naming single fields.
QByteArray SavedBytes(TY_Quarvo& Object)
{
    TQuarvoStream s;
    Object.SaveQuarvoClassToStream(s);
    return s.Bytes();
}

// Pins the number of each class, so a changed or swapped ID fails here.
TEST(ObjectsClasses, EveryClassIsBoundToItsTableID)
{
    ScopedClassRegistry registry;
    AddQuarvoObjectsClassRegistration();
    RegisterQuarvoCoreClasses();
    EXPECT_NO_THROW(RegisterQuarvoObjectsClasses());
    ExpectClassBindings({
        {569, &TYClass_QuarvoObject::QClass},
        {347, &TYClass_QuarvoObjectParams::QClass},
        {849, &TYClass_Invid::QClass},
        {897, &TYClass_DynamicMeasurementData::QClass},
        {1002, &TYClass_LoadedQuarvoObject::QClass},
        {1003, &TYClass_LoadedQuarvoObjects::QClass},
        {1450, &TYClass_QuarvoObjectsCache::QClass},
        {876, &TYClass_ObjectDetails::QClass},
    });
    EXPECT_EQ(QuarvoClassIDMismatches(), QStringList());
}

class QuarvoObjectModel : public ObjectsFixture {
protected:
    // The older stream classes are registered as well, since one test loads an object in the old
    // form. The base fixture is set up first because BuildBorehole adds to its definitions.
    void SetUp() override
    {
        ObjectsFixture::SetUp();
        RegisterLegacyStreamClasses();
        BuildBorehole();
    }
};

// An INVID is put together from the project, the object number filled up to four digits, three
// letters for the investigation type and three digits. ABC123, 7 and BOH give ABC123 0007 BOH 000,
// written without the spaces.
TEST_F(QuarvoObjectModel, InitialisationSetsTheIdentityAndTheLocationINVID)
{
    auto object = NewObject("BOH", "ABC123", 7);
    EXPECT_EQ(object->Params()->INVID(), QStringLiteral("ABC1230007BOH000"));
    EXPECT_EQ(object->ObjectDescriptor(), QStringLiteral("BOH"));
    EXPECT_EQ(object->OwnDefinitions()->ObjectTypes()->Count(), 1);
    // The piezometer set always has its nine tables; the other sets follow their masters.
    ASSERT_NE(object->CategorieTables(CatT_Piezometer), nullptr);
    EXPECT_EQ(object->CategorieTables(CatT_Piezometer)->Count(), 9);
    // Available although no row was added to the object.
    EXPECT_NE(object->EditDesignProfileTable(), nullptr);

    auto sys = TYClass_QuarvoObject::TranslateSysVars_Create();
    EXPECT_EQ(sys->ProjectID(), QStringLiteral("030164"));
    EXPECT_EQ(sys->ObjectID(), 9999u);
    EXPECT_EQ(sys->ObjectDescriptor(), QStringLiteral("%SYSLTPG"));
    // Without general data the location's investigation type is unknown.
    EXPECT_EQ(sys->INVID_GetLocationINVID(), QStringLiteral("0301649999???000"));
}

// These properties are worked out from the type and not stored in the object. The type name is
// written in small letters on purpose: recognising SEP3 must not depend on case.
TEST_F(QuarvoObjectModel, DerivedPropertiesFollowTheObjectType)
{
    Core("LNK", 12, {{"PRJ_ID"}}, "");
    Core("PLNK", 14, {{"PRJ_ID"}}, "");
    Type("keldsep3", {"LOC", "LNK", "PLNK"});
    auto sep3 = NewObject("keldsep3");
    EXPECT_TRUE(sep3->IsSEP3());
    EXPECT_EQ(sep3->ObjectLinkType(), ltLocLinked);
    auto borehole = NewObject("BOH");
    EXPECT_FALSE(borehole->IsSEP3());
    EXPECT_EQ(borehole->ObjectLinkType(), ltNotLinked);
    // One runtime option is enough to make both the object and its general data read-only.
    borehole->Runtime.LocRegOptions = 1;
    EXPECT_TRUE(borehole->ObjectReadOnly());
    EXPECT_TRUE(borehole->GENDATA_ObjectReadOnly());
}

// Loading must restore all that saving wrote, in the same order, or the second save would differ
// from the first.
TEST_F(QuarvoObjectModel, StreamSavesLoadsAndSavesAgainByteForByte)
{
    auto object = NewObject("BOH");
    AddRow(*object->TABLES_TableNeeded(QStringLiteral("LOC")), {"ABC123", "42", "Well one"});
    AddRow(*object->TABLES_TableNeeded(QStringLiteral("LAY")), {"ABC123", "42", "1.5", "Sand"});
    AddRow(*object->TABLES_TableNeeded(QStringLiteral("LAY")), {"ABC123", "42", "4", "Clay"});
    AddRow(*object->TABLES_TableNeeded(QStringLiteral("SMP")), {"ABC123", "42", "ABC1230042PRB001"});
    // Four rows but three tables: the second request for LAY returns the table made by the first.
    ASSERT_EQ(object->DataTables()->Count(), 3);
    const QByteArray first = SavedBytes(*object);

    auto loaded = TYClass_QuarvoObject::Empty_Create();
    TQuarvoStream in(first);
    loaded->LoadQuarvoClassFromStream(in);
    EXPECT_EQ(loaded->DataTables()->Count(), 3);
    EXPECT_EQ(loaded->GENDATA_GetLongName(), QStringLiteral("Well one"));
    EXPECT_EQ(loaded->Params()->INVID(), QStringLiteral("ABC1230042BOH000"));
    EXPECT_EQ(SavedBytes(*loaded), first);
}

// A failed load must not leave old data mixed with new. The target is filled beforehand, so the
// checks show that it is emptied and not just left alone.
TEST_F(QuarvoObjectModel, BadStreamsRaiseAndLeaveNoHalfFilledObject)
{
    auto object = NewObject("BOH");
    AddRow(*object->TABLES_TableNeeded(QStringLiteral("LAY")), {"ABC123", "42", "1.5"});
    const QByteArray good = SavedBytes(*object);

    QByteArray newer = good;
    // The version bytes follow the old class ID (2), the length (2) and the identifier.
    const int versionAt = 2 + 2 + int(qstrlen("Quarvo20-LOCOBJ"));
    // The identifier has 15 characters, so the version starts at offset 2 + 2 + 15 = 19. Only this
    // byte is changed; the rest of the stream stays valid.
    newer[versionAt] = char(2);
    // A Message of 0 means that no particular message number is expected.
    const struct {
        const char* Name;
        QByteArray Bytes;
        quint16 Message;
    } cases[] = {
        {"truncated", good.left(good.size() - 7), 0},
        {"newer", newer, 1627},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto target = NewObject("BOH");
        AddRow(*target->TABLES_TableNeeded(QStringLiteral("LOC")), {"X", "1", "old"});
        TQuarvoStream in(c.Bytes);
        // EQuarvoError is caught first because its message number is needed. Another platform
        // error is accepted only for the truncated stream, where Message is 0.
        try {
            target->LoadQuarvoClassFromStream(in);
            ADD_FAILURE() << "no error";
        } catch (const EQuarvoError& e) {
            if (c.Message) EXPECT_EQ(e.GDError(), c.Message);
        } catch (const EPlatformError&) {
            EXPECT_EQ(c.Message, 0);
        }
        EXPECT_EQ(target->DataTables()->Count(), 0);
        EXPECT_TRUE(target->Params()->ProjectID().isEmpty());
        // The object still has its own definitions after the failure, but they are empty.
        EXPECT_EQ(target->OwnDefinitions()->ObjectTypes()->Count(), 0);
    }
}

// Once shared, the definitions live in the cache of the owner and the object keeps only the key.
// The lookup goes through the owner each time, so no pointer is left behind when that owner is
// freed.
TEST_F(QuarvoObjectModel, SharedDefinitionsAreFoundThroughTheHolderOnEveryCall)
{
    auto owner = TY_Quarvo::CreateRoot<FakeCacheOwner>();
    auto object = NewObject("BOH", "ABC123", 42, owner.get());
    AddRow(*object->TABLES_TableNeeded(QStringLiteral("LAY")), {"ABC123", "42", "2.5"});
    // Without a holder in the call, the owner given to NewObject is used.
    object->ShareObjectTypeDefinitions(nullptr);

    EXPECT_EQ(object->OwnDefinitions(), nullptr);
    const QString key = object->Params()->ObjectTypeDefinitionsCacheGUID();
    EXPECT_FALSE(key.isEmpty());
    EXPECT_EQ(object->QuarvoObjectDefinitions(), owner->ObjectTypeDefinitionsCache_Find(key));
    // The tables now refer to the shared structures by descriptor.
    TYClass_Table* layers = object->TABLES_FindTable(QStringLiteral("LAY"));
    ASSERT_NE(layers, nullptr);
    // The table has no structure of its own any more, yet still answers with four field
    // definitions, which it gets through the object.
    EXPECT_EQ(layers->TableStructure(), nullptr);
    EXPECT_EQ(layers->FieldDefs()->Count(), 4);
    TYClass_ObjectTypeDefinitions* shared = owner->ObjectTypeDefinitionsCache_Find(key);
    EXPECT_EQ(object->FindStructure(QStringLiteral("lay")),
              shared->FindDefinitionsCoreStructure(QStringLiteral("LAY")));
    // The part from the colon on is ignored when a structure is looked up.
    EXPECT_EQ(object->FindStructure(QStringLiteral("LAY:sfx")), object->FindStructure(QStringLiteral("LAY")));
    EXPECT_EQ(object->FindStructure(QStringLiteral("NONE")), nullptr);
    // Saved in shared mode the object stores no definitions of its own.
    auto reloaded = TYClass_QuarvoObject::Graphic_Create(owner.get());
    TQuarvoStream in(SavedBytes(*object));
    reloaded->LoadQuarvoClassFromStream(in);
    EXPECT_EQ(reloaded->OwnDefinitions(), nullptr);
    EXPECT_EQ(reloaded->ObjectDescriptor(), QStringLiteral("BOH"));

    // A separate holder: freeing it leaves nothing to ask.
    auto holder = TY_Quarvo::CreateRoot<FakeCacheOwner>();
    auto alone = NewObject("BOH");
    alone->ShareObjectTypeDefinitions(holder.get());
    EXPECT_EQ(alone->ObjectDescriptor(), QStringLiteral("BOH"));
    // The holder is gone from here on. The object reports no holder, and asking for definitions
    // raises an error.
    holder.reset();
    EXPECT_EQ(alone->ObjectTypeDefinitionsCacheHolder(), nullptr);
    EXPECT_THROW(alone->QuarvoObjectDefinitions(), EPlatformError);
}

// Shared definitions answer the structure look-ups from an index; an object
// with its own definitions still walks the type's structures. Both must give
// the same structure for every question, and a moved object must ask the
// owner it has now.
TEST_F(QuarvoObjectModel, SharedStructureLookUpsAnswerAsTheWalkOverTheType)
{
    // HIDE and SHOW share type 30, with the invisible one first, so leaving out invisible
    // structures changes the answer. LAYS is a second structure of type 2 beside LAY.
    Core("HIDE", 30, {{"PRJ_ID", "C", 6}})->GetDescription()->SetUnVisible(true);
    Core("SHOW", 30, {{"PRJ_ID", "C", 6}});
    Core("LAYS", 2, {{"PRJ_ID", "C", 6}});
    // The names are added to BOH before either object is created, so both know the same
    // structures.
    TYClass_StringList* tables = Defs->ObjectTypes()->ObjectType(0)->CoreTableNames();
    for (const char* name : {"HIDE", "SHOW", "LAYS"})
        tables->AddString(QString::fromLatin1(name));
    // Declared before the object that uses it, so it is destroyed after it.
    auto owner = TY_Quarvo::CreateRoot<FakeCacheOwner>();
    auto shared = NewObject("BOH", "ABC123", 42, owner.get());
    shared->ShareObjectTypeDefinitions(nullptr);
    ASSERT_EQ(shared->OwnDefinitions(), nullptr);
    auto own = NewObject("BOH");
    ASSERT_NE(own->OwnDefinitions(), nullptr);
    // Turns a missing structure into "-", so that null results can be compared and read in a
    // failure message too.
    auto name = [](const TYClass_TableStructure* s) {
        return s ? s->StructureDescriptor() : QStringLiteral("-");
    };

    // Only a-z fold: the long s is no S, as in SameTextAscii.
    const char16_t* descriptors[] = {u"LAY",  u"lay", u"Lay:sfx", u"LOC2",      u"loc2:", u":LAY",
                                     u"NONE", u"",    u"laYs",    u"LAY\u017F", u"SHOW",  u"hide:x"};
    // The list covers other case, suffixes, an empty name before the colon, an empty text, and
    // names that are unknown or nearly right.
    for (const char16_t* d : descriptors) {
        const QString descriptor = QString::fromUtf16(d);
        SCOPED_TRACE(descriptor.toStdString());
        EXPECT_EQ(name(shared->TABLES_FindDataStructure(descriptor)),
                  name(own->TABLES_FindDataStructure(descriptor)));
    }
    // Fixed answers as well, since the comparison above would also pass if both ways were wrong
    // alike.
    EXPECT_EQ(name(shared->TABLES_FindDataStructure(QStringLiteral("lay:sfx"))), QStringLiteral("LAY"));
    EXPECT_EQ(name(shared->TABLES_FindDataStructure(QStringLiteral("LAY\u017F"))), QStringLiteral("-"));
    for (int type : {1, 2, 30, 99, -1, 0})
        for (bool ignoreInvisible : {false, true}) {
            // Puts both loop values into one number: type 30 with invisible structures ignored
            // shows as 301.
            SCOPED_TRACE(type * 10 + ignoreInvisible);
            EXPECT_EQ(name(shared->TABLES_FindDataStructure(type, ignoreInvisible)),
                      name(own->TABLES_FindDataStructure(type, ignoreInvisible)));
        }
    auto names = [&](TObjectTypeDataStructures List) {
        QStringList out;
        for (const TYClass_TableStructure* s : List)
            out << name(s);
        return out;
    };
    for (int type : {1, 2, 30, 99, -1})
        EXPECT_EQ(names(shared->ObjectTypeDataStructures(type)), names(own->ObjectTypeDataStructures(type)))
            << type;
    // All structures of a type are listed, in the order in which the type names them.
    EXPECT_EQ(names(shared->ObjectTypeDataStructures(2)), QStringList({"LAY", "LAYS"}));
    EXPECT_EQ(name(shared->TABLES_FindDataStructure(30, false)), QStringLiteral("HIDE"));
    EXPECT_EQ(name(shared->TABLES_FindDataStructure(30, true)), QStringLiteral("SHOW"));

    // Moved below an owner that does not hold its key, the object finds
    // nothing there; moved back, it finds its structures again.
    auto other = TY_Quarvo::CreateRoot<FakeCacheOwner>();
    shared->ParentQuarvo = other.get();
    // FindStructure answers null when the definitions cannot be reached, while the two calls below
    // raise an error. Callers have to be ready for the one or the other.
    EXPECT_EQ(shared->FindStructure(QStringLiteral("LAY")), nullptr);
    EXPECT_THROW(shared->TABLES_FindDataStructure(QStringLiteral("LAY")), EPlatformError);
    EXPECT_THROW(shared->QuarvoObjectDefinitions(), EPlatformError);
    // Moved back before the test ends, because other is destroyed before shared.
    shared->ParentQuarvo = owner.get();
    EXPECT_EQ(name(shared->TABLES_FindDataStructure(QStringLiteral("LAY"))), QStringLiteral("LAY"));
    EXPECT_EQ(shared->QuarvoObjectDefinitions(),
              owner->ObjectTypeDefinitionsCache_Find(shared->Params()->ObjectTypeDefinitionsCacheGUID()));
}

// The interface accepts both arguments in either order, so a mix-up compiles and has to be caught
// at run time.
TEST_F(QuarvoObjectModel, GridUpdateRefusesArgumentsOfOtherClasses)
{
    auto object = NewObject("BOH");
    auto table = TY_Quarvo::CreateRoot<TYClass_Table>();
    table->TableStructure()->GetFieldDefs()->AddField(QStringLiteral("PRJ_ID"), QStringLiteral("C"), 6, 0);
    table->TableStructure()->GetFieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
    table->TableStructure()->GetFieldDefs()->AddField(QStringLiteral("LONGNAME"), QStringLiteral("C"), 20, 0);
    TYClass_Record* record = AddRow(*table, {"", "", "From grid"});
    IQuarvoObject* intf = object.get();
    // Record and table are swapped here on purpose. The call below has them in the right order.
    EXPECT_THROW(intf->GENDATA_UpdateRecordFromGrid(table.get(), record, nullptr), EPlatformError);
    intf->GENDATA_UpdateRecordFromGrid(record, table.get(), nullptr);
    // The object had no rows before, so the name can only have come from the record of the grid.
    EXPECT_EQ(object->GENDATA_GetLongName(), QStringLiteral("From grid"));
}

// ---- The older stream ---------------------------------------------------------------------------

QByteArray LegacyTableStructure(qint32 Type, const QByteArray& Inv, std::initializer_list<QByteArray> Fields)
{
    // The calls write the bytes in the order of the old layout, so none of them may be moved. The
    // number of fields goes before the fields and must match the loop below.
    TLegacyBytes b;
    b.id(2080).descr9("TAB" + QByteArray::number(Type)).text("Table").i32(Type == 1 ? 3 : 2).i32(Type);
    b.u8(0).descr4(Inv).id(2071).i32(qint32(Fields.size()));
    for (const QByteArray& name : Fields) {
        b.id(2070).text(name).u8('C').u8(20).u8(0).u8(0).i32(0);
        b.text("long " + name).text("").text("").text("").text("").text("");
    }
    return b.bytes();
}

// One object type "BOHR" with the structures TAB1 (general data) and TAB2
// (layers); the object holds data of TAB1 and of TAB9, which the type does
// not describe.
QByteArray LegacyObjectBytes()
{
    // Each count passed to coll must equal the number of entries written after it, or the loader
    // would take the following bytes for something else.
    TLegacyBytes b;
    b.root(2000, "Quarvo20-LOCOBJ", 0, 1).u16(0).strN(6, "XYZ789").u16(12);
    b.id(2073).descr9("GEN").text("old name").i32(9);
    b.root(2081, "Quarvo20-LTPDEF", 1, 0).coll(1);
    b.id(2076).descr9("BOHR").text("Bohrung").i32(5).strColl({"TAB1", "TAB2"}).coll(0);
    b.coll(2).raw(LegacyTableStructure(1, "BOR", {"PRJ_ID", "LOCID", "LONGNAME"}));
    b.raw(LegacyTableStructure(2, "", {"PRJ_ID", "LOCID", "DEPTH"}));
    b.coll(2);
    b.id(2003).descr9("TAB1").text("Table").i32(3).i32(1).u8(0).descr4("BOR");
    // One record with two values, each led by its field index. Index 2 is LONGNAME; index 40 lies
    // beyond the three fields of TAB1.
    b.coll(1).id(2002).coll(2).id(2001).u16(2).text("Old well").id(2001).u16(40).text("dropped");
    // The type lists only TAB1 and TAB2, so this table has no structure to be converted with.
    b.id(2003).descr9("TAB9").text("Unknown").i32(2).i32(2).u8(0).descr4("");
    b.coll(1).id(2002).coll(1).id(2001).u16(2).text("lost");
    return b.bytes();
}

// The old tree is converted while loading, and what the definitions do not describe is left out
// without an error.
TEST_F(QuarvoObjectModel, LegacyStreamIsConvertedAndUnknownTablesDropped)
{
    auto object = TYClass_QuarvoObject::Empty_Create();
    TQuarvoStream in(LegacyObjectBytes());
    object->LoadQuarvoClassFromStream(in);
    EXPECT_EQ(object->ProjectID(), QStringLiteral("XYZ789"));
    EXPECT_EQ(object->ObjectID(), 12u);
    // The type is called BOHR, but the INVID has BOR, the letters stored with the general data
    // structure TAB1.
    EXPECT_EQ(object->Params()->INVID(), QStringLiteral("XYZ7890012BOR000"));
    EXPECT_EQ(object->ObjectDescriptor(), QStringLiteral("BOHR"));
    ASSERT_EQ(object->DataTables()->Count(), 1);
    const TYClass_Table* table = object->DataTables()->Table(0);
    EXPECT_EQ(table->TableDescriptor(), QStringLiteral("TAB1"));
    ASSERT_EQ(table->GetRecordCount(), 1);
    EXPECT_EQ(table->GetRecord(0)->GetValue(2), QStringLiteral("Old well"));
    // A field index beyond the structure is no field.
    EXPECT_EQ(table->GetRecord(0)->ValueCount(), 1);
    // Written again it is the current stream.
    const QByteArray saved = SavedBytes(*object);
    // The converted object is saved in the current form, which must then load and save without a
    // change.
    auto again = TYClass_QuarvoObject::Empty_Create();
    TQuarvoStream second(saved);
    again->LoadQuarvoClassFromStream(second);
    EXPECT_EQ(SavedBytes(*again), saved);
}

// A macro names a table and a field, as in RES1.PHI between the dollar signs, and leads to the
// dynamic table with that descriptor.
TEST_F(QuarvoObjectModel, DynamicMeasurementTablesByMacro)
{
    auto data = TY_Quarvo::CreateRoot<TYClass_DynamicMeasurementData>();
    auto* res1 = data->DynTables()->AddClassToCollection<TYClass_Table>();
    res1->TableStructure()->GetDescription()->SetTab_Desc(QStringLiteral("RES1"));
    res1->TableStructure()->GetFieldDefs()->AddField(QStringLiteral("PHI"), QStringLiteral("N"), 10, 2);
    EXPECT_EQ(data->FindGraphicMacroTable(QStringLiteral("$>DYM:RES1.PHI$")), res1);
    // The second macro names RES2, which the data does not have, so there is no result although
    // RES1 would match.
    EXPECT_EQ(data->FindGraphicMacroTable(QStringLiteral("$>DYM:RES1.PHI$ and $>DYM:RES2.C$")), nullptr);
    EXPECT_EQ(data->FindGraphicMacroTable(QStringLiteral("no macro")), nullptr);
    // Renames the fields in the table itself to the macro text without its dollar signs.
    // ResetDynFieldNames has to follow to get the short names back.
    TYClass_DynamicMeasurementData::PrepareDynFieldNames(*res1);
    EXPECT_EQ(res1->FieldDefs()->GetFieldName(0), QStringLiteral(">DYM:RES1.PHI"));
    TYClass_DynamicMeasurementData::ResetDynFieldNames(*res1);
    EXPECT_EQ(res1->FieldDefs()->GetFieldName(0), QStringLiteral("PHI"));
}

}  // namespace
