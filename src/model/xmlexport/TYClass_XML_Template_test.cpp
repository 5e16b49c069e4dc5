// The template model: defaults, validity, key pairs, the key-list database
// settings, copies, and the configuration stream in its current and its
// 8-bit form.
#include "model/xmlexport/XmlExportTestSupport.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoCodePages.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ValidInfo.h"
#include "core/testsupport/LegacyStreamWriter.h"

#include <QDir>
#include <QFile>

using namespace XmlExportTest;

namespace {

// Fixture for the tests below. GoogleTest builds a new object per test, so FDir is a fresh
// directory each time and QTemporaryDir deletes it with its files afterwards. Doc and Root() come
// from the XmlFixture base.
class XmlTemplate : public XmlFixture {
protected:
    // A configuration with something in every part, umlauts included.
    QuarvoPtr<TYClass_XML_TemplateConfig> Filled()
    {
        // The load tests rely on the order built here: document 0 is "Bohrung Süd" and document 1
        // "Zweite", and under the first root sub-node 0 is "Größe" and sub-node 1 "Proben".
        // Inserting something in between shifts the indices they use. The raw pointers point into
        // config, which the caller receives and must keep alive.
        auto config = TY_Quarvo::CreateRoot<TYClass_XML_TemplateConfig>();
        auto* doc = config->GetXML_Documents()->AddClassToCollection<TYClass_XML_Document>();
        // The umlauts and ß used in this configuration all have an 8-bit form, ü being 0xFC. The
        // version 1 test needs that: a character without one could not survive the narrow stream,
        // and the comparison after loading would fail.
        doc->SetDisplayName(QStringLiteral("Bohrung Süd"));
        doc->SetOTDescriptor(QStringLiteral("BOH"));
        doc->SetPostProcXSLT(QStringLiteral("C:\\Vorlagen\\Übersicht.xsl"));
        // The default is true. A value that differs from the default is what shows that a setting
        // was really written and read; a lost default would still compare equal.
        doc->SetWriteBOM(false);
        doc->GetKeyListConfig()->SetKeyTableName(QStringLiteral("Schlüssel"));
        TYClass_XML_Node* root = doc->GetRootNode();
        root->SetTagName(QStringLiteral("Bohrung"));
        TYClass_XML_Node* n = root->AddSubNode(QStringLiteral("Größe"));
        n->SetNodeText(QStringLiteral("äöü"));
        n->AddAttribute(QStringLiteral("art"), QStringLiteral("ß"));
        n->XML_TransformItem()->SetTransformType(Transform_Simple);
        n->XML_TransformItem()->XML_TransformItem_Simple()->GetInternalTransformNodes()->AddTransformNode(
            QStringLiteral("Ä"), QStringLiteral("AE"));
        TYClass_XML_Node* t = root->AddSubNode(QStringLiteral("Proben"));
        t->XML_TransformItem()->SetTransformType(Transform_Table);
        // Again not the default, which is gt_multiplySubnodes; the reload test reads this value
        // back by itself.
        t->XML_TransformItem()->XML_TransformItem_Table()->SetGeneratorType(gt_multiplyMyself);
        t->XML_TransformItem()->XML_TransformItem_Table()->SetCheckRecordCount(true);
        // An item holds the settings of its different kinds side by side. The query here and the
        // coordinate option below are filled although the kind in use is Transform_Table.
        auto* q = t->XML_TransformItem()
                      ->XML_TransformItem_SLQ()
                      ->XML_TransformItem_SingleLayerQuerys()
                      ->AddClassToCollection<TYClass_XML_TransformItem_SingleLayerQuery>();
        q->SetSingleCondition(QStringLiteral("mS"));
        q->SetDestKey(QStringLiteral("Mittelsand"));
        t->XML_TransformItem()->XML_TransformItem_Coord()->SetZCoordOption(zco_use2D);
        // The second document has just a name. It brings the count to 2, which the refused-load
        // test checks for.
        config->GetXML_Documents()->AddClassToCollection<TYClass_XML_Document>()->SetDisplayName(
            QStringLiteral("Zweite"));
        return config;
    }
    QTemporaryDir FDir;
};

}  // namespace

TEST_F(XmlTemplate, DefaultsOfNewObjects)
{
    // A node made without a document around it already has its transform item and the settings
    // objects of the kinds, so the getters can be chained without null checks.
    auto node = TY_Quarvo::CreateRoot<TYClass_XML_Node>();
    EXPECT_EQ(node->TagName(), GetResString(1042));
    EXPECT_EQ(node->Kind(), Transform_Nothing);
    EXPECT_TRUE(node->XML_TransformItem()->UseForExport());
    EXPECT_EQ(node->XML_TransformItem()->XML_TransformItem_Table()->GeneratorType(), gt_multiplySubnodes);
    EXPECT_EQ(node->XML_TransformItem()->XML_TransformItem_Table()->SourceTableType(), stt_QuarvoTable);
    EXPECT_EQ(node->XML_TransformItem()->XML_TransformItem_Simple()->ItemListType(), ilt_Internal);
    EXPECT_EQ(node->XML_TransformItem()->XML_TransformItem_TreeMatch()->Separator(), QStringLiteral(","));
    EXPECT_EQ(node->XML_TransformItem()->XML_TransformItem_Coord()->ZCoordOption(), zco_Use3D);
    EXPECT_EQ(Doc->DefaultFileExtension(), QStringLiteral("xml"));
    EXPECT_TRUE(Doc->WriteBOM());
    // A new document already has table type 1 marked for loading. Registering 19 adds a second
    // bit, while 256 adds none and raises nothing, so the count goes from 1 to 2 and stays there.
    EXPECT_EQ(Doc->TabsetToLoad.count(), 1u);
    EXPECT_TRUE(Doc->TabsetToLoad.test(1));
    Doc->RegisterNeededTableType(19);
    Doc->RegisterNeededTableType(256);
    EXPECT_EQ(Doc->TabsetToLoad.count(), 2u);
    EXPECT_EQ(TransformItemTypeText(Transform_Coord), GetResString(8226));
    EXPECT_EQ(TransformItemTypeImage(Transform_TreeMatch), 127);
}

// A name XML does not allow is refused before any object is exported.
TEST_F(XmlTemplate, TagAndAttributeNamesMustBeXmlNames)
{
    struct TCase {
        const char* Name;
        bool Valid;
    };
    // A colon is accepted between two name parts, as in "gml:pos", but "ns:" and ":x" lack one
    // side. Letters beyond ASCII are valid, a leading digit is not.
    const TCase cases[] = {{"Bohrung", true}, {"gml:pos", true},  {"_a-1.b", true}, {"Größe", true},
                           {"", false},       {"bad tag", false}, {"1x", false},    {"a<b", false},
                           {"ns:", false},    {":x", false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // New documents for each case, with the root named "root", leave the name under test as
        // the one thing that changes between cases. The sub-node starts as "ok" and is renamed, so
        // the bad name goes in through the setter, which accepts it; the refusal comes from
        // CheckClassValid.
        auto doc = TY_Quarvo::CreateRoot<TYClass_XML_Document>();
        doc->GetRootNode()->SetTagName(QStringLiteral("root"));
        doc->GetRootNode()->AddSubNode(QStringLiteral("ok"))->SetTagName(QString::fromUtf8(c.Name));
        TTY_ValidInfo info;
        EXPECT_EQ(doc->CheckClassValid(info, true), c.Valid);
        if (!c.Valid) EXPECT_EQ(info.ErrorNumber, 5726);
        auto attr = TY_Quarvo::CreateRoot<TYClass_XML_Document>();
        attr->GetRootNode()->SetTagName(QStringLiteral("root"));
        attr->GetRootNode()->AddAttribute(QString::fromUtf8(c.Name), QStringLiteral("v"));
        TTY_ValidInfo attrInfo;
        EXPECT_EQ(attr->CheckClassValid(attrInfo, true), c.Valid);
    }
}

TEST_F(XmlTemplate, KeyPairLookups)
{
    auto list = TY_Quarvo::CreateRoot<TYClass_XML_TransformNodes>();
    list->AddTransformNode(QStringLiteral("b"), QStringLiteral("B1"));
    list->AddTransformNode(QStringLiteral("a"), QStringLiteral("A1"));
    list->AddTransformNode(QStringLiteral("b"), QStringLiteral("B2"));
    list->AddTransformNode(QStringLiteral("B"), QStringLiteral("upper"));
    // TryTransform returns the first match in list order: "b" was added with B1 and later with B2,
    // so B1 wins. A key that is not found gives an empty string.
    EXPECT_EQ(list->TryTransform(QStringLiteral("b")), QStringLiteral("B1"));
    EXPECT_EQ(list->TryTransform(QStringLiteral("B")), QStringLiteral("upper")) << "case-sensitive";
    EXPECT_EQ(list->TryTransform(QString()), QString());
    // By code, "B" (66) comes before "a" (97) and "b" (98). The sort must be stable: B1 has to
    // stay ahead of B2, or lookups of "b" would change their answer after sorting.
    list->SortBySourceKey();
    QStringList order;
    for (int i = 0; i < list->Count(); ++i)
        order << list->Node(i)->DestKey();
    EXPECT_EQ(order, QStringList({QStringLiteral("upper"), QStringLiteral("A1"), QStringLiteral("B1"),
                                  QStringLiteral("B2")}))
        << "by character code, equal keys in their order";
    // FindSorted is asked after SortBySourceKey and gives the first of several equal keys, the
    // same answer TryTransform gave on the unsorted list.
    EXPECT_EQ(list->FindSorted(QStringLiteral("b")), QStringLiteral("B1"));
    EXPECT_EQ(list->FindSorted(QStringLiteral("c")), QString());
    // The row is appended, not sorted in: node 0 is still "B" below. The list is therefore out of
    // order from here on, and the lookup goes through TryTransform.
    list->AddTransformNode(QString(), QStringLiteral("empty"));
    EXPECT_EQ(list->TryTransform(QString()), QStringLiteral("empty")) << "a row with an empty source key";
    EXPECT_EQ(list->Node(0)->GetUserClassName(), QStringLiteral("B --> upper"));

    TYClass_XML_Node* n = Root()->AddSubNode(QStringLiteral("n"));
    // Setting an attribute name a second time replaces its content instead of adding a row, so the
    // node never gets two attributes called "x" this way.
    n->SetAttributContent(QStringLiteral("x"), QStringLiteral("1"));
    n->SetAttributContent(QStringLiteral("x"), QStringLiteral("2"));
    ASSERT_EQ(n->XML_Attributes()->Count(), 1);
    EXPECT_EQ(n->XML_Attributes()->Attribute(0)->Content(), QStringLiteral("2"));
}

TEST_F(XmlTemplate, KeyListsFromTheKeyListDatabase)
{
    // An empty file is enough, because the reader set below answers in place of a database. It has
    // to exist, though: a missing file is reported as an error before reading, as the end of this
    // test shows.
    const QString file = FDir.filePath(QStringLiteral("keys.mdb"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    struct TRead {
        QStringList Args;
    } read;
    bool fail = false;
    // The reader is set on the class, not on one configuration, so it stays in force until
    // replaced. It records its arguments and, once fail is set, throws as a failing database
    // would.
    TYClass_XML_KeyListConfig::SetKeyListReader([&](const QString& db, const QString& table,
                                                    const QString& src, const QString& dst,
                                                    const QString& listField, const QString& desc) {
        read.Args = {db, table, src, dst, listField, desc};
        if (fail) throw EQuarvoError::CreateStr(QStringLiteral("no such table KEYS"));
        // Handed over as z, a on purpose: finding "a" at node 0 later proves that the list is
        // sorted after reading.
        return std::vector<TXmlKeyPair>{{QStringLiteral("z"), QStringLiteral("Z")},
                                        {QStringLiteral("a"), QStringLiteral("A")}};
    });
    TYClass_XML_KeyListConfig* config = Doc->GetKeyListConfig();
    config->SetDBFileName(file);
    config->SetKeyTableName(QStringLiteral("KEYS"));
    config->SetFld_SourceKey(QStringLiteral("SRC"));
    config->SetFld_DestKey(QStringLiteral("DST"));
    config->SetFld_ListDescriptor(QStringLiteral("LIST"));
    TYClass_XML_Node* n = Root()->AddSubNode(QStringLiteral("n"));
    n->XML_TransformItem()->SetTransformType(Transform_Simple);
    TYClass_XML_TransformItem_Simple* simple = n->XML_TransformItem()->XML_TransformItem_Simple();
    simple->SetItemListType(ilt_LinkedDBTable);
    // The apostrophe must reach the reader unchanged. The configuration passes plain values, so
    // any quoting for a query is left to the reader.
    simple->SetKeyListDescriptor(QStringLiteral("O'Brien"));
    simple->InitRuntimeTransformNodes(true);
    EXPECT_EQ(read.Args,
              QStringList({file, QStringLiteral("KEYS"), QStringLiteral("SRC"), QStringLiteral("DST"),
                           QStringLiteral("LIST"), QStringLiteral("O'Brien")}));
    ASSERT_EQ(simple->GetTransformNodesForUse()->Count(), 2);
    EXPECT_EQ(simple->GetTransformNodesForUse()->Node(0)->SourceKey(), QStringLiteral("a")) << "sorted";
    EXPECT_TRUE(simple->GetTransformNodesForUse()->IsLinkedList());
    EXPECT_FALSE(simple->GetInternalTransformNodes()->IsLinkedList());
    // The reader would deliver its two pairs again, so a count of 2 shows that a filled list is
    // left alone.
    simple->InitRuntimeTransformNodes(true);
    EXPECT_EQ(simple->GetTransformNodesForUse()->Count(), 2) << "a filled list is not read again";

    // The errors, raised only when asked for.
    TYClass_XML_TransformNodes* list = simple->RuntimeNodes();
    // Calls PrepareRuntimeNodes directly, past the check for a filled list: the list still holds
    // two pairs, yet the reader is asked again.
    const auto errorOf = [&](bool Raise) {
        return QuarvoErrorLinesOf([&] { config->PrepareRuntimeNodes(*list, QStringLiteral("L"), Raise); });
    };
    fail = true;
    // The raised text is the reader's own message followed by resource 8289 on a new line.
    EXPECT_EQ(errorOf(true).join(QLatin1Char('\n')),
              QStringLiteral("no such table KEYS\r\n") + GetResString(8289));
    EXPECT_TRUE(errorOf(false).isEmpty());
    // The two pairs read earlier are gone: a failed read leaves an empty list, not the old keys.
    EXPECT_EQ(list->Count(), 0);
    // Two reads have failed by now, but there is one entry: the raised failure went to the caller
    // alone, the silent one into the document's errors.
    ASSERT_EQ(Doc->ExportErrors()->Count(), 1) << "not raised, the table is named in the template's errors";
    EXPECT_TRUE(
        Doc->ExportErrors()->Error(0)->Description().startsWith(QStringLiteral("KEYS: no such table KEYS")));
    fail = false;
    config->SetFld_DestKey(QString());
    EXPECT_EQ(errorOf(true), QStringList(GetResStringFmt(8288, {GetResString(8286)})));
    // The target field is still empty here, yet the missing file is what gets reported, so the
    // file is checked before the field names. With no file name at all, further down, neither
    // check raises anything.
    config->SetDBFileName(FDir.filePath(QStringLiteral("missing.mdb")));
    EXPECT_EQ(errorOf(true),
              QStringList(GetResStringFmt(3692, {FDir.filePath(QStringLiteral("missing.mdb"))})));
    EXPECT_TRUE(errorOf(false).isEmpty());
    config->SetDBFileName(QString());
    EXPECT_TRUE(errorOf(true).isEmpty()) << "no database: no list";
    // The reader refers to local variables of this test, so it must be removed before they go out
    // of scope; a later call would use dead references.
    TYClass_XML_KeyListConfig::SetKeyListReader(nullptr);
}

TEST_F(XmlTemplate, ACopyOfAPreparedTemplateIsPrepared)
{
    // The table types and external table names are gathered on the document while it is prepared.
    // CreateCopy has to carry them along, or the copy would not know which tables to load.
    Doc->RegisterNeededTableType(9);
    Doc->ExternalTableNames << QStringLiteral("EXT1");
    auto made = Doc->CreateCopy();
    // made owns the copy; this pointer is just a typed view of it and is valid as long as made
    // lives.
    auto* copy = static_cast<TYClass_XML_Document*>(made.get());
    EXPECT_EQ(copy->TabsetToLoad, Doc->TabsetToLoad);
    EXPECT_EQ(copy->ExternalTableNames, QStringList(QStringLiteral("EXT1")));
    EXPECT_NE(copy->LocObj(), Doc->LocObj()) << "each copy has its own object";
    EXPECT_FALSE(copy->HasError());
}

TEST_F(XmlTemplate, OptimizeMemoryEmptiesTheKindsNotInUse)
{
    TYClass_XML_Node* n = Root()->AddSubNode(QStringLiteral("n"));
    TYClass_XML_Attribute* a = n->AddAttribute(QStringLiteral("a"));
    TYClass_XML_TransformItem* item = a->TransformItem();
    item->SetTransformType(Transform_Macro);
    item->XML_TransformItem_Macro()->SetMacroText(QStringLiteral("$A$"));
    item->XML_TransformItem_Simple()->GetInternalTransformNodes()->AddTransformNode(QStringLiteral("x"),
                                                                                    QStringLiteral("y"));
    item->XML_TransformItem_SLQ()
        ->XML_TransformItem_SingleLayerQuerys()
        ->AddClassToCollection<TYClass_XML_TransformItem_SingleLayerQuery>();
    // The node's own kind is still Transform_Nothing, so this macro text belongs to a kind not in
    // use and must go, while the attribute's macro text stays because its kind is Transform_Macro.
    n->XML_TransformItem()->XML_TransformItem_Macro()->SetMacroText(QStringLiteral("$OWN$"));
    // Called once on the root, it reaches down to the sub-node and on to that node's attribute.
    Root()->OptimizeMemory();
    EXPECT_EQ(item->XML_TransformItem_Macro()->MacroText(), QStringLiteral("$A$")) << "the kind in use stays";
    EXPECT_EQ(item->XML_TransformItem_Simple()->GetInternalTransformNodes()->Count(), 0);
    EXPECT_EQ(item->XML_TransformItem_SLQ()->XML_TransformItem_SingleLayerQuerys()->Count(), 0);
    EXPECT_EQ(n->XML_TransformItem()->XML_TransformItem_Macro()->MacroText(), QString())
        << "the sub-node's item is cleaned by its parent";
    EXPECT_EQ(Root()->XML_TransformItem()->TransformType(), Transform_Nothing);
}

TEST_F(XmlTemplate, FieldNamesOfTheEnclosingGenerator)
{
    TYClass_XML_Node* litho = Root()->AddSubNode(QStringLiteral("Litho"));
    litho->XML_TransformItem()->SetTransformType(Transform_LithoSEP3);
    TYClass_XML_Node* inner = litho->AddSubNode(QStringLiteral("Rock"));
    // The old entry shows that the list is replaced, not extended, when an enclosing generator is
    // found. The names come from the parent "Litho"; the inner node itself has no kind set.
    QStringList names{QStringLiteral("old")};
    inner->XML_TransformItem()->GetPossibleFieldNames(names);
    EXPECT_EQ(names, QStringList({QStringLiteral("[ROCKNAME]"), QStringLiteral("[PERCENTAGE]"),
                                  QStringLiteral("[ROCKCOLOR]")}));
    TYClass_XML_Node* table = Root()->AddSubNode(QStringLiteral("T"));
    table->XML_TransformItem()->SetTransformType(Transform_Table);
    table->XML_TransformItem()->XML_TransformItem_Table()->SetSourceTable(QStringLiteral("PIPES"));
    QStringList fields;
    // Here the names follow from the parent's source table PIPES, asked from a new child.
    table->AddSubNode(QStringLiteral("x"))->XML_TransformItem()->GetPossibleFieldNames(fields);
    EXPECT_EQ(fields,
              QStringList({QStringLiteral("PRJ_ID"), QStringLiteral("LOCID"), QStringLiteral("TOURID"),
                           QStringLiteral("ELBEG"), QStringLiteral("ELEND")}));
    // The root has no enclosing node, so nothing is found and the caller's list stays untouched.
    QStringList none{QStringLiteral("kept")};
    Root()->XML_TransformItem()->GetPossibleFieldNames(none);
    EXPECT_EQ(none, QStringList(QStringLiteral("kept")));
}

TEST_F(XmlTemplate, AConfigurationReloadsEqual)
{
    auto config = Filled();
    const QByteArray bytes = QuarvoStreamBytes(*config);
    // Four bytes precede the 39 characters of the identifier, so the two version bytes stand at 4
    // + 39 = 43 and 44.
    EXPECT_EQ(bytes.mid(4, 39), QByteArray("Quarvo20-QuarvoXMLTemplateConfiguration"));
    EXPECT_EQ(bytes.mid(43, 2), QByteArray("\x03\x03", 2));
    auto loaded = QuarvoLoadedFromBytes<TYClass_XML_TemplateConfig>(bytes);
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(config.get()));
    TYClass_XML_Document* doc = loaded->GetXML_Documents()->FindDocument(QStringLiteral("Bohrung Süd"));
    ASSERT_TRUE(doc);
    // Sub-node 1 is "Proben", whose generator type was set to something other than the default.
    EXPECT_EQ(doc->GetRootNode()->SubNode(1)->XML_TransformItem()->XML_TransformItem_Table()->GeneratorType(),
              gt_multiplyMyself);

    // One template in a file of its own, named after the file when imported.
    const QString file = FDir.filePath(QStringLiteral("Meine Vorlage.YXT"));
    doc->SaveQuarvoClassToFile(file);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray single = f.readAll();
    // A single template has its own identifier and version: 34 characters from offset 4, then two
    // bytes of 1 at offset 38.
    EXPECT_EQ(single.mid(4, 34), QByteArray("Quarvo20-QuarvoXMLDocumentTemplate"));
    EXPECT_EQ(single.mid(38, 2), QByteArray("\x01\x01", 2));
    TYClass_XML_Document* imported = loaded->GetXML_Documents()->ImportDocumentFile(file);
    // The name stored in the file is "Bohrung Süd"; the import replaces it with the file name
    // without its extension, while the content, such as the node text, comes from the stream.
    EXPECT_EQ(imported->DisplayName(), QStringLiteral("Meine Vorlage"));
    EXPECT_EQ(imported->GetRootNode()->SubNode(0)->NodeText(), QStringLiteral("äöü"));
}

TEST_F(XmlTemplate, AVersionOneConfigurationKeepsItsUmlauts)
{
    auto config = Filled();
    // Turns the current stream into its version 1 form, with 8-bit texts and both version bytes
    // set to 1.
    const QByteArray version1 = TLegacyStreamWriter(QuarvoStreamBytes(*config)).Written(char(1), char(1));
    // The literal is split because a hex escape takes in all hex digits that follow: "\xFCd" in
    // one piece would be read as a single escape.
    ASSERT_TRUE(version1.contains("Bohrung S\xFC"
                                  "d"))
        << "8-bit texts";
    auto loaded = QuarvoLoadedFromBytes<TYClass_XML_TemplateConfig>(version1);
    // The encoding is state shared by all streams. If it stayed narrow after an old file, the next
    // load of a current one would misread its texts.
    EXPECT_EQ(StreamStringEncoding(), sse_UTF16) << "the wide mode comes back";
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(config.get()));
    EXPECT_EQ(loaded->GetXML_Documents()->Document(0)->GetRootNode()->SubNode(0)->TagName(),
              QStringLiteral("Größe"));
    // A truncated version-1 stream raises; the wide mode comes back as well.
    auto broken = TY_Quarvo::CreateRoot<TYClass_XML_TemplateConfig>();
    // Cutting off three bytes makes the load fail near its end, when the 8-bit mode is already
    // switched on, so the restoring has to work on the error path too.
    TQuarvoStream s(version1.left(version1.size() - 3));
    EXPECT_ANY_THROW(broken->LoadQuarvoClassFromStream(s));
    EXPECT_EQ(StreamStringEncoding(), sse_UTF16);
}

TEST_F(XmlTemplate, AnotherIdentifierOrANewerVersionIsRefused)
{
    const QByteArray good = QuarvoStreamBytes(*Filled());
    QByteArray other = good;
    // Offset 4 is the first character of the identifier, and 43 below is the first version byte,
    // raised from 3 to 4.
    other[4] = 'X';
    QByteArray newer = good;
    newer[43] = 4;
    for (const QByteArray& bytes : {other, newer}) {
        // The target is filled beforehand, so a load that cleared it before checking the header
        // would show as a count other than 2.
        auto config = Filled();
        TQuarvoStream s(bytes);
        EXPECT_ANY_THROW(config->LoadQuarvoClassFromStream(s));
        EXPECT_EQ(config->GetXML_Documents()->Count(), 2) << "the configuration stays as it was";
    }
}

TEST_F(XmlTemplate, TheEditingTreeShowsTheSettingsOfTheKindInUse)
{
    EXPECT_EQ(Doc->TreeChildren(), (QList<TY_Quarvo*>{Doc->GetKeyListConfig(), Root()}));
    TYClass_XML_Node* n = Root()->AddSubNode(QStringLiteral("n"));
    // The order counts: the node's own item, then its attributes, then the sub-nodes.
    EXPECT_EQ(Root()->TreeChildren(),
              (QList<TY_Quarvo*>{Root()->XML_TransformItem(), Root()->XML_Attributes(), n}));
    TYClass_XML_TransformItem* item = n->XML_TransformItem();
    EXPECT_TRUE(item->TreeChildren().isEmpty()) << "nothing for Transform_Nothing";
    item->SetTransformType(Transform_Simple);
    TYClass_XML_TransformItem_Simple* simple = item->XML_TransformItem_Simple();
    EXPECT_EQ(item->TreeChildren(), QList<TY_Quarvo*>{simple});
    EXPECT_EQ(simple->TreeChildren(), QList<TY_Quarvo*>{simple->GetInternalTransformNodes()});
    simple->SetItemListType(ilt_LinkedDBTable);
    // The list shown follows the list type, and here the linked list appears even though it is
    // empty. The coordinate settings below differ: their list appears once it has a row.
    EXPECT_EQ(simple->TreeChildren(), QList<TY_Quarvo*>{simple->RuntimeNodes()});
    item->SetTransformType(Transform_Coord);
    TYClass_XML_TransformItem_Coord* coord = item->XML_TransformItem_Coord();
    EXPECT_TRUE(coord->TreeChildren().isEmpty()) << "an empty runtime list is not shown";
    coord->RuntimeNodes()->AddTransformNode(QStringLiteral("a"), QStringLiteral("b"));
    EXPECT_EQ(coord->TreeChildren(), QList<TY_Quarvo*>{coord->RuntimeNodes()});
    item->SetTransformType(Transform_LayerGenerator);
    EXPECT_TRUE(item->TreeChildren().isEmpty());
}
