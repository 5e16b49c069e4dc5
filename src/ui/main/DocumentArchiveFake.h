// A document archive for the tests of the object manager: documents and
// folders built by the test, registered while the fake lives.
#pragma once

#include "core/legacy/SignRecords.h"
#include "ui/main/YOM_DocumentArchive.h"

#include <QHash>

#include <functional>
#include <memory>
#include <vector>

namespace MainTest {

// Answers the archive calls of the object manager from data that a test builds in memory. The
// archive registers itself when it is constructed and takes itself out again when destroyed, so it
// has to live as long as the code under test may ask for it. That code first gets an empty
// document set and then has it read, at which point the Fill callback adds documents and a folder
// tree. A set owns its documents, and the tree nodes only point to them. Single documents are
// built from the text records a test files under an ID.
class FakeDocument : public IADCDocumentItem {
public:
    qint32 Id = 0;
    QString Name;
    QString Type;
    bool ReadOnly = false;
    bool Null = false;
    bool Map = false;
    bool DocumentList = false;
    double DateTime = 0;
    qint64 Size = 0;
    QString LinkDatabase;
    // Counts the calls of ClearData, so a test can see whether the data was dropped and how often.
    int Cleared = 0;

    qint32 ADC_ID() const override { return Id; }
    QString ADC_NAME() const override { return Name; }
    QString ADC_TYPE() const override { return Type; }
    double ADC_DATETIME() const override { return DateTime; }
    void SetADC_DATETIME(double Value) override { DateTime = Value; }
    qint64 ADC_SIZE() const override { return Size; }
    void SetADC_SIZE(qint64 Value) override { Size = Value; }
    QString ADCLink_DatabaseName() const override { return LinkDatabase; }
    bool IsNULL() const override { return Null; }
    bool IsADCL() const override { return DocumentList; }
    // The case of the type does not matter here: "pdf" counts as "PDF". Whether a document is a
    // map or a list is set by its own flag, not by the type.
    bool IsPDF() const override { return Type.compare(QLatin1String("PDF"), Qt::CaseInsensitive) == 0; }
    bool IsRTF() const override { return Type.compare(QLatin1String("RTF"), Qt::CaseInsensitive) == 0; }
    bool IsRUZAMap() const override { return Map; }
    bool IsReadOnly() const override { return ReadOnly; }
    // Gives documents with different IDs different images: ID 7 has image 307.
    qint32 GetTreeViewImageIndex() const override { return 300 + Id; }
    QString GetDocumentTypeName() const override { return Type + QStringLiteral(" document"); }
    void ClearData() override { ++Cleared; }
    void UnLoadData() override {}
    void UnPrepareData() override {}
};

class FakeStructureNode : public IADCStructureNode {
public:
    TADC_TreeEntryType Type = AdcTet_Folder;
    QString Name;
    // Not owned. The document must outlive the node; it is null for a folder.
    FakeDocument* Item = nullptr;
    bool AutoFolder = false;
    bool ReadOnly = false;
    // The nodes are held by pointer, so the references that Folder and Document return stay valid
    // when the vector grows.
    std::vector<std::unique_ptr<FakeStructureNode>> Children;

    FakeStructureNode& Folder(const QString& FolderName, bool Auto = false)
    {
        auto node = std::make_unique<FakeStructureNode>();
        node->Name = FolderName;
        node->AutoFolder = Auto;
        Children.push_back(std::move(node));
        return *Children.back();
    }
    // The node's own name stays empty; the document's name is found only through its item.
    FakeStructureNode& Document(FakeDocument& Document)
    {
        auto node = std::make_unique<FakeStructureNode>();
        node->Type = AdcTet_Document;
        node->Item = &Document;
        Children.push_back(std::move(node));
        return *Children.back();
    }

    TADC_TreeEntryType NodeType() const override { return Type; }
    QString NodeName() const override { return Name; }
    qint32 DocumentID() const override { return Item ? Item->Id : 0; }
    IADCDocumentItem* DocumentItem() const override { return Item; }
    int ChildCount() const override { return int(Children.size()); }
    IADCStructureNode* Child(int Index) const override { return Children.at(size_t(Index)).get(); }
    qint32 ImageIndex() const override { return Type == AdcTet_Folder ? 129 : 228; }
    bool IsReadOnly() const override { return ReadOnly; }
    bool AddsToPhysicalFolderOnly() const override { return AutoFolder; }
    // Appends the document IDs depth first, in the order of the children. The result tells whether
    // this call added something, so a list that already holds two IDs and gets none from an empty
    // folder gives false.
    bool GetFolderDocumentsList(QStringList& List, bool YGFOnly) const override
    {
        const qsizetype before = List.size();
        for (const auto& child : Children) {
            if (child->Item && (!YGFOnly || IsGraphicFileExt(child->Item->Type)))
                List << QString::number(child->Item->Id);
            // The result of the inner call can be ignored, because the size comparison below also
            // covers what the subfolders added.
            if (child->Type == AdcTet_Folder) child->GetFolderDocumentsList(List, YGFOnly);
        }
        return List.size() > before;
    }
    QString GetADCFinderID() const override { return Item ? QStringLiteral("F%1").arg(Item->Id) : Name; }
};

class FakeDocumentsOfObject : public IADCDocumentsOfObject {
public:
    std::vector<std::unique_ptr<FakeDocument>> Documents;
    // Declared after Documents and so destroyed before them: the nodes go before what they point
    // to.
    std::unique_ptr<FakeStructureNode> RootNode = std::make_unique<FakeStructureNode>();

    // Only puts the document into the set. To appear in the tree it must also be added to a node
    // with Document.
    FakeDocument& Add(qint32 Id, const QString& Name, const QString& Type)
    {
        auto document = std::make_unique<FakeDocument>();
        document->Id = Id;
        document->Name = Name;
        document->Type = Type;
        Documents.push_back(std::move(document));
        return *Documents.back();
    }
    int DocumentCount() const override { return int(Documents.size()); }
    IADCDocumentItem* Document(int Index) const override { return Documents.at(size_t(Index)).get(); }
    IADCStructureNode* Root() const override { return RootNode.get(); }
};

class FakeDocumentArchive : public IQuarvoDocumentArchive {
public:
    // One fake at a time: a second one would take the place of the first, and the destructor of
    // either leaves no archive registered.
    FakeDocumentArchive() { SetQuarvoDocumentArchive(this); }
    ~FakeDocumentArchive() override { SetQuarvoDocumentArchive(nullptr); }

    // Fills the documents of an owner (the fields name which one).
    std::function<void(FakeDocumentsOfObject&)> Fill;
    // The records ReadADCData answers, by document ID.
    QHash<QString, QStringList> Records;
    QString Finder;
    QStringList Reads;

    std::unique_ptr<IADCDocumentsOfObject> CreateDocumentsOfObject() override
    {
        return std::make_unique<FakeDocumentsOfObject>();
    }
    void ReadDocumentsOfObject(TYClass_Database& Database, IADCDocumentsOfObject& Documents) override
    {
        Q_UNUSED(Database);
        // Noted as project and investigation, such as "PRJ001/INV1", and also when no Fill is set.
        Reads << Documents.PRJID + QLatin1Char('/') + Documents.INVID;
        // The cast is not checked. It holds for sets made by CreateDocumentsOfObject and for no
        // other implementation.
        if (Fill) Fill(static_cast<FakeDocumentsOfObject&>(Documents));
    }
    QList<QStringList> ReadADCData(TYClass_Database& Database, const QStringList& IDs) override
    {
        Q_UNUSED(Database);
        QList<QStringList> records;
        // An unknown ID is skipped without an empty record, so the answer can be shorter than the
        // question and must not be matched by position.
        for (const QString& id : IDs)
            if (Records.contains(id)) records << Records.value(id);
        return records;
    }
    std::unique_ptr<IADCDocumentItem> DocumentItemFromRecord(TYClass_Database& Database,
                                                             const QStringList& Record) override
    {
        Q_UNUSED(Database);
        auto document = std::make_unique<FakeDocument>();
        // A record holds ID, name and type in this order. A missing field reads as an empty
        // string, which gives ID 0.
        document->Id = Record.value(0).toInt();
        document->Name = Record.value(1);
        document->Type = Record.value(2);
        return document;
    }
    QString RememberedFinderID() const override { return Finder; }
};

}  // namespace MainTest
