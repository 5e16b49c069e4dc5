/*
 * Checks that objects survive the trip through class XML and back, that the written text has the
 * expected names and order, and that a failed load leaves its target unchanged. Small classes
 * declare the layouts under test: plain values, fixed children, a variant child, and collections
 * of objects or texts. The fixture registers them before each test, because loading maps element
 * names to classes through the registry. Filled builds the large sample that several tests save,
 * reload and compare. The last test covers the separate form that a class writes itself through
 * TYStoreXML.
 */
#include "core/EQuarvoError.h"
#include "core/QuarvoXml.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_Quarvo.h"
#include "core/testsupport/CoreTestSupport.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

int gStores = 0;  // BeforeTGStore calls not yet matched by AfterTGStore

// The example object of the form: a text of ident 1 and an integer of ident 2.
class TYClass_Example : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Example, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitProperty<TY_PropertyString>(1);
        InitProperty<TY_PropertyInt32>(2);
    }
    // The two hooks only count, so gStores stays above zero when a store was begun and not ended,
    // even if an exception cut it short.
    void BeforeTGStore() override { ++gStores; }
    void AfterTGStore() override { --gStores; }
};
QUARVO_CLASS_IMPL(TYClass_Example)

class TYClass_XmlA : public TY_Quarvo {
    QUARVO_CLASS(TYClass_XmlA, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitProperty<TY_PropertyString>(1);
    }
};
QUARVO_CLASS_IMPL(TYClass_XmlA)

// A class of the translation table, written under its older name.
class TYClass_MorvelO_Foundations : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MorvelO_Foundations, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitProperty<TY_PropertyInt32>(1);
    }
};
QUARVO_CLASS_IMPL(TYClass_MorvelO_Foundations)

// A class whose name lacks the "TYClass_" prefix.
class TYOMTest_Node : public TY_Quarvo {
    // ElementName has no prefix to cut here and writes the whole name. On loading, ElementClassID
    // first tries the name with "TYClass_" in front and then the name itself, which is the lookup
    // that finds this class.
    QUARVO_CLASS(TYOMTest_Node, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitProperty<TY_PropertyString>(1);
    }
};
QUARVO_CLASS_IMPL(TYOMTest_Node)

// A collection whose items may be of any class.
class TYClass_XmlMixed : public TY_Quarvo {
    QUARVO_CLASS(TYClass_XmlMixed, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        LoadClassCollection(TY_Quarvo::QClass);
    }
};
QUARVO_CLASS_IMPL(TYClass_XmlMixed)

// A property collection of texts.
class TYClass_XmlStrings : public TY_Quarvo {
    QUARVO_CLASS(TYClass_XmlStrings, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        // Because the items are all values, WriteItems takes its compact form: a PropertyClass
        // attribute on the element and one Item element with a Value for each text.
        InitPropertyCollection(ptString);
    }
};
QUARVO_CLASS_IMPL(TYClass_XmlStrings)

// One value of every class, an ident above 99, and every kind of child.
class TYClass_XmlAll : public TY_Quarvo {
    QUARVO_CLASS(TYClass_XmlAll, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitProperty<TY_PropertyString>(1);
        InitProperty<TY_PropertyByte>(2);
        InitProperty<TY_PropertyInt16>(3);
        InitProperty<TY_PropertyInt32>(4);
        InitProperty<TY_PropertyWord16>(5);
        InitProperty<TY_PropertyWord32>(6);
        InitProperty<TY_PropertyReal>(7);
        // The default differs from zero so that a skipped attribute can be told from a loaded
        // zero. It is set only when InitProperty returns true.
        if (InitProperty<TY_PropertyDateTime>(8)) SetPVTDateTime(8, 45000.5);
        InitProperty<TY_PropertyStream>(9);
        InitProperty<TY_PropertyMemo>(10);
        InitProperty<TY_PropertyTime>(11);
        InitProperty<TY_PropertyUInt64>(12);
        // Written as P150ST with three digits, so the reader must take digits up to the first
        // letter and not a fixed two.
        InitProperty<TY_PropertyString>(150);
        InitQuarvoClass<TYClass_XmlMixed>(20);
        // The tests leave this child as it is created, and it is then saved and loaded as a plain
        // TY_Quarvo.
        InitVariantQuarvoClass(21);
        InitQuarvoClass<TYClass_XmlStrings>(22);
        InitQuarvoClass<TYOMTest_Node>(23);
    }
    TY_Quarvo* Mixed() const { return GetChild(20); }
    TY_Quarvo* Strings() const { return GetChild(22); }
};
QUARVO_CLASS_IMPL(TYClass_XmlAll)

// A child of a class that has no class ID (it lives only as child 3 of its
// owner), with a text list of its own.
class TYClass_XmlUnlisted : public TY_Quarvo {
    QUARVO_CLASS(TYClass_XmlUnlisted, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitProperty<TY_PropertyString>(1);
        // A list below the unregistered class shows that loading continues inside an element whose
        // own class ID is 0.
        InitQuarvoClass<TYClass_XmlStrings>(2);
    }
};
QUARVO_CLASS_IMPL(TYClass_XmlUnlisted)

class TYClass_XmlOwner : public TY_Quarvo {
    QUARVO_CLASS(TYClass_XmlOwner, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitProperty<TY_PropertyString>(1);
        InitQuarvoClass<TYClass_XmlUnlisted>(3);
        // The value, the fixed child and the collection items share one item list, so the first
        // collection item stands at index 2.
        LoadClassCollection(TYClass_XmlA::QClass);
    }
};
QUARVO_CLASS_IMPL(TYClass_XmlOwner)

class ClassXMLForm : public ::testing::Test {
protected:
    // Registration must come before the first load. TYClass_XmlUnlisted must stay out of this
    // list: its test depends on ElementClassID returning 0 for it.
    void SetUp() override
    {
        RegisterQuarvoClass<TYClass_Example>(5001);
        RegisterQuarvoClass<TYClass_XmlA>(5002);
        RegisterQuarvoClass<TYClass_MorvelO_Foundations>(813);
        RegisterQuarvoClass<TYOMTest_Node>(5003);
        RegisterQuarvoClass<TYClass_XmlMixed>(5004);
        RegisterQuarvoClass<TYClass_XmlStrings>(5005);
        RegisterQuarvoClass<TYClass_XmlAll>(5006);
        RegisterQuarvoClass<TYClass_XmlOwner>(5007);
    }

    // A filled object with every value class and every kind of child.
    static QuarvoPtr<TYClass_XmlAll> Filled()
    {
        auto o = TY_Quarvo::CreateRoot<TYClass_XmlAll>();
        o->SetPVString(1, QStringLiteral("line one\r\nline two <&\"'>\ttab \u00e4\u4e2d"));
        o->SetPVByte(2, 200);
        o->SetPVInt16(3, -32000);
        o->SetPVInt32(4, -2000000000);
        // This value and the next lie above the signed range of their width, so a signed
        // conversion on the way would bring them back negative.
        o->SetPVWord16(5, 65535);
        o->SetPVWord32(6, 4000000000u);
        o->SetPVReal(7, -1234.5678);
        o->SetPVTDateTime(8, 44260.25);  // 05.03.2021 06:00
        // The stream gets real contents so that the tests can show they are left out: the
        // attribute is written as "0" and the reloaded property has no data.
        o->PrepareStreamProperty(9)->WriteBuffer("abc", 3);
        o->SetPVString(10, QStringLiteral("memo\r\nwith break"));
        o->SetPVTTime(11, 0.75);
        // The largest 64-bit value, 2 to the power of 64 less 1. ValueText writes this class
        // through the variant's text, since the signed AsInt64 could not hold it.
        o->SetPVUInt64(12, 18446744073709551615ull);
        o->SetPVString(150, QStringLiteral("ident above 99"));

        TY_Quarvo* mixed = o->Mixed();
        // Parent and SortID have to be set before Insert, because the move leaves item empty.
        // Insert hands back a pointer to the stored object, which the calls below use to set its
        // value. SortID runs 1, 2, 3 as the count grows.
        const auto add = [mixed](QuarvoPtr<TY_Quarvo> item) {
            item->ParentQuarvo = mixed;
            item->SortID = mixed->Count() + 1;
            return mixed->Insert(std::move(item));
        };
        add(TY_Quarvo::CreateRoot(TYClass_XmlA::QClass))->SetPVString(1, QStringLiteral("first"));
        add(TY_Quarvo::CreateRoot(TY_Quarvo::QClass));
        add(TY_Quarvo::CreateRoot(TYClass_MorvelO_Foundations::QClass))->SetPVInt32(1, 7);
        // The empty text stands in the middle so that losing it would show twice: the count would
        // fall to 2 and "z" would move to index 1.
        for (const QString& text : {QStringLiteral("x"), QString(), QStringLiteral("z")}) {
            QuarvoPtr<TY_Property> p = TY_Property::CreateProperty(ptString);
            static_cast<TY_PropertyString&>(*p).SetValue(text);
            o->Strings()->Insert(std::move(p));
        }
        o->GetChild(23)->SetPVString(1, QStringLiteral("node"));
        return o;
    }

    // The fixture is built anew for each test and its members exist before SetUp runs, so the
    // registrations are made while this object is alive.
    ScopedClassRegistry registry;
    TestResourceTable texts;
};

TEST_F(ClassXMLForm, ExampleObjectGivesTheExactText)
{
    auto o = TY_Quarvo::CreateRoot<TYClass_Example>();
    // A nonzero ident is written as the ID attribute; at 0 the attribute would be absent and the
    // exact text below would differ.
    o->Ident = 3;
    o->SetPVString(1, QStringLiteral("Borehole"));
    o->SetPVInt32(2, 42);
    // The class name loses its eight-character prefix and becomes Example. Ident 1 is padded to 01
    // and followed by ST for a text, ident 2 gives 02 and IL for a 32-bit integer.
    EXPECT_EQ(
        o->SaveToClassXMLString(),
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<QuarvoClass Version=\"1.0\"><Example ID=\"3\" P01ST=\"Borehole\" P02IL=\"42\"/>"
                       "</QuarvoClass>\n"));
    EXPECT_EQ(gStores, 0);

    TQuarvoStream s;
    o->SaveToClassXMLStream(s);
    EXPECT_EQ(QString::fromUtf8(s.Bytes()), o->SaveToClassXMLString());
}

TEST_F(ClassXMLForm, AChildOfAClassWithoutIDComesBackWithItsValues)
{
    // The stream adopts such a child by the class its owner declares; the
    // class XML form skipped its element and lost everything in it.
    QuarvoPtr<TYClass_XmlOwner> o = TY_Quarvo::CreateRoot<TYClass_XmlOwner>();
    TY_Quarvo* child = o->GetChild(3);
    child->SetPVString(1, QStringLiteral("kept"));
    child->GetChild(2)->AddPropertyCollectionItem(ptString, -1);
    static_cast<TY_Property*>(child->GetChild(2)->At(0))->SetVariantValue(TY_Variant(QStringLiteral("line")));
    const QString xml = o->SaveToClassXMLString();
    // The ID attribute is what saves this element on loading: BuildNode drops a child that has
    // neither a registered class nor an ident.
    ASSERT_TRUE(xml.contains(QStringLiteral("<XmlUnlisted ID=\"3\" P01ST=\"kept\">"))) << xml.toStdString();

    QuarvoPtr<TYClass_XmlOwner> copy = TY_Quarvo::CreateRoot<TYClass_XmlOwner>();
    copy->LoadFromClassXMLString(xml);
    EXPECT_TRUE(copy->Compare_ClassIdenticalWith(o.get()));
    ASSERT_EQ(copy->GetChild(3)->GetChild(2)->Count(), 1);
    EXPECT_EQ(copy->GetChild(3)->GetPVString(1), QStringLiteral("kept"));

    // An item of a collection still needs a class the registry knows.
    copy->LoadFromClassXMLString(
        QStringLiteral("<QuarvoClass Version=\"1.0\"><XmlOwner><XmlUnlisted P01ST=\"item\"/>"
                       "<XmlA P01ST=\"a\"/></XmlOwner></QuarvoClass>"));
    // XmlUnlisted has no ID attribute this time, so its class ID 0 and ident 0 make BuildNode skip
    // it, while XmlA is found in the registry. Child 3 is absent from the document and still
    // counts, because the owner declares it.
    ASSERT_EQ(copy->Count(), 3) << "the value, the child and one item";
    EXPECT_EQ(copy->AtQuarvo(2)->GetPVString(1), QStringLiteral("a"));
}

TEST_F(ClassXMLForm, SaveLoadSaveIsIdenticalAndKeepsEveryItem)
{
    auto o = Filled();
    const QString first = o->SaveToClassXMLString();
    auto back = TY_Quarvo::CreateRoot<TYClass_XmlAll>();
    back->LoadFromClassXMLString(first);
    // Equal texts prove only what the form writes. Stream contents, for instance, are "0" in both,
    // so the values are also compared one by one below.
    EXPECT_EQ(back->SaveToClassXMLString(), first);

    EXPECT_EQ(back->GetPVString(1), o->GetPVString(1));  // CR LF, tab, markup and non-ASCII
    EXPECT_EQ(back->GetPVString(10), o->GetPVString(10));
    EXPECT_EQ(back->GetPVByte(2), 200);
    EXPECT_EQ(back->GetPVInt16(3), -32000);
    EXPECT_EQ(back->GetPVInt32(4), -2000000000);
    EXPECT_EQ(back->GetPVWord16(5), 65535);
    EXPECT_EQ(back->GetPVWord32(6), 4000000000u);
    EXPECT_DOUBLE_EQ(back->GetPVReal(7), -1234.5678);
    EXPECT_DOUBLE_EQ(back->GetPVTDateTime(8), 44260.25);
    EXPECT_DOUBLE_EQ(back->GetPVTTime(11), 0.75);
    EXPECT_EQ(back->GetPVUInt64(12), 18446744073709551615ull);
    EXPECT_EQ(back->GetPVString(150), QStringLiteral("ident above 99"));
    EXPECT_EQ(back->GetStreamProperty(9), nullptr);  // stream contents are not carried

    // The mixed collection keeps its classes and order, the plain TY_Quarvo
    // item included; the class of the translation table comes back.
    TY_Quarvo* mixed = back->Mixed();
    ASSERT_EQ(mixed->Count(), 3);
    EXPECT_EQ(&mixed->AtQuarvo(0)->ClassType(), &TYClass_XmlA::QClass);
    EXPECT_EQ(mixed->AtQuarvo(0)->GetPVString(1), QStringLiteral("first"));
    EXPECT_EQ(&mixed->AtQuarvo(1)->ClassType(), &TY_Quarvo::QClass);
    EXPECT_EQ(&mixed->AtQuarvo(2)->ClassType(), &TYClass_MorvelO_Foundations::QClass);
    EXPECT_EQ(mixed->AtQuarvo(2)->GetPVInt32(1), 7);
    // An empty text of a text list is a value, not a gap.
    ASSERT_EQ(back->Strings()->Count(), 3);
    EXPECT_EQ(static_cast<TY_PropertyString*>(back->Strings()->At(1))->Value(), QString());
    // BuildNode creates list items with ident 0, as an Item element carries no ident.
    EXPECT_EQ(back->Strings()->At(2)->Ident, 0);
    EXPECT_EQ(back->GetChild(23)->GetPVString(1), QStringLiteral("node"));
    EXPECT_EQ(&back->GetChild(21)->ClassType(), &TY_Quarvo::QClass);

    // A collection at the root travels alone as well.
    auto root = TY_Quarvo::CreateRoot<TYClass_XmlMixed>();
    // The collection is now the topmost object. LoadFromDocument searches for the element named
    // after the class of the object being loaded, here XmlMixed.
    root->LoadFromClassXMLString(o->Mixed()->SaveToClassXMLString());
    ASSERT_EQ(root->Count(), 3);
    EXPECT_EQ(&root->AtQuarvo(1)->ClassType(), &TY_Quarvo::QClass);
    // SortID is not written to the form, so the 3 has to come from the item's position during
    // loading.
    EXPECT_EQ(root->AtQuarvo(2)->SortID, 3);
}

TEST_F(ClassXMLForm, ElementNamesAttributesAndOrder)
{
    const QString xml = Filled()->SaveToClassXMLString();
    const TQuarvoXmlDocument doc = TQuarvoXmlDocument::ParseText(xml);
    // The document element is the QuarvoClass wrapper; the object itself is its first child
    // element.
    const TQuarvoXmlNode all = doc.DocumentElement().ChildElements().value(0);
    EXPECT_EQ(all.Name(), QStringLiteral("XmlAll"));
    QStringList names;
    for (const TQuarvoXmlAttribute& a : all.Attributes())
        names.append(a.Name);
    // The order follows the numeric ident, which is why P150ST comes after P12W6. WriteItems sorts
    // this way because the first item has a nonzero ident.
    EXPECT_EQ(names, QStringList({"P01ST", "P02BY", "P03IS", "P04IL", "P05WS", "P06WL", "P07FL", "P08DT",
                                  "P09BS", "P10ME", "P11TI", "P12W6", "P150ST"}));
    EXPECT_EQ(all.Attribute(QStringLiteral("P09BS")), QStringLiteral("0"));
    // The fraction .25 of 44260.25 is a quarter of 24 hours, hence 06:00.
    EXPECT_EQ(all.Attribute(QStringLiteral("P08DT")), QStringLiteral("05.03.2021 06:00:00:000"));
    // Line breaks must be written as character references, since an XML parser turns a raw line
    // break inside an attribute into a space.
    EXPECT_TRUE(xml.contains(QStringLiteral("P01ST=\"line one&#13;&#10;line two")));

    QStringList children;
    for (const TQuarvoXmlNode& c : all.ChildElements())
        children.append(c.Name());
    // These are idents 20 to 23 in order. The first and third names lost the prefix; the variant
    // child and the node class never had it and appear in full.
    EXPECT_EQ(children, QStringList({"XmlMixed", "TY_Quarvo", "XmlStrings", "TYOMTest_Node"}));
    QStringList items;
    for (const TQuarvoXmlNode& c : all.ChildElements()[0].ChildElements())
        items.append(c.Name());
    // The third item is a TYClass_MorvelO_Foundations, written under a different name. The round
    // trip test shows that this name leads back to the same class.
    EXPECT_EQ(items, QStringList({"XmlA", "TY_Quarvo", "MorvelO_Actions"}));
    const TQuarvoXmlNode strings = all.ChildElements()[2];
    EXPECT_EQ(strings.Attribute(QStringLiteral("PropertyClass")), QStringLiteral("ST"));
    ASSERT_EQ(strings.ChildElements().size(), 3);
    EXPECT_EQ(strings.ChildElements()[0].Name(), QStringLiteral("Item"));
    EXPECT_EQ(strings.ChildElements()[2].Attribute(QStringLiteral("Value")), QStringLiteral("z"));
}

TEST_F(ClassXMLForm, XmllintAcceptsTheOutput)
{
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    // An absent xmllint fails the test instead of skipping it, so the tool has to be installed
    // where the tests run.
    ASSERT_FALSE(xmllint.isEmpty()) << "xmllint (libxml2-utils) is missing";
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("all.xml"));
    Filled()->SaveToClassXMLFile(file);
    QProcess p;
    p.start(xmllint, {QStringLiteral("--noout"), file});
    // The wait ends after 30 seconds, so a process that hangs fails the test and does not block
    // the run.
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();

    auto back = TY_Quarvo::CreateRoot<TYClass_XmlAll>();
    back->LoadFromClassXMLFile(file);
    EXPECT_EQ(back->GetPVString(150), QStringLiteral("ident above 99"));
}

TEST_F(ClassXMLForm, LineBreaksComeBackAsCRLF)
{
    // The references reach NormalizeLineBreaks as real CR and LF characters. It first reduces each
    // kind of break to LF and then expands it, so two CR LF pairs become two LF and again two
    // pairs, not four breaks.
    const struct {
        const char* attribute;  // as stored
        const char* value;      // as read
    } cases[] = {
        {"a&#13;&#10;b", "a\r\nb"}, {"a&#10;b", "a\r\nb"},
        {"a&#13;b", "a\r\nb"},      {"a&#13;&#10;&#13;&#10;b", "a\r\n\r\nb"},
        {"no break", "no break"},
    };
    for (const auto& c : cases) {
        auto o = TY_Quarvo::CreateRoot<TYClass_Example>();
        o->LoadFromClassXMLString(QStringLiteral("<QuarvoClass><Example P01ST=\"%1\"/></QuarvoClass>")
                                      .arg(QString::fromLatin1(c.attribute)));
        EXPECT_EQ(o->GetPVString(1), QString::fromLatin1(c.value)) << c.attribute;
    }
}

TEST_F(ClassXMLForm, ReadingRules)
{
    // In the row with four attributes none is accepted: P1ST has one digit where two are needed,
    // PxxIL has none, ZZ names no value class, and p01ST starts with a small letter.
    const struct {
        const char* xml;
        const char* text;  // P01ST afterwards
        int number;        // P02IL afterwards
    } cases[] = {
        // The element is found depth-first, its name compared without case.
        {"<Wrapper><other/><EXAMPLE P01ST=\"x\" P02IL=\"5\"/></Wrapper>", "x", 5},
        // An empty attribute, bad ident digits and unknown XML idents are skipped.
        {"<Example P01ST=\"\" P02IL=\"6\"/>", "", 6},
        {"<Example P1ST=\"a\" PxxIL=\"7\" P01ZZ=\"b\" p01ST=\"c\"/>", "", 0},
        // A stored value of another class gives way to the default.
        {"<Example P01IL=\"3\" P02ST=\"8\"/>", "", 0},
        // The first element of the name counts.
        {"<a><Example P01ST=\"first\"/></a><Example P01ST=\"second\"/>", "first", 0},
    };
    for (const auto& c : cases) {
        auto o = TY_Quarvo::CreateRoot<TYClass_Example>();
        // The earlier text shows that a load replaces the whole state: where the document gives no
        // usable P01ST, the result must be empty and not "before".
        o->SetPVString(1, QStringLiteral("before"));
        o->LoadFromClassXMLString(
            QStringLiteral("<QuarvoClass>%1</QuarvoClass>").arg(QString::fromLatin1(c.xml)));
        EXPECT_EQ(o->GetPVString(1), QString::fromLatin1(c.text)) << c.xml;
        EXPECT_EQ(o->GetPVInt32(2), c.number) << c.xml;
    }
}

TEST_F(ClassXMLForm, DefaultsForSkippedValuesAndUnknownClasses)
{
    auto o = Filled();
    o->SetPVTDateTime(8, 0);  // written empty, skipped when read: the declared default returns
    auto back = TY_Quarvo::CreateRoot<TYClass_XmlAll>();
    QString xml = o->SaveToClassXMLString();
    // The space after XmlA matters. Without it the start of XmlAll would match too, the root
    // element would be renamed, and the load would fail for want of its element.
    xml.replace(QStringLiteral("<XmlA "), QStringLiteral("<NoSuchClass "));
    xml.replace(QStringLiteral("</XmlA>"), QStringLiteral("</NoSuchClass>"));
    back->LoadFromClassXMLString(xml);
    // BuildNode ignores an attribute with an empty value, so the property keeps the default set in
    // InitProperties and not the 0 that was saved.
    EXPECT_DOUBLE_EQ(back->GetPVTDateTime(8), 45000.5);
    ASSERT_EQ(back->Mixed()->Count(), 2);  // the unregistered item is skipped
    EXPECT_EQ(&back->Mixed()->AtQuarvo(0)->ClassType(), &TY_Quarvo::QClass);
}

TEST_F(ClassXMLForm, FailuresLeaveTheObjectAsItWas)
{
    auto o = TY_Quarvo::CreateRoot<TYClass_Example>();
    o->SetPVString(1, QStringLiteral("kept"));
    try {
        o->LoadFromClassXMLString(QStringLiteral("<QuarvoClass><Other/></QuarvoClass>"));
        FAIL() << "no error";
    } catch (const EQuarvoError& e) {
        // Raised by LoadFromDocument when no element carries the name of the object's class.
        EXPECT_EQ(e.GDError(), 1631);
    }
    EXPECT_THROW(o->LoadFromClassXMLString(QStringLiteral("<QuarvoClass><Example P01ST=\"x\">")), EXmlError);
    // The text "x" converts before "many" fails. It went into a separate node, and ReloadFrom is
    // not reached, so the object still holds its old text.
    EXPECT_THROW(o->LoadFromClassXMLString(QStringLiteral("<QuarvoClass><Example P01ST=\"x\" P02IL=\"many\"/>"
                                                          "</QuarvoClass>")),
                 EVariantConvertError);
    EXPECT_EQ(o->GetPVString(1), QStringLiteral("kept"));

    // A document that declares an entity (here one 2,000-character entity
    // referenced 2,000 times in an attribute) is refused before any value is
    // expanded.
    const QString growth = QStringLiteral(QUARVO_TESTDATA "/xml/entity-classxml-growth.xml");
    EXPECT_THROW(o->LoadFromClassXMLFile(growth), EXmlError);
    QFile growthFile(growth);
    // Stops the test if the data cannot be read; empty bytes would not exercise the entity check.
    // The three loads matter separately because file, bytes and text enter through different
    // functions.
    ASSERT_TRUE(growthFile.open(QIODevice::ReadOnly));
    const QByteArray growthBytes = growthFile.readAll();
    EXPECT_THROW(o->LoadFromClassXMLVariant(growthBytes), EXmlError);
    EXPECT_THROW(o->LoadFromClassXMLString(QString::fromUtf8(growthBytes)), EXmlError);
    EXPECT_EQ(o->GetPVString(1), QStringLiteral("kept"));

    // File trouble is reported as EQuarvoError with a number for each direction: 3692 for a file
    // that cannot be read, 1709 for one that cannot be written.
    QTemporaryDir dir;
    try {
        o->LoadFromClassXMLFile(dir.filePath(QStringLiteral("missing.xml")));
        FAIL() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 3692);
    }
    try {
        o->SaveToClassXMLFile(dir.filePath(QStringLiteral("no/such/folder.xml")));
        FAIL() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.GDError(), 1709);
    }
    EXPECT_EQ(gStores, 0);

    // A text XML cannot carry (a vertical tab pasted from a word processor)
    // fails the save instead of giving a document no parser reads.
    o->SetPVString(1, QStringLiteral("soft\x0b"
                                     "break"));
    // The literal above is in two parts because a hex escape takes in all hex digits that follow,
    // and the b of "break" is one.
    EXPECT_THROW(o->SaveToClassXMLString(), EXmlError);
    // The failed save must still be balanced: WriteElement calls AfterTGStore in its catch block
    // before it rethrows.
    EXPECT_EQ(gStores, 0);
}

TEST_F(ClassXMLForm, DebugDumpGoesToTheTemporaryFolder)
{
    QTemporaryDir dir;
    // Remembering whether the variable existed allows an exact restore, since qgetenv returns
    // empty bytes both for an unset and for an empty variable.
    const bool had = qEnvironmentVariableIsSet("TMPDIR");
    const QByteArray old = qgetenv("TMPDIR");
    qputenv("TMPDIR", dir.path().toLocal8Bit());
    auto o = TY_Quarvo::CreateRoot<TYClass_Example>();
    o->SetPVString(1, QStringLiteral("dump"));
    o->DebugXML(QStringLiteral("_1"));
    // The environment belongs to the whole process, so the old state returns right after the dump
    // and later tests see their usual temporary folder.
    if (had)
        qputenv("TMPDIR", old);
    else
        qunsetenv("TMPDIR");
    auto back = TY_Quarvo::CreateRoot<TYClass_Example>();
    // The file name uses the full class name followed by the suffix, unlike the element name
    // inside, which drops the prefix.
    back->LoadFromClassXMLFile(dir.filePath(QStringLiteral("TYClass_Example_1.XML")));
    EXPECT_EQ(back->GetPVString(1), QStringLiteral("dump"));
}

TEST_F(ClassXMLForm, StreamAndVariantForms)
{
    auto o = TY_Quarvo::CreateRoot<TYClass_Example>();
    o->SetPVString(1, QStringLiteral("\u00e4"));
    TQuarvoStream s;
    // Foreign bytes in front show that saving writes at the current position and that loading
    // parses from there; starting at 0 would hand "junk" to the parser.
    s.WriteBuffer("junk", 4);
    const qint64 start = s.Position();
    o->SaveToClassXMLStream(s);
    s.SetPosition(start);
    auto back = TY_Quarvo::CreateRoot<TYClass_Example>();
    back->LoadFromClassXMLStream(s);
    EXPECT_EQ(back->GetPVString(1), QStringLiteral("\u00e4"));
    // LoadFromClassXMLStream takes everything up to the end as one document, so nothing can follow
    // it in the same stream.
    EXPECT_EQ(s.Position(), s.Size());

    auto fromBytes = TY_Quarvo::CreateRoot<TYClass_Example>();
    fromBytes->LoadFromClassXMLVariant(s.Bytes().mid(start));
    EXPECT_EQ(fromBytes->GetPVString(1), QStringLiteral("\u00e4"));
}

// A class with an XML form of its own.
class TYClass_OwnXml : public TY_Quarvo {
    QUARVO_CLASS(TYClass_OwnXml, TY_Quarvo)
    void TYStoreXML(TQuarvoXmlNode& ParentNode, TQuarvoXmlNode& Node) override
    {
        // An override adds its element to the parent and returns it through Node; the base leaves
        // Node empty and adds nothing.
        Node = ParentNode.AddElement(QStringLiteral("own"));
        Node.SetAttribute(QStringLiteral("v"), QStringLiteral("\u00e4"));
    }
};
QUARVO_CLASS_IMPL(TYClass_OwnXml)

TEST_F(ClassXMLForm, OwnXmlFormAndItsDeclarations)
{
    auto o = TY_Quarvo::CreateRoot<TYClass_OwnXml>();
    EXPECT_EQ(o->SaveToXMLString(), QStringLiteral("<?xml version=\"1.0\"?>\n<own v=\"\u00e4\"/>\n"));
    // The encoding name only replaces the declaration in the finished text. The result is still a
    // QString, so the caller has to encode it to match.
    EXPECT_EQ(o->SaveToXMLString(QStringLiteral("ISO-8859-1")),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<own v=\"\u00e4\"/>\n"));
    TQuarvoStream s;
    o->SaveToXMLStream(s);
    // The stream form holds UTF-8 bytes, so the one character of the attribute becomes the two
    // bytes C3 A4.
    EXPECT_EQ(s.Bytes(), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<own v=\"\xC3\xA4\"/>\n"));

    // The collection form calls every child's own form in list order.
    auto list = TY_Quarvo::CreateRoot<TY_Quarvo>();
    list->Insert(TY_Quarvo::CreateRoot<TYClass_OwnXml>());
    list->Insert(TY_Quarvo::CreateRoot<TYClass_OwnXml>());
    TQuarvoXmlDocument doc;
    TQuarvoXmlNode root = doc.DocumentNode().AddElement(QStringLiteral("r"));
    // Called on the list with a parent element, this adds the children's elements directly under
    // r, with none for the list itself.
    list->TYStoreXMLCollection(root);
    EXPECT_EQ(root.ChildElements().size(), 2);
    // The base writes nothing.
    EXPECT_EQ(TY_Quarvo::CreateRoot<TY_Quarvo>()->SaveToXMLString(),
              QStringLiteral("<?xml version=\"1.0\"?>\n"));
}

}  // namespace
