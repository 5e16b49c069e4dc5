/*
 * Checks how a table exchanges its rows with dictionaries, database-backed dictionaries, object
 * collections and GUID-tagged records. In-memory fakes take the place of the dictionary
 * interfaces: the table code writes through the interface, and the tests read the fakes' public
 * fields afterwards. The exchange fake makes itself the global instance while it lives, so it has
 * to exist before a table loads a dictionary by descriptor. Collection tests go both ways, with
 * each row's tag linking it to the item it came from. Expected strings include the order of the
 * codes or rows, so a change of order fails as well as a change of content.
 */
#include "data/tables/exchange/Quarvo_DictionaryExchange.h"

#include "core/EQuarvoError.h"
#include "core/TY_SmallRecords.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/table/TableTestSupport.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/resources/TYClass_StringResources.h"

#include <gtest/gtest.h>

namespace {

using TableTest::TableFixture;

// Plain storage behind the code interface. Tests preset or read the fields directly, so a value
// the table code sets through a setter can be checked without going through a getter.
class FakeCode : public IQuarvoEditDictionaryCode {
public:
    QString FCode, Long, Norm, DB, Cats, Note;
    qint32 Opts = 0;
    // Keyed by language number. A language without an entry reads as an empty string, because
    // QMap::value returns a default-constructed value for a missing key.
    QMap<quint16, QString> Longs;
    // Indexed directly by the Kind passed to TypeNames, so Kind has to be 0, 1 or 2.
    QString Types[3];
    QString Code() const override { return FCode; }
    QString DefaultLong() const override { return Long; }
    void SetDefaultLong(const QString& Value) override { Long = Value; }
    QString DefaultNorm() const override { return Norm; }
    void SetDefaultNorm(const QString& Value) override { Norm = Value; }
    QString LongText(quint16 Language) const override { return Longs.value(Language); }
    QString DBCode() const override { return DB; }
    qint32 Options() const override { return Opts; }
    QString Categories() const override { return Cats; }
    void SetCategories(const QString& Value) override { Cats = Value; }
    QString Comment() const override { return Note; }
    QString TypeNames(int Kind) const override { return Types[Kind]; }
    TY_Quarvo* QuarvoObject() override { return nullptr; }
};

// Owns its codes through unique_ptr, so the raw pointers it hands out survive growth and sorting
// of the vector, which move only the owners. Such a pointer ends when FreeCode removes that code.
class Dictionary : public IQuarvoEditDictionary {
public:
    QString FDescriptor = QStringLiteral("SOIL");
    quint16 FLanguage = 1;
    bool SEP = false;
    std::vector<std::unique_ptr<FakeCode>> Codes;
    QList<quint16> Languages;
    QList<TDictionaryParamInfo> FParams;
    QList<TDictionaryTypeParamInfo> FTypeParams;
    // Counts REFRESH_CodesRuntimes calls, so a test can demand one refresh for a whole run rather
    // than one per row.
    int Refreshes = 0;

    // Appends without looking for duplicates, so the errors for repeated codes or texts that the
    // tests expect have to come from the table code. The reference stays good after later
    // additions because it refers to the heap object, not to the vector slot.
    FakeCode& Add(const QString& C, const QString& L)
    {
        Codes.push_back(std::make_unique<FakeCode>());
        Codes.back()->FCode = C;
        Codes.back()->Long = L;
        return *Codes.back();
    }
    // Renders the codes in storage order, so comparing the list also checks whether SortCodes ran.
    QStringList Texts() const
    {
        QStringList t;
        for (const auto& c : Codes)
            t << c->FCode + QLatin1Char('=') + c->Long;
        return t;
    }
    QString Descriptor() const override { return FDescriptor; }
    quint16 Language() const override { return FLanguage; }
    bool GetIsSEP() const override { return SEP; }
    int CodeCount() const override { return int(Codes.size()); }
    // Has no range check: Index has to lie between 0 and CodeCount() - 1.
    IQuarvoEditDictionaryCode* CodeAt(int Index) const override { return Codes[size_t(Index)].get(); }
    IQuarvoEditDictionaryCode* SEARCH_SearchCode(const QString& C, bool IgnoreCase) const override
    {
        for (const auto& c : Codes)
            if (c->FCode.compare(C, IgnoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0)
                return c.get();
        return nullptr;
    }
    // Compares the whole text with case, so "sand" and "sand [B]" count as different texts.
    IQuarvoEditDictionaryCode* SEARCH_CodeByDefaultLong(const QString& L) const override
    {
        for (const auto& c : Codes)
            if (c->Long == L) return c.get();
        return nullptr;
    }
    IQuarvoEditDictionaryCode* CODE_Add(const QString& C, const QString& L, const QString& N) override
    {
        FakeCode& c = Add(C, L);
        c.Norm = N;
        return &c;
    }
    // Leaves the long text empty; the caller supplies it afterwards through SetDefaultLong.
    IQuarvoEditDictionaryCode* CODE_New(const QString& C, qint32 Options) override
    {
        FakeCode& c = Add(C, QString());
        c.Opts = Options;
        return &c;
    }
    void FreeCode(IQuarvoEditDictionaryCode* C) override
    {
        // Matches by address, not by code text, so exactly the passed object is destroyed even if
        // another code has the same name.
        std::erase_if(Codes, [&](const auto& c) { return c.get() == C; });
    }
    void SortCodes() override
    {
        // Orders by QString's case-sensitive comparison of code units, which puts "K0" before "K1"
        // whatever the row order was.
        std::sort(Codes.begin(), Codes.end(),
                  [](const auto& a, const auto& b) { return a->FCode < b->FCode; });
    }
    // Nothing to rebuild here: SEARCH_CodeByDefaultLong scans the codes on each call and keeps no
    // index.
    void RebuildLongTextIndex() override {}
    void REFRESH_CodesRuntimes() override { ++Refreshes; }
    QList<quint16> CodeLanguages() const override { return Languages; }
    QList<TDictionaryParamInfo> Params() const override { return FParams; }
    QList<TDictionaryTypeParamInfo> TypeParams() const override { return FTypeParams; }
};

// Owns the loaded dictionaries and holds the registrations that the table code looks up by
// descriptor.
class Exchange : public IQuarvoDictionaryExchange {
public:
    // Construction installs this object globally and destruction resets the global to null. Use
    // one instance at a time, since the end of a second one would also unhook the first.
    Exchange() { SetQuarvoDictionaryExchange(this); }
    ~Exchange() override { SetQuarvoDictionaryExchange(nullptr); }
    // The key lookup is case-sensitive, unlike GetLoadedDictionary. "dbdic" therefore misses here
    // but still finds a loaded "DBDIC".
    QMap<QString, TDictionaryRegistrationItemInfo> Items;
    std::vector<std::unique_ptr<IQuarvoEditDictionary>> Loaded;
    IQuarvoEditDictionary* GetLoadedDictionary(const QString& Descriptor) const override
    {
        for (const auto& d : Loaded)
            if (d->Descriptor().compare(Descriptor, Qt::CaseInsensitive) == 0) return d.get();
        return nullptr;
    }
    bool GetRegistrationItemByDescriptor(const QString& Descriptor,
                                         TDictionaryRegistrationItemInfo& Item) const override
    {
        if (!Items.contains(Descriptor)) return false;
        Item = Items.value(Descriptor);
        return true;
    }
    std::unique_ptr<IQuarvoEditDictionary>
    CreateRuntimeDictionary(const TDictionaryRegistrationItemInfo& Item) const override
    {
        // Starts without codes; only the descriptor and the language, taken from Word4, come from
        // the registration. The codes have to be filled in from the rows.
        auto d = std::make_unique<Dictionary>();
        d->FDescriptor = Item.Descriptor;
        d->FLanguage = Item.Word4;
        return d;
    }
    IQuarvoEditDictionary* AddLoadedDictionary(std::unique_ptr<IQuarvoEditDictionary> D) override
    {
        // Takes ownership. The returned pointer stays valid when more dictionaries are loaded,
        // because vector growth moves the unique_ptr and not the dictionary.
        Loaded.push_back(std::move(D));
        return Loaded.back().get();
    }
};

class TableExchangeTest : public TableFixture {
protected:
    // The field order matters: tests pass these positions as column numbers, 0 for the code up to
    // 3 for the categories, and the SEP rules read field 4. Rows may be shorter than five cells,
    // and nullptr stands for a cell without a value.
    QuarvoPtr<TYClass_Table> CodeRows(std::initializer_list<std::initializer_list<const char*>> Rows)
    {
        auto table = MakeTable({{"CODE", "C", 10, 0},
                                {"LONG", "C", 40, 0},
                                {"NORM", "C", 40, 0},
                                {"CATS", "C", 40, 0},
                                {"SEP", "C", 5, 0}});
        for (const auto& r : Rows)
            AddRow(*table, r);
        return table;
    }
    // Returns 0 when no EQuarvoError was thrown. Other exception types are not caught here, so
    // they fail the test instead of passing for a code.
    static int ErrorOf(const std::function<void()>& Action)
    {
        try {
            Action();
        } catch (const EQuarvoError& e) {
            return e.GDError();
        }
        return 0;
    }
};

// ---- Dictionaries from rows ----------------------------------------------------------------------------

TEST_F(TableExchangeTest, FillFromTableMakesLongTextsUnique)
{
    Dictionary d;
    // The trailing blanks of A's text are dropped, so it becomes "sand" and clashes with B's text,
    // which is extended by its code to "sand [B]". The row without a code and the row without a
    // long text are skipped without an error.
    auto table = CodeRows({{"A", "sand  ", "S1"}, {"B", "sand"}, {nullptr, "gravel"}, {"C", nullptr}});
    table->DICTIONARY_FillFromTable(&d, false);
    EXPECT_EQ(d.Texts(), (QStringList{"A=sand", "B=sand [B]"}));
    // The second argument decides whether the norm text is taken over: with false "S1" is ignored,
    // with true it is stored.
    EXPECT_TRUE(d.Codes[0]->Norm.isEmpty());
    Dictionary withNorm;
    table->DICTIONARY_FillFromTable(&withNorm, true);
    EXPECT_EQ(withNorm.Codes[0]->Norm, QStringLiteral("S1"));

    // A code twice: 1740; the codes before it stay.
    Dictionary twice;
    EXPECT_EQ(
        ErrorOf([&] {
            CodeRows({{"A", "sand"}, {"B", "clay"}, {"A", "silt"}})->DICTIONARY_FillFromTable(&twice, false);
        }),
        1740);
    EXPECT_EQ(twice.Texts(), (QStringList{"A=sand", "B=clay"}));
    // A long text whose extended form is taken too: 1742 with the language name.
    Dictionary taken;
    // C's "sand" is taken by A, and the extended form "sand [C]" is already B's own text, so no
    // unique text is left for C.
    auto clash = CodeRows({{"A", "sand"}, {"B", "sand [C]"}, {"C", "sand"}});
    // Written out instead of using ErrorOf because the message arguments are checked too, not just
    // the number.
    try {
        clash->DICTIONARY_FillFromTable(&taken, false);
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 1742);
        // The message names language 1, the fake's default FLanguage, and the extended text that
        // was already taken.
        EXPECT_EQ(e.Errors().value(0),
                  GetResStringFmt(1742, {GetResString(TYClass_StringResources::GetLanguageNameResourceID(
                                             TResourceLanguage(1))),
                                         QStringLiteral("sand [C]")}));
    }
    // A and B were added before the clash; C was not.
    EXPECT_EQ(taken.CodeCount(), 2);
}

TEST_F(TableExchangeTest, RefreshCodesFollowsTheRows)
{
    Dictionary d;
    d.Add(QStringLiteral("A"), QStringLiteral("old")).Cats = QStringLiteral("BY");
    d.Add(QStringLiteral("X"), QStringLiteral("gone"));
    d.Add(QStringLiteral("Y"), QStringLiteral("clay"));
    auto table = CodeRows({{"A", "sand", nullptr, "BY, HE"}, {"B", "clay", "N1", "NI"}, {"Y", "clay"}});
    QStringList errors;
    // Arguments 0 to 3 are the columns for code, long text, norm text and categories; 7 becomes
    // the options of new codes. The list of allowed categories tolerates blanks and a trailing
    // comma.
    table->Dictionary_RefreshCodes(&d, 0, 1, 2, 3, 7, QStringLiteral(" BY , HE,"), false, &errors);
    // X is freed; B is new with the default options; B's long text is taken by Y: its norm text marks it.
    EXPECT_EQ(d.Texts(), (QStringList{"A=sand", "B=clay [N1]", "Y=clay"}));
    EXPECT_EQ(d.SEARCH_SearchCode(QStringLiteral("B"), false)->Options(), 7);
    // "BY, HE" is stored without its blank, since both entries are in the allowed list.
    EXPECT_EQ(d.Codes[0]->Cats, QStringLiteral("BY,HE"));
    // An unknown category does not stop the run: "NI" is reported in the error list and B is still
    // created.
    EXPECT_EQ(errors, QStringList{GetResStringFmt(9319, {QStringLiteral("NI")})});
    EXPECT_EQ(d.Refreshes, 1);

    Dictionary e;
    // A column number of -1 means there is no such column, here for norm text and categories.
    EXPECT_EQ(ErrorOf([&] {
                  CodeRows({{"A", "a"}, {"A", "b"}})
                      ->Dictionary_RefreshCodes(&e, 0, 1, -1, -1, 0, {}, false, nullptr);
              }),
              1740);
    EXPECT_EQ(
        ErrorOf([&] {
            // Unlike DICTIONARY_FillFromTable, which skips a row without a long text, the refresh
            // rejects it.
            CodeRows({{"A", nullptr}})->Dictionary_RefreshCodes(&e, 0, 1, -1, -1, 0, {}, false, nullptr);
        }),
        1737);
    // The SEP 3 rules skip empty codes, codes with a point, duplicates and (SEP) rows without field 4.
    Dictionary sep;
    sep.SEP = true;
    // The true flag switches these rules on. Only the first row survives: the second repeats A and
    // is skipped instead of raising 1740, "B.1" contains a point, and C has nothing in field 4.
    CodeRows({{"A", "a", nullptr, nullptr, "x"},
              {"A", "b", nullptr, nullptr, "x"},
              {"B.1", "c", nullptr, nullptr, "x"},
              {"C", "d"}})
        ->Dictionary_RefreshCodes(&sep, 0, 1, -1, -1, 0, {}, true, nullptr);
    EXPECT_EQ(sep.Texts(), QStringList{"A=a"});
    // The norm text goes into the long text of these dictionaries.
    Dictionary norm;
    // The descriptor selects this case. With the fixture's default "SOIL" the norm text appeared
    // only in brackets to resolve a clash, while here "sand" with norm "S" becomes "sand (S)"
    // without one.
    norm.FDescriptor = QStringLiteral("dm30192");
    CodeRows({{"A", "sand", "S"}})->Dictionary_RefreshCodes(&norm, 0, 1, 2, -1, 0, {}, false, nullptr);
    EXPECT_EQ(norm.Texts(), QStringList{"A=sand (S)"});
}

TEST_F(TableExchangeTest, BuildTableOfADictionary)
{
    Dictionary d;
    // Each language yields one CODE_L column, so 1 and 2 give CODE_L1 and CODE_L2.
    d.Languages = {1, 2};
    FakeCode& a = d.Add(QStringLiteral("A"), QStringLiteral("sand"));
    a.DB = QStringLiteral("a1");
    a.Opts = 5;
    a.Note = QStringLiteral("note");
    // Fills CODE_L2. CODE_L1 shows the default long text "sand", as Longs has no entry for
    // language 1.
    a.Longs[2] = QStringLiteral("Sand");
    a.Types[0] = QStringLiteral("t1,t2");
    // The second member is the text for the first language and the list holds those for further
    // languages. Both LINE texts end in a blank on purpose, to show the quote that is put after
    // it.
    d.FParams = {{QStringLiteral("$TRNUMBP"), QStringLiteral("60"), {}, nullptr},
                 {QStringLiteral("LINE"), QStringLiteral("a "), {QStringLiteral("b ")}, nullptr}};
    TDictionaryTypeParamInfo type;
    type.Number = 3;
    type.Word3 = 9;
    type.String2 = QStringLiteral("kind");
    type.TypeNames[0] = QStringLiteral("u");
    d.FTypeParams = {type};

    auto edit = MakeTable({});
    edit->Dictionary_BuildTable(&d, true);
    QStringList names;
    for (int i = 0; i < edit->FieldDefs()->Count(); ++i)
        names << edit->FieldDefs()->Field(i)->Field_Name();
    EXPECT_EQ(names, (QStringList{"CODE_INP", "CODE_DB", "CODE_OPT", "CODE_L1", "CODE_L2"}));
    EXPECT_TRUE(edit->FieldDefs()->Field(0)->IsRequired());
    EXPECT_TRUE(edit->FieldDefs()->Field(3)->IsRequired());
    EXPECT_EQ(edit->FieldDefs()->Field(0)->Field_Fmt(), QStringLiteral("30"));
    // One code, two parameters and one type parameter give four rows, in that order.
    ASSERT_EQ(edit->GetRecordCount(), 4);
    const TYClass_Record* code = edit->GetRecord(0);
    EXPECT_EQ(code->GetValue(0), QStringLiteral("A"));
    // The code's comment gets no column of its own; it travels with the value in the code field.
    EXPECT_EQ(code->GetValueExtRead(0)->MesComment(), QStringLiteral("note"));
    EXPECT_EQ(code->GetValue(1), QStringLiteral("a1"));
    EXPECT_EQ(code->GetValueInt(2), 5);
    EXPECT_EQ(code->GetValue(3), QStringLiteral("sand"));
    EXPECT_EQ(code->GetValue(4), QStringLiteral("Sand"));
    EXPECT_EQ(edit->GetRecord(1)->GetValue(3), QStringLiteral("60"));  // "$TRNUMB" for the editor
    // A text ending in a blank gets a closing quote, so "a " becomes "a '".
    EXPECT_EQ(edit->GetRecord(2)->GetValue(3), QStringLiteral("a '"));
    EXPECT_EQ(edit->GetRecord(2)->GetValue(4), QStringLiteral("b '"));
    // The row's code is built from Number, 3 giving "$TYP3", and Word3 goes into the options
    // column.
    EXPECT_EQ(edit->GetRecord(3)->GetValue(0), QStringLiteral("$TYP3"));
    EXPECT_EQ(edit->GetRecord(3)->GetValueInt(2), 9);

    // Outside the editor: "$TRNUMB" in field 2 and three type columns.
    auto view = MakeTable({});
    // The five columns of the editor form plus three for the type names make eight, with the type
    // names at positions 5 to 7.
    view->Dictionary_BuildTable(&d, false);
    EXPECT_EQ(view->FieldDefs()->Count(), 8);
    EXPECT_EQ(view->FieldDefs()->Field(5)->Field_Name(), QStringLiteral("CODE_TYP1"));
    EXPECT_EQ(view->GetRecord(0)->GetValue(5), QStringLiteral("t1,t2"));
    EXPECT_EQ(view->GetRecord(1)->GetValue(2), QStringLiteral("60"));
    EXPECT_EQ(view->GetRecord(3)->GetValue(5), QStringLiteral("u"));
}

TEST_F(TableExchangeTest, DatabaseDictionaryFromRows)
{
    // Has to exist before the load, and being declared first it is also destroyed last, after the
    // table.
    Exchange exchange;
    TDictionaryRegistrationItemInfo item;
    item.Descriptor = QStringLiteral("DBDIC");
    item.Word4 = 1;
    item.IsDatabaseDictionary = true;
    // CodeField and LongField name table columns, so the dictionary is filled by field name rather
    // than by position.
    item.CodeField = QStringLiteral("KEY");
    item.LongField = QStringLiteral("TEXT");
    // Filters the rows: K2 has KIND "b" and stays out.
    item.Condition = QStringLiteral("$KIND$='a'");
    exchange.Items.insert(item.Descriptor, item);
    // Differs from the first registration only in descriptor and flag, so the null result further
    // down comes from the flag alone.
    TDictionaryRegistrationItemInfo plain = item;
    plain.Descriptor = QStringLiteral("PLAIN");
    plain.IsDatabaseDictionary = false;
    exchange.Items.insert(plain.Descriptor, plain);

    auto table = MakeTable({{"KEY", "C", 10, 0}, {"TEXT", "C", 40, 0}, {"KIND", "C", 5, 0}});
    // The blanks around the key are trimmed, and K1 comes before K0 so that the expected order
    // needs the sort.
    AddRow(*table, {" K1 ", "one", "a"});
    AddRow(*table, {"K2", "two", "b"});
    AddRow(*table, {"K0", "zero", "a"});
    IQuarvoEditDictionary* d = table->DICTIONARY_LoadDatabaseDictionary(QStringLiteral("DBDIC"));
    ASSERT_NE(d, nullptr);
    // The cast holds because CreateRuntimeDictionary of this exchange makes nothing but Dictionary
    // objects.
    EXPECT_EQ(static_cast<Dictionary*>(d)->Texts(), (QStringList{"K0=zero", "K1=one"}));
    EXPECT_EQ(exchange.Loaded.size(), 1u);
    EXPECT_EQ(table->DICTIONARY_LoadDatabaseDictionary(QStringLiteral("dbdic")), d);  // loaded once
    EXPECT_EQ(table->DICTIONARY_LoadDatabaseDictionary(QStringLiteral("PLAIN")), nullptr);
    EXPECT_EQ(table->DICTIONARY_LoadDatabaseDictionary(QStringLiteral("NONE")), nullptr);
}

// ---- Collections --------------------------------------------------------------------------------------

class Item : public TY_Quarvo {
    QUARVO_CLASS(Item, TY_Quarvo)
    void InitProperties() override
    {
        // Properties 1 to 6 each have a different type, so one item exercises the conversion of
        // each type to and from cell text.
        inherited::InitProperties();
        InitProperty<TY_PropertyString>(1);
        InitProperty<TY_PropertyInt32>(2);
        InitProperty<TY_PropertyReal>(3);
        InitProperty<TY_PropertyWord32>(4);
        InitProperty<TY_PropertyUInt64>(5);
        InitProperty<TY_PropertyByte>(6);
    }
};
QUARVO_CLASS_IMPL(Item)

class Items : public TY_Quarvo {
    QUARVO_CLASS(Items, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        LoadClassCollection(Item::QClass);
    }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override
    {
        inherited::GetCollectionClassInfo(CollectionOptions);
        CollectionOptions.CollectionClass = &Item::QClass;
    }
};
QUARVO_CLASS_IMPL(Items)

TEST_F(TableExchangeTest, CollectionItemsToRowsAndBack)
{
    RegisterQuarvoClass<Item>(60101);
    // The long-collection test registers both classes under the same numbers, so either test can
    // run alone.
    RegisterQuarvoClass<Items>(60102);
    QuarvoPtr<Items> list = TY_Quarvo::CreateRoot<Items>();
    for (int i = 0; i < 2; ++i) {
        auto* item = list->Insert(TY_Quarvo::CreateRoot<Item>());
        item->SetPVString(1, QStringLiteral("n%1").arg(i));
        item->SetPVInt32(2, -5 + i);
        item->SetPVReal(3, 1.25 + i);
        // Above 2147483647, the largest signed 32-bit value, so a detour through a signed integer
        // would show up as a wrong cell.
        item->SetPVWord32(4, 4000000000u);
        item->SetPVByte(6, 7);
    }
    auto table = MakeTable({});
    // Each list position is a column and its value a property number: column 4 asks for property
    // 9, which Item lacks, and column 5 for property 6. The table starts without fields.
    table->CollectionClassToTable(list.get(), {1, 2, 3, 4, 9, 6});
    ASSERT_EQ(table->GetRecordCount(), 2);
    EXPECT_EQ(Column(*table, 0), (QStringList{"n0", "n1"}));
    EXPECT_EQ(Column(*table, 1), (QStringList{"-5", "-4"}));
    EXPECT_EQ(Column(*table, 2), (QStringList{"1.25", "2.25"}));
    EXPECT_EQ(Column(*table, 3), (QStringList{"4000000000", "4000000000"}));
    EXPECT_EQ(Column(*table, 4), (QStringList{"", ""}));  // no such property
    EXPECT_EQ(Column(*table, 5), (QStringList{"7", "7"}));
    // The tag ties the row to its item; the way back uses it to find the item whose unlisted
    // properties are kept.
    EXPECT_EQ(table->GetRecord(1)->QuarvoTag, list->AtQuarvo(1));
    auto other = MakeTable({});
    // Property 5 exists but its unsigned 64-bit type is not supported, which raises an error,
    // whereas a missing property just leaves the cells empty.
    EXPECT_THROW(other->CollectionClassToTable(list.get(), {5}), EPlatformError);

    // Back: row 0 changed, a new row without a tag, row 1 gone.
    table->GetRecord(0)->SetValue(0, QStringLiteral("changed"));
    table->DeleteRecord(1);
    AddRow(*table, {"new", "3", "0.5", "12"});
    // Property 6 is left out on purpose: the tagged item keeps its 7, while the item made for the
    // untagged row starts with 0.
    table->CollectionTableToClass(list.get(), {1, 2, 3, 4});
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(list->AtQuarvo(0)->GetPVString(1), QStringLiteral("changed"));
    EXPECT_EQ(list->AtQuarvo(0)->GetPVByte(6), 7);  // unlisted properties come from the tagged item
    EXPECT_EQ(list->AtQuarvo(1)->GetPVString(1), QStringLiteral("new"));
    EXPECT_EQ(list->AtQuarvo(1)->GetPVInt32(2), 3);
    EXPECT_EQ(list->AtQuarvo(1)->GetPVReal(3), 0.5);
    EXPECT_EQ(list->AtQuarvo(1)->GetPVWord32(4), 12u);
    EXPECT_EQ(list->AtQuarvo(1)->GetPVByte(6), 0);
    // The transfer also tags the new row with the item made from it.
    EXPECT_EQ(table->GetRecord(1)->QuarvoTag, list->AtQuarvo(1));
    EXPECT_THROW(table->CollectionTableToClass(list.get(), {5}), EPlatformError);
    EXPECT_EQ(list->Count(), 2);  // a failure leaves the collection as it was
}

// The field-definition grid lists the stored properties as the columns of a
// "SYS_LOCSTRS" row; column 7 is the long name in the user-interface
// language, and only a changed text replaces it.
TEST_F(TableExchangeTest, FieldDefinitionsRebuiltFromTheirRows)
{
    // Restores the language on leaving the test, including the early return of a failed ASSERT. It
    // has to be created before the language is switched, because it saves the current one on
    // construction.
    struct LanguageGuard {
        TResourceLanguage Saved = CurrentResourceLanguage();
        ~LanguageGuard() { SetCurrentResourceLanguage(Saved); }
    } guard;
    SetCurrentResourceLanguage(ystr_france);
    QuarvoPtr<TYClass_FieldDefs> fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    TYClass_FieldDef* alpha =
        fields->AddField(QStringLiteral("ALPHA"), QStringLiteral("C"), 10, 0, QStringLiteral("Alpha"));
    alpha->Field_LongLocalizeStrings()->SetString(ystr_english, QStringLiteral("Alpha EN"));
    alpha->Field_LongLocalizeStrings()->SetString(ystr_france, QStringLiteral("Alpha FR"));
    TYClass_FieldDef* beta =
        fields->AddField(QStringLiteral("BETA"), QStringLiteral("N"), 10, 2, QStringLiteral("Beta"));
    // Beta gets no French text, so the grid falls back to "Beta EN" for it.
    beta->Field_LongLocalizeStrings()->SetString(ystr_english, QStringLiteral("Beta EN"));
    // Columns 0 and 1 both map to property 1, the field name; from there on column n maps to
    // property n - 1 only up to a point, so count positions: column 7 is property 7, the long
    // name.
    const QList<quint8> columns = {1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

    auto table = MakeTable({});
    table->CollectionClassToTable(fields.get(), columns);
    ASSERT_EQ(table->GetRecordCount(), 2);
    EXPECT_EQ(Column(*table, 7), (QStringList{"Alpha FR", "Beta EN"})) << "the long names as shown";
    table->GetRecord(0)->SetValue(7, QStringLiteral("Alpha nouveau"));
    // Column 0 is empty and column 1 holds the name. The field still ends up as GAMMA, so the
    // empty first cell does not wipe it out.
    AddRow(*table, {"", "GAMMA", "C", "20", "0", "3", "0", "Gamma"});
    table->CollectionTableToClass(fields.get(), columns);

    ASSERT_EQ(fields->Count(), 3);
    const TYClass_LocalizeStrings* a = fields->Field(0)->Field_LongLocalizeStrings();
    EXPECT_EQ(fields->Field(0)->Field_Long(), QStringLiteral("Alpha nouveau"));
    EXPECT_EQ(a->GetString(ystr_france), QStringLiteral("Alpha nouveau"));
    EXPECT_EQ(a->GetString(ystr_english), QStringLiteral("Alpha EN"));
    // Only the text of the current language is replaced; the English and the automatic text
    // survive the edit.
    EXPECT_EQ(a->GetString(ystr_automatic), QStringLiteral("Alpha"));
    const TYClass_LocalizeStrings* b = fields->Field(1)->Field_LongLocalizeStrings();
    // The row showed the English fallback. Storing it back as French would turn a borrowed text
    // into a translation of its own.
    EXPECT_EQ(b->GetString(ystr_france), QString()) << "an unchanged row adds no text";
    EXPECT_EQ(b->GetString(ystr_english), QStringLiteral("Beta EN"));
    EXPECT_EQ(fields->Field(1)->Field_Dec(), 2);
    EXPECT_EQ(fields->Field(2)->Field_Name(), QStringLiteral("GAMMA"));
    EXPECT_EQ(fields->Field(2)->Field_Len(), 20);
    // A new row has no earlier text to compare with, so its long name is stored under the current
    // language.
    EXPECT_EQ(fields->Field(2)->Field_LongLocalizeStrings()->GetString(ystr_france), QStringLiteral("Gamma"));
}

TEST_F(TableExchangeTest, LongCollectionKeepsItsOrder)
{
    RegisterQuarvoClass<Item>(60101);
    RegisterQuarvoClass<Items>(60102);
    // Work that grew with the square of the rows would take minutes here
    // under the sanitizers.
    constexpr int count = 20000;
    QuarvoPtr<Items> list = TY_Quarvo::CreateRoot<Items>();
    auto table = MakeTable({});
    for (int i = 0; i < count; ++i)
        table->AppendRecord()->SetValueInt(0, i);
    table->CollectionTableToClass(list.get(), {2});
    ASSERT_EQ(list->Count(), count);
    // Samples both ends and the middle; value and tag together show that item i came from row i.
    for (int i : {0, 1, count / 2, count - 1}) {
        EXPECT_EQ(list->AtQuarvo(i)->GetPVInt32(2), i);
        EXPECT_EQ(table->GetRecord(i)->QuarvoTag, list->AtQuarvo(i));
    }
}

// ---- GUIDs --------------------------------------------------------------------------------------------

TEST_F(TableExchangeTest, GuidCheckBeforeATransfer)
{
    // The name column is a parameter because the check picks the column to compare, and the
    // reported object type, by its field name.
    const auto table = [&](std::initializer_list<std::initializer_list<const char*>> Rows,
                           const char* NameField) {
        auto t = MakeTable({{NameField, "C", 40, 0}, {"QUARVOGUID", "C", 38, 0}});
        for (const auto& r : Rows)
            AddRow(*t, r);
        return t;
    };
    // Includes a row without a GUID, which must not count as a match.
    auto own = table({{"mine", "{1}"}, {"other", "{2}"}, {"none", nullptr}}, "LONGNAME");
    QuarvoPtr<TYClass_CopyGUIDsDiffs> diffs = TY_Quarvo::CreateRoot<TYClass_CopyGUIDsDiffs>();
    // The GUID "{3}" does not occur in the own table, so there is nothing to conflict with. The
    // temporary table lives until the end of the full expression, long enough for the call.
    EXPECT_TRUE(own->QuarvoGUIDSOK(table({{"x", "{3}"}}, "LONGNAME").get(), diffs.get()));
    EXPECT_EQ(diffs->Count(), 0);
    EXPECT_TRUE(
        own->QuarvoGUIDSOK(table({{"x", "{2}"}}, "NAME").get(), diffs.get()));  // no common name field
    EXPECT_FALSE(own->QuarvoGUIDSOK(table({{"theirs", "{2}"}, {"x", "{4}"}}, "LONGNAME").get(), diffs.get()));
    // Only "{2}" occurs on both sides with different names; "{4}" is unknown here and adds no
    // entry.
    ASSERT_EQ(diffs->Count(), 1);
    auto* diff = diffs->At<TYClass_CopyGUIDsDiff>(0);
    EXPECT_EQ(diff->GetTypeObject(), 1);
    EXPECT_EQ(diff->GetGUID(), QStringLiteral("{2}"));
    // The source name comes from the table passed in, the destination name from the table the
    // method is called on.
    EXPECT_EQ(diff->GetSourceName(), QStringLiteral("theirs"));
    EXPECT_EQ(diff->GetDestName(), QStringLiteral("other"));

    auto projects = table({{"p", "{9}"}}, "PRJ_NAME");
    // Empties the list so that index 0 below is the new difference and not the earlier one.
    diffs->FreeAll();
    EXPECT_FALSE(projects->QuarvoGUIDSOK(table({{"q", "{9}"}}, "PRJ_NAME").get(), diffs.get()));
    // Tables with PRJ_NAME report type 0, those with LONGNAME type 1.
    EXPECT_EQ(diffs->At<TYClass_CopyGUIDsDiff>(0)->GetTypeObject(), 0);
}

}  // namespace
