// A SEP1 object through the SEP3 conversion on small fixture dictionaries:
// the rows per destination table, the master records, the report block,
// layer texts that pass the SEP3 check, and a source left as it was.
#include "model/conversion/TY_QuarvoObjectConverter.h"

#include "core/TY_ValidInfo.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/testsupport/RecordingActionWindow.h"
#include "model/conversion/ConversionTestSupport.h"
#include "model/conversion/Quarvo_ConversionClasses.h"
#include "model/conversion/TLayerDescriptionSplitter.h"
#include "model/conversion/TYClass_ObjectConvertConfig.h"
#include "model/conversion/TYClass_SvzCodeTransformer.h"
#include "model/dictionaries/CodedContentTestSupport.h"
#include "model/dictionaries/sep3/SEP3Markers.h"
#include "model/dictionaries/sep3/TQuarvoTreeSEP3.h"
#include "model/objects/ObjectsTestSupport.h"
#include "model/objects/TObjectTypeGWaterCalculations.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

namespace {

// The base fixture supplies Dic, AddType, Types and the Lookup that the converter and CheckError
// read. googletest builds a new fixture for each test, so phrases added to Transformer and counts
// in Statistic never carry over from one test to the next.
class SEP3ObjectConversion : public DictionariesTest::TCodedContentFixture {
protected:
    SEP3ObjectConversion()
    {
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        AddQuarvoConversionClassRegistration();
        RegisterQuarvoClasses();
        // Case separates the codes: G, S and U get type 1, the main component, while s and u get
        // type 2. That lets "G,s,u" become "G(s,u)". The code yy is left out of the dictionary
        // because the fixture needs one unknown code.
        auto& petro = Dic("S3PETRO", {"G", "S", "U", "s", "u"});
        AddType(petro, 1, "PetH_", SEP3Type::OptionMainComponent);
        AddType(petro, 2, "Neben_");
        // Only the main codes receive a third list. It names type 2, the type of s and u.
        for (const char* c : {"G", "S", "U"})
            Types(petro, c, {1}, {10}, {2});
        for (const char* c : {"s", "u"})
            Types(petro, c, {2}, {}, {});
        auto& genes = Dic("S3GENES", {"f"});
        AddType(genes, 1, "Genese_", SEP3Type::OptionMainComponent);
        Types(genes, "f", {1}, {}, {});
        auto& strat = Dic("S3STRAT", {"qh"});
        AddType(strat, 1, "Strat_", SEP3Type::OptionMainComponent);
        Types(strat, "qh", {1}, {}, {});
        auto& colour = Dic("S3FARBE", {"gr"});
        AddType(colour, 1, "Farbe_", SEP3Type::OptionMainComponent);
        Types(colour, "gr", {1}, {}, {});
        // These five dictionaries hold the single code zz, which is enough for the additional data
        // of the last fixture layer to be a known code.
        for (const char* d : {"S3ZUSAT", "S3BSBG", "S3BSBV", "S3BOGRP", "S3KALK"}) {
            auto& other = Dic(d, {"zz"});
            AddType(other, 1, "Haupt", SEP3Type::OptionMainComponent);
            Types(other, "zz", {1}, {}, {});
        }
        // "lg", a lens of kind A, opens a sub-layer.
        auto& layerTypes = Dic("S3SART", {"zz", "lg"});
        AddType(layerTypes, 1, "Haupt", SEP3Type::OptionMainComponent);
        AddType(layerTypes, SEP3Type::LayerType, "Sart_");
        AddType(layerTypes, 87, "Sart_A");
        // zz has no layer type here, so lg is the one code of this dictionary that can open a
        // sub-layer.
        Types(layerTypes, "zz", {1}, {}, {});
        Types(layerTypes, "lg", {SEP3Type::LayerType, 87}, {}, {});
        Transformer = TY_Quarvo::CreateRoot<TYClass_SvzCodeTransformer>();
        // Phrases turn plain words into codes: the source text "Kies, sandig" is read as G and s
        // and ends as "G(s)". Texts that are written in codes already, such as "G,s,u", need no
        // phrase.
        ConversionTest::AddPhrases(*Transformer, "PHRASE", "CODE", "S3PETRO",
                                   {{"Kies", "G"}, {"sandig", "s"}});
        // The first test expects rows in S3PROBEN, S3ASBRO and S3SNDREG, and it runs with these
        // three options switched on.
        Options = TY_Quarvo::CreateRoot<TYClass_ObjectConvertOptions>();
        Options->SetSampling(true);
        Options->SetCasing(true);
        Options->SetDataSequences(true);

        Defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        // Field order matters in these definitions, because Row fills a record by position. PRJ_ID
        // is 0 and LOCID is 1, so the first value of interest is at 2. Inserting a field in the
        // middle shifts the literal rows of the tests.
        Core("SSGKRZT1", 1,
             {{"PRJ_ID", "C", 6},
              {"LOCID", "N", 10},
              {"LONGNAME"},
              {"SHORTNAME"},
              {"KOORDSYS"},
              {"HOEHENSYS"}},
             true);
        // The positions that the tests count on are DEPTH 2, STRAT 3, PETRO 4, GENESE 5, FARBE 6,
        // ZUSATZ 7, BEMERK 13, GW 14 and GWDATUM 15. Rows that set a late field pad the gap with
        // nullptr.
        Core("SSGSVGEO", 2,
             {{"PRJ_ID", "C", 6},
              {"LOCID", "N", 10},
              {"DEPTH", "N", 10},
              {"STRAT"},
              {"PETRO"},
              {"GENESE"},
              {"FARBE"},
              {"ZUSATZ"},
              {"ERGBEM"},
              {"BESCHBG"},
              {"BESCHBV"},
              {"GRUPPE"},
              {"KALK"},
              {"BEMERK"},
              {"GW"},
              {"GWDATUM"}});
        Core("SSGPROBE", 9, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"INVID", "C", 16}, {"KIND"}});
        Core("ASBROHRE", 30, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"ELMAT"}});
        Core("SONDREG", 30, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"NAME"}});
        // Several source types end in this table. The test with SSGKRZT1 data reads LONGNAME,
        // while those with SHSTMLOC and SSGMVPST data read ANAME and AKBEZ, so both sets of name
        // fields have to exist.
        Core("S3STAMM", 1,
             {{"PRJ_ID", "C", 6},
              {"LOCID", "N", 10},
              {"LONGNAME"},
              {"SHORTNAME"},
              {"KOORDSYS"},
              {"HSYS"},
              {"VERTR"},
              {"ANAME"},
              {"AKBEZ"},
              {"BART"},
              {"BZW"},
              {"KSYS"},
              {"NOTIZSTM", "C", 200}},
             true);
        Core("SHSTMLOC", 1,
             {{"PRJ_ID", "C", 6},
              {"LOCID", "N", 10},
              {"LONGNAME"},
              {"SHORTNAME"},
              {"VERTRAU"},
              {"XCOORD"},
              {"BEMERK"},
              {"ZWECK"}},
             true);
        // This type has a main table and no layer table, which is why its conversion is expected
        // to leave the report empty.
        Type("SHSTDAGD", {"SHSTMLOC"});
        Core("SSGMVPST", 1,
             {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"LONGNAME"}, {"SHORTNAME"}, {"ARCH"}, {"PIPE"}}, true);
        Core("S3ARCHIV", 30, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"ARCHNR"}});
        Core("S3ASBSTM", 30, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"BRNAME"}});
        Type("SSGMVPST", {"SSGMVPST"});
        Core("D4022_01", 30,
             {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"D_FACHAUFS"}, {"D_TAGESBER"}, {"D_PRJNUM"}});
        Core("D4022_02", 30,
             {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"D_ABOKPR1"}, {"D_ABFIVON1"}, {"D_ABFIBIS1"}});
        Core("ASBFILTR", 30, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"INVZBEG"}, {"INVZEND"}, {"INVMBEG"}});
        Core("S3ASBFI", 30, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"INVZBEG"}, {"INVZEND"}, {"INVMBEG"}});
        Type("SSGD4022", {"SSGKRZT1", "D4022_01", "D4022_02", "ASBFILTR"});
        Type("KELDFIL3", {"S3STAMM", "S3ASBFI"});
        // A type stores table names only, so it may list S3SCHTIT and S3SCHDAT although their
        // structures are added further down. PORVIK does the same with GSASCHGE.
        Type("KELDMVP3", {"S3STAMM", "S3SCHTIT", "S3SCHDAT", "S3ARCHIV", "S3ASBSTM"});
        // The FELT layer rows: positions 2 to 45, the depth at 46.
        auto* felt = Core("FELTSCHV", 2, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}}, false);
        // The two key fields take positions 0 and 1, so the counter equals the position of the
        // field it adds. The FELT test reads its rows by these numbers, for example 20 for the
        // first colour and 45 for the joined text.
        for (int i = 2; i <= 45; ++i)
            felt->GetFieldDefs()->AddField(QStringLiteral("F%1").arg(i), QStringLiteral("C"), 200, 0);
        felt->GetFieldDefs()->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 10, 0);
        Type("FELTGEOA", {"FELTSCHV"});
        // The filler fields keep the numbered names at their own positions: X10 is at 10, SVCODE
        // at 11, FLAG12 at 12 and FLAG13 at 13. Removing a filler would move the fields behind it.
        Core("S3SCHTIT", 18,
             {{"PRJ_ID", "C", 6},
              {"LOCID", "N", 10},
              {"INTV", "N", 10},
              {"X3"},
              {"EDITOR"},
              {"EDATE"},
              {"X6"},
              {"X7"},
              {"X8"},
              {"X9"},
              {"X10"},
              {"SVCODE"},
              {"FLAG12"},
              {"FLAG13"},
              {"REMARKS"},
              {"SVART"}});
        // The call chained to this definition marks the layers as having components; no other
        // structure of the fixture gets that mark. LAYERID numbers the layer and LAYERCNTR the
        // sub-layer within it, with 0 for the layer itself.
        Core("S3SCHDAT", 19,
             {{"PRJ_ID", "C", 6},
              {"LOCID", "N", 10},
              {"INTV", "N", 10},
              {"DEPTHFROM", "N", 10},
              {"DEPTHTO", "N", 10},
              {"LAYERID", "N", 10},
              {"LAYERCNTR", "N", 10},
              {"SART"},
              {"STRAT", "C", 200},
              {"PETRO", "C", 200},
              {"GENESE", "C", 200},
              {"FARBE", "C", 200},
              {"ZUSATZ", "C", 200},
              {"ERGBEM", "C", 250},
              {"BSBG"},
              {"BSBV"},
              {"BOGRP"},
              {"KALK"},
              {"SVCODE"},
              {"INTERP"},
              {"BEMERK", "C", 250}})
            ->GetDescription()
            ->SetLayerHasComponents(true);
        // Fields are named after their positions, W2 to W18. W7 alone has the date type, because
        // the groundwater test reads position 7 with GetValueDate.
        auto* water = Core("S3GRUNDW", 30, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}});
        for (int i = 2; i <= 18; ++i)
            water->GetFieldDefs()->AddField(QStringLiteral("W%1").arg(i),
                                            i == 7 ? QStringLiteral("D") : QStringLiteral("C"), 40, 0);
        Core("S3PROBEN", 9, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"INVID", "C", 16}, {"KIND"}});
        Core("S3ASBRO", 30, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"ELMAT"}});
        // NAME is at position 4 here but at 2 in SONDREG, so a plain copy by position would put
        // the value into SNDID and the first test would notice.
        Core("S3SNDREG", 10,
             {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"SNDID", "N", 10}, {"SNDART"}, {"NAME"}});
        Type("SSGKRZV1", {"SSGKRZT1", "SSGSVGEO", "SSGPROBE", "ASBROHRE", "SONDREG"});
        // This type owns an old layer table, GSASCHGE, next to S3SCHDAT and S3SCHTIT. Converting
        // it to KELDNOTI, which lists no S3SCHTIT, is the case in which the new rows are written
        // into the source object itself.
        Type("PORVIK", {"SSGKRZT1", "GSASCHGE", "S3SCHDAT", "S3SCHTIT"});
        Type("KELDSEP3", {"S3STAMM", "S3SCHTIT", "S3SCHDAT", "S3PROBEN", "S3ASBRO", "S3SNDREG", "S3GRUNDW"});
        Type("KELDNOTI", {"S3STAMM", "S3SCHDAT"});
        // The eight fields have the same names and order as the first eight of SSGSVGEO, so layer
        // rows are written the same way for both tables.
        Core("GSASCHGE", 2,
             {{"PRJ_ID", "C", 6},
              {"LOCID", "N", 10},
              {"DEPTH", "N", 10},
              {"STRAT"},
              {"PETRO"},
              {"GENESE"},
              {"FARBE"},
              {"ZUSATZ"}});
    }
    // Returns the new structure so that the caller can go on with it: the FELT and groundwater
    // tables add their numbered fields in a loop, and S3SCHDAT sets a flag on its description.
    // Field lengths pass through quint8, so 255 is the largest that survives; 256 would become 0.
    TYClass_TableStructure* Core(const char* Desc, quint16 Type,
                                 std::initializer_list<ObjectsTest::TFieldLine> Fields, bool Main = false)
    {
        auto* s = Defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->GetDescription()->SetTab_Desc(QString::fromLatin1(Desc));
        s->GetDescription()->SetTab_Type(Type);
        s->GetDescription()->SetIsMainTab(Main);
        for (const auto& f : Fields)
            s->GetFieldDefs()->AddField(QString::fromLatin1(f.Name), QString::fromLatin1(f.Type),
                                        quint8(f.Length), 0);
        return s;
    }
    // Adds an object type that refers to its tables by name. The names must match those given to
    // Core, since nothing is checked at this point.
    void Type(const char* Desc, std::initializer_list<const char*> Tables)
    {
        auto* t = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        t->SetDescriptor(QString::fromLatin1(Desc));
        for (const char* table : Tables)
            t->CoreTableNames()->AddString(QString::fromLatin1(table));
    }
    // Source objects get the keys ABC123 and 42, and converters get NEW001 and 7, so source and
    // destination are two different objects. The type must have been added with Type before.
    QuarvoPtr<TYClass_QuarvoObject> NewSource(const char* Type)
    {
        auto object = TYClass_QuarvoObject::Empty_Create();
        object->RUNTIME_Initialisation(QStringLiteral("ABC123"), 42, QString::fromLatin1(Type), *Defs);
        return object;
    }
    // The converter is itself the destination object: after a conversion its tables are read with
    // the same Table helper as those of a source. It is created without a database, and its codes
    // are looked up in the dictionaries of this fixture.
    QuarvoPtr<TYClass_QuarvoObjectConverter> NewConverter(const char* Type)
    {
        auto c = TYClass_QuarvoObjectConverter::Database_Create(nullptr);
        c->RUNTIME_InitialisationNewInProject(QStringLiteral("NEW001"), 7, QString::fromLatin1(Type), *Defs);
        c->SetDictionaryLookup(&Lookup);
        return c;
    }
    // Hands out a table to fill even on a freshly made object, and dereferences it without a
    // check, so Desc has to be a table of the object's type. Tests that expect a table not to
    // exist ask TABLES_FindTable instead and compare with nullptr.
    static TYClass_Table& Table(TYClass_QuarvoObject& O, const char* Desc)
    {
        return *O.TABLES_TableNeeded(QString::fromLatin1(Desc));
    }
    // Appends one record and fills it from the left. A nullptr skips its field but still counts as
    // a position, whereas "" is written as a value. Fields behind the end of a short list are not
    // touched.
    static void Row(TYClass_Table& T, std::initializer_list<const char*> Values)
    {
        TYClass_Record* r = T.AppendObjectRecord(false);
        int i = 0;
        for (const char* v : Values) {
            if (v) r->SetValue(i, QString::fromUtf8(v));
            ++i;
        }
    }
    // Collects one field over the records in table order, so a single comparison covers the number
    // of rows, their order and their values. The field must exist in the table, as the index is
    // used unchecked.
    static QStringList Column(const TYClass_Table& T, const char* Field)
    {
        QStringList values;
        const int f = T.FindFieldIndex(QString::fromLatin1(Field));
        for (int i = 0; i < T.GetRecordCount(); ++i)
            values << T.GetRecord(i)->GetValue(f);
        return values;
    }
    // Copies the contents into lists of their own. A snapshot taken before a conversion therefore
    // stays as it was and can be compared with the table afterwards.
    static QList<QStringList> Values(const TYClass_Table& T)
    {
        QList<QStringList> rows;
        for (int i = 0; i < T.GetRecordCount(); ++i) {
            QStringList row;
            for (int f = 0; f < T.GetFieldDefsCount_Intf(); ++f)
                row << T.GetRecord(i)->GetValue(f);
            rows << row;
        }
        return rows;
    }
    // Runs a converted text through the SEP3 syntax tree, and a result of 0 means that it passed.
    // Field is the name of a dictionary such as S3PETRO, not the column PETRO. The layer bounds 0
    // and 10 enclose the depths used in the checked tests, including the lens from 4.2 to 4.5.
    int CheckError(const char* Field, const QString& Text)
    {
        auto tree = TY_Quarvo::CreateRoot<TQuarvoTreeSEP3>();
        tree->SetLookup(&Lookup);
        TTY_ValidInfo info;
        info.InLayerTop = 0;
        info.InLayerBottom = 10;
        tree->CheckSyntax(QString::fromLatin1(Field), false, Text, info);
        return info.ErrorNumber;
    }
    // The SEP1 fixture: general data, five layers (one without a depth
    // number, one with an unknown code), two samples, pipes of three materials.
    QuarvoPtr<TYClass_QuarvoObject> Sep1Fixture()
    {
        auto source = NewSource("SSGKRZV1");
        // The coordinate system is GK3 and the height system is left unset, which is the
        // combination that has to give NN in HSYS.
        Row(Table(*source, "SSGKRZT1"), {"", "", "Brunnen Nord", "BN1", "GK3", nullptr});
        TYClass_Table& layers = Table(*source, "SSGSVGEO");
        Row(layers, {"", "", "1.5", "qh", "Kies, sandig", "f", "gr"});
        Row(layers, {"", "", "4.0", nullptr, "G,s,u"});
        // A depth that is no number must not lose the layer: it becomes the third record, with an
        // empty DEPTHTO, and the report names it by this raw text.
        Row(layers, {"", "", "abc", nullptr, "S"});
        // yy is in no dictionary of the fixture, so this layer counts as the second one with an
        // error, next to the one with depth abc.
        Row(layers, {"", "", "7.2", nullptr, "G,s,yy"});
        // The padding puts zz at position 7, ZUSATZ, and "Rest" at position 13, BEMERK.
        Row(layers, {"", "", "9.0", nullptr, "U", nullptr, nullptr, "zz", nullptr, nullptr, nullptr, nullptr,
                     nullptr, "Rest"});
        Row(Table(*source, "SSGPROBE"), {"", "", "P1", "G"});
        Row(Table(*source, "SSGPROBE"), {"", "", "P2", "S"});
        TYClass_Table& pipes = Table(*source, "ASBROHRE");
        // The expected codes are pvc, zn and stahl. "Stahl verzinkt" must be matched as a whole,
        // because a match on its first word would give the steel code instead.
        for (const char* m : {"PVC", "Stahl verzinkt", "stahl"})
            Row(pipes, {"", "", m});
        Row(Table(*source, "SONDREG"), {"", "", "DPH"});
        return source;
    }

    // The objects of a test are initialised with these definitions. As a fixture member they
    // outlive the local sources and converters.
    QuarvoPtr<TYClass_ObjectTypeDefinitions> Defs;
    QuarvoPtr<TYClass_SvzCodeTransformer> Transformer;
    QuarvoPtr<TYClass_ObjectConvertOptions> Options;
    TLayerStatistic Statistic;
    TestResourceTable Texts;
};

}  // namespace

// One conversion feeds all the checks below. The result is asserted first, because the rows are to
// be found in the converter only when it returns scrInConverter.
TEST_F(SEP3ObjectConversion, ASep1ObjectFillsEveryDestinationTable)
{
    auto source = Sep1Fixture();
    // Taken before the conversion, since the phrases and the bracket form change the layer texts
    // and these changes must show up in the destination alone.
    const QList<QStringList> layersBefore = Values(Table(*source, "SSGSVGEO"));
    auto converter = NewConverter("KELDSEP3");
    QStringList report;
    ASSERT_EQ(converter->CONVERT_SEPToSEP3(*source, report, Statistic, Options.get(), Transformer.get()),
              scrInConverter);

    TYClass_Table& general = Table(*converter, "S3STAMM");
    EXPECT_EQ(Column(general, "LONGNAME"), QStringList{"Brunnen Nord"});
    EXPECT_EQ(Column(general, "HSYS"), QStringList{"NN"}) << "GK3 without a height system is NN";
    TYClass_Table& master = Table(*converter, "S3SCHTIT");
    // One record means that the fixture's stratigraphy code qh opens no second version. With the
    // extra phrase of the interpretation test the same code gives two.
    ASSERT_EQ(master.GetRecordCount(), 1);
    EXPECT_EQ(Column(master, "INTV"), QStringList{"0"});
    EXPECT_EQ(Column(master, "SVCODE"), QStringList{"ERST"});
    EXPECT_EQ(Column(master, "FLAG12"), QStringList{"0"});
    EXPECT_EQ(Column(master, "FLAG13"), QStringList{"1"});

    TYClass_Table& layers = Table(*converter, "S3SCHDAT");
    ASSERT_EQ(layers.GetRecordCount(), 5) << "the layer without a depth number is converted as well";
    // Depths are written with four decimals, so "1.5" becomes "1.5000". The text abc gives an
    // empty value, yet LAYERID still counts that layer as 3.
    EXPECT_EQ(Column(layers, "DEPTHTO"), (QStringList{"1.5000", "4.0000", "", "7.2000", "9.0000"}));
    EXPECT_EQ(Column(layers, "LAYERID"), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(Column(layers, "LAYERCNTR"), (QStringList{"0", "0", "0", "0", "0"}));
    EXPECT_EQ(Column(layers, "SVCODE"), (QStringList{"ERST", "ERST", "ERST", "ERST", "ERST"}));
    const QStringList petro = Column(layers, "PETRO");
    // Only the first three texts are compared literally. For the fourth, which comes from
    // "G,s,yy", the loop further down merely requires that the stored text passes the SEP3 check.
    EXPECT_EQ(petro.mid(0, 3), (QStringList{"G(s)", "G(s,u)", "S"}));
    EXPECT_EQ(Column(layers, "STRAT").first(), QStringLiteral("qh"));
    EXPECT_EQ(Column(layers, "GENESE").first(), QStringLiteral("f"));
    EXPECT_EQ(Column(layers, "FARBE").first(), QStringLiteral("gr"));
    EXPECT_EQ(Column(layers, "ZUSATZ").last(), QStringLiteral("zz"));
    EXPECT_EQ(Column(layers, "BEMERK").last(), QStringLiteral("Rest"));
    // Each dictionary is paired with the column that it checks. Empty texts are passed over, as
    // most fixture layers fill only some of these columns.
    for (const auto& [dictionary, column] :
         {std::pair{"S3PETRO", "PETRO"}, {"S3STRAT", "STRAT"}, {"S3GENES", "GENESE"}, {"S3FARBE", "FARBE"}})
        for (const QString& text : Column(layers, column))
            if (!text.isEmpty())
                EXPECT_EQ(CheckError(dictionary, text), 0) << column << " " << text.toStdString();
    EXPECT_FALSE(Column(layers, "ERGBEM").first().isEmpty()) << "the report text of the layer";

    EXPECT_EQ(Column(Table(*converter, "S3PROBEN"), "INVID"), (QStringList{"P1", "P2"}));
    EXPECT_EQ(Column(Table(*converter, "S3ASBRO"), "ELMAT"), (QStringList{"pvc", "zn", "stahl"}))
        << "whole values, case-sensitive";
    EXPECT_EQ(Column(Table(*converter, "S3SNDREG"), "NAME"), QStringList{"DPH"});

    // The report block: heading with the short name, underline, the layers.
    ASSERT_GE(report.size(), 5);
    EXPECT_EQ(report[0], QString());
    EXPECT_EQ(report[1], QStringLiteral("Brunnen Nord|BN1: "));
    // The underline is as long as the heading including its trailing blank: "Brunnen Nord|BN1: "
    // has 18 characters, so 18 equals signs are expected.
    EXPECT_EQ(report[2], QString(report[1].size(), QLatin1Char('=')));
    const QString all = report.join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QStringLiteral("Schicht mit Unterkante abc:"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("yy"))) << all.toStdString();
    // The counts have to add up: five layers, two with errors (depth abc and code yy) and three
    // converted without any.
    EXPECT_EQ(Statistic.LayerCnt, 5);
    EXPECT_EQ(Statistic.ErrLayerCnt, 2) << all.toStdString();
    EXPECT_EQ(Statistic.succLayerCnt, 3);

    EXPECT_EQ(Values(Table(*source, "SSGSVGEO")), layersBefore) << "the source keeps its layer texts";
}

TEST_F(SEP3ObjectConversion, ASubLayerBecomesARecordOfItsOwn)
{
    auto source = NewSource("SSGKRZV1");
    Row(Table(*source, "SSGKRZT1"), {"", "", "Linse", "L1", "GK3", nullptr});
    TYClass_Table& sourceLayers = Table(*source, "SSGSVGEO");
    Row(sourceLayers, {"", "", "3.0", nullptr, "S,u"});
    // The text splits into the layer "G,s" and two sub-layers. Neither sub-layer names a main
    // component, as u and s are of type 2, and both take over G: the results are "G(u)" for the
    // depth range and "G(s)" for the part after lg.
    Row(sourceLayers, {"", "", "6.0", nullptr, "G,s,4.2-4.5,u,lg,s"});
    auto converter = NewConverter("KELDSEP3");
    QStringList report;
    ASSERT_EQ(converter->CONVERT_SEPToSEP3(*source, report, Statistic, Options.get(), Transformer.get()),
              scrInConverter);
    TYClass_Table& layers = Table(*converter, "S3SCHDAT");
    ASSERT_EQ(layers.GetRecordCount(), 4) << report.join(u'\n').toStdString();
    // Main layers first in depth order, each sub-layer numbered under its layer.
    EXPECT_EQ(Column(layers, "LAYERID"), (QStringList{"1", "2", "2", "2"}));
    // LAYERID repeats the number of the layer for its sub-layers, and LAYERCNTR tells them apart.
    // The pair 2 and 0 is the second layer itself, 2 and 1 its first lens.
    EXPECT_EQ(Column(layers, "LAYERCNTR"), (QStringList{"0", "0", "1", "2"}));
    EXPECT_EQ(Column(layers, "SART"), (QStringList{"", "", "lg", "lg"}));
    EXPECT_EQ(Column(layers, "PETRO"), (QStringList{"S(u)", "G(s)", "G(u)", "G(s)"}));
    // The lens of a depth range keeps its depths.
    EXPECT_EQ(Column(layers, "DEPTHFROM").at(2), QStringLiteral("4.2"));
    EXPECT_EQ(Column(layers, "DEPTHTO").at(2), QStringLiteral("4.5"));
    for (const QString& text : Column(layers, "PETRO"))
        EXPECT_EQ(CheckError("S3PETRO", text), 0) << text.toStdString();
    // Sub-layers have counters of their own, so the two lenses do not raise succLayerCnt, which
    // stays at 2.
    EXPECT_EQ(Statistic.SubLayerCnt, 2);
    EXPECT_EQ(Statistic.succSubLayerCnt, 2);
    EXPECT_EQ(Statistic.ErrSubLayerCnt, 0);
    EXPECT_EQ(Statistic.succLayerCnt, 2);
}

TEST_F(SEP3ObjectConversion, AnInterpretationPhraseAddsTheInterpretationVersion)
{
    // The target "I:Q" is what brings in the second version. The phrase is added to this test's
    // own transformer, so the other tests convert the same qh without it.
    ConversionTest::AddPhrases(*Transformer, "KLAR", "CODE", "S3STRAT", {{"qh", "I:Q"}});
    auto source = NewSource("SSGKRZV1");
    Row(Table(*source, "SSGKRZT1"), {"", "", "B2", "", "", ""});
    Row(Table(*source, "SSGSVGEO"), {"", "", "2.0", "qh", "G"});
    auto converter = NewConverter("KELDSEP3");
    QStringList report;
    converter->CONVERT_SEPToSEP3(*source, report, Statistic, Options.get(), Transformer.get());
    TYClass_Table& master = Table(*converter, "S3SCHTIT");
    // Version 0 with ERST is the converted description and version 1 with HSM_ the interpretation.
    // Master and layer records use the same numbers and codes, which ties each layer row to its
    // version.
    EXPECT_EQ(Column(master, "INTV"), (QStringList{"0", "1"}));
    EXPECT_EQ(Column(master, "SVCODE"), (QStringList{"ERST", "HSM_"}));
    EXPECT_EQ(Column(master, "FLAG13"), (QStringList{"1", "2"}));
    TYClass_Table& layers = Table(*converter, "S3SCHDAT");
    EXPECT_EQ(Column(layers, "SVCODE"), (QStringList{"ERST", "HSM_"}));
    EXPECT_EQ(Column(layers, "INTV"), (QStringList{"0", "1"}));
    EXPECT_EQ(Statistic.LayerCnt, 1) << "the interpretation pass is not counted";
}

TEST_F(SEP3ObjectConversion, ACompletionInsideTheSourceIsNeverStoredAsAConvertedObject)
{
    auto source = NewSource("PORVIK");
    Row(Table(*source, "SSGKRZT1"), {"", "", "Alt", "A1", "", ""});
    Row(Table(*source, "GSASCHGE"), {"", "", "3.0", nullptr, "G"});
    auto converter = NewConverter("KELDNOTI");
    QStringList report;
    // The new rows belong to the source here, and the return value is how the caller learns of it.
    // Storing the converter as the result would store an object without its data.
    EXPECT_EQ(converter->CONVERT_SEPToSEP3(*source, report, Statistic, Options.get(), Transformer.get()),
              scrInSource);
    // TABLES_FindTable is used because the Table helper would supply the table whose absence is
    // being checked.
    EXPECT_EQ(converter->TABLES_FindTable(QStringLiteral("S3STAMM")), nullptr) << "no general data copied";
    TYClass_Table& inSource = Table(*source, "S3SCHDAT");
    EXPECT_EQ(Column(inSource, "PETRO"), QStringList{"G"});
    EXPECT_EQ(Column(Table(*source, "S3SCHTIT"), "SVCODE"), QStringList{"ERST"});

    // The runner refuses it, so that the transfer stores nothing for it.
    auto config = TY_Quarvo::CreateRoot<TYClass_ObjectConvertConfig>();
    // The run keeps a plain pointer to this conversion, so config has to stay alive until the
    // runner has finished.
    auto* conversion = config->GetObjectConversions()->AddClassToCollection<TYClass_ObjectConversion>();
    conversion->SetObjectTypes(QStringLiteral("PORVIK"));
    TQuarvoConversionRun run;
    run.ConversionType = tcvSep1_Sep3;
    run.ObjectConversion = conversion;
    // A new source is needed, because the first one already holds the S3SCHDAT and S3SCHTIT rows
    // of the previous call.
    auto again = NewSource("PORVIK");
    Row(Table(*again, "GSASCHGE"), {"", "", "3.0", nullptr, "G"});
    TQuarvoObjectConversionRunner runner;
    auto second = NewConverter("KELDNOTI");
    // The runner turns the scrInSource case into exactly one reported error.
    EXPECT_EQ(QuarvoErrorLinesOf([&] { runner.ConvertObject(run, *second, *again, report); }).size(), 1);
}

TEST_F(SEP3ObjectConversion, ShGeneralDataRules)
{
    const struct {
        // Trust and X are the VERTRAU and XCOORD inputs, and the last four members are expected
        // values. Trust 2 gives N, an empty one V, and 7 passes unchanged. Names ending in W or B
        // give BA, and B also gives IG, but a small b gives neither. A coordinate starting with 4
        // means GK4, with 3 GK3, and an empty one leaves KSYS empty.
        const char* Name;
        const char* Trust;
        const char* X;
        const char* Vertr;
        const char* Bart;
        const char* Bzw;
        const char* Ksys;
    } cases[] = {
        {"Brunnen W", "2", "4512", "N", "BA", "", "GK4"},
        {"Brunnen B", "", "3512", "V", "BA", "IG", "GK3"},
        {"Brunnen b", "7", "", "7", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto source = NewSource("SHSTDAGD");
        Row(Table(*source, "SHSTMLOC"), {"", "", c.Name, "K1", c.Trust, c.X, "Alt", "Erkundung"});
        auto converter = NewConverter("KELDSEP3");
        QStringList report;
        converter->CONVERT_SEPToSEP3(*source, report, Statistic, Options.get(), Transformer.get());
        TYClass_Table& general = Table(*converter, "S3STAMM");
        EXPECT_EQ(Column(general, "VERTR"), QStringList{c.Vertr});
        EXPECT_EQ(Column(general, "BART"), QStringList{c.Bart});
        EXPECT_EQ(Column(general, "BZW"), QStringList{c.Bzw});
        EXPECT_EQ(Column(general, "KSYS"), QStringList{c.Ksys});
        EXPECT_EQ(Column(general, "ANAME"), QStringList{c.Name});
        EXPECT_EQ(Column(general, "AKBEZ"), QStringList{"K1"});
        // NN is expected in each case, also in the third, where no coordinate system could be
        // derived.
        EXPECT_EQ(Column(general, "HSYS"), QStringList{"NN"});
        // The remark comes first without a label, and the purpose follows with the name of its
        // field in front.
        EXPECT_EQ(Column(general, "NOTIZSTM"), QStringList{"Alt, ZWECK: Erkundung"});
        EXPECT_TRUE(report.isEmpty()) << "no layers, no report block";
    }
}

TEST_F(SEP3ObjectConversion, ACancelDuringTheLayersFailsTheObject)
{
    auto source = Sep1Fixture();
    auto converter = NewConverter("KELDSEP3");
    // The window is not passed to the converter, so it has to exist in this scope before the
    // conversion starts for the cancel to take effect.
    RecordingActionWindow window;
    window.CancelAfter = 3;
    TYClass_Table& from = Table(*source, "SSGSVGEO");
    TYClass_Table& to = Table(*converter, "S3SCHDAT");
    QStringList errors;
    int version = 0;
    // The layer step is called directly first. It reports a cancel by returning false and leaves
    // version as it was; the fixture has five layers, of which three are written.
    EXPECT_FALSE(converter->CONVERT_SEP1Layers(*source, from, to, 0, false, errors, version));
    EXPECT_EQ(to.GetRecordCount(), 3) << "the layer being converted is finished, the rest left out";
    EXPECT_EQ(version, 0) << "the version is not raised";

    // Through the whole conversion the object fails instead of being stored truncated.
    window.Texts.clear();
    auto second = NewConverter("KELDSEP3");
    QStringList report;
    // In the full conversion the cancel surfaces as an error instead of a return value. The
    // message names the object by its LONGNAME.
    EXPECT_EQ(QuarvoErrorLinesOf([&] {
                  second->CONVERT_SEPToSEP3(*source, report, Statistic, Options.get(), Transformer.get());
              }),
              QStringList{"The conversion of Brunnen Nord was cancelled; the object was not stored."});
}

TEST_F(SEP3ObjectConversion, FeltLayerRowsTakeTheColumnsOfTheirTexts)
{
    auto source = NewSource("SSGKRZV1");
    Row(Table(*source, "SSGKRZT1"), {"", "", "Felt 1", "", "", ""});
    TYClass_Table& layers = Table(*source, "SSGSVGEO");
    Row(layers, {"", "", "1.5", nullptr, "G,s", nullptr, "bu, gr"});
    Row(layers, {"", "", "3.0", "qh", "S", nullptr, "gr"});
    auto converter = NewConverter("FELTGEOA");
    QStringList report;
    // Each line is a "|" list for one code. The first field is the code being looked up, here G
    // and s, and the later fields hold what goes into the row.
    const QStringList petroList{"G|G|K1|Ki", "s|s||s1"};
    converter->CONVERT_SEPToFELT(*source, petroList, {}, {"qh|Q|H|x"}, report, Statistic);
    TYClass_Table& rows = Table(*converter, "FELTSCHV");
    ASSERT_GE(rows.GetRecordCount(), 2);
    const auto at = [&](int Row, int Pos) { return rows.GetRecord(Row)->GetValue(Pos); };
    int second = -1;
    // A layer can take more than one row, so the row of layer 2 is searched for by its number at
    // position 2 and an empty position 3 instead of being assumed at index 1.
    for (int r = 0; r < rows.GetRecordCount(); ++r)
        if (at(r, 2) == QLatin1String("2") && at(r, 3).isEmpty()) second = r;
    ASSERT_GE(second, 0);
    EXPECT_EQ(at(0, 2), QStringLiteral("1"));
    EXPECT_EQ(at(0, 41), QStringLiteral("#")) << "a layer without stratigraphy";
    EXPECT_EQ(at(0, 20), QStringLiteral("BT")) << "bu is written BT";
    EXPECT_EQ(at(0, 21), QStringLiteral("GR"));
    // The layer texts are joined with slashes in the order stratigraphy, petrography, colour. An
    // empty stratigraphy keeps its place, hence the leading slash, where the second layer starts
    // with "qh/".
    EXPECT_EQ(at(0, 45), QStringLiteral("/G,s/bu, gr/"));
    EXPECT_EQ(at(0, 46), QStringLiteral("1.5000"));
    EXPECT_EQ(at(second, 20), QStringLiteral("GR"));
    EXPECT_EQ(at(second, 45), QStringLiteral("qh/S/gr/"));
    EXPECT_EQ(Values(Table(*source, "SSGSVGEO")).size(), 2);
}

TEST_F(SEP3ObjectConversion, GroundwaterLevelsOfTheLayersBecomeGroundwaterRecords)
{
    // The levels are read from the layers' GW column, as the object type configures.
    SetObjectTypeGWaterCalculations(QStringLiteral("SSGKRZV1"),
                                    {{QStringLiteral("SSGSVGEO"), GWaterCalculation_GW}});
    auto source = NewSource("SSGKRZV1");
    Row(Table(*source, "SSGKRZT1"), {"", "", "GW 1", "", "", ""});
    TYClass_Table& layers = Table(*source, "SSGSVGEO");
    // The level is given twice, as a note in ZUSATZ and in the GW column with its date in GWDATUM.
    // One groundwater record must result, not two.
    Row(layers, {"", "", "2.0", nullptr, "G", nullptr, nullptr, "zz,gw(1.20)", nullptr, nullptr, nullptr,
                 nullptr, nullptr, nullptr, "1.20", "03.05.1997"});
    Row(layers, {"", "", "4.0", nullptr, "S"});
    auto converter = NewConverter("KELDSEP3");
    QStringList report;
    converter->CONVERT_SEPToSEP3(*source, report, Statistic, Options.get(), Transformer.get());
    // The setting is not part of the fixture and would stay in force for later tests. It is reset
    // before the first ASSERT, because a failing ASSERT leaves the test at once.
    SetObjectTypeGWaterCalculations(QStringLiteral("SSGKRZV1"), {});
    TYClass_Table& water = Table(*converter, "S3GRUNDW");
    ASSERT_EQ(water.GetRecordCount(), 1);
    EXPECT_EQ(water.GetRecord(0)->GetValue(2), QStringLiteral("1.20"));
    double date = 0;
    ASSERT_TRUE(TryEncodeDate(1997, 5, 3, date));
    EXPECT_EQ(water.GetRecord(0)->GetValueDate(7), date);
    EXPECT_EQ(Column(Table(*converter, "S3SCHDAT"), "ZUSATZ"), (QStringList{"zz", ""}))
        << "the groundwater note is not carried into the additional data";
    EXPECT_EQ(Column(layers, "ZUSATZ").first(), QStringLiteral("zz,gw(1.20)")) << "the source keeps its note";
}

TEST_F(SEP3ObjectConversion, MvpGeneralDataFillsOnlyTheTablesItHasValuesFor)
{
    auto source = NewSource("SSGMVPST");
    // ARCH is left unset and PIPE is filled, so of the two extra tables only S3ASBSTM may come
    // into being.
    Row(Table(*source, "SSGMVPST"), {"", "", "Messstelle", "M1", nullptr, "P-7"});
    auto transformer = TY_Quarvo::CreateRoot<TYClass_DictCodeTransformer>();
    ConversionTest::AddDictionary(*transformer, "ARCH", "ARCHNR", "S3ARCHIV");
    ConversionTest::AddDictionary(*transformer, "PIPE", "BRNAME", "S3ASBSTM");
    auto converter = NewConverter("KELDMVP3");
    // The field mapping has to be in place before the conversion. It sends ARCH to ARCHNR in
    // S3ARCHIV and PIPE to BRNAME in S3ASBSTM.
    converter->CONVERT_InitTransformer(transformer.get());
    QStringList report;
    converter->CONVERT_SEPToSEP3(*source, report, Statistic, Options.get(), Transformer.get());
    EXPECT_EQ(Column(Table(*converter, "S3STAMM"), "ANAME"), QStringList{"Messstelle"});
    EXPECT_EQ(Column(Table(*converter, "S3STAMM"), "AKBEZ"), QStringList{"M1"});
    EXPECT_EQ(converter->TABLES_FindTable(QStringLiteral("S3ARCHIV")), nullptr) << "no value for the archive";
    EXPECT_EQ(Column(Table(*converter, "S3ASBSTM"), "BRNAME"), QStringList{"P-7"});
    // The source type has no layer table MVPSVGEO. That does not stop the conversion: the step is
    // left out and the report says so, while the general data is still written.
    EXPECT_EQ(report, QStringList{"The table MVPSVGEO of Messstelle is missing: its step was skipped."});
}

TEST_F(SEP3ObjectConversion, DinReportFieldsGoToTheNotesAndTheFilterTops)
{
    auto source = NewSource("SSGD4022");
    Row(Table(*source, "SSGKRZT1"), {"", "", "D1", "", "", ""});
    // The middle field D_TAGESBER is unset, and the expected note contains neither its label nor
    // an empty entry for it.
    Row(Table(*source, "D4022_01"), {"", "", "Meier", nullptr, "42"});
    // The top 1.25 belongs to the filter from 3 to 5. The first filter row, "3.0" to "5.00",
    // matches by number and gets "1.2500". The second matches too but keeps its own 9.9, and the
    // third ends at 6 and stays empty.
    Row(Table(*source, "D4022_02"), {"", "", "1.25", "3", "5"});
    TYClass_Table& filters = Table(*source, "ASBFILTR");
    Row(filters, {"", "", "3.0", "5.00", nullptr});
    Row(filters, {"", "", "3", "5", "9.9"});
    Row(filters, {"", "", "3", "6", nullptr});
    auto converter = NewConverter("KELDFIL3");
    QStringList report;
    converter->CONVERT_SEPToSEP3(*source, report, Statistic, Options.get(), Transformer.get());
    EXPECT_EQ(Column(Table(*converter, "S3STAMM"), "NOTIZSTM"),
              QStringList{"Fachaufsicht: Meier, Projektnummer: 42"});
    EXPECT_EQ(Column(Table(*converter, "S3ASBFI"), "INVMBEG"), (QStringList{"1.2500", "9.9", ""}))
        << "equal depths as numbers; a filled top is kept";
}
